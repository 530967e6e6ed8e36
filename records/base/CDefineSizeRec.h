#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A size defined for an item (key InvCode, CompCode, Sizes).
// Table DefineSize, code "DZ".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CDefineSizeRec : public CRecord<CDefineSizeRec> {
 public:
  static const RecordLayout& Layout();

  std::string InvCode;
  std::string CompCode;
  std::string Sizes;
  std::string updatetime;
};
