// The ledger commands that walk every balance row of a company and year (the
// period close and its undo, un-posting, year begin), run as a request runs
// them (one transaction on the set), over 10,000 ACSum rows on a database
// file, where the rows are changed directly, and on a SQLite and a PostgreSQL
// data source, where they pass through the working copy in the template; and
// over ten times as many on the file and on PostgreSQL, to show how the cost
// grows. Items per second are balance rows per second; x_raw is the command's
// rate over that of the raw baseline measured in the same run (the same rows
// written by one statement prepared once, in one transaction, through the
// same driver or SQLite).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "bench/BenchClock.h"
#include "bench/BenchSets.h"
#include "business/ledger/PeriodCommands.h"
#include "business/ledger/YearBegin.h"
#include "db/ChangeNotice.h"
#include "db/RequestTransaction.h"
#include "db/TableCache.h"
#include "db/WorkingCopy.h"
#include "records/account/CACSumRec.h"

namespace {

using bench_sets::Layer;

// An account set of the layer with rows ACSum rows of company 001 in 2024, and a template.
struct LedgerBooksUnderTest {
  CAccountSetDb set{1};
  CChangeNotices cacheNotices;
  CTableCache cache{cacheNotices};
  int rows;
  int yearsBegun = 0;
  bool open = false;

  LedgerBooksUnderTest(Layer layer, int rowCount) : rows(rowCount) {
    const std::string name = "ledger" + std::to_string(layer) + "_" + std::to_string(rows);
    cache.Open(bench_sets::FreshFile(name + "-template.mdb"));
    if (!bench_sets::OpenFreshSet(set, layer, name)) return;
    bench_sets::RawWrites(set, CACSumRec::Layout(), bench_sets::BalanceRows(rows), true, true);
    open = true;
  }

  CBoundSql YearSelection(const std::string& year) const {
    CBoundSql selection{"select * from ACSum where ", {}};
    AppendTextEquals(selection, "CompCode", "001");
    selection.text += " and ";
    AppendTextEquals(selection, "Year", year);
    return selection;
  }
  std::vector<std::unique_ptr<CMsgHeader>> StoredRows() {
    return ReadStoredRows(set, CACSumRec::Layout(), YearSelection("2024"));
  }
};

LedgerBooksUnderTest* Books(const benchmark::State& state) {
  static std::map<std::pair<int64_t, int64_t>, std::unique_ptr<LedgerBooksUnderTest>> books;
  auto& kept = books[{state.range(0), state.range(1)}];
  if (!kept)
    kept = std::make_unique<LedgerBooksUnderTest>(static_cast<Layer>(state.range(0)), static_cast<int>(state.range(1)));
  return kept->open ? kept.get() : nullptr;
}

// Runs command in a transaction per iteration; the raw baseline writes the
// 2024 rows again (UPDATE), or inserts them (INSERT) for a command that inserts.
template <class Command>
void RunLedgerBenchmark(benchmark::State& state, bool rawInserts, const Command& command) {
  LedgerBooksUnderTest* books = Books(state);
  if (books == nullptr) return state.SkipWithError("no PostgreSQL server (TALLY_PG_PORT)");
  CRuleBooks ledger{books->set, books->cache};
  double commandSeconds = 0;
  for (auto _ : state) {
    const double start = bench_clock::Now();
    InOneTransaction(books->set, [&] { command(*books, ledger); });
    commandSeconds += bench_clock::Now() - start;
  }
  std::vector<std::unique_ptr<CMsgHeader>> rows = books->StoredRows();
  if (rawInserts) {
    for (auto& row : rows) static_cast<CACSumRec&>(*row).Year = "raw";
  }
  const double rawSeconds = bench_sets::RawWriteSeconds(books->set, CACSumRec::Layout(), rows, rawInserts);
  state.SetItemsProcessed(state.iterations() * books->rows);
  state.counters["x_raw"] = rawSeconds / (commandSeconds / static_cast<double>(state.iterations()));
}

void BM_PeriodClose(benchmark::State& state) {
  RunLedgerBenchmark(state, false, [](LedgerBooksUnderTest&, CRuleBooks& ledger) {
    ClosePeriod<CACSumRec>(ledger, {"2024", "3", "4", "001"});
  });
}

void BM_UndoPeriodClose(benchmark::State& state) {
  RunLedgerBenchmark(state, false, [](LedgerBooksUnderTest&, CRuleBooks& ledger) {
    UndoPeriodClose<CACSumRec>(ledger, {"2024", "3", "001"});
  });
}

void BM_UnpostPeriod(benchmark::State& state) {
  RunLedgerBenchmark(state, false, [](LedgerBooksUnderTest&, CRuleBooks& ledger) {
    UnpostPeriod(ledger, {"2024", "3", "001"});
  });
}

// Each iteration opens a year of its own: every row is a new one.
void BM_YearBegin(benchmark::State& state) {
  RunLedgerBenchmark(state, true, [](LedgerBooksUnderTest& books, CRuleBooks& ledger) {
    const std::string newYear = std::to_string(2100 + books.yearsBegun++);
    YearBegin<CACSumRec>(ledger.set, ledger.cache, {"2024", newYear, "001"});
  });
}

// Layer and rows: 10,000 on every layer, 100,000 on the file and on PostgreSQL.
void LedgerSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"layer", "rows"});
  for (int layer : {bench_sets::kFile, bench_sets::kSqliteOdbc, bench_sets::kPostgres}) benchmark->Args({layer, 10000});
  for (int layer : {bench_sets::kFile, bench_sets::kPostgres}) benchmark->Args({layer, 100000});
  benchmark->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
}

BENCHMARK(BM_PeriodClose)->Apply(LedgerSizes);
BENCHMARK(BM_UndoPeriodClose)->Apply(LedgerSizes);
BENCHMARK(BM_UnpostPeriod)->Apply(LedgerSizes);
BENCHMARK(BM_YearBegin)->Apply(LedgerSizes);

}  // namespace
