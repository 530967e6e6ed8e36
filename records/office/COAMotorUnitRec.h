#pragma once
// A vehicle unit of a company. Table OAMotorUnit, code "146".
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
