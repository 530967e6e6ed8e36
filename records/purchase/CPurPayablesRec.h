#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a purchase payable (PurPayable by PPCode).
// Table PurPayables, code "83".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CPurPayablesRec : public CRecord<CPurPayablesRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string PPCode;
  std::string InvCode;
  unsigned char ReturnFlag = 0;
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
  double OrigTotal1 = 0;
  double NatTotal1 = 0;
  std::string DebitHead;
  std::string TaxHead;
  std::string SignDate;
  std::string ProducerCode;
  std::string updatetime;
};
