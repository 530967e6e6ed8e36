/*
 * Maps an overstock voucher line to table OverStockVouchs; OSVCode leads to the header, which
 * holds the company and the warehouse.
 */
#include "records/stock/COverStockVouchsRec.h"

const RecordLayout& COverStockVouchsRec::Layout() {
  using R = COverStockVouchsRec;
  static const RecordLayout layout("OverStockVouchs", {
      {&R::IDKey, "IDKey"},
      {&R::OSVCode, "OSVCode"},
      {&R::InvCode, "InvCode"},
      {&R::Qty, "Qty"},
      {&R::Price, "Price"},
      {&R::ProducerCode, "ProducerCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
