#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A strength defined for an item (key InvCode, CompCode, Strength).
// Table DefineStrength, code "DS".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CDefineStrengthRec : public CRecord<CDefineStrengthRec> {
 public:
  static const RecordLayout& Layout();

  std::string InvCode;
  std::string CompCode;
  std::string Strength;
  std::string updatetime;
};
