// The real server with one set on a data source whose host takes the TCP
// connection and never answers (a database host that hangs): the host is a
// socket this test holds, so that the test sees each connect the server
// starts and knows that it is still held while other clients are answered.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>

#include "platform/Dao.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "support/HungHost.h"
#include "support/LoginRows.h"
#include "support/ServerProcess.h"
#include "support/TestServer.h"

namespace {

using testshell::CHungHost;
using testshell::CServerProcess;

constexpr int kCeilingMs = 60000;

// Set 1 a file with its administrator, set 2 on the hung host, set 3 on a
// port that refuses: set 3's failure is told at start with why, and set 1
// serves from the start while set 2's connects hang; set 2's logins are answered at
// once (refused: it is not open), the end of a try's pause starts the next
// try, and a stop does not wait for a try that hangs.
TEST(HungDataSource, SetOneIsServedWhileSetTwosConnectsHang) {
  if (!OdbcTestEnv::Get().HasPostgres()) GTEST_SKIP() << "the PostgreSQL driver is set up with the test cluster";
  CHungHost host;
  const std::string dir = testshell::MakeProgramDir("hungsource");
  std::filesystem::create_directories(dir + "/Data");
  {
    CDaoDatabase set;
    set.Create(dir + "/Data/data1.mdb");
    CreateMissingTables(set, RecordSchemas());
    set.Execute("insert into GlobalConfig (mainid, subid, CompCode, content) values ('X', 'Y', 'Z', 'auto')");
    set.Execute(
        "insert into UserInfo (userid, CompCode, username, status, userpassword) "
        "values ('admin', '001', 'Admin', '正常', 'secret')");
  }
  const std::string refusing = CHungHost::DsnAt(testshell::FreePort());
  testshell::WriteFile(dir + "/Tallyhost.cfg", "DataCount 3\nDataServer1 Data/data1.mdb\nODBCFlag2 Y\nDataServer2 " +
                                                   host.Dsn() + "\nUID2 tally\nPWD2 secret\nODBCFlag3 Y\nDataServer3 " +
                                                   refusing + "\nUID3 tally\nPWD3 secret\n");
  const int port = testshell::FreePort();
  CServerProcess server(dir, {"--port", std::to_string(port), "--headless"}, false);
  ASSERT_TRUE(host.AcceptNext(kCeilingMs)) << "start-up connects set 2";
  // Start-up's wait hands set 3's failure over, told, before it tells the
  // sets whose tries are still under way.
  EXPECT_TRUE(server.WaitFor("套账3 打开失败，1秒后再试: cannot connect to " + refusing))
      << "a source that refused is told with why, though its next try may run\n"
      << server.Output();
  ASSERT_TRUE(server.WaitFor("套账2: 数据源 " + host.Dsn() + " 还没有应答，连接好后打开")) << server.Output();
  EXPECT_EQ(server.Output().find("套账3: 数据源"), std::string::npos) << server.Output();
  EXPECT_EQ(testnet::LoginOutcome(port, "admin.secret.1..001"), "END");
  EXPECT_TRUE(host.LastStillOpen()) << "set 1 was served while start-up's connect of set 2 hung";

  ASSERT_TRUE(host.AwaitLastClosed(kCeilingMs)) << "the driver's login timeout ends the try";
  ASSERT_TRUE(server.WaitFor("套账2 打开失败，1秒后再试")) << server.Output();
  bool nextTry = false;
  for (int login = 0; login < 100 && !nextTry; ++login) {
    EXPECT_EQ(testnet::LoginOutcome(port, "admin.secret.2..001"), "N");
    nextTry = host.AcceptNext(100);
  }
  ASSERT_TRUE(nextTry) << "the next try starts after the pause";
  for (int login = 0; login < 3; ++login) {
    EXPECT_EQ(testnet::LoginOutcome(port, "admin.secret.2..001"), "N");
    EXPECT_EQ(testnet::LoginOutcome(port, "admin.secret.1..001"), "END");
  }
  EXPECT_TRUE(host.LastStillOpen()) << "every login was answered while the try hung";
  EXPECT_FALSE(host.AcceptNext(0)) << "one try at a time";

  server.Signal(SIGTERM);
  EXPECT_EQ(server.WaitExit(), 0);
  EXPECT_EQ(server.Output().find("secret"), std::string::npos);
}

}  // namespace
