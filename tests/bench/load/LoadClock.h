#pragma once
// The end of a closed-loop measurement and the time it took. (The monotonic
// clock is read directly: <chrono> does not compile with a GBK execution
// character set.)
#include <time.h>

namespace load {

class Deadline {
 public:
  explicit Deadline(double seconds) : m_start(Now()), m_end(m_start + seconds) {}
  bool Passed() const { return Now() >= m_end; }
  double Elapsed() const { return Now() - m_start; }

 private:
  static double Now() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
  }

  double m_start;
  double m_end;
};

}  // namespace load
