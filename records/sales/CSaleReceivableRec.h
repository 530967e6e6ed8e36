#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a sales receivable (lines in SaleReceivables by SRCode).
// Table SaleReceivable, code "80".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CSaleReceivableRec : public CRecord<CSaleReceivableRec> {
 public:
  static const RecordLayout& Layout();

  std::string SRCode;
  std::string VouchType;
  std::string BusType;
  std::string SaleType;
  std::string ExtCode;
  std::string CompCode;
  std::string DepCode;
  std::string PersonCode;
  double SRTotal = 0;
  double SRSum = 0;
  double SRBill = 0;
  double SRDiscount = 0;
  std::string SOCode;
  std::string SDCode;
  std::string CusCode;
  std::string CusAddress;
  std::string CusPhone;
  std::string CusBank;
  std::string CusAccount;
  std::string PayCode;
  std::string ExchName;
  double ExchRate = 0;
  double TaxRate = 0;
  std::string EnterDate;
  std::string ChangeDate;
  std::string PayDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  int32_t Status = 0;
  std::string ItemClass;
  std::string ItemCode;
  std::string HeadCode;
  std::string Memo;
  std::string DocCode;
  std::string EarnDate;
  std::string ReferFlag;
  std::string updatetime;
};
