#pragma once
// A first-in first-out cost layer, opened by a receipt line (same IDKey). Table FIFOCost, code "12P".
#include "records/stock/CostLayerRecord.h"

class CFIFOCostRec : public CostLayerRecord<CFIFOCostRec> {
 public:
  static constexpr const char* kTable = "FIFOCost";
};
