#pragma once
// Account balances by department. Table ACSumDept, code "302".
#include <string>
#include <vector>

#include "records/account/AccountBalanceRecord.h"

class CACSumDeptRec : public AccountBalanceRecord<CACSumDeptRec> {
 public:
  static constexpr const char* kTable = "ACSumDept";
  // The key columns after Year, AccountCode and CompCode.
  static std::vector<ColumnBinding> OwnKey() {
    using R = CACSumDeptRec;
    return {
        {&R::DepCode, "DepCode"},
    };
  }

  std::string DepCode;
};
