#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A department of a company (key DepCode, CompCode).
// Table Department, code "07".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CDepartmentRec : public CRecord<CDepartmentRec> {
 public:
  static const RecordLayout& Layout();

  std::string DepCode;
  std::string CompCode;
  std::string DepName;
  unsigned char EndFlag = 0;
  int32_t Grade = 0;
  std::string PersonCode;
  std::string Prop;
  std::string Phone;
  std::string Address;
  std::string Memo;
  std::string updatetime;
};
