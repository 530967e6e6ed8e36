#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A way of adding a fixed asset, keyed by AddCode and CompCode.
// Table FAAddCode, code "170".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CFAAddCodeRec : public CRecord<CFAAddCodeRec> {
 public:
  static const RecordLayout& Layout();

  std::string AddCode;
  std::string CompCode;
  std::string AddName;
  std::string Memo;
  std::string updatetime;
};
