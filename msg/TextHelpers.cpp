#include "msg/TextHelpers.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <locale.h>
#include <optional>
#include <stdlib.h>

#include "platform/Gbk.h"

std::string_view TrimWhiteSpace(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string CutToken(std::string& source, std::string_view delimiters) {
  std::size_t pos = gbk::FindAnyOf(source, delimiters);
  if (pos == std::string::npos) {
    std::string token;
    token.swap(source);
    return token;
  }
  std::string token = source.substr(0, pos);
  source.erase(0, pos + gbk::CharLen(source, pos));
  return token;
}

std::string_view CutToken(std::string_view& source, std::string_view delimiters) {
  const std::size_t pos = gbk::FindAnyOf(source, delimiters);
  const std::string_view token = source.substr(0, pos);
  source = pos == std::string_view::npos ? std::string_view() : source.substr(pos + gbk::CharLen(source, pos));
  return token;
}

std::string SafeMidFrom(std::string_view text, int start) {
  std::size_t from = start < 0 ? 0 : static_cast<std::size_t>(start);
  return from < text.size() ? std::string(text.substr(from)) : std::string();
}

std::string SafeMid(std::string_view text, int start, int count) {
  std::size_t from = start < 0 ? 0 : static_cast<std::size_t>(start);
  if (count < 0 || from >= text.size()) return std::string();
  return std::string(text.substr(from, static_cast<std::size_t>(count)));
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Steps 1 to 3 of the lenient readers: trim, then drop every "," and " ".
std::string CleanNumberText(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsWhiteSpace(text[begin])) ++begin;
  while (end > begin && IsWhiteSpace(text[end - 1])) --end;
  std::string out;
  out.reserve(end - begin);
  for (std::size_t i = begin; i < end; ++i) {
    if (text[i] != ',' && text[i] != ' ') out.push_back(text[i]);
  }
  return out;
}

std::size_t SkipDigits(const std::string& s, std::size_t pos) {
  while (pos < s.size() && IsDigit(s[pos])) ++pos;
  return pos;
}

}  // namespace

int32_t ParseInt(std::string_view text) {
  std::string s = CleanNumberText(text);
  std::size_t pos = 0;
  bool negative = false;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) negative = s[pos++] == '-';
  int64_t value = 0;
  const int64_t limit =
      negative ? -int64_t(std::numeric_limits<int32_t>::min()) : int64_t(std::numeric_limits<int32_t>::max());
  for (; pos < s.size() && IsDigit(s[pos]); ++pos) {
    value = value * 10 + (s[pos] - '0');
    if (value > limit) value = limit;  // clamp, keep consuming digits
  }
  return static_cast<int32_t>(negative ? -value : value);
}

namespace {

// A text of digits with an optional leading minus and an optional point
// followed by digits: what a database gives for most numbers, which the
// lenient reader takes as it stands.
bool IsPlainDecimal(std::string_view text) {
  std::size_t pos = !text.empty() && text[0] == '-' ? 1 : 0;
  const std::size_t intStart = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  if (pos == intStart) return false;
  if (pos < text.size() && text[pos] == '.') {
    const std::size_t fracStart = ++pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    if (pos == fracStart) return false;
  }
  return pos == text.size();
}

// A whole number of at most 15 digits with an optional leading minus, as
// the exact double that it is (every such number is one; the minus of zero
// stays): most amounts that a database gives back are such, and reading
// them by hand costs a fraction of the general reading.
std::optional<double> ShortWholeNumber(std::string_view text) {
  const bool minus = !text.empty() && text[0] == '-';
  const std::string_view digits = text.substr(minus ? 1 : 0);
  if (digits.empty() || digits.size() > 15) return std::nullopt;
  int64_t whole = 0;
  for (const char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    whole = whole * 10 + (c - '0');
  }
  const double value = static_cast<double>(whole);
  return minus ? -value : value;
}

}  // namespace

double ParseDouble(std::string_view text) {
  if (const std::optional<double> whole = ShortWholeNumber(text)) return *whole;
  // A plain decimal reads as below, without the copies: both round to the
  // nearest double; one out of range takes the clamping below.
  if (IsPlainDecimal(text)) {
    double value = 0.0;
    const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec == std::errc() && read.ptr == text.data() + text.size()) return value;
  }
  std::string s = CleanNumberText(text);
  // Take the longest leading decimal number by hand, so that hexadecimal
  // forms and named values such as inf and nan never reach strtod.
  std::string number;
  std::size_t pos = 0;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) number.push_back(s[pos++]);
  std::size_t intEnd = SkipDigits(s, pos);
  bool digits = intEnd > pos;
  number.append(s, pos, intEnd - pos);
  pos = intEnd;
  if (pos < s.size() && s[pos] == '.') {
    std::size_t fracEnd = SkipDigits(s, pos + 1);
    digits = digits || fracEnd > pos + 1;
    number.append(s, pos, fracEnd - pos);
    pos = fracEnd;
  }
  if (!digits) return 0.0;
  if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E' || s[pos] == 'd' || s[pos] == 'D')) {
    std::size_t expPos = pos + 1;
    if (expPos < s.size() && (s[expPos] == '+' || s[expPos] == '-')) ++expPos;
    std::size_t expEnd = SkipDigits(s, expPos);
    if (expEnd > expPos) {
      number.push_back('e');
      number.append(s, pos + 1, expEnd - pos - 1);
    }
  }
  static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  double value = strtod_l(number.c_str(), nullptr, cLocale);
  if (std::isinf(value)) value = value > 0 ? DBL_MAX : -DBL_MAX;
  return value;
}

int32_t ParseLeadingInt(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && IsWhiteSpace(text[pos])) ++pos;
  std::size_t end = pos;
  if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return ParseInt(text.substr(pos, end - pos));
}

double ExcessOver(double a, double b) { return a > b ? a - b : 0.0; }
double ShortOf(double a, double b) { return a < b ? b - a : 0.0; }

std::string FormatInt(int64_t value) {
  char buf[24];
  auto result = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, result.ptr);
}

std::string FormatFixed(double value, int precision, int width) {
  if (std::isnan(value)) value = 0.0;
  if (std::isinf(value)) value = value > 0 ? DBL_MAX : -DBL_MAX;
  char buf[400];  // DBL_MAX has 309 digits before the point
  auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, precision);
  std::string out(buf, result.ptr);
  if (static_cast<int>(out.size()) < width) out.insert(0, width - out.size(), ' ');
  return out;
}

double RoundedFractionToFixed(double value, int precision) {
  if (std::isnan(value)) return 0.0;
  if (std::isinf(value)) return value > 0 ? DBL_MAX : -DBL_MAX;
  char buf[400];  // DBL_MAX has 309 digits before the point
  const std::to_chars_result written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, precision);
  double parsed = 0.0;
  std::from_chars(buf, written.ptr, parsed, std::chars_format::fixed);
  return parsed;
}

static std::string FormatLocal(std::time_t at, const char* format) {
  std::tm local{};
  localtime_r(&at, &local);
  char buf[32];
  std::size_t len = std::strftime(buf, sizeof buf, format, &local);
  return std::string(buf, len);
}

static std::string FormatNow(const char* format) { return FormatLocal(std::time(nullptr), format); }

// Every save stamps its row with this text, and a copy of a whole set saves
// thousands of rows a second: the local time is formatted once per second of
// the clock, per thread, not once per row.
std::string NowStamp() {
  thread_local std::time_t formattedSecond = -1;
  thread_local std::string stamp;
  const std::time_t now = std::time(nullptr);
  if (now != formattedSecond) {
    stamp = FormatLocal(now, "%Y%m%d-%H:%M:%S");
    formattedSecond = now;
  }
  return stamp;
}
std::string TodayYmd() { return FormatNow("%Y%m%d"); }
std::string TodayIso() { return FormatNow("%Y-%m-%d"); }

std::string AddDaysApprox(std::string_view date, int days) {
  if (days == 0) return std::string(date);
  int64_t year = ParseInt(SafeMid(date, 0, 4));
  int64_t month = ParseInt(SafeMid(date, 5, 2));
  int64_t day = ParseInt(SafeMid(date, 8, 2));
  if (days > 0) {
    day += days;
    if (day > 30) {
      int64_t q = (day - 1) / 30;
      month += q;
      day -= 30 * q;
    }
    if (month > 12) {
      int64_t q = (month - 1) / 12;
      year += q;
      month -= 12 * q;
    }
  } else {
    int64_t n = -int64_t(days);
    if (n >= day) {
      int64_t q = (n - day + 30) / 30;
      month -= q;
      day += 30 * q;
    }
    day -= n;
    if (month < 1) {
      int64_t q = (12 - month) / 12;
      year -= q;
      month += 12 * q;
    }
  }
  char buf[80];
  std::snprintf(buf, sizeof buf, "%lld-%02lld-%02lld", static_cast<long long>(year), static_cast<long long>(month),
                static_cast<long long>(day));
  return buf;
}

std::string LooseForm(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::string form(text);
  for (char& c : form) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return form;
}
