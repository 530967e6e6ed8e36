#include "records/manufacture/CManuIMRRec.h"

const RecordLayout& CManuIMRRec::Layout() {
  using R = CManuIMRRec;
  static const RecordLayout layout("ManuIMR", {
      {&R::MICode, "MICode"},
      {&R::CompCode, "CompCode"},
      {&R::Period, "Period"},
      {&R::DepCode, "DepCode"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Maker, "Maker"},
      {&R::Verifer, "Verifer"},
      {&R::Changer, "Changer"},
      {&R::Status, "Status"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
