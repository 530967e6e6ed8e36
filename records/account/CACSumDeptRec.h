#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// Account balances by department.
// Table ACSumDept, code "302".
#include <cstdint>
#include <string>

#include "records/account/AccountBalanceRecord.h"

class CACSumDeptRec : public AccountBalanceRecord<CACSumDeptRec> {
 public:
  static const RecordLayout& Layout();

  std::string DepCode;
};
