/*
 * Checks the request's names before any SQL is built, lets the database add up the discounts, and
 * reads the one resulting row through the sale-order record's own layout.
 */
#include "business/ledger/OrderSum.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "records/RecordPattern.h"
#include "msg/TextHelpers.h"
#include "platform/Gbk.h"
#include "records/sales/CSaleOrdersRec.h"

namespace {

bool IsPlainName(std::string_view name) {
  auto plain = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  };
  // all_of holds for an empty range, so the empty name needs its own test.
  return !name.empty() && std::all_of(name.begin(), name.end(), plain);
}

// Folds ASCII letters only, so a request for "origdiscount" is summed too, while the table name
// must match in case.
bool SameAsciiName(std::string_view a, std::string_view b) { return gbk::UpperAscii(a) == gbk::UpperAscii(b); }

}  // namespace

double SumOrderColumn(CAccountSetDb& set, const CSumRequest& request) {
  if (!IsPlainName(request.table) || !IsPlainName(request.summedColumn) || !IsPlainName(request.keyColumn)) return 0.0;
  // Only the order lines' discount has a total; every other table or column totals 0.
  if (request.table != "SaleOrders" || !SameAsciiName(request.summedColumn, "OrigDiscount")) return 0.0;
  // The alias gives the sum the column name under which the record's layout takes it.
  CBoundSql selection{"select Sum(OrigDiscount) as OrigDiscount from SaleOrders where ", {}};
  AppendTextEquals(selection, request.keyColumn, request.keyValue);
  try {
    CSurvivedFailures survived(set.Store());
    CSaleOrdersRec total;
    std::unique_ptr<CRowCursor> rows = set.Store().OpenRows(selection);
    if (!rows->IsEOF()) rows->Load(total, CSaleOrdersRec::Layout());
    return total.OrigDiscount;
  } catch (const CDbError&) {
    return 0.0;  // a key column that the table lacks
  }
}

std::string FormatSum(double total) { return FormatFixed(total, 4); }
