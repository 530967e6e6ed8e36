// The table of the administrator's commands, run in-process on a console
// whose terminal is a script: what a command throws ends the command with
// its failure message, never the server.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>

#include "db/AccountSetDb.h"
#include "platform/Dao.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "shell/Console.h"
#include "shell/ServerApp.h"
#include "shell/commands/ConsoleCommand.h"
#include "support/ScriptedConsole.h"
#include "support/ServerProcess.h"

namespace {

using testshell::CScriptedIo;

// An application that is not started, with a console that answers from a script.
class CommandTable : public testing::Test {
 protected:
  // Each string in typed is one line that the scripted terminal will give, in order. By default
  // the script is empty, for tests that call a command which asks nothing.
  void StartConsole(std::deque<std::string> typed = {}) {
    m_console =
        std::make_unique<CConsole>(std::make_unique<CScriptedIo>(std::move(typed), m_written), m_app.MainLoop());
    // The handler ignores whatever text it is handed, so in these tests a command runs only where
    // the test calls RunConsoleCommand itself.
    m_console->Start([](const std::string&) {});
  }

  // The script's end is read before the console goes, so that its reader
  // has finished with it.
  void TearDown() override {
    std::string line;
    // Reads until ReadLine reports the end. m_console is still null in a test that never called
    // StartConsole, hence the check.
    while (m_console && m_console->ReadLine(line)) {
    }
  }

  // Declaration order matters: members are destroyed in reverse, so the console goes first, while
  // the main loop of m_app and the string m_written, both handed over in StartConsole, still
  // exist.
  CServerApp m_app;
  std::string m_written;
  std::unique_ptr<CConsole> m_console;
};

void ThrowsLogicError(CServerApp&, CConsole&) { throw std::logic_error("index out of its range"); }
void ThrowsDatabaseError(CServerApp&, CConsole&) { throw CDbError("disk I/O error"); }
// An int carries no message, so the report has to fall back on the words "unknown exception".
void ThrowsANumber(CServerApp&, CConsole&) { throw 42; }
void Succeeds(CServerApp&, CConsole& console) { console.Print("command ran\n"); }

// The second case gives no failure prefix, and its report is then built from the caption: 基础数据复制
// becomes 基础数据复制失败：. The fourth has no menu name and still reports.
TEST_F(CommandTable, WhatACommandThrowsIsReportedAndTheNextCommandRuns) {
  struct Case {
    ConsoleCommand command;
    const char* report;
  } cases[] = {
      {{"工具", "套账备份", 1, ThrowsLogicError, "套账备份失败："}, "套账备份失败：index out of its range"},
      {{"工具", "基础数据复制", 2, ThrowsLogicError}, "基础数据复制失败：index out of its range"},
      {{"工具", "套账导入", 3, ThrowsDatabaseError, "套账导入失败："}, "套账导入失败：disk I/O error"},
      {{nullptr, "数据清除", 4, ThrowsANumber, "数据清除失败："}, "数据清除失败：unknown exception"},
  };
  StartConsole();
  const ConsoleCommand next{"工具", "next", 5, Succeeds};
  for (const Case& c : cases) {
    // Emptied for each case, so that both the report and the "command ran" found below come from
    // this round and not from an earlier one.
    m_written.clear();
    EXPECT_NO_THROW(RunConsoleCommand(c.command, m_app, *m_console)) << c.report;
    EXPECT_NE(m_written.find(c.report), std::string::npos) << m_written;
    RunConsoleCommand(next, m_app, *m_console);
    EXPECT_NE(m_written.find("command ran"), std::string::npos) << c.report;
  }
}

TEST_F(CommandTable, ACommandNotBuiltYetSaysSo) {
  StartConsole();
  // A null function marks a command that is listed but not built. The whole output is compared, so
  // nothing else may be printed.
  RunConsoleCommand({"工具", "套账初始化", 32801, nullptr}, m_app, *m_console);
  EXPECT_EQ(m_written, "套账初始化: 此版本尚未提供\n");
}

TEST_F(CommandTable, EveryCommandIdRunsOneCommand) {
  std::set<int> ids;
  for (const ConsoleCommand& command : ConsoleCommands()) {
    if (!command.caption) continue;  // a separator
    // insert gives second as false when the id is already in the set, which is how a duplicate
    // shows.
    EXPECT_TRUE(ids.insert(command.commandId).second) << command.commandId << " is in the table twice";
    // Compares addresses, not contents: command has to stay a reference into the table, since a
    // copy made by the loop would never match.
    EXPECT_EQ(FindConsoleCommand(command.commandId), &command);
  }
  EXPECT_EQ(FindConsoleCommand(0), nullptr) << "a separator is no command";
}

TEST_F(CommandTable, AFailedBackupRestoresTheTitleAndReportsItsFailure) {
  std::string dir = testshell::MakeProgramDir("commandtable");
  m_app.Settings().programDir = dir;
  std::filesystem::create_directories(dir + "/Data");
  {
    // The inner block closes the new file before the set's connection opens it.
    CDaoDatabase created;
    created.Create(m_app.AccountSetFilePath(1));
    CreateMissingTables(created, RecordSchemas());
  }
  m_app.AccountSets().Connection(1).OpenDao(m_app.AccountSetFilePath(1));
  m_app.SetTitle("Tallyhost 服务器 (40018)");
  // Answers in the order of the prompts: the set, a target in a folder that does not exist, 1 for
  // OK, and Y to the confirmation. The backup therefore gets past its dialog and fails in the
  // copying.
  StartConsole({"套账1", "no/such/folder/bk.mdb", "1", "Y"});
  RunConsoleCommand(*FindConsoleCommand(32793), m_app, *m_console);
  EXPECT_NE(m_written.find("套账备份失败："), std::string::npos) << m_written;
  EXPECT_EQ(m_written.find("套账备份成功"), std::string::npos) << m_written;
  EXPECT_EQ(m_app.Title(), "Tallyhost 服务器 (40018)");
  m_app.AccountSets().Connection(1).Close();
}

}  // namespace
