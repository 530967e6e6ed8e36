#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A manufacturing plan, keyed by MPCode (read also by CompCode and Period); its lines are ManuPlans rows.
// Table ManuPlan, code "46".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CManuPlanRec : public CRecord<CManuPlanRec> {
 public:
  static const RecordLayout& Layout();

  std::string MPCode;
  std::string CompCode;
  std::string Period;
  std::string DepCode;
  std::string PlanPerson;
  std::string StartDate;
  std::string EndDate;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifer;
  std::string Changer;
  int32_t Status = 0;
  std::string ReferFlag;
  std::string updatetime;
};
