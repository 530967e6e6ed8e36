// The first login of a company with many items (no synchronisation day:
// every row is pushed, about 210 bytes each on the wire), on a database file
// (layer 0) and on PostgreSQL (layer 2), its client reading at 10 MB/s as
// over an office link while a colleague of the same company saves a customer
// every 0.2 s. Measured once per size and layer: "peak_growth_MB", how far
// the process's resident size rose above its size before the login (the
// server runs in this process); "wire_MB", the bytes that the client read;
// "seconds", from the login request to "END"; "x_paced", those seconds over
// the time that reading the bytes at 10 MB/s takes; "ended", 1 when the
// client got every row and then "END"; "rows" and the colleague's "writes",
// "failed_writes" and "slowest_write_ms".
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

#include "bench/BenchClock.h"
#include "bench/BenchServer.h"
#include "records/base/CCustomerRec.h"
#include "support/ResidentMemory.h"
#include "support/TestPackets.h"

namespace {

constexpr double kReadBytesPerSecond = 10e6;
constexpr auto kColleaguePause = std::chrono::milliseconds(200);

CBoundSql SeedItemsSql(int items) {
  return {
      "INSERT INTO Inventory (InvCode, CompCode, InvName, InvCCode, Model, MUnit, MQty, Weight, Status, Memo, "
      "updatetime) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
          std::to_string(items) +
          ") SELECT 'I' || i, '001', '物品' || (i % 97), 'C' || (i % 7), 'M-' || i, '个', i % 13, i * 0.25, "
          "i % 3, '常用物品, 按月盘点, 仓库 ' || (i % 9) || ' 号货架', '20260101-08:00:00' FROM n",
      {}};
}

// What the colleague saw of its saves.
struct ColleagueTally {
  long writes = 0;
  long failed = 0;
  double slowest = 0;
};

void SaveCustomersUntil(testnet::CNetClient& colleague, const std::atomic<bool>& stop, ColleagueTally& tally) {
  while (!stop.load()) {
    CCustomerRec customer;
    customer.CusCode = "K" + std::to_string(tally.writes % 50);
    customer.CompCode = "001";
    customer.CusName = "客户" + std::to_string(tally.writes);
    const double sent = bench_clock::Now();
    const bool saved = bench_server::AnsweredYes(colleague, bench_server::Request("W1", customer));
    tally.slowest = std::max(tally.slowest, bench_clock::Now() - sent);
    ++tally.writes;
    if (!saved) ++tally.failed;
    std::this_thread::sleep_for(kColleaguePause);
  }
}

// What the reading client got of its login.
struct PushRead {
  double bytes = 0;
  long rows = 0;
  bool ended = false;
};

// Reads the login's messages up to "END", never faster than the link allows.
PushRead ReadPushAtLinkSpeed(testnet::CNetClient& client) {
  PushRead read;
  const double start = bench_clock::Now();
  while (std::optional<testnet::Frame> frame = client.ReadFrame()) {
    read.bytes += static_cast<double>(frame->body.size() + 8);
    const double due = start + read.bytes / kReadBytesPerSecond;
    const double now = bench_clock::Now();
    if (due > now) std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
    if (frame->type == 'S' && frame->body == "RequestReturn") {
      client.SendAnswerReturn();
      continue;
    }
    CMsgPacket message;
    message.FromText(testnet::DecodeBody(frame->type, frame->body));
    if (message.msgcode == "TS") ++read.rows;
    if (message.msgtype == "AD" && test_packets::AdminText(message) == "END") {
      read.ended = true;
      break;
    }
  }
  return read;
}

void BM_FirstLoginOfManyItemsWhileAColleagueWrites(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  const auto layer = static_cast<bench_sets::Layer>(state.range(1));
  bench_server::RulesServer server(layer, "login_push", [&](CAccountSetDb& set) {
    set.Execute(SeedItemsSql(items));
    CUserInfoRec colleague = testnet::LoginUser("C01");
    set.SaveUserInfo(colleague);
  });
  testnet::CNetClient colleague;
  if (!server.server) return state.SkipWithError("no PostgreSQL server: scripts/with-postgres.sh starts one");
  if (!colleague.Connect(server.server->Port()) || !testnet::LogInAsSeeded(colleague, "C01.pw.1..001")) {
    return state.SkipWithError("the colleague cannot log in");
  }
  for (auto _ : state) {
    testnet::CNetClient client;
    if (!client.Connect(server.server->Port())) return state.SkipWithError("no connection");
    // What the seeding freed goes back to the system first: reused, it would
    // hide the login's growth.
    malloc_trim(0);
    testnet::ResetPeakResidentBytes();
    const std::size_t before = testnet::ResidentBytes();
    std::atomic<bool> stop{false};
    ColleagueTally tally;
    std::thread writer([&] { SaveCustomersUntil(colleague, stop, tally); });
    const double start = bench_clock::Now();
    client.SendMessage(test_packets::LoginRequest("u03.pw.1..001"));
    const PushRead read = ReadPushAtLinkSpeed(client);
    const double seconds = bench_clock::Now() - start;
    const std::size_t grown = testnet::PeakGrowthSince(before);
    stop = true;
    writer.join();
    state.counters["peak_growth_MB"] = static_cast<double>(grown) / (1 << 20);
    state.counters["wire_MB"] = read.bytes / (1 << 20);
    state.counters["seconds"] = seconds;
    state.counters["x_paced"] = seconds / (read.bytes / kReadBytesPerSecond);
    state.counters["ended"] = read.ended ? 1 : 0;
    state.counters["rows"] = static_cast<double>(read.rows);
    state.counters["writes"] = static_cast<double>(tally.writes);
    state.counters["failed_writes"] = static_cast<double>(tally.failed);
    state.counters["slowest_write_ms"] = tally.slowest * 1e3;
  }
}
BENCHMARK(BM_FirstLoginOfManyItemsWhileAColleagueWrites)
    ->ArgNames({"items", "layer"})
    ->Args({20000, bench_sets::kFile})
    ->Args({400000, bench_sets::kFile})
    ->Args({400000, bench_sets::kPostgres})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
