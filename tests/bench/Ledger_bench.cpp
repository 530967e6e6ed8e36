// The ledger commands that walk every balance row of a company and year (the
// period close and its undo, un-posting, year begin), run as a request runs
// them (one transaction on the set), over 10,000 ACSum rows on a database
// file, where the rows are changed directly, and on a SQLite and a PostgreSQL
// data source, where they pass through the working copy in the template; and
// over ten and a hundred times as many on the file and on PostgreSQL, to show
// how the cost and the memory grow. Items per second are balance rows per second; x_raw is the command's
// rate over that of the raw baseline measured in the same run (the same rows
// written by one statement prepared once, in one transaction, through the
// same driver or SQLite).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchRuns.h"
#include "bench/BenchSets.h"
#include "business/ledger/PeriodCommands.h"
#include "business/ledger/YearBegin.h"
#include "db/ChangeNotice.h"
#include "db/RequestTransaction.h"
#include "db/TableCache.h"
#include "db/WorkingCopy.h"
#include "records/account/CACSumRec.h"

namespace {

using bench_runs::Layer;

// An account set of the layer with rows ACSum rows of company 001 in 2024, and a template.
struct LedgerBooksUnderTest {
  CAccountSetDb set{1};
  CChangeNotices cacheNotices;
  CTableCache cache{cacheNotices};
  int rows;
  int yearsBegun = 0;
  bool open = false;

  LedgerBooksUnderTest(Layer layer, int rowCount, const std::string& name) : rows(rowCount) {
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

// Runs command in a transaction per iteration; the raw baseline writes the
// 2024 rows again (UPDATE), or inserts them (INSERT) for a command that inserts.
template <class Command>
void RunLedgerBenchmark(benchmark::State& state, bool rawInserts, const Command& command) {
  // The four commands share the books of a layer and size.
  LedgerBooksUnderTest* books = bench_runs::KeptBooks<LedgerBooksUnderTest>(state, "ledger");
  if (books == nullptr) return bench_runs::SkipWithoutPostgres(state);
  CRuleBooks ledger{books->set, books->cache};
  const double commandSeconds = bench_runs::TimeCommand(
      state, [] {}, [&] { InOneTransaction(books->set, [&] { command(*books, ledger); }); });
  std::vector<std::unique_ptr<CMsgHeader>> rows = books->StoredRows();
  if (rawInserts) {
    for (auto& row : rows) static_cast<CACSumRec&>(*row).Year = "raw";
  }
  const double rawSeconds = bench_sets::RawWriteSeconds(books->set, CACSumRec::Layout(), rows, rawInserts);
  bench_runs::ReportRows(state, books->rows, commandSeconds, rawSeconds);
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

BENCHMARK(BM_PeriodClose)->Apply(bench_runs::ManyRowSizes);
BENCHMARK(BM_PeriodClose)->Apply(bench_runs::MillionRowSizes);
BENCHMARK(BM_UndoPeriodClose)->Apply(bench_runs::ManyRowSizes);
BENCHMARK(BM_UnpostPeriod)->Apply(bench_runs::ManyRowSizes);
BENCHMARK(BM_YearBegin)->Apply(bench_runs::ManyRowSizes);

}  // namespace
