#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A time-pay entry of a person.
// Table HRsTimeSalary, code "244".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CHRsTimeSalaryRec : public CRecord<CHRsTimeSalaryRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string sNo;
  std::string sDate;
  std::string PersonCode;
  std::string CompCode;
  std::string sWorkType;
  std::string sUnit;
  double sPrice = 0;
  double sTime = 0;
  double sTimeSalary = 0;
  std::string updatetime;
};
