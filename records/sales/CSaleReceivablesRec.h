#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a sales receivable (SaleReceivable by SRCode).
// Table SaleReceivables, code "81".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CSaleReceivablesRec : public CRecord<CSaleReceivablesRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string SRCode;
  std::string InvCode;
  std::string WhCode;
  unsigned char ReturnFlag = 0;
  double QuotedPrice = 0;
  double Qty = 0;
  double OrigUnitPrice = 0;
  double OrigTaxUnitPrice = 0;
  double OrigMoney = 0;
  double OrigTax = 0;
  double OrigSum = 0;
  double OrigDiscount1 = 0;
  double OrigMoneySum1 = 0;
  double NatUnitPrice = 0;
  double NatTaxUnitPrice = 0;
  double NatMoney = 0;
  double NatTax = 0;
  double NatSum = 0;
  double NatDiscount1 = 0;
  double NatMoneySum1 = 0;
  std::string IncomeSub;
  std::string TaxSub;
  std::string SignDate;
  std::string Memo1;
  int32_t Batch1 = 0;
  std::string Batch2;
  std::string ProducerCode;
  std::string updatetime;
};
