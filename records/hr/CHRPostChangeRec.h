#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A change of a person's post.
// Table HRPostChange, code "231".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CHRPostChangeRec : public CRecord<CHRPostChangeRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string PersonCode;
  std::string CompCode;
  std::string sChangeType;
  std::string sPriorDeptNo;
  std::string sPriorDept;
  std::string sPriorTitle;
  std::string sDeptNo;
  std::string sDept;
  std::string sTitle;
  std::string sTime;
  std::string sReason;
  std::string sHandleMan;
  std::string sMemo;
  std::string updatetime;
};
