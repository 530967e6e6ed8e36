#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An entry of the personnel module's base information.
// Table HRBaseInfo, code "236".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CHRBaseInfoRec : public CRecord<CHRBaseInfoRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string CompCode;
  int32_t sType = 0;
  std::string sName;
  double fValue = 0;
  double fPara1 = 0;
  double fPara2 = 0;
  std::string sPara1;
  std::string sPara2;
  std::string updatetime;
};
