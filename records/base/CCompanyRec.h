#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A company whose books the account set keeps (key CompCode).
// Table Company, code "72".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CCompanyRec : public CRecord<CCompanyRec> {
 public:
  static const RecordLayout& Layout();

  std::string CompCode;
  std::string CompName;
  unsigned char EndFlag = 0;
  int32_t Grade = 0;
  std::string PersonCode;
  std::string Prop;
  std::string Phone;
  std::string Address;
  std::string Memo;
  std::string updatetime;
};
