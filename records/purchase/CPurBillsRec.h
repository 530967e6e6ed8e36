#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a purchase bill (PurBill by PBCode); Color names the payable (PPCode) that the line raises.
// Table PurBills, code "17".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CPurBillsRec : public CRecord<CPurBillsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string PBCode;
  std::string InvCode;
  std::string InDate;
  double Qty = 0;
  double OrigCost = 0;
  double OrigMoney = 0;
  double OrigTaxPrice = 0;
  double OrigSum = 0;
  double NatCost = 0;
  double NatMoney = 0;
  double NatTaxPrice = 0;
  double NatSum = 0;
  double ExMoney = 0;
  double LostQty = 0;
  double LostMoney = 0;
  double NLostQty = 0;
  double NLostMoney = 0;
  double OrigTotal = 0;
  double NatTotal = 0;
  std::string DebitHead;
  std::string TaxHead;
  std::string SignDate;
  std::string Color;
  std::string Strength;
  std::string Sizes;
  std::string ProducerCode;
  std::string updatetime;
};
