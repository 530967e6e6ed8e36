#include "records/account/CACLocalKeepingRec.h"

const RecordLayout& CACLocalKeepingRec::Layout() {
  using R = CACLocalKeepingRec;
  static const RecordLayout layout("ACLocalKeeping", {
      {&R::ALKCode, "ALKCode"},
      {&R::CompCode, "CompCode"},
      {&R::Period, "Period"},
      {&R::DepCode, "DepCode"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Accountant, "Accountant"},
      {&R::Source, "Source"},
      {&R::Maker, "Maker"},
      {&R::Verifer, "Verifer"},
      {&R::Changer, "Changer"},
      {&R::Status, "Status"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
