#include "platform/DaoKeptStatement.h"

#include <sqlite3.h>

namespace {

sqlite3_stmt* PrepareKept(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                         nullptr) != SQLITE_OK ||
      statement == nullptr) {
    sqlite3_finalize(statement);
    throw CDbError("statement refused: " + std::string(sqlite3_errmsg(db)));
  }
  return statement;
}

}  // namespace

CDaoKeptStatement::CDaoKeptStatement(const CDaoDatabase& database, const std::string& sql)
    : m_statement(PrepareKept(database.Handle(), sql)) {}

// A connection closed while this statement lived stays allocated until the
// statement is finalized (sqlite3_close_v2), so a connection opened later
// never has its address: comparing handles tells them apart.
CDaoKeptStatement::~CDaoKeptStatement() { sqlite3_finalize(m_statement); }

bool CDaoKeptStatement::BelongsTo(const CDaoDatabase& database) const {
  return database.IsOpen() && sqlite3_db_handle(m_statement) == database.Handle();
}
