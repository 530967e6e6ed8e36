// A client's "Select" of a table of 500,000 SortBy rows into a result slot,
// which keeps the first 30,000, on a database file and on PostgreSQL: the
// server of this process serves it to a logged-in client, which waits for
// it with a "Count". Its time, and the peak growth of this process's resident
// size while it runs (peak_MB). x_raw is the raw read's seconds over the
// select's: the first 30,000 rows read through the set's own connection with
// no layer of the program between. x_raw_bytes is the growth over the bytes
// of those rows' values, which any answer has to hold in some form.
// Run one layer at a time (--benchmark_filter): memory that an earlier
// benchmark freed would hide part of the growth.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchClock.h"
#include "bench/BenchRawRead.h"
#include "bench/BenchSets.h"
#include "msg/TextHelpers.h"
#include "support/QueryServer.h"
#include "support/ResidentMemory.h"

namespace {

using bench_sets::Layer;

constexpr int kTableRows = 500000;
constexpr int kKeptRows = 30000;

// Rows K1 to K500000 with every column filled, as a list of a company's codes would be.
std::string FillSql(Layer layer) {
  const std::string values =
      "'K' || i, i, 'B' || (i % 100), i % 7, 'C' || (i % 13), 0, 'content one ' || i, 'content two ' || i, "
      "'content three', 'content four', '2026-01-01 00:00:00'";
  if (layer == bench_sets::kPostgres) {
    return "INSERT INTO SortBy SELECT " + values + " FROM generate_series(1, " + FormatInt(kTableRows) + ") AS s(i)";
  }
  return "INSERT INTO SortBy WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
         FormatInt(kTableRows) + ") SELECT " + values + " FROM n";
}

std::unique_ptr<CAccountSetDb> OpenSortRows(Layer layer) {
  auto set = std::make_unique<CAccountSetDb>(1);
  if (!bench_sets::OpenFreshSet(*set, layer, "querymem" + std::to_string(layer))) return nullptr;
  set->Execute(FillSql(layer));
  return set;
}

void BM_SelectPastTheRowCap(benchmark::State& state) {
  const auto layer = static_cast<Layer>(state.range(0));
  CAccountSetDb* set = bench_sets::KeptSet<OpenSortRows>(layer);
  if (set == nullptr) return state.SkipWithError("no PostgreSQL server (TALLY_PG_PORT)");
  const std::string firstRows = "SELECT * FROM SortBy LIMIT " + FormatInt(kKeptRows);
  const double rawStart = bench_clock::Now();
  const std::size_t rawBytes = bench_raw_read::RawRead(*set, firstRows.c_str());
  const double rawSeconds = bench_clock::Now() - rawStart;

  const CMsgPacket select = testnet::QueryRequest("S1", "Select", "SortBy", "SELECT * FROM SortBy", "1");
  const CMsgPacket count = testnet::QueryRequest("S1", "Count", "", "", "1");
  std::size_t peakGrowth = 0;
  double seconds = 0;
  for (auto _ : state) {
    std::unique_ptr<testnet::CTestServer> server = testnet::StartQueryServer(1, *set);
    testnet::CNetClient client;
    if (!testnet::ConnectToQueryServer(client, *server)) return state.SkipWithError("no login");
    testnet::ResetPeakResidentBytes();
    const std::size_t before = testnet::ResidentBytes();
    const double start = bench_clock::Now();
    client.SendMessage(select);
    client.SendMessage(count);
    auto reply = client.ReadMessage(true, 600000);
    const double elapsed = bench_clock::Now() - start;
    state.SetIterationTime(elapsed);
    seconds += elapsed;
    peakGrowth = std::max(peakGrowth, testnet::PeakGrowthSince(before));
    if (!reply || reply->dest != FormatInt(kKeptRows)) return state.SkipWithError("the select did not keep its rows");
  }
  state.SetItemsProcessed(state.iterations() * kKeptRows);
  state.counters["peak_MB"] = static_cast<double>(peakGrowth) / (1 << 20);
  state.counters["x_raw"] = rawSeconds / (seconds / static_cast<double>(state.iterations()));
  state.counters["x_raw_bytes"] = static_cast<double>(peakGrowth) / static_cast<double>(rawBytes);
}
BENCHMARK(BM_SelectPastTheRowCap)
    ->ArgName("layer")
    ->Arg(bench_sets::kFile)
    ->Arg(bench_sets::kPostgres)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();

// A select of the few rows that a client's list shows, answered by the same
// server, against the raw read of those rows: what reading in parts costs a
// query that needs one part.
void BM_SelectFewRows(benchmark::State& state) {
  const auto layer = static_cast<Layer>(state.range(0));
  CAccountSetDb* set = bench_sets::KeptSet<OpenSortRows>(layer);
  if (set == nullptr) return state.SkipWithError("no PostgreSQL server (TALLY_PG_PORT)");
  const char* fewRows = "SELECT * FROM SortBy WHERE key1 = 'K7' AND num1 = 7";
  constexpr int kRawRounds = 200;
  const double rawSeconds = bench_clock::SecondsPerRound(
      [&] { benchmark::DoNotOptimize(bench_raw_read::RawRead(*set, fewRows)); }, kRawRounds);

  std::unique_ptr<testnet::CTestServer> server = testnet::StartQueryServer(1, *set);
  testnet::CNetClient client;
  if (!testnet::ConnectToQueryServer(client, *server)) return state.SkipWithError("no login");
  const CMsgPacket select = testnet::QueryRequest("S1", "Select", "SortBy", fewRows, "1");
  const CMsgPacket count = testnet::QueryRequest("S1", "Count", "", "", "1");
  const double start = bench_clock::Now();
  for (auto _ : state) {
    client.SendMessage(select);
    client.SendMessage(count);
    auto reply = client.ReadMessage();
    if (!reply || reply->dest != "1") return state.SkipWithError("the select lost its row");
  }
  const double seconds = (bench_clock::Now() - start) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
  state.counters["x_raw"] = rawSeconds / seconds;
}
BENCHMARK(BM_SelectFewRows)
    ->ArgName("layer")
    ->Arg(bench_sets::kFile)
    ->Arg(bench_sets::kPostgres)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
