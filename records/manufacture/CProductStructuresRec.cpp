#include "records/manufacture/CProductStructuresRec.h"

const RecordLayout& CProductStructuresRec::Layout() {
  using R = CProductStructuresRec;
  static const RecordLayout layout("ProductStructures", {
      {&R::PSPCode, "PSPCode"},
      {&R::PSCode, "PSCode"},
      {&R::CompCode, "CompCode"},
      {&R::PSType, "PSType"},
      {&R::WhCode, "WhCode"},
      {&R::PSQty, "PSQty"},
      {&R::ProcedureName, "ProcedureName"},
      {&R::DepCode1, "DepCode1"},
      {&R::PersonName, "PersonName"},
      {&R::Memo1, "Memo1"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
