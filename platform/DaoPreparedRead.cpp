#include "platform/DaoPreparedRead.h"

#include <sqlite3.h>

#include "platform/SqliteValue.h"

namespace {

std::string TextOrEmpty(const char* text) { return text == nullptr ? std::string() : std::string(text); }

}  // namespace

bool CDaoPreparedRead::ReadFirstRow(const std::vector<CDbValue>& values) {
  sqlite3* db = sqlite3_db_handle(m_statement);
  try {
    if (sqlite3_bind_parameter_count(m_statement) != static_cast<int>(values.size())) {
      throw CDbError("statement and values do not match");
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
      sqlite_value::BindValue(db, m_statement, static_cast<int>(i + 1), values[i]);
    }
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) throw CDbError(std::string("statement failed: ") + sqlite3_errmsg(db));
  } catch (...) {
    EndRead();
    throw;
  }
  EndRead();
  return false;
}

void CDaoPreparedRead::EndRead() { sqlite3_reset(m_statement); }

int CDaoPreparedRead::ColumnCount() const { return sqlite3_column_count(m_statement); }

std::string CDaoPreparedRead::ColumnName(int position) const {
  return TextOrEmpty(sqlite3_column_name(m_statement, position));
}

std::string CDaoPreparedRead::ColumnOrigin(int position) const {
  return TextOrEmpty(sqlite3_column_origin_name(m_statement, position));
}

std::string CDaoPreparedRead::ColumnTable(int position) const {
  return TextOrEmpty(sqlite3_column_table_name(m_statement, position));
}

int64_t CDaoPreparedRead::Int64(int position) const { return sqlite3_column_int64(m_statement, position); }

CDbValue CDaoPreparedRead::Value(int position) const { return sqlite_value::ColumnValue(m_statement, position); }

int CDaoPreparedRead::Version() const { return sqlite3_stmt_status(m_statement, SQLITE_STMTSTATUS_REPREPARE, 0); }
