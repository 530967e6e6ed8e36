#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A bank of a company (read also by BankName and CompCode).
// Table ACBank, code "86".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CACBankRec : public CRecord<CACBankRec> {
 public:
  static const RecordLayout& Layout();

  std::string BankCode;
  std::string CompCode;
  std::string BankName;
  std::string Contact;
  std::string Phone;
  std::string Address;
  std::string ExchName;
  std::string Memo;
  std::string updatetime;
};
