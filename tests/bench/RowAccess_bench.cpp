// Find by key and save of one row through the account-set connection, over a
// database file (DAO layer) and over ODBC (the SQLite driver, and PostgreSQL
// when TALLY_PG_PORT names a server, as scripts/with-postgres.sh sets it).
// Items per second are rows found or saved per second. A find by key also
// reports x_raw_read: its time per row over that of a raw prepared SQLite
// point read of the same rows on the file set's connection, measured in the
// same run, so that the figure does not depend on the machine.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "bench/BenchRows.h"
#include "bench/BenchSets.h"
#include "bench/load/LoadClock.h"
#include "db/AccountSetDb.h"
#include "db/FileStore.h"
#include "records/BuiltRecords.h"

namespace {

constexpr int kRows = 2000;

using bench_sets::kFile;
using bench_sets::kPostgres;
using bench_sets::kSqliteOdbc;
using bench_sets::Layer;

CRecordInsRec Line(int n) { return bench_rows::ReceiptLine(n, kRows); }

// One account set per layer with kRows receipt lines, opened on first use.
std::unique_ptr<CAccountSetDb> OpenSet(Layer layer) {
  auto set = std::make_unique<CAccountSetDb>(1);
  if (!bench_sets::OpenFreshSet(*set, layer, "rowaccess")) return nullptr;
  set->BeginTrans();
  for (int n = 0; n < kRows; ++n) {
    CRecordInsRec line = Line(n);
    set->Save(line);
  }
  set->CommitTrans();
  return set;
}

CAccountSetDb* Set(Layer layer) { return bench_sets::KeptSet<OpenSet>(layer); }

// Seconds per point read of the receipt lines by their key, as SQLite's C API
// does it at best: one statement prepared once, the key bound, every column
// read as bytes, on the file set's own connection.
double RawPointReadSeconds(long reads) {
  sqlite3* db = static_cast<CFileStore&>(Set(kFile)->Store()).Database().Handle();
  sqlite3_stmt* read = nullptr;
  if (sqlite3_prepare_v2(db, "select * from RecordIns where IDKey = ?", -1, &read, nullptr) != SQLITE_OK) return 0;
  std::size_t bytes = 0;
  const load::Deadline stopwatch(0);
  for (long n = 0; n < reads; ++n) {
    const std::string key = "L" + std::to_string(n % kRows);
    sqlite3_bind_text(read, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(read) == SQLITE_ROW) {
      for (int c = 0, count = sqlite3_column_count(read); c < count; ++c) bytes += sqlite3_column_bytes(read, c);
    }
    sqlite3_reset(read);
  }
  const double elapsed = stopwatch.Elapsed();
  sqlite3_finalize(read);
  benchmark::DoNotOptimize(bytes);
  return elapsed / static_cast<double>(reads);
}

void BM_FindByKey(benchmark::State& state) {
  CAccountSetDb* set = Set(static_cast<Layer>(state.range(0)));
  if (set == nullptr) return state.SkipWithError("no PostgreSQL server (TALLY_PG_PORT)");
  int n = 0;
  const load::Deadline stopwatch(0);
  for (auto _ : state) {
    CRecordInsRec line;
    line.IDKey = "L" + std::to_string(n++ % kRows);
    benchmark::DoNotOptimize(set->FindByKey(line));
  }
  const double perFind = stopwatch.Elapsed() / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
  const double perRawRead = RawPointReadSeconds(static_cast<long>(state.iterations()));
  if (perRawRead > 0) state.counters["x_raw_read"] = perFind / perRawRead;
}
BENCHMARK(BM_FindByKey)->ArgName("layer")->Arg(kFile)->Arg(kSqliteOdbc)->Arg(kPostgres)->UseRealTime();

// Each save updates an existing row, in a transaction of its own as a
// client's write runs.
void BM_Save(benchmark::State& state) {
  CAccountSetDb* set = Set(static_cast<Layer>(state.range(0)));
  if (set == nullptr) return state.SkipWithError("no PostgreSQL server (TALLY_PG_PORT)");
  int n = 0;
  for (auto _ : state) {
    CRecordInsRec line = Line(n++);
    set->BeginTrans();
    benchmark::DoNotOptimize(set->Save(line));
    set->CommitTrans();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Save)->ArgName("layer")->Arg(kFile)->Arg(kSqliteOdbc)->Arg(kPostgres)->UseRealTime();

}  // namespace
