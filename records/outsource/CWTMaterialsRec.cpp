#include "records/outsource/CWTMaterialsRec.h"

const RecordLayout& CWTMaterialsRec::Layout() {
  using R = CWTMaterialsRec;
  static const RecordLayout layout("WTMaterials", {
      {&R::IDKey, "IDKey"},
      {&R::WMCode, "WMCode"},
      {&R::WhCode, "WhCode"},
      {&R::InvCode, "InvCode"},
      {&R::Qty, "Qty"},
      {&R::ReturnQty, "ReturnQty"},
      {&R::RIKey, "RIKey"},
      {&R::UnitCost, "UnitCost"},
      {&R::Price, "Price"},
      {&R::ValidDate, "ValidDate"},
      {&R::Batch, "Batch"},
      {&R::VenCode, "VenCode"},
      {&R::ManuInvCode, "ManuInvCode"},
      {&R::Color, "Color"},
      {&R::Strength, "Strength"},
      {&R::Sizes, "Sizes"},
      {&R::AUnit, "AUnit"},
      {&R::AQty, "AQty"},
      {&R::Position, "Position"},
      {&R::ProducerCode, "ProducerCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
