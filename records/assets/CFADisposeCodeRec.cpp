#include "records/assets/CFADisposeCodeRec.h"

const RecordLayout& CFADisposeCodeRec::Layout() {
  using R = CFADisposeCodeRec;
  static const RecordLayout layout("FADisposeCode", {
      {&R::DisposeCode, "DisposeCode"},
      {&R::CompCode, "CompCode"},
      {&R::DisposeName, "DisposeName"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
