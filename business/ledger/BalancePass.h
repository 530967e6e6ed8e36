#pragma once
// The balance-row pass of the period commands (close, its undo, un-posting):
// every row of one balance table for one company and year is read, changed
// by the command's row step and saved back into the account set. Rows of a
// database file are read whole first, so that the saves never disturb the
// reading; rows of a data source are walked through the working copy in the
// template table of the same name, which keeps them as they were read until
// the next use of that table. A row whose save is refused (a text wider than
// its column) stays as it was. Database errors reach the caller.
#include <functional>
#include <string>

#include "business/RuleBooks.h"
#include "records/RecordPattern.h"

using BalanceRowStep = std::function<void(CMsgHeader& row)>;

// Returns the number of rows saved back.
int RunBalancePass(CRuleBooks& books, const RecordLayout& layout, const std::string& compCode, const std::string& year,
                   const BalanceRowStep& step);

template <class Rec>
int RunBalancePass(CRuleBooks& books, const std::string& compCode, const std::string& year,
                   const std::function<void(Rec& row)>& step) {
  return RunBalancePass(books, Rec::Layout(), compCode, year,
                        [&step](CMsgHeader& row) { step(static_cast<Rec&>(row)); });
}
