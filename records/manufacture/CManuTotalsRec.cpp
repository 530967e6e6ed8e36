#include "records/manufacture/CManuTotalsRec.h"

const RecordLayout& CManuTotalsRec::Layout() {
  using R = CManuTotalsRec;
  static const RecordLayout layout("ManuTotals", {
      {&R::IDKey, "IDKey"},
      {&R::MTCode, "MTCode"},
      {&R::WhCode1, "WhCode1"},
      {&R::InvCode1, "InvCode1"},
      {&R::Qty1, "Qty1"},
      {&R::UnitCost, "UnitCost"},
      {&R::Price, "Price"},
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
