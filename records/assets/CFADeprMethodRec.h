#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A depreciation method, keyed by DeprCode and CompCode.
// Table FADeprMethod, code "175".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CFADeprMethodRec : public CRecord<CFADeprMethodRec> {
 public:
  static const RecordLayout& Layout();

  std::string DeprCode;
  std::string CompCode;
  std::string DeprName;
  int32_t Grade = 0;
  unsigned char EndFlag = 0;
  std::string Memo;
  std::string updatetime;
};
