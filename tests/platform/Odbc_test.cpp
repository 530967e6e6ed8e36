#include "platform/Odbc.h"

#include <gtest/gtest.h>

#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"

namespace {

const TableSchema kNote{"Note",
                        {{"Code", ColumnType::Text, 10}, {"Body", ColumnType::Text, 0}, {"Qty", ColumnType::Double, 0},
                         {"N", ColumnType::Long, 0}},
                        {"Code"},
                        {{"N"}}};

enum class Source { Sqlite, Postgres };

class OdbcTest : public ::testing::TestWithParam<Source> {
 protected:
  void SetUp() override {
    OdbcTestEnv::Login login = OdbcTestEnv::Get().FreshSource(GetParam() == Source::Postgres);
    if (login.dsn.empty()) GTEST_SKIP() << "TALLY_PG_PORT not set: scripts/test.sh starts a PostgreSQL server";
    m_dsn = login.dsn, m_user = login.user, m_password = login.password;
    m_db.Open(m_dsn, m_user, m_password);
    EXPECT_EQ(CreateMissingTables(m_db, {&kNote}), 1);
  }
  void TearDown() override {
    m_db.Close();
    OdbcTestEnv::Get().DropPostgresDatabase();
  }

  std::string m_dsn, m_user, m_password;
  CDatabase m_db;
};

TEST_P(OdbcTest, TellsNullFromEmptyAndReadsLongValuesWhole) {
  const std::string longText(10000, 'L');
  m_db.ExecuteSQL("INSERT INTO NOTE VALUES ('a', NULL, 1.5, 1)");
  m_db.ExecuteSQL("INSERT INTO NOTE VALUES ('b', '', 2, 2)");
  m_db.ExecuteSQL("INSERT INTO NOTE VALUES ('c', '" + longText + "', 3, 3)");
  CRecordset recordset(&m_db);
  recordset.Open("SELECT CODE, BODY, N FROM NOTE ORDER BY CODE");
  EXPECT_EQ(recordset.GetODBCFieldCount(), 3);
  EXPECT_EQ(recordset.GetRecordCount(), 1) << "the open fetches the first row";
  std::string text = "old";
  EXPECT_FALSE(recordset.GetFieldText(1, text));
  EXPECT_EQ(text, "");
  recordset.MoveNext();
  EXPECT_TRUE(recordset.GetFieldText(1, text));
  EXPECT_EQ(text, "");
  recordset.MoveNext();
  EXPECT_TRUE(recordset.GetFieldText(1, text));
  EXPECT_EQ(text, longText);
  EXPECT_TRUE(recordset.GetFieldText(2, text));
  EXPECT_EQ(text, "3");
  recordset.MoveNext();
  EXPECT_TRUE(recordset.IsEOF());
  EXPECT_EQ(recordset.GetRecordCount(), 3);
  EXPECT_THROW(recordset.MoveNext(), CDbError);
  EXPECT_THROW(recordset.GetFieldText(0, text), CDbError);

  recordset.Open("SELECT * FROM NOTE WHERE CODE = 'none'");
  EXPECT_TRUE(recordset.IsEOF());
  EXPECT_EQ(recordset.GetRecordCount(), 0);
}

TEST_P(OdbcTest, SchemaBuilderMakesTheKeyUniqueAndSeesExistingTablesWithoutCase) {
  EXPECT_EQ(CreateMissingTables(m_db, {&kNote}), 0);
  m_db.ExecuteSQL("INSERT INTO NOTE (CODE, N) VALUES ('k', 1)");
  EXPECT_THROW(m_db.ExecuteSQL("INSERT INTO NOTE (CODE, N) VALUES ('k', 2)"), CDbError);
}

TEST_P(OdbcTest, StripsTheTableFromSetTargets) {
  m_db.ExecuteSQL("INSERT INTO NOTE (CODE, N) VALUES ('k', 1)");
  m_db.ExecuteSQL("UPDATE NOTE SET NOTE.N = 5, NOTE.BODY = 'x' WHERE  NOTE.CODE = 'k'");
  CRecordset recordset(&m_db);
  recordset.Open("SELECT N, BODY FROM NOTE");
  std::string n, body;
  recordset.GetFieldText(0, n);
  recordset.GetFieldText(1, body);
  EXPECT_EQ(n + body, "5x");
}

TEST_P(OdbcTest, TransactionsCommitOrLeaveNothingBehind) {
  m_db.BeginTrans();
  EXPECT_THROW(m_db.BeginTrans(), CDbError);
  m_db.ExecuteSQL("INSERT INTO NOTE (CODE, N) VALUES ('r', 1)");
  m_db.Rollback();
  m_db.BeginTrans();
  m_db.ExecuteSQL("INSERT INTO NOTE (CODE, N) VALUES ('c', 1)");
  m_db.CommitTrans();
  m_db.ExecuteSQL("INSERT INTO NOTE (CODE, N) VALUES ('a', 2)");  // autocommit again
  m_db.Close();
  m_db.Open(m_dsn, m_user, m_password);
  CRecordset recordset(&m_db);
  recordset.Open("SELECT CODE FROM NOTE ORDER BY CODE");
  std::string codes, code;
  for (; !recordset.IsEOF(); recordset.MoveNext()) codes += recordset.GetFieldText(0, code) ? code : "?";
  EXPECT_EQ(codes, "ac");
}

TEST_P(OdbcTest, RecordsetOfAClosedConnectionClosesSafely) {
  CRecordset recordset(&m_db);
  recordset.Open("SELECT * FROM NOTE");
  m_db.Close();
  recordset.Close();
  EXPECT_FALSE(recordset.IsOpen());
  EXPECT_THROW(recordset.Open("SELECT * FROM NOTE"), CDbError);
}

INSTANTIATE_TEST_SUITE_P(Sources, OdbcTest, ::testing::Values(Source::Sqlite, Source::Postgres),
                         [](const ::testing::TestParamInfo<Source>& info) {
                           return info.param == Source::Sqlite ? "Sqlite" : "Postgres";
                         });

TEST(OdbcConnect, RefusalNamesTheSourceButNeverThePassword) {
  OdbcTestEnv& env = OdbcTestEnv::Get();
  if (!env.HasPostgres()) GTEST_SKIP() << "TALLY_PG_PORT not set";
  CDatabase db;
  try {
    db.Open("TallyPgAdmin", env.PgUser(), "wrong;PWD=secret-guess");
    FAIL() << "a wrong password connects";
  } catch (const CDbError& error) {
    EXPECT_NE(std::string(error.what()).find("TallyPgAdmin"), std::string::npos);
    EXPECT_EQ(std::string(error.what()).find("secret-guess"), std::string::npos);
  }
  EXPECT_FALSE(db.IsOpen());
  EXPECT_THROW(db.Open("TallyPgAdmin;UID=x", env.PgUser(), env.PgPassword()), CDbError);
  db.Open("TallyPgAdmin", env.PgUser(), env.PgPassword());  // the password holds ";", "{", "}" and "="
  EXPECT_TRUE(db.IsPostgres());
}

}  // namespace
