#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a price change voucher (PriceChange by PCCode).
// Table PriceChanges, code "12H".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CPriceChangesRec : public CRecord<CPriceChangesRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string PCCode;
  std::string InvCode;
  double SalePrice1 = 0;
  double SalePrice2 = 0;
  double SalePrice3 = 0;
  double SalePrice4 = 0;
  double SalePrice5 = 0;
  double SalePrice = 0;
  double RefCost = 0;
  double RefPrice = 0;
  double LeastPrice = 0;
  std::string updatetime;
};
