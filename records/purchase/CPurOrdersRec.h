#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a purchase order (PurOrder by POCode), with what arrivals have received.
// Table PurOrders, code "19".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CPurOrdersRec : public CRecord<CPurOrdersRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string POCode;
  std::string InvCode;
  std::string ExtInvCode;
  double QuotedPrice = 0;
  double Qty = 0;
  double OrigUnitPrice = 0;
  double OrigMoney = 0;
  double OrigTax = 0;
  double OrigSum = 0;
  double OrigDiscount = 0;
  double NatUnitPrice = 0;
  double NatMoney = 0;
  double NatTax = 0;
  double NatSum = 0;
  double NatDiscount = 0;
  double RecvQty = 0;
  double RecvMoney = 0;
  double InvoQty = 0;
  double OrigTotal = 0;
  double NatTotal = 0;
  std::string Memo1;
  std::string Color;
  std::string Strength;
  std::string Sizes;
  std::string AUnit;
  double AQty = 0;
  std::string ProducerCode;
  std::string FreeA;
  std::string FreeB;
  std::string updatetime;
};
