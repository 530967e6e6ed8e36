#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A colour defined for an item (key InvCode, CompCode, Color).
// Table DefineColor, code "DC".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CDefineColorRec : public CRecord<CDefineColorRec> {
 public:
  static const RecordLayout& Layout();

  std::string InvCode;
  std::string CompCode;
  std::string Color;
  std::string updatetime;
};
