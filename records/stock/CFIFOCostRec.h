#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A first-in first-out cost layer, opened by a receipt line (same IDKey).
// Table FIFOCost, code "12P".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CFIFOCostRec : public CRecord<CFIFOCostRec> {
 public:
  static const RecordLayout& Layout();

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
