// The server program started for real in a program directory of its own:
// start-up rules and messages, the second-server guard, the default backup
// settings, shut-down, and the administrator's console commands.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <regex>

#include "platform/Dao.h"
#include "platform/OdbcTestEnv.h"
#include "records/BuiltRecords.h"
#include "platform/Schema.h"
#include "records/system/CAdminRec.h"
#include "support/LoginRows.h"
#include "support/NetClient.h"
#include "support/ServerProcess.h"
#include "support/TestServer.h"

namespace {

using testshell::CountRows;
using testshell::CServerProcess;
using testshell::FreePort;
using testshell::MakeProgramDir;
using testshell::WriteFile;

const char kOneFileSet[] = "DataCount 1\nDataServer1 Data/data1.mdb\n";

std::vector<std::string> PortArgs(int port, bool headless) {
  std::vector<std::string> args = {"--port", std::to_string(port)};
  if (headless) args.push_back("--headless");
  return args;
}

// Makes a set file with every table at the path and runs the statements on it.
void CreateSetFile(const std::string& file, std::initializer_list<const char*> statements = {}) {
  CDaoDatabase set;
  set.Create(file);
  CreateMissingTables(set, RecordSchemas());
  for (const char* statement : statements) set.Execute(statement);
}

// The mark of an initialised set, and its administrator "admin" of company
// "001" with the password "secret".
const char kInitialisedMark[] =
    "insert into GlobalConfig (mainid, subid, CompCode, content) values ('X', 'Y', 'Z', 'auto')";
const char kAdministrator[] =
    "insert into UserInfo (userid, CompCode, username, status, userpassword) "
    "values ('admin', '001', 'Admin', '正常', 'secret')";

// Writes the settings of one set file into the program directory and makes
// that file initialised, with kAdministrator; the file's path.
std::string InitialisedSetWithAdministrator(const std::string& dir) {
  WriteFile(dir + "/Tallyhost.cfg", kOneFileSet);
  std::filesystem::create_directories(dir + "/Data");
  const std::string file = dir + "/Data/data1.mdb";
  CreateSetFile(file, {kInitialisedMark, kAdministrator});
  return file;
}

// Marks a user of a set file logged on, as a login does.
void AddActiveUser(const std::string& file) {
  CDaoDatabase set;
  set.Open(file);
  set.Execute(
      "insert into UserInfo (userid, CompCode, username, status, userpassword, active) "
      "values ('admin', '001', 'Admin', '正常', 'secret', 'Y')");
}

long ActiveUsers(const std::string& file) { return CountRows(file, "select * from UserInfo where active = 'Y'"); }

TEST(ServerStartup, RefusesBadDataCountsWithInitDatabaseFailedAndSaysWhy) {
  struct Case {
    std::string config, detail;
  } cases[] = {
      {"", "/Tallyhost.cfg: No such file or directory"},
      {"DataCount 0\n", "Tallyhost.cfg: DataCount \"0\" is not a number of account sets from 1 to 19"},
      {"DataCount 20\n", "Tallyhost.cfg: DataCount \"20\" is not"},
      {"DataCount x\n", "Tallyhost.cfg: DataCount \"x\" is not"},
      {" DataCount 1\n", "Tallyhost.cfg: no line \"DataCount n\""},
  };
  for (const Case& c : cases) {
    std::string dir = MakeProgramDir("badcount");
    if (!c.config.empty()) WriteFile(dir + "/Tallyhost.cfg", c.config);
    CServerProcess server(dir, PortArgs(FreePort(), true), false);
    EXPECT_TRUE(server.WaitFor("Init Database Failed")) << c.config << server.Output();
    EXPECT_TRUE(server.WaitFor(c.detail)) << c.config << server.Output();
    EXPECT_EQ(server.WaitExit(), 1) << c.config;
    EXPECT_TRUE(std::filesystem::exists(dir + "/LogOnRecord.txt"));
  }
}

// A data folder that the server cannot use ends start-up with a stamped line
// that says that the server cannot start, with the folder and the reason,
// before any set file is made.
TEST(ServerStartup, AnUnusableDataFolderEndsStartUpWithItsPathAndTheReason) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> spoil;
    const char* reason;
  } cases[] = {
      {"a file", [](const std::string& folder) { WriteFile(folder, "not a folder"); }, "Not a directory"},
      {"no permissions",
       [](const std::string& folder) {
         std::filesystem::create_directory(folder);
         std::filesystem::permissions(folder, std::filesystem::perms::none);
       },
       "Permission denied"},
  };
  for (const Case& c : cases) {
    std::string dir = MakeProgramDir("datafolder");
    WriteFile(dir + "/Tallyhost.cfg", kOneFileSet);
    c.spoil(dir + "/Data");
    CServerProcess server(dir, PortArgs(FreePort(), true), false, true);
    int exitCode = server.WaitExit();
    std::filesystem::permissions(dir + "/Data", std::filesystem::perms::owner_all);
    if (exitCode == testshell::kCannotObeyFilePermissions) GTEST_SKIP() << "root cannot give up its file override";
    EXPECT_EQ(exitCode, 1) << c.name;
    const std::string line = "服务器不能启动: 服务器要在数据文件夹中读写，" + dir + "/Data: " + c.reason;
    const std::size_t at = server.Output().find(line);
    ASSERT_NE(at, std::string::npos) << c.name << server.Output();
    EXPECT_TRUE(
        std::regex_match(server.Output().substr(at - 18, 18), std::regex("[0-9]{8}-[0-9]{2}:[0-9]{2}:[0-9]{2} ")))
        << "a stamped line: " << server.Output();
    EXPECT_FALSE(std::filesystem::exists(dir + "/Data/data1.mdb")) << c.name;
  }
}

// Without its template the table cache cannot serve: start-up ends naming
// the file, before any set is opened.
TEST(ServerStartup, ATemplateThatCanNeitherBeOpenedNorCreatedEndsStartUp) {
  std::string dir = MakeProgramDir("badtemplate");
  WriteFile(dir + "/Tallyhost.cfg", kOneFileSet);
  std::filesystem::create_directories(dir + "/Data/SampleData.mdb");
  CServerProcess server(dir, PortArgs(FreePort(), true), false);
  EXPECT_EQ(server.WaitExit(), 1);
  EXPECT_NE(server.Output().find("模板数据库打开失败: " + dir + "/Data/SampleData.mdb"), std::string::npos)
      << server.Output();
  EXPECT_FALSE(std::filesystem::exists(dir + "/Data/data1.mdb"));
}

TEST(ServerStartup, AProgramDirectoryWithoutWriteAccessSaysTheLogFileCannotBeMade) {
  std::string dir = MakeProgramDir("readonly");
  WriteFile(dir + "/Tallyhost.cfg", kOneFileSet);
  std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  CServerProcess server(dir, PortArgs(FreePort(), true), false, true);
  int exitCode = server.WaitExit();
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
  if (exitCode == testshell::kCannotObeyFilePermissions) GTEST_SKIP() << "root cannot give up its file override";
  EXPECT_EQ(exitCode, 1);
  std::string output = server.Output();
  EXPECT_NE(output.find("cannot create the log file " + dir + "/LogOnRecord.txt: Permission denied"), std::string::npos)
      << output;
  EXPECT_EQ(output.find("服务器已经启动"), std::string::npos) << output;
}

TEST(ServerStartup, ShowsTheTitleWithThePortAndWritesTheDefaultBackupRows) {
  std::string dir = MakeProgramDir("title");
  WriteFile(dir + "/Tallyhost.cfg", "DataCount  1 \nDataServer1\tData\\data1.mdb\n");
  int port = FreePort();
  CServerProcess server(dir, PortArgs(port, true), false);
  ASSERT_TRUE(server.WaitFor(" (" + std::to_string(port) + ") ==")) << server.Output();
  // The files that did not exist are made with the whole schema, and named.
  EXPECT_TRUE(server.WaitFor("created the template database " + dir + "/Data/SampleData.mdb")) << server.Output();
  EXPECT_TRUE(server.WaitFor("套账1: created the database file " + dir + "/Data/data1.mdb and its 234 tables"))
      << server.Output();
  std::string set1 = dir + "/Data/data1.mdb";
  ASSERT_TRUE(testnet::WaitUntil([&] { return CountRows(set1, "select * from GlobalConfig") == 11; }));
  EXPECT_TRUE(std::filesystem::exists(dir + "/Data/SampleData.mdb"));
  // Ten targets under the program directory's "flowfile" folder and the hour "13".
  EXPECT_EQ(CountRows(set1, "select * from GlobalConfig where CompCode = '001' and Changer = 'Y'"), 11);
  EXPECT_EQ(CountRows(set1, "select * from GlobalConfig where mainid = 'auto' and content = '13'"), 1);
  EXPECT_EQ(
      CountRows(set1, "select * from GlobalConfig where mainid = 'auto10' and subid = 'backup10' and content = '" +
                          dir + "/flowfile/data10'"),
      1);
}

// A set file missing or emptied between two runs, where the set was backed
// up before (its row in set 1 took a ring number, or a file of its ring is
// there, which decides for set 1 itself), is told with what to restore it
// from and stays closed: it is not made again as a new set, whose backups
// would replace the copies of its books. A set never backed up is made anew.
TEST(ServerStartup, ASetFileLostWhereTheSetWasBackedUpBeforeIsToldAndNotMadeAnew) {
  const char kTwoSets[] = "DataCount 2\nDataServer1 Data/data1.mdb\nDataServer2 Data/data2.mdb\n";
  enum class Loss { kDeleted, kEmptied };
  const struct {
    const char* name;
    int32_t lostSet;
    Loss loss;
    int32_t ringNumber;     // the set's row's nn
    const char* ringFiles;  // ring numbers on disk, newest last
    const char* told;       // nullptr: made anew
  } cases[] = {
      {"deleted", 2, Loss::kDeleted, 1, "12", " is missing, but the set was backed up before"},
      {"emptied", 2, Loss::kEmptied, 3, "3", " is empty (0 bytes), but the set was backed up before"},
      {"ring-files-only", 2, Loss::kDeleted, 0, "5", " is missing, but the set was backed up before"},
      {"rows-only", 2, Loss::kEmptied, 4, "", "no file of its backups ("},
      {"set-one", 1, Loss::kDeleted, 0, "7", " is missing, but the set was backed up before"},
      {"never-backed-up", 2, Loss::kDeleted, 0, "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = MakeProgramDir(std::string("lostset-") + c.name);
    WriteFile(dir + "/Tallyhost.cfg", kTwoSets);
    const std::string n = std::to_string(c.lostSet);
    const std::string lost = dir + "/Data/data" + n + ".mdb";
    const std::string ring = dir + "/flowfile/data" + n + "abu";
    {
      CServerProcess first(dir, PortArgs(FreePort(), true), false);
      ASSERT_TRUE(first.WaitFor("套账2: created")) << first.Output();
      ASSERT_TRUE(
          testnet::WaitUntil([&] { return CountRows(dir + "/Data/data1.mdb", "select * from GlobalConfig") == 11; }));
      first.Signal(SIGTERM);
      ASSERT_EQ(first.WaitExit(), 0);
    }
    {
      CDaoDatabase setOne;
      setOne.Open(dir + "/Data/data1.mdb");
      setOne.Execute("update GlobalConfig set nn = " + std::to_string(c.ringNumber) + " where mainid = 'auto" + n +
                     "'");
    }
    int age = 10;
    for (const char* number = c.ringFiles; *number; ++number, --age) {
      const std::string file = ring + *number + ".mdb";
      std::filesystem::copy_file(lost, file);
      std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(age));
    }
    if (c.loss == Loss::kDeleted) std::filesystem::remove(lost);
    else std::filesystem::resize_file(lost, 0);

    CServerProcess server(dir, PortArgs(FreePort(), true), false);
    if (!c.told) {
      EXPECT_TRUE(server.WaitFor("套账" + n + ": created the database file " + lost)) << server.Output();
      continue;
    }
    ASSERT_TRUE(server.WaitFor("套账" + n + "打开失败: the database file " + lost)) << server.Output();
    ASSERT_TRUE(server.WaitFor(c.told)) << server.Output();
    if (*c.ringFiles) {
      const std::string newest = ring + std::string(1, c.ringFiles[std::strlen(c.ringFiles) - 1]) + ".mdb";
      EXPECT_TRUE(server.WaitFor("restore it from its newest backup file " + newest)) << server.Output();
    }
    if (c.lostSet == 1) {
      EXPECT_TRUE(server.WaitFor("套账2: opened")) << "the other sets open";
    }
    EXPECT_EQ(std::filesystem::exists(lost), c.loss == Loss::kEmptied) << "not made again";
    if (c.loss == Loss::kEmptied) {
      EXPECT_EQ(std::filesystem::file_size(lost), 0u);
    }
    server.Signal(SIGTERM);
    EXPECT_EQ(server.WaitExit(), 0);
    EXPECT_EQ(std::filesystem::exists(lost), c.loss == Loss::kEmptied) << "not made at the stop either";
  }
}

// Each set that opens says so in the log view, and with it on the console:
// which set, its file or data source, and whether its tables were found or
// created. Set 2 is a file of an earlier version that holds one table; set 3
// a data source on PostgreSQL where a server runs.
TEST(ServerStartup, EachSetThatOpensSaysWhichSourceAndWhetherItsTablesWereFoundOrCreated) {
  std::string dir = MakeProgramDir("opened");
  std::filesystem::create_directories(dir + "/Data");
  {
    CDaoDatabase older;
    older.Create(dir + "/Data/data2.mdb");
    CreateMissingTables(older, {RecordSchemas().front()});
  }
  const std::string file1 = dir + "/Data/data1.mdb", file2 = dir + "/Data/data2.mdb";
  std::string config = "DataCount 2\nDataServer1 Data/data1.mdb\nDataServer2 Data/data2.mdb\n";
  const OdbcTestEnv::Login source = OdbcTestEnv::Get().FreshSource(true);
  if (!source.dsn.empty()) {
    config = "DataCount 3\nDataServer1 Data/data1.mdb\nDataServer2 Data/data2.mdb\nODBCFlag3 Y\nDataServer3 " +
             source.dsn + "\nUID3 " + source.user + "\nPWD3 " + source.password + "\n";
  }
  WriteFile(dir + "/Tallyhost.cfg", config);
  const std::vector<std::string> firstStart = {
      "套账1: created the database file " + file1 + " and its 234 tables",
      "套账2: opened the database file " + file2 + ", 1 of its 234 tables found, 233 created",
      "套账3: opened the data source " + source.dsn + ", its 234 tables created"};
  const std::vector<std::string> laterStart = {
      "套账1: opened the database file " + file1 + ", its 234 tables found",
      "套账2: opened the database file " + file2 + ", its 234 tables found",
      "套账3: opened the data source " + source.dsn + ", its 234 tables found"};
  const std::size_t sets = source.dsn.empty() ? 2 : 3;
  for (const std::vector<std::string>* lines : {&firstStart, &laterStart}) {
    CServerProcess server(dir, PortArgs(FreePort(), false), true);
    ASSERT_TRUE(server.WaitFor("输入命令号或名称")) << server.Output();
    for (std::size_t set = 0; set < sets; ++set) {
      EXPECT_NE(server.Output().find((*lines)[set]), std::string::npos) << (*lines)[set] << "\n" << server.Output();
    }
    server.Type("log");
    for (std::size_t set = sets; set-- > 0;) {
      EXPECT_TRUE(server.WaitFor((*lines)[set])) << "newest first, in the log view";
    }
    if (!source.password.empty()) {
      EXPECT_EQ(server.Output().find(source.password), std::string::npos) << "never the password";
    }
    server.Signal(SIGTERM);
    EXPECT_EQ(server.WaitExit(), 0);
  }
  OdbcTestEnv::Get().DropPostgresDatabase();
}

// A set's file or data source comes from Tallyhost.cfg, whose values may
// hold control bytes: the lines of the set that opened and of the set that
// could not be opened reach the console with blanks in their place.
TEST(ServerStartup, TheLinesOfEachSetCarryNoControlByteOfTheSettings) {
  std::string dir = MakeProgramDir("controlbytes");
  const std::string raw = "Bad\x01\x1b[31m", clean = "Bad  [31m";
  WriteFile(dir + "/Tallyhost.cfg",
            "DataCount 2\nDataServer1 Data/" + raw + "File.mdb\nODBCFlag2 Y\nDataServer2 " + raw + "Dsn\n");
  CServerProcess server(dir, PortArgs(FreePort(), false), true);
  ASSERT_TRUE(server.WaitFor("输入命令号或名称")) << server.Output();
  EXPECT_NE(server.Output().find("套账1: created the database file " + dir + "/Data/" + clean + "File.mdb"),
            std::string::npos)
      << server.Output();
  EXPECT_NE(server.Output().find("套账2 打开失败，1秒后再试: cannot connect to " + clean + "Dsn"), std::string::npos)
      << server.Output();
  for (const char* control : {"\x01", "\x1b[31m"}) {
    EXPECT_EQ(server.Output().find(control), std::string::npos) << server.Output();
  }
}

// A program directory whose name holds a character that GBK lacks: the
// lines of its sets name it with that character's bytes escaped, never with
// "?" (another name) nor as raw bytes that the console would garble.
TEST(ServerStartup, TheLinesOfEachSetNameAProgramDirectoryThatGbkCannotHold) {
  const std::string dir = MakeProgramDir("emoji\xF0\x9F\x98\x80");
  const std::string shown = dir.substr(0, dir.find("\xF0")) + "\\xF0\\x9F\\x98\\x80" + dir.substr(dir.find("\xF0") + 4);
  WriteFile(dir + "/Tallyhost.cfg", "DataCount 2\nDataServer1 Data/data1.mdb\nDataServer2 Data/data2.mdb\n");
  std::filesystem::create_directory(dir + "/Data");
  WriteFile(dir + "/Data/data2.mdb", "not a database at all, not at all, not at all, not at all");
  CServerProcess server(dir, PortArgs(FreePort(), false), true);
  ASSERT_TRUE(server.WaitFor("输入命令号或名称")) << server.Output();
  EXPECT_NE(server.Output().find("套账1: created the database file " + shown + "/Data/data1.mdb"), std::string::npos)
      << server.Output();
  EXPECT_NE(server.Output().find("套账2打开失败: cannot open database " + shown + "/Data/data2.mdb: "),
            std::string::npos)
      << server.Output();
}

// The answer of a logged-in client's upload ("B") of the file name: "++C00001Y"
// when the server opened the file in its folder "file".
std::string UploadAnswer(int port, const std::string& name) {
  testnet::CNetClient client;
  if (!client.Connect(port) || !testnet::LogInAsSeeded(client, "admin.secret.1..001")) return "no login";
  if (!client.SendFrame('B', name)) return "not sent";
  std::optional<testnet::Frame> answer = client.ReadFrame();
  return answer ? testnet::FrameBytes(answer->type, answer->body) : "no answer";
}

// The folders that the defaults name beside "Data" (the clients' files and
// the backup targets) are made at the first start, and a later start keeps
// what they hold.
TEST(ServerStartup, MakesTheFoldersOfItsDefaultsAndKeepsWhatTheyHold) {
  const std::string dir = MakeProgramDir("folders");
  InitialisedSetWithAdministrator(dir);
  for (const char* name : {"first.txt", "second.txt"}) {
    const int port = FreePort();
    CServerProcess server(dir, PortArgs(port, true), false);
    ASSERT_TRUE(server.WaitFor("套账1: opened the database file")) << server.Output();
    EXPECT_EQ(UploadAnswer(port, name), "++C00001Y") << name;
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/flowfile"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/file/first.txt")) << name;
    EXPECT_EQ(server.Output().find("cannot"), std::string::npos) << server.Output();
  }
}

// A folder of the defaults that cannot be made, or written in (the server
// obeying file permissions), is told once at start; the server serves on, and
// the other folder is made.
TEST(ServerStartup, AFolderOfTheDefaultsThatCannotBeUsedIsToldOnce) {
  struct Case {
    const char *folder, *other;
    std::function<void(const std::string&)> spoil;
    bool obeyFilePermissions;
    const char *told, *upload;
  } cases[] = {
      {"file", "flowfile", [](const std::string& path) { WriteFile(path, "a file where the folder goes"); }, false,
       "cannot make the folder ", "++C00001N"},
      {"flowfile", "file",
       [](const std::string& path) {
         std::filesystem::create_directory(path);
         std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
       },
       true, "cannot write in the folder ", "++C00001Y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::string dir = MakeProgramDir("blockedfolder");
    InitialisedSetWithAdministrator(dir);
    const std::string spoilt = dir + "/" + c.folder;
    c.spoil(spoilt);
    const int port = FreePort();
    CServerProcess server(dir, PortArgs(port, true), false, c.obeyFilePermissions);
    if (!server.WaitFor("套账1: opened the database file")) {
      if (server.WaitExit() == testshell::kCannotObeyFilePermissions)
        GTEST_SKIP() << "root cannot give up its override";
      FAIL() << server.Output();
    }
    EXPECT_EQ(UploadAnswer(port, "upload.txt"), c.upload);
    const std::string told = c.told + spoilt + ": ";
    const std::string output = server.Output();
    EXPECT_NE(output.find(told), std::string::npos) << output;
    EXPECT_EQ(output.find(told), output.rfind(told)) << "once: " << output;
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/" + c.other));
    std::filesystem::permissions(spoilt, std::filesystem::perms::owner_all);
  }
}

TEST(ServerStartup, KeepsTheBackupSettingsOfASetThatHasABackupHour) {
  std::string dir = MakeProgramDir("keptbackup");
  WriteFile(dir + "/Tallyhost.cfg", kOneFileSet);
  std::filesystem::create_directories(dir + "/Data");
  const std::string file = dir + "/Data/data1.mdb";
  CreateSetFile(file, {"insert into GlobalConfig (mainid, subid, CompCode, content, Changer) "
                       "values ('auto', 'backuptime', '001', '09', 'Y')",
                       "insert into GlobalConfig (mainid, subid, CompCode, content, Changer, nn) "
                       "values ('auto4', 'backup4', '001', '/b/four', 'N', 4)"});
  CServerProcess server(dir, PortArgs(FreePort(), false), true);
  ASSERT_TRUE(server.WaitFor("输入命令号或名称")) << server.Output();
  EXPECT_EQ(CountRows(file, "select * from GlobalConfig"), 2) << "no default rows";
  EXPECT_EQ(CountRows(file, "select * from GlobalConfig where mainid = 'auto' and content = '09'"), 1);
  EXPECT_EQ(CountRows(file, "select * from GlobalConfig where mainid = 'auto4' and content = '/b/four' and nn = 4"), 1);
}

TEST(ServerStartup, ASecondServerInTheSameDirectoryEnds) {
  std::string dir = MakeProgramDir("second");
  WriteFile(dir + "/Tallyhost.cfg", kOneFileSet);
  CServerProcess first(dir, PortArgs(FreePort(), true), false);
  // Started up to its last step, so the log file is held.
  ASSERT_TRUE(testnet::WaitUntil([&] {
    return CountRows(dir + "/Data/data1.mdb", "select * from GlobalConfig") == 11;
  })) << first.Output();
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
  std::filesystem::create_directories(dir + "/Data");
  const std::string set1 = dir + "/Data/data1.mdb";
  CreateSetFile(set1);
  AddActiveUser(set1);
  CServerProcess server(dir, PortArgs(ntohs(address.sin_port), true), false);
  EXPECT_TRUE(server.WaitFor("cannot listen")) << server.Output();
  EXPECT_EQ(server.WaitExit(), 1);
  close(fd);
  // Nothing was opened: the set's users are as they were, and no template was made.
  EXPECT_EQ(ActiveUsers(set1), 1);
  EXPECT_FALSE(std::filesystem::exists(dir + "/Data/SampleData.mdb"));
}

// A set file is locked by the server that opened it: another server naming
// the same file, and another set of the same server, refuse that set and
// leave its users alone; the servers go on with their other sets.
TEST(ServerStartup, ASetFileHeldByAServerIsRefusedByAnotherServerAndAnotherSet) {
  std::string firstDir = MakeProgramDir("holder");
  const std::string shared = firstDir + "/books.mdb";
  WriteFile(firstDir + "/Tallyhost.cfg", "DataCount 2\nDataServer1 books.mdb\nDataServer2 books.mdb\n");
  CServerProcess first(firstDir, PortArgs(FreePort(), true), false);
  EXPECT_TRUE(first.WaitFor("套账2打开失败: " + shared + ": in use by another server, or by another set of this one"))
      << first.Output();
  ASSERT_TRUE(testnet::WaitUntil([&] { return CountRows(shared, "select * from GlobalConfig") == 11; }))
      << first.Output();
  AddActiveUser(shared);

  std::string secondDir = MakeProgramDir("latecomer");
  WriteFile(secondDir + "/Tallyhost.cfg", "DataCount 2\nDataServer1 Data/data1.mdb\nDataServer2 " + shared + "\n");
  CServerProcess second(secondDir, PortArgs(FreePort(), true), false);
  EXPECT_TRUE(second.WaitFor("套账2打开失败: " + shared + ": in use by another server")) << second.Output();
  ASSERT_TRUE(testnet::WaitUntil([&] {
    return CountRows(secondDir + "/Data/data1.mdb", "select * from GlobalConfig") == 11;
  })) << second.Output();
  EXPECT_EQ(ActiveUsers(shared), 1);
  EXPECT_TRUE(first.Running());
  EXPECT_TRUE(second.Running());
}

// A "\\" of a set's path is a separator; the second byte of a double-byte
// character is not, even when it is the byte of "\\".
TEST(ServerStartup, SetPathsKeepTheirDoubleByteCharacters) {
  std::string dir = MakeProgramDir("gbkpath");
  const std::string folder = "\x95\x5c";  // a GBK character whose second byte is 0x5C
  WriteFile(dir + "/Tallyhost.cfg", "DataCount 1\nDataServer1 Data\\" + folder + "\\data1.mdb\n");
  CServerProcess server(dir, PortArgs(FreePort(), true), false);
  EXPECT_TRUE(testnet::WaitUntil([&] {
    return CountRows(dir + "/Data/" + folder + "/data1.mdb", "select * from GlobalConfig") == 11;
  })) << server.Output();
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

// A normal stop: the menu's close at the console, or a signal.
struct NormalStop {
  const char* name;
  bool terminal;
  int signalNumber;  // 0: the menu's close
};

// Stops the server as the stop says, the menu's question answered Y.
void StopAs(CServerProcess& server, const NormalStop& stop) {
  if (stop.signalNumber != 0) {
    server.Signal(stop.signalNumber);
    return;
  }
  server.Type("关闭服务器");
  ASSERT_TRUE(server.WaitFor("您确定要关闭服务器吗？"));
  server.Type("Y");
}

// A normal stop, by the menu or by a signal, closes every database: no file
// is left with its write-ahead log beside it, and a copy of the set file
// alone, as an administrator takes it after the stop, holds every row that
// the server wrote.
TEST(ServerShutdown, ANormalStopLeavesEachDatabaseFileWholeWithoutItsLog) {
  const NormalStop stops[] = {
      {"close", true, 0},
      {"sigint", false, SIGINT},
      {"sigterm", false, SIGTERM},
      {"sigterm-console", true, SIGTERM},
  };
  for (const auto& stop : stops) {
    SCOPED_TRACE(stop.name);
    const std::string dir = MakeProgramDir(std::string("wholefiles-") + stop.name);
    WriteFile(dir + "/Tallyhost.cfg", kOneFileSet);
    const std::string set1 = dir + "/Data/data1.mdb";
    {
      CServerProcess server(dir, PortArgs(FreePort(), !stop.terminal), stop.terminal);
      ASSERT_TRUE(server.WaitFor(stop.terminal ? "输入命令号或名称" : "==")) << server.Output();
      ASSERT_TRUE(testnet::WaitUntil([&] { return CountRows(set1, "select * from GlobalConfig") == 11; }));
      StopAs(server, stop);
      ASSERT_EQ(server.WaitExit(), 0) << server.Output();
    }
    for (const char* file : {"/Data/data1.mdb", "/Data/SampleData.mdb"}) {
      EXPECT_TRUE(std::filesystem::exists(dir + file)) << file;
      EXPECT_FALSE(std::filesystem::exists(dir + file + "-wal")) << file;
    }
    const std::string alone = dir + "/copied.mdb";
    std::filesystem::copy_file(set1, alone);
    EXPECT_EQ(CountRows(alone, "select * from GlobalConfig"), 11);
  }
}

// A client logs in to the real server and leaves again: the console shows
// both log lines, newest first, and the log file keeps them.
TEST(ServerSession, LoginsAndLogoutsReachTheLogViewAndTheLogFile) {
  std::string dir = MakeProgramDir("session");
  WriteFile(dir + "/Tallyhost.cfg", kOneFileSet);
  std::filesystem::create_directories(dir + "/Data");
  CreateSetFile(dir + "/Data/data1.mdb", {kInitialisedMark, kAdministrator,
                                          "insert into UserInfo (userid, CompCode, username, status, userpassword) "
                                          "values ('admin', '002', 'Admin', '正常', 'secret')"});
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
  // The same user id of company "002", logged in elsewhere meanwhile.
  const std::string file = dir + "/Data/data1.mdb";
  {
    CDaoDatabase set;
    set.Open(file);
    set.Execute("update UserInfo set active = 'Y' where CompCode = '002'");
  }
  client.Close();
  EXPECT_TRUE(server.WaitFor("    admin    离线"));
  // The logout marks the user of company "001" only.
  EXPECT_EQ(CountRows(file, "select * from UserInfo where CompCode = '001' and active = 'N' and exittime > '2000'"), 1);
  EXPECT_EQ(
      CountRows(file, "select * from UserInfo where CompCode = '002' and active = 'Y' and coalesce(exittime, '') = ''"),
      1);
  server.Type("log");
  EXPECT_TRUE(server.WaitFor("    admin    离线\r")) << "the newest line comes first";
  EXPECT_TRUE(server.WaitFor("   admin  1   1.03  登录  -- 127.0.0.1"));

  std::ifstream logFile(dir + "/LogOnRecord.txt", std::ios::binary);
  std::string entries((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
  EXPECT_NE(entries.find("   " + std::string("   admin  1   1.03  登录  -- 127.0.0.1")), std::string::npos) << entries;
  EXPECT_NE(entries.find("       admin    离线"), std::string::npos) << entries;
  EXPECT_EQ(entries.find("secret"), std::string::npos) << "never a password";

  // Emptied while the server runs, as an administrator rotates it (copied,
  // then truncated): the next entries start the file again, with no gap.
  std::filesystem::resize_file(dir + "/LogOnRecord.txt", 0);
  EXPECT_EQ(testnet::LoginOutcome(port, "admin.secret.1..001"), "END");
  EXPECT_TRUE(server.WaitFor("    admin    离线"));
  const std::string rotated = testshell::ReadFile(dir + "/LogOnRecord.txt");
  EXPECT_EQ(rotated.rfind("\r\n", 0), 0u) << rotated;
  EXPECT_EQ(rotated.find('\0'), std::string::npos) << "no gap where the old entries were";
  EXPECT_NE(rotated.find("   admin  1   1.05  登录  -- 127.0.0.1"), std::string::npos) << rotated;
}

// A later login of the user ends the user's first connection to the set:
// the row stays logged on for the later connection, past the first one's
// logout, and is marked off once the later one closes too.
TEST(ServerSession, ALaterLoginKeepsItsUserLoggedOnPastTheEndOfTheConnectionThatItEnded) {
  std::string dir = MakeProgramDir("later");
  const std::string file = InitialisedSetWithAdministrator(dir);
  int port = FreePort();
  CServerProcess server(dir, PortArgs(port, false), true);
  ASSERT_TRUE(server.WaitFor("输入命令号或名称")) << server.Output();
  const char kLoggedOn[] = "select * from UserInfo where userid = 'admin' and active = 'Y'";
  const char kLoggedOff[] = "select * from UserInfo where userid = 'admin' and active = 'N' and exittime > '2000'";
  testnet::CNetClient first, later;
  ASSERT_TRUE(first.Connect(port));
  ASSERT_TRUE(testnet::LogInAsSeeded(first, "admin.secret.1..001"));
  ASSERT_TRUE(later.Connect(port));
  ASSERT_TRUE(testnet::LogInAsSeeded(later, "admin.secret.1..001"));
  EXPECT_TRUE(first.WaitForClose());
  ASSERT_TRUE(server.WaitFor("    admin    离线")) << server.Output();
  EXPECT_EQ(CountRows(file, kLoggedOn), 1);
  later.Close();
  ASSERT_TRUE(server.WaitFor("    admin    离线")) << server.Output();
  EXPECT_EQ(CountRows(file, kLoggedOff), 1);
}

// A stop (the menu's close, SIGINT headless, SIGTERM at the console) logs
// off the clients logged in at it as their own ends do: the user's mark
// cleared with its exit time, and the logout line in the log file.
TEST(ServerSession, AStopLogsOffTheClientsLoggedInAtIt) {
  const NormalStop stops[] = {
      {"close", true, 0},
      {"sigint", false, SIGINT},
      {"sigterm-console", true, SIGTERM},
  };
  for (const auto& stop : stops) {
    SCOPED_TRACE(stop.name);
    const std::string dir = MakeProgramDir(std::string("stop-logoff-") + stop.name);
    const std::string file = InitialisedSetWithAdministrator(dir);
    const int port = FreePort();
    CServerProcess server(dir, PortArgs(port, !stop.terminal), stop.terminal);
    ASSERT_TRUE(server.WaitFor("套账1: opened")) << server.Output();
    testnet::CNetClient client;
    ASSERT_TRUE(client.Connect(port));
    ASSERT_TRUE(testnet::LogInAsSeeded(client, "admin.secret.1..001"));
    ASSERT_EQ(ActiveUsers(file), 1);
    StopAs(server, stop);
    ASSERT_EQ(server.WaitExit(), 0) << server.Output();
    EXPECT_TRUE(client.WaitForClose());
    EXPECT_EQ(ActiveUsers(file), 0);
    EXPECT_EQ(CountRows(file, "select * from UserInfo where userid = 'admin' and active = 'N' and exittime > '2000'"),
              1);
    const std::string entries = testshell::ReadFile(dir + "/LogOnRecord.txt");
    EXPECT_NE(entries.find("       admin    离线"), std::string::npos) << entries;
  }
}

// A server killed with its clients logged in leaves their rows reading "Y":
// the next start marks every user of the set logged off before it serves.
TEST(ServerSession, AStartMarksOffTheUsersLoggedOnWhenTheServerWasKilled) {
  std::string dir = MakeProgramDir("restart");
  const std::string file = InitialisedSetWithAdministrator(dir);
  {
    const int port = FreePort();
    CServerProcess server(dir, PortArgs(port, true), false);
    ASSERT_TRUE(server.WaitFor("套账1: opened")) << server.Output();
    testnet::CNetClient client;
    ASSERT_TRUE(client.Connect(port));
    ASSERT_TRUE(testnet::LogInAsSeeded(client, "admin.secret.1..001"));
    server.Signal(SIGKILL);
    server.WaitExit();
  }
  ASSERT_EQ(ActiveUsers(file), 1) << "the user logged on at the kill";
  CServerProcess again(dir, PortArgs(FreePort(), true), false);
  ASSERT_TRUE(again.WaitFor("套账1: opened")) << again.Output();
  EXPECT_EQ(ActiveUsers(file), 0);
  EXPECT_EQ(CountRows(file, "select * from UserInfo where userid = 'admin' and active = 'N'"), 1);
}

}  // namespace
