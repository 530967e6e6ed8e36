// The table cache's seek and save of one row against the account-set
// connection's find by key and save of the same rows in a database file, each
// measured in the same run. Items per second are rows sought or saved per
// second; the counter "x_account_set" is how many times faster the cache is
// than the account set's finder or save.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchClock.h"
#include "bench/BenchRows.h"
#include "db/AccountSetDb.h"
#include "db/RecordIo.h"
#include "db/TableCache.h"
#include "platform/Dao.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"

namespace {

using bench_clock::SecondsPerRound;

constexpr int kRows = 2000;
constexpr int kRounds = 2000;

CRecordInsRec Line(int n) { return bench_rows::ReceiptLine(n, kRows); }

std::string FreshFile(const std::string& name) {
  const std::string path = OdbcTestEnv::Get().Dir() + "/" + name;
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  return path;
}

// The cache and an account set, each holding the same kRows receipt lines.
struct Databases {
  CChangeNotices notices;
  CTableCache cache{notices};
  CAccountSetDb set{1};

  Databases() {
    cache.Open(FreshFile("bench-template.mdb"));
    const std::string path = FreshFile("bench-set.mdb");
    {
      CDaoDatabase file;
      file.Create(path);
      CreateMissingTables(file, RecordSchemas());
    }
    set.OpenDao(path);
    cache.Database().BeginTrans();
    set.BeginTrans();
    for (int n = 0; n < kRows; ++n) {
      CRecordInsRec line = Line(n);
      cache.Save(line);
      set.Save(line);
    }
    set.CommitTrans();
    cache.Database().CommitTrans();
  }
};

Databases& Both() {
  static Databases databases;
  return databases;
}

int CacheSeek(int n) {
  CDaoRecordset& lines = *Both().cache.Slot(CTableCache::SlotOf(CRecordInsRec::Layout().Table(), 0));
  CRecordInsRec line;
  if (!SeekKey<CRecordInsRec>(lines, "L" + std::to_string(n % kRows))) return 0;
  return LoadDao(line, lines);
}

int SetFind(int n) {
  CRecordInsRec line;
  line.IDKey = "L" + std::to_string(n % kRows);
  return Both().set.FindByKey(line);
}

void BM_CacheSeek(benchmark::State& state) {
  int n = 0;
  const double finder = SecondsPerRound([&] { benchmark::DoNotOptimize(SetFind(n++)); }, kRounds);
  double seek = 0;
  for (auto _ : state) seek = SecondsPerRound([&] { benchmark::DoNotOptimize(CacheSeek(n++)); }, kRounds);
  state.counters["x_account_set"] = finder / seek;
  state.SetItemsProcessed(state.iterations() * kRounds);
}
BENCHMARK(BM_CacheSeek)->UseRealTime();

// Each save updates an existing row and commits on its own, the cache's as
// the rules leave it, the set's without a request's transaction around it.
void BM_CacheSave(benchmark::State& state) {
  const int rounds = kRounds / 10;
  int n = 0;
  const double setSave = SecondsPerRound(
      [&] {
        CRecordInsRec line = Line(n++);
        benchmark::DoNotOptimize(Both().set.Save(line));
      },
      rounds);
  double save = 0;
  for (auto _ : state) {
    save = SecondsPerRound(
        [&] {
          CRecordInsRec line = Line(n++);
          benchmark::DoNotOptimize(Both().cache.Save(line));
        },
        rounds);
  }
  state.counters["x_account_set"] = setSave / save;
  state.SetItemsProcessed(state.iterations() * rounds);
}
BENCHMARK(BM_CacheSave)->UseRealTime();

}  // namespace
