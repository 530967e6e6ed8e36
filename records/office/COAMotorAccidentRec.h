#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An accident of a vehicle.
// Table OAMotorAccident, code "142".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAMotorAccidentRec : public CRecord<COAMotorAccidentRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string MotorCode;
  std::string DriverCode;
  std::string HappenDate;
  std::string HappenReason;
  std::string HandleProcess;
  std::string SaftyRating;
  double Damage = 0;
  std::string Memo;
  std::string CompCode;
  std::string updatetime;
};
