// The automatic backup run on the main window's timer, with the time stamp
// given by the test: once a day in the backup hour, into the next file of
// each enabled set's ring.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <thread>

#include "db/AccountSetDb.h"
#include "db/FileStore.h"
#include "platform/Dao.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "records/system/CGlobalConfigRec.h"
#include "shell/Backup.h"
#include "shell/Console.h"
#include "shell/MainFrame.h"
#include "shell/ServerApp.h"
#include "shell/commands/CommandHandlers.h"
#include "support/ConnectTries.h"
#include "support/DamagedPages.h"
#include "support/ServerProcess.h"

namespace {

TEST(AutoBackup, RingNumbersRunFromOneToElevenAndStartAgain) {
  struct Case {
    int32_t stored, next;
  } cases[] = {{0, 1}, {1, 2}, {10, 11}, {11, 1}, {-3, 1}, {55, 1}};
  for (const auto& c : cases) EXPECT_EQ(NextBackupNumber(c.stored), c.next) << c.stored;
}

TEST(AutoBackup, SetChoicesAreReadAsTheDialogsReadThem) {
  struct Case {
    const char* text;
    int32_t set;
  } cases[] = {{"套账1", 1},  {"套账15", 15}, {"套账3abc", 3}, {"套账 +7", 7}, {"套账0", 0},
               {"套账20", 0}, {"套帐1", 0},   {"套账", 0},     {"1", 0}};
  for (const auto& c : cases) EXPECT_EQ(ReadSetChoice(c.text), c.set) << c.text;
}

// A target's text is GBK where the path has a GBK name, and the path's own
// bytes where it has none; a row that an earlier version wrote with the
// program directory's own bytes still leads to that folder.
TEST(AutoBackup, TargetTextsAndFileNamesOfFoldersNamedInAnyCharacters) {
  const std::string dir = testshell::MakeProgramDir("targettext");
  const std::string chinese = ConvertCharset(dir + "/备份", "GBK", "UTF-8");
  const std::string noGbkName = dir + "/\xF0\x9F\x98\x80";  // a character that GBK lacks
  for (const std::string& folder : {chinese, noGbkName}) std::filesystem::create_directories(folder);
  const struct {
    std::string path, text;
  } cases[] = {{dir + "/plain/data1", dir + "/plain/data1"},
               {chinese + "/data1", dir + "/备份/data1"},
               {noGbkName + "/data1", noGbkName + "/data1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(BackupTargetText(c.path), c.text);
    EXPECT_EQ(BackupFileName(BackupTargetText(c.path)), c.path);
  }
  EXPECT_EQ(BackupFileName(chinese + "/data1abu1.mdb"), chinese + "/data1abu1.mdb") << "a row of an earlier version";
  EXPECT_EQ(BackupFileName(dir + "/备份/missing/x"), ConvertCharset(dir + "/备份/missing/x", "GBK", "UTF-8"));
  std::filesystem::remove_all(dir);
}

// A file set's store that loses its connection at its next find of a row
// once told to, as a data source whose link breaks between two statements:
// from then on it says so, and its login leads to no data source.
class CLosingStore : public CAccountSetStore {
 public:
  CLosingStore(const std::string& path, std::atomic<bool>& loseAtNextFind)
      : m_file(path), m_loseAtNextFind(loseAtNextFind) {}

  std::string_view OdbcFlag() const override { return m_file.OdbcFlag(); }
  const std::string& DatabaseFile() const override { return m_file.DatabaseFile(); }
  TextComparison KeyComparison() const override { return m_file.KeyComparison(); }
  void Execute(std::string_view jetSql) override { m_file.Execute(jetSql); }
  void Execute(const CBoundSql& statement) override { m_file.Execute(statement); }
  void ExecuteClient(std::string_view jetSql) override { m_file.ExecuteClient(jetSql); }
  void BeginTrans() override { m_file.BeginTrans(); }
  void CommitTrans() override { m_file.CommitTrans(); }
  void Rollback() override { m_file.Rollback(); }
  bool InTransaction() const override { return m_file.InTransaction(); }
  bool BeginSharedReads() override { return m_file.BeginSharedReads(); }
  bool FindRow(CMsgHeader& record, const RecordLayout& layout, RowKey key) override {
    if (m_loseAtNextFind.exchange(false)) m_bLost = true;
    return m_file.FindRow(record, layout, key);
  }
  void WriteRow(const CMsgHeader& record, const RecordLayout& layout) override { m_file.WriteRow(record, layout); }
  std::unique_ptr<CRowCursor> OpenRows(const CBoundSql& statement) override { return m_file.OpenRows(statement); }
  std::unique_ptr<CRowCursor> OpenClientRows(std::string_view jetSql) override { return m_file.OpenClientRows(jetSql); }
  bool ConnectionLost() const override { return m_bLost; }
  const DataSourceLogin* SourceLogin() const override { return &m_login; }
  bool CopyToFile(const std::string& target) override { return m_file.CopyToFile(target); }
  bool CopyToPrivateFile(const std::string& target) override { return m_file.CopyToPrivateFile(target); }
  bool ReplaceFromFile(const std::string& source) override { return m_file.ReplaceFromFile(source); }

 private:
  CFileStore m_file;
  std::atomic<bool>& m_loseAtNextFind;
  bool m_bLost = false;
  DataSourceLogin m_login{"tally_no_such_source", "nobody", "none"};
};

class AutoBackupRun : public testing::Test {
 protected:
  void SetUp() override {
    m_dir = testshell::MakeProgramDir("autobackup");
    std::filesystem::create_directories(m_dir + "/Data");
    std::filesystem::create_directories(m_dir + "/flowfile");
    {
      CDaoDatabase created;
      created.Create(m_dir + "/Data/data1.mdb");
      CreateMissingTables(created, RecordSchemas());
    }
    Start();
  }
  void TearDown() override {
    m_app->AccountSets().Connection(1).Close();
    std::filesystem::remove_all(m_dir);
  }

  // A new application on the program directory, with set 1 open and what
  // start-up does with the backup's settings.
  void Start() {
    m_app = std::make_unique<CServerApp>();
    m_app->Settings().programDir = m_dir;
    m_app->AccountSets().Connection(1).OpenDao(m_app->AccountSetFilePath(1));
    Frame().EnsureAutoBackupSettings();
  }
  void Restart() {
    m_app->AccountSets().Connection(1).Close();
    Start();
  }

  CMainFrame& Frame() { return m_app->MainFrame(); }
  CAccountSetDb& SetOne() { return m_app->AccountSets().Connection(1); }

  // The tick's check at the time stamp; what it printed, each line without
  // the time stamp that it must begin with.
  std::string CheckAt(const char* stamp) {
    return Unstamped([&] { Frame().CheckAutoBackup(stamp); });
  }
  static std::string Unstamped(const std::function<void()>& run) {
    testing::internal::CaptureStdout();
    run();
    std::istringstream printed(testing::internal::GetCapturedStdout());
    static const std::regex kStamp("^[0-9]{8}-[0-9]{2}:[0-9]{2}:[0-9]{2} ");
    std::string lines;
    for (std::string line; std::getline(printed, line);) {
      EXPECT_TRUE(std::regex_search(line, kStamp)) << line;
      lines += std::regex_replace(line, kStamp, "") + "\n";
    }
    return lines;
  }

  int32_t RingNumber(int32_t set) {
    CGlobalConfigRec row;
    row.mainid = "auto" + std::to_string(set);
    row.subid = "backup" + std::to_string(set);
    row.CompCode = "001";
    m_app->AccountSets().Connection(1).FindGlobalConfigByKey(row);
    return row.nn;
  }

  // Sets the target prefixes of the sets.
  void SetTargets(const std::vector<std::pair<int32_t, std::string>>& targets) {
    for (const auto& [set, prefix] : targets) {
      CGlobalConfigRec row = BackupTargetKey(set);
      ASSERT_EQ(m_app->AccountSets().Connection(1).FindGlobalConfigByKey(row), 1);
      row.content = prefix;
      m_app->AccountSets().Connection(1).SaveGlobalConfig(row);
    }
  }

  // Every row of the automatic backup in set 1, one line each: its key,
  // target or hour, ring number, day and on/off flag.
  std::string BackupRows() {
    sqlite3* file = static_cast<CFileStore&>(SetOne().Store()).Database().Handle();
    std::string rows;
    auto addRow = [](void* into, int columns, char** values, char**) {
      std::string& text = *static_cast<std::string*>(into);
      for (int column = 0; column < columns; ++column) text += std::string(values[column] ? values[column] : "-") + "|";
      text += "\n";
      return 0;
    };
    EXPECT_EQ(sqlite3_exec(file,
                           "select mainid, subid, content, nn, tt, Changer from GlobalConfig "
                           "where mainid like 'auto%' order by mainid",
                           addRow, &rows, nullptr),
              SQLITE_OK);
    return rows;
  }

  void RenameTable(const char* from, const char* to) {
    sqlite3* file = static_cast<CFileStore&>(SetOne().Store()).Database().Handle();
    const std::string sql = std::string("alter table ") + from + " rename to " + to;
    ASSERT_EQ(sqlite3_exec(file, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  }
  void RenameTableOfTheFile(const char* from, const char* to) {
    CDaoDatabase file;
    file.Open(m_app->AccountSetFilePath(1));
    file.Execute(std::string("alter table ") + from + " rename to " + to);
  }
  // Opens set 2 in a new file of its own.
  void OpenSetTwo() { OpenSet(2); }
  // Opens the set in a new file of its own, holding a user named after it.
  void OpenSet(int32_t set) {
    const std::string file = m_app->AccountSetFilePath(set);
    {
      CDaoDatabase created;
      created.Create(file);
      CreateMissingTables(created, RecordSchemas());
      created.Execute("insert into UserInfo (userid, CompCode) values ('set" + std::to_string(set) + "', '001')");
    }
    m_app->AccountSets().Connection(set).OpenDao(file);
  }
  // Waits for the set's connect under way to end; false past a ceiling.
  bool AwaitTryEnd(int32_t set) { return testdb::AwaitTryEnd(m_app->AccountSets(), set); }
  // The set connects through tries of the test's own: its file in "Data"
  // while answers holds, else a failure, "cannot connect"; the first try has
  // ended on return.
  void ConnectWhileItAnswers(int32_t set, const std::atomic<bool>& answers) {
    const std::string file = m_app->AccountSetFilePath(set);
    m_app->AccountSets().ConnectAlongside(set, [file, &answers](const std::function<void()>&) {
      if (!answers) throw CDbError("cannot connect");
      return CAccountSets::Connected{std::make_unique<CFileStore>(file), "opened"};
    });
    ASSERT_TRUE(AwaitTryEnd(set));
  }
  // A need of the set once its pause is over: whether its try opened it.
  bool OpenAfterThePause(int32_t set) {
    m_app->AccountSets().Open(set, CAccountSetStore::Clock::now() + std::chrono::hours(1));
    return AwaitTryEnd(set) && m_app->AccountSets().Open(set) != nullptr;
  }
  void CloseSets(std::initializer_list<int32_t> sets) {
    for (int32_t set : sets) m_app->AccountSets().Connection(set).Close();
  }
  // The users of OpenSet that a backup file holds, as "set1 set2 ".
  static std::string UsersIn(const std::string& file) {
    std::string users;
    for (int32_t set = 1; set <= 3; ++set) {
      const std::string name = "set" + std::to_string(set);
      if (testshell::CountRows(file, "select * from UserInfo where userid = '" + name + "'") == 1) users += name + " ";
    }
    return users;
  }

  // A database file of a set's books as the initialisation wizard leaves
  // them (its initialised mark), holding the user named.
  static void WriteInitialisedBooks(const std::string& file, const std::string& user) {
    CDaoDatabase created;
    created.Create(file);
    CreateMissingTables(created, RecordSchemas());
    created.Execute(
        std::string("insert into GlobalConfig (mainid, subid, CompCode, content) values ('X', 'Y', 'Z', 'auto')"));
    created.Execute("insert into UserInfo (userid, CompCode) values ('" + user + "', '001')");
  }
  // The rows of set 1's GlobalConfig that the condition selects.
  long SettingRows(const std::string& condition) {
    return testshell::CountRows(m_app->AccountSetFilePath(1), "select * from GlobalConfig where " + condition);
  }
  std::string SetLine(const char* outcome, int32_t set, const std::string& detail) const {
    return GbkToTerminal("自动备份" + std::string(outcome) + ": 套账" + std::to_string(set) + " " + detail) + "\n";
  }
  std::string RingFileOf(int32_t set, int number) const {
    return m_dir + "/flowfile/data" + std::to_string(set) + "abu" + std::to_string(number) + ".mdb";
  }

  // The day's backup run in the backup hour; what it printed.
  std::string BackUpForTheDay() { return CheckAt("20241217-13:40:00"); }

  static bool Printed(const std::string& printed, const std::string& gbkLine) {
    return printed.find(GbkToTerminal(gbkLine) + "\n") != std::string::npos;
  }
  std::string Succeeded(int number) const {
    return "自动备份成功: 套账1 " + m_dir + "/flowfile/data1abu" + std::to_string(number) + ".mdb";
  }
  static constexpr char kSkippedToday[] = "自动备份跳过: 今天(20241217)的自动备份已在这次启动前运行过";

  bool BackupFile(int number) {
    return std::filesystem::exists(m_dir + "/flowfile/data1abu" + std::to_string(number) + ".mdb");
  }

  // The application of this test alone, not started: its program directory,
  // account sets and main window.
  std::unique_ptr<CServerApp> m_app;
  std::string m_dir;
};

// A backup that copied its set names its file; a set with nothing to copy
// (never opened, no file) says nothing and keeps its ring number.
TEST_F(AutoBackupRun, RunsOnceADayInTheBackupHour) {
  Frame().CheckAutoBackup("20241217-12:59:00");
  EXPECT_FALSE(BackupFile(1));
  const std::string printed = CheckAt("20241217-13:40:00");
  EXPECT_TRUE(BackupFile(1));
  EXPECT_EQ(printed, GbkToTerminal(Succeeded(1)) + "\n");
  EXPECT_EQ(RingNumber(1), 1);
  EXPECT_EQ(RingNumber(2), 0) << "a set with nothing to copy keeps its number";
  Frame().CheckAutoBackup("20241217-13:50:00");
  EXPECT_EQ(RingNumber(1), 1) << "once a day";
  Restart();
  Frame().CheckAutoBackup("20241218-14:00:00");
  EXPECT_EQ(RingNumber(1), 1) << "a start after the hour waits for the next day's";
  Frame().CheckAutoBackup("20241219-13:00:00");
  EXPECT_TRUE(BackupFile(2));
  EXPECT_EQ(RingNumber(1), 2);
}

// The day of a backup is kept in set 1: a start later that day makes no
// second backup and says so once, also when the administrator blanked the
// hour (start-up writes the defaults again, the ring starting over, and
// keeps the day); the next day's tick backs up, and a start after it not.
TEST_F(AutoBackupRun, AStartOnTheDayOfABackupMakesNoSecondOneAndTheNextDayDoes) {
  ASSERT_EQ(CheckAt("20241217-13:00:00"), GbkToTerminal(Succeeded(1)) + "\n");
  struct Case {
    const char* change;
    int32_t ringNumber;
  } cases[] = {{nullptr, 1}, {"update GlobalConfig set content = ' ' where mainid = 'auto'", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change ? c.change : "a plain restart");
    if (c.change) SetOne().Execute(std::string(c.change));
    Restart();
    EXPECT_TRUE(Printed(CheckAt("20241217-13:30:00"), kSkippedToday));
    EXPECT_EQ(CheckAt("20241217-13:50:00"), "") << "told once";
    EXPECT_EQ(RingNumber(1), c.ringNumber);
  }
  EXPECT_FALSE(BackupFile(2));
  Restart();
  EXPECT_EQ(CheckAt("20241218-13:00:00"), GbkToTerminal(Succeeded(1)) + "\n");
  Restart();
  EXPECT_EQ(CheckAt("20241218-13:20:00").find(GbkToTerminal(Succeeded(2))), std::string::npos);
  EXPECT_EQ(RingNumber(1), 1);
}

// The automatic backup's rows belong to the server: a command that empties
// set 1 or brings other rows into it (an older backup's ring number and day,
// another program directory's target, a row that set 1 lacked) leaves them
// as they stood, also when it fails, and the next backup writes the ring's
// next file. Where the hour was blank, set 1 gets the defaults, with this
// run's day.
TEST_F(AutoBackupRun, SetOneKeepsTheBackupRowsThroughACommandThatReplacesItsRows) {
  ASSERT_EQ(CheckAt("20241217-13:00:00"), GbkToTerminal(Succeeded(1)) + "\n");
  SetTargets({{2, m_dir + "/flowfile/two"}});
  SetOne().Execute(std::string("delete from GlobalConfig where mainid = 'auto5'"));
  const std::string before = BackupRows();
  auto bringOlderRows = [&] {
    SetOne().Execute(
        std::string("update GlobalConfig set nn = 2, tt = '20240101', content = '/elsewhere/data' "
                    "where mainid like 'auto_%'"));
    SetOne().Execute(std::string("update GlobalConfig set content = '09' where mainid = 'auto'"));
    SetOne().Execute(
        std::string("insert into GlobalConfig (mainid, subid, CompCode, content, Changer) "
                    "values ('auto5', 'backup5', '001', '/elsewhere/data5', 'Y')"));
  };
  const struct {
    const char* command;
    std::function<int()> work;
  } commands[] = {
      {"emptied", [&] { return SetOne().Execute(std::string("delete from GlobalConfig")), 0; }},
      {"replaced", [&] { return bringOlderRows(), 7; }},
      {"failed",
       [&]() -> int {
         bringOlderRows();
         throw CDbError("the command failed");
       }},
  };
  for (const auto& c : commands) {
    SCOPED_TRACE(c.command);
    if (std::string(c.command) == "failed") {
      EXPECT_THROW(Frame().ReplaceAccountSetRows(1, c.work), CDbError);
    } else {
      EXPECT_EQ(Frame().ReplaceAccountSetRows(1, c.work), c.command[0] == 'r' ? 7 : 0);
    }
    EXPECT_EQ(BackupRows(), before);
  }
  EXPECT_EQ(CheckAt("20241218-13:00:00"), GbkToTerminal(Succeeded(2)) + "\n");

  // A blank hour: a command that failed, or one on another set, writes no
  // defaults into set 1; one that ended on set 1 does.
  SetOne().Execute(std::string("update GlobalConfig set content = ' ' where mainid = 'auto'"));
  const std::string blankHour = BackupRows();
  auto emptySetOne = [&] { return SetOne().Execute(std::string("delete from GlobalConfig")), 0; };
  EXPECT_THROW(Frame().ReplaceAccountSetRows(1,
                                             [&]() -> int {
                                               emptySetOne();
                                               throw CDbError("the command failed");
                                             }),
               CDbError);
  EXPECT_EQ(BackupRows(), blankHour);
  EXPECT_EQ(Frame().ReplaceAccountSetRows(2, [] { return 3; }), 3);
  EXPECT_EQ(BackupRows(), blankHour);
  Frame().ReplaceAccountSetRows(1, emptySetOne);
  EXPECT_EQ(testshell::CountRows(m_app->AccountSetFilePath(1), "select * from GlobalConfig"), 11);
  EXPECT_EQ(
      testshell::CountRows(m_app->AccountSetFilePath(1),
                           "select * from GlobalConfig where mainid = 'auto' and content = '13' and tt = '20241218'"),
      1);
  EXPECT_EQ(RingNumber(1), 0) << "the defaults";
}

// Set 1 holds every set's rows. A run that has read them backs the sets up
// at an hour in which set 1 cannot be read (its source away, its table
// unreadable) with the settings that it last read, told once a day, and
// stores their days once set 1 can be written; set 1 itself is tried again
// within the hour, and a set 1 away for the whole hour is told at its end.
TEST_F(AutoBackupRun, SetOneAwayAtTheHourBacksUpTheOtherSetsWithTheSettingsLastRead) {
  OpenSetTwo();
  m_app->Settings().service.dataCount = 2;
  std::atomic<bool> answers{false};
  auto awayUntilItAnswers = [&] {
    answers = false;
    ConnectWhileItAnswers(1, answers);
  };
  auto comeBack = [&] {
    answers = true;
    ASSERT_TRUE(OpenAfterThePause(1));
  };
  const std::string setTwo = "自动备份成功: 套账2 " + m_dir + "/flowfile/data2abu";
  const std::string unreadable =
      "自动备份失败: 套账1 未打开: cannot connect，读不到自动备份设置，按这次运行上次读到的设置备份";
  awayUntilItAnswers();
  const std::string first = CheckAt("20241217-13:00:00");
  EXPECT_TRUE(Printed(first, unreadable + "，稍后再试")) << "one line of set 1's try\n" << first;
  EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 2) << first;
  EXPECT_TRUE(Printed(first, setTwo + "1.mdb")) << first;
  EXPECT_EQ(CheckAt("20241217-13:01:00"), "") << "told once, set 1 tried again untold";
  comeBack();
  EXPECT_EQ(CheckAt("20241217-13:03:00"), GbkToTerminal(Succeeded(1)) + "\n");
  EXPECT_EQ(testshell::CountRows(m_app->AccountSetFilePath(1),
                                 "select * from GlobalConfig where mainid in ('auto1', 'auto2') and nn = 1 and "
                                 "tt = '20241217' and dd = 3"),
            2)
      << "set 2's day stored once set 1 could be written";

  awayUntilItAnswers();
  const std::string wholeHour = CheckAt("20241218-13:00:00");
  EXPECT_TRUE(Printed(wholeHour, setTwo + "2.mdb")) << wholeHour;
  EXPECT_EQ(CheckAt("20241218-14:00:00"),
            GbkToTerminal("自动备份失败: 套账1 备份时间已过，20241218没有备份: 未打开: cannot connect\n"));

  // Its table unreadable: set 1 is open, and both sets are backed up; their
  // ring numbers are stored once the table is back.
  comeBack();
  RenameTable("GlobalConfig", "KeptAside");
  const std::string tableAway = CheckAt("20241219-13:00:00");
  EXPECT_TRUE(Printed(tableAway, Succeeded(2)) && Printed(tableAway, setTwo + "3.mdb")) << tableAway;
  RenameTable("KeptAside", "GlobalConfig");
  EXPECT_EQ(CheckAt("20241219-13:01:00"), "");
  EXPECT_EQ(RingNumber(1), 2);
  EXPECT_EQ(RingNumber(2), 3);
  CloseSets({2});
}

// A run that never read set 1's rows backs up no set: the hour's ticks say
// so once, a tick that reads them makes the day's backups, and an hour to
// whose end they stay unread is told at its end, the day uncounted.
TEST_F(AutoBackupRun, ARunThatNeverReadTheSettingsBacksUpNothing) {
  OpenSetTwo();
  SetOne().Close();
  m_app = std::make_unique<CServerApp>();
  m_app->Settings().programDir = m_dir;
  m_app->AccountSets().Connection(2).OpenDao(m_app->AccountSetFilePath(2));
  RenameTableOfTheFile("GlobalConfig", "KeptAside");
  SetOne().OpenDao(m_app->AccountSetFilePath(1));
  Frame().EnsureAutoBackupSettings();
  const std::string never = "，读不到自动备份设置，读到之前不备份任何套账";
  const std::string told = CheckAt("20241217-13:00:00");
  EXPECT_TRUE(told.starts_with(GbkToTerminal("自动备份失败: 套账1 statement refused: no such table: GlobalConfig")))
      << told;
  EXPECT_TRUE(told.ends_with(GbkToTerminal(never) + "\n")) << told;
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << "one line, of set 1 alone";
  EXPECT_EQ(CheckAt("20241217-13:01:00"), "") << "told once";
  EXPECT_EQ(
      CheckAt("20241217-14:00:00"),
      GbkToTerminal(
          "自动备份失败: 套账1 备份时间已过，20241217没有备份任何套账: 读不到自动备份设置: statement refused: no such "
          "table: GlobalConfig\n"));
  EXPECT_FALSE(BackupFile(1));
  RenameTable("KeptAside", "GlobalConfig");
  const std::string printed = CheckAt("20241218-13:02:00");
  EXPECT_TRUE(Printed(printed, Succeeded(1))) << printed;
  EXPECT_TRUE(Printed(printed, "自动备份成功: 套账2 " + m_dir + "/flowfile/data2abu1.mdb")) << printed;
  CloseSets({2});
}

// A stored hour that no tick can match (a hand edit, an import) is told at
// start-up in one line; an hour of 00 to 23 is not.
TEST_F(AutoBackupRun, AnHourThatNoClockReachesIsToldAtStart) {
  const struct {
    const char* hour;
    bool told;
  } cases[] = {{"25", true},    {"ab", true},  {"1 3", true}, {"7", true},
               {"13:00", true}, {"07", false}, {"00", false}, {"23", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hour);
    SetOne().Execute("update GlobalConfig set content = '" + std::string(c.hour) + "' where mainid = 'auto'");
    const std::string printed = Unstamped([&] { Restart(); });
    const std::string told =
        "自动备份不会运行: 备份时间 \"" + std::string(c.hour) + "\" 不是00到23中的钟点，请在自动备份设置中改正\n";
    EXPECT_EQ(printed, c.told ? GbkToTerminal(told) : "");
  }
}

// A copy that an earlier run left unfinished beside the set's ring files (a
// crash inside it) goes at the set's next backup; a file of another name
// stays. A target folder that cannot be used is named with the reason, and
// the day that failed gives its ring number back: the next day's try writes
// the same file, so that the ring keeps eleven recent copies.
TEST_F(AutoBackupRun, LeftoversOfACrashGoAndAMissingFolderIsNamed) {
  namespace fs = std::filesystem;
  const std::string flow = m_dir + "/flowfile/";
  const std::vector<std::string> leftovers = {"data1abu1.mdb.part",        "data1abu7.mdb.filling",
                                              "data1abu7.mdb.filling-wal", "data1abu11.mdb.part",
                                              "data1abu3.mdb.part-wal",    "data1abu3.mdb.part-shm"};
  for (const std::string& name : leftovers) testshell::WriteFile(flow + name, "unfinished");
  testshell::WriteFile(flow + "keep.mdb.part", "another file's");
  fs::create_directories(flow + "data1abu5.mdb.filling/held");  // cannot be removed: the backup goes on
  EXPECT_EQ(BackUpForTheDay(), GbkToTerminal(Succeeded(1)) + "\n");
  for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(flow + name)) << name;
  EXPECT_TRUE(fs::exists(flow + "keep.mdb.part"));

  // A folder that is missing, and one under a file; the copy's leftovers
  // there are not looked for. The failure is told when first met and once
  // more at the hour's end.
  testshell::WriteFile(m_dir + "/afile", "a file, not a folder");
  const struct {
    const char *day, *folder, *reason;
  } cases[] = {{"20241218", "/missing", "No such file or directory"}, {"20241219", "/afile", "Not a directory"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    SetTargets({{1, m_dir + c.folder + "/data1"}});
    const std::string day = c.day;
    const std::string file = m_dir + c.folder + "/data1abu2.mdb";
    const std::string failure = file + ": 目标文件夹 " + m_dir + c.folder + " 不能使用: " + c.reason;
    EXPECT_EQ(CheckAt((day + "-13:00:00").c_str()), GbkToTerminal("自动备份失败: 套账1 " + failure + "，稍后再试\n"));
    EXPECT_EQ(CheckAt((day + "-14:00:00").c_str()),
              GbkToTerminal("自动备份失败: 套账1 备份时间已过，" + day + "没有备份: " + failure + "\n"));
    EXPECT_EQ(RingNumber(1), 1) << "the number given back";
  }
}

// A set 1 that can be read but not written (a full disk), with a blank
// hour: start-up's defaults fail once, told, and the day's backup is made
// once all the same, not again at each later tick of the hour.
TEST_F(AutoBackupRun, ASetOneThatRefusesWritesIsBackedUpOnceADay) {
  SetOne().Execute(std::string("update GlobalConfig set content = ' ', tt = '20241216' where mainid = 'auto'"));
  sqlite3* file = static_cast<CFileStore&>(SetOne().Store()).Database().Handle();
  for (const char* change : {"insert", "update"}) {
    const std::string trigger = std::string("create trigger refused_") + change + " before " + change +
                                " on GlobalConfig begin select raise(abort, 'refused'); end";
    ASSERT_EQ(sqlite3_exec(file, trigger.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  }
  EXPECT_EQ(Unstamped([&] { Frame().EnsureAutoBackupSettings(); }),
            GbkToTerminal("自动备份设置写入失败: statement failed: refused\n"));
  EXPECT_TRUE(Printed(CheckAt("20241217-13:00:00"), Succeeded(1)));
  EXPECT_EQ(CheckAt("20241217-13:01:00"), "");
  EXPECT_EQ(CheckAt("20241217-13:02:00"), "");
  // The run keeps the ring number that it could not store: the next day
  // writes the ring's next file, and the sets with nothing to copy say nothing.
  const std::string nextDay = CheckAt("20241218-13:00:00");
  EXPECT_TRUE(Printed(nextDay, Succeeded(2))) << nextDay;
  EXPECT_EQ(nextDay.find(GbkToTerminal("套账2")), std::string::npos) << nextDay;
}

// A ring number that cannot be saved into set 1 is told, naming the set and
// the number; the copy goes on into that number's file.
TEST_F(AutoBackupRun, ARingNumberThatCannotBeSavedIsToldAndTheCopyGoesOn) {
  sqlite3* file = static_cast<CFileStore&>(SetOne().Store()).Database().Handle();
  ASSERT_EQ(sqlite3_exec(file,
                         "create trigger refused before update of nn on GlobalConfig "
                         "begin select raise(abort, 'refused\nby a trigger'); end",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  const std::string printed = BackUpForTheDay();
  EXPECT_TRUE(Printed(printed, Succeeded(1))) << printed;
  EXPECT_NE(printed.find(GbkToTerminal("自动备份序号保存失败: 套账1 的序号 1 未能存入套账1: ")), std::string::npos)
      << printed;
  EXPECT_NE(printed.find("refused by a trigger"), std::string::npos) << "one line, every line stamped";
  EXPECT_EQ(RingNumber(1), 0);
}

// Where set 1's rows could not be read before a command, what the command
// left stands, with the defaults where it left no hour.
TEST_F(AutoBackupRun, ACommandOnAnUnreadableSetOneLeavesTheDefaults) {
  RenameTable("GlobalConfig", "KeptAside");
  const std::string printed = Unstamped([&] {
    Frame().ReplaceAccountSetRows(1, [&] {
      RenameTable("KeptAside", "GlobalConfig");
      return SetOne().Execute(std::string("delete from GlobalConfig")), 0;
    });
  });
  EXPECT_TRUE(printed.starts_with(GbkToTerminal("自动备份设置读取失败: 套账1 "))) << printed;
  EXPECT_EQ(testshell::CountRows(m_app->AccountSetFilePath(1),
                                 "select * from GlobalConfig where mainid like 'auto%' and Changer = 'Y'"),
            11);
}

// A start that found set 1 away takes its hour and stored day at the first
// tick that can read them: a backup already run that day is not made again
// at the default hour, and the stored hour holds.
TEST_F(AutoBackupRun, AStartWithoutSetOneTakesTheSettingsOnceItIsBack) {
  SetOne().Execute(std::string("update GlobalConfig set tt = '20241217', dd = 3 where mainid like 'auto%'"));
  SetOne().Execute(std::string("update GlobalConfig set content = '05' where mainid = 'auto'"));
  SetOne().Close();
  m_app = std::make_unique<CServerApp>();
  m_app->Settings().programDir = m_dir;
  Frame().EnsureAutoBackupSettings();
  SetOne().OpenDao(m_app->AccountSetFilePath(1));
  EXPECT_EQ(CheckAt("20241217-13:00:00"), "") << "not the default hour";
  EXPECT_TRUE(Printed(CheckAt("20241217-05:30:00"), kSkippedToday));
  EXPECT_FALSE(BackupFile(1));
  EXPECT_EQ(CheckAt("20241218-05:00:00"), GbkToTerminal(Succeeded(1)) + "\n");
}

// Each set's backup counts once it has ended: a restart inside the hour after
// a crash in set 2's copy (set 1 done, set 2 and the day not) backs up set 2
// alone, and set 1's ring keeps its files.
TEST_F(AutoBackupRun, ARestartAfterACrashBacksUpOnlyTheSetsNotEndedThatDay) {
  OpenSetTwo();
  const std::string setTwo = "自动备份成功: 套账2 " + m_dir + "/flowfile/data2abu";
  const std::string first = BackUpForTheDay();
  ASSERT_TRUE(Printed(first, Succeeded(1)) && Printed(first, setTwo + "1.mdb")) << first;
  SetOne().Execute(std::string("update GlobalConfig set tt = '20241216' where mainid in ('auto', 'auto2')"));
  m_app->AccountSets().Connection(2).Close();
  Restart();
  m_app->AccountSets().Connection(2).OpenDao(m_app->AccountSetFilePath(2));
  EXPECT_EQ(CheckAt("20241217-13:45:00"), GbkToTerminal(setTwo + "2.mdb") + "\n");
  EXPECT_EQ(RingNumber(1), 1);
  EXPECT_FALSE(BackupFile(2));
  m_app->AccountSets().Connection(2).Close();
}

TEST_F(AutoBackupRun, SkipsADisabledSetAndKeepsItsNumber) {
  CGlobalConfigRec row;
  row.mainid = "auto1";
  row.subid = "backup1";
  row.CompCode = "001";
  ASSERT_EQ(m_app->AccountSets().Connection(1).FindGlobalConfigByKey(row), 1);
  row.Changer = "N";
  m_app->AccountSets().Connection(1).SaveGlobalConfig(row);
  Frame().CheckAutoBackup("20241217-13:00:00");
  EXPECT_FALSE(BackupFile(1));
  EXPECT_EQ(RingNumber(1), 0);
}

// A target that names a database the server has open (another set's file,
// by another spelling of its path) is skipped with a line: the copy would
// replace it under its connection. The spare connection only keeps the file
// of the last import between commands: it lets go of it, and the backup is
// made.
TEST_F(AutoBackupRun, SkipsATargetThatTheServerHasOpen) {
  const std::string setTwoFile = m_dir + "/Data/xabu1.mdb", spareFile = m_dir + "/flowfile/yabu1.mdb";
  for (const std::string& file : {setTwoFile, spareFile}) {
    CDaoDatabase created;
    created.Create(file);
    CreateMissingTables(created, RecordSchemas());
    created.Execute("insert into UserInfo (userid, CompCode) values ('kept', '001')");
  }
  m_app->AccountSets().Connection(2).OpenDao(setTwoFile);
  m_app->WorkSet().OpenDao(spareFile);
  SetTargets({{1, m_dir + "/flowfile/../Data/x"}, {2, m_dir + "/flowfile/y"}});
  const std::string printed = BackUpForTheDay();
  m_app->AccountSets().Connection(2).Close();
  m_app->WorkSet().Close();
  EXPECT_EQ(testshell::CountRows(setTwoFile, "select * from UserInfo where userid = 'kept'"), 1);
  EXPECT_EQ(testshell::CountRows(setTwoFile, "select * from GlobalConfig"), 0);
  EXPECT_TRUE(
      Printed(printed, "自动备份跳过: 套账1 目标文件 " + m_dir + "/flowfile/../Data/xabu1.mdb 是服务器打开的数据库"))
      << printed;
  EXPECT_TRUE(Printed(printed, "自动备份成功: 套账2 " + spareFile)) << printed;
  EXPECT_FALSE(m_app->WorkSet().IsOpen());
  EXPECT_EQ(RingNumber(1), 0) << "no copy made: the number is the next day's";
}

// A ring file that is a link to the write-ahead log or the shared-memory
// index of an open set is skipped with a line: the copy renamed over it
// would cut the set's connection off from the rows logged there. Set 2 is
// not open; it is backed up from its file. Set 3 has neither a connection nor
// a file: it has nothing to copy and says nothing of its target.
TEST_F(AutoBackupRun, SkipsATargetThatReachesTheLogOfAnOpenSet) {
  namespace fs = std::filesystem;
  CDaoDatabase().Create(m_app->AccountSetFilePath(2));
  const std::string set1 = m_app->AccountSetFilePath(1);
  ASSERT_TRUE(fs::exists(set1 + "-wal") && fs::exists(set1 + "-shm"));
  fs::create_symlink(set1 + "-wal", m_dir + "/flowfile/walabu1.mdb");
  fs::create_hard_link(set1 + "-shm", m_dir + "/flowfile/shmabu1.mdb");
  const std::vector<std::pair<int32_t, std::string>> targets = {{1, m_dir + "/flowfile/wal"},
                                                                {2, m_dir + "/flowfile/shm"}};
  SetTargets(targets);
  SetTargets({{3, m_dir + "/flowfile/wal"}});
  const std::string printed = BackUpForTheDay();
  for (const auto& [set, prefix] : targets) {
    const std::string line =
        "自动备份跳过: 套账" + std::to_string(set) + " 目标文件 " + prefix + "abu1.mdb 是服务器打开的数据库";
    EXPECT_NE(printed.find(GbkToTerminal(line)), std::string::npos) << printed;
  }
  EXPECT_EQ(printed.find(GbkToTerminal("套账3")), std::string::npos) << printed;
  EXPECT_TRUE(fs::equivalent(m_dir + "/flowfile/walabu1.mdb", set1 + "-wal"));
  EXPECT_TRUE(fs::equivalent(m_dir + "/flowfile/shmabu1.mdb", set1 + "-shm"));
  EXPECT_EQ(RingNumber(1), 0) << "no copy made: the number is the next day's";
  EXPECT_EQ(RingNumber(3), 0);
}

// The settings that start-up read stand in for rows that a later tick cannot
// read: the set is backed up with them.
TEST_F(AutoBackupRun, ASettingsRowThatCannotBeReadLeavesTheTimerRunning) {
  m_app->AccountSets().Connection(1).Close();
  {
    CDaoDatabase file;
    file.Open(m_app->AccountSetFilePath(1));
    file.Execute("drop table GlobalConfig");
  }
  m_app->AccountSets().Connection(1).OpenDao(m_app->AccountSetFilePath(1));
  EXPECT_NO_THROW(Frame().CheckAutoBackup("20241217-13:40:00"));
  EXPECT_TRUE(BackupFile(1));
}

// A database error while start-up writes the default rows is reported and
// start-up goes on; the next start writes them.
TEST_F(AutoBackupRun, StartUpGoesOnWhenTheDefaultRowsCannotBeWritten) {
  CAccountSetDb& set = m_app->AccountSets().Connection(1);
  set.Execute(std::string("delete from GlobalConfig"));
  sqlite3* file = static_cast<CFileStore&>(set.Store()).Database().Handle();
  ASSERT_EQ(sqlite3_exec(
                file, "create trigger refused before insert on GlobalConfig begin select raise(abort, 'refused'); end",
                nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_NO_THROW(Frame().EnsureAutoBackupSettings());
  EXPECT_EQ(RingNumber(1), 0);
  Frame().CheckAutoBackup("20241217-13:40:00");
  EXPECT_FALSE(BackupFile(1)) << "no backup without its settings";

  set.Execute(std::string("drop trigger refused"));
  Frame().EnsureAutoBackupSettings();
  CGlobalConfigRec hour = BackupHourKey();
  EXPECT_EQ(set.FindGlobalConfigByKey(hour), 1);
  EXPECT_EQ(hour.content, "13");
}

// A set whose backup failed is tried again at later ticks of its hour, the
// pause doubling from a minute, into the ring file of its first try, and its
// success is told; a failure that stays is told when met and at the hour's
// end, not at each try.
TEST_F(AutoBackupRun, AFailedSetIsTriedAgainInItsHour) {
  OpenSetTwo();
  const std::string later = m_dir + "/later";
  SetTargets({{2, later + "/data2"}});
  const std::string first = CheckAt("20241217-13:00:00");
  EXPECT_TRUE(Printed(first, Succeeded(1))) << first;
  EXPECT_NE(first.find(GbkToTerminal("自动备份失败: 套账2 " + later + "/data2abu1.mdb: 目标文件夹 ")),
            std::string::npos)
      << first;
  EXPECT_EQ(CheckAt("20241217-13:01:00"), "") << "tried again, untold";
  std::filesystem::create_directories(later);
  EXPECT_EQ(CheckAt("20241217-13:02:00"), "") << "the pause has doubled";
  EXPECT_EQ(CheckAt("20241217-13:03:00"), GbkToTerminal("自动备份成功: 套账2 " + later + "/data2abu1.mdb") + "\n");
  EXPECT_EQ(RingNumber(2), 1) << "no new number for a retry";
  for (const char* stamp : {"20241217-13:04:00", "20241217-14:00:00"}) EXPECT_EQ(CheckAt(stamp), "") << stamp;
  EXPECT_EQ(RingNumber(1), 1);

  // Tries go on to the hour's end, the pause at most 8 minutes: a folder made
  // at minute 40 gets the day's backup at minute 47. One missing for the
  // whole hour is told when met, and by the try of its last minute, which
  // names the day.
  auto hourOf = [&](const std::string& day, int fixedAt) {
    std::map<int, std::string> told;
    std::filesystem::remove_all(later);
    for (int minute = 0; minute < 60; ++minute) {
      if (minute == fixedAt) std::filesystem::create_directories(later);
      const std::string stamp = day + "-13:" + (minute < 10 ? "0" : "") + std::to_string(minute) + ":00";
      const std::string printed = CheckAt(stamp.c_str());
      if (!printed.empty()) told[minute] = printed;
    }
    return told;
  };
  const std::string secondDay = "自动备份成功: 套账2 " + later + "/data2abu2.mdb";
  const std::map<int, std::string> fixed = hourOf("20241218", 40);
  EXPECT_EQ(fixed.size(), 2u);
  EXPECT_EQ(fixed.count(0), 1u);
  EXPECT_EQ(fixed.count(47) ? fixed.at(47) : "", GbkToTerminal(secondDay) + "\n");
  EXPECT_EQ(CheckAt("20241218-14:00:00"), "");

  const std::map<int, std::string> missing = hourOf("20241219", 60);
  const std::string failure = later + "/data2abu3.mdb: 目标文件夹 " + later + " 不能使用: No such file or directory";
  ASSERT_EQ(missing.size(), 2u);
  EXPECT_EQ(missing.at(0),
            GbkToTerminal(Succeeded(3)) + "\n" + GbkToTerminal("自动备份失败: 套账2 " + failure + "，稍后再试") + "\n");
  EXPECT_EQ(missing.count(59) ? missing.at(59) : "",
            GbkToTerminal("自动备份失败: 套账2 备份时间已过，20241219没有备份: " + failure) + "\n");
  EXPECT_EQ(CheckAt("20241219-14:00:00"), "");
  EXPECT_EQ(RingNumber(2), 2) << "the day's number given back";
  CloseSets({2});
}

// Rows that lead two sets into one ring (a hand edit, an older file), or a
// set into a blank target, back up the lower set alone: the ring file holds
// its rows, the others are told as not backed up and keep their numbers,
// and nothing lands in the current directory. A later start that day names
// them among the day's failures.
TEST_F(AutoBackupRun, SetsSharingARingOrWithABlankTargetAreNotBackedUp) {
  namespace fs = std::filesystem;
  SetOne().Execute(std::string("insert into UserInfo (userid, CompCode) values ('set1', '001')"));
  OpenSet(2);
  OpenSet(3);
  SetTargets({{1, m_dir + "/flowfile/shared"}, {2, m_dir + "/flowfile/./../flowfile//shared"}, {3, " "}});
  const std::string printed = CheckAt("20241217-13:00:00");
  const std::string ring = m_dir + "/flowfile/sharedabu1.mdb";
  EXPECT_TRUE(Printed(printed, "自动备份成功: 套账1 " + ring)) << printed;
  EXPECT_TRUE(Printed(printed, "自动备份失败: 套账2 目标文件 " + m_dir +
                                   "/flowfile/./../flowfile//shared 与套账1的是同一组备份文件，套账2不备份，"
                                   "以免替换套账1的备份"))
      << printed;
  EXPECT_TRUE(Printed(printed, "自动备份失败: 套账3 目标文件为空，不备份，请在自动备份设置中给出目标文件")) << printed;
  EXPECT_EQ(UsersIn(ring), "set1 ");
  EXPECT_EQ(RingNumber(2), 0);
  EXPECT_EQ(RingNumber(3), 0);
  for (const char* blank : {" abu1.mdb", "abu1.mdb"}) {
    EXPECT_FALSE(fs::exists(fs::current_path() / blank)) << blank;
    EXPECT_FALSE(fs::exists(m_dir + "/" + blank)) << blank;
  }
  CloseSets({2, 3});
  Restart();
  EXPECT_EQ(CheckAt("20241217-13:30:00"),
            GbkToTerminal(std::string(kSkippedToday) + "，其中套账2、套账3的备份失败") + "\n");
}

// The file that an open import reads (named by any path) is not written by
// the backup until the import has ended: that set's backup waits for a later
// tick of its hour, told, and then writes the same ring file.
TEST_F(AutoBackupRun, AFileThatAnOpenImportReadsWaitsForTheImportsEnd) {
  const std::string next = m_dir + "/flowfile/data1abu1.mdb";
  {
    CDaoDatabase older;
    older.Create(next);
    CreateMissingTables(older, RecordSchemas());
    older.Execute("insert into UserInfo (userid, CompCode) values ('older', '001')");
  }
  {
    CAutoBackup::CReadGuard importing(Frame().AutoBackup(), m_dir + "/flowfile/./data1abu1.mdb");
    EXPECT_EQ(CheckAt("20241217-13:00:00"),
              GbkToTerminal("自动备份失败: 套账1 目标文件 " + next + " 是正在进行的导入要读的文件，稍后再试") + "\n");
    EXPECT_EQ(testshell::CountRows(next, "select * from UserInfo where userid = 'older'"), 1);
  }
  EXPECT_EQ(CheckAt("20241217-13:01:00"), GbkToTerminal(Succeeded(1)) + "\n");
  EXPECT_EQ(testshell::CountRows(next, "select * from UserInfo where userid = 'older'"), 0);
  EXPECT_EQ(RingNumber(1), 1);
}

// A tick that the clock carried from before the hour to after it (a clock
// set forward, a machine that slept, the hour that summer time leaves out)
// makes the day's backup and says why; a start after the hour makes none.
TEST_F(AutoBackupRun, AnHourTheClockPassesOverIsBackedUpAfterIt) {
  const struct {
    const char *hour, *before, *after, *told;
  } cases[] = {
      {"13", "20241217-12:51:00", "20241217-14:10:00", "时钟越过了备份时间(13点)，现在做今天(20241217)的备份"},
      {"13", "20241217-23:50:00", "20241218-14:10:00", "时钟越过了备份时间(13点)，现在做今天(20241218)的备份"},
      {"23", "20241219-22:50:00", "20241220-07:00:00", "时钟越过了20241219的备份时间(23点)，现在补做那天的备份"},
      {"02", "20270328-01:59:20", "20270328-03:00:20", "时钟越过了备份时间(02点)，现在做今天(20270328)的备份"},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    SetOne().Execute("update GlobalConfig set content = '" + std::string(c.hour) + "' where mainid = 'auto'");
    Restart();
    EXPECT_EQ(CheckAt(c.before), "");
    EXPECT_EQ(CheckAt(c.after), GbkToTerminal("自动备份: " + std::string(c.told) + "\n" + Succeeded(++number) + "\n"));
  }
  Restart();
  EXPECT_EQ(CheckAt("20270329-03:10:00"), "") << "a start after the hour";
  EXPECT_EQ(CheckAt("20270329-03:11:00"), "");
  EXPECT_EQ(RingNumber(1), number);
}

// A stored day later than the clock's is a wrong clock's: a day a year
// ahead (a clock that ran fast) is told once, naming both days, and the day's
// backup is made at its hour, storing that day; a clock set back a day makes
// one more backup, told, and no step of the clock stops the backups.
TEST_F(AutoBackupRun, AStoredDayLaterThanTheClocksStopsNoBackup) {
  SetOne().Execute(std::string("update GlobalConfig set tt = '20260305' where mainid = 'auto'"));
  Restart();
  const std::string ahead = "自动备份: 上次自动备份的日期(20260305)晚于时钟的日期(20250305)，按时钟的日期照常备份\n";
  EXPECT_EQ(CheckAt("20250305-12:59:00"), GbkToTerminal(ahead));
  EXPECT_EQ(CheckAt("20250305-13:00:00"), GbkToTerminal(Succeeded(1) + "\n")) << "told once";
  auto storedDayIs = [&](const char* day) {
    return testshell::CountRows(
               m_app->AccountSetFilePath(1),
               "select * from GlobalConfig where mainid = 'auto' and tt = '" + std::string(day) + "'") == 1;
  };
  EXPECT_TRUE(storedDayIs("20250305"));
  Restart();
  EXPECT_NE(CheckAt("20250305-13:30:00").find(GbkToTerminal("自动备份跳过")), std::string::npos);
  const std::string back = "自动备份: 上次自动备份的日期(20250305)晚于时钟的日期(20250304)，按时钟的日期照常备份\n";
  EXPECT_EQ(CheckAt("20250304-12:59:45"), GbkToTerminal(back));
  EXPECT_EQ(CheckAt("20250304-13:00:45"), GbkToTerminal(Succeeded(2) + "\n"));
  EXPECT_TRUE(storedDayIs("20250304"));
  EXPECT_EQ(CheckAt("20250305-13:05:00"), GbkToTerminal(Succeeded(3) + "\n")) << "forward again";
  EXPECT_EQ(RingNumber(1), 3);
}

// A clock a year fast at the hour, corrected while a set waits for a retry:
// the retry goes on in the hour of the clock's day, into the ring file of its
// first try, and the day stored is the clock's; corrected to before the hour,
// the retry waits for that hour, not for the day the clock ran ahead to. A
// set made on the day the clock ran ahead to counts for nothing once a tick
// has seen the clock before it: the real day backs it up at its hour.
TEST_F(AutoBackupRun, AClockSetBackWhileASetWaitsTakesItsRetriesAlong) {
  OpenSetTwo();
  const std::string later = m_dir + "/later";
  SetTargets({{2, later + "/data2"}});
  const std::string ahead = CheckAt("20251217-13:00:00");
  ASSERT_NE(ahead.find(GbkToTerminal("，稍后再试")), std::string::npos) << ahead;
  std::filesystem::create_directories(later);
  const std::string corrected = CheckAt("20241217-13:10:00");
  EXPECT_NE(corrected.find(GbkToTerminal("自动备份成功: 套账2 " + later + "/data2abu1.mdb")), std::string::npos)
      << corrected;
  EXPECT_TRUE(Printed(corrected, Succeeded(2))) << corrected;
  EXPECT_EQ(testshell::CountRows(m_app->AccountSetFilePath(1),
                                 "select * from GlobalConfig where mainid = 'auto2' and tt = '20241217' and dd = 3"),
            1);

  std::filesystem::remove_all(later);
  ASSERT_NE(CheckAt("20251218-13:00:00").find(GbkToTerminal("，稍后再试")), std::string::npos);
  EXPECT_EQ(CheckAt("20241218-12:30:00").find(GbkToTerminal("自动备份")), std::string::npos) << "before the hour";
  std::filesystem::create_directories(later);
  EXPECT_EQ(CheckAt("20241218-13:01:00"),
            GbkToTerminal(Succeeded(4) + "\n自动备份成功: 套账2 " + later + "/data2abu2.mdb") + "\n");
  EXPECT_EQ(RingNumber(2), 2);
  CloseSets({2});
}

// A set file damaged inside its pages (it opens, and serves most rows): its
// copy fails the check, is told as damaged, and does not replace the good
// file next in its ring; the set counts as failed for the day and is not
// tried again in the hour.
TEST_F(AutoBackupRun, ADamagedSetDoesNotReplaceAGoodRingFile) {
  const std::string file = m_app->AccountSetFilePath(2);
  {
    CDaoDatabase created;
    created.Create(file);
    CreateMissingTables(created, RecordSchemas());
  }
  testdb::DamageInsidePages(file);
  m_app->AccountSets().Connection(2).OpenDao(file);
  const std::string ring = m_dir + "/flowfile/data2abu1.mdb";
  testshell::WriteFile(ring, "a good backup of an earlier day");
  const std::string printed = BackUpForTheDay();
  EXPECT_TRUE(Printed(printed, Succeeded(1))) << printed;
  EXPECT_NE(printed.find(GbkToTerminal("自动备份失败: 套账2 备份的副本已损坏，未替换 " + ring + ": ")),
            std::string::npos)
      << printed;
  EXPECT_EQ(printed.find(GbkToTerminal("自动备份成功: 套账2")), std::string::npos) << printed;
  EXPECT_EQ(testshell::ReadFile(ring), "a good backup of an earlier day");
  EXPECT_FALSE(std::filesystem::exists(ring + ".part"));
  EXPECT_EQ(CheckAt("20241217-13:59:00"), "") << "not tried again";
  EXPECT_EQ(testshell::CountRows(m_app->AccountSetFilePath(1),
                                 "select * from GlobalConfig where mainid = 'auto2' and tt = '20241217' and dd = 1"),
            1);
  CloseSets({2});
}

// Set 1 without the backup's rows (a command's put-back of them failed):
// the hour's tick writes the default rows that it lacks, says so, and backs
// the sets up; a target row that stands keeps its target and ring number.
TEST_F(AutoBackupRun, ATickThatFindsNoSettingsWritesTheDefaults) {
  SetOne().Execute(std::string("delete from GlobalConfig where mainid <> 'auto1'"));
  SetOne().Execute("update GlobalConfig set nn = 5, content = '" + m_dir + "/flowfile/mine' where mainid = 'auto1'");
  EXPECT_EQ(CheckAt("20241217-13:00:00"),
            GbkToTerminal("自动备份设置: 套账1 缺少自动备份的设置，写入所缺的默认设置\n自动备份成功: 套账1 " + m_dir +
                          "/flowfile/mineabu6.mdb\n"));
  EXPECT_EQ(testshell::CountRows(m_app->AccountSetFilePath(1), "select * from GlobalConfig"), 11);
  EXPECT_EQ(RingNumber(2), 0) << "a default row";
}

// A target typed at the console is GBK text in its row; the backup writes
// the file under the name that the terminal's character set gives it (UTF-8
// here), in the folder that the administrator's shell made, and its line
// names it as the row does.
TEST_F(AutoBackupRun, ATargetInAChineseFolderIsWrittenUnderItsOwnName) {
  const std::string gbkFolder = m_dir + "/备份 目录";
  const std::string folder = ConvertCharset(gbkFolder, "GBK", "UTF-8");
  ASSERT_NE(folder, gbkFolder);
  std::filesystem::create_directories(folder);
  SetTargets({{1, gbkFolder + "/账套一"}});
  EXPECT_EQ(BackUpForTheDay(), GbkToTerminal("自动备份成功: 套账1 " + gbkFolder + "/账套一abu1.mdb") + "\n");
  EXPECT_TRUE(std::filesystem::exists(folder + ConvertCharset("/账套一abu1.mdb", "GBK", "UTF-8")));
  EXPECT_FALSE(std::filesystem::exists(gbkFolder)) << "nothing under the GBK bytes";
}

// A set that the configuration names and that is not open is not backed up
// from another file of its number: its older file in "Data" stays out of
// the ring, and it takes no ring number. A set whose file could not be
// opened is told once and waits for a restart; one whose data source did not
// answer at start is tried again within the hour, and once its source has
// opened, backed up from it; a failure to the hour's end counts as failed,
// and a later start that day names it.
TEST_F(AutoBackupRun, ANamedSetThatIsNotOpenIsNotBackedUpFromAnotherFile) {
  {
    CDaoDatabase older;
    older.Create(m_app->AccountSetFilePath(2));
    CreateMissingTables(older, RecordSchemas());
    older.Execute("insert into UserInfo (userid, CompCode) values ('older', '001')");
  }
  m_app->Settings().service.dataCount = 2;
  m_app->AccountSets().NameSets(2);
  const std::string ring = m_dir + "/flowfile/data2abu1.mdb";
  const std::string fileSet = BackUpForTheDay();
  EXPECT_TRUE(Printed(fileSet, Succeeded(1))) << fileSet;
  EXPECT_TRUE(Printed(fileSet, "自动备份失败: 套账2 未打开: 原因不明，服务器重新启动之前不能备份")) << fileSet;
  EXPECT_EQ(CheckAt("20241217-13:41:00") + CheckAt("20241217-14:00:00"), "") << "not tried again";
  EXPECT_FALSE(std::filesystem::exists(ring));

  // A data source that answers at a later try: the source's rows, not the
  // older file's, are in the ring.
  const std::string sourceFile = m_dir + "/source2.mdb";
  {
    CDaoDatabase created;
    created.Create(sourceFile);
    CreateMissingTables(created, RecordSchemas());
    created.Execute("insert into UserInfo (userid, CompCode) values ('set2', '001')");
  }
  std::atomic<bool> answers{false};
  m_app->AccountSets().ConnectAlongside(2, [&](const std::function<void()>&) -> CAccountSets::Connected {
    if (!answers) throw CDbError("cannot connect");
    return {std::make_unique<CFileStore>(sourceFile), "opened"};
  });
  ASSERT_TRUE(AwaitTryEnd(2));
  std::filesystem::remove(m_app->AccountSetFilePath(2));
  const std::string source = CheckAt("20241218-13:00:00");
  EXPECT_TRUE(Printed(source, "自动备份失败: 套账2 未打开: cannot connect，稍后再试")) << source;
  EXPECT_EQ(RingNumber(2), 0);
  answers = true;
  EXPECT_EQ(m_app->AccountSets().Open(2, CAccountSetStore::Clock::now() + std::chrono::hours(1)), nullptr);
  ASSERT_TRUE(AwaitTryEnd(2));
  ASSERT_NE(m_app->AccountSets().Open(2), nullptr);
  EXPECT_EQ(CheckAt("20241218-13:01:00"), GbkToTerminal("自动备份成功: 套账2 " + ring + "\n"));
  EXPECT_EQ(UsersIn(ring), "set2 ");
  CloseSets({2});

  m_app->AccountSets().ConnectAlongside(
      2, [](const std::function<void()>&) -> CAccountSets::Connected { throw CDbError("cannot connect"); });
  ASSERT_TRUE(AwaitTryEnd(2));
  ASSERT_NE(CheckAt("20241219-13:00:00").find(GbkToTerminal("稍后再试")), std::string::npos);
  EXPECT_EQ(CheckAt("20241219-14:00:00"),
            GbkToTerminal("自动备份失败: 套账2 备份时间已过，20241219没有备份: 未打开: cannot connect\n"));
  EXPECT_EQ(RingNumber(2), 1);
  EXPECT_EQ(testshell::CountRows(m_app->AccountSetFilePath(1),
                                 "select * from GlobalConfig where mainid = 'auto2' and tt = '20241219' and dd = 1"),
            1)
      << "failed that day, its number kept";
  Restart();
  m_app->Settings().service.dataCount = 2;
  EXPECT_EQ(
      CheckAt("20241219-13:30:00"),
      GbkToTerminal(std::string("自动备份跳过: 今天(20241219)的自动备份已在这次启动前运行过，其中套账2的备份失败\n")));
}

// A retry belongs to the hour in which its set failed: a new hour saved in
// the dialog, or the clock set back before the hour, does not end it; a
// restart inside the hour tries the set again into the same ring file; a set
// turned off meanwhile is not tried again, told, and does not count as
// failed.
TEST_F(AutoBackupRun, ARetryKeepsItsHourAndItsRingFile) {
  OpenSetTwo();
  const std::string later = m_dir + "/later";
  SetTargets({{2, later + "/data2"}});
  ASSERT_NE(CheckAt("20241217-13:00:00").find(GbkToTerminal("稍后再试")), std::string::npos);
  Frame().AutoBackup().SetHour("15");
  EXPECT_EQ(CheckAt("20241217-13:01:00"), "") << "a new hour saved: the retry stays in its hour";
  EXPECT_EQ(CheckAt("20241217-12:58:00"), "") << "the clock set back: the retry waits";
  Restart();
  std::filesystem::create_directories(later);
  EXPECT_EQ(CheckAt("20241217-13:05:00"), GbkToTerminal("自动备份成功: 套账2 " + later + "/data2abu1.mdb\n"))
      << "a restart: the same ring file";
  EXPECT_EQ(RingNumber(2), 1);

  std::filesystem::remove_all(later);
  ASSERT_NE(CheckAt("20241218-13:00:00").find(GbkToTerminal("稍后再试")), std::string::npos);
  CGlobalConfigRec row = BackupTargetKey(2);
  ASSERT_EQ(SetOne().FindGlobalConfigByKey(row), 1);
  row.Changer = "N";
  SetOne().SaveGlobalConfig(row);
  EXPECT_EQ(CheckAt("20241218-13:01:00"), GbkToTerminal("自动备份: 套账2的自动备份已关闭，不再重试\n"));
  EXPECT_EQ(CheckAt("20241218-14:00:00"), "");
  EXPECT_EQ(testshell::CountRows(m_app->AccountSetFilePath(1),
                                 "select * from GlobalConfig where mainid = 'auto2' and dd = 1"),
            0);
  CloseSets({2});
}

// A row whose day is later than the clock's, or no day at all (a hand edit,
// a clock that once ran ahead), does not keep its set from being backed up;
// an hour's row that holds no day pauses nothing.
TEST_F(AutoBackupRun, ARowThatHoldsNoEarlierDayIsBackedUp) {
  const struct { const char *setDay, *hourDay; } cases[] = {{"20250101", ""}, {"9", "9"}, {"x", "2024121"}};
  int32_t number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setDay);
    SetOne().Execute("update GlobalConfig set tt = '" + std::string(c.setDay) + "' where mainid = 'auto1'");
    SetOne().Execute("update GlobalConfig set tt = '" + std::string(c.hourDay) + "' where mainid = 'auto'");
    Restart();
    EXPECT_EQ(CheckAt("20241217-13:00:00"), GbkToTerminal(Succeeded(++number) + "\n"));
  }
}

// A waiting set turned off is not tried while it stays off, told once, and
// its row is not left waiting; turned on again within the hour, it is tried
// at once, into the ring file of its first try.
TEST_F(AutoBackupRun, ASetTurnedOffAndOnWhileItWaitsIsTriedAgain) {
  OpenSetTwo();
  const std::string later = m_dir + "/later";
  SetTargets({{2, later + "/data2"}});
  ASSERT_NE(CheckAt("20241217-13:00:00").find(GbkToTerminal("稍后再试")), std::string::npos);
  auto turn = [&](const char* flag) {
    CGlobalConfigRec row = BackupTargetKey(2);
    ASSERT_EQ(SetOne().FindGlobalConfigByKey(row), 1);
    row.Changer = flag;
    SetOne().SaveGlobalConfig(row);
  };
  turn("N");
  EXPECT_EQ(CheckAt("20241217-13:01:00"), GbkToTerminal("自动备份: 套账2的自动备份已关闭，不再重试\n"));
  EXPECT_EQ(CheckAt("20241217-13:20:00"), "") << "told once";
  EXPECT_EQ(testshell::CountRows(m_app->AccountSetFilePath(1),
                                 "select * from GlobalConfig where mainid = 'auto2' and dd in (2, 4)"),
            0);
  turn("Y");
  std::filesystem::create_directories(later);
  EXPECT_EQ(CheckAt("20241217-13:21:00"), GbkToTerminal("自动备份成功: 套账2 " + later + "/data2abu1.mdb\n"));
  EXPECT_EQ(RingNumber(2), 1);
  CloseSets({2});
}

// A set waiting when the server stops: a start after its hour (minutes
// later, or the next day) tells it as without its backup that day, naming
// the day, and counts it as failed; a start inside the hour tries it again
// into the ring file of its first try, which it keeps through every failed
// try, its set not open included.
TEST_F(AutoBackupRun, ASetWaitingAtAStopIsToldOrTriedAgainAtTheNextStart) {
  OpenSetTwo();
  const std::string later = m_dir + "/later";
  SetTargets({{2, later + "/data2"}});
  const struct {
    const char *day, *start;
  } cases[] = {{"20241217", "20241217-14:02:00"}, {"20241218", "20241219-09:00:00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    const std::string day = c.day;
    ASSERT_NE(CheckAt((day + "-13:00:00").c_str()).find(GbkToTerminal("稍后再试")), std::string::npos);
    EXPECT_EQ(CheckAt((day + "-13:50:00").c_str()), "");
    Restart();
    EXPECT_EQ(CheckAt(c.start),
              GbkToTerminal("自动备份失败: 套账2 备份时间已过，" + day + "没有备份: 服务器在重试之前停止了\n"));
    EXPECT_EQ(
        testshell::CountRows(m_app->AccountSetFilePath(1),
                             "select * from GlobalConfig where mainid = 'auto2' and dd = 1 and tt = '" + day + "'"),
        1);
    EXPECT_EQ(RingNumber(2), 0) << "the number of a day without its copy is the next day's";
  }

  ASSERT_NE(CheckAt("20241220-13:00:00").find(GbkToTerminal("稍后再试")), std::string::npos);
  CloseSets({2});
  Restart();
  m_app->Settings().service.dataCount = 2;
  std::atomic<bool> answers{false};
  ConnectWhileItAnswers(2, answers);
  EXPECT_EQ(CheckAt("20241220-13:05:00"), GbkToTerminal("自动备份失败: 套账2 未打开: cannot connect，稍后再试\n"));
  EXPECT_EQ(CheckAt("20241220-13:06:00"), "");
  answers = true;
  ASSERT_TRUE(OpenAfterThePause(2));
  std::filesystem::create_directories(later);
  EXPECT_EQ(CheckAt("20241220-13:08:00"), GbkToTerminal("自动备份成功: 套账2 " + later + "/data2abu1.mdb\n"));
  EXPECT_EQ(RingNumber(2), 1);
  CloseSets({2});
}

// Rows of an earlier version, which kept 0 in dd for a made backup and a
// failed one alike: on the day that the hour's row counted, the set was
// backed up or failed, and a start inside the hour does not back it up
// again; on a day that did not count (a crash in the hour), it is tried.
TEST_F(AutoBackupRun, AnEarlierVersionsRowsAreTriedAgainInTheirHour) {
  ASSERT_EQ(CheckAt("20241217-13:00:00"), GbkToTerminal(Succeeded(1)) + "\n");
  SetOne().Execute(std::string("update GlobalConfig set dd = 0 where mainid like 'auto%'"));
  Restart();
  EXPECT_EQ(CheckAt("20241217-13:20:00"), GbkToTerminal(std::string(kSkippedToday) + "\n"));
  SetOne().Execute(std::string("update GlobalConfig set tt = '20241216' where mainid = 'auto'"));
  Restart();
  EXPECT_EQ(CheckAt("20241217-13:30:00"), GbkToTerminal(Succeeded(2)) + "\n");
}

// A set claims its ring whether it can be backed up now or not: a set with
// nothing to copy keeps a higher set out of its ring, as the settings dialog
// does (RingOwners' cases: tests/shell/BackupRings_test.cpp).
TEST_F(AutoBackupRun, ASetThatCannotBeBackedUpNowStillClaimsItsRing) {
  OpenSet(3);
  SetTargets({{2, m_dir + "/flowfile/shared"}, {3, m_dir + "/flowfile/./shared"}});
  const std::string printed = BackUpForTheDay();
  EXPECT_TRUE(Printed(printed, "自动备份失败: 套账3 目标文件 " + m_dir +
                                   "/flowfile/./shared 与套账2的是同一组备份文件，套账3不备份，以免替换套账2的备份"))
      << printed;
  EXPECT_FALSE(std::filesystem::exists(m_dir + "/flowfile/sharedabu1.mdb"));
  CloseSets({3});
}

// A set without the initialised mark (a file made anew at a start, or
// emptied) never replaces a ring file that holds an initialised set's books:
// told as failed, naming the file, not tried again that day, and its ring
// number is the next day's. Set 1 (the settings' set) and another set alike;
// once the set holds its books again, the ring file takes its copy.
TEST_F(AutoBackupRun, AnEmptySetNeverReplacesAnInitialisedSetsRingFile) {
  OpenSetTwo();
  std::filesystem::file_time_type written[3];
  for (int32_t set : {1, 2}) {
    WriteInitialisedBooks(RingFileOf(set, 1), "books" + std::to_string(set));
    // Ten days old: the check of the mark reads the file without writing it,
    // so that its time still tells the newest copy of the ring.
    written[set] = std::filesystem::last_write_time(RingFileOf(set, 1)) - std::chrono::hours(240);
    std::filesystem::last_write_time(RingFileOf(set, 1), written[set]);
  }
  const std::string printed = BackUpForTheDay();
  for (int32_t set : {1, 2}) {
    SCOPED_TRACE(set);
    const std::string name = "套账" + std::to_string(set);
    EXPECT_NE(printed.find(SetLine("失败", set,
                                   name + "没有初始化(新建的或已清空的套账)，不替换存有已初始化套账的备份 " +
                                       RingFileOf(set, 1) + "，请先恢复" + name + "的数据")),
              std::string::npos)
        << printed;
    EXPECT_EQ(testshell::CountRows(RingFileOf(set, 1),
                                   "select * from UserInfo where userid = 'books" + std::to_string(set) + "'"),
              1);
    EXPECT_EQ(RingNumber(set), 0) << "the number is the next day's";
    EXPECT_EQ(std::filesystem::last_write_time(RingFileOf(set, 1)), written[set]) << "the ring file not written";
  }
  EXPECT_EQ(printed.find(GbkToTerminal("成功")), std::string::npos) << printed;
  EXPECT_EQ(CheckAt("20241217-13:59:00"), "") << "not tried again";
  EXPECT_EQ(SettingRows("mainid in ('auto1', 'auto2') and tt = '20241217' and dd = 1"), 2);

  SetOne().Execute(
      std::string("insert into GlobalConfig (mainid, subid, CompCode, content) values ('X', 'Y', 'Z', 'auto')"));
  const std::string restored = CheckAt("20241218-13:00:00");
  EXPECT_TRUE(Printed(restored, Succeeded(1))) << restored;
  EXPECT_EQ(testshell::CountRows(RingFileOf(1, 1), "select * from UserInfo where userid = 'books1'"), 0);
  EXPECT_EQ(testshell::CountRows(RingFileOf(2, 1), "select * from UserInfo where userid = 'books2'"), 1)
      << "set 2 still refused";
  CloseSets({2});
}

// A copy's row says that it has begun, with its day and ring number, before
// the copy begins; set 1's own copy, once in place, says made, so that set 1
// restored from it is no server stopped inside its copy. A crash inside set 2's copy
// (its row begun, set 3 not reached): a start after the hour names both as
// without their backup that day, their ring numbers the next day's, and the
// day counts; a start inside the hour backs up both, set 2 into the ring file
// of its begun copy, and leaves set 1, which was made, alone.
TEST_F(AutoBackupRun, ACrashInsideACopyIsToldAfterTheHourAndTriedInIt) {
  OpenSet(2);
  OpenSet(3);
  ASSERT_EQ(CheckAt("20241217-13:00:00"), SetLine("成功", 1, RingFileOf(1, 1)) + SetLine("成功", 2, RingFileOf(2, 1)) +
                                              SetLine("成功", 3, RingFileOf(3, 1)));
  EXPECT_EQ(testshell::CountRows(RingFileOf(1, 1),
                                 "select * from GlobalConfig where mainid = 'auto1' and nn = 1 and "
                                 "tt = '20241217' and dd = 3"),
            1)
      << "the row of a copy made";
  CloseSets({2, 3});
  m_app->AccountSets().Connection(1).Close();
  std::filesystem::copy_file(RingFileOf(1, 1), m_app->AccountSetFilePath(1),
                             std::filesystem::copy_options::overwrite_existing);
  Start();
  EXPECT_EQ(CheckAt("20241217-14:05:00"), "") << "set 1 restored from its copy: no set told stopped in its copy";
  auto crashInSetTwosCopy = [&] {
    SetOne().Execute(std::string("update GlobalConfig set tt = '20241218', dd = 3, nn = 2 where mainid = 'auto1'"));
    SetOne().Execute(std::string("update GlobalConfig set tt = '20241218', dd = 5, nn = 2 where mainid = 'auto2'"));
    SetOne().Execute(std::string("update GlobalConfig set tt = '20241217', dd = 3, nn = 1 where mainid = 'auto3'"));
    SetOne().Execute(std::string("update GlobalConfig set tt = '20241217' where mainid = 'auto'"));
    Restart();
  };
  crashInSetTwosCopy();
  const std::string why = "备份时间已过，20241218没有备份: 服务器在备份中途停止了";
  EXPECT_EQ(CheckAt("20241218-14:05:00"), SetLine("失败", 2, why) + SetLine("失败", 3, why));
  EXPECT_EQ(SettingRows("mainid in ('auto2', 'auto3') and tt = '20241218' and dd = 1 and nn = 1"), 2);
  EXPECT_EQ(SettingRows("mainid = 'auto' and tt = '20241218'"), 1) << "the day counted";
  EXPECT_EQ(CheckAt("20241218-14:06:00"), "");

  crashInSetTwosCopy();
  EXPECT_EQ(CheckAt("20241218-13:20:00"), SetLine("成功", 2, RingFileOf(2, 2)) + SetLine("成功", 3, RingFileOf(3, 2)));
  EXPECT_FALSE(BackupFile(2));
  EXPECT_EQ(SettingRows("mainid in ('auto2', 'auto3') and tt = '20241218' and dd = 3 and nn = 2"), 2);
}

// The clock a day ahead across the hour, put right after it: once a tick has
// seen the clock before that day, the backup made there counts for nothing,
// and the real next day's backup is made at its hour, with or without a
// restart between. Retries left from such a day, at a restart before the
// hour, move to the clock's day and are tried in its hour, not ended.
TEST_F(AutoBackupRun, ADayTheClockRanAheadToCountsForNothingOnceTheClockIsSeenBeforeIt) {
  const struct {
    std::string today, tomorrow;
    bool restart;
  } cases[] = {{"20241217", "20241218", false}, {"20241218", "20241219", true}};
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.restart ? "with a restart" : "without a restart");
    ASSERT_EQ(CheckAt((c.tomorrow + "-13:00:00").c_str()), GbkToTerminal(Succeeded(++number)) + "\n");
    EXPECT_EQ(CheckAt((c.today + "-14:05:00").c_str()),
              GbkToTerminal("自动备份: 上次自动备份的日期(" + c.tomorrow + ")晚于时钟的日期(" + c.today +
                            ")，按时钟的日期照常备份\n"));
    if (c.restart) Restart();
    EXPECT_EQ(CheckAt((c.today + "-14:06:00").c_str()), "") << "told once";
    EXPECT_EQ(CheckAt((c.tomorrow + "-13:00:00").c_str()), GbkToTerminal(Succeeded(++number)) + "\n");
    EXPECT_EQ(SettingRows("mainid = 'auto' and tt = '" + c.tomorrow + "'"), 1);
  }

  OpenSetTwo();
  const std::string later = m_dir + "/later";
  SetTargets({{2, later + "/data2"}});
  const std::string aheadHour = CheckAt("20241221-13:00:00");
  ASSERT_TRUE(Printed(aheadHour, Succeeded(++number))) << aheadHour;
  ASSERT_NE(aheadHour.find(GbkToTerminal("，稍后再试")), std::string::npos) << aheadHour;
  CloseSets({2});
  Restart();
  m_app->AccountSets().Connection(2).OpenDao(m_app->AccountSetFilePath(2));
  EXPECT_EQ(CheckAt("20241220-12:30:00"), "") << "moved to the clock's day, not ended";
  EXPECT_EQ(SettingRows("mainid = 'auto2' and tt = '20241220' and dd = 2 and nn = 1"), 1);
  std::filesystem::create_directories(later);
  const std::string hour = CheckAt("20241220-13:00:00");
  EXPECT_TRUE(Printed(hour, "自动备份成功: 套账2 " + later + "/data2abu1.mdb")) << hour;
  EXPECT_TRUE(Printed(hour, Succeeded(++number))) << hour;
  CloseSets({2});
}

// A set whose row holds no outcome of the day (switched on, or added to the
// configuration, after the day counted) is backed up at the next tick of the
// hour, or at a start inside it, without the skip line, which a start whose
// tick backs up nothing still says.
TEST_F(AutoBackupRun, ASetWithoutTheDaysRowIsBackedUpInTheHour) {
  ASSERT_EQ(CheckAt("20241217-13:00:00"), GbkToTerminal(Succeeded(1)) + "\n");
  OpenSet(2);
  EXPECT_EQ(CheckAt("20241217-13:10:00"), SetLine("成功", 2, RingFileOf(2, 1)));
  CloseSets({2});
  Restart();
  OpenSet(3);
  EXPECT_EQ(CheckAt("20241217-13:20:00"), SetLine("成功", 3, RingFileOf(3, 1))) << "no skip line";
  CloseSets({3});
  Restart();
  EXPECT_EQ(CheckAt("20241217-13:30:00"), GbkToTerminal(std::string(kSkippedToday)) + "\n");
  EXPECT_EQ(RingNumber(1), 1);
}

// Ticks that drift past the hour's last minute (one at 13:58:59, the next at
// 14:00:01) still make the waiting set's last try: made where it can be, else
// told once as without its backup, naming the day.
TEST_F(AutoBackupRun, TheLastTryOfTheHourRunsThoughTicksDrift) {
  OpenSetTwo();
  const std::string later = m_dir + "/later";
  SetTargets({{2, later + "/data2"}});
  const struct {
    const char* day;
    bool folderMade;
  } cases[] = {{"20241217", true}, {"20241218", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    const std::string day = c.day;
    std::filesystem::remove_all(later);
    ASSERT_NE(CheckAt((day + "-13:00:00").c_str()).find(GbkToTerminal("，稍后再试")), std::string::npos);
    EXPECT_EQ(CheckAt((day + "-13:58:59").c_str()), "");
    if (c.folderMade) std::filesystem::create_directories(later);
    const std::string last = CheckAt((day + "-14:00:01").c_str());
    if (c.folderMade) {
      EXPECT_EQ(last, GbkToTerminal("自动备份成功: 套账2 " + later + "/data2abu1.mdb\n"));
    } else {
      EXPECT_TRUE(last.starts_with(GbkToTerminal("自动备份失败: 套账2 备份时间已过，" + day + "没有备份: " + later)))
          << last;
      EXPECT_EQ(std::count(last.begin(), last.end(), '\n'), 1) << last;
    }
    EXPECT_EQ(CheckAt((day + "-14:01:00").c_str()), "");
  }
  EXPECT_EQ(RingNumber(2), 1);
  CloseSets({2});
}

// A command on set 1 that leaves it not open (its source lost) cannot have
// the backup's rows put back: told, naming set 1 and why.
TEST_F(AutoBackupRun, ThePutBackTellsASetOneThatIsNotOpen) {
  const std::string printed = Unstamped([&] { Frame().ReplaceAccountSetRows(1, [&] { return SetOne().Close(), 0; }); });
  EXPECT_TRUE(printed.starts_with(GbkToTerminal("自动备份设置写入失败: 套账1未打开"))) << printed;
  SetOne().OpenDao(m_app->AccountSetFilePath(1));
}

// A set that stops being open between the check of its state and its copy
// (its link lost at the read of its initialised mark): the try fails, told
// with why and tried again, never told made, the ring file kept as it stood
// and the day not stored made.
TEST_F(AutoBackupRun, ASetThatStopsBeingOpenBeforeItsCopyIsNotToldMade) {
  const std::string file = m_app->AccountSetFilePath(2);
  WriteInitialisedBooks(file, "two");
  WriteInitialisedBooks(RingFileOf(2, 1), "older");
  std::atomic<bool> loseAtNextFind{false};
  m_app->AccountSets().ConnectAlongside(2, [&](const std::function<void()>&) {
    return CAccountSets::Connected{std::make_unique<CLosingStore>(file, loseAtNextFind), "opened"};
  });
  ASSERT_TRUE(AwaitTryEnd(2));
  ASSERT_NE(m_app->AccountSets().Open(2), nullptr);
  loseAtNextFind = true;
  const std::string printed = BackUpForTheDay();
  EXPECT_TRUE(Printed(printed, Succeeded(1))) << printed;
  EXPECT_NE(printed.find(GbkToTerminal("自动备份失败: 套账2 未打开: ")), std::string::npos) << printed;
  EXPECT_NE(printed.find(GbkToTerminal("，稍后再试")), std::string::npos) << printed;
  EXPECT_EQ(printed.find(GbkToTerminal("成功: 套账2")), std::string::npos) << printed;
  EXPECT_EQ(testshell::CountRows(RingFileOf(2, 1), "select * from UserInfo where userid = 'older'"), 1);
  EXPECT_EQ(SettingRows("mainid = 'auto2' and tt = '20241217' and dd = 2 and nn = 1"), 1) << "waiting, not made";
  AwaitTryEnd(2);
  CloseSets({2});
}

}  // namespace
