#include "db/AccountSetDb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "db/AccountSets.h"
#include "db/ChangeNotice.h"
#include "db/RequestTransaction.h"
#include "db/WritePass.h"
#include "msg/LogView.h"
#include "platform/JetSql.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "db/FieldAccess.h"
#include "db/FileStore.h"
#include "db/InitialisedMark.h"
#include "platform/Dao.h"
#include "platform/Odbc.h"
#include "support/ConnectTries.h"
#include "support/StoreAccess.h"
#include "records/system/CGlobalConfigRec.h"
#include "records/system/CUserInfoRec.h"
#include "msg/TextHelpers.h"
#include "records/Catalog.h"

namespace {

using testdb::AwaitTryEnd;

// The users table as the account sets hold it (its columns, key and second key).
const TableSchema kUserInfo{"UserInfo",
                            {{"userid", ColumnType::Text, 15},        {"CompCode", ColumnType::Text, 16},
                             {"username", ColumnType::Text, 30},      {"usertitle", ColumnType::Text, 30},
                             {"status", ColumnType::Text, 10},        {"active", ColumnType::Text, 5},
                             {"enterdate", ColumnType::Text, 20},     {"DepCode", ColumnType::Text, 34},
                             {"PersonCode", ColumnType::Text, 16},    {"userright", ColumnType::Text, 20},
                             {"usertype", ColumnType::Text, 15},      {"userpermit", ColumnType::Text, 250},
                             {"userlimit", ColumnType::Text, 250},    {"userpassword", ColumnType::Text, 24},
                             {"address1", ColumnType::Text, 100},     {"address2", ColumnType::Text, 100},
                             {"phone1", ColumnType::Text, 40},        {"phone2", ColumnType::Text, 40},
                             {"email1", ColumnType::Text, 50},        {"email2", ColumnType::Text, 50},
                             {"CompCodeList", ColumnType::Text, 250}, {"ListFlag", ColumnType::Bool, 0},
                             {"logontime", ColumnType::Text, 20},     {"exittime", ColumnType::Text, 20},
                             {"updatetime", ColumnType::Text, 20}},
                            {"userid", "CompCode"},
                            {{"CompCode", "username"}}};

// A small table of every column type for the statements of the tests.
const TableSchema kProbe{"Probe",
                         {{"Code", ColumnType::Text, 20},
                          {"Name", ColumnType::Text, 60},
                          {"Qty", ColumnType::Double, 0},
                          {"N", ColumnType::Long, 0},
                          {"Flag", ColumnType::Bool, 0}},
                         {"Code"},
                         {{"Name"}}};

enum class Backend { SqliteFile, SqliteOdbc, Postgres };

std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
  switch (info.param) {
    case Backend::SqliteFile: return "SqliteFile";
    case Backend::SqliteOdbc: return "SqliteOdbc";
    case Backend::Postgres: return "Postgres";
  }
  return "";
}

const std::string kUserRow =
    "INSERT INTO UserInfo (userid, CompCode, username, active) VALUES ('u1', '001', 'User One', 'Y')";

class AccountSetTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    OdbcTestEnv& env = OdbcTestEnv::Get();
    switch (GetParam()) {
      case Backend::SqliteFile: {
        m_path = env.Dir() + "/set.mdb";
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(m_path + suffix);
        CDaoDatabase file;
        file.Create(m_path);
        CreateMissingTables(file, {&kUserInfo, &kProbe});
        file.Execute(kUserRow);
        file.Close();
        m_set.OpenDao(m_path);
        return;
      }
      case Backend::SqliteOdbc: m_dsn = env.FreshSqliteDsn(); break;
      case Backend::Postgres:
        if (!env.HasPostgres()) GTEST_SKIP() << "TALLY_PG_PORT not set: scripts/test.sh starts a PostgreSQL server";
        m_dsn = env.FreshPostgresDsn();
        m_user = env.PgUser();
        m_password = env.PgPassword();
        break;
    }
    CDatabase source;
    source.Open(m_dsn, m_user, m_password);
    CreateMissingTables(source, {&kUserInfo, &kProbe});
    source.ExecuteSQL(kUserRow);
    source.Close();
    m_set.OpenOdbc(m_dsn, m_user, m_password);
  }

  void TearDown() override {
    m_set.Close();
    OdbcTestEnv::Get().DropPostgresDatabase();
  }

  // Rows of a query of the Jet dialect, every value as text (NULL as "").
  std::vector<std::vector<std::string>> Query(const std::string& jetSql) {
    std::vector<std::vector<std::string>> rows;
    if (CDatabase* source = SourceDatabaseOf(m_set)) {
      CRecordset recordset(source);
      recordset.Open(JetSqlToOdbc(jetSql));
      std::string texts[kOdbcRowTexts];
      for (; !recordset.IsEOF(); recordset.MoveNext()) {
        int count = ReadOdbcRowStrings(recordset, texts);
        rows.emplace_back(texts, texts + count);
      }
      recordset.Close();
    } else {
      CDaoRecordset recordset(FileDatabaseOf(m_set));
      recordset.Open(DaoOpenType::Snapshot, jetSql);
      for (; !recordset.IsEOF(); recordset.MoveNext()) {
        rows.emplace_back();
        for (int i = 0; i < recordset.GetFieldCount(); ++i) rows.back().push_back(GetFieldString(recordset, i));
      }
      recordset.Close();
    }
    return rows;
  }

  std::string One(const std::string& jetSql) {
    auto rows = Query(jetSql);
    return rows.size() == 1 && rows[0].size() == 1 ? rows[0][0] : "<" + std::to_string(rows.size()) + " rows>";
  }

  // Finds like the per-table finders: the statement unchanged, found when a row came.
  bool Finds(const std::string& daoSql, const std::string& odbcSql) {
    if (CDatabase* source = SourceDatabaseOf(m_set)) {
      CRecordset recordset(source);
      recordset.Open(odbcSql);
      return recordset.GetRecordCount() >= 1;
    }
    CDaoRecordset recordset(FileDatabaseOf(m_set));
    recordset.Open(DaoOpenType::Snapshot, daoSql);
    return recordset.GetRecordCount() >= 1;
  }

  CAccountSetDb m_set{3};
  std::string m_path, m_dsn, m_user, m_password;
};

TEST_P(AccountSetTest, OpenMarksEveryUserLoggedOff) {
  EXPECT_EQ(m_set.m_strOdbcFlag, GetParam() == Backend::SqliteFile ? "N" : "Y");
  EXPECT_EQ(One("select active from UserInfo where userid = 'u1'"), "N");
  // Exactly one family is there.
  EXPECT_EQ(FileDatabaseOf(m_set) == nullptr, GetParam() != Backend::SqliteFile);
  EXPECT_EQ(SourceDatabaseOf(m_set) == nullptr, GetParam() == Backend::SqliteFile);
}

TEST_P(AccountSetTest, RunsJetDialectStatements) {
  m_set.Execute("insert into Probe (Code, Name, Qty, N, Flag) values (\"a\", \"it's\", 1.5, 1, FALSE)");
  m_set.Execute("insert into Probe (Code, Name, Qty, N, Flag) values (\"b\", \"ab*\", 2, 2, FALSE)");
  m_set.Execute("insert into Probe (Code, Name, Qty, N, Flag) values (\"c\", \"xyz\", 3, 3, FALSE)");
  EXPECT_EQ(One("select Name from Probe where Code = \"a\""), "it's");
  EXPECT_EQ(One("select Name from Probe where Code = \"b\""), "ab*") << "a stored value keeps its \"*\"";

  m_set.Execute("update Probe set Probe.Flag = TRUE where 1 and Name like \"a*\"");
  EXPECT_EQ(Query("select Code from Probe where Flag = TRUE order by Code"),
            (std::vector<std::vector<std::string>>{{"b"}}));

  m_set.Execute("delete * from Probe where Name like \"?b*\"");
  EXPECT_EQ(One("select count(*) from Probe"), "2");
  m_set.Execute("delete * from Probe");
  EXPECT_EQ(One("select count(*) from Probe"), "0");
}

TEST_P(AccountSetTest, StoresGbkTextByteForByte) {
  // Includes double-byte characters whose second byte is "\" (0x5C) or a letter.
  const std::string text = "数据服务器 耚乗 \x81\x5c\x81\x61 O'Brien";
  std::string quoted;
  for (char c : text) quoted += (c == '\'') ? std::string("''") : std::string(1, c);
  m_set.Execute("INSERT INTO Probe VALUES ( 'g', '" + quoted + "',  1.0000000000, 7, 1 )");
  EXPECT_EQ(One("select Name from Probe where Code = 'g'"), text);
  EXPECT_EQ(One("select Code from Probe where Name = \"" + text + "\""), "g");
}

TEST_P(AccountSetTest, EmptyTextKeyFindsTheRowThatASaveStored) {
  // An ODBC save writes an empty text as one blank; the finders compare with "".
  m_set.Execute("INSERT INTO Probe VALUES ( ' ', 'blank key', 0, 0, 0 )");
  EXPECT_TRUE(Finds("select * from Probe where Code = ''", "select * from Probe where CODE = ''"));
  m_set.Execute("UPDATE Probe SET Probe.NAME = 'renamed' WHERE  Probe.CODE = ''");
  EXPECT_EQ(One("select Name from Probe where Code = ' '"), "renamed");
  EXPECT_FALSE(Finds("select * from Probe where Code = 'x'", "select * from Probe where CODE = 'x'"));
}

TEST_P(AccountSetTest, FailingStatementRaisesAndLeavesTheConnectionUsable) {
  m_set.Execute("insert into Probe (Code, Name) values ('k', 'first')");
  EXPECT_THROW(m_set.Execute("insert into NoSuchTable values (1)"), CDbError);
  EXPECT_THROW(m_set.Execute("insert into Probe (Code, Name) values ('k', 'duplicate')"), CDbError);
  EXPECT_THROW(Query("select Nothing from Probe"), CDbError);
  m_set.Execute("insert into Probe (Code, Name) values ('m', 'after')");
  EXPECT_EQ(Query("select Name from Probe order by Code"),
            (std::vector<std::vector<std::string>>{{"first"}, {"after"}}));
}

TEST_P(AccountSetTest, RefusesATextWithTwoStatements) {
  m_set.Execute("insert into Probe (Code, Name) values ('k', 'a;b')");  // a ";" inside a literal is no second statement
  EXPECT_THROW(m_set.Execute("delete from Probe; delete from UserInfo"), CDbError);
  EXPECT_EQ(One("select count(*) from Probe"), "1");
  EXPECT_EQ(One("select count(*) from UserInfo"), "1");
}

TEST_P(AccountSetTest, RolledBackTransactionLeavesNothingBehind) {
  m_set.BeginTrans();
  m_set.Execute("insert into Probe (Code, Name) values ('t1', 'gone')");
  m_set.Execute("update UserInfo set UserInfo.active = 'Y'");
  EXPECT_THROW(m_set.Execute("insert into Probe (Code, Name) values ('t1', 'duplicate')"), CDbError);
  m_set.Rollback();
  EXPECT_EQ(One("select count(*) from Probe"), "0");
  EXPECT_EQ(One("select active from UserInfo"), "N");

  m_set.BeginTrans();
  m_set.Execute("insert into Probe (Code, Name) values ('t2', 'kept')");
  m_set.CommitTrans();
  EXPECT_EQ(One("select Name from Probe"), "kept");
}

TEST_P(AccountSetTest, ExecuteDaoRunsOnTheDatabaseFileOnly) {
  const std::string insert = "insert into Probe (Code, Name) values ('d', 'dao')";
  if (GetParam() != Backend::SqliteFile) {
    EXPECT_THROW(m_set.ExecuteDao(insert), CDbError) << "a data source has no database file";
    EXPECT_EQ(One("select count(*) from Probe"), "0");
    return;
  }
  m_set.m_strOdbcFlag = "Y";
  EXPECT_THROW(m_set.Execute(insert), CDbError) << "the flag names a data source that the set lacks";
  EXPECT_EQ(m_set.ExecuteDao(insert), 1) << "whatever the flag says";
  m_set.m_strOdbcFlag = "N";
  EXPECT_EQ(One("select Name from Probe"), "dao");
}

// A table made by an earlier version without columns of the table list: the
// open's schema pass adds them, of their types; a row held before reads their
// initial values and a save keeps what it writes into them.
TEST_P(AccountSetTest, TheOpenAddsTheColumnsThatATableLacks) {
  TableSchema older = MakeTableSchema(*FindTableByName("GlobalConfig"));
  std::erase_if(older.columns, [](const ColumnDesc& c) {
    return std::string_view(c.name) == "tt" || std::string_view(c.name) == "dd";
  });
  const TableSchema full = MakeTableSchema(*FindTableByName("GlobalConfig"));
  const std::string heldRow =
      "INSERT INTO GlobalConfig (mainid, subid, CompCode, content) VALUES ('m', 's', '001', 'c')";
  m_set.Close();
  if (GetParam() == Backend::SqliteFile) {
    CDaoDatabase file;
    file.Open(m_path);
    CreateMissingTables(file, {&older});
    file.Execute(heldRow);
    CreateMissingTables(file, {&full});
    file.Close();
    m_set.OpenDao(m_path);
  } else {
    CDatabase source;
    source.Open(m_dsn, m_user, m_password);
    CreateMissingTables(source, {&older});
    source.ExecuteSQL(heldRow);
    CreateMissingTables(source, {&full});
    source.Close();
    m_set.OpenOdbc(m_dsn, m_user, m_password);
  }
  auto key = [] {
    CGlobalConfigRec row;
    row.mainid = "m";
    row.subid = "s";
    row.CompCode = "001";
    return row;
  };
  CGlobalConfigRec row = key();
  ASSERT_EQ(m_set.FindGlobalConfigByKey(row), 1);
  EXPECT_EQ(TrimWhiteSpace(row.tt), "");
  EXPECT_EQ(row.dd, 0);
  row.tt = "kept";
  row.dd = 2.5;
  m_set.SaveGlobalConfig(row);
  CGlobalConfigRec stored = key();
  ASSERT_EQ(m_set.FindGlobalConfigByKey(stored), 1);
  EXPECT_EQ(stored.tt, "kept");
  EXPECT_EQ(stored.dd, 2.5);
  EXPECT_EQ(One("select count(*) from GlobalConfig where dd = 0 or dd = 2.5"), "1") << "a number, not a text";
}

// Writes of one pass: each request a savepoint of the pass's one transaction
// on the set, committed once when the pass ends.
class WritePassTest : public AccountSetTest {
 protected:
  void SetUp() override {
    AccountSetTest::SetUp();
    if (IsSkipped()) return;
    m_set.ChangeNotices().SetWritePass(&m_pass);
  }
  void TearDown() override {
    m_set.ChangeNotices().SetWritePass(nullptr);
    AccountSetTest::TearDown();
  }
  int Write(const std::string& code, bool failAfter = false) {
    return RunInTransaction(m_set, [&] {
      m_set.Execute("INSERT INTO Probe (Code, Name) VALUES ('" + code + "', 'n')");
      if (failAfter) m_set.Execute("INSERT INTO NoSuchTable (A) VALUES (1)");
      return 1;
    });
  }
  std::string Codes() {
    std::string codes;
    for (const auto& row : Query("SELECT Code FROM Probe ORDER BY Code")) codes += row[0] + " ";
    return codes;
  }

  CWritePass m_pass;
};

TEST_P(WritePassTest, RequestsShareOneCommitAndAFailedOneIsUndoneAlone) {
  m_pass.Begin();
  EXPECT_EQ(Write("A"), 1);
  EXPECT_EQ(Write("B", true), 0) << "its failing statement rolls back its own insert";
  // Failed client statements and queries leave the pass's transaction usable
  // (PostgreSQL refuses every later statement of a transaction after an error).
  EXPECT_EQ(RunInTransaction(m_set,
                             [&] {
                               m_set.Store().ExecuteClient("UPDATE NoSuchTable SET A = 1");
                               return 1;
                             }),
            0);
  EXPECT_THROW(m_set.Store().OpenClientRows("SELECT * FROM NoSuchTable"), CDbError);
  EXPECT_EQ(Write("C"), 1);
  EXPECT_TRUE(m_set.InTransaction()) << "nothing committed before the pass ends";
  EXPECT_TRUE(m_pass.End().empty());
  EXPECT_FALSE(m_set.InTransaction());
  EXPECT_EQ(Codes(), "A C ");
}

// Failures that the server survives in a pass's transaction: between its
// requests, a read request by key or a login's check of the set (a table that
// the set lacks), a client's query; inside a request, a selection of its
// rules (the order sum's key column that the table lacks). The pass's writes
// before and after them commit.
TEST_P(WritePassTest, FailuresThatTheServerSurvivesLeaveThePassTransactionUsable) {
  const std::vector<std::pair<std::string, std::function<void()>>> betweenRequests = {
      {"a read by key", [&] { IsInitialised(m_set); }},
      {"a selection",
       [&] {
         m_set.Store().OpenRows(CBoundSql{"select NoSuchColumn from Probe", {}});
       }},
      {"a client's query", [&] { m_set.Store().OpenClientRows("SELECT * FROM NoSuchTable"); }},
  };
  m_pass.Begin();
  EXPECT_EQ(Write("A"), 1);
  for (std::size_t i = 0; i < betweenRequests.size(); ++i) {
    EXPECT_THROW(betweenRequests[i].second(), CDbError) << betweenRequests[i].first;
    EXPECT_EQ(Write("B" + std::to_string(i)), 1) << "after " << betweenRequests[i].first;
  }
  EXPECT_EQ(RunInTransaction(m_set,
                             [&] {
                               m_set.Execute("INSERT INTO Probe (Code, Name) VALUES ('C', 'n')");
                               {
                                 CSurvivedFailures survived(m_set.Store());
                                 EXPECT_THROW(m_set.Store().OpenRows(CBoundSql{"select Qty from Probe where X = ?",
                                                                               {CDbValue::Text("k")}}),
                                              CDbError);
                               }
                               m_set.Execute("INSERT INTO Probe (Code, Name) VALUES ('D', 'n')");
                               return 1;
                             }),
            1);
  EXPECT_EQ(Write("E", true), 0) << "a failure that fails its request";
  // A selection that fails inside a request whose code does not go on after
  // it fails the request as a failed save does, on every backend.
  EXPECT_EQ(RunInTransaction(m_set,
                             [&] {
                               m_set.Execute("INSERT INTO Probe (Code, Name) VALUES ('G', 'n')");
                               m_set.Store().OpenRows(CBoundSql{"select NoSuchColumn from Probe", {}});
                               return 1;
                             }),
            0);
  EXPECT_EQ(Write("F"), 1);
  EXPECT_TRUE(m_pass.End().empty());
  EXPECT_EQ(Codes(), "A B0 B1 B2 C D F ");
}

TEST_P(WritePassTest, AClientStatementCannotEndThePassTransaction) {
  m_pass.Begin();
  EXPECT_EQ(Write("A"), 1);
  for (const char* statement : {"COMMIT", "rollback", "  Release SAVEPOINT tally_request", "BEGIN", "END"}) {
    EXPECT_EQ(RunInTransaction(m_set,
                               [&] {
                                 m_set.Store().ExecuteClient(statement);
                                 return 1;
                               }),
              0)
        << statement;
  }
  EXPECT_EQ(Write("B"), 1);
  EXPECT_TRUE(m_pass.End().empty());
  EXPECT_EQ(Codes(), "A B ");
}

TEST_P(WritePassTest, AFailedCommitRollsThePassBackAndNamesTheSet) {
  // A deferred foreign key is checked by the commit only.
  if (GetParam() != Backend::Postgres) m_set.Execute("PRAGMA foreign_keys = ON");
  m_set.Execute("CREATE TABLE Parent (id INTEGER PRIMARY KEY)");
  m_set.Execute("CREATE TABLE Child (id INTEGER, parent INTEGER REFERENCES Parent (id) DEFERRABLE INITIALLY DEFERRED)");
  m_pass.Begin();
  EXPECT_EQ(Write("A"), 1);
  EXPECT_EQ(RunInTransaction(m_set, [&] { return m_set.Execute("INSERT INTO Child (id, parent) VALUES (1, 99)"); }), 1);
  EXPECT_EQ(m_pass.End(), std::vector<int32_t>{3});
  EXPECT_FALSE(m_set.InTransaction());
  EXPECT_EQ(Codes(), "");
  EXPECT_EQ(One("SELECT COUNT(*) FROM Child"), "0");
  m_pass.Begin();
  EXPECT_EQ(Write("B"), 1) << "the next pass writes again";
  EXPECT_TRUE(m_pass.End().empty());
  EXPECT_EQ(Codes(), "B ");
}

TEST_P(WritePassTest, LeavesATransactionThatItDidNotBeginAlone) {
  m_set.BeginTrans();  // an administrator's command around a nested event loop
  m_set.Execute("INSERT INTO Probe (Code, Name) VALUES ('K', 'n')");
  m_pass.Begin();
  EXPECT_EQ(Write("A"), 0) << "the request fails, as it did before passes shared commits";
  EXPECT_TRUE(m_pass.End().empty());
  EXPECT_TRUE(m_set.InTransaction()) << "not committed by the pass";
  m_set.Rollback();
  EXPECT_EQ(Codes(), "");
}

// On a database file the pass's reads share its transaction, begun by the
// first of them; on a data source each read runs alone.
TEST_P(WritePassTest, ReadsShareThePassTransactionOnADatabaseFileOnly) {
  const bool file = GetParam() == Backend::SqliteFile;
  m_pass.Begin();
  m_pass.ShareWithReads(m_set);
  EXPECT_EQ(m_set.InTransaction(), file);
  EXPECT_EQ(Codes(), "");
  EXPECT_EQ(Write("A"), 1);
  m_pass.ShareWithReads(m_set);
  EXPECT_EQ(Codes(), "A ") << "a read after a write of the pass sees it";
  EXPECT_TRUE(m_pass.End().empty());
  EXPECT_FALSE(m_set.InTransaction());

  m_pass.Begin();
  m_pass.ShareWithReads(m_set);
  EXPECT_TRUE(m_pass.End().empty()) << "a pass that only read loses nothing";
  EXPECT_FALSE(m_set.InTransaction());
  m_pass.ShareWithReads(m_set);
  EXPECT_FALSE(m_set.InTransaction()) << "nothing outside a pass";

  m_set.BeginTrans();  // an administrator's command around a nested event loop
  m_pass.Begin();
  m_pass.ShareWithReads(m_set);
  EXPECT_TRUE(m_pass.End().empty());
  EXPECT_TRUE(m_set.InTransaction()) << "a transaction that the pass did not begin stays open";
  m_set.Rollback();
}

// SQLite refuses a write from a snapshot older than another connection's
// write: the pass's writes after its reads begin from the file as it is now.
TEST_P(WritePassTest, AWriteAfterTheReadsFollowsAnotherConnectionsWrite) {
  if (GetParam() != Backend::SqliteFile) GTEST_SKIP() << "reads share the pass's transaction on a file only";
  m_pass.Begin();
  m_pass.ShareWithReads(m_set);
  EXPECT_EQ(Codes(), "");
  CDaoDatabase other;
  other.Open(m_path);
  other.Execute("INSERT INTO Probe (Code, Name) VALUES ('X', 'n')");
  other.Close();
  EXPECT_EQ(Write("A"), 1);
  EXPECT_TRUE(m_pass.End().empty());
  EXPECT_EQ(Codes(), "A X ");
}

// A client's query that its reader leaves early, or that fails only past
// its first few thousand rows, in a pass's transaction and outside one: the
// writes before and after it commit, and the next query reads all its rows.
// (On PostgreSQL such a query reads a part at a time through a cursor of the
// server's, which must be gone when the query is: the next one names it again.)
TEST_P(WritePassTest, AClientQueryLeftEarlyOrFailingLateLeavesTheSetUsable) {
  const bool postgres = GetParam() == Backend::Postgres;
  const std::string numbers = postgres ? "SELECT i FROM generate_series(1, 5000) AS s(i)"
                                       : "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                         "WHERE i < 5000) SELECT i FROM n";
  const std::string failingAt3000 =
      postgres ? "SELECT 1 / (i - 3000) AS x FROM generate_series(1, 5000) AS s(i)"
               : "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                 "SELECT CASE WHEN i = 3000 THEN abs(-9223372036854775807 - 1) ELSE i END AS x FROM n";
  const auto rowsRead = [&](const std::string& sql, int most) {
    std::unique_ptr<CRowCursor> rows = m_set.Store().OpenClientRows(sql);
    int read = 0;
    for (; !rows->IsEOF() && read < most; rows->MoveNext()) ++read;
    return read;
  };
  const auto noCursorLeft = [&] {
    if (postgres) {
      EXPECT_EQ(One("SELECT count(*) FROM pg_cursors WHERE name = 'tally_parts'"), "0");
    }
  };

  m_pass.Begin();
  EXPECT_EQ(Write("A"), 1);
  EXPECT_EQ(rowsRead(numbers, 10), 10);
  noCursorLeft();
  EXPECT_EQ(Write("B"), 1);
  EXPECT_THROW(rowsRead(failingAt3000, 5000), CDbError);
  EXPECT_EQ(Write("C"), 1);
  EXPECT_EQ(rowsRead(numbers, 10000), 5000);
  noCursorLeft();
  EXPECT_TRUE(m_pass.End().empty());
  EXPECT_EQ(Codes(), "A B C ");

  EXPECT_EQ(rowsRead(numbers, 10), 10);
  EXPECT_THROW(rowsRead(failingAt3000, 5000), CDbError);
  EXPECT_FALSE(m_set.InTransaction());
  noCursorLeft();
  EXPECT_EQ(Write("D"), 1);
  EXPECT_EQ(rowsRead(numbers, 10000), 5000);
  EXPECT_EQ(Codes(), "A B C D ");
}

TEST_P(WritePassTest, OutsideAPassEachRequestCommitsAtOnce) {
  EXPECT_EQ(Write("A"), 1);
  EXPECT_FALSE(m_set.InTransaction());
  EXPECT_EQ(Codes(), "A ");
}

INSTANTIATE_TEST_SUITE_P(Backends, WritePassTest,
                         ::testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres), BackendName);

INSTANTIATE_TEST_SUITE_P(Backends, AccountSetTest,
                         ::testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres), BackendName);

TEST(AccountSetDb, FlagOtherThanUpperYTakesTheDaoPath) {
  CAccountSetDb set(1);
  set.m_strOdbcFlag = "y";
  try {
    set.Execute("delete * from Probe");
    ADD_FAILURE() << "a set without a store runs nothing";
  } catch (const CDbError& error) {
    EXPECT_STREQ(error.what(), "account set has no database file open") << "the flag names the file path";
  }
  EXPECT_THROW(set.OpenDao(OdbcTestEnv::Get().Dir() + "/missing.mdb"), CDbError);
  EXPECT_EQ(set.m_strOdbcFlag, "N");
  EXPECT_FALSE(set.IsOpen());
}

TEST(AccountSetDb, OpensFromTheSettingsOfItsNumber) {
  const std::string dir = OdbcTestEnv::Get().Dir();
  std::filesystem::create_directories(dir + "/Data");
  {
    CDaoDatabase file;
    file.Create(dir + "/Data/data2.mdb");
    CreateMissingTables(file, {&kUserInfo});
  }
  CAccountSets sets;
  EXPECT_EQ(sets.Connection(19).m_nSetNumber, 19);
  EXPECT_THROW(sets.Connection(0), std::out_of_range);
  CAccountSetDb& set = sets.Connection(2);
  EXPECT_EQ(set.m_nSetNumber, 2);
  std::map<std::string, std::string> settings{{"ODBCFlag2", "N"}, {"DataServer2", dir + "\\Data\\data2.mdb"}};
  OpenAccountSetFromSettings(set, [&](const std::string& key) { return settings[key]; });
  EXPECT_EQ(FileDatabaseOf(set)->Path(), dir + "/Data/data2.mdb");
  set.Close();
}

TEST(AccountSets, OpenGivesOnlyAnOpenSetNumberedOneToNineteen) {
  const std::string path = OdbcTestEnv::Get().Dir() + "/registry.mdb";
  std::filesystem::remove(path);
  {
    CDaoDatabase file;
    file.Create(path);
    CreateMissingTables(file, {&kUserInfo});
  }
  CAccountSets sets;
  sets.Connection(19).OpenDao(path);
  const struct {
    int32_t set;
    bool found;
  } cases[] = {{-1, false}, {0, false}, {1, false}, {18, false}, {19, true}, {20, false}};
  for (const auto& c : cases) EXPECT_EQ(sets.Open(c.set), c.found ? &sets.Connection(19) : nullptr) << c.set;
  sets.Connection(19).Close();
  EXPECT_EQ(sets.Open(19), nullptr) << "a closed set is refused";
}

// The saves of every set of a registry announce through the notices it was
// given, and a request transaction on one set holds them until its commit;
// one begun on another set meanwhile holds its own until its own commit.
TEST(AccountSets, SetsAnnounceThroughTheSharedChangeNotices) {
  const std::string dir = OdbcTestEnv::Get().Dir();
  CChangeNotices shared;
  std::vector<int32_t> announced;
  shared.SetBroadcaster([&](const CMsgPacket&, int32_t set) { announced.push_back(set); });
  CAccountSets sets(&shared);
  for (int32_t set : {2, 5}) {
    const std::string path = dir + "/shared" + std::to_string(set) + ".mdb";
    std::filesystem::remove(path);
    CDaoDatabase file;
    file.Create(path);
    CreateMissingTables(file, {&kUserInfo});
    file.Close();
    sets.Connection(set).OpenDao(path);
  }
  CUserInfoRec user;
  user.userid = "u1";
  user.CompCode = "001";
  {
    CRequestTransaction transaction(sets.Connection(2));
    sets.Connection(2).SaveUserInfo(user);
    sets.Connection(5).SaveUserInfo(user);
    EXPECT_TRUE(announced.empty()) << "held by the open transaction";
    EXPECT_THROW(CRequestTransaction second(sets.Connection(2)), CDbError) << "one transaction at a time per set";
    {
      // Work on another set in a transaction of its own announces at that one's commit.
      CRequestTransaction other(sets.Connection(5));
      sets.Connection(5).SaveUserInfo(user);
      other.Commit();
    }
    EXPECT_EQ(announced, (std::vector<int32_t>{5}));
    transaction.Commit();
  }
  EXPECT_EQ(announced, (std::vector<int32_t>{5, 2, 5}));
  CAccountSets apart;
  EXPECT_NE(&apart.Connection(2).ChangeNotices(), &sets.Connection(2).ChangeNotices());
  for (int32_t set : {2, 5}) sets.Connection(set).Close();
}

TEST(ReconnectBackoff, WaitsLongerAfterEachFailedTryUpToAMinute) {
  using std::chrono::seconds;
  CReconnectBackoff backoff;
  const CReconnectBackoff::Clock::time_point start{};
  auto now = start + seconds(100);
  EXPECT_TRUE(backoff.Due(now)) << "the first try is due at once";
  const int waits[] = {1, 2, 4, 8, 16, 32, 60, 60};
  for (int wait : waits) {
    EXPECT_EQ(backoff.Failed(now), seconds(wait));
    EXPECT_FALSE(backoff.Due(now + seconds(wait) - std::chrono::milliseconds(1)));
    now += seconds(wait);
    EXPECT_TRUE(backoff.Due(now));
  }
}

// An account set on PostgreSQL whose session the server ends, as at its
// restart.
class AccountSetReconnect : public ::testing::Test {
 protected:
  static constexpr int kSet = 4;

  void SetUp() override {
    OdbcTestEnv& env = OdbcTestEnv::Get();
    if (!env.HasPostgres()) GTEST_SKIP() << "TALLY_PG_PORT not set: scripts/test.sh starts a PostgreSQL server";
    const std::string dsn = env.FreshPostgresDsn();
    CDatabase source;
    source.Open(dsn, env.PgUser(), env.PgPassword());
    CreateMissingTables(source, {&kUserInfo, &kProbe});
    source.ExecuteSQL(kUserRow);
    source.Close();
    Set().OpenOdbc(dsn, env.PgUser(), env.PgPassword());
    Set().Execute("update UserInfo set UserInfo.active = 'Y'");  // the user logged on
  }

  void TearDown() override {
    if (!OdbcTestEnv::Get().HasPostgres()) return;
    Set().Close();
    RefuseConnections(false);
    OdbcTestEnv::Get().DropPostgresDatabase();
  }

  CAccountSetDb& Set() { return m_sets.Connection(kSet); }

  static std::string One(CAccountSetDb& set, const std::string& sql) {
    CRecordset recordset(SourceDatabaseOf(set));
    recordset.Open(sql);
    std::string value;
    if (!recordset.IsEOF()) recordset.GetFieldText(0, value);
    recordset.Close();
    return value;
  }

  void EndSession() { EndSessionOf(Set()); }
  static void EndSessionOf(CAccountSetDb& set) {
    OdbcTestEnv::Get().EndPostgresSession(One(set, "SELECT pg_backend_pid()"));
  }

  static void RefuseConnections(bool refuse) {
    OdbcTestEnv::Get().RunAsAdmin("ALTER DATABASE " + OdbcTestEnv::Get().PgDatabase() + " ALLOW_CONNECTIONS " +
                                  (refuse ? "false" : "true"));
  }

  // How often the log view holds a notice.
  int Notices(const std::string& notice) {
    const std::string& log = m_logView.Text();
    int count = 0;
    for (auto at = log.find(notice); at != std::string::npos; at = log.find(notice, at + 1)) ++count;
    return count;
  }

  static std::string Write() { return "insert into Probe (Code, Name) values ('w', 'write')"; }

  // The log view of this test, where the registry's connections write.
  CLogView m_logView;
  CAccountSets m_sets{nullptr, [this](std::string_view line) { m_logView.AppendLine(line); }};
};

// The request that meets the loss fails; inside its transaction the set
// stays as it is. The next need starts a connect in place of the lost one
// and is answered at once; once the new connection stands the set serves,
// with the session's settings, nobody logged off.
TEST_F(AccountSetReconnect, ANeedAfterTheRequestThatMetTheLossConnectsANewConnectionBeside) {
  const std::string settings = One(Set(), OdbcTestEnv::kPgSessionSettings);
  Set().BeginTrans();
  EndSession();
  EXPECT_THROW(m_sets.Open(kSet)->Execute(Write()), CDbError) << "the request that meets the loss fails";
  EXPECT_EQ(m_sets.Open(kSet), &Set()) << "no new connection inside the request's transaction";
  EXPECT_EQ(Notices("连接中断"), 0);
  Set().Rollback();

  EXPECT_EQ(m_sets.Open(kSet), nullptr);
  EXPECT_EQ(Notices("连接中断，正在重新连接"), 1);
  ASSERT_TRUE(AwaitTryEnd(m_sets, kSet));
  CAccountSetDb* set = m_sets.Open(kSet);
  ASSERT_EQ(set, &Set());
  EXPECT_EQ(Notices("已重新连接"), 1);
  set->Execute(Write());
  EXPECT_EQ(One(*set, "select Name from Probe where Code = 'w'"), "write");
  EXPECT_EQ(One(*set, "select active from UserInfo where userid = 'u1'"), "Y") << "reconnecting logs nobody off";
  EXPECT_EQ(One(*set, OdbcTestEnv::kPgSessionSettings), settings);
  const std::string gbk = "耚乗\x81\x5c";
  set->Execute("update Probe set Probe.Name = '" + gbk + "' where Code = 'w'");
  EXPECT_EQ(One(*set, "select Name from Probe where Code = 'w'"), gbk);
}

// A need of the set from inside an event that still reads its lost store (a
// rule's read of the set, say) gives the store up but leaves it whole: the
// read's cursor is usable to its end, and the store is dropped once the
// serving thread's event has ended.
TEST_F(AccountSetReconnect, AStoreGivenUpInsideAnEventOutlivesTheEventsCursors) {
  std::vector<std::function<void()>> posted;
  CAccountSets sets(nullptr, {}, [&](std::function<void()> task) { posted.push_back(std::move(task)); });
  sets.Connection(kSet).AdoptStore(Set().ReleaseStore());
  {
    CRecordset held(SourceDatabaseOf(sets.Connection(kSet)));
    held.Open("select 1");
    EndSessionOf(sets.Connection(kSet));
    EXPECT_THROW(sets.Connection(kSet).Execute(Write()), CDbError);
    EXPECT_EQ(sets.Open(kSet), nullptr) << "given up, a new connection under way";
    EXPECT_TRUE(held.IsOpen());
    held.Close();
  }
  for (std::size_t task = 0; task < posted.size(); ++task) posted[task]();  // the event has ended
  ASSERT_TRUE(AwaitTryEnd(sets, kSet));
  for (std::size_t task = 0; task < posted.size(); ++task) posted[task]();
  ASSERT_NE(sets.Open(kSet), nullptr);
  sets.Connection(kSet).Close();
}

// While the server refuses, each try's failure is told with the pause that
// is then kept, counted from the try's end and doubling to its longest, after
// which a lasting failure is told no more; the needs in between start nothing.
TEST_F(AccountSetReconnect, TriesOncePerPauseFromEachTrysEndWhileTheServerRefuses) {
  RefuseConnections(true);
  EndSession();
  EXPECT_THROW(Set().Execute(Write()), CDbError);
  using std::chrono::seconds;
  for (const int pause : {1, 2, 4}) {
    SCOPED_TRACE(pause);
    EXPECT_EQ(m_sets.Open(kSet, CReconnectBackoff::Clock::now() + seconds(pause / 2)), nullptr);
    ASSERT_TRUE(AwaitTryEnd(m_sets, kSet));
    EXPECT_EQ(Notices("秒后再试"), pause == 1 ? 1 : pause == 2 ? 2 : 3);
    EXPECT_EQ(Notices("重新连接失败，" + std::to_string(pause) + "秒后再试"), 1);
    m_sets.Status(kSet, CReconnectBackoff::Clock::now());
    ASSERT_TRUE(AwaitTryEnd(m_sets, kSet));
    EXPECT_EQ(Notices("秒后再试"), pause == 1 ? 1 : pause == 2 ? 2 : 3) << "the pause holds";
  }
  // Tries made due at once: each is told while the pause grows, none once it
  // is at its longest and the failure lasts.
  for (const int pause : {8, 16, 32, 60, 60, 60}) {
    SCOPED_TRACE(pause);
    m_sets.Status(kSet, CReconnectBackoff::Clock::now() + std::chrono::hours(1));
    ASSERT_TRUE(AwaitTryEnd(m_sets, kSet));
    m_sets.Status(kSet, CReconnectBackoff::Clock::now());
    EXPECT_EQ(Notices("重新连接失败，" + std::to_string(pause) + "秒后再试"), 1);
  }
  EXPECT_EQ(Notices("秒后再试"), 7);
  RefuseConnections(false);
  EXPECT_EQ(m_sets.Open(kSet, CReconnectBackoff::Clock::now() + seconds(60)), nullptr);
  ASSERT_TRUE(AwaitTryEnd(m_sets, kSet));
  ASSERT_NE(m_sets.Open(kSet), nullptr);
  m_sets.Open(kSet)->Execute(Write());
  EXPECT_EQ(Notices("已重新连接"), 1);
  EXPECT_EQ(Notices("连接中断"), 1);
  EXPECT_EQ(m_logView.Text().find(OdbcTestEnv::Get().PgPassword()), std::string::npos);
}

}  // namespace
