#include "records/account/CACCheckRec.h"

const RecordLayout& CACCheckRec::Layout() {
  using R = CACCheckRec;
  static const RecordLayout layout("ACCheck", {
      {&R::CheckCode, "CheckCode"},
      {&R::CompCode, "CompCode"},
      {&R::CheckName, "CheckName"},
      {&R::Prop, "Prop"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
