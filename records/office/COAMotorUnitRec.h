#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A vehicle unit of a company.
// Table OAMotorUnit, code "146".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAMotorUnitRec : public CRecord<COAMotorUnitRec> {
 public:
  static const RecordLayout& Layout();

  std::string MotorUnitCode;
  std::string CompCode;
  std::string MotorUnitName;
  std::string Memo;
  std::string updatetime;
};
