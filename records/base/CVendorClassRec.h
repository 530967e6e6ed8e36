#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A class of vendors (key VCCode, CompCode).
// Table VendorClass, code "37".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CVendorClassRec : public CRecord<CVendorClassRec> {
 public:
  static const RecordLayout& Layout();

  std::string VCCode;
  std::string CompCode;
  std::string VCName;
  int32_t Grade = 0;
  unsigned char EndFlag = 0;
  std::string Memo;
  std::string updatetime;
};
