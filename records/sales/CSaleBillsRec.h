#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a sales invoice (SaleBill by SBCode); Batch2 names the receivable that it bills.
// Table SaleBills, code "27".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CSaleBillsRec : public CRecord<CSaleBillsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string SBCode;
  std::string WhCode;
  std::string InvCode;
  double QuotedPrice = 0;
  double Qty = 0;
  double OrigUnitPrice = 0;
  double OrigTaxUnitPrice = 0;
  double OrigMoney = 0;
  double OrigTax = 0;
  double OrigSum = 0;
  double OrigDiscount = 0;
  double OrigMoneySum = 0;
  double NatUnitPrice = 0;
  double NatTaxUnitPrice = 0;
  double NatMoney = 0;
  double NatTax = 0;
  double NatSum = 0;
  double NatDiscount = 0;
  double NatMoneySum = 0;
  std::string IncomeSub;
  std::string TaxSub;
  std::string SignDate;
  std::string Memo1;
  int32_t Batch1 = 0;
  std::string Batch2;
  std::string Color;
  std::string Strength;
  std::string Sizes;
  std::string ProducerCode;
  std::string updatetime;
};
