/*
 * Maps a sales order line onto the 34 columns of table SaleOrders, with the layout made at the
 * first call and handed out by reference after that.
 */
#include "records/sales/CSaleOrdersRec.h"

const RecordLayout& CSaleOrdersRec::Layout() {
  using R = CSaleOrdersRec;
  // The Orig and Nat groups carry the same six suffixes in the same order, but OrigTotal and
  // NatTotal stand apart, after DispQty, DispMoney and PurOrderQty. A column added to one group
  // needs its twin in the other to keep them parallel.
  static const RecordLayout layout("SaleOrders", {
      {&R::IDKey, "IDKey"},
      {&R::SOCode, "SOCode"},
      {&R::InvCode, "InvCode"},
      {&R::ExtInvCode, "ExtInvCode"},
      {&R::QuotedPrice, "QuotedPrice"},
      {&R::Qty, "Qty"},
      {&R::OrigUnitPrice, "OrigUnitPrice"},
      {&R::OrigTaxUnitPrice, "OrigTaxUnitPrice"},
      {&R::OrigMoney, "OrigMoney"},
      {&R::OrigTax, "OrigTax"},
      {&R::OrigSum, "OrigSum"},
      {&R::OrigDiscount, "OrigDiscount"},
      {&R::NatUnitPrice, "NatUnitPrice"},
      {&R::NatTaxUnitPrice, "NatTaxUnitPrice"},
      {&R::NatMoney, "NatMoney"},
      {&R::NatTax, "NatTax"},
      {&R::NatSum, "NatSum"},
      {&R::NatDiscount, "NatDiscount"},
      {&R::DispQty, "DispQty"},
      {&R::DispMoney, "DispMoney"},
      {&R::PurOrderQty, "PurOrderQty"},
      {&R::OrigTotal, "OrigTotal"},
      {&R::NatTotal, "NatTotal"},
      {&R::Memo1, "Memo1"},
      {&R::Color, "Color"},
      {&R::Strength, "Strength"},
      {&R::Sizes, "Sizes"},
      {&R::AUnit, "AUnit"},
      {&R::AQty, "AQty"},
      {&R::GiftFlag, "GiftFlag"},
      {&R::ProducerCode, "ProducerCode"},
      {&R::FreeA, "FreeA"},
      {&R::FreeB, "FreeB"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
