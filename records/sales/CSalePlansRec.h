#pragma once
// A line of a sales plan (SalePlan by SPCode). Table SalePlans, code "53".
#include "records/sales/SalesPlanRecord.h"

class CSalePlansRec : public SalesPlanLineRecord<CSalePlansRec> {
 public:
  static constexpr const char* kTable = "SalePlans";
};
