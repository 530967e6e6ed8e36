/*
 * Maps a first-in first-out cost layer to table FIFOCost, through one shared layout that pairs
 * member pointers with column names.
 */
#include "records/stock/CFIFOCostRec.h"

const RecordLayout& CFIFOCostRec::Layout() {
  using R = CFIFOCostRec;
  static const RecordLayout layout("FIFOCost", {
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
