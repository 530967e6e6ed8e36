#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a purchase plan (PurPlan by PPCode).
// Table PurPlans, code "45".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CPurPlansRec : public CRecord<CPurPlansRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string PPCode;
  std::string InvCode;
  std::string Unit;
  double Qty = 0;
  double Price = 0;
  std::string ArriDate;
  std::string Purchaser;
  std::string ProducerCode;
  std::string updatetime;
};
