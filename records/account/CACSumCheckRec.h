#pragma once
// The balances of an account of a company in a year for one check item. Table ACSumCheck, code "301".
#include <string>

#include "records/account/AccountBalanceRecord.h"

class CACSumCheckRec : public AccountBalanceRecord<CACSumCheckRec, 4> {
 public:
  static constexpr const char* kTable = "ACSumCheck";

  static const ColumnBinding* KeyBindings() {
    using R = CACSumCheckRec;
    static const ColumnBinding kKey[] = {
        {&R::Year, "Year"}, {&R::AccountCode, "AccountCode"}, {&R::CompCode, "CompCode"}, {&R::CheckCode, "CheckCode"}};
    return kKey;
  }

  std::string CheckCode;
};
