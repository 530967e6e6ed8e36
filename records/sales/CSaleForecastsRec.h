#pragma once
// A line of a sales forecast (SaleForecast by SPCode). Table SaleForecasts, code "96".
#include "records/sales/SalesPlanRecord.h"

class CSaleForecastsRec : public SalesPlanLineRecord<CSaleForecastsRec> {
 public:
  static constexpr const char* kTable = "SaleForecasts";
};
