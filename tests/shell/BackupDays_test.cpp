// Test run: waiting
// The automatic backup of the real server left running as a new
// administrator leaves it, over days: the program directory and settings
// that scripts/run.sh makes, the wall clock set by libfaketime (Debian's
// faketime) for each start and stepped under a running server, while the
// minute timer runs on the real monotonic clock, as in production. A start's
// first tick comes a minute after it opens its sets, so each start below
// waits about a minute.
#include <gtest/gtest.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Dao.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "shell/Console.h"
#include "support/HungHost.h"
#include "support/LoginRows.h"
#include "support/ServerProcess.h"
#include "support/TestServer.h"

#ifndef TALLY_STALL_SYNC_LIBRARY
#error "TALLY_STALL_SYNC_LIBRARY names the library that holds the server before a backup's copy is put in place"
#endif

namespace {

using testshell::CountRows;
using testshell::CServerProcess;

// What scripts/run.sh writes into a new program directory.
const char kRunScriptSettings[] = "DataCount 1\nDataServer1 Data/data1.mdb\nWebFlag N\nMessageBlock 1000\n";
// The same with three file sets.
const char kThreeSetSettings[] =
    "DataCount 3\nDataServer1 Data/data1.mdb\nDataServer2 Data/data2.mdb\nDataServer3 Data/data3.mdb\nWebFlag N\n"
    "MessageBlock 1000\n";

// Long enough for a start's first two ticks, whatever the machine is doing.
constexpr int kTicksCeilingSeconds = 200;

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// The time stamps ("YYYYMMDD-hh:mm:ss") of the output's lines that begin,
// after their stamp, with the text, in the order written.
std::vector<std::string> StampsOf(const std::string& output, const std::string& text) {
  constexpr std::size_t kStamp = std::string_view("20260601-13:00:00").size();
  std::vector<std::string> stamps;
  for (std::size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + text.size())) {
    stamps.push_back(at > kStamp ? output.substr(at - kStamp - 1, kStamp) : std::string());
  }
  return stamps;
}

void Execute(const std::string& file, const std::string& sql) {
  CDaoDatabase database;
  database.Open(file);
  database.Execute(sql);
}

void ExecuteOn(const OdbcTestEnv::Login& source, const std::string& sql) {
  CDatabase database;
  database.Open(source.dsn, source.user, source.password);
  database.ExecuteSQL(sql);
}

// A file of text where a set's database should be, as a damaged disk or a
// wrong copy leaves it.
void WriteNotADatabase(const std::string& path) {
  std::string notADatabase;
  for (int line = 0; line < 200; ++line) notADatabase += "these are not the pages of a database\n";
  testshell::WriteFile(path, notADatabase);
}

std::string TableCount() { return std::to_string(RecordSchemas().size()); }

// The library's thread-safe build: the server runs many threads.
std::string FakeTimeLibrary() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/usr/lib", error)) {
    const std::filesystem::path library = entry.path() / "faketime" / "libfaketimeMT.so.1";
    if (std::filesystem::exists(library, error)) return library.string();
  }
  return {};
}

class BackupDays : public testing::Test {
 protected:
  void SetUp() override {
    m_library = FakeTimeLibrary();
    ASSERT_FALSE(m_library.empty()) << "libfaketime is missing: scripts/deps.sh installs Debian's faketime";
    m_dir = testshell::MakeProgramDir("backupdays");
    const std::string clockDir = testshell::MakeProgramDir("backupdays_clock");
    m_wrapper = clockDir + "/tallyhost-at";
    m_clock = clockDir + "/clock";
    testshell::WriteFile(m_dir + "/Tallyhost.cfg", kRunScriptSettings);
  }

  // The server on its console, its wall clock reading the local time
  // "YYYY-MM-DD hh:mm:ss" from now on, until StepClockTo moves it; a library
  // named is preloaded into it beside the clock's. libfaketime takes the
  // clock from the file at every call for the time (a FAKETIME variable
  // would take precedence over the file and never change), and leaves the
  // monotonic clock real, which the minute timer runs on.
  std::unique_ptr<CServerProcess> StartAt(const std::string& localTime, const std::string& alsoPreloaded = {}) {
    StepClockTo(localTime);
    const std::string preloaded = alsoPreloaded.empty() ? m_library : m_library + " " + alsoPreloaded;
    testshell::WriteFile(m_wrapper, "#!/bin/sh\nexport LD_PRELOAD='" + preloaded + "' FAKETIME_TIMESTAMP_FILE='" +
                                        m_clock + "' FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1\nexec '" +
                                        testshell::ServerBinary() + "' \"$@\"\n");
    std::filesystem::permissions(m_wrapper, std::filesystem::perms::owner_all);
    m_nPort = testshell::FreePort();
    auto server = std::make_unique<CServerProcess>(m_dir, std::vector<std::string>{"--port", std::to_string(m_nPort)},
                                                   true, false, m_wrapper);
    EXPECT_TRUE(server->WaitFor("输入命令号或名称")) << server->Output();
    return server;
  }

  // Makes the wall clock of the running server, or of the next one started,
  // read the local time "YYYY-MM-DD hh:mm:ss" now and run on from it. The
  // file holds the clock's distance from the real one in seconds: a start
  // time ("@...") read again would start the clock at the server's first call
  // for the time after the change, which for an idle server is its next
  // tick. The new file replaces the old by a rename, since libfaketime reads
  // a missing file as the real clock and one half written as a wrong one.
  // The server's zone (TZ, or the system's) is this process's.
  void StepClockTo(const std::string& localTime) {
    std::tm wanted{};
    ASSERT_NE(strptime(localTime.c_str(), "%Y-%m-%d %H:%M:%S", &wanted), nullptr) << localTime;
    wanted.tm_isdst = -1;
    const long long offset = static_cast<long long>(std::mktime(&wanted)) - std::time(nullptr);
    testshell::WriteFile(m_clock + ".new", (offset < 0 ? "" : "+") + std::to_string(offset) + "\n");
    std::filesystem::rename(m_clock + ".new", m_clock);
  }

  static void Stop(CServerProcess& server) {
    server.Signal(SIGTERM);
    EXPECT_EQ(server.WaitExit(), 0);
  }

  // The initialisation wizard on set 1 with the administrator ADMIN and
  // every default of steps 2 and 3.
  static void InitialiseSetOne(CServerProcess& server) {
    for (const char* line : {"套账初始化", "套账1", "测试公司", "admin", "系统管理员"}) server.Type(line);
    for (const char* prompt : {"管理员密码：", "密码确认："}) {
      ASSERT_TRUE(server.WaitFor(prompt)) << server.Output();
      server.Type("s3cret");
    }
    server.Type("1");
    ASSERT_TRUE(server.WaitFor("你确定要做套帐初始化？")) << server.Output();
    server.Type("Y");
    ASSERT_TRUE(server.WaitFor("-- 套账初始化第二步 --")) << server.Output();
    for (int field = 0; field < 11; ++field) server.Type("");
    server.Type("1");
    ASSERT_TRUE(server.WaitFor("套账初始化完成")) << server.Output();
  }

  // A file of the ring that the default target of the set leads to.
  std::string RingFile(int number, int set = 1) const {
    return m_dir + "/flowfile/data" + std::to_string(set) + "abu" + std::to_string(number) + ".mdb";
  }
  std::string Succeeded(int number, int set = 1) const {
    return "自动备份成功: 套账" + std::to_string(set) + " " + RingFile(number, set);
  }
  std::string SetFile(int set) const { return m_dir + "/Data/data" + std::to_string(set) + ".mdb"; }

  // Three file sets, each with a user of its own ("one", "two", "three"),
  // made by a first start that is stopped before its first tick; set 1 then
  // holds the default rows of the backup: the hour 13 and no day, each set
  // on, its target in flowfile/ and no ring number.
  void MakeThreeSets() {
    testshell::WriteFile(m_dir + "/Tallyhost.cfg", kThreeSetSettings);
    {
      std::unique_ptr<CServerProcess> server = StartAt("2026-05-01 10:00:00");
      Stop(*server);
    }
    ASSERT_EQ(CountRows(SetFile(1), "select * from GlobalConfig"), 11);
    const char* users[] = {"one", "two", "three"};
    for (int set = 1; set <= 3; ++set) {
      Execute(SetFile(set),
              std::string("insert into UserInfo (userid, CompCode) values ('") + users[set - 1] + "', '001')");
    }
  }

  // The rows of set 1's table GlobalConfig that the condition selects.
  long SettingRows(const std::string& condition) const {
    return CountRows(SetFile(1), "select * from GlobalConfig where " + condition);
  }
  void SetTarget(int set, const std::string& prefix) {
    Execute(SetFile(1),
            "update GlobalConfig set content = '" + prefix + "' where mainid = 'auto" + std::to_string(set) + "'");
  }
  // Whether the hour's row keeps the day ("YYYYMMDD") as the last backup's.
  bool StoredDayIs(const std::string& day) const {
    return SettingRows("mainid = 'auto' and subid = 'backuptime' and tt = '" + day + "'") == 1;
  }

  std::set<std::string> FlowFiles() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir + "/flowfile")) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // The databases of the test server that the test made, dropped once its
  // servers have ended (a database renamed away included).
  void TearDown() override {
    for (const std::string& database : m_databases) {
      for (const std::string& name : {database, database + kAway}) {
        try {
          OdbcTestEnv::Get().RunAsAdmin("DROP DATABASE IF EXISTS " + name);
        } catch (const CDbError&) {
        }
      }
    }
  }

  static constexpr const char* kAway = "_away";

  // A PostgreSQL data source of its own, on a new database; an empty data
  // source when no test server runs.
  OdbcTestEnv::Login PostgresSource(const std::string& name) {
    OdbcTestEnv::Login source = OdbcTestEnv::Get().FreshNamedSource(true, name);
    if (!source.dsn.empty()) m_databases.push_back(DatabaseOf(name));
    return source;
  }
  static std::string DatabaseOf(const std::string& name) { return OdbcTestEnv::Get().PgDatabase() + "_" + name; }
  // The lines of Tallyhost.cfg that put the set on the data source.
  static std::string OnSource(int set, const OdbcTestEnv::Login& source) {
    const std::string n = std::to_string(set);
    return "ODBCFlag" + n + " Y\nDataServer" + n + " " + source.dsn + "\nUID" + n + " " + source.user + "\nPWD" + n +
           " " + source.password + "\n";
  }
  // The numbers of the test server's sessions on the database.
  static std::vector<std::string> SessionsOn(const std::string& database) {
    CDatabase admin;
    admin.Open("TallyPgAdmin", OdbcTestEnv::Get().PgUser(), OdbcTestEnv::Get().PgPassword());
    CRecordset rows(&admin);
    rows.Open("select pid from pg_stat_activity where datname = '" + database + "' and pid <> pg_backend_pid()");
    std::vector<std::string> pids;
    for (std::string pid; !rows.IsEOF(); rows.MoveNext()) {
      if (rows.GetFieldText(0, pid)) pids.push_back(pid);
    }
    return pids;
  }

  std::string m_library, m_dir, m_wrapper, m_clock;
  std::vector<std::string> m_databases;
  int m_nPort = 0;  // the port of the server started last
};

// The first start makes the folders that the defaults name; the wizard on
// set 1 at 12:58 leaves the backup's settings in place, so that the tick of
// 13:00 backs the set up and names the file, on a line that begins with its
// time stamp. A restart at 13:10 makes no second backup that day and says
// so; the next day's start makes one.
TEST_F(BackupDays, TheFirstDaysOfANewProgramDirectory) {
  {
    std::unique_ptr<CServerProcess> server = StartAt("2026-06-01 12:58:30");
    for (const char* folder : {"/file", "/flowfile"}) {
      EXPECT_TRUE(std::filesystem::is_directory(m_dir + folder)) << folder;
    }
    testshell::WriteFile(m_dir + "/file/kept.txt", "kept");
    InitialiseSetOne(*server);
    EXPECT_EQ(
        CountRows(m_dir + "/Data/data1.mdb", "select * from GlobalConfig where mainid = 'auto' and content = '13'"), 1)
        << "the wizard leaves the backup's hour";
    ASSERT_TRUE(server->WaitFor(Succeeded(1), kTicksCeilingSeconds)) << server->Output();
    const std::string output = server->Output();
    const std::size_t line = output.find(Succeeded(1)) - std::string_view("20260601-13:00:00 ").size();
    EXPECT_EQ(output.substr(line, 12), "20260601-13:") << "the line begins with its time stamp\n" << output;
    EXPECT_EQ(CountRows(RingFile(1), "select * from UserInfo where userid = 'ADMIN'"), 1) << "the wizard's set";
    Stop(*server);
  }
  {
    std::unique_ptr<CServerProcess> server = StartAt("2026-06-01 13:10:00");
    ASSERT_TRUE(server->WaitFor("自动备份跳过: 今天(20260601)的自动备份已在这次启动前运行过", kTicksCeilingSeconds))
        << server->Output();
    Stop(*server);
    EXPECT_EQ(server->Output().find("自动备份成功"), std::string::npos) << server->Output();
    EXPECT_EQ(testshell::ReadFile(m_dir + "/file/kept.txt"), "kept");
  }
  {
    std::unique_ptr<CServerProcess> server = StartAt("2026-06-02 12:59:30");
    ASSERT_TRUE(server->WaitFor(Succeeded(2), kTicksCeilingSeconds)) << server->Output();
    Stop(*server);
  }
  EXPECT_EQ(FlowFiles(), (std::set<std::string>{"data1abu1.mdb", "data1abu2.mdb"}));
}

// A crash inside the backup's copy: the first start is held at the sync of
// the finished copy, before it is renamed into place, and killed there, which
// leaves the copy's .part, no ring file, and the set's row saying that its
// copy into ring file 1 had begun. A restart within the hour backs the set up
// into that ring file and removes the .part.
TEST_F(BackupDays, AStartAfterACrashInTheCopyMakesTheDaysBackup) {
  const std::string partial = RingFile(1) + ".part";
  {
    std::unique_ptr<CServerProcess> server = StartAt("2026-06-01 12:59:30", TALLY_STALL_SYNC_LIBRARY);
    ASSERT_TRUE(server->WaitFor("stalled before putting " + partial + " in place", kTicksCeilingSeconds))
        << server->Output();
    server->Signal(SIGKILL);
    EXPECT_EQ(server->WaitExit(), 128 + SIGKILL);
  }
  EXPECT_TRUE(std::filesystem::exists(partial));
  EXPECT_FALSE(std::filesystem::exists(RingFile(1)));
  EXPECT_EQ(SettingRows("mainid = 'auto1' and nn = 1 and tt = '20260601' and dd = 5"), 1);
  {
    std::unique_ptr<CServerProcess> server = StartAt("2026-06-01 13:05:00");
    ASSERT_TRUE(server->WaitFor(Succeeded(1), kTicksCeilingSeconds)) << server->Output();
    Stop(*server);
    EXPECT_EQ(server->Output().find("自动备份跳过"), std::string::npos) << server->Output();
  }
  EXPECT_EQ(FlowFiles(), (std::set<std::string>{"data1abu1.mdb"}));
}

// The wall clock stepped under a running server: started at 11:00, which
// stamps the line of its set, and put at 12:59:30, it backs set 1 up at its
// tick of 13:00, on a line stamped by the stepped clock.
TEST_F(BackupDays, AClockSteppedUnderARunningServerReachesTheHour) {
  std::unique_ptr<CServerProcess> server = StartAt("2026-06-01 11:00:00");
  StepClockTo("2026-06-01 12:59:30");
  ASSERT_TRUE(server->WaitFor(Succeeded(1), kTicksCeilingSeconds)) << server->Output();
  Stop(*server);
  const std::string output = server->Output();
  const std::size_t line = output.find(Succeeded(1)) - std::string_view("20260601-13:00:00 ").size();
  EXPECT_EQ(output.substr(line, 12), "20260601-13:") << output;
  EXPECT_NE(output.find("20260601-11:00:"), std::string::npos) << output;
  EXPECT_EQ(FlowFiles(), (std::set<std::string>{"data1abu1.mdb"}));
}

// Sets 1 and 2 whose prefixes name one ring, and set 3 with a target of
// blanks: set 1 is backed up into the ring, with its own rows; set 2's copy
// would replace set 1's backup and set 3's would land in the current
// directory (the program directory) as "  abu1.mdb", so each is told and
// neither takes a ring number or writes a file.
TEST_F(BackupDays, ASetOnAnEarlierSetsRingAndABlankTargetAreNotBackedUp) {
  MakeThreeSets();
  if (HasFatalFailure()) return;
  SetTarget(1, m_dir + "/flowfile/shared");
  SetTarget(2, m_dir + "/flowfile//shared");
  SetTarget(3, "  ");
  {
    std::unique_ptr<CServerProcess> server = StartAt("2026-06-01 12:59:30");
    for (const std::string& line :
         {"自动备份成功: 套账1 " + m_dir + "/flowfile/sharedabu1.mdb",
          "自动备份失败: 套账2 目标文件 " + m_dir +
              "/flowfile//shared 与套账1的是同一组备份文件，套账2不备份，以免替换套账1的备份",
          std::string("自动备份失败: 套账3 目标文件为空，不备份，请在自动备份设置中给出目标文件")}) {
      ASSERT_TRUE(server->WaitFor(line, kTicksCeilingSeconds)) << line << "\n" << server->Output();
    }
    Stop(*server);
  }
  const std::string ring = m_dir + "/flowfile/sharedabu1.mdb";
  EXPECT_EQ(CountRows(ring, "select * from UserInfo where userid = 'one'"), 1);
  EXPECT_EQ(CountRows(ring, "select * from UserInfo where userid in ('two', 'three')"), 0);
  EXPECT_EQ(FlowFiles(), (std::set<std::string>{"sharedabu1.mdb"}));
  for (const auto& entry : std::filesystem::directory_iterator(m_dir)) {
    EXPECT_EQ(entry.path().filename().string().find("abu"), std::string::npos) << entry.path();
  }
  EXPECT_EQ(SettingRows("mainid = 'auto1' and nn = 1"), 1);
  EXPECT_EQ(SettingRows("mainid in ('auto2', 'auto3') and nn = 0"), 2) << "no ring number taken";
}

// An import of set 1's next ring file, left at its question over the hour's
// first tick: the backup does not write the file that the import is to
// read, so the import brings in the file's rows, and once it has ended, a
// later tick of the hour backs the set up into that file, keeping the ring
// number that the first try took.
TEST_F(BackupDays, TheRingFileThatAnImportReadsIsBackedUpIntoAfterTheImport) {
  MakeThreeSets();
  if (HasFatalFailure()) return;
  Execute(SetFile(1), "update GlobalConfig set nn = 5 where mainid = 'auto1'");
  std::filesystem::copy_file(SetFile(1), RingFile(6));
  Execute(RingFile(6), "insert into UserInfo (userid, CompCode) values ('sixth', '001')");
  {
    // The clock reaches the hour only once the question is asked, so that
    // however slowly the dialog comes, no tick of the hour precedes it.
    std::unique_ptr<CServerProcess> server = StartAt("2026-06-01 12:00:00");
    for (const char* line : {"套账导入", "flowfile/data1abu6.mdb", "套账1", "1"}) server->Type(line);
    ASSERT_TRUE(server->WaitFor("您确定要将数据源导入到 “套账1” 吗？（建议您先备份 “套账1” ）")) << server->Output();
    StepClockTo("2026-06-01 12:59:30");
    ASSERT_TRUE(server->WaitFor("自动备份失败: 套账1 目标文件 " + RingFile(6) + " 是正在进行的导入要读的文件，稍后再试",
                                kTicksCeilingSeconds))
        << server->Output();
    server->Type("Y");
    ASSERT_TRUE(server->WaitFor("套账导入成功")) << server->Output();
    EXPECT_EQ(CountRows(SetFile(1), "select * from UserInfo where userid = 'sixth'"), 1) << "the file's rows";
    ASSERT_TRUE(server->WaitFor(Succeeded(6), kTicksCeilingSeconds)) << server->Output();
    Stop(*server);
  }
  EXPECT_EQ(CountRows(RingFile(6), "select * from UserInfo where userid = 'sixth'"), 1);
  EXPECT_EQ(CountRows(RingFile(6), "select * from GlobalConfig where mainid = 'auto1' and nn = 6"), 1)
      << "the set's backup, made after the tick of the hour took the number";
  EXPECT_EQ(SettingRows("mainid = 'auto1' and nn = 6"), 1);
  EXPECT_EQ(FlowFiles(), (std::set<std::string>{"data1abu6.mdb", "data2abu1.mdb", "data3abu1.mdb"}));
}

// Set 2's target folder is missing at the hour's first tick and made as
// soon as that is told: a later tick of the hour backs the set up into the
// ring file of the first try, and the day counts.
TEST_F(BackupDays, ASetWhoseFolderCameWithinTheHourIsBackedUpInIt) {
  MakeThreeSets();
  if (HasFatalFailure()) return;
  SetTarget(2, m_dir + "/later/data2");
  const std::string ring = m_dir + "/later/data2abu1.mdb";
  {
    std::unique_ptr<CServerProcess> server = StartAt("2026-06-01 12:59:30");
    ASSERT_TRUE(server->WaitFor("自动备份失败: 套账2 " + ring + ": 目标文件夹 " + m_dir +
                                    "/later 不能使用: No such file or directory，稍后再试",
                                kTicksCeilingSeconds))
        << server->Output();
    std::filesystem::create_directory(m_dir + "/later");
    ASSERT_TRUE(server->WaitFor("自动备份成功: 套账2 " + ring, kTicksCeilingSeconds)) << server->Output();
    Stop(*server);
    EXPECT_EQ(server->Output().find("备份时间已过"), std::string::npos) << server->Output();
  }
  EXPECT_EQ(CountRows(ring, "select * from UserInfo where userid = 'two'"), 1);
  EXPECT_EQ(SettingRows("mainid = 'auto2' and nn = 1 and tt = '20260601' and dd = 3"), 1);
  EXPECT_TRUE(StoredDayIs("20260601"));
  EXPECT_EQ(FlowFiles(), (std::set<std::string>{"data1abu1.mdb", "data3abu1.mdb"}));
}

// The clock stepped from before the hour to after it under a running
// server makes the day's backup at the first tick after the step. Only a
// tick before the hour on that day lets the server see the pass-over, and
// such a tick says nothing of itself: here it tells the end of the day
// before's hour, whose set 3 (its folder missing) was left to be tried
// again. The day before is backed up at its hour, the clock is put at 12:51
// as soon as set 3's failure is told, the next tick (stamped before 13:00)
// makes that hour's last try and ends it, and only then the clock goes to
// 14:10. The day that failed gave its ring number back: the next day's try
// is into the same file.
TEST_F(BackupDays, AClockSteppedOverTheHourMakesTheDaysBackup) {
  MakeThreeSets();
  if (HasFatalFailure()) return;
  SetTarget(3, m_dir + "/missing/data3");
  auto missing = [&](int number) {
    return "自动备份失败: 套账3 " + m_dir + "/missing/data3abu" + std::to_string(number) + ".mdb: 目标文件夹 " + m_dir +
           "/missing 不能使用: No such file or directory";
  };
  const std::string hourEnded = "自动备份失败: 套账3 备份时间已过，20260531没有备份: ";
  const std::string passedOver = "自动备份: 时钟越过了备份时间(13点)，现在做今天(20260601)的备份";
  std::string output;
  {
    std::unique_ptr<CServerProcess> server = StartAt("2026-05-31 12:59:30");
    ASSERT_TRUE(server->WaitFor(missing(1) + "，稍后再试", kTicksCeilingSeconds)) << server->Output();
    StepClockTo("2026-06-01 12:51:00");
    ASSERT_TRUE(server->WaitFor(hourEnded, kTicksCeilingSeconds)) << server->Output();
    StepClockTo("2026-06-01 14:10:00");
    for (const std::string& line : {passedOver, Succeeded(2, 1), Succeeded(2, 2), missing(1)}) {
      ASSERT_TRUE(server->WaitFor(line, kTicksCeilingSeconds)) << line << "\n" << server->Output();
    }
    Stop(*server);
    output = server->Output();
  }
  EXPECT_EQ(StampsOf(output, hourEnded).at(0).substr(0, 13), "20260601-12:5") << output;
  EXPECT_EQ(StampsOf(output, passedOver).at(0).substr(0, 12), "20260601-14:") << output;
  EXPECT_EQ(Occurrences(output, "稍后再试"), 1u) << "no hour is left to try again in\n" << output;
  EXPECT_EQ(FlowFiles(), (std::set<std::string>{"data1abu1.mdb", "data1abu2.mdb", "data2abu1.mdb", "data2abu2.mdb"}));
  EXPECT_TRUE(StoredDayIs("20260601"));
}

// A clock a year fast across the hour: that day is backed up and stored.
// Put back to a minute before the hour, the server says that the stored day
// is later than the clock's, naming both, and makes the day's backup at its
// hour, storing the clock's day.
TEST_F(BackupDays, AStoredDayAYearAheadStopsNoBackup) {
  {
    std::unique_ptr<CServerProcess> server = StartAt("2028-03-01 12:59:30");
    ASSERT_TRUE(server->WaitFor(Succeeded(1), kTicksCeilingSeconds)) << server->Output();
    StepClockTo("2027-03-01 12:59:00");
    ASSERT_TRUE(server->WaitFor("自动备份: 上次自动备份的日期(20280301)晚于时钟的日期(20270301)，按时钟的日期照常备份",
                                kTicksCeilingSeconds))
        << server->Output();
    ASSERT_TRUE(server->WaitFor(Succeeded(2), kTicksCeilingSeconds)) << server->Output();
    Stop(*server);
    EXPECT_EQ(StampsOf(server->Output(), Succeeded(2)).at(0).substr(0, 12), "20270301-13:") << server->Output();
  }
  EXPECT_TRUE(StoredDayIs("20270301"));
  EXPECT_EQ(SettingRows("mainid = 'auto1' and nn = 2 and tt = '20270301' and dd = 3"), 1);
  EXPECT_EQ(FlowFiles(), (std::set<std::string>{"data1abu1.mdb", "data1abu2.mdb"}));
}

// Set 1 keeps every set's backup settings, so while it cannot be opened no
// set is backed up: the hour's ticks say so once a day, naming set 1, and
// say nothing of set 2, which opened. The hour's ticks after the first say
// nothing, so nothing shows that one came: the test sleeps past the time the
// second was due, then puts the clock at the next day's hour, whose first
// tick tells its line. Where a busy machine delays the second tick past the
// step, the count sees one tick of the first day and passes without
// proving the once; it cannot fail for that.
TEST_F(BackupDays, ADamagedSetOneIsToldAtTheHour) {
  testshell::WriteFile(m_dir + "/Tallyhost.cfg",
                       "DataCount 2\nDataServer1 Data/data1.mdb\nDataServer2 Data/data2.mdb\nWebFlag N\n"
                       "MessageBlock 1000\n");
  std::filesystem::create_directories(m_dir + "/Data");
  WriteNotADatabase(m_dir + "/Data/data1.mdb");
  const std::string notOpen = "自动备份失败: 套账1 未打开";
  std::string output;
  {
    std::unique_ptr<CServerProcess> server = StartAt("2026-06-01 12:59:30");
    ASSERT_TRUE(server->WaitFor(notOpen, kTicksCeilingSeconds)) << server->Output();
    for (unsigned left = 75; left > 0;) left = ::sleep(left);
    StepClockTo("2026-06-02 13:00:00");
    ASSERT_TRUE(server->WaitFor(notOpen, kTicksCeilingSeconds)) << server->Output();
    Stop(*server);
    output = server->Output();
  }
  EXPECT_NE(output.find("套账1打开失败"), std::string::npos) << output;
  EXPECT_NE(output.find("file is not a database"), std::string::npos) << output;
  std::vector<std::string> days;
  for (const std::string& stamp : StampsOf(output, notOpen)) days.push_back(stamp.substr(0, 12));
  EXPECT_EQ(days, (std::vector<std::string>{"20260601-13:", "20260602-13:"})) << output;
  EXPECT_EQ(output.find("自动备份失败: 套账2"), std::string::npos) << output;
  EXPECT_TRUE(FlowFiles().empty());
}

// Sets 2 and 3 on PostgreSQL databases that are away when the server starts
// (renamed, as a database not yet restored after a machine's restart) and
// back right after it: each is opened at the end of a pause after its
// failed try, with no need of it, before the hour; the console's backup of
// set 3 and the hour's backups copy each its own set's rows. A set that is
// not open is not to be passed over in silence as one with nothing to copy.
TEST_F(BackupDays, SetsWhoseDataSourcesCameAfterTheStartOpenWithoutANeed) {
  const OdbcTestEnv::Login two = PostgresSource("late2");
  if (two.dsn.empty()) GTEST_SKIP() << "TALLY_PG_PORT not set: scripts/with-postgres.sh starts a PostgreSQL server";
  const OdbcTestEnv::Login three = PostgresSource("late3");
  testshell::WriteFile(m_dir + "/Tallyhost.cfg", "DataCount 3\nDataServer1 Data/data1.mdb\n" + OnSource(2, two) +
                                                     OnSource(3, three) + "WebFlag N\nMessageBlock 1000\n");
  {
    std::unique_ptr<CServerProcess> server = StartAt("2026-05-01 10:00:00");  // creates the sets' tables
    Stop(*server);
  }
  ExecuteOn(two, "insert into UserInfo (userid, CompCode) values ('two', '001')");
  ExecuteOn(three, "insert into UserInfo (userid, CompCode) values ('three', '001')");
  for (const char* name : {"late2", "late3"}) {
    OdbcTestEnv::Get().RunAsAdmin("ALTER DATABASE " + DatabaseOf(name) + " RENAME TO " + DatabaseOf(name) + kAway);
  }
  std::string output;
  {
    std::unique_ptr<CServerProcess> server = StartAt("2026-06-01 12:59:00");
    for (const char* failed : {"套账2 打开失败，1秒后再试: ", "套账3 打开失败，1秒后再试: "}) {
      ASSERT_NE(server->Output().find(failed), std::string::npos) << failed << "\n" << server->Output();
    }
    for (const char* name : {"late2", "late3"}) {
      OdbcTestEnv::Get().RunAsAdmin("ALTER DATABASE " + DatabaseOf(name) + kAway + " RENAME TO " + DatabaseOf(name));
    }
    ASSERT_TRUE(server->WaitForEach({"套账2: opened the data source", "套账3: opened the data source"}))
        << "connected at a pause's end with no need\n"
        << server->Output();
    for (const char* line : {"套账备份", "套账3", "bk3.mdb", "1"}) server->Type(line);
    ASSERT_TRUE(server->WaitFor("您确定要将“套账3” 中的数据备份到您指定目标文件吗？")) << server->Output();
    server->Type("Y");
    ASSERT_TRUE(server->WaitFor("套账备份成功")) << server->Output();
    ASSERT_TRUE(server->WaitForEach({Succeeded(1, 2), Succeeded(1, 3)}, kTicksCeilingSeconds)) << server->Output();
    Stop(*server);
    output = server->Output();
  }
  const std::vector<std::string> opened =
      StampsOf(output, "套账2: opened the data source " + two.dsn + ", its " + TableCount() + " tables found");
  ASSERT_EQ(opened.size(), 1u) << output;
  EXPECT_LT(opened[0], "20260601-13:00:00") << "opened before the hour's backup needed it\n" << output;
  EXPECT_NE(output.find("套账3: opened the data source " + three.dsn + ", its " + TableCount() + " tables found"),
            std::string::npos)
      << output;
  EXPECT_EQ(Occurrences(output, "自动备份失败"), 0u) << output;
  EXPECT_EQ(CountRows(m_dir + "/bk3.mdb", "select * from UserInfo where userid = 'three'"), 1);
  EXPECT_EQ(CountRows(RingFile(1, 2), "select * from UserInfo where userid = 'two'"), 1);
  EXPECT_EQ(CountRows(RingFile(1, 2), "select * from UserInfo where userid = 'three'"), 0);
  EXPECT_EQ(CountRows(RingFile(1, 3), "select * from UserInfo where userid = 'three'"), 1);
  EXPECT_EQ(SettingRows("mainid in ('auto2', 'auto3') and nn = 1 and tt = '20260601' and dd = 3"), 2);
}

// Set 2 on PostgreSQL, open at the start, its sessions ended before the
// hour, as a restart of the database server ends them: the hour's backup
// meets the lost connection, and a later try of the hour reconnects and
// backs the set up, on a session of its own, into the ring file of the
// first try.
TEST_F(BackupDays, ASetWhoseSessionEndedBeforeTheHourIsBackedUpOnceItReconnects) {
  const OdbcTestEnv::Login two = PostgresSource("lost2");
  if (two.dsn.empty()) GTEST_SKIP() << "TALLY_PG_PORT not set: scripts/with-postgres.sh starts a PostgreSQL server";
  testshell::WriteFile(m_dir + "/Tallyhost.cfg", "DataCount 2\nDataServer1 Data/data1.mdb\n" + OnSource(2, two) +
                                                     "WebFlag N\nMessageBlock 1000\n");
  std::string output;
  std::vector<std::string> ended, afterwards;
  {
    std::unique_ptr<CServerProcess> server = StartAt("2026-06-01 12:59:00");
    ASSERT_NE(server->Output().find("套账2: opened the data source " + two.dsn), std::string::npos) << server->Output();
    ExecuteOn(two, "insert into UserInfo (userid, CompCode) values ('two', '001')");
    ended = SessionsOn(DatabaseOf("lost2"));
    ASSERT_FALSE(ended.empty()) << "the server's sessions on set 2's database";
    for (const std::string& pid : ended) OdbcTestEnv::Get().EndPostgresSession(pid);
    ASSERT_TRUE(server->WaitFor(Succeeded(1, 2), kTicksCeilingSeconds)) << server->Output();
    afterwards = SessionsOn(DatabaseOf("lost2"));
    Stop(*server);
    output = server->Output();
  }
  EXPECT_NE(output.find("套账2 数据源 " + two.dsn + " 已重新连接"), std::string::npos) << output;
  const std::size_t made = output.find(Succeeded(1, 2));
  for (std::size_t at = output.find("自动备份失败: 套账2 "); at != std::string::npos;
       at = output.find("自动备份失败: 套账2 ", at + 1)) {
    const std::string line = output.substr(at, output.find('\n', at) - at);
    EXPECT_LT(at, made) << line;
    EXPECT_NE(line.find("，稍后再试"), std::string::npos) << line;
  }
  EXPECT_FALSE(afterwards.empty());
  for (const std::string& pid : afterwards) {
    EXPECT_EQ(std::count(ended.begin(), ended.end(), pid), 0) << "a session that was ended: " << pid;
  }
  EXPECT_EQ(CountRows(RingFile(1, 2), "select * from UserInfo where userid = 'two'"), 1);
  EXPECT_EQ(SettingRows("mainid = 'auto2' and nn = 1 and tt = '20260601' and dd = 3"), 1);
  EXPECT_EQ(FlowFiles(), (std::set<std::string>{"data1abu1.mdb", "data2abu1.mdb"}));
}

// Two file sets at one hour. Set 1's target is typed in the dialog in
// Chinese, in a folder that a UTF-8 shell made: the dialog takes it, and
// the hour writes the ring file under the folder's UTF-8 name, its line
// naming it as typed. Set 2 is kept as books/ledger2.mdb, which is
// damaged, beside an older Data/data2.mdb of other books: set 2 is not
// open, which the hour says, and no ring file of set 2 is written, nor a
// ring number taken.
TEST_F(BackupDays, TheHourWritesIntoAChineseFolderAndNotAClosedSetsOlderFile) {
  testshell::WriteFile(m_dir + "/Tallyhost.cfg",
                       "DataCount 2\nDataServer1 Data/data1.mdb\nDataServer2 books/ledger2.mdb\nWebFlag N\n"
                       "MessageBlock 1000\n");
  std::filesystem::create_directories(m_dir + "/books");
  WriteNotADatabase(m_dir + "/books/ledger2.mdb");
  std::filesystem::create_directories(m_dir + "/Data");
  {
    CDaoDatabase older;
    older.Create(SetFile(2));
    CreateMissingTables(older, RecordSchemas());
  }
  Execute(SetFile(2), "insert into UserInfo (userid, CompCode) values ('older', '001')");
  const std::string folder = m_dir + "/备份 目录", target = folder + "/账套一";
  std::filesystem::create_directory(ConvertCharset(folder, "GBK", "UTF-8"));
  const std::string notOpen = "自动备份失败: 套账2 未打开: ";
  const std::string untilARestart = "，服务器重新启动之前不能备份";
  std::string output;
  {
    // The clock reaches the hour only once the dialog has saved.
    std::unique_ptr<CServerProcess> server = StartAt("2026-06-01 12:00:00");
    std::vector<std::string> answers(21, "");
    answers[1] = target;
    server->Type("自动备份设置");
    for (const std::string& answer : answers) server->Type(answer);
    server->Type("1");
    server->Type("?");
    ASSERT_TRUE(server->WaitFor("套账备份  (32793)")) << server->Output();
    ASSERT_TRUE(testnet::WaitUntil([&] { return SettingRows("mainid = 'auto1' and content = '" + target + "'") == 1; }))
        << server->Output();
    StepClockTo("2026-06-01 12:59:30");
    for (const std::string& line : {"自动备份成功: 套账1 " + target + "abu1.mdb", notOpen, untilARestart}) {
      ASSERT_TRUE(server->WaitFor(line, kTicksCeilingSeconds)) << line << "\n" << server->Output();
    }
    Stop(*server);
    output = server->Output();
  }
  EXPECT_EQ(output.find("不能使用"), std::string::npos) << output;
  EXPECT_NE(output.find("套账2打开失败: "), std::string::npos) << output;
  EXPECT_NE(output.find(notOpen + "cannot open database " + m_dir + "/books/ledger2.mdb: file is not a database" +
                        untilARestart),
            std::string::npos)
      << output;
  EXPECT_EQ(Occurrences(output, "成功: 套账2"), 0u) << output;
  const std::string ringName = ConvertCharset("账套一abu1.mdb", "GBK", "UTF-8");
  std::set<std::string> rings;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(m_dir)) {
    const std::string name = entry.path().filename().string();
    if (name.find("abu") != std::string::npos) rings.insert(entry.path().string());
  }
  EXPECT_EQ(rings, (std::set<std::string>{ConvertCharset(folder, "GBK", "UTF-8") + "/" + ringName}));
  EXPECT_EQ(CountRows(ConvertCharset(target + "abu1.mdb", "GBK", "UTF-8"),
                      "select * from GlobalConfig where mainid = 'auto1' and content = '" + target + "'"),
            1)
      << "set 1's rows as the dialog left them";
  EXPECT_EQ(SettingRows("mainid = 'auto2' and nn = 0"), 1) << "no ring number taken";
}

// Set 2 on a host that takes the connection and never answers: the hour
// backs set 1 up and leaves set 2 to a later try of the hour, and set 1's
// logins are answered while set 2's connect hangs (a try that the end of a
// pause started, which the driver's login timeout ends).
TEST_F(BackupDays, AHungDataSourceHoldsNobodyAtTheHour) {
  if (!OdbcTestEnv::Get().HasPostgres()) GTEST_SKIP() << "the PostgreSQL driver is set up with the test cluster";
  testshell::CHungHost host;
  testshell::WriteFile(m_dir + "/Tallyhost.cfg", "DataCount 2\nDataServer1 Data/data1.mdb\nODBCFlag2 Y\nDataServer2 " +
                                                     host.Dsn() + "\nUID2 tally\nPWD2 pw\nWebFlag N\n");
  std::filesystem::create_directories(m_dir + "/Data");
  {
    CDaoDatabase set;
    set.Create(SetFile(1));
    CreateMissingTables(set, RecordSchemas());
    set.Execute("insert into GlobalConfig (mainid, subid, CompCode, content) values ('X', 'Y', 'Z', 'auto')");
    set.Execute(
        "insert into UserInfo (userid, CompCode, username, status, userpassword) "
        "values ('admin', '001', 'Admin', '正常', 'secret')");
  }
  constexpr int kCeilingMs = 60000;
  std::unique_ptr<CServerProcess> server = StartAt("2026-06-01 12:59:10");
  ASSERT_TRUE(host.AcceptNext(kCeilingMs)) << "start-up's try";
  ASSERT_TRUE(server->WaitFor(Succeeded(1), kTicksCeilingSeconds)) << server->Output();
  ASSERT_TRUE(server->WaitFor("自动备份失败: 套账2 未打开: ")) << server->Output();
  ASSERT_TRUE(server->WaitFor("，稍后再试")) << server->Output();
  bool servedWhileHung = false;
  for (int tryOfSetTwo = 0; tryOfSetTwo < 10 && !servedWhileHung; ++tryOfSetTwo) {
    ASSERT_TRUE(host.AcceptNext(kCeilingMs)) << "a later try of set 2";
    if (!host.LastStillOpen()) continue;  // one that gave up while it waited to be taken
    EXPECT_EQ(testnet::LoginOutcome(m_nPort, "admin.secret.1..001"), "END");
    servedWhileHung = host.LastStillOpen();
  }
  EXPECT_TRUE(servedWhileHung) << "set 1 was served while a try of set 2 hung";
  Stop(*server);
}

// Set 2's target folder is missing through six tries of the hour, the
// clock stepped to each (0, 8, 16, 24, 32 and 40 minutes past), and made
// then: the set is backed up within the hour. Retries say nothing, so the
// test sleeps a tick's length between steps; a late tick only makes fewer
// tries, whose pauses are shorter.
TEST_F(BackupDays, ASetWhoseFolderCameAtMinuteFortyIsBackedUpInTheHour) {
  MakeThreeSets();
  if (HasFatalFailure()) return;
  SetTarget(2, m_dir + "/later/data2");
  const std::string ring = m_dir + "/later/data2abu1.mdb";
  {
    std::unique_ptr<CServerProcess> server = StartAt("2026-06-01 12:59:30");
    ASSERT_TRUE(server->WaitFor("自动备份失败: 套账2 " + ring + ": 目标文件夹 ", kTicksCeilingSeconds))
        << server->Output();
    for (const char* minute : {"07", "15", "23", "31", "39"}) {
      StepClockTo(std::string("2026-06-01 13:") + minute + ":30");
      for (unsigned left = 65; left > 0;) left = ::sleep(left);
    }
    std::filesystem::create_directory(m_dir + "/later");
    StepClockTo("2026-06-01 13:48:30");
    ASSERT_TRUE(server->WaitFor("自动备份成功: 套账2 " + ring, kTicksCeilingSeconds)) << server->Output();
    Stop(*server);
    EXPECT_EQ(server->Output().find("备份时间已过"), std::string::npos) << server->Output();
  }
  EXPECT_EQ(SettingRows("mainid = 'auto2' and nn = 1 and tt = '20260601' and dd = 3"), 1);
  EXPECT_TRUE(StoredDayIs("20260601"));
}

// Set 2 waiting for a retry when the server stops: a start at 14:02 tells
// it as without its backup that day, and the day counts.
TEST_F(BackupDays, ASetWaitingAtTheStopIsToldByAStartAfterTheHour) {
  MakeThreeSets();
  if (HasFatalFailure()) return;
  SetTarget(2, m_dir + "/later/data2");
  {
    std::unique_ptr<CServerProcess> server = StartAt("2026-06-01 12:59:30");
    ASSERT_TRUE(server->WaitFor("，稍后再试", kTicksCeilingSeconds)) << server->Output();
    Stop(*server);
  }
  EXPECT_EQ(SettingRows("mainid = 'auto2' and nn = 1 and tt = '20260601' and dd = 2"), 1);
  {
    std::unique_ptr<CServerProcess> server = StartAt("2026-06-01 14:02:00");
    ASSERT_TRUE(server->WaitFor("自动备份失败: 套账2 备份时间已过，20260601没有备份: 服务器在重试之前停止了",
                                kTicksCeilingSeconds))
        << server->Output();
    Stop(*server);
  }
  EXPECT_EQ(SettingRows("mainid = 'auto2' and nn = 0 and tt = '20260601' and dd = 1"), 1)
      << "failed that day, its ring number given back";
  EXPECT_TRUE(StoredDayIs("20260601"));
}

// Set 2's file deleted and set 3's emptied to 0 bytes between two days, each
// ring number where its ring file of the set's books comes next: the start
// makes the sets anew, and the hour does not put their empty books over
// those ring files, which keep the sets' books; set 1 is backed up.
TEST_F(BackupDays, ASetFileDeletedOrEmptiedLeavesItsRingFileItsBooks) {
  MakeThreeSets();
  if (HasFatalFailure()) return;
  for (int set : {2, 3}) {
    Execute(SetFile(set), "insert into GlobalConfig (mainid, subid, CompCode, content) values ('X', 'Y', 'Z', 'auto')");
    std::filesystem::copy_file(SetFile(set), RingFile(1, set));
  }
  std::filesystem::remove(SetFile(2));
  std::filesystem::resize_file(SetFile(3), 0);
  {
    std::unique_ptr<CServerProcess> server = StartAt("2026-06-01 12:59:30");
    ASSERT_TRUE(
        server->WaitForEach({Succeeded(1), "自动备份失败: 套账2 ", "自动备份失败: 套账3 "}, kTicksCeilingSeconds))
        << server->Output();
    Stop(*server);
    EXPECT_EQ(server->Output().find("自动备份成功: 套账2"), std::string::npos) << server->Output();
    EXPECT_EQ(server->Output().find("自动备份成功: 套账3"), std::string::npos) << server->Output();
  }
  EXPECT_EQ(CountRows(RingFile(1, 2), "select * from UserInfo where userid = 'two'"), 1);
  EXPECT_EQ(CountRows(RingFile(1, 3), "select * from UserInfo where userid = 'three'"), 1);
  EXPECT_EQ(SettingRows("mainid in ('auto2', 'auto3') and nn = 0"), 2) << "the next day's try is into that file again";
}

// Killed inside set 2's copy in the hour (set 1's backup off, so that set 2's
// is the first copy), set 3 not reached: a start after the hour names sets 2
// and 3 as without their backup that day, and the day counts.
TEST_F(BackupDays, AKillInsideACopyInTheHourIsToldByAStartAfterIt) {
  MakeThreeSets();
  if (HasFatalFailure()) return;
  Execute(SetFile(1), "update GlobalConfig set Changer = 'N' where mainid = 'auto1'");
  {
    std::unique_ptr<CServerProcess> server = StartAt("2026-06-01 12:59:30", TALLY_STALL_SYNC_LIBRARY);
    ASSERT_TRUE(server->WaitFor("stalled before putting " + RingFile(1, 2) + ".part in place", kTicksCeilingSeconds))
        << server->Output();
    server->Signal(SIGKILL);
    EXPECT_EQ(server->WaitExit(), 128 + SIGKILL);
  }
  EXPECT_EQ(SettingRows("mainid = 'auto2' and nn = 1 and tt = '20260601' and dd = 5"), 1) << "begun";
  const std::string why = "备份时间已过，20260601没有备份: 服务器在备份中途停止了";
  {
    std::unique_ptr<CServerProcess> server = StartAt("2026-06-01 14:05:00");
    ASSERT_TRUE(server->WaitForEach({"自动备份失败: 套账2 " + why, "自动备份失败: 套账3 " + why}, kTicksCeilingSeconds))
        << server->Output();
    Stop(*server);
    EXPECT_EQ(server->Output().find("自动备份成功"), std::string::npos) << server->Output();
  }
  EXPECT_EQ(SettingRows("mainid in ('auto2', 'auto3') and tt = '20260601' and dd = 1 and nn = 0"), 2);
  EXPECT_TRUE(StoredDayIs("20260601"));
  EXPECT_FALSE(std::filesystem::exists(RingFile(1, 2)));
}

// The clock a day ahead across the hour (that day's backup made and stored),
// put right after the hour: the tick that sees it says that the stored day is
// later than the clock's, and the real next day's backup is made at its hour.
TEST_F(BackupDays, TheClockADayAheadAcrossTheHourStopsNoNextDaysBackup) {
  std::unique_ptr<CServerProcess> server = StartAt("2026-06-02 12:59:30");
  ASSERT_TRUE(server->WaitFor(Succeeded(1), kTicksCeilingSeconds)) << server->Output();
  StepClockTo("2026-06-01 14:00:30");
  ASSERT_TRUE(server->WaitFor("自动备份: 上次自动备份的日期(20260602)晚于时钟的日期(20260601)，按时钟的日期照常备份",
                              kTicksCeilingSeconds))
      << server->Output();
  StepClockTo("2026-06-02 12:59:40");
  ASSERT_TRUE(server->WaitFor(Succeeded(2), kTicksCeilingSeconds)) << server->Output();
  Stop(*server);
  EXPECT_EQ(StampsOf(server->Output(), Succeeded(2)).at(0).substr(0, 12), "20260602-13:") << server->Output();
  EXPECT_TRUE(StoredDayIs("20260602"));
  EXPECT_EQ(FlowFiles(), (std::set<std::string>{"data1abu1.mdb", "data1abu2.mdb"}));
}

// Set 1 on PostgreSQL, its database closed to connections and its sessions
// ended after the start, away for the whole hour: the file sets 2 and 3 are
// backed up in the hour with the settings that the start read, set 1 is told
// once as unreadable and at the hour's end as without its backup, and the
// serving thread stays free for the ticks.
TEST_F(BackupDays, FileSetsAreBackedUpWhileSetOneIsAwayForTheHour) {
  const OdbcTestEnv::Login one = PostgresSource("away1");
  if (one.dsn.empty()) GTEST_SKIP() << "TALLY_PG_PORT not set: scripts/with-postgres.sh starts a PostgreSQL server";
  testshell::WriteFile(
      m_dir + "/Tallyhost.cfg",
      "DataCount 3\n" + OnSource(1, one) + "DataServer2 Data/data2.mdb\nDataServer3 Data/data3.mdb\nWebFlag N\n");
  {
    std::unique_ptr<CServerProcess> server = StartAt("2026-05-01 10:00:00");  // the tables and the backup's rows
    Stop(*server);
  }
  std::unique_ptr<CServerProcess> server = StartAt("2026-06-01 12:59:00");
  OdbcTestEnv::Get().RunAsAdmin("ALTER DATABASE " + DatabaseOf("away1") + " ALLOW_CONNECTIONS false");
  for (const std::string& pid : SessionsOn(DatabaseOf("away1"))) OdbcTestEnv::Get().EndPostgresSession(pid);
  ASSERT_TRUE(server->WaitFor("读不到自动备份设置，按这次运行上次读到的设置备份", kTicksCeilingSeconds))
      << server->Output();
  ASSERT_TRUE(server->WaitForEach({Succeeded(1, 2), Succeeded(1, 3)}, kTicksCeilingSeconds)) << server->Output();
  StepClockTo("2026-06-01 13:59:50");
  ASSERT_TRUE(server->WaitFor("自动备份失败: 套账1 备份时间已过，20260601没有备份", kTicksCeilingSeconds))
      << server->Output();
  Stop(*server);
  OdbcTestEnv::Get().RunAsAdmin("ALTER DATABASE " + DatabaseOf("away1") + " ALLOW_CONNECTIONS true");
}

}  // namespace
