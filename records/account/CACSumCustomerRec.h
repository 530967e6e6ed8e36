#pragma once
// Account balances by customer. Table ACSumCustomer, code "307".
#include <string>
#include <vector>

#include "records/account/AccountBalanceRecord.h"

class CACSumCustomerRec : public AccountBalanceRecord<CACSumCustomerRec> {
 public:
  static constexpr const char* kTable = "ACSumCustomer";
  // The key columns after Year, AccountCode and CompCode.
  static std::vector<ColumnBinding> OwnKey() {
    using R = CACSumCustomerRec;
    return {
        {&R::CusCode, "CusCode"},
    };
  }

  std::string CusCode;
};
