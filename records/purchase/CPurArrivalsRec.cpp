#include "records/purchase/CPurArrivalsRec.h"

const RecordLayout& CPurArrivalsRec::Layout() {
  using R = CPurArrivalsRec;
  static const RecordLayout layout("PurArrivals", {
      {&R::IDKey, "IDKey"},
      {&R::PACode, "PACode"},
      {&R::WhCode, "WhCode"},
      {&R::InvCode, "InvCode"},
      {&R::ExtInvCode, "ExtInvCode"},
      {&R::BadQty, "BadQty"},
      {&R::RecvQty, "RecvQty"},
      {&R::UnitCost, "UnitCost"},
      {&R::Price, "Price"},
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
      {&R::ExchPrice, "ExchPrice"},
      {&R::Memo1, "Memo1"},
      {&R::Batch, "Batch"},
      {&R::RIKey, "RIKey"},
      {&R::Color, "Color"},
      {&R::Strength, "Strength"},
      {&R::Sizes, "Sizes"},
      {&R::AUnit, "AUnit"},
      {&R::AQty, "AQty"},
      {&R::Position, "Position"},
      {&R::ValidDate, "ValidDate"},
      {&R::ProducerCode, "ProducerCode"},
      {&R::FreeA, "FreeA"},
      {&R::FreeB, "FreeB"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
