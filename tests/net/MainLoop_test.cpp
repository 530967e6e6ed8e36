// Sanitizer runs: address thread
#include <gtest/gtest.h>

#include "msg/LogView.h"
#include "net/MainLoop.h"

namespace {

class MainLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_mainLoop.SetOfflineRecorder([this](const std::string& user, int32_t set) {
      m_marked.push_back(user + "," + std::to_string(set));
      return set != 7;  // account set 7 is not open
    });
    m_mainLoop.SetLogFileWriter([this](std::string_view entry) { m_logFile.emplace_back(entry); });
  }
  // Runs the loop on this thread until the events posted so far are handled.
  void RunPosted() {
    m_mainLoop.Quit();
    m_mainLoop.Run();
  }

  CMainLoop m_mainLoop;
  std::vector<std::string> m_marked;
  std::vector<std::string> m_logFile;
};

TEST_F(MainLoopTest, OneNoticeTakesEveryWaitingLogoutInOrder) {
  m_mainLoop.PostUiText(" ");  // a wake-up only
  m_mainLoop.PostUiText("22u1,2");
  m_mainLoop.PostUiText("22,0");    // a connection that never logged in
  m_mainLoop.PostUiText("22x,20");  // outside 1 to 19
  m_mainLoop.PostUiText("22u2,7");  // a set that is not open
  m_mainLoop.PostUiText("22,3");    // a refused login: empty user id
  m_mainLoop.PostUiText("33ignored");
  m_mainLoop.PostUiText(
      "22u\x01"
      "3, 4,junk");
  RunPosted();
  EXPECT_EQ(m_marked, (std::vector<std::string>{"u1,2", "u2,7", ",3",
                                                "u\x01"
                                                "3,4"}));
  ASSERT_EQ(m_logFile.size(), 3u);
  EXPECT_EQ(m_logFile[0].substr(0, 2), "\r\n");
  EXPECT_EQ(m_logFile[0].substr(2 + 17), "   " + std::string("    u1    离线"));
  EXPECT_EQ(m_logFile[1].substr(2 + 17), "   " + std::string("        离线"));
  // Control bytes of a name never reach the log.
  EXPECT_EQ(m_logFile[2].substr(2 + 17), "   " + std::string("    u 3    离线"));
  const std::string& view = m_mainLoop.LogView().Text();
  std::string newest = " " + std::string("    u 3    离线") + "\r\n";
  EXPECT_EQ(view.substr(17, newest.size()), newest);
  EXPECT_LT(view.find("u1"), std::string::npos);
}

// The notice of a connection's end records the name as the connection
// carried it, less its leading blanks and line ends, whatever it holds: the
// notices' separators within it neither cut it nor name another user or set.
TEST_F(MainLoopTest, TheLogoutNoticeOfANameRecordsThatNameWhole) {
  const std::pair<const char*, const char*> names[] = {
      {"u7", "u7"},       {" \tu7 \r\n", "u7 \r\n"}, {"", ""},         {" \r\n", ""},
      {"a,3", "a,3"},     {"a;22u3,4", "a;22u3,4"},  {"%2C%", "%2C%"}, {"用户;,%", "用户;,%"},
      {"a,b;c", "a,b;c"},
  };
  for (const auto& [name, recorded] : names) m_mainLoop.PostUiText(LogoutNotice(name, 5));
  RunPosted();
  std::vector<std::string> expected;
  for (const auto& [name, recorded] : names) expected.push_back(std::string(recorded) + ",5");
  EXPECT_EQ(m_marked, expected);
  ASSERT_EQ(m_logFile.size(), std::size(names));
  for (std::size_t i = 0; i < std::size(names); ++i) {
    EXPECT_TRUE(m_logFile[i].ends_with("   " + OfflineLogLine(names[i].second))) << m_logFile[i];
  }
}

TEST_F(MainLoopTest, ConsoleCommandsAndTimerTicksRunOnTheLoop) {
  std::vector<std::string> ran;
  m_mainLoop.SetTimerHandler([&](unsigned id) { ran.push_back("timer " + std::to_string(id)); });
  m_mainLoop.PostConsoleCommand([&] { ran.push_back("command"); });
  m_mainLoop.PostTimer(6);
  RunPosted();
  EXPECT_EQ(ran, (std::vector<std::string>{"command", "timer 6"}));
}

}  // namespace
