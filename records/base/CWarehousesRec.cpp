/*
 * Ties a warehouse position's fields to table Warehouses, whose name differs from Warehouse by one
 * letter.
 */
#include "records/base/CWarehousesRec.h"

const RecordLayout& CWarehousesRec::Layout() {
  using R = CWarehousesRec;
  static const RecordLayout layout("Warehouses", {
      {&R::WhCode, "WhCode"},
      {&R::CompCode, "CompCode"},
      {&R::Position, "Position"},
      {&R::Memo1, "Memo1"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
