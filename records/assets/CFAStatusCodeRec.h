#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A fixed-asset status, keyed by StatusCode and CompCode.
// Table FAStatusCode, code "178".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CFAStatusCodeRec : public CRecord<CFAStatusCodeRec> {
 public:
  static const RecordLayout& Layout();

  std::string StatusCode;
  std::string CompCode;
  std::string StatusName;
  unsigned char DeprFlag = 0;
  std::string Memo;
  std::string updatetime;
};
