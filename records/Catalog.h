#pragma once
// The one description of every table of an account set: its name, its table
// code on the wire, its record class, its columns (type, width, place in the
// primary key), its second key and, for two tables, its short-name key. Record
// classes, the schema, table access, handlers, cache, push and copy read it.
// The tables stand in dispatch order: names compared without regard to case.
#include <span>
#include <string_view>
#include <vector>

#include "platform/DbTypes.h"

struct TableColumn {
  const char* name;  // with its own capitals, as the recordset fields are named
  ColumnType type;
  int width;         // bytes of GBK text that a save accepts; 0: not tested
  int keyPart;       // 1.. its place in the primary key; 0: not a key column
};

struct TableEntry {
  const char* name;         // with its own capitals, as SQL text names it
  const char* code;         // table code of the wire, matched byte for byte
  const char* recordClass;  // C<Table>Rec
  const char* domain;       // the folder of the record class under records/
  std::span<const TableColumn> columns;
  std::span<const char* const> secondKey;     // the "ReadS" read; may be empty
  std::span<const char* const> shortNameKey;  // the "ReadT" read; may be empty

  // The key columns in key order.
  std::vector<const TableColumn*> PrimaryKey() const;
};

inline constexpr int kCatalogTableCount = 234;
extern const TableEntry kCatalogTables[kCatalogTableCount];

inline std::span<const TableEntry> CatalogTables() { return kCatalogTables; }
// Exact byte matches; nullptr when no table has the code or the name.
const TableEntry* FindTableByCode(std::string_view code);
const TableEntry* FindTableByName(std::string_view name);

// The table's shape for the schema builder: columns in table order, the
// primary key, then the second key and the short-name key as second keys.
TableSchema MakeTableSchema(const TableEntry& table);
