#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a receipt voucher (RecordIn by RICode).
// Table RecordIns, code "24".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CRecordInsRec : public CRecord<CRecordInsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string RICode;
  std::string WhCode;
  std::string InvCode;
  double Qty = 0;
  double BadQty = 0;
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
  std::string ROKey;
  double SumQty = 0;
  std::string Color;
  std::string Strength;
  std::string Sizes;
  std::string Position;
  std::string ProducerCode;
  std::string updatetime;
};
