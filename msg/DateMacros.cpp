#include "msg/DateMacros.h"

#include <cstdint>

#include "msg/TextHelpers.h"
#include "platform/Gbk.h"

namespace {

constexpr std::string_view kDaysBefore = "\"QX推前";  // opening quote and keyword: seven bytes
constexpr std::string_view kDaysAfter = "\"QX推后";
constexpr std::string_view kDayMark = "天\"";  // "天" and the closing quote

// Position of the macro's opening quote, or npos; a quote at the very
// start of the statement does not count.
std::size_t FindMacro(std::string_view sql, std::string_view keyword) {
  std::size_t pos = gbk::Find(sql, keyword);
  while (pos == 0) pos = gbk::Find(sql, keyword, 1);
  return pos;
}

// Replaces the macro whose opening quote is at quotePos; false (and sql
// unchanged) when its "天" and closing quote are missing or no number
// stands between.
bool ReplaceMacro(std::string& sql, std::size_t quotePos, std::string_view keyword, int direction,
                  std::string_view today) {
  std::size_t numberPos = quotePos + keyword.size();
  std::size_t markPos = gbk::Find(sql, kDayMark, numberPos);
  if (markPos == std::string::npos || markPos == numberPos) return false;
  int64_t days = int64_t(direction) * ParseInt(std::string_view(sql).substr(numberPos, markPos - numberPos));
  if (days > INT32_MAX) days = INT32_MAX;  // only the negated smallest number lies outside
  std::string date = AddDaysApprox(today, static_cast<int>(days));
  std::size_t closingQuote = markPos + kDayMark.size() - 1;
  sql.replace(quotePos + 1, closingQuote - quotePos - 1, date);
  return true;
}

}  // namespace

std::string ExpandDateMacros(std::string_view sql, std::string_view today) {
  std::string out(sql);
  std::size_t before = FindMacro(out, kDaysBefore);
  std::size_t after = FindMacro(out, kDaysAfter);
  if (before == std::string::npos && after == std::string::npos) return out;
  if (before != std::string::npos && !ReplaceMacro(out, before, kDaysBefore, -1, today)) return out;
  if (after != std::string::npos) {
    after = FindMacro(out, kDaysAfter);  // the first replacement may have moved it
    if (after != std::string::npos) ReplaceMacro(out, after, kDaysAfter, +1, today);
  }
  return out;
}

std::string ExpandDateMacros(std::string_view sql) { return ExpandDateMacros(sql, TodayIso()); }
