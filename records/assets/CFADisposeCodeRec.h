#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A way of disposing of a fixed asset, keyed by DisposeCode and CompCode.
// Table FADisposeCode, code "177".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CFADisposeCodeRec : public CRecord<CFADisposeCodeRec> {
 public:
  static const RecordLayout& Layout();

  std::string DisposeCode;
  std::string CompCode;
  std::string DisposeName;
  std::string Memo;
  std::string updatetime;
};
