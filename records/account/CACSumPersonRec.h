#pragma once
// Account balances by person. Table ACSumPerson, code "308".
#include <string>
#include <vector>

#include "records/account/AccountBalanceRecord.h"

class CACSumPersonRec : public AccountBalanceRecord<CACSumPersonRec> {
 public:
  static constexpr const char* kTable = "ACSumPerson";
  // The key columns after Year, AccountCode and CompCode.
  static std::vector<ColumnBinding> OwnKey() {
    using R = CACSumPersonRec;
    return {
        {&R::PersonCode, "PersonCode"},
    };
  }

  std::string PersonCode;
};
