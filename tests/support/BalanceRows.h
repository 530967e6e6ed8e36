#pragma once
// The key of a row of any of the seven balance tables (ACSum and its sisters),
// for the ledger tests that seed such rows and look them up again.
#include <string>
#include <variant>

#include "records/RecordPattern.h"

namespace row_test {

// A balance row of the year, account and company, its own key columns
// (department, check item, customer ...) all "K1"; every amount 0.
template <class Rec>
Rec BalanceRow(const std::string& year, const std::string& account, const std::string& company = "001") {
  Rec row;
  row.Year = year;
  row.AccountCode = account;
  row.CompCode = company;
  for (const ColumnBinding& own : Rec::OwnKey()) row.*std::get<std::string CMsgHeader::*>(own.member) = "K1";
  return row;
}

}  // namespace row_test
