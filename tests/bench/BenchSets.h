#pragma once
// Account sets for the benchmarks that walk many rows: one per layer and
// name, on a store of its own (a database file, the SQLite ODBC driver or
// PostgreSQL), with every table, and the raw baseline that such a benchmark
// sets its command against: the same rows written through the set's own
// connection by one statement prepared once, in one transaction, with no
// layer of the program between (SQLite's C API on a file, the ODBC driver on a
// data source).
#include <sql.h>
#include <sqlext.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "db/AccountSetDb.h"
#include "db/FileStore.h"
#include "db/OdbcStore.h"
#include "db/WorkingCopy.h"
#include "platform/Dao.h"
#include "platform/Odbc.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "records/RecordPattern.h"
#include "records/account/CACSumRec.h"

namespace bench_sets {

enum Layer { kFile, kSqliteOdbc, kPostgres };

inline std::string FreshFile(const std::string& name) {
  const std::string path = OdbcTestEnv::Get().Dir() + "/" + name;
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  return path;
}

// Opens set on a fresh, empty store of the layer with every table; false
// when the layer is PostgreSQL and no server runs. Its saves announce what
// the server's announce to its clients' broadcast (ChangeReach::kClientsOnly).
inline bool OpenFreshSet(CAccountSetDb& set, Layer layer, const std::string& name) {
  set.ChangeNotices().SetBroadcaster({}, ChangeReach::kClientsOnly);
  if (layer == kFile) {
    const std::string path = FreshFile(name + ".mdb");
    CDaoDatabase file;
    file.Create(path);
    CreateMissingTables(file, RecordSchemas());
    file.Close();
    set.OpenDao(path);
    return true;
  }
  static const bool cleared = [] {
    OdbcTestEnv::Get().DropDatabasesOfEndedProcesses();
    return true;
  }();
  (void)cleared;
  OdbcTestEnv::Login login = OdbcTestEnv::Get().FreshNamedSource(layer == kPostgres, name);
  if (login.dsn.empty()) return false;
  CDatabase source;
  source.Open(login.dsn, login.user, login.password);
  CreateMissingTables(source, RecordSchemas());
  source.Close();
  set.OpenOdbc(login.dsn, login.user, login.password);
  return true;
}

// Balance rows of company 001 in 2024, accounts A0 to A<rows - 1>, with some amounts.
inline std::vector<std::unique_ptr<CMsgHeader>> BalanceRows(int rows) {
  std::vector<std::unique_ptr<CMsgHeader>> balances;
  for (int n = 0; n < rows; ++n) {
    auto row = std::make_unique<CACSumRec>();
    row->Year = "2024";
    row->AccountCode = "A" + std::to_string(n);
    row->CompCode = "001";
    row->DrBegin3 = n % 50;
    row->Dr3 = n % 7;
    row->Cr3 = n % 11;
    balances.push_back(std::move(row));
  }
  return balances;
}

// The raw statement: an UPDATE of every column but the key's by the primary
// key, or an INSERT of every column; and the row's values in marker order.
inline std::string RawStatementText(const RecordLayout& layout, bool insert) {
  std::string sql, names, markers;
  for (const RecordColumn& c : layout.Columns()) {
    if (insert) {
      names += std::string(names.empty() ? "" : ", ") + c.column->name;
      markers += markers.empty() ? "?" : ", ?";
    } else if (c.column->keyPart == 0) {
      sql += std::string(sql.empty() ? "" : ", ") + c.column->name + " = ?";
    }
  }
  if (insert) return std::string("INSERT INTO ") + layout.Table().name + " (" + names + ") VALUES (" + markers + ")";
  std::string where;
  for (const RecordColumn* c : layout.Key())
    where += std::string(where.empty() ? "" : " AND ") + c->column->name + " = ?";
  return std::string("UPDATE ") + layout.Table().name + " SET " + sql + " WHERE " + where;
}

inline std::vector<CDbValue> RawStatementValues(const CMsgHeader& row, const RecordLayout& layout, bool insert) {
  std::vector<CDbValue> values;
  for (const RecordColumn& c : layout.Columns()) {
    if (insert || c.column->keyPart == 0) values.push_back(record_ops::StatementValue(row, c, false));
  }
  if (!insert) {
    for (const RecordColumn* c : layout.Key()) values.push_back(record_ops::StatementValue(row, *c, true));
  }
  return values;
}

inline void RawSqliteWrites(sqlite3* db, const std::string& sql, const std::vector<std::vector<CDbValue>>& rows) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) throw CDbError(sqlite3_errmsg(db));
  for (const std::vector<CDbValue>& values : rows) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      const CDbValue& v = values[i];
      const int at = static_cast<int>(i + 1);
      if (v.kind == CDbValue::Kind::Text)
        sqlite3_bind_text(statement, at, v.text.data(), static_cast<int>(v.text.size()), SQLITE_STATIC);
      else if (v.kind == CDbValue::Kind::Double) sqlite3_bind_double(statement, at, v.real);
      else if (v.kind == CDbValue::Kind::Long) sqlite3_bind_int64(statement, at, v.whole);
      else sqlite3_bind_null(statement, at);
    }
    if (sqlite3_step(statement) != SQLITE_DONE) {
      sqlite3_finalize(statement);
      throw CDbError(sqlite3_errmsg(db));
    }
    sqlite3_reset(statement);
  }
  sqlite3_finalize(statement);
}

inline void RawOdbcWrites(SQLHDBC connection, const std::string& sql, const std::vector<std::vector<CDbValue>>& rows) {
  SQLHSTMT statement = SQL_NULL_HSTMT;
  SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement);
  auto check = [&](SQLRETURN rc) {
    if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO && rc != SQL_NO_DATA) {
      SQLFreeHandle(SQL_HANDLE_STMT, statement);
      throw CDbError("raw ODBC write failed");
    }
  };
  check(SQLPrepare(statement, (SQLCHAR*)sql.c_str(), SQL_NTS));
  std::vector<SQLLEN> lengths;
  for (const std::vector<CDbValue>& values : rows) {
    lengths.assign(values.size(), 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
      const CDbValue& v = values[i];
      const auto at = static_cast<SQLUSMALLINT>(i + 1);
      if (v.kind == CDbValue::Kind::Text) {
        lengths[i] = static_cast<SQLLEN>(v.text.size());
        check(SQLBindParameter(statement, at, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                               v.text.empty() ? 1 : v.text.size(), 0, (SQLPOINTER)v.text.data(), lengths[i],
                               &lengths[i]));
      } else if (v.kind == CDbValue::Kind::Double) {
        check(SQLBindParameter(statement, at, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, (SQLPOINTER)&v.real, 0,
                               &lengths[i]));
      } else {
        check(SQLBindParameter(statement, at, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, (SQLPOINTER)&v.whole, 0,
                               &lengths[i]));
      }
    }
    check(SQLExecute(statement));
  }
  SQLFreeHandle(SQL_HANDLE_STMT, statement);
}

// Writes the rows raw (UPDATE by key, or INSERT) in one transaction of the
// set, which is committed or rolled back; the seconds of the writes.
inline double RawWrites(CAccountSetDb& set, const RecordLayout& layout,
                        const std::vector<std::unique_ptr<CMsgHeader>>& rows, bool insert, bool commit) {
  std::vector<std::vector<CDbValue>> values;
  for (const std::unique_ptr<CMsgHeader>& row : rows) values.push_back(RawStatementValues(*row, layout, insert));
  const std::string sql = RawStatementText(layout, insert);
  set.BeginTrans();
  const double start = bench_clock::Now();
  try {
    if (set.Store().OdbcFlag() == "Y") {
      RawOdbcWrites(static_cast<SQLHDBC>(static_cast<COdbcStore&>(set.Store()).Database().Handle()), sql, values);
    } else {
      RawSqliteWrites(static_cast<CFileStore&>(set.Store()).Database().Handle(), sql, values);
    }
  } catch (...) {
    set.Rollback();
    throw;
  }
  const double seconds = bench_clock::Now() - start;
  if (commit) set.CommitTrans();
  else set.Rollback();
  return seconds;
}

// The raw baseline's seconds: the writes rolled back, so the set keeps its rows.
inline double RawWriteSeconds(CAccountSetDb& set, const RecordLayout& layout,
                              const std::vector<std::unique_ptr<CMsgHeader>>& rows, bool insert) {
  return RawWrites(set, layout, rows, insert, false);
}

// count fresh rows of the record class, row n filled by fill(row, n).
template <class Rec, class Fill>
std::vector<std::unique_ptr<CMsgHeader>> MakeRows(int count, const Fill& fill) {
  std::vector<std::unique_ptr<CMsgHeader>> rows;
  for (int n = 0; n < count; ++n) {
    auto row = std::make_unique<Rec>();
    fill(*row, n);
    rows.push_back(std::move(row));
  }
  return rows;
}

// Stores the rows in the set, raw, in one committed transaction.
inline void SeedRows(CAccountSetDb& set, const RecordLayout& layout,
                     const std::vector<std::unique_ptr<CMsgHeader>>& rows) {
  RawWrites(set, layout, rows, true, true);
}

// Stores count fresh rows of the record class (row n filled by fill(row, n))
// as SeedRows does, a few thousand made at a time: a million records made at
// once and freed leave the allocator's memory in pieces that the command's
// own allocations then spread over, so that the process grows for nothing
// of the command's.
template <class Rec, class Fill>
void SeedMadeRows(CAccountSetDb& set, int count, const Fill& fill) {
  constexpr int kRowsAtATime = 10000;
  for (int first = 0; first < count; first += kRowsAtATime) {
    SeedRows(set, Rec::Layout(),
             MakeRows<Rec>(std::min(kRowsAtATime, count - first), [&](Rec& row, int n) { fill(row, first + n); }));
  }
}

// The raw baseline of a command that inserts the rows where they are stored
// now: the same rows inserted under keys of their own (the first key column
// prefixed "r"), rolled back.
inline double RawInsertSeconds(CAccountSetDb& set, const RecordLayout& layout,
                               std::vector<std::unique_ptr<CMsgHeader>> rows) {
  for (std::unique_ptr<CMsgHeader>& row : rows) {
    std::string& key = record_ops::TextOf(*row, *layout.Key().front());
    key = "r" + key;
  }
  return RawWriteSeconds(set, layout, rows, true);
}

// Every row of the table of layout as stored in the set.
inline std::vector<std::unique_ptr<CMsgHeader>> StoredTable(CAccountSetDb& set, const RecordLayout& layout) {
  return ReadStoredRows(set, layout, {std::string("select * from ") + layout.Table().name, {}});
}

// The set that open makes for a layer, made on first use and kept for the
// run: each benchmark file's sets are its own; nullptr when open could not
// make one (no PostgreSQL server).
template <std::unique_ptr<CAccountSetDb> (*Open)(Layer)>
CAccountSetDb* KeptSet(Layer layer) {
  static std::unique_ptr<CAccountSetDb> sets[3];
  static bool opened[3] = {};
  if (!opened[layer]) {
    opened[layer] = true;
    sets[layer] = Open(layer);
  }
  return sets[layer].get();
}

}  // namespace bench_sets
