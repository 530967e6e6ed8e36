#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A scheduled use of a vehicle.
// Table OAMotorSchedule, code "141".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COAMotorScheduleRec : public CRecord<COAMotorScheduleRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string Priority;
  std::string Status;
  std::string ScheduleDate;
  unsigned char DailyFlag = 0;
  std::string BeginTime;
  std::string EndTime;
  std::string MotorCode;
  std::string DriverCode;
  std::string Customer;
  double Distance = 0;
  std::string FromPlace;
  std::string ToPlace;
  double WorkHour = 0;
  double OverHour = 0;
  double RoadFee = 0;
  double ParkFee = 0;
  double FoodFee = 0;
  double OtherFee = 0;
  double Revenue = 0;
  std::string Memo;
  std::string CompCode;
  std::string updatetime;
};
