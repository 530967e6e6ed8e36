#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The balances of an account of a company in a year for one check item.
// Table ACSumCheck, code "301".
#include <cstdint>
#include <string>

#include "records/account/AccountBalanceRecord.h"

class CACSumCheckRec : public AccountBalanceRecord<CACSumCheckRec> {
 public:
  static const RecordLayout& Layout();

  std::string CheckCode;
};
