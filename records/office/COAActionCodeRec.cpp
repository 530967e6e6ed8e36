#include "records/office/COAActionCodeRec.h"

const RecordLayout& COAActionCodeRec::Layout() {
  using R = COAActionCodeRec;
  static const RecordLayout layout("OAActionCode", {
      {&R::ActCode, "ActCode"},
      {&R::CompCode, "CompCode"},
      {&R::ActName, "ActName"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
