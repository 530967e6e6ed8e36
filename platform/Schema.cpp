#include "platform/Schema.h"

#include <sqlite3.h>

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

bool Contains(const std::vector<std::string>& names, std::string_view name) {
  std::string wanted = Lower(name);
  for (const std::string& candidate : names) {
    if (Lower(candidate) == wanted) return true;
  }
  return false;
}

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

template <typename Database>
int CreateMissing(Database& database, const std::vector<std::string>& existing,
                  const std::vector<const TableSchema*>& tables, SchemaDialect dialect,
                  void (*run)(Database&, const std::string&)) {
  int created = 0;
  database.BeginTrans();
  try {
    for (const TableSchema* table : tables) {
      if (Contains(existing, table->name)) continue;
      for (const std::string& sql : CreateTableStatements(*table, dialect)) run(database, sql);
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
  return CreateMissing(database, database.TableNames(), tables, SchemaDialect::Sqlite, &RunOnFile);
}

int CreateMissingTables(CDatabase& database, const std::vector<const TableSchema*>& tables) {
  const SchemaDialect dialect = database.IsPostgres() ? SchemaDialect::Postgres : SchemaDialect::Odbc;
  return CreateMissing(database, database.TableNames(), tables, dialect, &RunOnSource);
}
