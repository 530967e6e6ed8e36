// A receipt with many posted lines deleted by a client ("D3" of its header),
// and its header written again ("W1"), over the network into a server with
// the business rules: both take every line back out of stock and delete it,
// by way of the working copy on a data source. Before each run the receipt
// is stored afresh: its header, its lines and the stock they were posted to
// (one CurrentStock row per item), stored raw. Items per second are lines per
// second; the raw baseline writes the lines again as they are stored before
// the command (UPDATE by key). Over 100,000 lines on PostgreSQL each command
// takes minutes, not seconds.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchRuns.h"
#include "bench/BenchServer.h"
#include "bench/BenchSets.h"
#include "records/stock/CCurrentStockRec.h"
#include "records/stock/CRecordInRec.h"
#include "records/stock/CRecordInsRec.h"

namespace {

using bench_runs::Layer;

constexpr int kItems = 500;
// A command over 100,000 lines may take minutes on PostgreSQL.
constexpr int kAnswerWaitMs = 30 * 60 * 1000;

CRecordInRec Receipt() {
  CRecordInRec receipt;
  receipt.RICode = "RBIG";
  receipt.CompCode = "001";
  receipt.EnterDate = "2024-03-10";
  return receipt;
}

std::string Item(int n) { return "A" + std::to_string(n % kItems); }

struct ReceiptServer {
  bench_server::RulesServer rules;
  testnet::CNetClient client;
  int rows;
  bool open = false;

  ReceiptServer(Layer layer, int rowCount, const std::string& name)
      : rules(layer, name,
              [](CAccountSetDb& set) {
                bench_sets::SeedRows(set, CCurrentStockRec::Layout(),
                                     bench_sets::MakeRows<CCurrentStockRec>(kItems, [](CCurrentStockRec& stock, int n) {
                                       stock.CompCode = "001";
                                       stock.WhCode = "W1";
                                       stock.InvCode = Item(n);
                                       stock.Qty = 1e6;
                                       stock.RefCost = 2.5;
                                     }));
              }),
        rows(rowCount) {
    open = rules.server && rules.LogIn(client);
  }

  std::vector<std::unique_ptr<CMsgHeader>> Lines() const {
    return bench_sets::MakeRows<CRecordInsRec>(rows, [](CRecordInsRec& line, int n) {
      line.IDKey = "L" + std::to_string(n);
      line.RICode = "RBIG";
      line.WhCode = "W1";
      line.InvCode = Item(n);
      line.Qty = 1 + n % 7;
      line.UnitCost = 2.5;
    });
  }

  // The receipt stored afresh on the server's main thread; the seconds of
  // the raw baseline over its lines.
  double StoreReceipt() {
    double rawSeconds = 0;
    rules.server->OnMainThread([&] {
      CAccountSetDb& set = rules.set;
      set.Execute("delete * from RecordIns");
      CRecordInRec receipt = Receipt();
      set.Save(receipt);
      std::vector<std::unique_ptr<CMsgHeader>> lines = Lines();
      bench_sets::SeedRows(set, CRecordInsRec::Layout(), lines);
      rawSeconds = bench_sets::RawWriteSeconds(set, CRecordInsRec::Layout(), lines, false);
    });
    return rawSeconds;
  }

  // Whether the receipt's lines are all gone.
  bool LinesGone() {
    std::size_t left = 0;
    rules.server->OnMainThread([&] { left = bench_sets::StoredTable(rules.set, CRecordInsRec::Layout()).size(); });
    return left == 0;
  }
};

void RunReceiptCommand(benchmark::State& state, const std::string& tag, const char* msgcode) {
  ReceiptServer* server = bench_runs::KeptBooks<ReceiptServer>(state, tag);
  if (server == nullptr) return bench_runs::SkipWithoutPostgres(state);
  double rawSeconds = 0;
  bool answered = true;
  const double seconds = bench_runs::TimeCommand(
      state, [&] { rawSeconds = server->StoreReceipt(); },
      [&] {
        answered =
            bench_server::AnsweredYes(server->client, bench_server::Request(msgcode, Receipt()), kAnswerWaitMs) &&
            answered;
      });
  if (!answered || !server->LinesGone()) return state.SkipWithError("the command was not done");
  bench_runs::ReportRows(state, server->rows, seconds, rawSeconds);
}

void BM_ReceiptDelete(benchmark::State& state) { RunReceiptCommand(state, "rdel", "D3"); }

void BM_ReceiptRewrite(benchmark::State& state) { RunReceiptCommand(state, "rrew", "W1"); }

BENCHMARK(BM_ReceiptDelete)->Apply(bench_runs::ManyRowSizes);
BENCHMARK(BM_ReceiptRewrite)->Apply(bench_runs::ManyRowSizes);

}  // namespace
