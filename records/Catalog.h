#pragma once
// The one description of every table of an account set: its name, its table
// code on the wire, its record class, its columns (type, width, place in the
// primary key), its second key and, for two tables, its short-name key, and
// its departures. Record classes, the schema, table access, handlers, cache,
// broadcast, push and copy read it. The tables stand in dispatch order: names
// compared without regard to case. Written by tools/gen_catalog.py from
// records/tables.json (CatalogData.cpp).
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/DbTypes.h"

struct TableColumn {
  const char* name;  // with its own capitals, as the recordset fields are named
  ColumnType type;
  int width;    // bytes of GBK text that a save accepts; 0: not tested
  int keyPart;  // 1.. its place in the primary key; 0: not a key column
  // A text that a DAO load empties when the result set lacks the column, where
  // every other missing column keeps its value (the ODBC loads keep it too).
  bool emptiedByDaoLoadWhenMissing;
};

// Whom the change broadcast passes an office notice on to.
enum class NoticeAddressing {
  kNone,        // not a notice
  kReceivers,   // the clients its ReceiverCompCode, ReceiverDepCode or ReceiverID names
  kDepartment,  // the department of its department column; "all" there: every client of its CompCode
};

// How the table cache over the template holds a table's rows.
enum class CacheForm {
  kSeek,   // a table recordset per index of the table; saves seek the key index
  kQuery,  // no table recordset; saves find the row by a query on the first column
  kNone,   // the cache has no save of the table
};

// How a table departs from the handling that every table gets.
struct TableFlags {
  // A base table: the change broadcast passes its changes on to the other
  // clients, and the login push sends its rows to a client that logs in.
  bool base;
  // The record class has SeekKey (db/RecordIo.h).
  bool hasSeekKey;
  NoticeAddressing notice;
  // The column that names a department notice's department, else nullptr.
  const char* noticeDepartment;
  CacheForm cache = CacheForm::kSeek;
  // On PostgreSQL, how full inserts leave the table's pages (percent): room
  // for the new versions of rows updated in place. 100: full.
  int fillPercent = 100;
};

struct TableEntry {
  const char* name;         // with its own capitals, as SQL text names it
  const char* code;         // table code of the wire, matched byte for byte
  const char* recordClass;  // C<Table>Rec
  const char* domain;       // the folder of the record class under records/
  std::span<const TableColumn> columns;
  std::span<const char* const> secondKey;     // the "ReadS" read; may be empty
  std::span<const char* const> shortNameKey;  // the "ReadT" read; may be empty
  TableFlags flags;

  // The key columns in key order.
  std::vector<const TableColumn*> PrimaryKey() const;
};

inline constexpr int kCatalogTableCount = 234;
extern const TableEntry kCatalogTables[kCatalogTableCount];
// The positions in kCatalogTables in byte order of the code and of the name.
extern const std::uint16_t kCatalogByCode[kCatalogTableCount];
extern const std::uint16_t kCatalogByName[kCatalogTableCount];

inline std::span<const TableEntry> CatalogTables() { return kCatalogTables; }
// Exact byte matches, found by halves in the catalogue's index; nullptr when
// no table has the code or the name.
const TableEntry* FindTableByCode(std::string_view code);
const TableEntry* FindTableByName(std::string_view name);
// The entry's place in CatalogTables().
inline std::size_t CatalogPosition(const TableEntry& table) {
  return static_cast<std::size_t>(&table - kCatalogTables);
}

// The table's shape for the schema builder: columns in table order, the
// primary key, then the second key and the short-name key as second keys.
TableSchema MakeTableSchema(const TableEntry& table);
