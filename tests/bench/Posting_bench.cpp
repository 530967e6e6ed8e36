// Receipt and issue lines written by a client over the network into an
// account set on a database file, and on PostgreSQL: with their stock posting
// (balances, snapshot, cost layers; for an issue also its receipt line and
// open receipt lines), and the same write with every rule skipped (rexmit
// "0"). Items per second are lines written and answered per second; the
// posting should cost at most twice the plain write, and on PostgreSQL at
// most twice what it costs on a file.
#include <benchmark/benchmark.h>

#include <cctype>
#include <map>
#include <memory>
#include <string>

#include "bench/BenchServer.h"
#include "bench/BenchSets.h"
#include "records/stock/CRecordInRec.h"
#include "records/stock/CRecordInsRec.h"
#include "records/stock/CRecordOutRec.h"
#include "records/stock/CRecordOutsRec.h"

namespace {

constexpr int kVouchers = 50;
constexpr int kLinesPerVoucher = 40;

// The stock vouchers of one kind: their header class and the prefix of their codes.
template <class Header>
struct PostedVouchers {
  std::string Header::*code;
  const char* codePrefix;

  std::string Code(int n) const { return codePrefix + std::to_string(n % kVouchers); }

  // The vouchers' headers, stored before the server starts.
  void SeedHeaders(CAccountSetDb& set) const {
    for (int n = 0; n < kVouchers; ++n) {
      Header header;
      header.*code = Code(n);
      header.CompCode = "001";
      set.Save(header);
    }
  }
};

const PostedVouchers<CRecordInRec> kReceipts{&CRecordInRec::RICode, "RK"};
const PostedVouchers<CRecordOutRec> kIssues{&CRecordOutRec::ROCode, "OK"};

// A server per layer and kind of voucher, its vouchers' headers stored; built
// on first use and kept for the run.
template <class Header>
bench_server::RulesServer* Server(int64_t layer, const PostedVouchers<Header>& vouchers) {
  static std::map<int64_t, std::unique_ptr<bench_server::RulesServer>> servers;
  auto& kept = servers[layer];
  if (!kept) {
    // PostgreSQL's database names are lower case.
    std::string prefix = vouchers.codePrefix;
    for (char& c : prefix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string name = "posting" + prefix + std::to_string(layer);
    kept = std::make_unique<bench_server::RulesServer>(static_cast<bench_sets::Layer>(layer), name,
                                                       [&](CAccountSetDb& set) { vouchers.SeedHeaders(set); });
  }
  return kept->server ? kept.get() : nullptr;
}

// Line n of the vouchers: its key among kVouchers * kLinesPerVoucher, so that
// the lines are written again as n grows.
template <class Line, class Header>
Line VoucherLine(int n, std::string Line::*code, const PostedVouchers<Header>& vouchers) {
  Line line;
  line.IDKey = "L" + std::to_string(n % (kVouchers * kLinesPerVoucher));
  line.*code = vouchers.Code(n);
  line.WhCode = "W1";
  line.InvCode = "A" + std::to_string(n % 300);
  line.Qty = 1 + n % 7;
  line.UnitCost = 2.5 + n % 11;
  return line;
}

// Layer: a file or PostgreSQL; posting 1: with the posting, 0: rules skipped.
template <class Line, class Header>
void RunLineWrites(benchmark::State& state, std::string Line::*code, const PostedVouchers<Header>& vouchers) {
  bench_server::RulesServer* server = Server(state.range(0), vouchers);
  if (server == nullptr) return state.SkipWithError("no PostgreSQL server (TALLY_PG_PORT)");
  const char* rexmit = state.range(1) == 1 ? "1" : "0";
  testnet::CNetClient client;
  if (!server->LogIn(client)) return state.SkipWithError("cannot log in");
  int n = 0;
  for (auto _ : state) {
    if (!bench_server::AnsweredYes(client, bench_server::Request("W1", VoucherLine(n++, code, vouchers), rexmit))) {
      state.SkipWithError("the write was not answered Y");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_ReceiptLineWrite(benchmark::State& state) { RunLineWrites(state, &CRecordInsRec::RICode, kReceipts); }

void BM_IssueLineWrite(benchmark::State& state) { RunLineWrites(state, &CRecordOutsRec::ROCode, kIssues); }

void LayersAndPosting(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"layer", "posting"});
  for (int layer : {bench_sets::kFile, bench_sets::kPostgres}) {
    benchmark->Args({layer, 1});
    benchmark->Args({layer, 0});
  }
  benchmark->UseRealTime();
}

BENCHMARK(BM_ReceiptLineWrite)->Apply(LayersAndPosting);
BENCHMARK(BM_IssueLineWrite)->Apply(LayersAndPosting);

}  // namespace
