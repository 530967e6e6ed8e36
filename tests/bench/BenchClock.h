#pragma once
// Timing of a second piece of work inside a benchmark, so that a counter can
// set the benchmark's work against it as measured in the same run.
#include <time.h>

namespace bench_clock {

inline double Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The mean seconds of one call of round over rounds calls.
inline double SecondsPerRound(const auto& round, int rounds) {
  double start = Now();
  for (int n = 0; n < rounds; ++n) round();
  return (Now() - start) / rounds;
}

}  // namespace bench_clock
