#include "platform/Schema.h"

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/Dao.h"
#include "platform/GbkCollation.h"
#include "platform/Odbc.h"

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

// The name as the list spells it (capitals aside), or "".
std::string HeldName(const std::vector<std::string>& names, std::string_view name) {
  const std::string wanted = Lower(name);
  for (const std::string& candidate : names) {
    if (Lower(candidate) == wanted) return candidate;
  }
  return "";
}

bool Contains(const std::vector<std::string>& names, std::string_view name) { return !HeldName(names, name).empty(); }

// File names are quoted and keep their case; ODBC names stay bare so that
// every source folds them as it folds the names of the program's statements.
std::string Name(std::string_view name, SchemaDialect dialect) {
  if (dialect != SchemaDialect::Sqlite) return std::string(name);
  return "\"" + std::string(name) + "\"";
}

std::string ColumnSqlType(const ColumnDesc& column, SchemaDialect dialect) {
  switch (column.type) {
    case ColumnType::Text:
      if (dialect == SchemaDialect::Sqlite) return std::string("TEXT COLLATE ") + kGbkCollationName;
      return column.width > 0 ? "VARCHAR(" + std::to_string(column.width) + ")" : "TEXT";
    case ColumnType::Long: return "INTEGER";
    case ColumnType::Double: return dialect == SchemaDialect::Sqlite ? "REAL" : "DOUBLE PRECISION";
    case ColumnType::Bool: return "INTEGER";
  }
  return "TEXT";
}

std::string IndexStatement(const TableSchema& table, const std::vector<const char*>& columns, const std::string& index,
                           bool unique, SchemaDialect dialect) {
  std::string sql = std::string(unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") +
                    Name(std::string(table.name) + "__" + index, dialect) + " ON " + Name(table.name, dialect) + " (";
  for (std::size_t i = 0; i < columns.size(); ++i) sql += (i == 0 ? "" : ", ") + Name(columns[i], dialect);
  return sql + ")";
}

// A column added of its type, its default the initial value of a record's
// column (an empty text, a zero), which the rows held before then read.
std::string AddColumnStatement(std::string_view table, const ColumnDesc& column, SchemaDialect dialect) {
  return "ALTER TABLE " + Name(table, dialect) + " ADD COLUMN " + Name(column.name, dialect) + " " +
         ColumnSqlType(column, dialect) + " DEFAULT " + (column.type == ColumnType::Text ? "''" : "0");
}

// The schema's columns that the table lacks (names compared without regard to case).
std::vector<const ColumnDesc*> MissingColumns(const TableSchema& table, const std::vector<std::string>& held) {
  std::vector<const ColumnDesc*> missing;
  for (const ColumnDesc& column : table.columns) {
    if (!Contains(held, column.name)) missing.push_back(&column);
  }
  return missing;
}

template <typename Database>
struct SchemaRunner {
  SchemaDialect dialect;
  void (*run)(Database&, const std::string&);
  std::function<std::vector<std::string>(Database&, const std::string& table)> columnsOf;
};

template <typename Database>
int AddColumnsToTable(Database& database, const std::string& heldName, const TableSchema& table,
                      const SchemaRunner<Database>& runner) {
  const std::vector<const ColumnDesc*> missing = MissingColumns(table, runner.columnsOf(database, heldName));
  for (const ColumnDesc* column : missing) runner.run(database, AddColumnStatement(heldName, *column, runner.dialect));
  return static_cast<int>(missing.size());
}

template <typename Database>
int CreateMissing(Database& database, const std::vector<std::string>& existing,
                  const std::vector<const TableSchema*>& tables, const SchemaRunner<Database>& runner) {
  int created = 0;
  database.BeginTrans();
  try {
    for (const TableSchema* table : tables) {
      const std::string held = HeldName(existing, table->name);
      if (!held.empty()) {
        AddColumnsToTable(database, held, *table, runner);
        continue;
      }
      for (const std::string& sql : CreateTableStatements(*table, runner.dialect)) runner.run(database, sql);
      ++created;
    }
    database.CommitTrans();
  } catch (...) {
    database.Rollback();
    throw;
  }
  return created;
}

// Program-built statements for the file run as they stand, outside the Jet rewrite.
void RunOnFile(CDaoDatabase& database, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(database.Handle(), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = std::string("creating the schema failed: ") + (error ? error : "");
    sqlite3_free(error);
    throw CDbError(message);
  }
}

void RunOnSource(CDatabase& database, const std::string& sql) { database.ExecuteSQL(sql); }

using ColumnsByTable = std::unordered_map<std::string, std::vector<std::string>>;

// The columns of every table of a file in one statement, by the tables'
// names in small letters: a statement per table cost some 40 ms per open.
ColumnsByTable ColumnsOfFileTables(CDaoDatabase& database) {
  CDaoRecordset columns(&database);
  columns.Open(DaoOpenType::Snapshot,
               CBoundSql{"SELECT m.name, c.name FROM sqlite_schema m, pragma_table_info(m.name) c "
                         "WHERE m.type = 'table'",
                         {}});
  ColumnsByTable byTable;
  for (; !columns.IsEOF(); columns.MoveNext()) {
    byTable[Lower(columns.GetFieldValue(0).text)].push_back(columns.GetFieldValue(1).text);
  }
  return byTable;
}

std::vector<std::string> ColumnsOfSourceTable(CDatabase& database, const std::string& table) {
  CRecordset columns(&database);
  columns.Open("SELECT * FROM " + table + " WHERE 1 = 0");
  std::vector<std::string> names;
  for (int i = 0; i < columns.GetODBCFieldCount(); ++i) names.push_back(columns.GetColumnName(i));
  return names;
}

// On PostgreSQL the columns of every table of the schema in one read of the
// catalogue, by the tables' names in small letters: a statement per table
// cost a round trip each, some 150 ms per set at every open.
ColumnsByTable ColumnsOfPostgresTables(CDatabase& database) {
  CRecordset columns(&database);
  columns.Open(
      "SELECT c.relname, a.attname FROM pg_catalog.pg_attribute a JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "
      "WHERE c.relnamespace = (SELECT n.oid FROM pg_catalog.pg_namespace n WHERE n.nspname = current_schema()) "
      "AND c.relkind IN ('r', 'p') AND a.attnum > 0 AND NOT a.attisdropped");
  ColumnsByTable byTable;
  for (std::string table, column; !columns.IsEOF(); columns.MoveNext()) {
    columns.GetFieldText(0, table);
    columns.GetFieldText(1, column);
    byTable[Lower(table)].push_back(column);
  }
  return byTable;
}

// The columns of a table from those of every table, read at the first ask;
// a table that they lack is asked by itself.
template <typename Database>
std::function<std::vector<std::string>(Database&, const std::string&)> ColumnsReadAtOnce(
    ColumnsByTable (*readAll)(Database&), std::vector<std::string> (*readOne)(Database&, const std::string&)) {
  auto read = std::make_shared<std::optional<ColumnsByTable>>();
  return [read, readAll, readOne](Database& database, const std::string& table) {
    if (!*read) *read = readAll(database);
    const auto found = (*read)->find(Lower(table));
    return found != (*read)->end() ? found->second : readOne(database, table);
  };
}

std::vector<std::string> ColumnsOfFileTable(CDaoDatabase& database, const std::string& table) {
  CDaoRecordset columns(&database);
  columns.Open(DaoOpenType::Snapshot, CBoundSql{"SELECT name FROM pragma_table_info(?)", {CDbValue::Text(table)}});
  std::vector<std::string> names;
  for (; !columns.IsEOF(); columns.MoveNext()) names.push_back(columns.GetFieldValue(0).text);
  return names;
}

SchemaRunner<CDaoDatabase> FileRunner() {
  return {SchemaDialect::Sqlite, &RunOnFile, ColumnsReadAtOnce(&ColumnsOfFileTables, &ColumnsOfFileTable)};
}

SchemaRunner<CDatabase> SourceRunner(const CDatabase& database) {
  if (!database.IsPostgres()) return {SchemaDialect::Odbc, &RunOnSource, &ColumnsOfSourceTable};
  return {SchemaDialect::Postgres, &RunOnSource, ColumnsReadAtOnce(&ColumnsOfPostgresTables, &ColumnsOfSourceTable)};
}

}  // namespace

std::string SecondKeyIndexName(std::size_t number) { return "SecondKey" + std::to_string(number); }

std::vector<std::string> CreateTableStatements(const TableSchema& table, SchemaDialect dialect) {
  std::string create = "CREATE TABLE " + Name(table.name, dialect) + " (";
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    const ColumnDesc& column = table.columns[i];
    create += (i == 0 ? "" : ", ") + Name(column.name, dialect) + " " + ColumnSqlType(column, dialect);
  }
  create += ")";
  if (dialect == SchemaDialect::Postgres && table.fillPercent < 100) {
    create += " WITH (fillfactor = " + std::to_string(table.fillPercent) + ")";
  }
  std::vector<std::string> statements{create};
  if (!table.primaryKey.empty()) {
    statements.push_back(IndexStatement(table, table.primaryKey, kPrimaryKeyIndex, true, dialect));
  }
  for (std::size_t k = 0; k < table.secondKeys.size(); ++k) {
    statements.push_back(IndexStatement(table, table.secondKeys[k], SecondKeyIndexName(k + 1), false, dialect));
  }
  return statements;
}

int CreateMissingTables(CDaoDatabase& database, const std::vector<const TableSchema*>& tables) {
  return CreateMissing(database, database.TableNames(), tables, FileRunner());
}

int CreateMissingTables(CDatabase& database, const std::vector<const TableSchema*>& tables) {
  return CreateMissing(database, database.TableNames(), tables, SourceRunner(database));
}

int AddMissingColumns(CDaoDatabase& database, const std::vector<HeldTable>& tables) {
  const SchemaRunner<CDaoDatabase> runner = FileRunner();
  int added = 0;
  for (const HeldTable& table : tables) added += AddColumnsToTable(database, table.name, *table.schema, runner);
  return added;
}
