// Reading many rows of a wide table from a data source: 10,000 ACSum rows
// (every balance column) of one company and year, on the SQLite ODBC driver
// and on PostgreSQL, read into records through the store's OpenRows, as the
// ledger commands that walk a year read them (BM_ReadWideRows), and as the
// ODBC layer's texts only, as the store's cursor takes them before a record
// loads (BM_ReadWideRowTexts). Items per second are rows per second;
// x_raw_read is the read's time over that of the raw baseline measured in the
// same run, x_raw_cpu the same for this process's processor time (the
// client's own work): the same statement through the ODBC API on the set's
// own connection, every column bound as text, blocks of 256 rows, no layer of
// the program between.
#include <benchmark/benchmark.h>
#include <time.h>
#include <sql.h>
#include <sqlext.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "bench/BenchRawRead.h"
#include "bench/BenchSets.h"
#include "db/FieldAccess.h"
#include "db/WorkingCopy.h"
#include "records/account/CACSumRec.h"

namespace {

using bench_sets::Layer;

constexpr int kRows = 10000;
const char kYearRows[] = "select * from ACSum where CompCode = '001' and Year = '2024'";

std::unique_ptr<CAccountSetDb> OpenBalances(Layer layer) {
  auto set = std::make_unique<CAccountSetDb>(1);
  if (!bench_sets::OpenFreshSet(*set, layer, "odbcread" + std::to_string(layer))) return nullptr;
  bench_sets::RawWrites(*set, CACSumRec::Layout(), bench_sets::BalanceRows(kRows), true, true);
  return set;
}

CAccountSetDb* Balances(Layer layer) { return bench_sets::KeptSet<OpenBalances>(layer); }

double ProcessSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Runs read once per iteration and sets its time, real and processor, against the raw read's.
template <class Read>
void RunAgainstRawRead(benchmark::State& state, const Read& read) {
  CAccountSetDb* set = Balances(static_cast<Layer>(state.range(0)));
  if (set == nullptr) return state.SkipWithError("no PostgreSQL server (TALLY_PG_PORT)");
  double readSeconds = 0, readProcessSeconds = 0;
  for (auto _ : state) {
    const double start = bench_clock::Now(), processStart = ProcessSeconds();
    const std::size_t rows = read(*set);
    readSeconds += bench_clock::Now() - start;
    readProcessSeconds += ProcessSeconds() - processStart;
    if (rows != kRows) return state.SkipWithError("the rows did not all come");
  }
  const SQLHDBC connection = bench_raw_read::OdbcConnectionOf(*set);
  constexpr int kRawRounds = 3;
  const double processStart = ProcessSeconds();
  const double rawSeconds = bench_clock::SecondsPerRound(
      [&] { benchmark::DoNotOptimize(bench_raw_read::RawOdbcRead(connection, kYearRows)); }, kRawRounds);
  const double rawProcessSeconds = (ProcessSeconds() - processStart) / kRawRounds;
  const auto iterations = static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * kRows);
  state.counters["x_raw_read"] = readSeconds / iterations / rawSeconds;
  state.counters["x_raw_cpu"] = readProcessSeconds / iterations / rawProcessSeconds;
}

void BM_ReadWideRows(benchmark::State& state) {
  RunAgainstRawRead(state, [](CAccountSetDb& set) {
    return ReadStoredRows(set, CACSumRec::Layout(), CBoundSql{kYearRows, {}}).size();
  });
}

void BM_ReadWideRowTexts(benchmark::State& state) {
  RunAgainstRawRead(state, [](CAccountSetDb& set) {
    CRecordset rows(&static_cast<COdbcStore&>(set.Store()).Database());
    std::vector<std::string> texts(kOdbcRowTexts);
    std::size_t count = 0;
    for (rows.Open(kYearRows); !rows.IsEOF(); rows.MoveNext(), ++count) ReadOdbcRowStrings(rows, texts.data());
    return count;
  });
}

void DataSources(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("layer")->Arg(bench_sets::kSqliteOdbc)->Arg(bench_sets::kPostgres);
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_ReadWideRows)->Apply(DataSources);
BENCHMARK(BM_ReadWideRowTexts)->Apply(DataSources);

}  // namespace
