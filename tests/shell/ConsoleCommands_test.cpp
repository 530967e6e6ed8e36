// The administrator's commands typed at the console of a running server:
// manual backup, whole import and clearing, and the automatic-backup settings.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "platform/Dao.h"
#include "platform/DaoFileCopy.h"
#include "platform/Odbc.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "shell/Console.h"
#include "support/DamagedPages.h"
#include "support/ServerProcess.h"
#include "support/TestServer.h"

namespace {

using testshell::CountRows;
using testshell::CServerProcess;
using testshell::FreePort;

void Execute(const std::string& file, const std::string& sql) {
  CDaoDatabase database;
  database.Open(file);
  database.Execute(sql);
}

const char kSettingRows[] = "select * from GlobalConfig";

// Starts the server of the program directory at its console and waits for
// its menu; a test that needs file permissions obeyed is skipped where root
// cannot give up its file override.
void StartAtTheConsole(std::unique_ptr<CServerProcess>& server, const std::string& dir, bool obeysFilePermissions) {
  server = std::make_unique<CServerProcess>(dir, std::vector<std::string>{"--port", std::to_string(FreePort())}, true,
                                            obeysFilePermissions);
  if (server->WaitFor("输入命令号或名称")) return;
  if (server->WaitExit() == testshell::kCannotObeyFilePermissions) {
    GTEST_SKIP() << "root cannot give up its file override";
  }
  FAIL() << server->Output();
}

// A server with file sets 1 and 2 on its console, started and settled.
class ConsoleCommands : public testing::Test {
 protected:
  void SetUp() override {
    m_dir = testshell::MakeProgramDir(testing::UnitTest::GetInstance()->current_test_info()->name());
    testshell::WriteFile(m_dir + "/Tallyhost.cfg",
                         "DataCount 2\nDataServer1 Data/data1.mdb\nDataServer2 Data/data2.mdb\n");
    StartAtTheConsole(m_server, m_dir, ObeysFilePermissions());
    if (HasFatalFailure() || IsSkipped()) return;
    ASSERT_TRUE(testnet::WaitUntil([&] { return CountRows(Set(1), kSettingRows) == 11; }));
  }
  // Whether the server obeys file permissions as a user other than root does.
  virtual bool ObeysFilePermissions() const { return false; }

  std::string Set(int n) const { return m_dir + "/Data/data" + std::to_string(n) + ".mdb"; }

  // Answers the prompts of a dialog in order, then OK.
  void Dialog(const std::string& command, const std::vector<std::string>& answers) {
    m_server->Type(command);
    for (const std::string& answer : answers) m_server->Type(answer);
    m_server->Type("1");
  }

  struct RefusalCase {
    const char* command;
    std::vector<std::string> answers;
    const char* refusal;
  };
  // Runs each dialog with its answers, which it refuses, asking again, and
  // cancels it; nothing is asked to go on.
  void ExpectEachRefused(const std::vector<RefusalCase>& cases) {
    for (const RefusalCase& c : cases) {
      SCOPED_TRACE(c.answers[0] + " " + c.answers[1]);
      Dialog(c.command, c.answers);
      ASSERT_TRUE(m_server->WaitFor(c.refusal)) << m_server->Output();
      ASSERT_TRUE(m_server->WaitFor("-- ")) << "the dialog asks again";
      for (const char* line : {"", "", "2"}) m_server->Type(line);
    }
    m_server->Type("?");
    ASSERT_TRUE(m_server->WaitFor("套账备份  (32793)"));
    EXPECT_EQ(m_server->Output().find("吗？"), std::string::npos) << "nothing was asked to go on";
  }

  std::string m_dir;
  std::unique_ptr<CServerProcess> m_server;
};

TEST_F(ConsoleCommands, BackupCopiesTheSetIntoTheChosenFile) {
  Dialog("套账备份", {"套账1", "bk1.mdb"});
  ASSERT_TRUE(m_server->WaitFor("您确定要将“套账1” 中的数据备份到您指定目标文件吗？")) << m_server->Output();
  m_server->Type("Y");
  ASSERT_TRUE(m_server->WaitFor("套账备份成功")) << m_server->Output();
  EXPECT_EQ(CountRows(m_dir + "/bk1.mdb", kSettingRows), 11);
}

TEST_F(ConsoleCommands, BackupRefusesWhatItCannotServe) {
  Dialog("32793", {"套账1", ""});
  EXPECT_TRUE(m_server->WaitFor("请选择正确的目标备份文件"));
  // The dialog asks again; a set that is not open, or another word, is refused.
  m_server->Type("套账3");
  m_server->Type("bk.mdb");
  m_server->Type("1");
  EXPECT_TRUE(m_server->WaitFor("请选择正确的数据源"));
  m_server->Type("套帐1");
  m_server->Type("");
  m_server->Type("1");
  EXPECT_TRUE(m_server->WaitFor("请选择正确的数据源"));
  m_server->Type("");
  m_server->Type("");
  m_server->Type("2");  // cancel
  m_server->Type("?");
  EXPECT_TRUE(m_server->WaitFor("套账备份  (32793)"));
  EXPECT_FALSE(std::filesystem::exists(m_dir + "/bk.mdb"));
}

// A backup target or an import source that the server has open (a set's
// file by any spelling of its path or through a link, or the template) is
// refused with the message of a missing one, the dialog staying; no file
// changes.
TEST_F(ConsoleCommands, BackupAndImportRefuseAFileThatTheServerHasOpen) {
  std::filesystem::create_symlink(Set(1), m_dir + "/link.mdb");
  Execute(Set(2), "insert into UserInfo (userid, CompCode) values ('two', '001')");
  const char kTarget[] = "请选择正确的目标备份文件", kSource[] = "请选择正确的导入数据源文件";
  const std::vector<RefusalCase> cases = {
      {"套账备份", {"套账2", "Data/data1.mdb"}, kTarget},   {"套账备份", {"套账2", Set(1)}, kTarget},
      {"套账备份", {"套账2", "./Data/data2.mdb"}, kTarget}, {"套账备份", {"套账1", "Data/../Data/data1.mdb"}, kTarget},
      {"套账备份", {"套账2", "link.mdb"}, kTarget},         {"套账备份", {"套账2", "Data/SampleData.mdb"}, kTarget},
      {"套账导入", {"Data/data1.mdb", "套账2"}, kSource},   {"套账导入", {"./Data/data2.mdb", "套账2"}, kSource},
      {"套账导入", {"link.mdb", "套账2"}, kSource},         {"套账导入", {"Data/SampleData.mdb", "套账1"}, kSource},
  };
  ExpectEachRefused(cases);
  if (HasFatalFailure()) return;
  EXPECT_EQ(CountRows(Set(1), kSettingRows), 11);
  EXPECT_EQ(CountRows(Set(1), "select * from UserInfo where userid = 'two'"), 0);
  EXPECT_EQ(CountRows(Set(2), "select * from UserInfo where userid = 'two'"), 1);
  EXPECT_EQ(CountRows(Set(2), kSettingRows), 0);
}

// The companions of an open database (its write-ahead log, the log's
// shared-memory index and its rollback journal, there or not), by any name
// that reaches them, are refused as a backup target and as an import
// source: a backup renamed over the log cut the set's connection off from
// the rows logged there. Nothing is asked and no file changes.
TEST_F(ConsoleCommands, BackupAndImportRefuseTheLogsOfAnOpenDatabase) {
  namespace fs = std::filesystem;
  ASSERT_TRUE(fs::exists(Set(1) + "-wal") && fs::exists(Set(2) + "-shm"));
  fs::create_symlink(Set(1) + "-wal", m_dir + "/wal-link.mdb");
  fs::create_hard_link(Set(2) + "-shm", m_dir + "/shm-hard.mdb");
  fs::create_directory_symlink(m_dir + "/Data", m_dir + "/DataLink");
  fs::create_symlink(Set(1) + "-journal", m_dir + "/journal-link.mdb");
  const char kTarget[] = "请选择正确的目标备份文件", kSource[] = "请选择正确的导入数据源文件";
  const std::vector<RefusalCase> cases = {
      {"套账备份", {"套账2", "Data/data1.mdb-wal"}, kTarget},
      {"套账备份", {"套账2", "Data/data1.mdb-shm"}, kTarget},
      {"套账备份", {"套账2", "Data/data1.mdb-journal"}, kTarget},
      {"套账备份", {"套账1", Set(2) + "-wal"}, kTarget},
      {"套账备份", {"套账2", ".//Data/./data2.mdb-wal"}, kTarget},
      {"套账备份", {"套账2", "flowfile/../Data/data1.mdb-shm"}, kTarget},
      {"套账备份", {"套账2", "DataLink/data1.mdb-wal"}, kTarget},
      {"套账备份", {"套账2", "wal-link.mdb"}, kTarget},
      {"套账备份", {"套账1", "shm-hard.mdb"}, kTarget},
      {"套账备份", {"套账2", "journal-link.mdb"}, kTarget},
      {"套账备份", {"套账1", "Data/SampleData.mdb-wal"}, kTarget},
      {"套账导入", {"Data/data1.mdb-wal", "套账2"}, kSource},
      {"套账导入", {"DataLink//data2.mdb-shm", "套账1"}, kSource},
      {"套账导入", {"wal-link.mdb", "套账2"}, kSource},
      {"套账导入", {"shm-hard.mdb", "套账1"}, kSource},
      {"套账导入", {"journal-link.mdb", "套账2"}, kSource},
      {"套账导入", {"Data/SampleData.mdb-journal", "套账1"}, kSource},
  };
  ExpectEachRefused(cases);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(fs::equivalent(m_dir + "/wal-link.mdb", Set(1) + "-wal"));
  EXPECT_TRUE(fs::equivalent(m_dir + "/shm-hard.mdb", Set(2) + "-shm"));
  EXPECT_FALSE(fs::exists(Set(1) + "-journal"));
  EXPECT_EQ(CountRows(Set(1), kSettingRows), 11);
  EXPECT_EQ(CountRows(Set(2), kSettingRows), 0);
}

// The settings are rows of set 1: with set 1 not open the dialog says so,
// naming why, instead of showing them blank, and nothing is written.
TEST(AutoBackupSettings, WithSetOneNotOpenTheDialogSaysSoInsteadOfBlankSettings) {
  const std::string dir = testshell::MakeProgramDir("settings-set1-closed");
  testshell::WriteFile(dir + "/Tallyhost.cfg", "DataCount 2\nDataServer2 Data/data2.mdb\n");
  CServerProcess server(dir, {"--port", std::to_string(FreePort())}, true);
  ASSERT_TRUE(server.WaitFor("输入命令号或名称")) << server.Output();
  server.Type("自动备份设置");
  ASSERT_TRUE(server.WaitFor("自动备份设置失败：套账1未打开: no database file is named by DataServer1"))
      << server.Output();
  server.Type("?");
  EXPECT_TRUE(server.WaitFor("套账备份  (32793)"));
  EXPECT_EQ(server.Output().find("-- 自动备份设置 --"), std::string::npos) << "no dialog of blank settings";
  EXPECT_EQ(CountRows(dir + "/Data/data2.mdb", "select * from GlobalConfig"), 0);
}

// Help (57670, which no menu item sends) finds the help file by the name
// that the program directory's shell gives it, and by its GBK bytes as a copy
// from a GBK system names it; without the file it prints nothing.
TEST_F(ConsoleCommands, HelpFindsTheHelpFileByTheShellsNameOrItsGbkBytes) {
  const std::string gbkName = "服务器帮助.CHM";
  const std::string names[] = {ConvertCharset(gbkName, "GBK", "UTF-8"), gbkName, ""};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string file = m_dir + "/" + name;
    if (!name.empty()) testshell::WriteFile(file, "help");
    const std::size_t before = m_server->Output().size();
    m_server->Type("57670");
    m_server->Type("?");
    ASSERT_TRUE(m_server->WaitFor("套账备份  (32793)")) << m_server->Output();
    const std::string shown = m_server->Output().substr(before);
    EXPECT_EQ(shown.find(m_dir + "/" + gbkName) != std::string::npos, !name.empty()) << shown;
    if (!name.empty()) std::filesystem::remove(file);
  }
}

TEST_F(ConsoleCommands, BackupOfASetThatIsNotOpenCopiesItsFileWhenThereIsOne) {
  // Set 15 is above DataCount: never opened, but its file is in the "Data" folder.
  {
    CDaoDatabase file;
    file.Create(Set(15));
    CreateMissingTables(file, RecordSchemas());
  }
  Execute(Set(15), "insert into UserInfo (userid, CompCode, active) values ('u15', '001', 'Y')");
  Dialog("套账备份", {"套账16", "bk16.mdb"});
  ASSERT_TRUE(m_server->WaitFor("请选择正确的数据源")) << "no connection and no file";
  m_server->Type("套账15");
  m_server->Type("bk15.mdb");
  m_server->Type("1");
  ASSERT_TRUE(m_server->WaitFor("您确定要将“套账15” 中的数据备份到您指定目标文件吗？")) << m_server->Output();
  m_server->Type("Y");
  ASSERT_TRUE(m_server->WaitFor("套账备份成功")) << m_server->Output();
  EXPECT_EQ(CountRows(m_dir + "/bk15.mdb", "select * from UserInfo where userid = 'u15'"), 1);
  EXPECT_FALSE(std::filesystem::exists(m_dir + "/bk16.mdb"));
}

// A set file damaged inside its pages (set 15's, copied from its file) is
// not backed up: the failure box gives the check's first words, and the
// earlier backup in the target keeps its bytes, nothing left beside it.
TEST_F(ConsoleCommands, BackupOfADamagedSetFileFailsAndKeepsTheTarget) {
  {
    CDaoDatabase file;
    file.Create(Set(15));
    CreateMissingTables(file, RecordSchemas());
  }
  const std::string target = m_dir + "/bk15.mdb";
  Dialog("套账备份", {"套账15", "bk15.mdb"});
  ASSERT_TRUE(m_server->WaitFor("吗？")) << m_server->Output();
  m_server->Type("Y");
  ASSERT_TRUE(m_server->WaitFor("套账备份成功")) << m_server->Output();
  const std::string backup = testshell::ReadFile(target);
  testdb::DamageInsidePages(Set(15));
  const std::string damage = DatabaseFileDamage(Set(15));
  ASSERT_NE(damage, "");

  Dialog("套账备份", {"套账15", "bk15.mdb"});
  ASSERT_TRUE(m_server->WaitFor("吗？")) << m_server->Output();
  m_server->Type("Y");
  EXPECT_TRUE(m_server->WaitFor("套账备份失败：" + damage)) << m_server->Output();
  EXPECT_TRUE(testshell::ReadFile(target) == backup) << "the earlier backup keeps its bytes";
  EXPECT_FALSE(std::filesystem::exists(target + ".part"));
}

TEST_F(ConsoleCommands, TypedLinesReachTheirCommands) {
  struct Case {
    const char* typed;
    const char* answer;
  } cases[] = {
      {"32806", "-- 存货档案数据导入 --"},  // a dialog: cancelled below
      {"基础数据复制", "-- 基础数据复制 --"},
      {"重新设置公司名称", "-- 设置公司名称 --"},
      {"57664", "About Server"},
      {"32799", "? x"},  // does nothing: the next line, x, is the one answered
      {"99999", "? 99999"},
      {"帮助", "? 帮助"},  // a command without a menu item is reached by its number only
  };
  for (const Case& c : cases) {
    m_server->Type(c.typed);
    if (std::string(c.typed) == "32799") m_server->Type("x");
    EXPECT_TRUE(m_server->WaitFor(c.answer)) << c.typed << "\n" << m_server->Output();
    if (std::string(c.answer).starts_with("--")) {
      for (const char* line : {"", "", "2"}) m_server->Type(line);
    }
  }
  EXPECT_EQ(m_server->Output().find("? 32799"), std::string::npos);
}

TEST_F(ConsoleCommands, BackupIntoAMissingFolderSaysItFailed) {
  Dialog("套账备份", {"套账1", "no/such/folder/bk.mdb"});
  ASSERT_TRUE(m_server->WaitFor("吗？"));
  m_server->Type("Y");
  EXPECT_TRUE(m_server->WaitFor("套账备份失败"));
  EXPECT_EQ(m_server->Output().find("套账备份成功"), std::string::npos);
}

// A failure names a path as it was typed: the texts of the file system and
// of SQLite hold it as the file system names it, converted once for the console.
TEST_F(ConsoleCommands, AFailureNamesAChineseFolderAsTyped) {
  const std::string file = m_dir + "/没有 这个/账套.mdb";
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"套账备份", "套账1", file}, "套账备份失败：cannot copy the database to " + file + ": "},
      {{"套账导入", file, "套账2"}, "套账导入失败：cannot read the database " + file + ": "},
  };
  for (const auto& [typed, failure] : cases) {
    SCOPED_TRACE(typed[0]);
    Dialog(typed[0], {typed[1], typed[2]});
    ASSERT_TRUE(m_server->WaitFor("吗？")) << m_server->Output();
    m_server->Type("Y");
    EXPECT_TRUE(m_server->WaitFor(failure)) << m_server->Output();
  }
  EXPECT_EQ(CountRows(Set(2), kSettingRows), 0);
}

std::string Utf8(const std::string& gbk) { return ConvertCharset(gbk, "GBK", "UTF-8"); }

// Characters that GBK lacks, as the terminal sends them.
constexpr char kGrinning[] = "\xF0\x9F\x98\x80", kBeaming[] = "\xF0\x9F\x98\x81", kHalfWidthA[] = "\xEF\xBD\xB1";

// The names of the files in a folder.
std::set<std::string> FilesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// A path typed with a character that GBK lacks is refused in its dialog's
// box, which names the character's bytes, and so again once Enter keeps it:
// the console's "?" for each of its bytes would name another file (two such
// names of one length are one). Nothing is read or written: not the target,
// not the file of "?" beside a missing source, not the settings' rows.
TEST_F(ConsoleCommands, APathThatGbkCannotHoldIsRefused) {
  Execute(Set(2), "insert into UserInfo (userid, CompCode) values ('two', '001')");
  Dialog("套账备份", {"套账2", m_dir + "/笑脸????.mdb"});
  ASSERT_TRUE(m_server->WaitFor("吗？"));
  m_server->Type("Y");
  ASSERT_TRUE(m_server->WaitFor("套账备份成功")) << m_server->Output();
  const std::set<std::string> files = FilesIn(m_dir);
  const std::size_t refusalsStart = m_server->Output().size();
  const std::string unheld = "：路径中的字符 \\xF0\\x9F\\x98\\x80 不能用GBK表示";
  std::vector<std::string> settings(21, "");
  settings[3] = Utf8(m_dir + "/环") + kGrinning;
  const struct {
    const char* command;
    std::vector<std::string> answers;  // UTF-8, one for each field
    std::string refusal;
  } cases[] = {
      {"套账备份", {Utf8("套账1"), Utf8(m_dir + "/笑脸") + kGrinning + ".mdb"}, "请选择正确的目标备份文件" + unheld},
      {"套账导入",
       {Utf8(m_dir + "/笑脸") + kBeaming + ".mdb", Utf8("套账1")},
       "请选择正确的导入数据源文件：路径中的字符 \\xF0\\x9F\\x98\\x81 不能用GBK表示"},
      {"存货档案",
       {Utf8("套账1"), Utf8(m_dir + "/") + kHalfWidthA + ".txt"},
       "不能打开文件：路径中的字符 \\xEF\\xBD\\xB1 不能用GBK表示"},
      {"自动备份设置", settings, "套帐2" + unheld},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    m_server->Type(c.command);
    for (const std::string& answer : c.answers) m_server->TypeUtf8(answer);
    m_server->Type("1");
    ASSERT_TRUE(m_server->WaitFor(c.refusal)) << m_server->Output();
    for (const char* ok : {"1", "2"}) {
      for (std::size_t field = 0; field < c.answers.size(); ++field) m_server->Type("");
      m_server->Type(ok);
    }
    ASSERT_TRUE(m_server->WaitFor(c.refusal)) << "Enter keeps the path refused";
  }
  m_server->Type("?");
  ASSERT_TRUE(m_server->WaitFor("套账备份  (32793)"));
  EXPECT_EQ(m_server->Output().find("吗？", refusalsStart), std::string::npos) << "nothing was asked to go on";
  EXPECT_EQ(FilesIn(m_dir), files);
  EXPECT_EQ(CountRows(Set(1), "select * from UserInfo where userid = 'two'"), 0);
  EXPECT_EQ(CountRows(Set(1), "select * from GlobalConfig where content = '" + m_dir + "/flowfile/data2'"), 1);
}

TEST_F(ConsoleCommands, ImportReplacesTheSetAndLogsEveryUserOff) {
  Dialog("套账备份", {"套账1", "bk1.mdb"});
  ASSERT_TRUE(m_server->WaitFor("吗？"));
  m_server->Type("Y");
  ASSERT_TRUE(m_server->WaitFor("套账备份成功"));
  Execute(m_dir + "/bk1.mdb", "insert into UserInfo (userid, CompCode, active) values ('u1', '001', 'Y')");
  Dialog("套账导入", {"bk1.mdb", "套账2"});
  ASSERT_TRUE(m_server->WaitFor("您确定要将数据源导入到 “套账2” 吗？（建议您先备份 “套账2” ）")) << m_server->Output();
  m_server->Type("Y");
  ASSERT_TRUE(m_server->WaitFor("套账导入成功")) << m_server->Output();
  EXPECT_EQ(CountRows(Set(2), kSettingRows), 11);
  EXPECT_EQ(CountRows(Set(2), "select * from UserInfo where userid = 'u1' and active = 'N'"), 1);
}

// The companions that SQLite keeps beside a database file, there or not.
std::vector<std::string> FilesBeside(const std::string& file) {
  std::vector<std::string> there;
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    if (std::filesystem::exists(file + suffix)) there.push_back(file + suffix);
  }
  return there;
}

// An import reads its source and leaves nothing beside it, after a normal
// stop too, also where the source is in WAL mode (a copy of a set's file, a
// ring file of the automatic backup), whose log a reader must read.
TEST_F(ConsoleCommands, AnImportLeavesNothingBesideItsSource) {
  const std::string source = m_dir + "/bk1.mdb";
  Dialog("套账备份", {"套账1", "bk1.mdb"});
  ASSERT_TRUE(m_server->WaitFor("吗？"));
  m_server->Type("Y");
  ASSERT_TRUE(m_server->WaitFor("套账备份成功"));
  Execute(source, "insert into UserInfo (userid, CompCode, active) values ('u1', '001', 'Y')");  // now in WAL mode
  ASSERT_EQ(FilesBeside(source), std::vector<std::string>{});
  Dialog("套账导入", {"bk1.mdb", "套账2"});
  ASSERT_TRUE(m_server->WaitFor("吗？"));
  m_server->Type("Y");
  ASSERT_TRUE(m_server->WaitFor("套账导入成功")) << m_server->Output();
  EXPECT_EQ(FilesBeside(source), std::vector<std::string>{});
  m_server->Signal(SIGTERM);
  EXPECT_EQ(m_server->WaitExit(), 0);
  EXPECT_EQ(FilesBeside(source), std::vector<std::string>{});
  EXPECT_EQ(CountRows(Set(2), "select * from UserInfo where userid = 'u1'"), 1);
}

// The server obeying file permissions as any user but root.
class ConsoleCommandsAsAUser : public ConsoleCommands {
 protected:
  bool ObeysFilePermissions() const override { return true; }
};

// An import reads a source that the server may not write (in a folder it may
// only read, or a read-only file), in WAL mode too, and leaves nothing beside
// it; a source that cannot be opened is refused with the system's reason.
TEST_F(ConsoleCommandsAsAUser, AnImportReadsASourceThatTheServerMayNotWrite) {
  namespace fs = std::filesystem;
  const std::string readOnlyFolder = m_dir + "/ro", writable = m_dir + "/rw";
  fs::create_directory(readOnlyFolder);
  fs::create_directory(writable);
  auto makeSource = [&](const std::string& file, const std::string& user) {
    CDaoDatabase source;  // in WAL mode, as a set's file
    source.Create(file);
    CreateMissingTables(source, RecordSchemas());
    source.Execute("insert into UserInfo (userid, CompCode, active) values ('" + user + "', '001', 'Y')");
  };
  const std::string inFolder = readOnlyFolder + "/bk.mdb", readOnlyFile = writable + "/bk.mdb";
  makeSource(inFolder, "folder");
  makeSource(readOnlyFile, "file");
  fs::permissions(readOnlyFolder, fs::perms::owner_read | fs::perms::owner_exec);
  fs::permissions(readOnlyFile, fs::perms::owner_read);
  for (const auto& [source, user] : {std::pair{inFolder, "folder"}, std::pair{readOnlyFile, "file"}}) {
    SCOPED_TRACE(source);
    Dialog("套账导入", {source, "套账2"});
    ASSERT_TRUE(m_server->WaitFor("吗？"));
    m_server->Type("Y");
    ASSERT_TRUE(m_server->WaitFor("套账导入成功")) << m_server->Output();
    EXPECT_EQ(CountRows(Set(2), std::string("select * from UserInfo where userid = '") + user + "'"), 1);
    EXPECT_EQ(FilesBeside(source), std::vector<std::string>{});
  }
  const std::string tooLong = m_dir + "/" + std::string(300, 'n') + ".mdb";
  Dialog("套账导入", {tooLong, "套账2"});
  ASSERT_TRUE(m_server->WaitFor("吗？"));
  m_server->Type("Y");
  EXPECT_TRUE(m_server->WaitFor("套账导入失败：cannot read the database " + tooLong + ": File name too long"))
      << m_server->Output();
  m_server->Signal(SIGTERM);
  EXPECT_EQ(m_server->WaitExit(), 0);
  EXPECT_EQ(FilesBeside(inFolder), std::vector<std::string>{});
  EXPECT_EQ(FilesBeside(readOnlyFile), std::vector<std::string>{});
  fs::permissions(readOnlyFolder, fs::perms::owner_all);
}

// The automatic backup's rows belong to the server: an import into set 1,
// or a copy of another set's base data there, leaves them as they stood,
// whether the source lacks them or brings its own (an older ring number and
// another target), so the next backup writes the ring's next file.
TEST_F(ConsoleCommands, ImportOrBaseDataCopyIntoSetOneKeepsTheBackupSettings) {
  ASSERT_EQ(CountRows(Set(2), kSettingRows), 0);
  Dialog("套账备份", {"套账2", "bk2.mdb"});
  ASSERT_TRUE(m_server->WaitFor("吗？"));
  m_server->Type("Y");
  ASSERT_TRUE(m_server->WaitFor("套账备份成功"));
  Execute(m_dir + "/bk2.mdb",
          "insert into GlobalConfig (mainid, subid, CompCode, content, nn, Changer) "
          "values ('auto1', 'backup1', '001', '/elsewhere/data1', 2, 'Y')");
  const std::string kept = m_dir + "/flowfile/kept";
  Execute(Set(1), "update GlobalConfig set nn = 5, content = '" + kept + "' where mainid = 'auto1'");
  const std::pair<std::string, std::vector<std::string>> commands[] = {
      {"套账导入成功", {"套账导入", "bk2.mdb", "套账1"}}, {"基础数据复制成功", {"基础数据复制", "套账2", "套账1"}}};
  for (const auto& [success, typed] : commands) {
    SCOPED_TRACE(typed[0]);
    Dialog(typed[0], {typed[1], typed[2]});
    ASSERT_TRUE(m_server->WaitFor("吗？"));
    m_server->Type("Y");
    ASSERT_TRUE(m_server->WaitFor(success)) << m_server->Output();
    EXPECT_EQ(CountRows(Set(1), kSettingRows), 11);
    EXPECT_EQ(CountRows(Set(1), "select * from GlobalConfig where mainid = 'auto' and content = '13'"), 1);
    EXPECT_EQ(
        CountRows(Set(1), "select * from GlobalConfig where mainid = 'auto1' and nn = 5 and content = '" + kept + "'"),
        1);
  }
}

TEST_F(ConsoleCommands, ImportOfAFileThatIsNoDatabaseChangesNothing) {
  testshell::WriteFile(m_dir + "/junk.mdb", "not a database at all, not at all, not at all, not at all");
  Dialog("套账导入", {"junk.mdb", "套账1"});
  ASSERT_TRUE(m_server->WaitFor("吗？"));
  m_server->Type("Y");
  EXPECT_TRUE(m_server->WaitFor("套账导入失败"));
  EXPECT_EQ(CountRows(Set(1), kSettingRows), 11);
}

// Set 1 keeps the automatic backup's settings of every set: clearing it
// leaves them as they stood, the hour and the ring numbers too.
TEST_F(ConsoleCommands, ClearingEmptiesEveryTableOfTheSet) {
  Execute(Set(1), "update GlobalConfig set nn = 5, content = '09' where mainid in ('auto', 'auto2')");
  Execute(Set(1), "insert into UserInfo (userid, CompCode) values ('u1', '001')");
  m_server->Type("32802");
  m_server->Type("套账1");
  m_server->Type("1");
  ASSERT_TRUE(m_server->WaitFor("您确定要清除“套账1” 中的数据吗？（建议您先备份 “套账1” ）"));
  m_server->Type("N");  // the dialog stays: answer it again
  m_server->Type("");
  m_server->Type("1");
  ASSERT_TRUE(m_server->WaitFor("吗？"));
  m_server->Type("Y");
  ASSERT_TRUE(m_server->WaitFor("数据清除成功")) << m_server->Output();
  EXPECT_EQ(CountRows(Set(1), "select * from UserInfo"), 0);
  EXPECT_EQ(CountRows(Set(1), kSettingRows), 11);
  EXPECT_EQ(CountRows(Set(1), "select * from GlobalConfig where nn = 5 and content = '09'"), 2);
}

// The day of the last automatic backup, kept in the hour's row, stays too:
// a save on the day of a backup does not make a second one.
TEST_F(ConsoleCommands, AutoBackupSettingsAreSavedAsTyped) {
  Execute(Set(1), "update GlobalConfig set nn = 5 where mainid = 'auto2'");
  Execute(Set(1), "update GlobalConfig set tt = '20241217' where mainid = 'auto'");
  std::filesystem::create_directory(m_dir + "/backups");
  const std::string two = m_dir + "/backups/two";
  std::vector<std::string> answers = {"7"};
  for (int set = 1; set <= 10; ++set) {
    answers.push_back(set == 2 ? two : "");
    answers.push_back(set == 3 ? "N" : "");
  }
  Dialog("自动备份设置", answers);
  m_server->Type("?");
  ASSERT_TRUE(m_server->WaitFor("套账备份  (32793)"));
  ASSERT_TRUE(testnet::WaitUntil(
      [&] { return CountRows(Set(1), "select * from GlobalConfig where mainid = 'auto' and content = '07'") == 1; }));
  EXPECT_EQ(CountRows(Set(1), "select * from GlobalConfig where mainid = 'auto' and tt = '20241217'"), 1);
  EXPECT_EQ(
      CountRows(Set(1), "select * from GlobalConfig where mainid = 'auto2' and content = '" + two + "' and nn = 5"), 1)
      << "the ring number stays";
  EXPECT_EQ(CountRows(Set(1), "select * from GlobalConfig where mainid = 'auto3' and Changer = 'N'"), 1);
  EXPECT_EQ(CountRows(Set(1), "select * from GlobalConfig where Changer = 'Y'"), 10);
}

// A target typed in Chinese names the folder that a UTF-8 shell made: the
// dialog takes it, and the row keeps the typed text.
TEST_F(ConsoleCommands, AutoBackupSettingsTakeAFolderNamedInChinese) {
  const std::string gbkFolder = m_dir + "/备份 目录";
  std::filesystem::create_directory(ConvertCharset(gbkFolder, "GBK", "UTF-8"));
  std::vector<std::string> answers(21, "");
  answers[1] = gbkFolder + "/账套一";
  Dialog("自动备份设置", answers);
  m_server->Type("?");
  ASSERT_TRUE(m_server->WaitFor("套账备份  (32793)")) << m_server->Output();
  EXPECT_EQ(m_server->Output().find("不能使用"), std::string::npos) << m_server->Output();
  EXPECT_TRUE(testnet::WaitUntil([&] {
    return CountRows(Set(1),
                     "select * from GlobalConfig where mainid = 'auto1' and content = '" + gbkFolder + "/账套一'") == 1;
  }));
}

// The eleven rows are saved in one transaction: a save refused at the last
// of them (the hour's) leaves the targets saved before it as they were, and
// the failure is told.
TEST_F(ConsoleCommands, AutoBackupSettingsThatCannotAllBeSavedChangeNone) {
  sqlite3* file = nullptr;
  ASSERT_EQ(sqlite3_open(Set(1).c_str(), &file), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(file,
                         "create trigger refused before update on GlobalConfig when new.mainid = 'auto' "
                         "begin select raise(abort, 'refused'); end",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(file);
  std::filesystem::create_directory(m_dir + "/backups");
  std::vector<std::string> answers(21, "");
  answers[0] = "07";
  answers[3] = m_dir + "/backups/two";
  Dialog("自动备份设置", answers);
  ASSERT_TRUE(m_server->WaitFor("自动备份设置失败：")) << m_server->Output();
  ASSERT_TRUE(m_server->WaitFor("refused")) << m_server->Output();
  EXPECT_EQ(CountRows(Set(1),
                      "select * from GlobalConfig where mainid = 'auto2' and content = '" + m_dir + "/flowfile/data2'"),
            1);
  EXPECT_EQ(CountRows(Set(1), "select * from GlobalConfig where mainid = 'auto' and content = '13'"), 1);
}

// OK refuses an hour that no clock reaches, a target longer than its row
// holds (which a save would drop) and a target of an enabled set in a folder
// that cannot take its files, in a box, the dialog staying with
// what was typed; a check box answered neither Y nor N asks again, and takes
// 否 and 是 for them. Nothing is saved until the values can be.
TEST_F(ConsoleCommands, AutoBackupSettingsRefuseWhatNoBackupCouldUse) {
  const std::string missing = m_dir + "/missing/two";
  // Longer than the row's column holds, in a folder that takes its files.
  const std::string tooLong = m_dir + "/" + std::string(230 - m_dir.size() - 1, 'x');
  const struct {
    const char *hour, *target, *refusal;
  } cases[] = {
      {"25", "", "备份时间只能是00到23中的钟点"},
      {"1 3", "", "备份时间只能是00到23中的钟点"},
      {"13:00", "", "备份时间只能是00到23中的钟点"},
      {"08", missing.c_str(), "目标文件夹 "},
      {"08", tooLong.c_str(), "套帐2：目标文件长230字节，最多只能保存200字节"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hour);
    std::vector<std::string> answers = {c.hour};
    for (int set = 1; set <= 10; ++set) answers.insert(answers.end(), {set == 2 ? c.target : "", ""});
    Dialog("自动备份设置", answers);
    ASSERT_TRUE(m_server->WaitFor(c.refusal)) << m_server->Output();
    ASSERT_TRUE(m_server->WaitFor("-- 自动备份设置 --")) << "the dialog asks again";
    for (int line = 0; line < 21; ++line) m_server->Type("");
    m_server->Type("2");
  }
  EXPECT_NE(m_server->Output().find("套帐2：目标文件夹 " + m_dir + "/missing 不能使用: No such file or directory"),
            std::string::npos)
      << m_server->Output();
  EXPECT_EQ(CountRows(Set(1), "select * from GlobalConfig where mainid = 'auto' and content = '13'"), 1);

  // The "1" that Dialog types for OK is neither Y nor N either: a third ask.
  // The refused dialogs' own check boxes are consumed first, with the menu.
  m_server->Type("?");
  ASSERT_TRUE(m_server->WaitFor("套账备份  (32793)"));
  Dialog("自动备份设置", {"9", "", "x"});
  const std::string checkBox = "套帐1：是否起用 (Y/N) [Y] ";
  for (int ask = 1; ask <= 3; ++ask) ASSERT_TRUE(m_server->WaitFor(checkBox)) << "the check box asks again: " << ask;
  m_server->Type("否");
  for (int line = 0; line < 18; ++line) m_server->Type("");
  m_server->Type("1");
  m_server->Type("?");
  ASSERT_TRUE(m_server->WaitFor("套账备份  (32793)"));
  ASSERT_TRUE(testnet::WaitUntil(
      [&] { return CountRows(Set(1), "select * from GlobalConfig where mainid = 'auto' and content = '09'") == 1; }));
  EXPECT_EQ(CountRows(Set(1), "select * from GlobalConfig where mainid = 'auto1' and Changer = 'N'"), 1);

  // 是 switches it on again.
  std::vector<std::string> answers(21, "");
  answers[2] = "是";
  Dialog("自动备份设置", answers);
  ASSERT_TRUE(m_server->WaitFor("套帐1：是否起用 (Y/N) [N] ")) << m_server->Output();
  m_server->Type("?");
  ASSERT_TRUE(m_server->WaitFor("套账备份  (32793)"));
  EXPECT_TRUE(testnet::WaitUntil(
      [&] { return CountRows(Set(1), "select * from GlobalConfig where mainid = 'auto1' and Changer = 'Y'") == 1; }));
}

// OK refuses a blank target of an enabled set, and a target whose ring files
// are those of an earlier enabled set however the two are spelt, naming both
// sets: the two backups would replace each other's copies. The dialog asks
// again with what was typed and nothing is saved. A set whose backup is off
// is not checked, but its ring stays its own: its files may be its only
// copies.
TEST_F(ConsoleCommands, AutoBackupSettingsRefuseABlankTargetOrOneRingForTwoSets) {
  namespace fs = std::filesystem;
  const std::string bk = m_dir + "/bk";
  fs::create_directory(bk);
  fs::create_directory_symlink(m_dir, m_dir + "/link");
  const char kShared[] = "套帐2：目标文件与套帐1的相同，两个套帐的备份会互相替换";
  struct Typed {
    std::string target1, on1, target2, on2;
  };
  const struct {
    Typed typed;
    const char* refusal;  // nullptr where OK saves
  } cases[] = {
      {{m_dir + "/", "Y", m_dir + "/", "Y"}, kShared},  // <dir>/abu1.mdb
      {{bk, "Y", m_dir + "//bk", "Y"}, kShared},        // <dir>/bkabu1.mdb
      {{bk, "Y", m_dir + "/./bk", "Y"}, kShared},
      {{bk, "Y", m_dir + "/Data/../bk", "Y"}, kShared},
      {{bk, "Y", m_dir + "/link/bk", "Y"}, kShared},
      {{" ", "Y", bk, "Y"}, "套帐1：目标文件为空"},
      {{bk, "Y", "  ", "Y"}, "套帐2：目标文件为空"},
      {{bk, "Y", bk, "N"}, nullptr},
      {{bk, "N", m_dir + "/link/bk", "Y"}, kShared},  // set 1's ring, its backup off
      {{bk, "Y", " ", "N"}, nullptr},
      {{bk, "Y", bk + "/", "Y"}, nullptr},  // <dir>/bkabu1.mdb and <dir>/bk/abu1.mdb
  };
  Typed stored = {m_dir + "/flowfile/data1", "Y", m_dir + "/flowfile/data2", "Y"};
  auto isStored = [&] {
    auto row = [&](const std::string& set, const std::string& target, const std::string& on) {
      return CountRows(Set(1), "select * from GlobalConfig where mainid = 'auto" + set + "' and content = '" + target +
                                   "' and Changer = '" + on + "'") == 1;
    };
    return row("1", stored.target1, stored.on1) && row("2", stored.target2, stored.on2);
  };
  for (const auto& [typed, refusal] : cases) {
    SCOPED_TRACE("[" + typed.target1 + "] " + typed.on1 + " [" + typed.target2 + "] " + typed.on2);
    std::vector<std::string> answers = {"", typed.target1, typed.on1, typed.target2, typed.on2};
    answers.resize(21);
    Dialog("自动备份设置", answers);
    if (refusal) {
      ASSERT_TRUE(m_server->WaitFor(refusal)) << m_server->Output();
      for (int line = 0; line < 21; ++line) m_server->Type("");
      m_server->Type("2");
      for (const std::string& asked :
           {"套帐1：目标文件： [" + typed.target1 + "] ", "套帐1：是否起用 (Y/N) [" + typed.on1 + "] ",
            "套帐2：目标文件： [" + typed.target2 + "] ", "套帐2：是否起用 (Y/N) [" + typed.on2 + "] "}) {
        EXPECT_TRUE(m_server->WaitFor(asked)) << "asked again with what was typed: " << asked;
      }
    } else {
      stored = typed;
    }
    m_server->Type("?");
    ASSERT_TRUE(m_server->WaitFor("套账备份  (32793)")) << m_server->Output();
    EXPECT_TRUE(testnet::WaitUntil(isStored));
  }
}

}  // namespace

namespace {

long CountOdbcRows(const OdbcTestEnv::Login& login, const std::string& sql) {
  return OdbcTestEnv::CountRows(login, sql);
}

enum class Source { Sqlite, Postgres };

// A server whose set 1 is an ODBC data source: the SQLite ODBC driver or PostgreSQL.
class OdbcSetCommands : public testing::TestWithParam<Source> {
 protected:
  void SetUp() override {
    m_login = OdbcTestEnv::Get().FreshSource(GetParam() == Source::Postgres);
    if (m_login.dsn.empty()) GTEST_SKIP() << "TALLY_PG_PORT not set: scripts/test.sh starts a PostgreSQL server";
    m_dir = testshell::MakeProgramDir(std::string("odbc") + (GetParam() == Source::Postgres ? "pg" : "lite"));
    testshell::WriteFile(m_dir + "/Tallyhost.cfg", "DataCount 1\nODBCFlag1 Y\nDataServer1 " + m_login.dsn + "\nUID1 " +
                                                       m_login.user + "\nPWD1 " + m_login.password + "\n");
    StartAtTheConsole(m_server, m_dir, ObeysFilePermissions());
    if (HasFatalFailure() || IsSkipped()) return;
    ASSERT_TRUE(testnet::WaitUntil([&] { return CountOdbcRows(m_login, kSettingRows) == 11; }));
  }
  // Whether the server obeys file permissions as a user other than root does.
  virtual bool ObeysFilePermissions() const { return false; }
  void TearDown() override {
    m_server.reset();
    OdbcTestEnv::Get().DropPostgresDatabase();
  }

  void Confirmed(const std::vector<std::string>& typed, const std::string& success) {
    for (const std::string& line : typed) m_server->Type(line);
    m_server->Type("1");
    ASSERT_TRUE(m_server->WaitFor("吗？")) << m_server->Output();
    m_server->Type("Y");
    ASSERT_TRUE(m_server->WaitFor(success)) << m_server->Output();
  }

  OdbcTestEnv::Login m_login;
  std::string m_dir;
  std::unique_ptr<CServerProcess> m_server;
};

TEST_P(OdbcSetCommands, BackupFillsACopyOfTheTemplateWithTheSetsRows) {
  Confirmed({"套账备份", "套账1", "bk.mdb"}, "套账备份成功");
  EXPECT_EQ(CountRows(m_dir + "/bk.mdb", kSettingRows), 11);
}

TEST_P(OdbcSetCommands, ImportEmptiesTheSetAndCopiesTheFileIntoIt) {
  Confirmed({"套账备份", "套账1", "bk.mdb"}, "套账备份成功");
  Execute(m_dir + "/bk.mdb", "delete from GlobalConfig where mainid <> 'auto'");
  Execute(m_dir + "/bk.mdb", "insert into UserInfo (userid, CompCode, active) values ('u1', '001', 'Y')");
  {
    CDatabase source;
    source.Open(m_login.dsn, m_login.user, m_login.password);
    source.ExecuteSQL("insert into UserInfo (userid, CompCode, active) values ('gone', '001', 'Y')");
  }
  Confirmed({"套账导入", "bk.mdb", "套账1"}, "套账导入成功");
  EXPECT_EQ(CountOdbcRows(m_login, "select * from UserInfo where userid = 'gone'"), 0);
  EXPECT_EQ(CountOdbcRows(m_login, "select * from UserInfo where userid = 'u1' and active = 'N'"), 1);
  EXPECT_EQ(CountOdbcRows(m_login, kSettingRows), 11) << "the automatic backup's rows kept";
}

// The spare connection holds the file of the last import: no backup target
// then, but a file that can be imported again.
TEST_P(OdbcSetCommands, TheFileThatAnImportLeftOpenIsNoBackupTargetButImportsAgain) {
  Confirmed({"套账备份", "套账1", "bk.mdb"}, "套账备份成功");
  Confirmed({"套账导入", "bk.mdb", "套账1"}, "套账导入成功");
  m_server->Type("套账备份");
  m_server->Type("套账1");
  m_server->Type("bk.mdb");
  m_server->Type("1");
  ASSERT_TRUE(m_server->WaitFor("请选择正确的目标备份文件")) << m_server->Output();
  for (const char* line : {"", "", "2"}) m_server->Type(line);
  Confirmed({"套账导入", "bk.mdb", "套账1"}, "套账导入成功");
  EXPECT_EQ(CountOdbcRows(m_login, kSettingRows), 11);
}

// The spare connection that reads the import's source leaves nothing beside
// it once a normal stop closes it.
TEST_P(OdbcSetCommands, ImportLeavesNothingBesideItsSourceAfterAStop) {
  Confirmed({"套账备份", "套账1", "bk.mdb"}, "套账备份成功");
  Confirmed({"套账导入", "bk.mdb", "套账1"}, "套账导入成功");
  m_server->Signal(SIGTERM);
  EXPECT_EQ(m_server->WaitExit(), 0);
  EXPECT_EQ(FilesBeside(m_dir + "/bk.mdb"), std::vector<std::string>{});
}

TEST_P(OdbcSetCommands, ImportNamesAndCountsTheRowsTheSetRefuses) {
  Confirmed({"套账备份", "套账1", "bk.mdb"}, "套账备份成功");
  const std::string wide(61, 'w');  // a name of 60 bytes fits
  Execute(m_dir + "/bk.mdb", "insert into Customer (CusCode, CompCode, CusName) values ('C1', '001', '" + wide + "')");
  Execute(m_dir + "/bk.mdb", "insert into Customer (CusCode, CompCode, CusName) values ('C2', '001', 'fits')");
  Confirmed({"套账导入", "bk.mdb", "套账1"}, "未能复制：Customer (CusCode=C1, CompCode=001)");
  ASSERT_TRUE(m_server->WaitFor("警告：有 1 行数据超出目标的字段宽度，未能复制（见上），其余数据已复制"))
      << m_server->Output();
  EXPECT_EQ(m_server->Output().find("套账导入成功"), std::string::npos);
  EXPECT_EQ(CountOdbcRows(m_login, "select * from Customer"), 1);
  EXPECT_EQ(CountOdbcRows(m_login, kSettingRows), 11);
}

TEST_P(OdbcSetCommands, ImportOfAMissingFileStopsBeforeTheSetIsEmptied) {
  Confirmed({"套账导入", "missing.mdb", "套账1"},
            "套账导入失败：cannot read the database " + m_dir + "/missing.mdb: No such file or directory");
  EXPECT_EQ(CountOdbcRows(m_login, kSettingRows), 11);
}

class OdbcSetCommandsAsAUser : public OdbcSetCommands {
 protected:
  bool ObeysFilePermissions() const override { return true; }
};

// A source in a folder that the server may only read is read through a
// private copy: the source is not written (no user marked off in it) and
// nothing is left beside it.
TEST_P(OdbcSetCommandsAsAUser, ImportReadsASourceInAFolderThatTheServerMayNotWrite) {
  namespace fs = std::filesystem;
  fs::create_directory(m_dir + "/ro");
  const std::string source = m_dir + "/ro/bk.mdb";
  {
    CDaoDatabase file;
    file.Create(source);
    CreateMissingTables(file, RecordSchemas());
    file.Execute("insert into UserInfo (userid, CompCode, active) values ('u1', '001', 'Y')");
  }
  fs::permissions(m_dir + "/ro", fs::perms::owner_read | fs::perms::owner_exec);
  const fs::file_time_type before = fs::last_write_time(source);
  Confirmed({"套账导入", source, "套账1"}, "套账导入成功");
  EXPECT_EQ(CountOdbcRows(m_login, "select * from UserInfo where userid = 'u1' and active = 'N'"), 1);
  EXPECT_EQ(FilesBeside(source), std::vector<std::string>{});
  EXPECT_EQ(fs::last_write_time(source), before) << "the source is not written";
  fs::permissions(m_dir + "/ro", fs::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(Sources, OdbcSetCommandsAsAUser, testing::Values(Source::Sqlite, Source::Postgres),
                         [](const testing::TestParamInfo<Source>& info) {
                           return info.param == Source::Postgres ? "Postgres" : "Sqlite";
                         });

// Emptied, set 1 keeps the automatic backup's rows as they stood.
TEST_P(OdbcSetCommands, ClearingEmptiesTheSource) {
  {
    CDatabase source;
    source.Open(m_login.dsn, m_login.user, m_login.password);
    source.ExecuteSQL("update GlobalConfig set nn = 5, tt = 'kept' where mainid = 'auto2'");
  }
  Confirmed({"32802", "套账1"}, "数据清除成功");
  EXPECT_EQ(CountOdbcRows(m_login, kSettingRows), 11);
  EXPECT_EQ(CountOdbcRows(m_login, "select * from GlobalConfig where nn = 5 and tt = 'kept'"), 1);
}

INSTANTIATE_TEST_SUITE_P(Sources, OdbcSetCommands, testing::Values(Source::Sqlite, Source::Postgres),
                         [](const testing::TestParamInfo<Source>& info) {
                           return info.param == Source::Postgres ? "Postgres" : "Sqlite";
                         });

}  // namespace
