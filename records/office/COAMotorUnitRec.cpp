#include "records/office/COAMotorUnitRec.h"

const RecordLayout& COAMotorUnitRec::Layout() {
  using R = COAMotorUnitRec;
  static const RecordLayout layout("OAMotorUnit", {
      {&R::MotorUnitCode, "MotorUnitCode"},
      {&R::CompCode, "CompCode"},
      {&R::MotorUnitName, "MotorUnitName"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
