/*
 * Keeps the log text and passes each change to one listener; a new line reaches the text through
 * PrependLogLine and SetText, so it is reported too.
 */
#include "msg/LogView.h"

#include "msg/TextHelpers.h"

void CLogView::SetText(std::string text) {
  m_strText = std::move(text);
  if (m_onChange) m_onChange(m_strText);
}

void CLogView::SetChangeListener(std::function<void(const std::string&)> listener) { m_onChange = std::move(listener); }

void CLogView::AppendLine(std::string_view line) { SetText(PrependLogLine(m_strText, NowStamp(), line)); }

std::string PrependLogLine(std::string_view log, std::string_view stamp, std::string_view line) {
  std::string text;
  text.reserve(stamp.size() + line.size() + 3 + log.size());
  text.append(stamp).append(" ").append(line).append("\r\n").append(log);
  if (text.size() > kLogViewMaxBytes) text.resize(kLogViewMaxBytes);
  return text;
}

std::string CleanLogText(std::string_view text) {
  std::string clean(text);
  for (char& c : clean) {
    // Without the cast, bytes from 0x80 up are negative where char is signed and would be blanked
    // as well.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  return clean;
}
