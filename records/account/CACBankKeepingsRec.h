#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A line of a bank journal (same ABKCode).
// Table ACBankKeepings, code "84".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CACBankKeepingsRec : public CRecord<CACBankKeepingsRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string ABKCode;
  std::string Description;
  std::string BankCode;
  std::string BankAccount;
  std::string ExchName;
  double ExchRate = 0;
  double Dr = 0;
  double Cr = 0;
  std::string Memo;
  std::string updatetime;
};
