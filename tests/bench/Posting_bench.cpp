// Receipt lines written by a client over the network into an account set on
// a database file, and on PostgreSQL: with their stock posting (balances,
// snapshot, cost layers), and the same write with every rule skipped (rexmit
// "0"). Items per second are lines written and answered per second; the
// posting should cost at most twice the plain write, and on PostgreSQL at
// most twice what it costs on a file.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "bench/BenchSets.h"
#include "business/TableRules.h"
#include "db/AccountSetDb.h"
#include "db/TableCache.h"
#include "records/stock/CRecordInRec.h"
#include "records/stock/CRecordInsRec.h"
#include "support/LoginRows.h"
#include "support/NetClient.h"
#include "support/TestServer.h"

namespace {

constexpr int kReceipts = 50;
constexpr int kLinesPerReceipt = 40;

// A server on an account set of the layer with the business rules, its
// receipts' headers stored; built on first use and kept for the run.
struct PostingServer {
  explicit PostingServer(bench_sets::Layer layer) {
    const std::string name = "posting" + std::to_string(layer);
    cache.Open(bench_sets::FreshFile(name + "-template.mdb"));
    if (!bench_sets::OpenFreshSet(set, layer, name)) return;
    testnet::SeedLoginRows(set);
    for (int n = 0; n < kReceipts; ++n) {
      CRecordInRec header;
      header.RICode = "RK" + std::to_string(n);
      header.CompCode = "001";
      set.Save(header);
    }
    testnet::TestServerOptions options;
    options.accountSets = [this](int32_t) { return &set; };
    options.changeNotices = &set.ChangeNotices();
    options.serviceSettings.dataCount = 1;
    server.emplace(std::move(options));
    server->OnMainThread([this] { InstallBusinessRules(server->Services().Rules(), cache); });
  }

  CAccountSetDb set{1};
  CChangeNotices cacheNotices;
  CTableCache cache{cacheNotices};
  std::optional<testnet::CTestServer> server;
};

PostingServer* Server(int64_t layer) {
  static std::map<int64_t, std::unique_ptr<PostingServer>> servers;
  auto& kept = servers[layer];
  if (!kept) kept = std::make_unique<PostingServer>(static_cast<bench_sets::Layer>(layer));
  return kept->server ? kept.get() : nullptr;
}

CMsgPacket LineWrite(int n, const char* rexmit) {
  CRecordInsRec line;
  line.IDKey = "L" + std::to_string(n % (kReceipts * kLinesPerReceipt));
  line.RICode = "RK" + std::to_string(n % kReceipts);
  line.WhCode = "W1";
  line.InvCode = "A" + std::to_string(n % 300);
  line.Qty = 1 + n % 7;
  line.UnitCost = 2.5 + n % 11;
  CMsgPacket packet;
  line.Pack(packet);
  packet.msgcode = "W1";
  packet.msgtype = "24";
  packet.rexmit = rexmit;
  packet.logtime = "LT";
  return packet;
}

// Layer: a file or PostgreSQL; posting 1: with the posting, 0: rules skipped.
void BM_ReceiptLineWrite(benchmark::State& state) {
  PostingServer* server = Server(state.range(0));
  if (server == nullptr) return state.SkipWithError("no PostgreSQL server (TALLY_PG_PORT)");
  const char* rexmit = state.range(1) == 1 ? "1" : "0";
  testnet::CNetClient client;
  if (!client.Connect(server->server->Port()) || !testnet::LogInAsSeeded(client)) {
    state.SkipWithError("cannot log in");
    return;
  }
  int n = 0;
  for (auto _ : state) {
    client.SendMessage(LineWrite(n++, rexmit));
    std::optional<CMsgPacket> reply;
    while ((reply = client.ReadMessage()) && reply->msgcode == "TS") {
    }
    if (!reply || reply->dest != "Y") {
      state.SkipWithError("the write was not answered Y");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_ReceiptLineWrite)
    ->ArgNames({"layer", "posting"})
    ->Args({bench_sets::kFile, 1})
    ->Args({bench_sets::kFile, 0})
    ->Args({bench_sets::kPostgres, 1})
    ->Args({bench_sets::kPostgres, 0})
    ->UseRealTime();

}  // namespace
