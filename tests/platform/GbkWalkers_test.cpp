// Sanitizer runs: address
// The GBK walkers pair a lead byte only with a valid trail byte, so that a
// quote, a field end or any other byte after a stray lead byte stays what it
// is for the database and for the message body. Random texts check that the
// walkers and SQLite agree on where every literal ends.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <random>

#include "msg/MsgHeader.h"
#include "msg/TextHelpers.h"
#include "platform/Dao.h"
#include "platform/Gbk.h"
#include "platform/JetSql.h"
#include "platform/SqlText.h"

namespace {

TEST(GbkWalkers, ALeadBytePairsOnlyWithAValidTrailByte) {
  const struct {
    const char* text;
    std::size_t length;
  } cases[] = {
      {"\xD5\x41", 2}, {"\xD5\x61", 2}, {"\x81\x40", 2}, {"\xFE\xFE", 2}, {"\xD5\x7E", 2}, {"\xD5\x80", 2},
      {"\xD5'", 1},    {"\xD5\"", 1},   {"\xD5\x08", 1}, {"\xD5\x7F", 1}, {"\xD5\xFF", 1}, {"\xD5\x3F", 1},
      {"\xD5", 1},     {"\x80\x41", 1}, {"\xFF\x41", 1}, {"a\xD5", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(gbk::CharLen(c.text, 0), c.length) << c.text;
}

TEST(GbkWalkers, AQuoteAfterALeadByteEndsTheLiteral) {
  const std::string sql = "select * from T where a = '\xD5' OR 1=1 --'";
  std::vector<SqlLiteral> literals = FindSqlLiterals(sql);
  ASSERT_EQ(literals.size(), 1u);
  EXPECT_EQ(sql.substr(literals[0].begin, literals[0].end - literals[0].begin), "'\xD5'");
  // The second double quote opens no literal (it is never closed) and stays as it is.
  EXPECT_EQ(JetSqlToSqlite("select * from T where a = \"\xD5\" OR 1=1 --\""),
            "select * from T where a = '\xD5' OR 1=1 --\"");
  EXPECT_EQ(QuotedSqlText("\xD5'x"), "'\xD5''x'");
}

TEST(GbkWalkers, AFieldEndAfterALeadByteStillEndsTheField) {
  std::string body = "AB\xD5\x08name\x08";
  EXPECT_EQ(CutToken(body, std::string_view(&kFieldEnd, 1)), "AB\xD5");
  EXPECT_EQ(CutToken(body, std::string_view(&kFieldEnd, 1)), "name");
  EXPECT_EQ(body, "");
}

TEST(GbkWalkers, PathSeparatorsButNotSecondBytes) {
  EXPECT_EQ(gbk::SlashSeparators("Data\\data1.mdb"), "Data/data1.mdb");
  EXPECT_EQ(gbk::SlashSeparators("\x95\\x\\y"), "\x95\\x/y");  // 0x95 0x5C is one character
}

// Bytes that matter to the walkers, and some that do not.
std::string RandomText(std::mt19937& random, std::size_t maxLength) {
  static const unsigned char kBytes[] = {0x81, 0xD5, 0xFE, 0xFF, 0x80, 0x7F, 0x40, 0x41, 0x61, 0x5C, 0x27,
                                         0x22, 0x08, 0x2A, 0x3F, 0x3B, 0x20, 0x2D, 0x0A, 0x31, 0xB0, 0xA1};
  std::uniform_int_distribution<std::size_t> length(0, maxLength);
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kBytes - 1);
  std::string text(length(random), ' ');
  for (char& c : text) c = static_cast<char>(kBytes[pick(random)]);
  return text;
}

TEST(GbkWalkersFuzz, FieldsCutAtEveryFieldEnd) {
  std::mt19937 random(20261217);
  for (int round = 0; round < 20000; ++round) {
    const std::string text = RandomText(random, 24);
    std::string rest = text, joined;
    std::size_t tokens = 0;
    while (true) {
      joined += CutToken(rest, std::string_view(&kFieldEnd, 1));
      ++tokens;
      if (rest.empty()) break;
      joined.push_back(kFieldEnd);
    }
    const std::size_t ends = std::count(text.begin(), text.end(), kFieldEnd);
    // A text ending in a field end gives no token after it.
    EXPECT_EQ(tokens, ends + (text.empty() || text.back() != kFieldEnd ? 1 : 0)) << round;
    EXPECT_EQ(joined + (text.empty() || text.back() != kFieldEnd ? "" : std::string(1, kFieldEnd)), text) << round;
  }
}

// The character at pos, as the walk by characters sees it.
std::string_view CharAt(std::string_view text, std::size_t pos) { return text.substr(pos, gbk::CharLen(text, pos)); }

// Where a search by whole characters finds one of the set's characters.
std::size_t FindAnyOfByCharacters(std::string_view text, std::string_view charSet) {
  for (std::size_t pos = 0; pos < text.size(); pos += gbk::CharLen(text, pos)) {
    for (std::size_t at = 0; at < charSet.size(); at += gbk::CharLen(charSet, at)) {
      if (CharAt(text, pos) == CharAt(charSet, at)) return pos;
    }
  }
  return std::string::npos;
}

// Sets of bytes that never belong to a double-byte character are searched
// byte by byte; the others character by character. Both find what the walk
// by characters finds, and the cut of a view gives the cut of a string.
TEST(GbkWalkersFuzz, SearchesFindWhatTheWalkByCharactersFinds) {
  const std::string sets[] = {
      std::string(1, kFieldEnd), ",", "\n", ";\n", "\x08,", "[", "|@", "\\", "\x08\\", "\xB0\xA1"};
  std::mt19937 random(1218);
  for (int round = 0; round < 20000; ++round) {
    const std::string text = RandomText(random, 24);
    const std::string& set = sets[round % std::size(sets)];
    EXPECT_EQ(gbk::FindAnyOf(text, set), FindAnyOfByCharacters(text, set)) << round;
    std::string rest = text;
    std::string_view restView = text;
    while (!rest.empty()) {
      const std::string token = CutToken(rest, set);
      ASSERT_EQ(CutToken(restView, set), token) << round;
      ASSERT_EQ(restView, rest) << round;
    }
  }
}

// Any text quoted by the one quoting helper, or written as a Jet double-quoted
// literal, comes back from the database file unchanged, and the walkers see
// the literal end where SQLite ends it.
TEST(GbkWalkersFuzz, QuotedTextsComeBackWholeThroughTheRewrite) {
  CDaoDatabase database;
  database.Create(":memory:");
  CDaoRecordset rows(&database);
  std::mt19937 random(1217);
  for (int round = 0; round < 5000; ++round) {
    const std::string value = RandomText(random, 16);
    const std::string quoted = QuotedSqlText(value);
    const std::string sql = "select " + quoted + " as v, 'z' as w";
    std::vector<SqlLiteral> literals = FindSqlLiterals(sql);
    ASSERT_EQ(literals.size(), 2u) << round;
    EXPECT_EQ(literals[0].end - literals[0].begin, quoted.size()) << round;

    std::string jet = "\"";
    for (char c : value) jet += c == '"' ? std::string("\"\"") : std::string(1, c);
    for (const std::string& statement : {sql, "select " + jet + "\" as v, \"z\" as w"}) {
      rows.Open(DaoOpenType::Snapshot, statement);
      ASSERT_EQ(rows.GetRecordCount(), 1) << round;
      EXPECT_EQ(rows.GetFieldValue(0).text, value) << round;
      EXPECT_EQ(rows.GetFieldValue(1).text, "z") << round;
      rows.Close();
    }
  }
}

}  // namespace
