// The administrator's commands on a set that stops being open between the
// command's check and its work (its link cut while the question waits, the
// set connecting anew): each fails with the set's reason, nothing done and
// nothing told done. In-process, on a console whose terminal is a script,
// sets 1 and 2 on database files beneath links that the test cuts.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "db/AccountSetDb.h"
#include "db/FileStore.h"
#include "platform/Dao.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "shell/Console.h"
#include "shell/ServerApp.h"
#include "shell/commands/ConsoleCommand.h"
#include "support/LosingStore.h"
#include "support/ScriptedConsole.h"
#include "support/ServerProcess.h"

namespace {

using testdb::CLinkSwitch;
using testshell::CountRows;

// Printed when a dialog waits for OK and when a question waits for Yes.
constexpr char kOkPrompt[] = "(1)/取消(2)] ";
constexpr char kQuestion[] = "[是(Y)/否(N)] ";

enum class Cut {
  kBeforeTheCommand,  // the set is connecting when the command starts
  kAtTheQuestion,     // the link is cut while the question waits
  kAfterTheCheck,     // the check's need of the set finds it open, the work's finds it lost
  kAtTheCopy,         // the set is open when the work starts; its first statement meets the cut
};

struct Case {
  int commandId;
  std::deque<std::string> typed;
  int32_t cutSet;
  Cut cut;
  const char* failure;  // what the command's failure box begins with
};

// An application that is not started, with sets 1 and 2 named by the
// configuration and connected beneath links of their own.
class SetGoneMidCommand : public testing::Test {
 protected:
  void SetUp() override {
    m_dir = testshell::MakeProgramDir(testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(m_dir + "/Data");
    std::filesystem::create_directories(m_dir + "/flowfile");  // the backup targets' folder
  }
  void TearDown() override {
    Stop();
    std::filesystem::remove_all(m_dir);
  }

  // A new application on the program directory, its sets' files made anew,
  // each holding the user "kept".
  void Start() {
    m_app = std::make_unique<CServerApp>();
    m_app->Settings().programDir = m_dir;
    m_app->AccountSets().NameSets(2);
    for (int32_t set : {1, 2}) {
      const std::string file = SetFile(set);
      for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
      {
        CDaoDatabase created;
        created.Create(file);
        CreateMissingTables(created, RecordSchemas());
        created.Execute("insert into UserInfo (userid, CompCode) values ('kept', '001')");
      }
      m_links[set] = std::make_shared<CLinkSwitch>();
      ASSERT_TRUE(testdb::ConnectLosingSet(
          m_app->AccountSets(), set, [file] { return std::make_unique<CFileStore>(file); }, m_links[set]));
      ASSERT_NE(m_app->AccountSets().Open(set), nullptr);
    }
    m_app->MainFrame().EnsureAutoBackupSettings();
  }
  // The console's script read to its end, so that its reader has finished
  // with it; the sets' tries ended; the application gone.
  void Stop() {
    std::string line;
    while (m_console && m_console->ReadLine(line)) {
    }
    m_console.reset();
    if (!m_app) return;
    for (int32_t set : {1, 2}) EXPECT_TRUE(testdb::AwaitTryEnd(m_app->AccountSets(), set));
    for (int32_t set : {1, 2}) m_app->AccountSets().Connection(set).Close();
    m_app.reset();
  }

  // Runs the command with its answers; the set's link is cut as the case says.
  void Run(const Case& c) {
    CLinkSwitch& link = *m_links[c.cutSet];
    bool cut = false;
    auto onWrite = [&,
                    prompt = std::string(c.cut == Cut::kAfterTheCheck ? kOkPrompt : kQuestion)](std::string_view text) {
      if (cut || text.find(prompt) == std::string_view::npos) return;
      cut = true;
      if (c.cut == Cut::kAtTheQuestion) link.Lose();
      if (c.cut == Cut::kAfterTheCheck) link.LoseAfterAsked(1);
      if (c.cut == Cut::kAtTheCopy) link.FailNextStatement();
    };
    m_console = std::make_unique<CConsole>(std::make_unique<testshell::CScriptedIo>(c.typed, m_written, onWrite),
                                           m_app->MainLoop());
    m_console->Start([](const std::string&) {});
    if (c.cut == Cut::kBeforeTheCommand) {
      cut = true;
      link.Lose();
    }
    RunConsoleCommand(*FindConsoleCommand(c.commandId), *m_app, *m_console);
    EXPECT_TRUE(cut) << m_written;
  }

  std::string SetFile(int32_t set) const { return m_dir + "/Data/data" + std::to_string(set) + ".mdb"; }

  std::string m_dir;
  std::unique_ptr<CServerApp> m_app;
  std::shared_ptr<CLinkSwitch> m_links[3];
  std::unique_ptr<CConsole> m_console;
  std::string m_written;
};

// Each command whose set stops being open after its check fails with the
// set's reason; the set's rows stay, and no success is told.
TEST_F(SetGoneMidCommand, EachCommandFailsWithTheSetsReasonAndDoesNothing) {
  const std::vector<Case> cases = {
      {32793, {"套账2", "bk2.mdb", "1", "Y"}, 2, Cut::kAtTheQuestion, "套账备份失败："},
      {32794, {"bk2.mdb", "套账2", "1", "Y"}, 2, Cut::kAtTheQuestion, "套账导入失败："},
      {32802, {"套账2", "1", "Y"}, 2, Cut::kAtTheQuestion, "数据清除失败："},
      {32804, {"套账1", "套账2", "1", "Y"}, 2, Cut::kAtTheQuestion, "基础数据复制失败："},
      {32806, {"套账2", "items.txt", "1"}, 2, Cut::kAfterTheCheck, "存货档案失败："},
      {32815, {"套账2", "1", "Y"}, 2, Cut::kAtTheQuestion, "计算待入库存量失败："},
      {32813, {"套账2", "新名称", "1"}, 2, Cut::kAfterTheCheck, "重新设置公司名称失败："},
      {32800, {"套账2", "1", "Y"}, 2, Cut::kAtTheQuestion, "重新设置单据号失败："},
      {32812, {"套账2", "", "", "1", "Y"}, 2, Cut::kAtTheQuestion, "重新开始财务系统失败："},
      {32801, {"套账2", "公司", "ADMIN", "管理员", "pw", "pw", "1", "Y"}, 2, Cut::kAtTheQuestion, "套账初始化失败："},
      {32811,
       {"07", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "1"},
       1,
       Cut::kAfterTheCheck,
       "自动备份设置失败："},
  };
  testshell::WriteFile(m_dir + "/bk2.mdb", "an earlier backup");
  testshell::WriteFile(m_dir + "/items.txt", "000001,item,model,pc,brand\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failure);
    Start();
    m_written.clear();
    Run(c);
    const std::string reason = std::string(c.failure) + "套账" + std::to_string(c.cutSet) + "未打开: ";
    EXPECT_NE(m_written.find(reason), std::string::npos) << m_written;
    EXPECT_EQ(m_written.find("成功"), std::string::npos) << m_written;
    EXPECT_EQ(m_written.find("完成"), std::string::npos) << m_written;
    for (int32_t set : {1, 2}) {
      EXPECT_EQ(CountRows(SetFile(set), "select * from UserInfo where userid = 'kept'"), 1) << set;
      EXPECT_EQ(CountRows(SetFile(set), "select * from Inventory"), 0) << set;
    }
    EXPECT_EQ(testshell::ReadFile(m_dir + "/bk2.mdb"), "an earlier backup");
    EXPECT_EQ(CountRows(SetFile(1), "select * from GlobalConfig where content = '07'"), 0) << "no setting saved";
    Stop();
  }
}

// A backup whose set is open when the copy starts and whose first statement
// meets the cut fails with the database's error, its target as it stood.
TEST_F(SetGoneMidCommand, ABackupWhoseCopyMeetsTheCutKeepsItsTarget) {
  Start();
  testshell::WriteFile(m_dir + "/bk2.mdb", "an earlier backup");
  Run({32793, {"套账2", "bk2.mdb", "1", "Y"}, 2, Cut::kAtTheCopy, "套账备份失败："});
  EXPECT_NE(m_written.find("套账备份失败：server closed the connection unexpectedly"), std::string::npos) << m_written;
  EXPECT_EQ(m_written.find("套账备份成功"), std::string::npos) << m_written;
  EXPECT_EQ(testshell::ReadFile(m_dir + "/bk2.mdb"), "an earlier backup");
}

// A named set that is not open when the dialog checks it is refused with
// why, the dialog asking again, nothing asked to go on.
TEST_F(SetGoneMidCommand, ABackupOfANamedSetThatIsNotOpenIsRefusedWithWhy) {
  Start();
  Run({32793, {"套账2", "bk2.mdb", "1", "", "", "2"}, 2, Cut::kBeforeTheCommand, ""});
  EXPECT_NE(m_written.find("套账2未打开: 正在连接数据源\n[确定]"), std::string::npos) << m_written;
  EXPECT_EQ(m_written.find("吗？"), std::string::npos) << m_written;
  EXPECT_FALSE(std::filesystem::exists(m_dir + "/bk2.mdb"));
}

}  // namespace
