/*
 * Looks up catalogue entries by code or name and turns an entry into the schema builder's shape.
 * Both lookups run one binary search over an index of positions, which works only while that index
 * is in byte order of the field searched. MakeTableSchema takes its key from PrimaryKey, so key
 * order follows keyPart and not the order of the columns.
 */
#include "records/Catalog.h"

#include <algorithm>
#include <iterator>

// The pointers lead into the entry's own columns, so a caller can get a column's position by
// subtracting columns.data().
std::vector<const TableColumn*> TableEntry::PrimaryKey() const {
  std::vector<const TableColumn*> key;
  for (const TableColumn& column : columns) {
    if (column.keyPart > 0) key.push_back(&column);
  }
  std::sort(key.begin(), key.end(), [](auto* a, auto* b) { return a->keyPart < b->keyPart; });
  return key;
}

namespace {

// The entry whose field equals wanted, searched in an index that orders the
// entries by that field.
const TableEntry* FindInIndex(const std::uint16_t (&index)[kCatalogTableCount], const char* TableEntry::*field,
                              std::string_view wanted) {
  auto fieldOf = [field](std::uint16_t position) { return std::string_view(kCatalogTables[position].*field); };
  auto before = [&](std::uint16_t position, std::string_view value) { return fieldOf(position) < value; };
  auto found = std::lower_bound(std::begin(index), std::end(index), wanted, before);
  // A missing value lands on its next greater neighbour or on the end, hence both tests; the end
  // holds no position to read, so it is tested first.
  return found != std::end(index) && fieldOf(*found) == wanted ? &kCatalogTables[*found] : nullptr;
}

}  // namespace

const TableEntry* FindTableByCode(std::string_view code) {
  return FindInIndex(kCatalogByCode, &TableEntry::code, code);
}

const TableEntry* FindTableByName(std::string_view name) {
  return FindInIndex(kCatalogByName, &TableEntry::name, name);
}

TableSchema MakeTableSchema(const TableEntry& table) {
  TableSchema schema{table.name, {}, {}, {}, table.flags.fillPercent};
  for (const TableColumn& column : table.columns) schema.columns.push_back({column.name, column.type, column.width});
  for (const TableColumn* column : table.PrimaryKey()) schema.primaryKey.push_back(column->name);
  // An empty key is left out, so a table with only a short-name key has it as its first second
  // key.
  for (auto key : {table.secondKey, table.shortNameKey}) {
    if (!key.empty()) schema.secondKeys.emplace_back(key.begin(), key.end());
  }
  return schema;
}
