#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a stock count voucher (CheckVouch by CVCode).
// Table CheckVouchs, code "55".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CCheckVouchsRec : public CRecord<CCheckVouchsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string CVCode;
  std::string InvCode;
  std::string RIKey;
  double Qty = 0;
  double CQty = 0;
  double BadQty = 0;
  double CBadQty = 0;
  double InitialQty = 0;
  double CInitialQty = 0;
  std::string Batch1;
  std::string Reason;
  std::string ValidDate;
  double SalePrice = 0;
  double RefCost = 0;
  double RefPrice = 0;
  double LeastPrice = 0;
  std::string Color;
  std::string Strength;
  std::string Sizes;
  std::string Position;
  std::string updatetime;
};
