#include "records/assets/CFAStatusCodeRec.h"

const RecordLayout& CFAStatusCodeRec::Layout() {
  using R = CFAStatusCodeRec;
  static const RecordLayout layout("FAStatusCode", {
      {&R::StatusCode, "StatusCode"},
      {&R::CompCode, "CompCode"},
      {&R::StatusName, "StatusName"},
      {&R::DeprFlag, "DeprFlag"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
