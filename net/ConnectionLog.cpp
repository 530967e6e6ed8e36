#include "net/ConnectionLog.h"

#include <time.h>

#include <cstdio>

#include "msg/TextHelpers.h"

int64_t MonotonicMs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

std::string CThrottledLog::Take(std::string_view line, int64_t nowMs) {
  std::lock_guard guard(m_lock);
  if (m_bWritten && nowMs - m_nLastMs < m_nIntervalMs) {
    ++m_nHeld;
    return std::string();
  }
  std::string text(line);
  if (m_nHeld > 0) text += " (and " + FormatInt(m_nHeld) + " more since the last report)";
  m_bWritten = true;
  m_nLastMs = nowMs;
  m_nHeld = 0;
  return text;
}

void CThrottledLog::Reset() {
  std::lock_guard guard(m_lock);
  m_bWritten = false;
  m_nHeld = 0;
}

void CThrottledLog::Report(std::string_view line) {
  std::string text = Take(line, MonotonicMs());
  if (!text.empty()) std::fprintf(stderr, "%s\n", text.c_str());
}
