/*
 * Maps a receipt voucher line to table RecordIns, using one layout that is built on first use and
 * then shared.
 */
#include "records/stock/CRecordInsRec.h"

const RecordLayout& CRecordInsRec::Layout() {
  using R = CRecordInsRec;
  // Strings, doubles and int32_t members are mixed here. The company is not among them: it is
  // reached through RICode in the RecordIn header.
  static const RecordLayout layout("RecordIns", {
      {&R::IDKey, "IDKey"},
      {&R::RICode, "RICode"},
      {&R::WhCode, "WhCode"},
      {&R::InvCode, "InvCode"},
      {&R::Qty, "Qty"},
      {&R::BadQty, "BadQty"},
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
      {&R::ROKey, "ROKey"},
      {&R::SumQty, "SumQty"},
      {&R::Color, "Color"},
      {&R::Strength, "Strength"},
      {&R::Sizes, "Sizes"},
      {&R::Position, "Position"},
      {&R::ProducerCode, "ProducerCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
