#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A trade code (key TradeCode, CompCode).
// Table TradeCode, code "TC".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CTradeCodeRec : public CRecord<CTradeCodeRec> {
 public:
  static const RecordLayout& Layout();

  std::string TradeCode;
  std::string CompCode;
  std::string TradeName;
  std::string Memo;
  std::string updatetime;
};
