#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a sales distribution (SaleDistribution by SDCode).
// Table SaleDistributions, code "12G".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CSaleDistributionsRec : public CRecord<CSaleDistributionsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string SDCode;
  std::string WhCode;
  std::string InvCode;
  std::string ExtInvCode;
  double QuotedPrice = 0;
  double Qty = 0;
  std::string RIKey;
  double OrigUnitPrice = 0;
  double OrigTaxUnitPrice = 0;
  double OrigMoney = 0;
  double OrigTax = 0;
  double OrigSum = 0;
  double OrigDiscount = 0;
  double NatUnitPrice = 0;
  double NatTaxUnitPrice = 0;
  double NatMoney = 0;
  double NatTax = 0;
  double NatSum = 0;
  double NatDiscount = 0;
  std::string Batch1;
  std::string Batch2;
  std::string Memo1;
  double SalePrice = 0;
  double RefCost = 0;
  double RefPrice = 0;
  double LeastPrice = 0;
  std::string Color;
  std::string Strength;
  std::string Sizes;
  std::string AUnit;
  double AQty = 0;
  std::string Position;
  std::string ValidDate;
  unsigned char GiftFlag = 0;
  std::string ProducerCode;
  std::string CusCode1;
  std::string CusCode2;
  std::string CusCode3;
  std::string updatetime;
};
