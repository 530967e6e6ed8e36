// Sanitizer runs: address
// Selections of many whole rows (OpenManyRows, which the working copy reads
// through): the rows, their values and their order are those of OpenRows on
// every backend, where PostgreSQL sends each row as one text; and a row's text
// splits into exactly the values that the driver gives column by column.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "db/FieldAccess.h"
#include "db/PostgresValues.h"
#include "db/RowTestUtil.h"
#include "records/account/CACSumCheckRec.h"
#include "records/account/CACSumRec.h"

namespace {

using row_test::AccountSetFixture;
using row_test::Backend;
using row_test::BodyOf;

TEST(RowText, SplitsIntoItsValuesOrRefusesAnotherCount) {
  struct Case {
    std::string row;
    bool splits;
    std::vector<std::string> values;  // three
  } cases[] = {
      {"(a,1.5,-2)", true, {"a", "1.5", "-2"}},
      {"(,\"\",x)", true, {"", "", "x"}},  // NULL and an empty text alike
      {"(\"a,b\",\"(c)\",\" \")", true, {"a,b", "(c)", " "}},
      {"(\"say \"\"hi\"\"\",\"back\\\\slash\",\"\"\"\")", true, {"say \"hi\"", "back\\slash", "\""}},
      // A GBK character whose second byte is a backslash, doubled by the server.
      {"(\"\x95\\\\\",NaN,-Infinity)", true, {"\x95\\", "NaN", "-Infinity"}},
      {"(,,)", true, {"", "", ""}},
      {"(a,b)", false, {}},
      {"(a,b,c,d)", false, {}},
      {"a,b,c", false, {}},
      {"(\"a,b,c)", false, {}},
      {"(\"a\"x,b,c)", false, {}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> values(3, "stale");
    ASSERT_EQ(SplitRowText(c.row, values.data(), values.size()), c.splits) << c.row;
    if (c.splits) {
      EXPECT_EQ(values, c.values) << c.row;
    }
  }
}

// Values that a row's text quotes, escapes or writes in words, and NULLs.
TEST(RowText, HoldsWhatTheDriverGivesColumnByColumnOnPostgres) {
  const OdbcTestEnv::Login login = OdbcTestEnv::Get().FreshSource(true);
  if (login.dsn.empty()) GTEST_SKIP() << "TALLY_PG_PORT not set: scripts/test.sh starts a PostgreSQL server";
  CDatabase db;
  db.Open(login.dsn, login.user, login.password);
  db.ExecuteSQL("CREATE TABLE Tricky (K INTEGER, T VARCHAR(700), B TEXT, D DOUBLE PRECISION, N INTEGER)");
  const std::vector<CDbValue> texts = {
      CDbValue::Text(""),
      CDbValue::Text(" "),
      CDbValue::Text("a,b"),
      CDbValue::Text("(x)"),
      CDbValue::Text("say \"hi\""),
      CDbValue::Text("back\\slash"),
      CDbValue::Text("\x95\x5c"),
      CDbValue::Text("two\nlines\r\n"),
      CDbValue::Text("\ttab "),
      CDbValue::Null(),
      CDbValue::Text(std::string(600, 'w') + ","),
  };
  const char* doubles[] = {"'NaN'", "'Infinity'", "'-Infinity'", "'-0'", "1e-300", "1.7976931348623157e308",
                           "0.1",   "1e21",       "123456.789",  "-2.5", "NULL"};
  for (std::size_t k = 0; k < texts.size(); ++k) {
    db.ExecuteSQL(CBoundSql{"INSERT INTO Tricky VALUES (" + std::to_string(k) + ", ?, ?, " + doubles[k] + ", " +
                                (k % 2 == 0 ? "NULL" : "-" + std::to_string(k * 1000)) + ")",
                            {texts[k], texts[texts.size() - 1 - k]}});
  }
  CRecordset plain(&db), packed(&db);
  plain.Open("SELECT * FROM Tricky ORDER BY K");
  packed.Open("SELECT row(k, t, b, d, n)::text FROM Tricky ORDER BY K");
  std::vector<std::string> columnTexts(kOdbcRowTexts), split(5);
  int rows = 0;
  for (; !plain.IsEOF(); plain.MoveNext(), packed.MoveNext(), ++rows) {
    ASSERT_FALSE(packed.IsEOF());
    ReadOdbcRowStrings(plain, columnTexts.data());
    std::string row;
    packed.GetFieldText(0, row);
    ASSERT_TRUE(SplitRowText(row, split.data(), split.size())) << row;
    for (std::size_t c = 0; c < split.size(); ++c)
      EXPECT_EQ(split[c], columnTexts[c]) << "row " << rows << " column " << c;
  }
  EXPECT_TRUE(packed.IsEOF());
  EXPECT_EQ(rows, static_cast<int>(texts.size()));
  plain.Close();
  packed.Close();
  db.Close();
  OdbcTestEnv::Get().DropPostgresDatabase();
}

class ManyRows : public AccountSetFixture {};

TEST_P(ManyRows, AreTheRowsOfOpenRowsInTheirOrder) {
  const char* memos[] = {"", "a,b \"c\"", "(\x95\x5c)", "x\ny", " "};
  for (int i = 0; i < 5; ++i) {
    CACSumRec row;
    row_test::Fill(row, CACSumRec::Layout(), std::string(i + 1, 's'));
    row.CompCode = "001";
    row.AccountCode = std::to_string(50 - i);
    row.Memo = memos[i];
    row.DrSum = i == 2 ? 1e-300 : -0.1 * i;
    ASSERT_EQ(m_db.Save(row), 1);
  }
  CACSumCheckRec check;
  check.Year = "2024";
  check.AccountCode = "48";
  check.CompCode = "001";
  check.CheckCode = "C";
  ASSERT_EQ(m_db.Save(check), 1);
  const CBoundSql selections[] = {
      {"select * from ACSum where CompCode = ? order by AccountCode", {CDbValue::Text("001")}},
      {"SELECT * FROM acsum where Memo <> ? order by DrSum desc", {CDbValue::Text(" ")}},
      {"select * from ACSum  ", {}},  // ending in spaces, as the copies of whole tables select
      // Not the whole rows of one table:
      {"select Memo, AccountCode, DrSum from ACSum order by AccountCode desc", {}},
      {"select * from ACSum inner join ACSumCheck on ACSum.AccountCode = ACSumCheck.AccountCode", {}},
      {"select * from ACSum, ACSumCheck where ACSum.AccountCode = ACSumCheck.AccountCode", {}},
  };
  for (const CBoundSql& selection : selections) {
    std::vector<std::string> expected, read;
    for (auto rows = m_db.Store().OpenRows(selection); !rows->IsEOF(); rows->MoveNext()) {
      CACSumRec row;
      rows->Load(row, CACSumRec::Layout());
      expected.push_back(BodyOf(row, CACSumRec::Layout()));
    }
    for (auto rows = m_db.Store().OpenManyRows(selection); !rows->IsEOF(); rows->MoveNext()) {
      CACSumRec row;
      rows->Load(row, CACSumRec::Layout());
      read.push_back(BodyOf(row, CACSumRec::Layout()));
    }
    EXPECT_FALSE(expected.empty()) << selection.text;
    EXPECT_EQ(read, expected) << selection.text;
  }
}

// The columns of a table read as one text per row are those of its last
// change through the store.
TEST_P(ManyRows, FollowAChangeOfTheTablesColumns) {
  if (GetParam() == Backend::SqliteFile) GTEST_SKIP() << "a file's rows are read as they stand";
  CACSumRec row;
  row.Year = "2024";
  row.AccountCode = "1001";
  row.CompCode = "001";
  row.Memo = "kept";
  ASSERT_EQ(m_db.Save(row), 1);
  const CBoundSql selection{"select * from ACSum where CompCode = ?", {CDbValue::Text("001")}};
  auto memoRead = [&] {
    std::unique_ptr<CRowCursor> rows = m_db.Store().OpenManyRows(selection);
    CACSumRec read;
    read.Memo = "none";
    if (!rows->IsEOF()) rows->Load(read, CACSumRec::Layout());
    return read.Memo;
  };
  EXPECT_EQ(memoRead(), "kept");
  m_db.Execute("alter table ACSum drop column Memo");
  EXPECT_EQ(memoRead(), "none") << "a column that the table lost keeps the record's value";
  m_db.Execute("alter table ACSum add column Memo varchar(60)");
  m_db.Execute("update ACSum set Memo = 'new'");
  EXPECT_EQ(memoRead(), "new");
}

// A database that converts the session's GBK texts sends a code whose second
// byte is 0x5C as a backslash that its row text did not escape: its rows are
// read column by column, and their texts arrive whole.
TEST(ManyRowsOfAConvertingDatabase, KeepACodeWhoseSecondByteIsABackslash) {
  OdbcTestEnv& env = OdbcTestEnv::Get();
  if (!env.HasPostgres()) GTEST_SKIP() << "TALLY_PG_PORT not set: scripts/test.sh starts a PostgreSQL server";
  const OdbcTestEnv::Login login{env.FreshPostgresDsn("UTF8"), env.PgUser(), env.PgPassword()};
  {
    CDatabase source;
    source.Open(login.dsn, login.user, login.password);
    EXPECT_TRUE(source.ConvertsText());
    CreateMissingTables(source, row_test::EveryTableSchema());
  }
  CAccountSetDb set(1);
  set.OpenOdbc(login.dsn, login.user, login.password);
  const std::string memos[] = {"\x95\x5c x", "(\x95\x5c)", "\x95\x5c"};
  for (int i = 0; i < 3; ++i) {
    CACSumRec row;
    row.Year = "2024";
    row.CompCode = "001";
    row.AccountCode = std::to_string(10 + i);
    row.Memo = memos[i];
    ASSERT_EQ(set.Save(row), 1);
  }
  const CBoundSql selection{"select * from ACSum where CompCode = ? order by AccountCode", {CDbValue::Text("001")}};
  std::vector<std::string> read;
  for (auto rows = set.Store().OpenManyRows(selection); !rows->IsEOF(); rows->MoveNext()) {
    CACSumRec row;
    rows->Load(row, CACSumRec::Layout());
    read.push_back(row.Memo);
  }
  EXPECT_EQ(read, std::vector<std::string>(std::begin(memos), std::end(memos)));
  set.Close();
  env.DropPostgresDatabase();
}

INSTANTIATE_TEST_SUITE_P(Backends, ManyRows,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

}  // namespace
