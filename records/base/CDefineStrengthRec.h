#pragma once
// A strength defined for an item (key InvCode, CompCode, Strength). Table DefineStrength, code "DS".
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
