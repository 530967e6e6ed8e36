#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of an issue voucher (RecordOut by ROCode), drawing on a receipt line (RIKey).
// Table RecordOuts, code "2B".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CRecordOutsRec : public CRecord<CRecordOutsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string ROCode;
  std::string WhCode;
  std::string InvCode;
  double Qty = 0;
  double BadQty = 0;
  double LostQty = 0;
  double UnitCost = 0;
  double Price = 0;
  double PlanUnitCost = 0;
  double PlanPrice = 0;
  int32_t Flag = 0;
  double Tax = 0;
  std::string ValidDate;
  std::string SetlDate;
  std::string Batch1;
  int32_t Status1 = 0;
  std::string RIKey;
  double SumQty = 0;
  std::string Color;
  std::string Strength;
  std::string Sizes;
  std::string Position;
  unsigned char GiftFlag = 0;
  std::string ProducerCode;
  std::string updatetime;
};
