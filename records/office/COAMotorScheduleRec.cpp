#include "records/office/COAMotorScheduleRec.h"

const RecordLayout& COAMotorScheduleRec::Layout() {
  using R = COAMotorScheduleRec;
  static const RecordLayout layout("OAMotorSchedule", {
      {&R::IDKey, "IDKey"},
      {&R::Priority, "Priority"},
      {&R::Status, "Status"},
      {&R::ScheduleDate, "ScheduleDate"},
      {&R::DailyFlag, "DailyFlag"},
      {&R::BeginTime, "BeginTime"},
      {&R::EndTime, "EndTime"},
      {&R::MotorCode, "MotorCode"},
      {&R::DriverCode, "DriverCode"},
      {&R::Customer, "Customer"},
      {&R::Distance, "Distance"},
      {&R::FromPlace, "FromPlace"},
      {&R::ToPlace, "ToPlace"},
      {&R::WorkHour, "WorkHour"},
      {&R::OverHour, "OverHour"},
      {&R::RoadFee, "RoadFee"},
      {&R::ParkFee, "ParkFee"},
      {&R::FoodFee, "FoodFee"},
      {&R::OtherFee, "OtherFee"},
      {&R::Revenue, "Revenue"},
      {&R::Memo, "Memo"},
      {&R::CompCode, "CompCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
