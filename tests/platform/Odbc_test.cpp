/*
 * Runs the ODBC layer against real databases: the OdbcTest cases once on SQLite and once on
 * PostgreSQL, each starting with a Note table that SetUp has just created. Expected values come
 * from functions of the row number or from raw ODBC calls on the same connection, so the recordset
 * is checked against something that shares none of its reading code. Two more fixtures cover ended
 * sessions and GBK text on PostgreSQL and skip where no server is configured.
 */
#include "platform/Odbc.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/OdbcTestEnv.h"
#include "platform/GbkCollation.h"
#include "platform/Schema.h"

namespace {

// Inserts without a column list rely on this column order. Body is declared with size 0 and takes
// texts of 10000 bytes, while Code, the key, is declared with 10.
const TableSchema kNote{"Note",
                        {{"Code", ColumnType::Text, 10},
                         {"Body", ColumnType::Text, 0},
                         {"Qty", ColumnType::Double, 0},
                         {"N", ColumnType::Long, 0}},
                        {"Code"},
                        {{"N"}}};

enum class Source { Sqlite, Postgres };

class OdbcTest : public ::testing::TestWithParam<Source> {
 protected:
  void SetUp() override {
    OdbcTestEnv::Login login = OdbcTestEnv::Get().FreshSource(GetParam() == Source::Postgres);
    // An empty DSN means that there is no server to test on. The skip returns from SetUp before
    // anything is opened, yet GoogleTest still runs TearDown, which therefore closes a database
    // that was never opened.
    if (login.dsn.empty()) GTEST_SKIP() << "TALLY_PG_PORT not set: scripts/test.sh starts a PostgreSQL server";
    m_dsn = login.dsn, m_user = login.user, m_password = login.password;
    m_db.Open(m_dsn, m_user, m_password);
    EXPECT_EQ(CreateMissingTables(m_db, {&kNote}), 1);
  }
  void TearDown() override {
    // PostgreSQL refuses a plain DROP DATABASE while a session is connected, so the close comes
    // first.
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
  // The old text shows that a NULL field clears the string as well as returning false; the empty
  // text of the next row differs from it by the return value alone.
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
  // This move leaves the last row and reaches the end without counting, so the count stays at 3.
  // Past the end, both moving and reading throw.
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
  // PostgreSQL folds the unquoted name Note to note, so a lookup that minded case would miss the
  // table SetUp made and try to create it again.
  EXPECT_EQ(CreateMissingTables(m_db, {&kNote}), 0);
  m_db.ExecuteSQL("INSERT INTO NOTE (CODE, N) VALUES ('k', 1)");
  EXPECT_THROW(m_db.ExecuteSQL("INSERT INTO NOTE (CODE, N) VALUES ('k', 2)"), CDbError);
}

TEST_P(OdbcTest, StripsTheTableFromSetTargets) {
  m_db.ExecuteSQL("INSERT INTO NOTE (CODE, N) VALUES ('k', 1)");
  // Neither source's SQL accepts a table name before a SET target, so this runs only if the layer
  // removes it; the qualified column in WHERE is valid as it stands.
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
  // The refused second begin must leave the first transaction open: the insert and the rollback
  // below still belong to it.
  EXPECT_THROW(m_db.BeginTrans(), CDbError);
  m_db.ExecuteSQL("INSERT INTO NOTE (CODE, N) VALUES ('r', 1)");
  m_db.Rollback();
  m_db.BeginTrans();
  m_db.ExecuteSQL("INSERT INTO NOTE (CODE, N) VALUES ('c', 1)");
  m_db.CommitTrans();
  m_db.ExecuteSQL("INSERT INTO NOTE (CODE, N) VALUES ('a', 2)");  // autocommit again
  // A fresh connection sees committed rows only, so 'r' is gone, 'c' came with its commit and 'a'
  // was committed by itself: "ac".
  m_db.Close();
  m_db.Open(m_dsn, m_user, m_password);
  CRecordset recordset(&m_db);
  recordset.Open("SELECT CODE FROM NOTE ORDER BY CODE");
  std::string codes, code;
  for (; !recordset.IsEOF(); recordset.MoveNext()) codes += recordset.GetFieldText(0, code) ? code : "?";
  EXPECT_EQ(codes, "ac");
}

TEST_P(OdbcTest, RefusedStatementsAreNoLostConnection) {
  EXPECT_THROW(m_db.ExecuteSQL("INSERT INTO NOSUCHTABLE VALUES (1)"), CDbError);
  CRecordset recordset(&m_db);
  EXPECT_THROW(recordset.Open("SELEC 1"), CDbError);
  m_db.BeginTrans();
  m_db.ExecuteSQL("INSERT INTO NOTE (CODE, N) VALUES ('k', 1)");
  // An unknown table, a syntax error and here a duplicate key are answers from a working
  // connection, so none of them may set the lost state checked below.
  EXPECT_THROW(m_db.ExecuteSQL("INSERT INTO NOTE (CODE, N) VALUES ('k', 2)"), CDbError);
  m_db.Rollback();
  EXPECT_FALSE(m_db.ConnectionLost());
}

TEST_P(OdbcTest, RecordsetOfAClosedConnectionClosesSafely) {
  CRecordset recordset(&m_db);
  recordset.Open("SELECT * FROM NOTE");
  m_db.Close();
  // The statement went with the connection, so this close must cope with a handle that is no
  // longer valid and still leave the recordset closed.
  recordset.Close();
  EXPECT_FALSE(recordset.IsOpen());
  EXPECT_THROW(recordset.Open("SELECT * FROM NOTE"), CDbError);
}

// A failed statement in a transaction: the ones that the layer undoes by
// itself (run directly, or prepared outside a savepoint of the program's)
// leave the transaction usable, on either source; a prepared one inside the
// program's savepoint leaves it to the program, which rolls back to its
// savepoint, and a commit that nothing undid before is refused, not turned
// into a silent rollback.
TEST_P(OdbcTest, AFailedStatementInATransactionIsUndoneAloneWhereTheProgramGoesOn) {
  const std::string missingRead = "SELECT * FROM NoSuchTable WHERE A = ?";
  m_db.BeginTrans();
  m_db.ExecuteSQL("INSERT INTO NOTE VALUES ('a', 'x', 1, 1)");
  // After an error PostgreSQL refuses further statements of the transaction until a rollback. The
  // insert of 'b' below thus succeeds only if each of these three failures has been undone, and
  // without taking 'a' along.
  EXPECT_THROW(m_db.ExecuteSQL("UPDATE NoSuchTable SET A = 1"), CDbError);
  CRecordset failing(&m_db);
  EXPECT_THROW(failing.Open("SELECT NoSuchColumn FROM NOTE"), CDbError);
  EXPECT_THROW(COdbcPreparedRead(&m_db, missingRead).ReadFirstRow({CDbValue::Long(1)}), CDbError);
  m_db.ExecuteSQL("INSERT INTO NOTE VALUES ('b', 'x', 2, 2)");
  m_db.ExecuteSQL("SAVEPOINT tally_request");
  m_db.ExecuteSQL("INSERT INTO NOTE VALUES ('c', 'x', 3, 3)");
  // Within this bracket a failure inside the program's own savepoint is undone alone, so the
  // insert of 'd' goes through without a rollback to that savepoint.
  m_db.BeginSurvivedFailures();
  EXPECT_THROW(failing.Open("SELECT NoSuchColumn FROM NOTE"), CDbError) << "survived: undone alone";
  m_db.EndSurvivedFailures();
  m_db.ExecuteSQL("INSERT INTO NOTE VALUES ('d', 'x', 4, 4)");
  EXPECT_THROW(COdbcPreparedRead(&m_db, missingRead).ReadFirstRow({CDbValue::Long(1)}), CDbError);
  // Undoes 'c' and 'd'. The savepoint itself outlives a ROLLBACK TO, hence the separate release.
  m_db.ExecuteSQL("ROLLBACK TO SAVEPOINT tally_request");
  m_db.ExecuteSQL("RELEASE SAVEPOINT tally_request");
  m_db.ExecuteSQL("INSERT INTO NOTE VALUES ('e', 'x', 5, 5)");
  m_db.CommitTrans();
  EXPECT_EQ(FirstValue(m_db, "SELECT COUNT(*) FROM NOTE WHERE CODE IN ('a', 'b', 'e')"), "3");
  EXPECT_EQ(FirstValue(m_db, "SELECT COUNT(*) FROM NOTE"), "3");

  m_db.BeginTrans();
  m_db.ExecuteSQL("INSERT INTO NOTE VALUES ('f', 'x', 6, 6)");
  m_db.ExecuteSQL("SAVEPOINT tally_request");
  EXPECT_THROW(COdbcPreparedRead(&m_db, missingRead).ReadFirstRow({CDbValue::Long(1)}), CDbError);
  if (GetParam() == Source::Postgres) {
    EXPECT_THROW(m_db.CommitTrans(), CDbError) << "PostgreSQL would have rolled it back in silence";
    // The refused commit still ends the transaction, so the count below runs outside it and finds
    // no 'f'; on SQLite the row was committed and the count is 1.
    EXPECT_FALSE(m_db.InTransaction());
  } else {
    m_db.CommitTrans();  // SQLite undoes a failed statement by itself
  }
  EXPECT_EQ(FirstValue(m_db, "SELECT COUNT(*) FROM NOTE WHERE CODE = 'f'"), GetParam() == Source::Postgres ? "0" : "1");
}

// The requests of a pass, each in a savepoint of the program's, wherever the
// layer sends that savepoint and its release (first in the transaction, with
// the next statement, with the commit): a failed request is undone alone and
// the others' rows are committed, between them a failure undone alone too.
TEST_P(OdbcTest, EachRequestOfAPassIsUndoneAloneWhereverItsSavepointGoes) {
  enum class Failure { kNone, kPreparedRead, kDirect };
  const std::string missingRead = "SELECT * FROM NoSuchTable WHERE A = ?";
  // The request's row goes in before the chosen failure, so a failed request has a row to undo.
  auto request = [&](const char* code, Failure failure) {
    m_db.ExecuteSQL("SAVEPOINT tally_request");
    m_db.ExecuteSQL(CBoundSql{"INSERT INTO NOTE (CODE, N) VALUES (?, 1)", {CDbValue::Text(code)}});
    try {
      if (failure == Failure::kPreparedRead) COdbcPreparedRead(&m_db, missingRead).ReadFirstRow({CDbValue::Long(1)});
      // Fails on the duplicate key, which needs an earlier request to have stored 'b'. In the
      // second transaction that row is already committed.
      if (failure == Failure::kDirect) m_db.ExecuteSQL("INSERT INTO NOTE (CODE, N) VALUES ('b', 2)");
      m_db.ExecuteSQL("RELEASE SAVEPOINT tally_request");
    } catch (const CDbError&) {
      m_db.ExecuteSQL("ROLLBACK TO SAVEPOINT tally_request");
      // Without this release the savepoint would stay open, and the next request's savepoint of
      // the same name would nest inside it.
      m_db.ExecuteSQL("RELEASE SAVEPOINT tally_request");
    }
  };
  m_db.BeginTrans();
  request("a", Failure::kPreparedRead);
  request("b", Failure::kNone);
  EXPECT_THROW(m_db.ExecuteSQL("UPDATE NoSuchTable SET A = 1"), CDbError) << "between the requests";
  request("c", Failure::kNone);
  request("d", Failure::kDirect);
  request("e", Failure::kNone);
  m_db.CommitTrans();
  m_db.BeginTrans();
  request("f", Failure::kDirect);
  request("g", Failure::kNone);
  m_db.CommitTrans();
  CRecordset recordset(&m_db);
  recordset.Open("SELECT CODE FROM NOTE ORDER BY CODE");
  std::string codes, code;
  for (; !recordset.IsEOF(); recordset.MoveNext()) codes += recordset.GetFieldText(0, code) ? code : "?";
  // 'a', 'd' and 'f' were undone with their requests; the failure between 'b' and 'c' cost neither
  // of them.
  EXPECT_EQ(codes, "bceg");
}

// ------------------------------------------------- reading many rows

using Row = std::vector<std::optional<std::string>>;

// A statement's rows as the driver gives them one value at a time
// (SQLFetch, then SQLGetData per column): what the recordset must deliver.
std::vector<Row> ReadValueByValue(CDatabase& db, const std::string& sql) {
  SQLHSTMT statement = SQL_NULL_HSTMT;
  SQLAllocHandle(SQL_HANDLE_STMT, static_cast<SQLHDBC>(db.Handle()), &statement);
  EXPECT_TRUE(SQL_SUCCEEDED(SQLExecDirect(statement, (SQLCHAR*)sql.c_str(), SQL_NTS))) << sql;
  SQLSMALLINT columns = 0;
  SQLNumResultCols(statement, &columns);
  std::vector<Row> rows;
  // One mebibyte holds each test value whole in a single SQLGetData call. A longer value would be
  // cut and return SQL_SUCCESS_WITH_INFO, which the check below turns into a test failure.
  std::vector<char> value(1 << 20);
  while (SQL_SUCCEEDED(SQLFetch(statement))) {
    Row& row = rows.emplace_back();
    for (SQLUSMALLINT c = 1; c <= columns; ++c) {
      SQLLEN length = 0;
      EXPECT_EQ(SQLGetData(statement, c, SQL_C_CHAR, value.data(), static_cast<SQLLEN>(value.size()), &length),
                SQL_SUCCESS);
      if (length == SQL_NULL_DATA) row.emplace_back();
      else row.emplace_back(std::string(value.data(), length));
    }
  }
  SQLFreeHandle(SQL_HANDLE_STMT, statement);
  return rows;
}

// The rows of an open recordset to its end, checking the count of rows moved over on the way.
std::vector<Row> ReadToEnd(CRecordset& recordset) {
  std::vector<Row> rows;
  // Starts at the row the recordset stands on and does not rewind; right after an Open that is the
  // first row.
  for (; !recordset.IsEOF(); recordset.MoveNext()) {
    Row& row = rows.emplace_back();
    for (int c = 0; c < recordset.GetODBCFieldCount(); ++c) {
      std::string text = "stale";
      const bool present = recordset.GetFieldText(c, text);
      EXPECT_TRUE(present || text.empty());
      row.push_back(present ? std::optional(text) : std::nullopt);
    }
    EXPECT_EQ(recordset.GetRecordCount(), static_cast<long>(rows.size()));
  }
  return rows;
}

// Row n's body: NULL, empty, GBK bytes, a value far longer than any column
// buffer (at the edges of a block of 256 rows among others), or short.
std::optional<std::string> NoteBody(int n) {
  // The checks run in order, so the remainder by 9 decides before the long rows are considered: 10
  // gives a long text, 210 gives NULL although 210 % 50 is 10 too.
  if (n % 9 == 3) return std::nullopt;
  if (n % 9 == 4) return "";
  if (n % 9 == 5) return "\xB0\xA1\x95\x5C\xD5\xCB" + std::to_string(n);
  if (n % 50 == 10 || n == 0 || n == 255 || n == 256 || n == 511) {
    // The filler letter repeats every 26 rows, so the number at the end tells rows apart and shows
    // a cut tail: 10 gives 10000 times 'k', then "10".
    return std::string(10000, static_cast<char>('a' + n % 26)) + std::to_string(n);
  }
  return "b" + std::to_string(n);
}

// Zero padding makes the text order of the codes the order of the numbers, which ORDER BY CODE and
// the range conditions rely on: 9 gives c00009 and 10 gives c00010. It holds up to 99999.
std::string NoteCode(int n) {
  char code[16];
  std::snprintf(code, sizeof code, "c%05d", n);
  return code;
}

// Stores the rows from "from" up to but not including "to" in one transaction, so it must not be
// called inside another one. Equal bounds insert nothing.
void InsertNotes(CDatabase& db, int from, int to) {
  db.BeginTrans();
  for (int n = from; n < to; ++n) {
    const std::optional<std::string> body = NoteBody(n);
    // Covers doubles of different shape: 6 gives 3, 4 gives -1.333..., which has no exact binary
    // form, and 5 gives 1e300 / 6.
    const double qty = n % 3 == 0 ? n * 0.5 : (n % 3 == 1 ? -n / 3.0 : 1e300 / (n + 1));
    // A missing body is bound as NULL, not as empty text. Odd rows take N from the low end of the
    // 32-bit range, 1 giving -2147483646, and even rows take n itself.
    db.ExecuteSQL(CBoundSql{"INSERT INTO NOTE (CODE, BODY, QTY, N) VALUES (?, ?, ?, ?)",
                            {CDbValue::Text(NoteCode(n)), body ? CDbValue::Text(*body) : CDbValue::Null(),
                             CDbValue::Double(qty), CDbValue::Long(n % 2 ? -2147483647 + n : n)}});
  }
  db.CommitTrans();
}

const char kNotesInOrder[] = "SELECT CODE, BODY, QTY, N FROM NOTE ORDER BY CODE";

TEST_P(OdbcTest, ManyRowsComeWholeAndInOrderAcrossBlocks) {
  int stored = 0;
  // Sizes around one 256-row block, then 700, which spans three (256 + 256 + 188). The table grows
  // from pass to pass: the one for 256 inserts row 255 alone.
  for (int rows : {0, 1, 255, 256, 257, 700}) {
    SCOPED_TRACE(std::to_string(rows) + " rows");
    InsertNotes(m_db, stored, rows);
    stored = std::max(stored, rows);
    // The upper bound is exclusive, so 256 reads rows 0 to 255 and 0 reads none.
    const std::string sql = "SELECT CODE, BODY, QTY, N FROM NOTE WHERE CODE < '" + NoteCode(rows) + "' ORDER BY CODE";
    CRecordset recordset(&m_db);
    recordset.Open(sql);
    const std::vector<Row> read = ReadToEnd(recordset);
    EXPECT_EQ(recordset.GetRecordCount(), rows);
    ASSERT_EQ(read.size(), static_cast<std::size_t>(rows));
    EXPECT_EQ(read, ReadValueByValue(m_db, sql)) << "the same texts as the driver gives value by value";
    for (int n = 0; n < rows; ++n) {
      ASSERT_EQ(read[n].size(), 4u);
      EXPECT_EQ(read[n][0], NoteCode(n));
      EXPECT_EQ(read[n][1], NoteBody(n)) << "row " << n;
    }
  }
}

TEST_P(OdbcTest, ReopenedRecordsetReadsItsNewResultOnly) {
  InsertNotes(m_db, 0, 600);
  CRecordset recordset(&m_db);
  recordset.Open(kNotesInOrder);
  for (int n = 0; n < 3; ++n) recordset.MoveNext();
  recordset.Open("SELECT N, BODY FROM NOTE WHERE CODE >= '" + NoteCode(250) + "' ORDER BY CODE");
  EXPECT_EQ(recordset.GetRecordCount(), 1);
  EXPECT_EQ(recordset.GetODBCFieldCount(), 2);
  std::vector<Row> read = ReadToEnd(recordset);
  ASSERT_EQ(read.size(), 350u);
  for (int n = 250; n < 600; ++n) EXPECT_EQ(read[n - 250][1], NoteBody(n)) << "row " << n;

  recordset.Close();
  EXPECT_FALSE(recordset.IsOpen());
  recordset.Open("SELECT BODY FROM NOTE WHERE CODE = 'none'");
  EXPECT_TRUE(recordset.IsEOF());
  EXPECT_EQ(recordset.GetRecordCount(), 0);

  // Open again after the connection was: the old statement went with it.
  recordset.Open(kNotesInOrder);
  m_db.Close();
  m_db.Open(m_dsn, m_user, m_password);
  recordset.Open(kNotesInOrder);
  read = ReadToEnd(recordset);
  ASSERT_EQ(read.size(), 600u);
  EXPECT_EQ(read, ReadValueByValue(m_db, kNotesInOrder));
}

TEST_P(OdbcTest, PreparedReadsGiveEachRowsValuesWhole) {
  InsertNotes(m_db, 0, 60);
  const std::vector<Row> stored = ReadValueByValue(m_db, kNotesInOrder);
  COdbcPreparedRead read(&m_db, "SELECT CODE, BODY, QTY, N FROM NOTE WHERE CODE = ?");
  // NULL and empty bodies follow a long one, so a remnant of an earlier row would show; 10 and 3
  // come twice to run the statement again with a value it has had.
  for (int n : {10, 3, 4, 5, 0, 10, 59, 7, 3}) {
    SCOPED_TRACE("row " + std::to_string(n));
    ASSERT_TRUE(read.ReadFirstRow({CDbValue::Text(NoteCode(n))}));
    std::vector<std::string> texts(5, "stale");
    read.ReadRowTexts(texts);
    read.EndRead();
    for (std::size_t c = 0; c < 4; ++c) EXPECT_EQ(texts[c], stored[n][c].value_or("")) << "column " << c;
    EXPECT_EQ(texts[4], "stale") << "a text past the result's columns is left alone";
  }
  EXPECT_FALSE(read.ReadFirstRow({CDbValue::Text("none")}));
}

INSTANTIATE_TEST_SUITE_P(Sources, OdbcTest, ::testing::Values(Source::Sqlite, Source::Postgres),
                         [](const ::testing::TestParamInfo<Source>& info) {
                           return info.param == Source::Sqlite ? "Sqlite" : "Postgres";
                         });

// Only PostgreSQL takes a table's fill percent, and only one below full.
TEST(OdbcSchema, CreatesATableLessThanFullOnlyOnPostgres) {
  struct Case {
    SchemaDialect dialect;
    int fillPercent;
    std::string create;
  } cases[] = {
      {SchemaDialect::Postgres, 50, "CREATE TABLE Note (Code VARCHAR(10)) WITH (fillfactor = 50)"},
      {SchemaDialect::Postgres, 100, "CREATE TABLE Note (Code VARCHAR(10))"},
      {SchemaDialect::Odbc, 50, "CREATE TABLE Note (Code VARCHAR(10))"},
      {SchemaDialect::Sqlite, 50,
       "CREATE TABLE \"Note\" (\"Code\" TEXT COLLATE " + std::string(kGbkCollationName) + ")"},
  };
  for (const Case& c : cases) {
    TableSchema table{"Note", {{"Code", ColumnType::Text, 10}}, {}, {}, c.fillPercent};
    EXPECT_EQ(CreateTableStatements(table, c.dialect).front(), c.create) << c.fillPercent;
  }
}

TEST(OdbcConnect, RefusalNamesTheSourceButNeverThePassword) {
  OdbcTestEnv& env = OdbcTestEnv::Get();
  if (!env.HasPostgres()) GTEST_SKIP() << "TALLY_PG_PORT not set";
  CDatabase db;
  try {
    // Joined unquoted into a connection string, this password would end at the semicolon and start
    // a second PWD attribute. The catch block checks that the text behind it stays out of the
    // message.
    db.Open("TallyPgAdmin", env.PgUser(), "wrong;PWD=secret-guess");
    FAIL() << "a wrong password connects";
  } catch (const CDbError& error) {
    EXPECT_NE(std::string(error.what()).find("TallyPgAdmin"), std::string::npos);
    EXPECT_EQ(std::string(error.what()).find("secret-guess"), std::string::npos);
  }
  EXPECT_FALSE(db.IsOpen());
  // A source name that carries a further attribute is refused even with the right user and
  // password.
  EXPECT_THROW(db.Open("TallyPgAdmin;UID=x", env.PgUser(), env.PgPassword()), CDbError);
  db.Open("TallyPgAdmin", env.PgUser(), env.PgPassword());  // the password holds ";", "{", "}" and "="
  EXPECT_TRUE(db.IsPostgres());
}

}  // namespace

namespace {

// A PostgreSQL session that the server ends (as at its restart), met by the
// different kinds of call.
class OdbcLostConnection : public ::testing::Test {
 protected:
  void SetUp() override {
    OdbcTestEnv& env = OdbcTestEnv::Get();
    if (!env.HasPostgres()) GTEST_SKIP() << "TALLY_PG_PORT not set";
    m_dsn = env.FreshPostgresDsn();
    m_db.Open(m_dsn, env.PgUser(), env.PgPassword());
    CreateMissingTables(m_db, {&kNote});
  }
  void TearDown() override {
    m_db.Close();
    OdbcTestEnv::Get().DropPostgresDatabase();
  }

  // Asks the session for its own process id while it still works, then has the environment end
  // that session. m_db learns nothing of this until its next call.
  void EndSession() { OdbcTestEnv::Get().EndPostgresSession(FirstValue(m_db, "SELECT pg_backend_pid()")); }

  std::string SessionSettings() { return FirstValue(m_db, OdbcTestEnv::kPgSessionSettings); }

  std::string m_dsn;
  CDatabase m_db;
};

TEST_F(OdbcLostConnection, IsToldApartAndOpenReconnectsWithTheSessionSettings) {
  const std::string settings = SessionSettings();
  EXPECT_EQ(settings, "SQL_ASCII on 5s 10 25000");
  struct Case {
    const char* meetsTheLoss;
    bool afterAWriteInATransaction;
    std::function<void(CDatabase&)> call;
  };
  const Case cases[] = {
      {"a statement", false, [](CDatabase& db) { db.ExecuteSQL("INSERT INTO NOTE (CODE, N) VALUES ('s', 1)"); }},
      {"a query", false, [](CDatabase& db) { FirstValue(db, "SELECT count(*) FROM NOTE"); }},
      {"a commit", true, [](CDatabase& db) { db.CommitTrans(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meetsTheLoss);
    // The transaction starts before the session ends, so that the commit is the first call to meet
    // the loss, with a write still pending.
    if (c.afterAWriteInATransaction) {
      m_db.BeginTrans();
      m_db.ExecuteSQL("INSERT INTO NOTE (CODE, N) VALUES ('t', 1)");
    }
    EndSession();
    EXPECT_THROW(c.call(m_db), CDbError);
    EXPECT_TRUE(m_db.ConnectionLost());
    EXPECT_THROW(m_db.ExecuteSQL("SELECT 1"), CDbError) << "a lost connection stays lost";
    EXPECT_TRUE(m_db.ConnectionLost());

    // Rolling back must not throw on a lost connection, even in the passes that began no
    // transaction, and Open reconnects without a Close before it.
    m_db.Rollback();
    m_db.Open(m_dsn, OdbcTestEnv::Get().PgUser(), OdbcTestEnv::Get().PgPassword());
    EXPECT_FALSE(m_db.ConnectionLost());
    EXPECT_EQ(SessionSettings(), settings);
    EXPECT_EQ(FirstValue(m_db, "SELECT count(*) FROM NOTE"), "0") << "nothing of the ended session was committed";
  }
}

TEST(OdbcConnect, GivesUpOnAServerThatNeverAnswers) {
  CDatabase db;
  // Set before Open, the call it limits. The silent server comes from the test environment, so
  // there is no skip for a missing PostgreSQL here.
  db.SetLoginTimeout(1);
  EXPECT_THROW(db.Open(OdbcTestEnv::Get().SilentServerDsn(), "tally", "secret"), CDbError);
  EXPECT_FALSE(db.IsOpen());
}

// ------------------------------------------------- GBK text on PostgreSQL

// The two-byte GBK codes of one lead byte (trail bytes 0x40-0x7E and
// 0x80-0xFE) one after the other: 380 bytes.
std::string GbkCodesOfLead(unsigned char lead) {
  std::string codes;
  for (int trail = 0x40; trail <= 0xFE; ++trail) {
    if (trail == 0x7F) continue;
    codes += static_cast<char>(lead);
    codes += static_cast<char>(trail);
  }
  return codes;
}

// Body takes exactly the 380 bytes of one lead byte's codes; in an SQL_ASCII database PostgreSQL
// counts each byte as a character.
const TableSchema kCodes{"Codes", {{"Lead", ColumnType::Long, 0}, {"Body", ColumnType::Text, 380}}, {"Lead"}, {}};

class PostgresEncoding : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OdbcTestEnv::Get().HasPostgres()) GTEST_SKIP() << "TALLY_PG_PORT not set";
  }
  // Each test calls this itself, before any Store, because the encoding is fixed when the database
  // is created.
  void Open(const std::string& encoding) {
    OdbcTestEnv& env = OdbcTestEnv::Get();
    m_db.Open(env.FreshPostgresDsn(encoding), env.PgUser(), env.PgPassword());
    CreateMissingTables(m_db, {&kCodes});
  }
  void TearDown() override {
    m_db.Close();
    OdbcTestEnv::Get().DropPostgresDatabase();
  }

  void Store(int lead, const std::string& body) {
    std::string quoted;
    // Doubling quotes byte by byte cannot split a GBK code, since trail bytes start at 0x40 and
    // the quote is 0x27. Backslashes go through as they are, so the server must read them as plain
    // characters in a literal.
    for (char c : body) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    m_db.ExecuteSQL("INSERT INTO CODES VALUES (" + std::to_string(lead) + ", '" + quoted + "')");
  }

  CDatabase m_db;
};

TEST_F(PostgresEncoding, SqlAsciiDatabaseKeepsEveryGbkCodeUnchanged) {
  Open("SQL_ASCII");
  std::map<int, std::string> stored;
  for (int lead = 0x81; lead <= 0xFE; ++lead) stored[lead] = GbkCodesOfLead(static_cast<unsigned char>(lead));
  // "\" (0x5C) as the second byte before the closing quote and before a
  // quote inside the text.
  stored[1] = "\x95\x5C";
  stored[2] = "\x95\x5C'\x95\x5C''x";
  for (const auto& [lead, body] : stored) Store(lead, body);

  CRecordset recordset(&m_db);
  recordset.Open("SELECT LEAD, BODY FROM CODES ORDER BY LEAD");
  std::map<int, std::string> read;
  for (; !recordset.IsEOF(); recordset.MoveNext()) {
    std::string lead, body;
    recordset.GetFieldText(0, lead);
    recordset.GetFieldText(1, body);
    read[std::stoi(lead)] = body;
  }
  EXPECT_EQ(read.size(), stored.size());
  for (const auto& [lead, body] : stored) EXPECT_EQ(read[lead], body) << "the codes of lead byte " << lead;
  // The literal's last byte before the closing quote is 0x5C; taken as an escape, it would swallow
  // the quote.
  EXPECT_EQ(FirstValue(m_db, "SELECT LEAD FROM CODES WHERE BODY = '\x95\x5C'"), "1");
}

TEST_F(PostgresEncoding, Utf8DatabaseRefusesTheGbkCodesWithoutUnicodeMapping) {
  Open("UTF8");
  const struct {
    const char* code;
    bool stored;
  } cases[] = {
      {"\xB0\xA1", true},  {"\x95\x5C", true},  {"\x81\x40", true},  {"\xA2\xE3", false},
      {"\xAA\xA1", false}, {"\xF8\xA1", false}, {"\xA1\x40", false},  // the user-defined areas
  };
  int lead = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.code));
    ++lead;
    if (!c.stored) {
      EXPECT_THROW(Store(lead, c.code), CDbError);
      continue;
    }
    Store(lead, c.code);
    // The bytes come back as GBK although the database holds UTF-8, so the conversion is checked
    // in both directions.
    EXPECT_EQ(FirstValue(m_db, "SELECT BODY FROM CODES WHERE LEAD = " + std::to_string(lead)), c.code);
  }
}

}  // namespace
