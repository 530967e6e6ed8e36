#include "records/manufacture/CManuRMRRec.h"

const RecordLayout& CManuRMRRec::Layout() {
  using R = CManuRMRRec;
  static const RecordLayout layout("ManuRMR", {
      {&R::MRCode, "MRCode"},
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
