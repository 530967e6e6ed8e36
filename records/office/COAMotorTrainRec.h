#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A driver training of a vehicle unit.
// Table OAMotorTrain, code "145".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAMotorTrainRec : public CRecord<COAMotorTrainRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string MotorUnitCode;
  std::string BeginDate;
  std::string EndDate;
  std::string Content;
  std::string FeedBack;
  std::string DriverList1;
  std::string DriverList2;
  std::string Memo;
  std::string CompCode;
  std::string updatetime;
};
