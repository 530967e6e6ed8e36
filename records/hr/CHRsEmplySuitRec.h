#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The salary suit of a person.
// Table HRsEmplySuit, code "239".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CHRsEmplySuitRec : public CRecord<CHRsEmplySuitRec> {
 public:
  static const RecordLayout& Layout();

  std::string PersonCode;
  std::string CompCode;
  int32_t sSuitNo = 0;
  double sSalaryDegree = 0;
  std::string updatetime;
};
