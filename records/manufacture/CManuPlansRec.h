#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a ManuPlan (same MPCode; read also by MPCode and InvCode).
// Table ManuPlans, code "47".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CManuPlansRec : public CRecord<CManuPlansRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string MPCode;
  std::string InvCode;
  std::string ProjectCode;
  std::string Unit;
  double Qty = 0;
  std::string StartDate1;
  std::string FinishDate;
  std::string updatetime;
};
