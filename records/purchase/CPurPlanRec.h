#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a purchase plan, keyed by PPCode; also found by company and period.
// Table PurPlan, code "44".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CPurPlanRec : public CRecord<CPurPlanRec> {
 public:
  static const RecordLayout& Layout();

  std::string PPCode;
  std::string Period;
  std::string CompCode;
  std::string DepCode;
  std::string StartDate;
  std::string EndDate;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  std::string ReferFlag;
  int32_t Status = 0;
  std::string updatetime;
};
