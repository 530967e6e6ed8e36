#include "platform/DaoPreparedWrite.h"

#include <sqlite3.h>

#include <string>

namespace {

[[noreturn]] void RaiseFailed(sqlite3_stmt* statement, const char* what) {
  throw CDbError(std::string(what) + ": " + sqlite3_errmsg(sqlite3_db_handle(statement)));
}

void RaiseUnlessBound(int result, sqlite3_stmt* statement) {
  if (result != SQLITE_OK) RaiseFailed(statement, "value refused");
}

}  // namespace

int CDaoPreparedWrite::MarkerCount() const { return sqlite3_bind_parameter_count(m_statement); }

void CDaoPreparedWrite::BindText(int index, std::string_view text) {
  RaiseUnlessBound(sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC),
                   m_statement);
}

void CDaoPreparedWrite::BindWhole(int index, int32_t value) {
  RaiseUnlessBound(sqlite3_bind_int(m_statement, index, value), m_statement);
}

void CDaoPreparedWrite::BindReal(int index, double value) {
  RaiseUnlessBound(sqlite3_bind_double(m_statement, index, value), m_statement);
}

bool CDaoPreparedWrite::RunUnlessRefused() {
  int rc;
  while ((rc = sqlite3_step(m_statement)) == SQLITE_ROW) {
  }
  sqlite3_reset(m_statement);
  if (rc == SQLITE_DONE) return true;
  if ((rc & 0xff) == SQLITE_CONSTRAINT) return false;
  RaiseFailed(m_statement, "statement failed");
}
