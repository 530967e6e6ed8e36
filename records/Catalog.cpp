#include "records/Catalog.h"

#include <algorithm>

std::vector<const TableColumn*> TableEntry::PrimaryKey() const {
  std::vector<const TableColumn*> key;
  for (const TableColumn& column : columns) {
    if (column.keyPart > 0) key.push_back(&column);
  }
  std::sort(key.begin(), key.end(), [](auto* a, auto* b) { return a->keyPart < b->keyPart; });
  return key;
}

const TableEntry* FindTableByCode(std::string_view code) {
  for (const TableEntry& table : kCatalogTables) {
    if (code == table.code) return &table;
  }
  return nullptr;
}

const TableEntry* FindTableByName(std::string_view name) {
  for (const TableEntry& table : kCatalogTables) {
    if (name == table.name) return &table;
  }
  return nullptr;
}

TableSchema MakeTableSchema(const TableEntry& table) {
  TableSchema schema{table.name, {}, {}, {}};
  for (const TableColumn& column : table.columns) schema.columns.push_back({column.name, column.type, column.width});
  for (const TableColumn* column : table.PrimaryKey()) schema.primaryKey.push_back(column->name);
  for (auto key : {table.secondKey, table.shortNameKey}) {
    if (!key.empty()) schema.secondKeys.emplace_back(key.begin(), key.end());
  }
  return schema;
}
