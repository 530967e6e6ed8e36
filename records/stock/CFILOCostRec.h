#pragma once
// A last-in first-out cost layer, opened by a receipt line (same IDKey). Table FILOCost, code "12Q".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CFILOCostRec : public CRecord<CFILOCostRec> {
 public:
  // No SeekKey: the table cache finds cost layers by a query on IDKey.
  static constexpr bool kHasSeekKey = false;
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string RICode;
  std::string CompCode;
  std::string WhCode;
  std::string InvCode;
  std::string EnterTime;
  double Qty = 0;
  double Cost = 0;
  std::string updatetime;
};
