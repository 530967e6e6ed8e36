/*
 * Maps a last-in first-out cost layer to table FILOCost, with the same nine column names, in the
 * same order, as FIFOCost.
 */
#include "records/stock/CFILOCostRec.h"

const RecordLayout& CFILOCostRec::Layout() {
  using R = CFILOCostRec;
  static const RecordLayout layout("FILOCost", {
      {&R::IDKey, "IDKey"},
      {&R::RICode, "RICode"},
      {&R::CompCode, "CompCode"},
      {&R::WhCode, "WhCode"},
      {&R::InvCode, "InvCode"},
      {&R::EnterTime, "EnterTime"},
      {&R::Qty, "Qty"},
      {&R::Cost, "Cost"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
