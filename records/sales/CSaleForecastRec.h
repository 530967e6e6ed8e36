#pragma once
// The header of a sales forecast (lines in SaleForecasts by SPCode). Table SaleForecast, code "95".
#include "records/sales/SalesPlanRecord.h"

class CSaleForecastRec : public SalesPlanHeaderRecord<CSaleForecastRec> {
 public:
  static constexpr const char* kTable = "SaleForecast";
};
