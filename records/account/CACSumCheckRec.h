#pragma once
// The balances of an account of a company in a year for one check item. Table ACSumCheck, code "301".
#include <string>
#include <vector>

#include "records/account/AccountBalanceRecord.h"

class CACSumCheckRec : public AccountBalanceRecord<CACSumCheckRec> {
 public:
  static constexpr const char* kTable = "ACSumCheck";
  // The key column after Year, AccountCode and CompCode.
  static std::vector<ColumnBinding> OwnKey() {
    using R = CACSumCheckRec;
    return {
        {&R::CheckCode, "CheckCode"},
    };
  }

  std::string CheckCode;
};
