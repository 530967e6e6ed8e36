#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a sales plan (SalePlan by SPCode).
// Table SalePlans, code "53".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CSalePlansRec : public CRecord<CSalePlansRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string SPCode;
  std::string InvCode;
  std::string Unit;
  double Qty = 0;
  double Price = 0;
  double Money1 = 0;
  std::string ProducerCode;
  std::string updatetime;
};
