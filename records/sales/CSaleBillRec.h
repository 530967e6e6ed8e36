#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of a sales invoice (lines in SaleBills by SBCode).
// Table SaleBill, code "26".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CSaleBillRec : public CRecord<CSaleBillRec> {
 public:
  static const RecordLayout& Layout();

  std::string SBCode;
  std::string VouchType;
  std::string BusType;
  std::string SaleType;
  std::string ExtCode;
  std::string CompCode;
  std::string DepCode;
  std::string PersonCode;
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
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  int32_t Status = 0;
  std::string ItemClass;
  std::string ItemCode;
  std::string HeadCode;
  double SBTotal = 0;
  std::string Memo;
  std::string updatetime;
};
