#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A receipt line from which stock can still be issued (same IDKey).
// Table RecordList, code "2C".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CRecordListRec : public CRecord<CRecordListRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string RICode;
  std::string WhCode;
  std::string InvCode;
  double Qty = 0;
  double SumQty = 0;
  double Price = 0;
  double PlanUnitCost = 0;
  double PlanPrice = 0;
  std::string Batch;
  std::string Color;
  std::string Strength;
  std::string Sizes;
  std::string Position;
  std::string PositionOld;
  std::string ValidDate;
  std::string EnterDate;
  std::string CompCode;
  int32_t Status = 0;
  std::string ProducerCode;
  std::string updatetime;
};
