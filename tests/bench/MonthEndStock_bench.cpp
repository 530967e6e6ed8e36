// The month-end stock (WriteMonthEndStock), run as a request runs it (one
// transaction on the set): one CurrentStock row per item of company 001, one
// receipt and one issue of the month with a line per item, so that every
// month row is written from the closing stock, the issues and the receipts.
// Items per second are month rows per second; the raw baseline writes the
// month rows again as the command leaves them (UPDATE by key).
//
// The same command as a client runs it (BM_MonthEndStockThroughItsCommand):
// a Report2 write "DoCurrentStockMonth" to a server with the business rules,
// so that the command runs inside the request's savepoint and write batch in
// the pass's transaction, over the codes that users' lines carry: some issue
// lines name their item with a trailing blank, some lines carry a blank item
// code and some issue lines a blank warehouse (as a data source stores an
// empty code). Once as a set's first month-end (no month rows stored), once
// with a row of last month per item.
#include <benchmark/benchmark.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "bench/BenchRuns.h"
#include "bench/BenchServer.h"
#include "bench/BenchSets.h"
#include "business/ledger/MonthEndStock.h"
#include "db/RequestTransaction.h"
#include "db/WorkingCopy.h"
#include "records/stock/CCurrentStockMonthRec.h"
#include "records/stock/CCurrentStockRec.h"
#include "records/stock/CRecordInRec.h"
#include "records/stock/CRecordInsRec.h"
#include "records/stock/CRecordOutRec.h"
#include "records/stock/CRecordOutsRec.h"
#include "records/system/CReport2Rec.h"

namespace {

using bench_runs::Layer;

const CStockMonth kMarch{"2024-02", "2024-03"};

std::string Item(int n) { return "A" + std::to_string(n); }

using Codes = std::pair<std::string, std::string>;  // a line's warehouse and item

Codes PlainCodes(int n) { return {"W1", Item(n)}; }

// A stock voucher of March with one line per item, stored, line n of the
// codes given.
template <class Line>
void SeedVoucherLines(CAccountSetDb& set, int rows, std::string Line::*code, const std::string& voucher,
                      Codes (*codes)(int) = PlainCodes) {
  bench_sets::SeedMadeRows<Line>(set, rows, [&](Line& line, int n) {
    line.IDKey = voucher + "-" + std::to_string(n);
    line.*code = voucher;
    std::tie(line.WhCode, line.InvCode) = codes(n);
    line.Qty = 1 + n % 5;
    line.UnitCost = 2.5;
  });
}

// One CurrentStock row per item of company 001, and the headers of a
// receipt and an issue of March.
void SeedStockAndVouchers(CAccountSetDb& set, int rows) {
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
}

struct MonthEndBooks {
  CAccountSetDb set{1};
  int rows;
  bool open = false;

  MonthEndBooks(Layer layer, int rowCount, const std::string& name) : rows(rowCount) {
    if (!bench_sets::OpenFreshSet(set, layer, name)) return;
    SeedStockAndVouchers(set, rows);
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

// Item n's receipt line: every tenth carries no item code.
Codes ReceiptCodes(int n) { return {"W1", n % 10 == 4 ? "" : Item(n)}; }

// Item n's issue line: of every ten, one names the item with a trailing
// blank, one carries no warehouse and one no item code.
Codes IssueCodes(int n) {
  switch (n % 10) {
    case 1: return {"W1", Item(n) + " "};
    case 2: return {"", Item(n)};
    case 3: return {"W1", ""};
    default: return {"W1", Item(n)};
  }
}

// The books on a server with the business rules: the stock, the month's
// receipt and issue with their coded lines, and with lastMonth a row of last
// month per item.
struct CommandBooks {
  std::unique_ptr<bench_server::RulesServer> server;
  std::size_t monthRows = 0;  // this month's rows that the command writes
  bool open = false;

  CommandBooks(Layer layer, int rows, const std::string& name) {
    const bool lastMonth = name.starts_with("mecl");
    server = std::make_unique<bench_server::RulesServer>(layer, name, [&](CAccountSetDb& set) {
      SeedStockAndVouchers(set, rows);
      if (lastMonth) {
        bench_sets::SeedMadeRows<CCurrentStockMonthRec>(set, rows, [](CCurrentStockMonthRec& row, int n) {
          row.Month = kMarch.previousMonth;
          row.WhCode = "W1";
          row.InvCode = Item(n);
          row.EndQty = 5 + n % 7;
          row.EndMoney = 2.5 * row.EndQty;
        });
      }
      SeedVoucherLines(set, rows, &CRecordInsRec::RICode, "RI1", ReceiptCodes);
      SeedVoucherLines(set, rows, &CRecordOutsRec::ROCode, "RO1", IssueCodes);
    });
    std::set<Codes> keys;
    for (int n = 0; n < rows; ++n) keys.insert({PlainCodes(n), ReceiptCodes(n), IssueCodes(n)});
    monthRows = keys.size();
    open = server->server.has_value();
  }

  CAccountSetDb& Set() { return server->set; }
};

CMsgPacket MonthEndRequest() {
  CReport2Rec row;
  row.idkey = "month-end";
  row.text1 = "DoCurrentStockMonth";
  row.text2 = "1";
  row.text3 = kMarch.previousMonth;
  row.text4 = kMarch.month;
  return bench_server::Request("W1", row);
}

// Arguments: layer, rows, and 1 for a row of last month per item (0: a set's
// first month-end). Each run starts with no row of this month stored.
void BM_MonthEndStockThroughItsCommand(benchmark::State& state) {
  const bool lastMonth = state.range(2) == 1;
  CommandBooks* books = bench_runs::KeptBooks<CommandBooks>(state, lastMonth ? "mecl" : "mecf");
  if (books == nullptr) return bench_runs::SkipWithoutPostgres(state);
  testnet::CNetClient client;
  if (!books->server->LogIn(client)) return state.SkipWithError("cannot log in");
  testnet::CTestServer& server = *books->server->server;
  const CBoundSql thisMonth{"select * from CurrentStockMonth where Month = ?", {CDbValue::Text(kMarch.month)}};
  const CBoundSql dropThisMonth{"delete from CurrentStockMonth where Month = ?", {CDbValue::Text(kMarch.month)}};
  bool answered = true;
  const double seconds = bench_runs::TimeCommand(
      state, [&] { server.OnMainThread([&] { books->Set().Execute(dropThisMonth); }); },
      [&] { answered = answered && bench_server::AnsweredYes(client, MonthEndRequest(), 3600 * 1000); });
  if (!answered) return state.SkipWithError("the command was not answered Y");
  const RecordLayout& month = CCurrentStockMonthRec::Layout();
  double rawSeconds = 0;
  std::size_t stored = 0;
  server.OnMainThread([&] {
    std::vector<std::unique_ptr<CMsgHeader>> monthRows = ReadStoredRows(books->Set(), month, thisMonth);
    stored = monthRows.size();
    rawSeconds = bench_sets::RawWriteSeconds(books->Set(), month, monthRows, false);
  });
  if (stored != books->monthRows) return state.SkipWithError("month rows missing");
  bench_runs::ReportRows(state, static_cast<int>(stored), seconds, rawSeconds);
}

// The first month-end and the one with last month's rows, on every layer at
// 10,000 items, on the file and on PostgreSQL at 100,000.
void CommandSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"layer", "rows", "lastMonth"});
  for (int lastMonth : {0, 1}) {
    for (int layer : {bench_sets::kFile, bench_sets::kSqliteOdbc, bench_sets::kPostgres}) {
      benchmark->Args({layer, 10000, lastMonth});
    }
    for (int layer : {bench_sets::kFile, bench_sets::kPostgres}) benchmark->Args({layer, 100000, lastMonth});
  }
  benchmark->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
}

BENCHMARK(BM_MonthEndStockThroughItsCommand)->Apply(CommandSizes);

}  // namespace
