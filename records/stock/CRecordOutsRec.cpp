/*
 * Maps an issue voucher line to table RecordOuts, using one layout that is built on first use and
 * then shared.
 */
#include "records/stock/CRecordOutsRec.h"

const RecordLayout& CRecordOutsRec::Layout() {
  using R = CRecordOutsRec;
  // GiftFlag is an unsigned char while Flag and Status1 are int32_t, so the pairs cover four
  // member types. LostQty and GiftFlag have no counterpart in RecordIns.
  static const RecordLayout layout("RecordOuts", {
      {&R::IDKey, "IDKey"},
      {&R::ROCode, "ROCode"},
      {&R::WhCode, "WhCode"},
      {&R::InvCode, "InvCode"},
      {&R::Qty, "Qty"},
      {&R::BadQty, "BadQty"},
      {&R::LostQty, "LostQty"},
      {&R::UnitCost, "UnitCost"},
      {&R::Price, "Price"},
      {&R::PlanUnitCost, "PlanUnitCost"},
      {&R::PlanPrice, "PlanPrice"},
      {&R::Flag, "Flag"},
      {&R::Tax, "Tax"},
      {&R::ValidDate, "ValidDate"},
      {&R::SetlDate, "SetlDate"},
      {&R::Batch1, "Batch1"},
      {&R::Status1, "Status1"},
      {&R::RIKey, "RIKey"},
      {&R::SumQty, "SumQty"},
      {&R::Color, "Color"},
      {&R::Strength, "Strength"},
      {&R::Sizes, "Sizes"},
      {&R::Position, "Position"},
      {&R::GiftFlag, "GiftFlag"},
      {&R::ProducerCode, "ProducerCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
