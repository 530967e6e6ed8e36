#include "records/account/CACBankKeepingRec.h"

const RecordLayout& CACBankKeepingRec::Layout() {
  using R = CACBankKeepingRec;
  static const RecordLayout layout("ACBankKeeping", {
      {&R::ABKCode, "ABKCode"},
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
