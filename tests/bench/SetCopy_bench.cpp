// The commands that copy whole account sets, as the administrator's commands
// run them: the base-data copy from one set into another of the same layer
// (CopyBaseData, over item rows), the backup of a set into a database file
// (BackupToFile: a file set copies its file, a set on a data source is copied
// table by table into a copy of the template) and the import of such a file
// into a set (ImportFromFile: a file set takes the file's content, a set on a
// data source is emptied and filled from it), over receipt lines. Items per
// second are rows copied per second; the raw baseline inserts the same rows
// where the command wrote them, under keys of their own (rolled back). The
// backup reports a second ratio, x_raw_copy: a raw copy's seconds over the
// command's, the raw copy being the raw read of the same rows from the set
// (bench/BenchRawRead.h) and the raw insert of x_raw, measured in the same run.
// A file set's backup also reports check_share: the seconds of the check of
// its copy, timed again on the finished backup, over the whole backup's
// (copy and check).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/BenchClock.h"
#include "bench/BenchRawRead.h"
#include "bench/BenchRows.h"
#include "bench/BenchRuns.h"
#include "bench/BenchSets.h"
#include "db/AccountSetCopy.h"
#include "records/base/CInventoryRec.h"
#include "records/stock/CRecordInsRec.h"

namespace {

using bench_runs::Layer;

std::vector<std::unique_ptr<CMsgHeader>> ReceiptLines(int rows) {
  return bench_sets::MakeRows<CRecordInsRec>(
      rows, [rows](CRecordInsRec& line, int n) { line = bench_rows::ReceiptLine(n, rows); });
}

// Whether the set holds the rows of layout, as many as expected.
bool HoldsRows(CAccountSetDb& set, const RecordLayout& layout, int rows) {
  return bench_sets::StoredTable(set, layout).size() == static_cast<std::size_t>(rows);
}

// A source set with rows items of company 001, and a target set, on the layer.
struct BaseDataBooks {
  CAccountSetDb source{1};
  CAccountSetDb target{2};
  int rows;
  bool open = false;

  BaseDataBooks(Layer layer, int rowCount, const std::string& name) : rows(rowCount) {
    if (!bench_sets::OpenFreshSet(source, layer, name + "s") || !bench_sets::OpenFreshSet(target, layer, name + "t"))
      return;
    bench_sets::SeedMadeRows<CInventoryRec>(source, rows, [](CInventoryRec& item, int n) {
      item.InvCode = "I" + std::to_string(n);
      item.CompCode = "001";
      item.InvName = "item " + std::to_string(n);
      item.InvCCode = "99";
      item.MUnit = "pc";
    });
    open = true;
  }
};

void BM_BaseDataCopy(benchmark::State& state) {
  BaseDataBooks* books = bench_runs::KeptBooks<BaseDataBooks>(state, "bdc");
  if (books == nullptr) return bench_runs::SkipWithoutPostgres(state);
  int refused = 0;
  const double seconds = bench_runs::TimeCommand(
      state, [] {}, [&] { refused += CopyBaseData(books->target, books->source); });
  const RecordLayout& items = CInventoryRec::Layout();
  if (refused != 0 || !HoldsRows(books->target, items, books->rows)) return state.SkipWithError("rows not copied");
  const double rawSeconds =
      bench_sets::RawInsertSeconds(books->target, items, bench_sets::StoredTable(books->target, items));
  bench_runs::ReportRows(state, books->rows, seconds, rawSeconds);
}

// A set of the layer, the template file that a backup starts from, the work
// connection of the commands, and a file of rows receipt lines to import.
struct WholeSetBooks {
  CAccountSetDb set{1};
  CAccountSetDb templateSet;
  CAccountSetDb workSet;
  std::string name;
  std::string importFile;
  int rows;
  bool open = false;

  WholeSetBooks(Layer layer, int rowCount, const std::string& setName) : name(setName), rows(rowCount) {
    if (!bench_sets::OpenFreshSet(set, layer, name)) return;
    bench_sets::OpenFreshSet(templateSet, bench_sets::kFile, name + "-template");
    CAccountSetDb source;
    bench_sets::OpenFreshSet(source, bench_sets::kFile, name + "-import");
    bench_sets::SeedRows(source, CRecordInsRec::Layout(), ReceiptLines(rows));
    source.Close();
    importFile = OdbcTestEnv::Get().Dir() + "/" + name + "-import.mdb";
    open = true;
  }
};

// The mean seconds of the raw read of every row of the layout's table in the set.
double RawReadSeconds(CAccountSetDb& set, const RecordLayout& layout) {
  constexpr int kRounds = 3;
  const std::string sql = std::string("select * from ") + layout.Table().name;
  return bench_clock::SecondsPerRound([&] { benchmark::DoNotOptimize(bench_raw_read::RawRead(set, sql.c_str())); },
                                      kRounds);
}

// The mean seconds of the check of the backup file that a file set's backup
// makes before it puts its copy in place.
double CheckSeconds(const std::string& backup) {
  constexpr int kRounds = 3;
  return bench_clock::SecondsPerRound([&] { benchmark::DoNotOptimize(DatabaseFileDamage(backup)); }, kRounds);
}

void BM_BackupToFile(benchmark::State& state) {
  WholeSetBooks* books = bench_runs::KeptBooks<WholeSetBooks>(state, "bak");
  if (books == nullptr) return bench_runs::SkipWithoutPostgres(state);
  const RecordLayout& lines = CRecordInsRec::Layout();
  std::string target;
  int refused = 0;
  const double seconds = bench_runs::TimeCommand(
      state,
      [&] {
        books->workSet.Close();
        if (!HoldsRows(books->set, lines, books->rows))
          bench_sets::SeedRows(books->set, lines, ReceiptLines(books->rows));
        target = bench_sets::FreshFile(books->name + "-backup.mdb");
      },
      [&] { refused += BackupToFile(books->set, target, books->templateSet, books->workSet); });
  books->workSet.Close();
  CAccountSetDb backup;
  backup.OpenDao(target);
  if (refused != 0 || !HoldsRows(backup, lines, books->rows)) return state.SkipWithError("rows not backed up");
  const double rawInsertSeconds = bench_sets::RawInsertSeconds(backup, lines, bench_sets::StoredTable(backup, lines));
  bench_runs::ReportRows(state, books->rows, seconds, rawInsertSeconds);
  state.counters["x_raw_copy"] = (RawReadSeconds(books->set, lines) + rawInsertSeconds) / seconds;
  if (bench_runs::LayerOf(state) == bench_sets::kFile) {
    state.counters["check_share"] = CheckSeconds(target) / seconds;
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(target)) / (1 << 20);
  }
}

// A file set of a million lines (111 MB): the check's weight beside the
// copy's on a large set.
void AMillionRowsInAFile(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"layer", "rows"})->Args({bench_sets::kFile, 1000000});
  benchmark->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
}

void BM_ImportFromFile(benchmark::State& state) {
  WholeSetBooks* books = bench_runs::KeptBooks<WholeSetBooks>(state, "imp");
  if (books == nullptr) return bench_runs::SkipWithoutPostgres(state);
  const RecordLayout& lines = CRecordInsRec::Layout();
  int refused = 0;
  const double seconds = bench_runs::TimeCommand(
      state, [&] { books->workSet.Close(); },
      [&] { refused += ImportFromFile(books->set, books->importFile, books->workSet); });
  books->workSet.Close();
  if (refused != 0 || !HoldsRows(books->set, lines, books->rows)) return state.SkipWithError("rows not imported");
  bench_runs::ReportRows(state, books->rows, seconds,
                         bench_sets::RawInsertSeconds(books->set, lines, bench_sets::StoredTable(books->set, lines)));
}

BENCHMARK(BM_BaseDataCopy)->Apply(bench_runs::ManyRowSizes);
BENCHMARK(BM_BaseDataCopy)->Apply(bench_runs::MillionRowSizes);
BENCHMARK(BM_BackupToFile)->Apply(bench_runs::ManyRowSizes);
BENCHMARK(BM_BackupToFile)->Apply(AMillionRowsInAFile);
BENCHMARK(BM_ImportFromFile)->Apply(bench_runs::ManyRowSizes);

}  // namespace
