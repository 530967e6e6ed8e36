#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a sales plan (lines in SalePlans by SPCode).
// Table SalePlan, code "52".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CSalePlanRec : public CRecord<CSalePlanRec> {
 public:
  static const RecordLayout& Layout();

  std::string SPCode;
  std::string Period;
  std::string CompCode;
  std::string DepCode;
  std::string PersonCode;
  double Apportion = 0;
  double Money = 0;
  double Ration = 0;
  double Amount = 0;
  std::string StartDate;
  std::string EndDate;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifer;
  std::string Changer;
  int32_t Status = 0;
  std::string updatetime;
};
