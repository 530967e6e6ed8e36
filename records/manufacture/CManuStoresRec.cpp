#include "records/manufacture/CManuStoresRec.h"

const RecordLayout& CManuStoresRec::Layout() {
  using R = CManuStoresRec;
  static const RecordLayout layout("ManuStores", {
      {&R::IDKey, "IDKey"},
      {&R::MSCode, "MSCode"},
      {&R::WhCode, "WhCode"},
      {&R::InvCode, "InvCode"},
      {&R::Qty, "Qty"},
      {&R::BadQty, "BadQty"},
      {&R::UnitCost, "UnitCost"},
      {&R::Price, "Price"},
      {&R::LaborHour, "LaborHour"},
      {&R::LaborCost, "LaborCost"},
      {&R::Batch1, "Batch1"},
      {&R::Color, "Color"},
      {&R::Strength, "Strength"},
      {&R::Sizes, "Sizes"},
      {&R::AUnit, "AUnit"},
      {&R::AQty, "AQty"},
      {&R::Position, "Position"},
      {&R::ValidDate, "ValidDate"},
      {&R::FreeA, "FreeA"},
      {&R::FreeB, "FreeB"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
