#pragma once
// The balances of an account of a company in a year. Table ACSum, code "102".
#include "records/account/AccountBalanceRecord.h"

class CACSumRec : public AccountBalanceRecord<CACSumRec, 3> {
 public:
  static constexpr const char* kTable = "ACSum";

  static const ColumnBinding* KeyBindings() {
    using R = CACSumRec;
    static const ColumnBinding kKey[] = {{&R::Year, "Year"}, {&R::AccountCode, "AccountCode"}, {&R::CompCode, "CompCode"}};
    return kKey;
  }
};
