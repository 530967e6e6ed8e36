/*
 * Ties an item-vendor code's fields to table InventoryVendor, seven columns that begin with
 * InvVenCode and CompCode and end with updatetime.
 */
#include "records/base/CInventoryVendorRec.h"

const RecordLayout& CInventoryVendorRec::Layout() {
  using R = CInventoryVendorRec;
  static const RecordLayout layout("InventoryVendor", {
      {&R::InvVenCode, "InvVenCode"},
      {&R::CompCode, "CompCode"},
      {&R::InvVenName, "InvVenName"},
      {&R::Grade, "Grade"},
      {&R::EndFlag, "EndFlag"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
