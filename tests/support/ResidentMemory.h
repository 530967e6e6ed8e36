#pragma once
// The resident size of this process, as the kernel counts it, for tests and
// benchmarks that bound the memory a server in the process holds.
#include <cstddef>

namespace testnet {

// False in a build under a sanitizer, whose shadow memory and held-back
// frees make the resident size say little of what the program holds.
constexpr bool ResidentSizeTellsWhatIsHeld() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return false;
#else
  return true;
#endif
}

// Starts a new peak of the resident size at the present size; false when the
// system does not allow it.
bool ResetPeakResidentBytes();
// The resident size now, and its peak since the last reset (or the start);
// 0 when the system does not tell.
std::size_t ResidentBytes();
std::size_t PeakResidentBytes();
// How far the peak rose above a size read before; 0 where it did not. The
// kernel keeps the counts of the size and of its peak apart, and one may lag
// the other: a peak read later can be a little below the size read before.
std::size_t PeakGrowthSince(std::size_t before);

}  // namespace testnet
