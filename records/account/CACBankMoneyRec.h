#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The balance of a bank account of a company in a currency.
// Table ACBankMoney, code "100".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CACBankMoneyRec : public CRecord<CACBankMoneyRec> {
 public:
  static const RecordLayout& Layout();

  std::string BankCode;
  std::string CompCode;
  std::string ExchName;
  std::string BankAccount;
  double Money = 0;
  std::string updatetime;
};
