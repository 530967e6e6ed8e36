/*
 * Reads this process's memory figures from Linux's /proc text and restarts the recorded peak
 * there.
 */
#include "support/ResidentMemory.h"

#include <fstream>
#include <string>
#include <string_view>

namespace testnet {

namespace {

// A "Name:   1234 kB" line of /proc/self/status, in bytes.
std::size_t StatusBytes(std::string_view name) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The colon test keeps a longer field name with the same beginning from matching.
    if (line.size() > name.size() && line.starts_with(name) && line[name.size()] == ':') {
      // stoull skips the blanks and stops before " kB": 1234 kB gives 1263616 bytes.
      return std::stoull(line.substr(name.size() + 1)) * 1024;
    }
  }
  return 0;
}

}  // namespace

bool ResetPeakResidentBytes() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return static_cast<bool>(clear);
}

std::size_t ResidentBytes() { return StatusBytes("VmRSS"); }

std::size_t PeakResidentBytes() { return StatusBytes("VmHWM"); }

std::size_t PeakGrowthSince(std::size_t before) {
  const std::size_t peak = PeakResidentBytes();
  // Unsigned: a peak below before would wrap to a huge growth.
  return peak > before ? peak - before : 0;
}

}  // namespace testnet
