#pragma once
// What the benchmarks of the commands that walk many rows share: their sizes
// (10,000 rows on every layer, 100,000 on the file and on PostgreSQL), the
// books each benchmark keeps for the run, the timing of one command per
// iteration after its untimed set-up, and the report: items per second are
// rows per second, x_raw the raw baseline's seconds over the command's (the
// command's rate as a share of the raw rate), peak_MB how far the process's
// resident size rose above its size before the command, at most.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "bench/BenchClock.h"
#include "bench/BenchSets.h"
#include "support/ResidentMemory.h"

namespace bench_runs {

using bench_sets::Layer;

// Layer and rows: 10,000 on every layer, 100,000 on the file and on
// PostgreSQL; one iteration each, timed by the benchmark itself.
inline void ManyRowSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"layer", "rows"});
  for (int layer : {bench_sets::kFile, bench_sets::kSqliteOdbc, bench_sets::kPostgres}) benchmark->Args({layer, 10000});
  for (int layer : {bench_sets::kFile, bench_sets::kPostgres}) benchmark->Args({layer, 100000});
  benchmark->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
}

// A million rows on the file and on PostgreSQL, for the commands whose memory
// must not grow with the rows.
inline void MillionRowSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"layer", "rows"});
  for (int layer : {bench_sets::kFile, bench_sets::kPostgres}) benchmark->Args({layer, 1000000});
  benchmark->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
}

inline Layer LayerOf(const benchmark::State& state) { return static_cast<Layer>(state.range(0)); }
inline int RowsOf(const benchmark::State& state) { return static_cast<int>(state.range(1)); }

// The books of the benchmark tagged so, for the state's layer and rows: built
// on first use as Books(layer, rows, name), name made of the tag and the sizes
// (a short one: it names data sources), and kept for the run, so that every
// benchmark has data sources of its own and a second run of it finds them.
// nullptr when they could not be opened (no PostgreSQL server).
template <class Books>
Books* KeptBooks(const benchmark::State& state, const std::string& tag) {
  static std::map<std::tuple<std::string, int64_t, int64_t>, std::unique_ptr<Books>> kept;
  std::unique_ptr<Books>& books = kept[{tag, state.range(0), state.range(1)}];
  if (!books) {
    const std::string name = tag + std::to_string(state.range(0)) + "_" + std::to_string(state.range(1));
    books = std::make_unique<Books>(LayerOf(state), RowsOf(state), name);
  }
  return books->open ? books.get() : nullptr;
}

inline void SkipWithoutPostgres(benchmark::State& state) {
  state.SkipWithError("no PostgreSQL server (TALLY_PG_PORT)");
}

// The resident size before a command, with what the allocator holds free
// given back first: memory that earlier work freed would otherwise hide the
// command's growth.
inline std::size_t ResidentBeforeCommand() {
  malloc_trim(0);
  testnet::ResetPeakResidentBytes();
  return testnet::ResidentBytes();
}

// Runs setUp untimed, then command timed, once per iteration; the benchmark's
// time is the command's, its peak_MB the most that one command grew the
// process. The mean seconds of one command.
template <class SetUp, class Command>
double TimeCommand(benchmark::State& state, const SetUp& setUp, const Command& command) {
  double total = 0;
  std::size_t mostGrowth = 0;
  for (auto _ : state) {
    setUp();
    const std::size_t before = ResidentBeforeCommand();
    const double start = bench_clock::Now();
    command();
    const double seconds = bench_clock::Now() - start;
    mostGrowth = std::max(mostGrowth, testnet::PeakGrowthSince(before));
    state.SetIterationTime(seconds);
    total += seconds;
  }
  state.counters["peak_MB"] = static_cast<double>(mostGrowth) / (1 << 20);
  return total / static_cast<double>(state.iterations());
}

// Rows per second, and the raw baseline's seconds over the command's.
inline void ReportRows(benchmark::State& state, int rows, double commandSeconds, double rawSeconds) {
  state.SetItemsProcessed(state.iterations() * rows);
  state.counters["x_raw"] = rawSeconds / commandSeconds;
}

}  // namespace bench_runs
