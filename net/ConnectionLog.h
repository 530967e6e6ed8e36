#pragma once
// Lines about connections that the server closes on its own (refused at
// accept, nothing received in time, ended for leaving too much unread:
// CServerThread::TakesOthersMessages). A flood of connections must not flood
// the console, so at most one line a second goes out; the lines held back are
// counted in the next one.
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

class CThrottledLog {
 public:
  explicit CThrottledLog(int64_t intervalMs = 1000) : m_nIntervalMs(intervalMs) {}

  // Any thread: writes the line to stderr unless a line went out less than
  // the interval ago.
  void Report(std::string_view line);
  // The text to write for a line at that moment (with the count of lines held
  // back since the last one written), or "" when it is held back.
  std::string Take(std::string_view line, int64_t nowMs);
  // Forgets the lines written and held back: the next line goes out at once.
  void Reset();

 private:
  const int64_t m_nIntervalMs;
  std::mutex m_lock;
  bool m_bWritten = false;
  int64_t m_nLastMs = 0;
  int64_t m_nHeld = 0;
};

// Milliseconds of a clock that never goes back.
int64_t MonotonicMs();
