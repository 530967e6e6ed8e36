/*
 * Ties an item class's fields to table InventoryClass; SaleChangeFlag and PurChangeFlag are
 * strings while EndFlag is a single byte, so the flags of this record are not tested alike.
 */
#include "records/base/CInventoryClassRec.h"

const RecordLayout& CInventoryClassRec::Layout() {
  using R = CInventoryClassRec;
  static const RecordLayout layout("InventoryClass", {
      {&R::InvCCode, "InvCCode"},
      {&R::CompCode, "CompCode"},
      {&R::InvCName, "InvCName"},
      {&R::Grade, "Grade"},
      {&R::EndFlag, "EndFlag"},
      {&R::Memo, "Memo"},
      {&R::SaleChangeRate, "SaleChangeRate"},
      {&R::SaleChangeFlag, "SaleChangeFlag"},
      {&R::PurChangeRate, "PurChangeRate"},
      {&R::PurChangeFlag, "PurChangeFlag"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
