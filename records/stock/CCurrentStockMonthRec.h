#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The stock of an item in a warehouse at the end of a month.
// Table CurrentStockMonth, code "328".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CCurrentStockMonthRec : public CRecord<CCurrentStockMonthRec> {
 public:
  static const RecordLayout& Layout();

  std::string Month;
  std::string WhCode;
  std::string InvCode;
  double InitialQty = 0;
  double InitialMoney = 0;
  double InQty = 0;
  double InMoney = 0;
  double OutQty = 0;
  double OutMoney = 0;
  double EndQty = 0;
  double EndMoney = 0;
  double OtherQty = 0;
  double OtherMoney = 0;
  std::string Maker;
  std::string Verifer;
  std::string Changer;
  int32_t Status = 0;
  std::string updatetime;
};
