#include "records/office/COAMotorAccidentRec.h"

const RecordLayout& COAMotorAccidentRec::Layout() {
  using R = COAMotorAccidentRec;
  static const RecordLayout layout("OAMotorAccident", {
      {&R::IDKey, "IDKey"},
      {&R::MotorCode, "MotorCode"},
      {&R::DriverCode, "DriverCode"},
      {&R::HappenDate, "HappenDate"},
      {&R::HappenReason, "HappenReason"},
      {&R::HandleProcess, "HandleProcess"},
      {&R::SaftyRating, "SaftyRating"},
      {&R::Damage, "Damage"},
      {&R::Memo, "Memo"},
      {&R::CompCode, "CompCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
