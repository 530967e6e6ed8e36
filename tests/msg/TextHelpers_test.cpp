/*
 * Checks the text, number and date helpers, mostly with tables of inputs and expected results. The
 * number readers are held to two standards: fixed tables for lenient input, and strtod or a
 * formatted text read back for precision. Generated values come from a fixed seed, so a failure
 * repeats. The time stamp tests read the real clock and one of them waits for the next second.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <regex>
#include <string>
#include <vector>

#include "msg/TextHelpers.h"

namespace {

// CutToken returns the part before the delimiter and shortens the source to what follows it.
// Without a delimiter the whole source is the token and the source becomes empty, so a caller
// cannot tell an exhausted source from an empty token by the result alone.
TEST(CutToken, CutsAtTheFirstDelimiterAndKeepsEmptyTokens) {
  std::string source = "a,,b";
  EXPECT_EQ(CutToken(source, ","), "a");
  EXPECT_EQ(CutToken(source, ","), "");
  EXPECT_EQ(CutToken(source, ","), "b");
  EXPECT_EQ(source, "");
  EXPECT_EQ(CutToken(source, ","), "");

  std::string noComma = "abc";
  EXPECT_EQ(CutToken(noComma, ","), "abc");
  EXPECT_EQ(noComma, "");

  std::string leading = ",x";
  EXPECT_EQ(CutToken(leading, ","), "");
  EXPECT_EQ(leading, "x");

  std::string crlf = "line\r\nnext";  // a set of two characters is a set
  // Just the "\r" is consumed here. The "\n" stays at the front and yields an empty token on the
  // next call.
  EXPECT_EQ(CutToken(crlf, "\r\n"), "line");
  EXPECT_EQ(CutToken(crlf, "\r\n"), "");
  EXPECT_EQ(crlf, "next");
}

TEST(CutToken, TrailByteNeverMatchesAnAsciiDelimiter) {
  // "乇" is 0x81 0x5B ("[" as trail byte); "@" 0x40 and "|" 0x7C are trail bytes too.
  std::string source = "\x81[x[y";
  // The first "[" belongs to the character begun by 0x81, so the cut falls on the second one. A
  // plain byte search would split the character in two.
  EXPECT_EQ(CutToken(source, "["), "\x81[x");
  EXPECT_EQ(source, "y");
  std::string pipes = "\x95|\x96@a|b";
  // Both pairs, 0x95 with "|" and 0x96 with "@", are skipped as characters; the cut comes at the
  // "|" after the "a".
  EXPECT_EQ(CutToken(pipes, "|@"), "\x95|\x96@a");
  // A double-byte character can itself be the delimiter: the full-width comma.
  std::string fullWidth = "甲，乙";
  EXPECT_EQ(CutToken(fullWidth, "，"), "甲");
  EXPECT_EQ(fullWidth, "乙");
}

// A start below 0 is read as 0 without shortening the count, so (-3, 2) gives "ab" and not an
// empty text. A start at the end, or a count of 0 or less, gives an empty text.
TEST(SafeMid, NeverFails) {
  EXPECT_EQ(SafeMid("abcdef", 4, 10), "ef");
  EXPECT_EQ(SafeMid("abcdef", 6, 1), "");
  EXPECT_EQ(SafeMid("abcdef", 2, 0), "");
  EXPECT_EQ(SafeMid("abcdef", -3, 2), "ab");
  EXPECT_EQ(SafeMid("abcdef", 1, -1), "");
  EXPECT_EQ(SafeMidFrom("abc", 3), "");
  EXPECT_EQ(SafeMidFrom("abc", 1), "bc");
  EXPECT_EQ(SafeMidFrom("abc", -1), "abc");
}

// Blanks and ASCII commas are dropped before reading, so "1 000" is 1000. ParseInt then stops at a
// point or an exponent, which ParseDouble reads on: "1e3" is 1 for the one and 1000 for the other.
// A "D" works as an exponent mark like "E", and an exponent without digits is ignored.
TEST(LenientNumbers, DropBlanksAndCommasAndReadTheLeadingNumber) {
  struct Case {
    const char* text;
    int32_t whole;
    double real;
  } cases[] = {
      {" 1,000 ", 1000, 1000.0},
      {"1 000", 1000, 1000.0},
      {"12.7", 12, 12.7},
      {"1e3", 1, 1000.0},
      {"1D2", 1, 100.0},
      {"2.5E-1", 2, 0.25},
      {"1，234", 1, 1.0},  // the full-width comma ends the number
      {"abc", 0, 0.0},
      {"", 0, 0.0},
      {"１２", 0, 0.0},  // full-width digits
      {"-42", -42, -42.0},
      {"+7", 7, 7.0},
      {"\t-3\t", -3, -3.0},
      {"1\t2", 1, 1.0},  // a tab inside stays and ends the number
      {"inf", 0, 0.0},
      {"nan", 0, 0.0},
      {"0x10", 0, 0.0},
      {"1e", 1, 1.0},
      {".5", 0, 0.5},
      {"-", 0, 0.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseInt(c.text), c.whole) << c.text;
    EXPECT_DOUBLE_EQ(ParseDouble(c.text), c.real) << c.text;
  }
}

// The rounding that every save applies to a number gives what its fixed
// text read back gives, bit for bit: whole numbers, halves at the tenth
// decimal, the extremes, and a spread of values of every magnitude.
TEST(RoundedToFixed, IsTheFixedTextReadBack) {
  // The list includes 4503599627370495.5, the largest double that still has a fraction, and values
  // about 2 to the 53rd, where neighbouring whole numbers stop being distinct. For NaN the text
  // read back must be an ordinary number, since the comparison below is never true for NaN.
  std::vector<double> values = {0.0,
                                -0.0,
                                1.0,
                                -7.0,
                                0.1 + 0.2,
                                1.0 / 3,
                                2.5e-11,
                                5e-11,
                                1.00000000005,
                                4.35,
                                123456.1234567891,
                                9007199254740992.0,
                                9007199254740991.0,
                                -9007199254740991.0,
                                -9007199254740992.0,
                                4503599627370495.5,
                                -4503599627370495.5,
                                1e15,
                                9007199254740993.0 + 0.5,
                                1e15 + 0.3,
                                1e300,
                                -1e300,
                                DBL_MAX,
                                -DBL_MAX,
                                DBL_MIN,
                                5e-324,
                                HUGE_VAL,
                                -HUGE_VAL,
                                std::nan("")};
  std::uint64_t state = 88172645463325252ull;
  for (int n = 0; n < 200000; ++n) {
    // A xorshift step: the same seed gives the same values on each run. The state must not be
    // zero, or it would stay zero.
    state ^= state << 13, state ^= state >> 7, state ^= state << 17;
    // The upper 53 bits divided by 2 to the 53rd give a fraction from 0 up to but not including 1,
    // with no rounding. The exponent added next runs from -60 to 59.
    const double mantissa = static_cast<double>(state >> 11) / 9007199254740992.0;
    values.push_back((n % 2 ? -1 : 1) * std::ldexp(mantissa, static_cast<int>(state % 120) - 60));
  }
  for (double value : values) {
    const double expected = ParseDouble(FormatFixed(value, 10));
    const double rounded = RoundedToFixed(value, 10);
    // The sign needs its own check because 0.0 == -0.0 is true, and a small negative value may
    // round to a negative zero.
    EXPECT_EQ(std::signbit(rounded), std::signbit(expected)) << value;
    EXPECT_TRUE(rounded == expected) << FormatFixed(value, 20) << ": " << rounded << " against " << expected;
  }
}

// A plain decimal (a database's text of a number) reads as strtod reads it,
// bit for bit: the texts that a save writes, whole numbers about the most
// digits that are read by hand, long runs of digits, and numbers past the
// ends of the doubles' range.
TEST(LenientNumbers, PlainDecimalsReadAsStrtodReadsThem) {
  // Some texts have no exact double: 9007199254740993 lies halfway between two of them and reads
  // as 9007199254740992. The one with 330 zeros after the point is below the smallest double and
  // reads as 0, and those with 400 zeros overflow.
  std::vector<std::string> texts = {"0",
                                    "-0",
                                    "-000000000000000",
                                    "999999999999999",
                                    "-999999999999999",
                                    "1000000000000000",
                                    "0000000000000001",
                                    "-7",
                                    "007.50",
                                    "0.1",
                                    "9007199254740993",
                                    "-123456.12345678912345",
                                    "0." + std::string(330, '0') + "1",
                                    "1" + std::string(400, '0'),
                                    "-1" + std::string(400, '0') + ".5"};
  std::uint64_t state = 88172645463325252ull;
  for (int n = 0; n < 20000; ++n) {
    state ^= state << 13, state ^= state >> 7, state ^= state << 17;
    const double mantissa = static_cast<double>(state >> 11) / 9007199254740992.0;
    const double value = (n % 2 ? -1 : 1) * std::ldexp(mantissa, static_cast<int>(state % 120) - 60);
    // Takes from 0 to 10 decimals in turn, so whole numbers without a point come up as well.
    texts.push_back(FormatFixed(value, n % 11));
    char shortest[64];
    // to_chars writes no terminating zero, so the string is built from the start of the buffer up
    // to the returned end.
    texts.emplace_back(shortest,
                       std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::fixed).ptr);
  }
  for (const std::string& text : texts) {
    double expected = std::strtod(text.c_str(), nullptr);
    // strtod gives infinity on overflow, whereas ParseDouble stops at the largest finite double,
    // so the expected value is brought to that rule first.
    if (std::isinf(expected)) expected = expected > 0 ? DBL_MAX : -DBL_MAX;
    const double read = ParseDouble(text);
    // Comparing the bytes tells -0 from 0, which == would let pass.
    EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << text;
  }
}

TEST(LenientNumbers, ClampWholeNumbersAndNeverGiveInfinity) {
  EXPECT_EQ(ParseInt("2147483647"), INT32_MAX);
  EXPECT_EQ(ParseInt("2147483648"), INT32_MAX);
  EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
  EXPECT_EQ(ParseInt("-99999999999999999999"), INT32_MIN);
  EXPECT_EQ(ParseDouble("1e999"), DBL_MAX);
  EXPECT_EQ(ParseDouble("-1e999"), -DBL_MAX);
  EXPECT_EQ(ParseDouble("1e-999"), 0.0);
}

// Unlike ParseInt, this reader drops nothing inside the number: "1,234" gives 1, not 1234. Leading
// blanks and tabs are skipped, but a sign must be followed directly by a digit, so "- 5" gives 0.
TEST(LeadingNumbers, StopAtTheFirstByteThatIsNoDigit) {
  struct Case {
    const char* text;
    int32_t whole;
  } cases[] = {{"1,234", 1}, {" \t-12x", -12}, {"+7", 7},  {"1 234", 1},
               {"- 5", 0},   {"", 0},          {"abc", 0}, {"99999999999", INT32_MAX}};
  for (const Case& c : cases) EXPECT_EQ(ParseLeadingInt(c.text), c.whole) << c.text;
}

TEST(Formatting, MatchesPrintf) {
  EXPECT_EQ(FormatInt(-100), "-100");
  EXPECT_EQ(FormatInt(0), "0");
  // The third argument is a least width: 1.5 with ten decimals has 12 characters, so 8 blanks are
  // put before it.
  EXPECT_EQ(FormatFixed(1.5, 10, 20), "        1.5000000000");
  EXPECT_EQ(FormatFixed(-0.125, 8), "-0.12500000");
  EXPECT_EQ(FormatFixed(2.0 / 3.0, 8), "0.66666667");
}

// Each function returns the difference in its own direction and 0 otherwise, so at most one of the
// two is positive for the same pair.
TEST(Differences, SplitIntoPositiveAndNegativeParts) {
  EXPECT_EQ(ExcessOver(5, 3), 2.0);
  EXPECT_EQ(ExcessOver(3, 5), 0.0);
  EXPECT_EQ(ShortOf(3, 5), 2.0);
  EXPECT_EQ(ShortOf(5, 3), 0.0);
  EXPECT_EQ(ShortOf(4, 4), 0.0);
}

TEST(TimeStamps, HaveTheirForms) {
  EXPECT_TRUE(std::regex_match(NowStamp(), std::regex(R"(\d{8}-\d\d:\d\d:\d\d)"))) << NowStamp();
  EXPECT_TRUE(std::regex_match(TodayYmd(), std::regex(R"(\d{8})")));
  EXPECT_TRUE(std::regex_match(TodayIso(), std::regex(R"(\d{4}-\d\d-\d\d)")));
}

// The stamp of every save is the time of the save, to the second, however
// many saves come within one second.
TEST(TimeStamps, TheSaveStampFollowsTheClock) {
  auto formatted = [](std::time_t at) {
    std::tm local{};
    localtime_r(&at, &local);
    char text[32];
    // strftime returns the length without the terminating zero, which is the length the string
    // needs.
    return std::string(text, std::strftime(text, sizeof text, "%Y%m%d-%H:%M:%S", &local));
  };
  const std::time_t first = std::time(nullptr);
  // This call takes a stamp before the wait, so a stamp kept from then would show up in the last
  // comparison.
  EXPECT_EQ(NowStamp().size(), formatted(first).size());
  std::time_t now;
  while ((now = std::time(nullptr)) == first) usleep(5000);
  const std::string later = NowStamp();
  // Read after the stamp to bound it from above. The form has fixed widths and runs from year to
  // second, so comparing the strings compares the times.
  const std::time_t after = std::time(nullptr);
  // Within the seconds read around it, however long the machine took between them.
  EXPECT_TRUE(formatted(now) <= later && later <= formatted(after)) << later;
  EXPECT_NE(later, formatted(first));
}

// The day is moved by the shift and then brought into 1 to 30 by whole months: 2024-01-10 less 40
// is day -30, two months up is day 30, hence 2023-11-30. February can so get a day 30, and 31 May
// plus 1 is 2 June. A shift of 0 returns "bad" unchanged; otherwise its unreadable parts count as
// 0.
TEST(AddDaysApprox, ShiftsOnThirtyDayMonths) {
  struct Case {
    const char* date;
    int days;
    const char* result;
  } cases[] = {
      {"2024-01-25", 10, "2024-02-05"},
      {"2024-12-25", 10, "2025-01-05"},
      {"2024-03-05", -5, "2024-02-30"},
      {"2024-01-10", -40, "2023-11-30"},
      {"2024-05-31", 1, "2024-06-02"},
      {"2024-05-31", -1, "2024-05-30"},
      {"2024-01-30", 1, "2024-02-01"},
      {"2024-03-05", -10, "2024-02-25"},
      {"2024-01-01", 60, "2024-03-01"},
      {"2024-01-05", -5, "2023-12-30"},
      {"2024-01-01", 720, "2026-01-01"},
      {"bad", 0, "bad"},
      {"bad", 1, "0-00-01"},
  };
  for (const auto& c : cases) EXPECT_EQ(AddDaysApprox(c.date, c.days), c.result) << c.date << " " << c.days;
}

TEST(AddDaysApprox, ExtremeShiftsStayWellFormed) {
  // The lowest shift goes back almost six million years of 360 days, so the year may carry a minus
  // sign.
  EXPECT_TRUE(std::regex_match(AddDaysApprox("2024-01-01", INT32_MIN), std::regex(R"(-?\d+-\d\d-\d\d)")));
  EXPECT_TRUE(std::regex_match(AddDaysApprox("2024-01-01", INT32_MAX), std::regex(R"(\d+-\d\d-\d\d)")));
}

}  // namespace
