/*
 * Maps the per-colour, strength and size stock record to table CurrentStocks. Its quantity columns
 * end in 1, unlike those of CurrentStock, so the names are not interchangeable.
 */
#include "records/stock/CCurrentStocksRec.h"

const RecordLayout& CCurrentStocksRec::Layout() {
  using R = CCurrentStocksRec;
  static const RecordLayout layout("CurrentStocks", {
      {&R::CompCode, "CompCode"},
      {&R::WhCode, "WhCode"},
      {&R::InvCode, "InvCode"},
      {&R::Color, "Color"},
      {&R::Strength, "Strength"},
      {&R::Sizes, "Sizes"},
      {&R::Qty1, "Qty1"},
      {&R::BadQty1, "BadQty1"},
      {&R::InitialQty1, "InitialQty1"},
      {&R::ProducerCode, "ProducerCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
