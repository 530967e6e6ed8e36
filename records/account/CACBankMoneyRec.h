#pragma once
// One row of table ACBankMoney (code "100").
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
