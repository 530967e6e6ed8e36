#pragma once
// The year begin of the account balance tables: every balance row of one
// company in the old year is written again under the new year. The balance
// with which period 12 closes (its opening balance plus its movements, debit
// against credit) becomes the opening balance of period 1 on the side where it
// lies; every other period amount and the year's sums start at 0; the sums,
// the initial balances, the currency and the memo go along unchanged. A row of
// the new year with the same key is overwritten. The rows of the old year stay
// (unless the new year is the old one: then they are rewritten in place).
//
// The rows are read whole before anything is written; on a data source they
// also pass through the working copy of their table (db/WorkingCopy.h).
//
// One instance per balance table: ACSum, ACSumDept, ACSumCheck,
// ACSumDeptCheck, ACSumPerson, ACSumVendor and ACSumCustomer. false: a new row
// was refused by its widths (a new year longer than its column), so the
// caller must roll the command back; the year is opened for every row or for
// none. Database errors raise CDbError.
#include <string>

#include "db/AccountSetDb.h"
#include "db/TableCache.h"

struct CYearBegin {
  std::string oldYear;
  std::string newYear;
  std::string compCode;
};

template <class Rec>
bool YearBegin(CAccountSetDb& set, CTableCache& cache, const CYearBegin& years);
