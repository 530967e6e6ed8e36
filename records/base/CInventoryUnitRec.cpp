/*
 * Ties an item unit's fields to table InventoryUnit; Qty is the one double among five string
 * members.
 */
#include "records/base/CInventoryUnitRec.h"

const RecordLayout& CInventoryUnitRec::Layout() {
  using R = CInventoryUnitRec;
  static const RecordLayout layout("InventoryUnit", {
      {&R::InvCode, "InvCode"},
      {&R::CompCode, "CompCode"},
      {&R::Unit, "Unit"},
      {&R::Qty, "Qty"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
