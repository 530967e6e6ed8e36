// The automatic backup of the real server left running as a new
// administrator leaves it, over days: the program directory and settings
// that scripts/run.sh makes, the wall clock set by libfaketime (Debian's
// faketime) for each start while the minute timer runs on the real
// monotonic clock, as in production. A start's first tick comes a minute
// after it opens its sets, so each start below waits about a minute.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <memory>
#include <set>

#include "support/ServerProcess.h"

#ifndef TALLY_STALL_SYNC_LIBRARY
#error "TALLY_STALL_SYNC_LIBRARY names the library that holds the server before a backup's copy is put in place"
#endif

namespace {

using testshell::CountRows;
using testshell::CServerProcess;

// What scripts/run.sh writes into a new program directory.
const char kRunScriptSettings[] = "DataCount 1\nDataServer1 Data/data1.mdb\nWebFlag N\nMessageBlock 1000\n";

// Long enough for a start's first two ticks, whatever the machine is doing.
constexpr int kTicksCeilingSeconds = 200;

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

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
    m_wrapper = testshell::MakeProgramDir("backupdays_clock") + "/tallyhost-at";
    testshell::WriteFile(m_dir + "/Tallyhost.cfg", kRunScriptSettings);
  }

  // The server on its console, its wall clock starting at the local time
  // "YYYY-MM-DD hh:mm:ss" and running on from there; a library named is
  // preloaded into it beside the clock's.
  std::unique_ptr<CServerProcess> StartAt(const std::string& localTime, const std::string& alsoPreloaded = {}) {
    const std::string preloaded = alsoPreloaded.empty() ? m_library : m_library + " " + alsoPreloaded;
    testshell::WriteFile(m_wrapper, "#!/bin/sh\nexport LD_PRELOAD='" + preloaded + "' FAKETIME='@" + localTime +
                                        "' FAKETIME_DONT_FAKE_MONOTONIC=1\nexec '" + testshell::ServerBinary() +
                                        "' \"$@\"\n");
    std::filesystem::permissions(m_wrapper, std::filesystem::perms::owner_all);
    auto server = std::make_unique<CServerProcess>(
        m_dir, std::vector<std::string>{"--port", std::to_string(testshell::FreePort())}, true, false, m_wrapper);
    EXPECT_TRUE(server->WaitFor("输入命令号或名称")) << server->Output();
    return server;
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

  std::string RingFile(int number) const { return m_dir + "/flowfile/data1abu" + std::to_string(number) + ".mdb"; }
  std::string Succeeded(int number) const { return "自动备份成功: 套账1 " + RingFile(number); }

  std::set<std::string> FlowFiles() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir + "/flowfile")) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  std::string m_library, m_dir, m_wrapper;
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
// leaves the copy's .part and no ring file. A restart within the hour backs
// the set up into the next ring file and removes the .part, since the killed
// run never counted the day.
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
  {
    std::unique_ptr<CServerProcess> server = StartAt("2026-06-01 13:05:00");
    ASSERT_TRUE(server->WaitFor(Succeeded(2), kTicksCeilingSeconds)) << server->Output();
    Stop(*server);
    EXPECT_EQ(server->Output().find("自动备份跳过"), std::string::npos) << server->Output();
  }
  EXPECT_EQ(FlowFiles(), (std::set<std::string>{"data1abu2.mdb"}));
}

// Set 1 keeps every set's backup settings, so while it cannot be opened no
// set is backed up: the hour's tick says so once, naming set 1, and says
// nothing of set 2, which opened.
TEST_F(BackupDays, ADamagedSetOneIsToldAtTheHour) {
  testshell::WriteFile(m_dir + "/Tallyhost.cfg",
                       "DataCount 2\nDataServer1 Data/data1.mdb\nDataServer2 Data/data2.mdb\nWebFlag N\n"
                       "MessageBlock 1000\n");
  std::filesystem::create_directories(m_dir + "/Data");
  std::string notADatabase;
  for (int line = 0; line < 200; ++line) notADatabase += "these are not the pages of a database\n";
  testshell::WriteFile(m_dir + "/Data/data1.mdb", notADatabase);
  const std::string notOpen = "自动备份失败: 套账1 未打开";
  std::string output;
  {
    std::unique_ptr<CServerProcess> server = StartAt("2026-06-01 12:59:30");
    ASSERT_TRUE(server->WaitFor(notOpen, kTicksCeilingSeconds)) << server->Output();
    Stop(*server);
    output = server->Output();
  }
  EXPECT_NE(output.find("套账1打开失败"), std::string::npos) << output;
  EXPECT_NE(output.find("file is not a database"), std::string::npos) << output;
  EXPECT_EQ(Occurrences(output, notOpen), 1u) << output;
  EXPECT_EQ(output.find("自动备份失败: 套账2"), std::string::npos) << output;
  EXPECT_TRUE(FlowFiles().empty());
}

}  // namespace
