#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The header of money received from a customer (lines in SaleMoneys by SMCode).
// Table SaleMoney, code "78".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CSaleMoneyRec : public CRecord<CSaleMoneyRec> {
 public:
  static const RecordLayout& Layout();

  std::string SMCode;
  std::string VouchType;
  std::string BusType;
  std::string SaleType;
  std::string ExtCode;
  std::string CusCode;
  std::string CompCode;
  std::string DepCode;
  std::string PersonCode;
  std::string ExchName;
  double ExchRate = 0;
  int32_t TaxRate = 0;
  std::string Memo;
  std::string EnterDate;
  std::string ChangeDate;
  std::string Maker;
  std::string Verifier;
  std::string Changer;
  int32_t Status = 0;
  std::string updatetime;
};
