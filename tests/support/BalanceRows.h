#pragma once
// The key of a row of any of the seven balance tables (ACSum and its sisters),
// for the ledger tests that seed such rows and look them up again.
#include <string>
#include <cstddef>
#include <vector>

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
  const std::vector<const RecordColumn*>& key = Rec::Layout().Key();
  for (std::size_t part = 3; part < key.size(); ++part) record_ops::TextOf(row, *key[part]) = "K1";
  return row;
}

}  // namespace row_test
