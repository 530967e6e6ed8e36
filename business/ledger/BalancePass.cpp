/*
 * Walks one company's and year's balance rows in a fixed order, handing each to the caller's step
 * and saving it at once; where the rows live decides only which walk feeds that shared
 * step-and-save lambda.
 */
#include "business/ledger/BalancePass.h"

#include <vector>

#include "db/RowAccess.h"
#include "db/WorkingCopy.h"

namespace {

// "AccountCode" and the table's own key columns after Year, AccountCode and
// CompCode: the order in which the rows of one company and year are worked.
std::string OrderColumns(const RecordLayout& layout) {
  std::string order = "AccountCode";
  const std::vector<const RecordColumn*> key = KeyColumns(layout, RowKey::Primary);
  // Starts at 3 because the key's first three columns are Year, AccountCode and CompCode; a
  // five-column key adds two names, a three-column key none.
  for (std::size_t i = 3; i < key.size(); ++i) order += std::string(", ") + key[i]->column->name;
  return order;
}

// Carries no ordering, since the working-copy walk takes its order clause as a separate argument.
CBoundSql BalanceSelection(const RecordLayout& layout, const std::string& compCode, const std::string& year) {
  CBoundSql sql{std::string("select * from ") + layout.Table().name + " where ", {}};
  AppendTextEquals(sql, "CompCode", compCode);
  sql.text += " and ";
  AppendTextEquals(sql, "Year", year);
  return sql;
}

}  // namespace

int RunBalancePass(CRuleBooks& books, const RecordLayout& layout, const std::string& compCode, const std::string& year,
                   const BalanceRowStep& step) {
  const std::string order = OrderColumns(layout);
  CBoundSql selection = BalanceSelection(layout, compCode, year);
  int saved = 0;
  auto work = [&](CMsgHeader& row) {
    step(row);
    // A refused save adds nothing to the count and the walk goes on.
    saved += books.set.SaveRow(row, layout);
  };
  if (books.OnDataSource()) {
    WalkWorkingCopy(books.cache, books.set, layout, selection, "order by " + order, work, nullptr,
                    SelectionSize::kMany);
    return saved;
  }
  selection.text += " order by " + order;
  WalkStoredRows(books.set, layout, selection, work);
  return saved;
}
