#pragma once
// Account balances by check item, then department. Table ACSumDeptCheck, code "303".
#include <string>
#include <vector>

#include "records/account/AccountBalanceRecord.h"

class CACSumDeptCheckRec : public AccountBalanceRecord<CACSumDeptCheckRec> {
 public:
  static constexpr const char* kTable = "ACSumDeptCheck";
  // The key columns after Year, AccountCode and CompCode.
  static std::vector<ColumnBinding> OwnKey() {
    using R = CACSumDeptCheckRec;
    return {
        {&R::CheckCode, "CheckCode"},
        {&R::DepCode, "DepCode"},
    };
  }

  std::string CheckCode;
  std::string DepCode;
};
