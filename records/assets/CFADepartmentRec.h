#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A department of the fixed assets, keyed by DepCode and CompCode; EndFlag stands before Grade here.
// Table FADepartment, code "179".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CFADepartmentRec : public CRecord<CFADepartmentRec> {
 public:
  static const RecordLayout& Layout();

  std::string DepCode;
  std::string CompCode;
  std::string DepName;
  unsigned char EndFlag = 0;
  int32_t Grade = 0;
  std::string SubjectNum;
  std::string SubjectName;
  unsigned char SumDepr = 0;
  std::string updatetime;
};
