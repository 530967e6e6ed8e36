// The month-end stock (WriteMonthEndStock), run as a request runs it (one
// transaction on the set): one CurrentStock row per item of company 001, one
// receipt and one issue of the month with a line per item, so that every
// month row is written from the closing stock, the issues and the receipts.
// Items per second are month rows per second; the raw baseline writes the
// month rows again as the command leaves them (UPDATE by key).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchRuns.h"
#include "bench/BenchSets.h"
#include "business/ledger/MonthEndStock.h"
#include "db/RequestTransaction.h"
#include "records/stock/CCurrentStockMonthRec.h"
#include "records/stock/CCurrentStockRec.h"
#include "records/stock/CRecordInRec.h"
#include "records/stock/CRecordInsRec.h"
#include "records/stock/CRecordOutRec.h"
#include "records/stock/CRecordOutsRec.h"

namespace {

using bench_runs::Layer;

const CStockMonth kMarch{"2024-02", "2024-03"};

std::string Item(int n) { return "A" + std::to_string(n); }

// A stock voucher of March with one line per item, stored.
template <class Line>
void SeedVoucherLines(CAccountSetDb& set, int rows, std::string Line::*code, const std::string& voucher) {
  bench_sets::SeedMadeRows<Line>(set, rows, [&](Line& line, int n) {
    line.IDKey = voucher + "-" + std::to_string(n);
    line.*code = voucher;
    line.WhCode = "W1";
    line.InvCode = Item(n);
    line.Qty = 1 + n % 5;
    line.UnitCost = 2.5;
  });
}

struct MonthEndBooks {
  CAccountSetDb set{1};
  int rows;
  bool open = false;

  MonthEndBooks(Layer layer, int rowCount, const std::string& name) : rows(rowCount) {
    if (!bench_sets::OpenFreshSet(set, layer, name)) return;
    bench_sets::SeedMadeRows<CCurrentStockRec>(set, rows, [](CCurrentStockRec& stock, int n) {
      stock.CompCode = "001";
      stock.WhCode = "W1";
      stock.InvCode = Item(n);
      stock.Qty = 10 + n % 13;
      stock.RefCost = 2.5;
    });
    CRecordInRec receipt;
    receipt.RICode = "RI1";
    receipt.CompCode = "001";
    receipt.EnterDate = "2024-03-10";
    set.Save(receipt);
    CRecordOutRec issue;
    issue.ROCode = "RO1";
    issue.CompCode = "001";
    issue.EnterDate = "2024-03-20";
    set.Save(issue);
    SeedVoucherLines(set, rows, &CRecordInsRec::RICode, "RI1");
    SeedVoucherLines(set, rows, &CRecordOutsRec::ROCode, "RO1");
    open = true;
  }
};

void BM_MonthEndStock(benchmark::State& state) {
  MonthEndBooks* books = bench_runs::KeptBooks<MonthEndBooks>(state, "mes");
  if (books == nullptr) return bench_runs::SkipWithoutPostgres(state);
  const double seconds = bench_runs::TimeCommand(
      state, [] {}, [&] { InOneTransaction(books->set, [&] { WriteMonthEndStock(books->set, kMarch); }); });
  const RecordLayout& month = CCurrentStockMonthRec::Layout();
  std::vector<std::unique_ptr<CMsgHeader>> monthRows = bench_sets::StoredTable(books->set, month);
  if (monthRows.size() != static_cast<std::size_t>(books->rows)) return state.SkipWithError("month rows missing");
  bench_runs::ReportRows(state, books->rows, seconds, bench_sets::RawWriteSeconds(books->set, month, monthRows, false));
}

BENCHMARK(BM_MonthEndStock)->Apply(bench_runs::ManyRowSizes);
BENCHMARK(BM_MonthEndStock)->Apply(bench_runs::MillionRowSizes);

}  // namespace
