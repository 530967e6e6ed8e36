#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// Account balances by check item, then department.
// Table ACSumDeptCheck, code "303".
#include <cstdint>
#include <string>

#include "records/account/AccountBalanceRecord.h"

class CACSumDeptCheckRec : public AccountBalanceRecord<CACSumDeptCheckRec> {
 public:
  static const RecordLayout& Layout();

  std::string CheckCode;
  std::string DepCode;
};
