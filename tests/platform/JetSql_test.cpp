/*
 * Pins down, by exact string comparison, how Jet SQL is rewritten for an ODBC source and where
 * string literals begin and end. The table-driven tests pass each Jet statement through
 * JetSqlToOdbc and compare the whole result, so blanks and letter case count as much as the words.
 * The last two tests call the literal finder and single rewriting steps directly, which shows what
 * each does without the upper-casing. No database is opened and the tests share no state, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/JetSql.h"
#include "platform/SqlText.h"

namespace {

struct RewriteCase {
  std::string jet;
  // The exact expected text, including the double blanks that remain where a condition or a star
  // was taken out.
  std::string odbc;
};

TEST(JetSqlToOdbc, QuotesUpperCaseWildcardsDeleteStarAlwaysTrueAndBooleans) {
  // In the first case "1 and" goes but the blanks on both sides of it stay, hence two blanks after
  // WHERE. In the second nothing follows the condition, so WHERE goes with it.
  const RewriteCase cases[] = {
      {R"(select * from T where 1 and A = "x")", "SELECT * FROM T WHERE  A = 'x'"},
      {"select * from T where 1 order by A", "SELECT * FROM T  ORDER BY A"},
      {R"(delete * from T where A = "x")", "DELETE  FROM T WHERE A = 'x'"},
      {"select * from T where A like 'ab*'", "SELECT * FROM T WHERE A LIKE 'ab%'"},
      {R"(select * from T where A like "ab*")", "SELECT * FROM T WHERE A LIKE 'ab%'"},
      {"update T set A = TRUE where B = FALSE", "UPDATE T SET A = 1 WHERE B = 0"},
      {"Update UserInfo set UserInfo.active = \"N\" ", "UPDATE USERINFO SET USERINFO.ACTIVE = 'N' "},
  };
  for (const auto& c : cases) EXPECT_EQ(JetSqlToOdbc(c.jet), c.odbc) << c.jet;
}

TEST(JetSqlToOdbc, LiteralsKeepTheirCharactersAndCase) {
  // A doubled double quote becomes a single one, while an apostrophe must be doubled once the
  // literal is in single quotes. A quote that is never closed opens no literal, so the text after
  // it is upper-cased like any other.
  const RewriteCase cases[] = {
      {R"(select a from t where b = "It's")", "SELECT A FROM T WHERE B = 'It''s'"},
      {R"(select a from t where b = "say ""hi""")", R"(SELECT A FROM T WHERE B = 'say "hi"')"},
      {"select a from t where b = 'it''s'", "SELECT A FROM T WHERE B = 'it''s'"},
      {"select a from t where b = 'mixed Case true'", "SELECT A FROM T WHERE B = 'mixed Case true'"},
      {"select a from t where b = \"unclosed", "SELECT A FROM T WHERE B = \"UNCLOSED"},
      {"select a, b from t", "SELECT A, B FROM T"},
  };
  for (const auto& c : cases) EXPECT_EQ(JetSqlToOdbc(c.jet), c.odbc) << c.jet;
}

TEST(JetSqlToOdbc, WildcardsChangeOnlyInLikePatterns) {
  // A star outside a literal, as in count(*) or 1 * 2, is no wildcard, and a literal that does not
  // follow LIKE keeps its star and question mark.
  const RewriteCase cases[] = {
      {"select * from t where a like '*ab?c*'", "SELECT * FROM T WHERE A LIKE '%ab_c%'"},
      {"select * from t where a not like \"x*\"", "SELECT * FROM T WHERE A NOT LIKE 'x%'"},
      {"update t set a = 'star*' where b = 'q?'", "UPDATE T SET A = 'star*' WHERE B = 'q?'"},
      {"insert into t values ('a*', 'b?')", "INSERT INTO T VALUES ('a*', 'b?')"},
      {"select count(*) from t", "SELECT COUNT(*) FROM T"},
      {"select * from t where a = 1 * 2", "SELECT * FROM T WHERE A = 1 * 2"},
  };
  for (const auto& c : cases) EXPECT_EQ(JetSqlToOdbc(c.jet), c.odbc) << c.jet;
}

TEST(JetSqlToOdbc, OnlyTheFirstAlwaysTrueConditionAfterWhereGoes) {
  // The 1 needs a blank after it to be dropped, so a statement that ends right at "where 1" keeps
  // it. "or(" still counts as the connecting word, but "andx" does not: there WHERE goes and ANDX
  // stays.
  const RewriteCase cases[] = {
      {"select * from t where 1 ", "SELECT * FROM T  "},
      {"select * from t where 1", "SELECT * FROM T WHERE 1"},
      {"select * from t where 1 or(a=2)", "SELECT * FROM T WHERE (A=2)"},
      {"select * from t where 1 andx = 2", "SELECT * FROM T  ANDX = 2"},
      {"select * from t where a = 1 and 1 = 1", "SELECT * FROM T WHERE A = 1 AND 1 = 1"},
      {"select * from t where 1 and a = ' 1 ' and 1 ", "SELECT * FROM T WHERE  A = ' 1 ' AND 1 "},
      {"select * from t where b = ' 1 ' and c = 2", "SELECT * FROM T WHERE B = ' 1 ' AND C = 2"},
      {" 1 = 1", " 1 = 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(JetSqlToOdbc(c.jet), c.odbc) << c.jet;
}

TEST(JetSqlToOdbc, BooleanWordsOnlyAfterBlankOrEquals) {
  // After "(", "," or ">" the words stay words, and TRUEQTY shows that a mere prefix does not
  // count.
  const RewriteCase cases[] = {
      {"select * from t where a=true", "SELECT * FROM T WHERE A=1"},
      {"select * from t where a in(true,false)", "SELECT * FROM T WHERE A IN(TRUE,FALSE)"},
      {"select * from t where a <>false", "SELECT * FROM T WHERE A <>FALSE"},
      {"select * from t where a = 'true'", "SELECT * FROM T WHERE A = 'true'"},
      {"select truename from t where a = trueqty", "SELECT TRUENAME FROM T WHERE A = TRUEQTY"},
  };
  for (const auto& c : cases) EXPECT_EQ(JetSqlToOdbc(c.jet), c.odbc) << c.jet;
}

TEST(JetSqlToOdbc, DoubleByteTextOutsideLiteralsIsNotUpperCased) {
  // "尼" is 0xC4 0xE1 and "乇" 0x81 0x5B; "亍" is 0x81 0x61 ("a" as trail byte).
  std::string jet = "select 亍 from t where x = \"亍a\"";
  // Upper-casing byte by byte would turn the trail byte 0x61 into 0x41 and so make another
  // character.
  std::string odbc = "SELECT 亍 FROM T WHERE X = '亍a'";
  EXPECT_EQ(JetSqlToOdbc(jet), odbc);
  // A trail byte "T" of a double-byte character before "RUE" is not the word TRUE.
  std::string trail = std::string("select * from t where a = \x81TRUE");
  EXPECT_EQ(JetSqlToOdbc(trail), std::string("SELECT * FROM T WHERE A = \x81TRUE"));
}

TEST(SqlText, FindsLiteralsOfBothKinds) {
  auto literals = FindSqlLiterals(R"(a 'b''c' "d""e" 'open)");
  ASSERT_EQ(literals.size(), 2u);
  // Offsets count from 0 and end is one past the closing quote: 'b''c' fills 2 to 7, so its end is
  // 8.
  EXPECT_EQ(literals[0].begin, 2u);
  EXPECT_EQ(literals[0].end, 8u);
  EXPECT_EQ(literals[1].begin, 9u);
  EXPECT_EQ(literals[1].end, 15u);
}

TEST(SqlText, DaoFormKeepsCaseAndTranslatesTheSameWay) {
  // With false as second argument the text outside literals keeps its case.
  EXPECT_EQ(NormalizeSqlLiterals(R"(select * from t where a = "It's")", false), "select * from t where a = 'It''s'");
  EXPECT_EQ(DropDeleteStar("  delete * from t"), "  delete  from t");
  EXPECT_EQ(DropDeleteStar("select * from t"), "select * from t");
  EXPECT_EQ(ReplaceBooleanWords("update t set a = true where b = False"), "update t set a = 1 where b = 0");
  EXPECT_EQ(TranslateLikeWildcards("select * from t where a Like 'x*y?'"), "select * from t where a Like 'x%y_'");
}

}  // namespace
