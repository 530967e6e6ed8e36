#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An accounting period of a company, by period number and period type.
// Table Period, code "71".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CPeriodRec : public CRecord<CPeriodRec> {
 public:
  static const RecordLayout& Layout();

  std::string Period;
  std::string PeriodType;
  std::string CompCode;
  std::string StartDate;
  std::string EndDate;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  std::string Text;
  int32_t Status = 0;
  int32_t SecondStatus = 0;
  std::string updatetime;
};
