// Find by key and save of one row through the account-set connection, over a
// database file (DAO layer) and over ODBC (the SQLite driver, and PostgreSQL
// when TALLY_PG_PORT names a server, as scripts/with-postgres.sh sets it).
// Items per second are rows found or saved per second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchRows.h"
#include "db/AccountSetDb.h"
#include "platform/Dao.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"

namespace {

constexpr int kRows = 2000;

enum Layer { kFile, kSqliteOdbc, kPostgres };

CRecordInsRec Line(int n) { return bench_rows::ReceiptLine(n, kRows); }

// One account set per layer with kRows receipt lines, opened on first use.
std::unique_ptr<CAccountSetDb> OpenSet(Layer layer) {
  auto set = std::make_unique<CAccountSetDb>(1);
  OdbcTestEnv& env = OdbcTestEnv::Get();
  if (layer == kFile) {
    const std::string path = env.Dir() + "/bench.mdb";
    CDaoDatabase file;
    file.Create(path);
    CreateMissingTables(file, RecordSchemas());
    file.Close();
    set->OpenDao(path);
  } else {
    OdbcTestEnv::Login login = env.FreshSource(layer == kPostgres);
    if (login.dsn.empty()) return nullptr;
    CDatabase source;
    source.Open(login.dsn, login.user, login.password);
    CreateMissingTables(source, RecordSchemas());
    source.Close();
    set->OpenOdbc(login.dsn, login.user, login.password);
  }
  set->BeginTrans();
  for (int n = 0; n < kRows; ++n) {
    CRecordInsRec line = Line(n);
    set->Save(line);
  }
  set->CommitTrans();
  return set;
}

CAccountSetDb* Set(Layer layer) {
  static std::unique_ptr<CAccountSetDb> sets[3];
  static bool opened[3] = {};
  if (!opened[layer]) {
    opened[layer] = true;
    sets[layer] = OpenSet(layer);
  }
  return sets[layer].get();
}

void BM_FindByKey(benchmark::State& state) {
  CAccountSetDb* set = Set(static_cast<Layer>(state.range(0)));
  if (set == nullptr) return state.SkipWithError("no PostgreSQL server (TALLY_PG_PORT)");
  int n = 0;
  for (auto _ : state) {
    CRecordInsRec line;
    line.IDKey = "L" + std::to_string(n++ % kRows);
    benchmark::DoNotOptimize(set->FindByKey(line));
  }
  state.SetItemsProcessed(state.iterations());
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
