/*
 * Decides whether an insert can stand in for a find by key. Two tests look at the table's indexes
 * and their collations, the third at the key values themselves; both sides must agree before the
 * find may be skipped.
 */
#include "db/InsertFirst.h"

#include <algorithm>
#include <cmath>

#include "platform/SqlText.h"

namespace insert_first {

bool IndexRefusesTakenKeys(const CDaoDatabase& database, const CDaoDatabase::IndexInfo& index,
                           const std::string& table) {
  if (!index.unique || index.collations.size() != index.columns.size()) return false;
  for (std::size_t i = 0; i < index.columns.size(); ++i) {
    // With an index that ignores case over a column that does not, "a" would be refused beside "A"
    // though "=" finds no row.
    if (!SameSqlName(index.collations[i], database.ColumnCollation(table, index.columns[i]))) return false;
  }
  return true;
}

bool TableRefusesTakenKeys(const CDaoDatabase& database, const std::string& table,
                           const std::vector<std::string>& keyColumns) {
  auto overKey = [&](const CDaoDatabase::IndexInfo& index) {
    // Equal counts rule out wider indexes: for key (a, b), index (b, a) passes and (a, b, c) does
    // not.
    if (index.columns.size() != keyColumns.size()) return false;
    return std::all_of(keyColumns.begin(), keyColumns.end(), [&](const std::string& key) {
      return std::any_of(index.columns.begin(), index.columns.end(),
                         [&](const std::string& column) { return SameSqlName(column, key); });
    });
  };
  for (const CDaoDatabase::IndexInfo& index : database.Indexes(table)) {
    if (overKey(index) && IndexRefusesTakenKeys(database, index, table)) return true;
  }
  return false;
}

bool SoughtByEquality(const std::vector<CDbValue>& keyValues) {
  for (const CDbValue& value : keyValues) {
    if (value.IsNull()) return false;
    if (value.kind == CDbValue::Kind::Text && value.text.empty()) return false;
    if (value.kind == CDbValue::Kind::Double && std::isnan(value.real)) return false;
  }
  return true;
}

}  // namespace insert_first
