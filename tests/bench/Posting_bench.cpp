// Receipt lines written by a client over the network into an account set on
// a database file: with their stock posting (balances, snapshot, cost
// layers), and the same write with every rule skipped (rexmit "0"). Items per
// second are lines written and answered per second; the posting should cost
// at most twice the plain write.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "business/TableRules.h"
#include "db/AccountSetDb.h"
#include "db/TableCache.h"
#include "platform/Dao.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "records/stock/CRecordInRec.h"
#include "records/stock/CRecordInsRec.h"
#include "support/LoginRows.h"
#include "support/NetClient.h"
#include "support/TestServer.h"

namespace {

constexpr int kReceipts = 50;
constexpr int kLinesPerReceipt = 40;

// A server on an account-set file with the business rules, its receipts'
// headers stored; built on first use and kept for the run.
struct PostingServer {
  PostingServer() {
    const std::string dir = OdbcTestEnv::Get().Dir();
    for (const char* name : {"/posting-bench.mdb", "/posting-bench-template.mdb"}) {
      for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(dir + name + suffix);
    }
    CDaoDatabase file;
    file.Create(dir + "/posting-bench.mdb");
    CreateMissingTables(file, RecordSchemas());
    file.Close();
    set.OpenDao(dir + "/posting-bench.mdb");
    cache.Open(dir + "/posting-bench-template.mdb");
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

PostingServer& Server() {
  static PostingServer server;
  return server;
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

// Arg 1: with the posting; arg 0: rules skipped.
void BM_ReceiptLineWrite(benchmark::State& state) {
  const char* rexmit = state.range(0) == 1 ? "1" : "0";
  testnet::CNetClient client;
  if (!client.Connect(Server().server->Port()) || !testnet::LogInAsSeeded(client)) {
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

BENCHMARK(BM_ReceiptLineWrite)->ArgName("posting")->Arg(1)->Arg(0)->UseRealTime();

}  // namespace
