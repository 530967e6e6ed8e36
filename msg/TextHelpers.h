#pragma once
// Program-wide text, number and time helpers. All are pure except the clock
// readers; numbers are read and written in the C locale whatever the
// environment's locale is.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Gbk.h"  // IsWhiteSpace

// The text without white space at either end.
std::string_view TrimWhiteSpace(std::string_view text);

// Cuts the first token off source at the first character (GBK-aware) that is
// one of delimiters; the delimiter is consumed. Without one, the whole source
// is the token and source becomes empty. Empty tokens are returned, not skipped.
std::string CutToken(std::string& source, std::string_view delimiters);
// The same cut on a view of the text: the token is a view into it, and
// source moves past the delimiter.
std::string_view CutToken(std::string_view& source, std::string_view delimiters);

// Substrings that never fail: a start at or past the end gives "", a count
// past the end gives the rest; a negative start counts as 0, a negative count
// gives "".
std::string SafeMidFrom(std::string_view text, int start);
std::string SafeMid(std::string_view text, int start, int count);

// A text in the form in which any two texts that a store holds equal agree:
// ASCII letters small, also a double-byte character's second byte (a file
// compares letters without regard to case, a file of an earlier version
// such bytes too), trailing blanks dropped (the match of an empty text takes
// "" and " " alike). Texts of different forms differ on every store.
std::string LooseForm(std::string_view text);

// Lenient numbers: outer white space, every "," and every blank are removed,
// then the longest leading decimal number is read; anything else reads as 0.
// Whole numbers are clamped to 32 bits; doubles are never inf or nan.
int32_t ParseInt(std::string_view text);
double ParseDouble(std::string_view text);
// A whole number as atol reads it: leading white space, an optional sign and
// the digits up to the first other byte ("1,234" gives 1); no digits give 0.
// Clamped to 32 bits.
int32_t ParseLeadingInt(std::string_view text);

// The positive and the negative part of a - b.
double ExcessOver(double a, double b);
double ShortOf(double a, double b);

// Number formatting as printf's "%d" and "%W.Pf" give it, in the C locale.
std::string FormatInt(int64_t value);
std::string FormatFixed(double value, int precision, int width = 0);
// ParseDouble(FormatFixed(value, precision)): the value as its fixed text
// with that many decimals reads back, without the texts for a whole number.
// A whole number below 2^53 is its own fixed text and reads back as itself
// (NaN and the infinities fail the first test): it is answered inline, since
// a save rounds every number of its row and most numbers of the books are
// whole, most of them 0.
double RoundedFractionToFixed(double value, int precision);
inline double RoundedToFixed(double value, int precision) {
  constexpr double kExactWholes = 9007199254740992.0;
  if (std::fabs(value) < kExactWholes && static_cast<double>(static_cast<int64_t>(value)) == value) return value;
  return RoundedFractionToFixed(value, precision);
}

// The current local time as "%Y%m%d-%H:%M:%S", "%Y%m%d" and "%Y-%m-%d".
std::string NowStamp();
std::string TodayYmd();
std::string TodayIso();

// Shifts a "%Y-%m-%d" date by days on a calendar of 30-day months and
// 12-month years; 0 days returns the text unchanged.
std::string AddDaysApprox(std::string_view date, int days);
