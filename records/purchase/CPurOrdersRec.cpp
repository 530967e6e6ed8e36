#include "records/purchase/CPurOrdersRec.h"

const RecordLayout& CPurOrdersRec::Layout() {
  using R = CPurOrdersRec;
  static const RecordLayout layout("PurOrders", {
      {&R::IDKey, "IDKey"},
      {&R::POCode, "POCode"},
      {&R::InvCode, "InvCode"},
      {&R::ExtInvCode, "ExtInvCode"},
      {&R::QuotedPrice, "QuotedPrice"},
      {&R::Qty, "Qty"},
      {&R::OrigUnitPrice, "OrigUnitPrice"},
      {&R::OrigMoney, "OrigMoney"},
      {&R::OrigTax, "OrigTax"},
      {&R::OrigSum, "OrigSum"},
      {&R::OrigDiscount, "OrigDiscount"},
      {&R::NatUnitPrice, "NatUnitPrice"},
      {&R::NatMoney, "NatMoney"},
      {&R::NatTax, "NatTax"},
      {&R::NatSum, "NatSum"},
      {&R::NatDiscount, "NatDiscount"},
      {&R::RecvQty, "RecvQty"},
      {&R::RecvMoney, "RecvMoney"},
      {&R::InvoQty, "InvoQty"},
      {&R::OrigTotal, "OrigTotal"},
      {&R::NatTotal, "NatTotal"},
      {&R::Memo1, "Memo1"},
      {&R::Color, "Color"},
      {&R::Strength, "Strength"},
      {&R::Sizes, "Sizes"},
      {&R::AUnit, "AUnit"},
      {&R::AQty, "AQty"},
      {&R::ProducerCode, "ProducerCode"},
      {&R::FreeA, "FreeA"},
      {&R::FreeB, "FreeB"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
