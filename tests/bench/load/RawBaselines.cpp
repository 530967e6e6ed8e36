/*
 * Measures three figures on the calling thread: loopback echoes of a frame, point reads by key and
 * one-row commits. Each function repeats a single operation until its Deadline passes, then turns
 * the count and the elapsed time into seconds per operation or operations per second. The two
 * SQLite loops open the file with the same settings and reuse one prepared statement, which is
 * bound, stepped and reset each time round. An operation that fails throws, so no figure comes
 * from a loop with errors.
 */
#include "bench/load/RawBaselines.h"

#include <sqlite3.h>

#include <stdexcept>

#include "bench/load/LoadClock.h"
#include "platform/GbkCollation.h"
#include "support/EchoServer.h"
#include "support/NetClient.h"

namespace load {

namespace {

// A connection to the file as the server opens it: the files' collation,
// WAL and synchronous FULL.
sqlite3* OpenLikeTheServer(const std::string& file) {
  sqlite3* db = nullptr;
  // No SQLITE_OPEN_CREATE: a missing file is an error, not a new empty database. The chain stops
  // at the first failure.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
      sqlite3_create_collation_v2(db, kGbkCollationName, SQLITE_UTF8, nullptr, &CompareGbkNoCase, nullptr) !=
          SQLITE_OK ||
      sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr) != SQLITE_OK) {
    // Built before the close, since sqlite3_errmsg reads from the handle.
    std::string message = "cannot open " + file + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close_v2(db);
    throw std::runtime_error(message);
  }
  return db;
}

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
    throw std::runtime_error(std::string("cannot prepare: ") + sqlite3_errmsg(db));
  }
  return statement;
}

// SQLITE_TRANSIENT makes SQLite copy the text, so callers may pass a temporary string.
void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

double EchoRoundTripSeconds(const std::string& frame, double seconds) {
  // Started by the first call only; later runs reuse its port.
  static const int32_t echoPort = testnet::StartEchoServer();
  testnet::CNetClient client;
  if (!client.Connect(echoPort)) throw std::runtime_error("cannot reach the echo server");
  client.WaitInsideRecv();  // as the server's clients do
  long count = 0;
  const Deadline deadline(seconds);
  while (!deadline.Passed()) {
    if (!client.SendBytes(frame) || !client.ReadFrame()) throw std::runtime_error("the echo failed");
    ++count;
  }
  return deadline.Elapsed() / static_cast<double>(count);
}

double PointReadSeconds(const std::string& file, int rows, double seconds) {
  sqlite3* db = OpenLikeTheServer(file);
  sqlite3_stmt* read = Prepare(db, "SELECT * FROM Customer WHERE CusCode = ? AND CompCode = ?");
  long count = 0;
  std::size_t bytes = 0;  // every column is read, as a reply needs them
  const Deadline deadline(seconds);
  while (!deadline.Passed()) {
    // Walks the codes in order and starts over: with 10000 rows, read 10000 asks for "C0" again.
    BindText(read, 1, "C" + std::to_string(count % rows));
    BindText(read, 2, "001");
    if (sqlite3_step(read) != SQLITE_ROW) throw std::runtime_error("a point read found no row");
    for (int c = 0, n = sqlite3_column_count(read); c < n; ++c) bytes += sqlite3_column_bytes(read, c);
    sqlite3_reset(read);
    ++count;
  }
  sqlite3_finalize(read);
  sqlite3_close_v2(db);
  if (bytes == 0) throw std::runtime_error("the point reads read nothing");
  return deadline.Elapsed() / static_cast<double>(count);
}

double CommitsPerSecond(const std::string& file, double seconds) {
  sqlite3* db = OpenLikeTheServer(file);
  sqlite3_stmt* insert = Prepare(db, "INSERT INTO Customer (CusCode, CompCode, CusName) VALUES (?, '001', 'raw')");
  static long run = 0;
  ++run;
  long count = 0;
  const Deadline deadline(seconds);
  while (!deadline.Passed()) {
    // The run number keeps codes distinct between calls on the same file: the second call begins
    // with "RAW2-0".
    BindText(insert, 1, "RAW" + std::to_string(run) + "-" + std::to_string(count));
    // No transaction is open, so each step commits its own row.
    if (sqlite3_step(insert) != SQLITE_DONE)
      throw std::runtime_error(std::string("a commit failed: ") + sqlite3_errmsg(db));
    sqlite3_reset(insert);
    ++count;
  }
  sqlite3_finalize(insert);
  sqlite3_close_v2(db);
  return static_cast<double>(count) / deadline.Elapsed();
}

}  // namespace load
