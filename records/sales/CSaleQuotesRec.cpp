/*
 * Maps a quotation line onto the 16 columns of table SaleQuotes, using one shared layout.
 */
#include "records/sales/CSaleQuotesRec.h"

const RecordLayout& CSaleQuotesRec::Layout() {
  using R = CSaleQuotesRec;
  // Price, Tax and Discount have no Orig or Nat prefix here; ExchPrice is the one column with an
  // Exch prefix.
  static const RecordLayout layout("SaleQuotes", {
      {&R::IDKey, "IDKey"},
      {&R::SQCode, "SQCode"},
      {&R::InvCode, "InvCode"},
      {&R::Qty, "Qty"},
      {&R::AQty, "AQty"},
      {&R::Cost, "Cost"},
      {&R::Price, "Price"},
      {&R::Tax, "Tax"},
      {&R::ExchPrice, "ExchPrice"},
      {&R::DisRate, "DisRate"},
      {&R::Discount, "Discount"},
      {&R::Color, "Color"},
      {&R::Strength, "Strength"},
      {&R::Sizes, "Sizes"},
      {&R::ProducerCode, "ProducerCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
