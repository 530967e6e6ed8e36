#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A sales post line (key IDKey), tied to its SalePost header by SPCode.
// Table SalePosts, code "313".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CSalePostsRec : public CRecord<CSalePostsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string SPCode;
  std::string InvCode;
  double Qty = 0;
  double NatUnitPrice = 0;
  double NatTaxUnitPrice = 0;
  double NatMoney = 0;
  double NatTax = 0;
  double NatSum = 0;
  double NatDiscount = 0;
  std::string Batch1;
  std::string Batch2;
  std::string Memo1;
  double QuotedPrice = 0;
  double SalePrice = 0;
  double RefCost = 0;
  double RefPrice = 0;
  double LeastPrice = 0;
  std::string Color;
  std::string Strength;
  std::string Sizes;
  std::string Position;
  std::string ValidDate;
  unsigned char GiftFlag = 0;
  std::string updatetime;
};
