#include "records/manufacture/CProductStructureRec.h"

const RecordLayout& CProductStructureRec::Layout() {
  using R = CProductStructureRec;
  static const RecordLayout layout("ProductStructure", {
      {&R::PSPCode, "PSPCode"},
      {&R::CompCode, "CompCode"},
      {&R::DepCode, "DepCode"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
