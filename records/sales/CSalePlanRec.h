#pragma once
// The header of a sales plan (lines in SalePlans by SPCode). Table SalePlan, code "52".
#include "records/sales/SalesPlanRecord.h"

class CSalePlanRec : public SalesPlanHeaderRecord<CSalePlanRec> {
 public:
  static constexpr const char* kTable = "SalePlan";
};
