// A client's "Select" of 10000 order lines into a result slot of the server,
// followed by a batch fetch ("SetMsgNum") of every row over the socket, on a
// database file (DAO layer). Items per second are rows selected and fetched
// per second of wall time (the server works on threads of its own).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "db/AccountSetDb.h"
#include "platform/Dao.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "support/QueryServer.h"

namespace {

constexpr int kRows = 10000;

const char* kLines =
    "INSERT INTO SaleOrders (IDKey, SOCode, InvCode, Qty, OrigUnitPrice, OrigMoney) "
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
    "SELECT 'L' || i, 'SO' || (i / 10), 'A' || (i % 500), i, 2.5, i * 2.5 FROM n";

// Account set 1, opened once with kRows order lines, served by a server of
// this session's own (stopped before the program's statics go) to one
// logged-in client.
struct QuerySession {
  QuerySession() {
    static const bool prepared = [] {
      const std::string path = OdbcTestEnv::Get().Dir() + "/query-bench.mdb";
      CDaoDatabase file;
      file.Create(path);
      CreateMissingTables(file, RecordSchemas());
      sqlite3_exec(file.Handle(), kLines, nullptr, nullptr, nullptr);
      file.Close();
      AccountSet().OpenDao(path);
      return true;
    }();
    server = testnet::StartQueryServer(1, AccountSet());
    loggedIn = prepared && testnet::ConnectToQueryServer(client, *server);
  }

  // Opened once for every session of the program.
  static CAccountSetDb& AccountSet() {
    static CAccountSetDb accountSet(1);
    return accountSet;
  }

  std::unique_ptr<testnet::CTestServer> server;
  testnet::CNetClient client;
  bool loggedIn = false;
  const CMsgPacket select = testnet::QueryRequest("S1", "Select", "SaleOrders", "SELECT * FROM SaleOrders", "1");
};

void BM_SelectThenBatchFetch(benchmark::State& state) {
  QuerySession session;
  if (!session.loggedIn) return state.SkipWithError("no login");
  const CMsgPacket fetch = testnet::QueryRequest("S1", "SetMsgNum", "", "", "20000,1,1");
  int64_t rows = 0;
  for (auto _ : state) {
    session.client.SendMessage(session.select);
    session.client.SendMessage(fetch);
    int fetched = 0;
    while (auto message = session.client.ReadMessage()) {
      if (message->msgtype == "BE") break;
      if (message->msgcode == "RRR" && message->dest == "Y" && message->msgtype == "29") ++fetched;
    }
    if (fetched != kRows) return state.SkipWithError("the batch lost rows");
    rows += fetched;
  }
  state.SetItemsProcessed(rows);
}
BENCHMARK(BM_SelectThenBatchFetch)->Unit(benchmark::kMillisecond)->UseRealTime();

// The "Select" alone, closed by a "Count" that waits for it.
void BM_SelectOnly(benchmark::State& state) {
  QuerySession session;
  if (!session.loggedIn) return state.SkipWithError("no login");
  const CMsgPacket count = testnet::QueryRequest("S1", "Count", "", "", "1");
  for (auto _ : state) {
    session.client.SendMessage(session.select);
    session.client.SendMessage(count);
    auto reply = session.client.ReadMessage();
    if (!reply || reply->dest != "10000") return state.SkipWithError("the select lost rows");
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SelectOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
