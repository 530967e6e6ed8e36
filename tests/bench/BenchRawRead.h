#pragma once
// The raw read that a benchmark sets a command's reads against: one
// statement through the set's own connection with no layer of the program
// between, every column as text. On a data source the ODBC API with every
// column bound as text and blocks of 256 rows; on a database file SQLite's
// C API, each column read as text. Each gives the bytes of the values read,
// so that nothing is left out.
#include <sql.h>
#include <sqlext.h>
#include <sqlite3.h>

#include <cstddef>
#include <vector>

#include "db/AccountSetDb.h"
#include "db/FileStore.h"
#include "db/OdbcStore.h"

namespace bench_raw_read {

inline std::size_t RawOdbcRead(SQLHDBC connection, const char* sql) {
  constexpr SQLULEN kBlock = 256;
  constexpr SQLLEN kWidth = 256;
  SQLHSTMT statement = SQL_NULL_HSTMT;
  SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement);
  if (!SQL_SUCCEEDED(SQLExecDirect(statement, (SQLCHAR*)sql, SQL_NTS))) {
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    throw CDbError("raw ODBC read failed");
  }
  SQLSMALLINT columns = 0;
  SQLNumResultCols(statement, &columns);
  std::vector<char> values(columns * kBlock * kWidth);
  std::vector<SQLLEN> lengths(columns * kBlock);
  SQLULEN fetched = 0;
  SQLSetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE, (SQLPOINTER)kBlock, 0);
  SQLSetStmtAttr(statement, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
  for (SQLSMALLINT c = 0; c < columns; ++c) {
    SQLBindCol(statement, c + 1, SQL_C_CHAR, &values[c * kBlock * kWidth], kWidth, &lengths[c * kBlock]);
  }
  std::size_t bytes = 0;
  while (SQL_SUCCEEDED(SQLFetch(statement))) {
    for (SQLSMALLINT c = 0; c < columns; ++c) {
      for (SQLULEN r = 0; r < fetched; ++r) bytes += lengths[c * kBlock + r] > 0 ? lengths[c * kBlock + r] : 0;
    }
  }
  SQLFreeHandle(SQL_HANDLE_STMT, statement);
  return bytes;
}

inline std::size_t RawSqliteRead(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) throw CDbError(sqlite3_errmsg(db));
  std::size_t bytes = 0;
  const int columns = sqlite3_column_count(statement);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    for (int c = 0; c < columns; ++c) {
      sqlite3_column_text(statement, c);
      bytes += static_cast<std::size_t>(sqlite3_column_bytes(statement, c));
    }
  }
  sqlite3_finalize(statement);
  return bytes;
}

inline SQLHDBC OdbcConnectionOf(CAccountSetDb& set) {
  return static_cast<SQLHDBC>(static_cast<COdbcStore&>(set.Store()).Database().Handle());
}

// The raw read of the statement on the set's own connection, of whichever kind.
inline std::size_t RawRead(CAccountSetDb& set, const char* sql) {
  if (set.Store().OdbcFlag() == "Y") return RawOdbcRead(OdbcConnectionOf(set), sql);
  return RawSqliteRead(static_cast<CFileStore&>(set.Store()).Database().Handle(), sql);
}

}  // namespace bench_raw_read
