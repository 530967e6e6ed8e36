#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A driver of a company.
// Table OAMotorDriver, code "143".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAMotorDriverRec : public CRecord<COAMotorDriverRec> {
 public:
  static const RecordLayout& Layout();

  std::string DriverCode;
  std::string CompCode;
  std::string DriverName;
  std::string Address;
  std::string Phone;
  std::string PersonCode;
  std::string DriverType;
  std::string StartDate;
  std::string YearCheckDate;
  std::string MoterUnitCode;  // spelled so: a unit of OAMotorUnit, keyed by MotorUnitCode
  std::string MotorCode;
  std::string ObtainDate;
  std::string EnterPath;
  std::string EnterPathDate;
  std::string updatetime;
};
