#include "records/office/COAMotorDriverRec.h"

const RecordLayout& COAMotorDriverRec::Layout() {
  using R = COAMotorDriverRec;
  static const RecordLayout layout("OAMotorDriver", {
      {&R::DriverCode, "DriverCode"},
      {&R::CompCode, "CompCode"},
      {&R::DriverName, "DriverName"},
      {&R::Address, "Address"},
      {&R::Phone, "Phone"},
      {&R::PersonCode, "PersonCode"},
      {&R::DriverType, "DriverType"},
      {&R::StartDate, "StartDate"},
      {&R::YearCheckDate, "YearCheckDate"},
      {&R::MoterUnitCode, "MoterUnitCode"},
      {&R::MotorCode, "MotorCode"},
      {&R::ObtainDate, "ObtainDate"},
      {&R::EnterPath, "EnterPath"},
      {&R::EnterPathDate, "EnterPathDate"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
