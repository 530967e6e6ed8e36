// The renumbering of the accounting vouchers of a period (ReorderACVCode) and
// of the cash journal of a month (ReorderALKCode), run as a request runs them
// (one transaction on the set, the rows read into the template's working
// copy), over entries of one line each whose codes leave a gap after every
// number, so that every entry and line gets a new code. Items per second are
// entries per second; the raw baseline writes the entries and their lines
// again as the command leaves them (UPDATE by key). The new code of an odd
// entry n (from 1) is the old code of entry (n + 1) / 2, which must give it
// up first, so the statements of many rows that change the codes go in
// rounds, about as many as the binary digits of the number of entries. Six
// digits hold the odd numbers of 499,999 entries: a million rows are that
// many entries with two lines each. The cash journal is also renumbered with
// every line marked as stored unposted (db/UnpostedLines.h), each mark moving
// with its line; its raw baseline writes the marks again as well.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/BenchRuns.h"
#include "bench/BenchSets.h"
#include "business/ledger/Renumbering.h"
#include "db/ChangeNotice.h"
#include "db/RequestTransaction.h"
#include "db/UnpostedLines.h"
#include "db/TableCache.h"
#include "records/account/CACLocalKeepingRec.h"
#include "records/account/CACLocalKeepingsRec.h"
#include "records/account/CACVoucherRec.h"
#include "records/account/CACVouchersRec.h"

namespace {

using bench_runs::Layer;

// Entry n's code: the prefix and the odd number 2n+1, six digits.
std::string GappedCode(const std::string& prefix, int n) {
  char number[16];
  std::snprintf(number, sizeof number, "%06d", 2 * n + 1);
  return prefix + number;
}

// The most entries whose gapped codes keep six digits.
constexpr int kMostGappedEntries = 499999;

// The rows of one renumbered pair of tables: the entries and, for each,
// lines keyed by its code and "-1", "-2", ...
template <class Entry, class Line>
struct RenumberedRows {
  std::string Entry::*entryCode;
  std::string Line::*lineCode;
  std::string codePrefix;
  void (*fillEntry)(Entry& entry);

  void SeedEntries(CAccountSetDb& set, int count) const {
    bench_sets::SeedMadeRows<Entry>(set, count, [this](Entry& entry, int n) {
      entry.*entryCode = GappedCode(codePrefix, n);
      fillEntry(entry);
    });
  }
  void SeedLines(CAccountSetDb& set, int entries, int linesPerEntry) const {
    bench_sets::SeedMadeRows<Line>(set, entries * linesPerEntry, [&](Line& line, int n) {
      line.*lineCode = GappedCode(codePrefix, n / linesPerEntry);
      line.IDKey = LineKey(n, linesPerEntry);
    });
  }
  // The marks of every line as stored unposted.
  void SeedMarks(CAccountSetDb& set, int entries, int linesPerEntry) const {
    bench_sets::SeedMadeRows<CGenericConfigRec>(set, entries * linesPerEntry, [&](CGenericConfigRec& mark, int n) {
      mark = UnpostedLineMark(set, Line::Layout().Table(), LineKey(n, linesPerEntry)).value();
    });
  }
  // Line n's key: its entry's code and "-1", "-2", ...
  std::string LineKey(int n, int linesPerEntry) const {
    return GappedCode(codePrefix, n / linesPerEntry) + "-" + std::to_string(1 + n % linesPerEntry);
  }
};

const RenumberedRows<CACVoucherRec, CACVouchersRec> kVouchers{&CACVoucherRec::ACVCode, &CACVouchersRec::ACVCode,
                                                              "202403", [](CACVoucherRec& voucher) {
                                                                voucher.Year = "2024";
                                                                voucher.Period = "03";
                                                                voucher.CompCode = "001";
                                                              }};
const RenumberedRows<CACLocalKeepingRec, CACLocalKeepingsRec> kCashJournal{
    &CACLocalKeepingRec::ALKCode, &CACLocalKeepingsRec::ALKCode, "XJRJ2403", [](CACLocalKeepingRec& entry) {
      entry.EnterDate = "2024-03-15";
      entry.CompCode = "001";
    }};

// An account set of the layer and a template, for one benchmark.
struct RenumberingBooks {
  CAccountSetDb set{1};
  CChangeNotices cacheNotices;
  CTableCache cache{cacheNotices};
  int rows;
  int entries;
  int linesPerEntry;
  bool open = false;

  RenumberingBooks(Layer layer, int rowCount, const std::string& name)
      : rows(rowCount),
        entries(std::min(rowCount, kMostGappedEntries)),
        linesPerEntry((rowCount + entries - 1) / entries) {
    cache.Open(bench_sets::FreshFile(name + "-template.mdb"));
    open = bench_sets::OpenFreshSet(set, layer, name);
  }

  // The entries and lines stored afresh under their gapped codes, each line
  // marked where marked.
  template <class Entry, class Line>
  void Seed(const RenumberedRows<Entry, Line>& tables, bool marked) {
    set.Execute(std::string("delete * from ") + Entry::Layout().Table().name);
    set.Execute(std::string("delete * from ") + Line::Layout().Table().name);
    set.Execute("delete * from GenericConfig where MAINID like 'Unposted%'");
    tables.SeedEntries(set, entries);
    tables.SeedLines(set, entries, linesPerEntry);
    if (marked) tables.SeedMarks(set, entries, linesPerEntry);
  }

  template <class Entry, class Line>
  double RawSeconds(bool marked) {
    const RecordLayout& marks = CGenericConfigRec::Layout();
    return bench_sets::RawWriteSeconds(set, Entry::Layout(), bench_sets::StoredTable(set, Entry::Layout()), false) +
           bench_sets::RawWriteSeconds(set, Line::Layout(), bench_sets::StoredTable(set, Line::Layout()), false) +
           (marked ? bench_sets::RawWriteSeconds(set, marks, bench_sets::StoredTable(set, marks), false) : 0);
  }
};

template <class Entry, class Line, class Command>
void RunRenumbering(benchmark::State& state, const std::string& tag, const RenumberedRows<Entry, Line>& tables,
                    const Command& renumber, bool marked = false) {
  RenumberingBooks* books = bench_runs::KeptBooks<RenumberingBooks>(state, tag);
  if (books == nullptr) return bench_runs::SkipWithoutPostgres(state);
  bool renumbered = true;
  const double seconds = bench_runs::TimeCommand(
      state, [&] { books->Seed(tables, marked); },
      [&] { InOneTransaction(books->set, [&] { renumbered = renumber(books->set, books->cache) && renumbered; }); });
  if (!renumbered) return state.SkipWithError("the renumbering failed");
  bench_runs::ReportRows(state, books->entries, seconds, books->RawSeconds<Entry, Line>(marked));
}

void BM_VoucherRenumbering(benchmark::State& state) {
  RunRenumbering(state, "renv", kVouchers, [](CAccountSetDb& set, CTableCache& cache) {
    return ReorderACVCode(set, cache, "2024", "03", "001");
  });
}

void BM_CashJournalRenumbering(benchmark::State& state) {
  RunRenumbering(state, "renj", kCashJournal,
                 [](CAccountSetDb& set, CTableCache& cache) { return ReorderALKCode(set, cache, "2024-03"); });
}

void BM_CashJournalRenumberingOfMarkedLines(benchmark::State& state) {
  RunRenumbering(
      state, "renm", kCashJournal,
      [](CAccountSetDb& set, CTableCache& cache) { return ReorderALKCode(set, cache, "2024-03"); }, true);
}

BENCHMARK(BM_VoucherRenumbering)->Apply(bench_runs::ManyRowSizes);
BENCHMARK(BM_VoucherRenumbering)->Apply(bench_runs::MillionRowSizes);
BENCHMARK(BM_CashJournalRenumbering)->Apply(bench_runs::ManyRowSizes);
BENCHMARK(BM_CashJournalRenumbering)->Apply(bench_runs::MillionRowSizes);
BENCHMARK(BM_CashJournalRenumberingOfMarkedLines)->Apply(bench_runs::ManyRowSizes);

}  // namespace
