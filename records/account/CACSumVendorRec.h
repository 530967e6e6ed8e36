#pragma once
// Account balances by vendor. Table ACSumVendor, code "306".
#include <string>
#include <vector>

#include "records/account/AccountBalanceRecord.h"

class CACSumVendorRec : public AccountBalanceRecord<CACSumVendorRec> {
 public:
  static constexpr const char* kTable = "ACSumVendor";
  // The key columns after Year, AccountCode and CompCode.
  static std::vector<ColumnBinding> OwnKey() {
    using R = CACSumVendorRec;
    return {
        {&R::VenCode, "VenCode"},
    };
  }

  std::string VenCode;
};
