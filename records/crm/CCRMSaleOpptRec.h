#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A log line of a sales opportunity (CRMSaleOpp by OppCode); SaleLog has no width.
// Table CRMSaleOppt, code "114".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CCRMSaleOpptRec : public CRecord<CCRMSaleOpptRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string OppCode;
  std::string SaleLog;
  std::string updatetime;
};
