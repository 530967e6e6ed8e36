#pragma once
// A last-in first-out cost layer, opened by a receipt line (same IDKey). Table FILOCost, code "12Q".
#include "records/stock/CostLayerRecord.h"

class CFILOCostRec : public CostLayerRecord<CFILOCostRec> {
 public:
  static constexpr const char* kTable = "FILOCost";
};
