/*
 * Ties a warehouse's fields to table Warehouse; Pos is a byte and FundQuota a double, and the
 * other ten members, ValueStyle among them, are strings.
 */
#include "records/base/CWarehouseRec.h"

const RecordLayout& CWarehouseRec::Layout() {
  using R = CWarehouseRec;
  static const RecordLayout layout("Warehouse", {
      {&R::WhCode, "WhCode"},
      {&R::CompCode, "CompCode"},
      {&R::WhName, "WhName"},
      {&R::DepCode, "DepCode"},
      {&R::Address, "Address"},
      {&R::Phone, "Phone"},
      {&R::PersonCode, "PersonCode"},
      {&R::ValueStyle, "ValueStyle"},
      {&R::Pos, "Pos"},
      {&R::FundQuota, "FundQuota"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
