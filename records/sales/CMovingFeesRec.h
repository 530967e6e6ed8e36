#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a moving-fee voucher (MovingFee by MFCode); Batch is a whole number here.
// Table MovingFees, code "323".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CMovingFeesRec : public CRecord<CMovingFeesRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string MFCode;
  std::string PersonCode;
  std::string InvCode;
  double Qty = 0;
  double UnitPrice = 0;
  double SumPrice = 0;
  double Discount = 0;
  double UnitFee = 0;
  double SumFee = 0;
  std::string Memo1;
  int32_t Batch = 0;
  std::string Color;
  std::string Strength;
  std::string Sizes;
  std::string WhCode;
  std::string AUnit;
  double AQty = 0;
  std::string updatetime;
};
