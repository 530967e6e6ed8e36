#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a sales rebate voucher (RebateSale by RSCode).
// Table RebateSales, code "325".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CRebateSalesRec : public CRecord<CRebateSalesRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string RSCode;
  std::string InvCode;
  double Qty = 0;
  double CostUnit = 0;
  double CostSum = 0;
  double CostTotal = 0;
  double TaxRate = 0;
  double TaxSum = 0;
  double DiscountRate = 0;
  double DiscountSum = 0;
  double RebateUnit = 0;
  double RebateSum = 0;
  double LostQty = 0;
  std::string Color;
  std::string Strength;
  std::string Sizes;
  std::string AUnit;
  double AQty = 0;
  std::string Memo;
  std::string updatetime;
};
