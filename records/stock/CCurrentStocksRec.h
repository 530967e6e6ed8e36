#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The stock of an item per colour, strength and size.
// Table CurrentStocks, code "0A".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CCurrentStocksRec : public CRecord<CCurrentStocksRec> {
 public:
  static const RecordLayout& Layout();

  std::string CompCode;
  std::string WhCode;
  std::string InvCode;
  std::string Color;
  std::string Strength;
  std::string Sizes;
  double Qty1 = 0;
  double BadQty1 = 0;
  double InitialQty1 = 0;
  std::string ProducerCode;
  std::string updatetime;
};
