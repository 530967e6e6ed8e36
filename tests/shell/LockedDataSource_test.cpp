// The real server with set 1 a file and set 2 on PostgreSQL, while another
// program holds a lock on a table of set 2: a request of set 2 that meets
// the lock waits for it only up to the bound and fails as a database error,
// and set 1's clients, served by the same thread, are answered meanwhile.
#include <gtest/gtest.h>
#include <signal.h>

#include <condition_variable>  // the clocks (<chrono> itself does not compile under the GBK character set)
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "db/AccountSetDb.h"
#include "platform/Dao.h"
#include "platform/Odbc.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "support/LoginRows.h"
#include "support/NetClient.h"
#include "support/ServerProcess.h"
#include "support/TestPackets.h"

namespace {

using testshell::CServerProcess;

// The reply that ends a login over a new connection: "END", "N" or "M";
// "no answer" when none comes within the ceiling.
std::string LoginAnswer(int port, const std::string& loginText) {
  testnet::CNetClient client;
  if (!client.Connect(port)) return "no connection";
  client.SendMessage(test_packets::LoginRequest(loginText));
  while (std::optional<CMsgPacket> message = client.ReadMessage(true, 60000)) {
    const std::string reply = test_packets::AdminText(*message);
    if (message->msgtype == "AD" && (reply == "END" || reply == "N" || reply == "M")) return reply;
  }
  return "no answer";
}

// Whether a session of the database waits for a lock, asked until one does
// (a ceiling of a minute).
bool AwaitSessionWaitingForALock() {
  CDatabase admin;
  admin.Open("TallyPgAdmin", OdbcTestEnv::Get().PgUser(), OdbcTestEnv::Get().PgPassword());
  const std::string query = "SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND datname = '" +
                            OdbcTestEnv::Get().PgDatabase() + "'";
  for (int poll = 0; poll < 600; ++poll) {
    if (FirstValue(admin, query) != "0") return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

TEST(LockedDataSource, ALockHeldElsewhereHoldsNoClientPastTheBound) {
  OdbcTestEnv& env = OdbcTestEnv::Get();
  if (!env.HasPostgres()) GTEST_SKIP() << "TALLY_PG_PORT not set: scripts/test.sh starts a PostgreSQL server";
  const std::string dir = testshell::MakeProgramDir("lockedsource");
  std::filesystem::create_directories(dir + "/Data");
  {
    CDaoDatabase file;
    file.Create(dir + "/Data/data1.mdb");
    CreateMissingTables(file, RecordSchemas());
  }
  const std::string dsn = env.FreshPostgresDsn();
  {
    CDatabase source;
    source.Open(dsn, env.PgUser(), env.PgPassword());
    CreateMissingTables(source, RecordSchemas());
  }
  for (int32_t n : {1, 2}) {
    CAccountSetDb set(n);
    if (n == 1) set.OpenDao(dir + "/Data/data1.mdb");
    else set.OpenOdbc(dsn, env.PgUser(), env.PgPassword());
    testnet::SeedLoginRows(set);
    set.Close();
  }
  testshell::WriteFile(dir + "/Tallyhost.cfg", "DataCount 2\nDataServer1 Data/data1.mdb\nODBCFlag2 Y\nDataServer2 " +
                                                   dsn + "\nUID2 " + env.PgUser() + "\nPWD2 " + env.PgPassword() +
                                                   "\n");
  const int port = testshell::FreePort();
  CServerProcess server(dir, {"--port", std::to_string(port), "--headless"}, false);
  ASSERT_TRUE(server.WaitFor("套账2: opened the data source " + dsn)) << server.Output();
  ASSERT_EQ(LoginAnswer(port, "u03.pw.2..001"), "END") << server.Output();

  CDatabase otherProgram;
  otherProgram.Open(dsn, env.PgUser(), env.PgPassword());
  otherProgram.BeginTrans();
  otherProgram.ExecuteSQL("LOCK TABLE UserInfo IN ACCESS EXCLUSIVE MODE");
  std::future<std::string> setTwo =
      std::async(std::launch::async, [port] { return LoginAnswer(port, "u03.pw.2..001"); });
  const bool waits = AwaitSessionWaitingForALock();
  EXPECT_TRUE(waits) << "set 2's login meets the lock";
  EXPECT_EQ(LoginAnswer(port, "u03.pw.1..001"), "END") << "set 1 is served while the lock is held";
  const bool answered = setTwo.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
  EXPECT_TRUE(answered) << "set 2's login still waits for the lock";
  otherProgram.Rollback();  // the lock ends here, after both answers
  otherProgram.Close();
  EXPECT_EQ(setTwo.get(), "N") << "the login that met the lock failed";
  EXPECT_TRUE(server.WaitFor("lock timeout")) << "told as a database error\n" << server.Output();
  EXPECT_EQ(LoginAnswer(port, "u03.pw.2..001"), "END") << "set 2 serves on once the lock has ended";

  server.Signal(SIGTERM);
  EXPECT_EQ(server.WaitExit(), 0);
  env.DropPostgresDatabase();
}

}  // namespace
