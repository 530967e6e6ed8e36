#pragma once
// The balances of an account of a company in a year. Table ACSum, code "102".
#include <vector>

#include "records/account/AccountBalanceRecord.h"

class CACSumRec : public AccountBalanceRecord<CACSumRec> {
 public:
  static constexpr const char* kTable = "ACSum";
  // No key columns after Year, AccountCode and CompCode.
  static std::vector<ColumnBinding> OwnKey() { return {}; }
};
