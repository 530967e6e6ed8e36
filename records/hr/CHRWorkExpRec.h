#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A stretch of a person's working life.
// Table HRWorkExp, code "235".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CHRWorkExpRec : public CRecord<CHRWorkExpRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string PersonCode;
  std::string CompCode;
  std::string sBeginDate;
  std::string sEndDate;
  std::string sWorkCorp;
  std::string sTitle;
  std::string sDept;
  std::string sRank;
  std::string sMemo;
  std::string updatetime;
};
