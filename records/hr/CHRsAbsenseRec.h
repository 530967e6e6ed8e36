#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An absence of a person on a date.
// Table HRsAbsense, code "237".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CHRsAbsenseRec : public CRecord<CHRsAbsenseRec> {
 public:
  static const RecordLayout& Layout();

  std::string PersonCode;
  std::string CompCode;
  std::string sDate;
  std::string sType;
  std::string sTurn;
  std::string sStart;
  std::string sEnd;
  double sHours = 0;
  double sMoney = 0;
  std::string sRemark;
  std::string updatetime;
};
