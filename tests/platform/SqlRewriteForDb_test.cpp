/*
 * Checks text rewrites that adapt SQL for a database, without opening one. Each table pairs an
 * input with the exact output, so blanks and letter case count too. The results expected for the
 * Jet dialect also contain the effects of the SET and blank-matching rewrites.
 */
#include <gtest/gtest.h>

#include "platform/JetSql.h"
#include "platform/SqlText.h"

namespace {

struct RewriteCase {
  const char* in;
  const char* out;
};

// Commas inside f(1, 2), text in quotes and the dot of 1.5 must not be taken for a target; the
// WHERE part keeps its qualifiers.
TEST(StripSetQualifiers, DropsTheTableBeforeEachTarget) {
  const RewriteCase cases[] = {
      {"UPDATE T SET T.A = 1, T.B = 'x' WHERE  T.K = 'k'", "UPDATE T SET A = 1, B = 'x' WHERE  T.K = 'k'"},
      {"Update UserInfo set UserInfo.active = 'N' ", "Update UserInfo set active = 'N' "},
      {"UPDATE T SET A = 'T.B = 1', T.C = f(1, 2), T.D = 3", "UPDATE T SET A = 'T.B = 1', C = f(1, 2), D = 3"},
      {"UPDATE T SET A = 1", "UPDATE T SET A = 1"},
      {"SELECT T.A FROM T", "SELECT T.A FROM T"},
      {"UPDATE T SET T.A = 1.5", "UPDATE T SET A = 1.5"},
  };
  for (const RewriteCase& c : cases) EXPECT_EQ(StripSetQualifiers(c.in), c.out) << c.in;
}

// An assignment in SET and a comparison with a literal on the left stay as they are, and '''' is
// one quote, not an empty text.
TEST(MatchBlankForEmptyText, EmptyComparedTextAlsoMatchesOneBlank) {
  const RewriteCase cases[] = {
      {"select * from T where A = '' and B = 'x'", "select * from T where A IN ('', ' ') and B = 'x'"},
      {"UPDATE T SET T.A = '' WHERE  T.K = ''", "UPDATE T SET T.A = '' WHERE  T.K IN ('', ' ')"},
      {"select * from T where A <> '' or B='' ", "select * from T where A <> '' or B IN ('', ' ') "},
      {"select * from T where A = ''''", "select * from T where A = ''''"},
      {"select * from T where A = ' '", "select * from T where A = ' '"},
      {"select * from T where 'x' = ''", "select * from T where 'x' = ''"},
      {"insert into T values ('', '')", "insert into T values ('', '')"},
  };
  for (const RewriteCase& c : cases) EXPECT_EQ(MatchBlankForEmptyText(c.in), c.out) << c.in;
}

// Blanks may follow a closing semicolon, but a lone literal there already counts as a second
// statement.
TEST(HoldsOneStatement, RefusesASecondStatementOutsideLiterals) {
  EXPECT_TRUE(HoldsOneStatement("delete from T"));
  EXPECT_TRUE(HoldsOneStatement("delete from T; "));
  EXPECT_TRUE(HoldsOneStatement("insert into T values ('a;b')"));
  EXPECT_FALSE(HoldsOneStatement("delete from T; delete from U"));
  EXPECT_FALSE(HoldsOneStatement("delete from T;'x'"));
}

// An asterisk becomes % only in a LIKE pattern; dropping the one after delete leaves both blanks
// around it.
TEST(JetSqlToSqlite, RewritesTheJetDialectAndKeepsCase) {
  const RewriteCase cases[] = {
      {"delete * from T where A = \"x\"", "delete  from T where A = 'x'"},
      {"select * from T where A like \"ab*\" and B = \"v*\"", "select * from T where A like 'ab%' and B = 'v*'"},
      {"update T set T.A = TRUE where B = FALSE", "update T set A = 1 where B = 0"},
      {"insert into T values (\"it's\", \"*\")", "insert into T values ('it''s', '*')"},
      {"select * from T where Code = \"\"", "select * from T where Code IN ('', ' ')"},
  };
  for (const RewriteCase& c : cases) EXPECT_EQ(JetSqlToSqlite(c.in), c.out) << c.in;
}

}  // namespace
