// The server program started for real in a program directory of its own:
// start-up rules and messages, the second-server guard, the default backup
// settings, shut-down, and the administrator's console commands.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/Dao.h"
#include "records/BuiltRecords.h"
#include "platform/Schema.h"
#include "records/system/CAdminRec.h"
#include "support/NetClient.h"
#include "support/ServerProcess.h"
#include "support/TestServer.h"

namespace {

using testshell::CServerProcess;
using testshell::CountRows;
using testshell::FreePort;
using testshell::MakeProgramDir;
using testshell::WriteFile;

const char kOneFileSet[] = "DataCount 1\nDataServer1 Data/data1.mdb\n";

std::vector<std::string> PortArgs(int port, bool headless) {
  std::vector<std::string> args = {"--port", std::to_string(port)};
  if (headless) args.push_back("--headless");
  return args;
}

TEST(ServerStartup, RefusesBadDataCountsWithInitDatabaseFailed) {
  for (std::string config : {std::string(), std::string("DataCount 0\n"), std::string("DataCount 20\n"),
                             std::string("DataCount x\n"), std::string(" DataCount 1\n")}) {
    std::string dir = MakeProgramDir("badcount");
    if (!config.empty()) WriteFile(dir + "/Tallyhost.cfg", config);
    CServerProcess server(dir, PortArgs(FreePort(), true), false);
    EXPECT_TRUE(server.WaitFor("Init Database Failed")) << config << server.Output();
    EXPECT_NE(server.WaitExit(), 0) << config;
    EXPECT_TRUE(std::filesystem::exists(dir + "/LogOnRecord.txt"));
  }
}

TEST(ServerStartup, ShowsTheTitleWithThePortAndWritesTheDefaultBackupRows) {
  std::string dir = MakeProgramDir("title");
  WriteFile(dir + "/Tallyhost.cfg", "DataCount  1 \nDataServer1\tData\\data1.mdb\n");
  int port = FreePort();
  CServerProcess server(dir, PortArgs(port, true), false);
  ASSERT_TRUE(server.WaitFor(" (" + std::to_string(port) + ") ==")) << server.Output();
  std::string set1 = dir + "/Data/data1.mdb";
  ASSERT_TRUE(testnet::WaitUntil([&] { return CountRows(set1, "select * from GlobalConfig") == 11; }));
  EXPECT_TRUE(std::filesystem::exists(dir + "/Data/SampleData.mdb"));
  // Ten targets under the program directory's "flowfile" folder and the hour "13".
  EXPECT_EQ(CountRows(set1, "select * from GlobalConfig where CompCode = '001' and Changer = 'Y'"), 11);
  EXPECT_EQ(CountRows(set1, "select * from GlobalConfig where mainid = 'auto' and content = '13'"), 1);
  EXPECT_EQ(CountRows(set1, "select * from GlobalConfig where mainid = 'auto10' and subid = 'backup10' and content = '" +
                                dir + "/flowfile/data10'"),
            1);
}

TEST(ServerStartup, ASecondServerInTheSameDirectoryEnds) {
  std::string dir = MakeProgramDir("second");
  WriteFile(dir + "/Tallyhost.cfg", kOneFileSet);
  CServerProcess first(dir, PortArgs(FreePort(), true), false);
  // Started up to its last step, so the log file is held.
  ASSERT_TRUE(testnet::WaitUntil([&] { return CountRows(dir + "/Data/data1.mdb", "select * from GlobalConfig") == 11; }))
      << first.Output();
  CServerProcess second(dir, PortArgs(FreePort(), true), false);
  EXPECT_TRUE(second.WaitFor("服务器已经启动")) << second.Output();
  EXPECT_NE(second.WaitExit(), 0);
  EXPECT_TRUE(first.Running());
}

TEST(ServerStartup, AListeningPortInUseEndsStartUpWithAMessage) {
  std::string dir = MakeProgramDir("portinuse");
  WriteFile(dir + "/Tallyhost.cfg", kOneFileSet);
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  listen(fd, 1);
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  CServerProcess server(dir, PortArgs(ntohs(address.sin_port), true), false);
  EXPECT_TRUE(server.WaitFor("cannot listen")) << server.Output();
  EXPECT_NE(server.WaitExit(), 0);
  close(fd);
}

TEST(ServerShutdown, AsksAndGoesOnlyOnYes) {
  std::string dir = MakeProgramDir("shutdown");
  WriteFile(dir + "/Tallyhost.cfg", kOneFileSet);
  CServerProcess server(dir, PortArgs(FreePort(), false), true);
  ASSERT_TRUE(server.WaitFor("关闭服务器  (57665)")) << server.Output();
  server.Type("57665");
  ASSERT_TRUE(server.WaitFor("您确定要关闭服务器吗？"));
  server.Type("N");
  server.Type("?");
  ASSERT_TRUE(server.WaitFor("套账备份  (32793)"));
  EXPECT_TRUE(server.Running());
  server.Type("关闭服务器");
  ASSERT_TRUE(server.WaitFor("您确定要关闭服务器吗？"));
  server.Type("Y");
  EXPECT_EQ(server.WaitExit(), 0) << server.Output();
}

TEST(ServerShutdown, HeadlessEndsOnSigterm) {
  std::string dir = MakeProgramDir("sigterm");
  WriteFile(dir + "/Tallyhost.cfg", kOneFileSet);
  CServerProcess server(dir, PortArgs(FreePort(), true), false);
  ASSERT_TRUE(server.WaitFor("=="));
  server.Signal(SIGTERM);
  EXPECT_EQ(server.WaitExit(), 0);
}

// A client logs in to the real server and leaves again: the console shows
// both log lines, newest first, and the log file keeps them.
TEST(ServerSession, LoginsAndLogoutsReachTheLogViewAndTheLogFile) {
  std::string dir = MakeProgramDir("session");
  WriteFile(dir + "/Tallyhost.cfg", kOneFileSet);
  std::filesystem::create_directories(dir + "/Data");
  {
    CDaoDatabase set;
    set.Create(dir + "/Data/data1.mdb");
    CreateMissingTables(set, RecordSchemas());
    set.Execute("insert into GlobalConfig (mainid, subid, CompCode, content) values ('X', 'Y', 'Z', 'auto')");
    set.Execute("insert into UserInfo (userid, CompCode, username, status, userpassword) "
                "values ('admin', '001', 'Admin', '正常', 'secret')");
  }
  int port = FreePort();
  CServerProcess server(dir, PortArgs(port, false), true);
  ASSERT_TRUE(server.WaitFor("输入命令号或名称")) << server.Output();

  testnet::CNetClient client;
  ASSERT_TRUE(client.Connect(port));
  CAdminRec login;
  login.msgtype = "AD";
  login.msgcode = "LN";
  login.testreqid = "1.03";
  login.text = "admin.secret.1..001";
  CMsgPacket request;
  login.Pack(request);
  client.SendMessage(request);
  std::string answer;
  while (std::optional<CMsgPacket> message = client.ReadMessage()) {
    CAdminRec reply;
    reply.Unpack(*message);
    if (message->msgtype == "AD" && (reply.text == "END" || reply.text == "N" || reply.text == "M")) {
      answer = reply.text;
      break;
    }
  }
  EXPECT_EQ(answer, "END");
  EXPECT_TRUE(server.WaitFor("   admin  1   1.03  登录  -- 127.0.0.1")) << server.Output();
  client.Close();
  EXPECT_TRUE(server.WaitFor("    admin    离线"));
  server.Type("log");
  EXPECT_TRUE(server.WaitFor("    admin    离线\r")) << "the newest line comes first";
  EXPECT_TRUE(server.WaitFor("   admin  1   1.03  登录  -- 127.0.0.1"));

  std::ifstream logFile(dir + "/LogOnRecord.txt", std::ios::binary);
  std::string entries((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
  EXPECT_NE(entries.find("   " + std::string("   admin  1   1.03  登录  -- 127.0.0.1")), std::string::npos) << entries;
  EXPECT_NE(entries.find("       admin    离线"), std::string::npos) << entries;
  EXPECT_EQ(entries.find("secret"), std::string::npos) << "never a password";
}

}  // namespace
