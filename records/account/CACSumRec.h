#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// The balances of an account of a company in a year.
// Table ACSum, code "102".
#include <cstdint>
#include <string>

#include "records/account/AccountBalanceRecord.h"

class CACSumRec : public AccountBalanceRecord<CACSumRec> {
 public:
  static const RecordLayout& Layout();
};
