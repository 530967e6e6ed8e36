// The server program started for real in a program directory of its own:
// start-up rules and messages, the second-server guard, the default backup
// settings, shut-down, and the administrator's console commands.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>

#include "platform/Dao.h"
#include "support/ServerProcess.h"
#include "support/TestServer.h"

namespace {

using testshell::CServerProcess;
using testshell::MakeProgramDir;
using testshell::WriteFile;

int FreePort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

const char kOneFileSet[] = "DataCount 1\nDataServer1 Data/data1.mdb\n";

std::vector<std::string> PortArgs(int port, bool headless) {
  std::vector<std::string> args = {"--port", std::to_string(port)};
  if (headless) args.push_back("--headless");
  return args;
}

// Rows of a database file that the server may hold open; -1 while the file
// or its table does not exist yet.
long CountRows(const std::string& file, const std::string& sql) {
  if (!std::filesystem::exists(file)) return -1;
  try {
    CDaoDatabase database;
    database.Open(file);
    CDaoRecordset rows(&database);
    rows.Open(DaoOpenType::Snapshot, sql);
    return rows.GetRecordCount();
  } catch (const CDbError&) {
    return -1;
  }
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
  ASSERT_TRUE(first.WaitFor("==")) << first.Output();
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

}  // namespace
