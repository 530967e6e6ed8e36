#pragma once
// Creates the tables and columns that a database lacks from their column lists: columns
// in table order, a unique index on the key in key order and an index on each
// second key. Database files compare text without regard to the case of
// ASCII letters (the collation of platform/GbkCollation.h); an ODBC source
// keeps its own comparison. On PostgreSQL a table whose schema fills its pages
// less than full is created with that fill factor.
#include <string>
#include <vector>

#include "platform/DbTypes.h"

class CDaoDatabase;
class CDatabase;

// Names of a table's indexes as the DAO layer shows them; position 0 is the key's.
inline constexpr const char* kPrimaryKeyIndex = "PrimaryKey";
std::string SecondKeyIndexName(std::size_t number);  // "SecondKey1", "SecondKey2", ...

// Postgres: an ODBC source on PostgreSQL, which also takes each table's fill
// percent as the storage parameter of its pages.
enum class SchemaDialect { Sqlite, Odbc, Postgres };

// The statements that create one table and its indexes.
std::vector<std::string> CreateTableStatements(const TableSchema& table, SchemaDialect dialect);

// Creates each listed table that the database does not hold yet (names
// compared without regard to case), with its indexes, and adds to each one
// that it holds the columns that it lacks (a file made by an earlier version),
// of their types, the rows held reading the initial value of a record's
// column (an empty text, a zero); in one transaction. Returns the number of
// tables created.
int CreateMissingTables(CDaoDatabase& database, const std::vector<const TableSchema*>& tables);
int CreateMissingTables(CDatabase& database, const std::vector<const TableSchema*>& tables);
// The same for tables of the file that hold schemas' tables under other
// names; returns the number of columns added.
struct HeldTable {
  std::string name;
  const TableSchema* schema;
};
int AddMissingColumns(CDaoDatabase& database, const std::vector<HeldTable>& tables);
