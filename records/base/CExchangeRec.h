#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A currency with its exchange rate (key FCurrency, CompCode).
// Table Exchange, code "76".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CExchangeRec : public CRecord<CExchangeRec> {
 public:
  static const RecordLayout& Layout();

  std::string FCurrency;
  std::string CompCode;
  std::string FName;
  std::string LCurrency;
  std::string LName;
  double Exchange = 0;
  std::string updatetime;
};
