#pragma once
// The log view: the administrator's window text, newest line first, at most
// 3000 bytes: logins and logouts, and what the server tells its
// administrator beside them (the account sets that start-up opened, a set's
// lost connection, a request that failed). The main loop keeps the program's
// one; main thread only.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

inline constexpr std::size_t kLogViewMaxBytes = 3000;

class CLogView {
 public:
  const std::string& Text() const { return m_strText; }
  void SetText(std::string text);
  // Prepends NowStamp() and the line.
  void AppendLine(std::string_view line);
  // Called after every change; the console redraws from it.
  void SetChangeListener(std::function<void(const std::string&)> listener);

 private:
  std::string m_strText;
  std::function<void(const std::string&)> m_onChange;
};

// The new log text: stamp, one blank, line, CR LF, then the old log, cut to
// its first 3000 bytes (the cut may fall inside the oldest line).
std::string PrependLogLine(std::string_view log, std::string_view stamp, std::string_view line);

// A client's text as it may go into the log view or the log file: every
// control byte (below 0x20, and 0x7F) becomes a blank.
std::string CleanLogText(std::string_view text);
