#pragma once
// The columns of a cost layer, the same in FIFOCost and FILOCost; each of the
// two record classes binds them to its own table (Rec::kTable).
#include <string>

#include "records/RecordPattern.h"

template <class Rec>
class CostLayerRecord : public CRecord<Rec> {
 public:
  static const RecordLayout& Layout() {
    using R = CostLayerRecord;
    static const RecordLayout layout(Rec::kTable, {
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

  std::string IDKey;
  std::string RICode;
  std::string CompCode;  // "done" once the layer is used up
  std::string WhCode;
  std::string InvCode;
  std::string EnterTime;  // orders the use of the layers
  double Qty = 0;         // left in the layer
  double Cost = 0;        // unit cost
  std::string updatetime;
};
