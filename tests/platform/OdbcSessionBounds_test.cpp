// What bounds a PostgreSQL session of the layer: a lock that another session
// holds is waited for at most as long as a set file waits for its file, and
// the server's end of the connection gives up a silent client as the
// client's end gives up a silent server.
#include <gtest/gtest.h>

#include <condition_variable>  // the clocks (<chrono> itself does not compile under the GBK character set)
#include <future>
#include <string>

#include "platform/Odbc.h"
#include "platform/OdbcTestEnv.h"

namespace {

class OdbcSessionBounds : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OdbcTestEnv::Get().HasPostgres()) GTEST_SKIP() << "TALLY_PG_PORT not set";
    m_dsn = OdbcTestEnv::Get().FreshPostgresDsn();
  }
  void TearDown() override { OdbcTestEnv::Get().DropPostgresDatabase(); }

  static void Open(CDatabase& db, const std::string& dsn) {
    db.Open(dsn, OdbcTestEnv::Get().PgUser(), OdbcTestEnv::Get().PgPassword());
  }

  std::string m_dsn;
};

// The settings of a session that the layer made, over TCP as a set's are;
// no statement timeout, so that a long statement that waits for no lock
// runs on. A data source that sets one of them itself (pqopt options) keeps
// its own value, the others set all the same.
TEST_F(OdbcSessionBounds, ASessionGetsTheLockBoundAndTheServersDeadPeerSettings) {
  const std::string ownLockWait =
      OdbcTestEnv::Get().PostgresDsnAt("ownlock", OdbcTestEnv::Get().PgPort(), "pqopt=options=-clock_timeout=1500\n");
  const struct {
    const char* name;
    std::string dsn;
    std::string lockWait;
  } sources[] = {{"the layer's settings", m_dsn, "5s"}, {"the data source's own lock wait", ownLockWait, "1500ms"}};
  for (const auto& source : sources) {
    SCOPED_TRACE(source.name);
    CDatabase db;
    Open(db, source.dsn);
    const struct {
      const char* setting;
      std::string value;
    } expected[] = {
        {"lock_timeout", source.lockWait},          {"statement_timeout", "0"},      {"tcp_keepalives_idle", "10"},
        {"tcp_keepalives_interval", "5"},           {"tcp_keepalives_count", "3"},   {"tcp_user_timeout", "25000"},
        {"client_connection_check_interval", "5s"}, {"client_encoding", "SQL_ASCII"}};
    for (const auto& setting : expected) {
      EXPECT_EQ(FirstValue(db, std::string("SELECT current_setting('") + setting.setting + "')"), setting.value)
          << setting.setting;
    }
  }
}

// A statement that meets a lock that another program holds fails within
// the bound as a database error, not as a lost connection, and the session
// serves its next statement; the other program's transaction goes on.
TEST_F(OdbcSessionBounds, AStatementThatMeetsALockHeldElsewhereFailsAndTheSessionGoesOn) {
  CDatabase holder;
  Open(holder, m_dsn);
  holder.ExecuteSQL("CREATE TABLE Probe (Code VARCHAR(10))");
  holder.ExecuteSQL("INSERT INTO Probe VALUES ('a')");
  holder.BeginTrans();
  holder.ExecuteSQL("LOCK TABLE Probe IN ACCESS EXCLUSIVE MODE");

  CDatabase waiting;
  Open(waiting, m_dsn);
  std::future<std::string> error = std::async(std::launch::async, [&waiting] {
    try {
      waiting.ExecuteSQL("UPDATE Probe SET Code = 'b'");
      return std::string("it ran");
    } catch (const CDbError& refused) {
      return std::string(refused.what());
    }
  });
  // A ceiling: without the bound the statement waits for the lock's end.
  const bool ended = error.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
  EXPECT_TRUE(ended) << "the statement still waits for the lock";
  if (ended) {
    EXPECT_EQ(FirstValue(holder, "SELECT count(*) FROM Probe"), "1") << "the holder's transaction goes on";
  }
  holder.Rollback();  // the lock ends: a statement that still waits returns
  const std::string why = error.get();
  if (!ended) return;
  EXPECT_NE(why.find("55P03"), std::string::npos) << why;  // lock_not_available
  EXPECT_FALSE(waiting.ConnectionLost());
  EXPECT_EQ(FirstValue(waiting, "SELECT Code FROM Probe"), "a") << "nothing was written";
  waiting.ExecuteSQL("UPDATE Probe SET Code = 'c'");
  EXPECT_EQ(FirstValue(holder, "SELECT Code FROM Probe"), "c");
}

}  // namespace
