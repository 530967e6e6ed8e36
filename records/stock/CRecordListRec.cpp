/*
 * Maps a receipt line that still has stock to issue to table RecordList, using one layout built on
 * first use.
 */
#include "records/stock/CRecordListRec.h"

const RecordLayout& CRecordListRec::Layout() {
  using R = CRecordListRec;
  // CompCode and EnterDate, which RecordIns leaves to its header, are columns here, so rows can be
  // picked by company or date without reading RecordIn.
  static const RecordLayout layout("RecordList", {
      {&R::IDKey, "IDKey"},
      {&R::RICode, "RICode"},
      {&R::WhCode, "WhCode"},
      {&R::InvCode, "InvCode"},
      {&R::Qty, "Qty"},
      {&R::SumQty, "SumQty"},
      {&R::Price, "Price"},
      {&R::PlanUnitCost, "PlanUnitCost"},
      {&R::PlanPrice, "PlanPrice"},
      {&R::Batch, "Batch"},
      {&R::Color, "Color"},
      {&R::Strength, "Strength"},
      {&R::Sizes, "Sizes"},
      {&R::Position, "Position"},
      {&R::PositionOld, "PositionOld"},
      {&R::ValidDate, "ValidDate"},
      {&R::EnterDate, "EnterDate"},
      {&R::CompCode, "CompCode"},
      {&R::Status, "Status"},
      {&R::ProducerCode, "ProducerCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
