#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A vehicle of a company.
// Table OAMotor, code "140".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAMotorRec : public CRecord<COAMotorRec> {
 public:
  static const RecordLayout& Layout();

  std::string MotorCode;
  std::string CompCode;
  std::string MotorName;
  std::string MoterUnitCode;  // spelled so: a unit of OAMotorUnit, keyed by MotorUnitCode
  std::string StartDate;
  std::string Model;
  std::string Type;
  std::string Prop;
  std::string Status;
  std::string Address;
  std::string DriverCode;
  std::string YearCheckDate;
  double YearCheckFee = 0;
  std::string InsuranceDate;
  double InsuranceFee = 0;
  std::string RoadFeeDate;
  double RoadFee = 0;
  std::string OtherFeeDate;
  double OtherFee = 0;
  std::string Memo;
  std::string PersonCode;
  std::string DepCode;
  std::string updatetime;
};
