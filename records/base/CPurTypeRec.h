#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A purchase type (key PurType, CompCode).
// Table PurType, code "22".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CPurTypeRec : public CRecord<CPurTypeRec> {
 public:
  static const RecordLayout& Layout();

  std::string PurType;
  std::string CompCode;
  std::string PurName;
  std::string RdCode;
  unsigned char Deflt = 0;
  std::string updatetime;
};
