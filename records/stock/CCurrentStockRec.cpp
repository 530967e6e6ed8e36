/*
 * Ties each member of the stock record to its column in table CurrentStock. The layout is built
 * once, on the first call, and callers share it; a new column needs both a member and a pair here.
 */
#include "records/stock/CCurrentStockRec.h"

const RecordLayout& CCurrentStockRec::Layout() {
  using R = CCurrentStockRec;
  static const RecordLayout layout("CurrentStock", {
      {&R::CompCode, "CompCode"},
      {&R::WhCode, "WhCode"},
      {&R::InvCode, "InvCode"},
      {&R::Qty, "Qty"},
      {&R::BadQty, "BadQty"},
      {&R::InitialQty, "InitialQty"},
      {&R::SalePrice, "SalePrice"},
      {&R::RefCost, "RefCost"},
      {&R::RefPrice, "RefPrice"},
      {&R::LeastPrice, "LeastPrice"},
      {&R::FIFOCost, "FIFOCost"},
      {&R::FILOCost, "FILOCost"},
      {&R::ProducerCode, "ProducerCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
