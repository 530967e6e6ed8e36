#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of an overstock voucher (OverStockVouch by OSVCode).
// Table OverStockVouchs, code "59".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class COverStockVouchsRec : public CRecord<COverStockVouchsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string OSVCode;
  std::string InvCode;
  double Qty = 0;
  double Price = 0;
  std::string ProducerCode;
  std::string updatetime;
};
