#include "records/assets/CFAAddCodeRec.h"

const RecordLayout& CFAAddCodeRec::Layout() {
  using R = CFAAddCodeRec;
  static const RecordLayout layout("FAAddCode", {
      {&R::AddCode, "AddCode"},
      {&R::CompCode, "CompCode"},
      {&R::AddName, "AddName"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
