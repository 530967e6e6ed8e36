/*
 * Checks the log text, which grows at its front: PrependLogLine puts a stamped line before the old
 * text, and CLogView keeps such a text and hands it to a listener.
 */
#include <gtest/gtest.h>

#include "msg/LogView.h"

namespace {

TEST(LogView, NewestLineFirst) {
  std::string log = PrependLogLine("", "20240101-10:00:00", "first");
  log = PrependLogLine(log, "20240101-10:00:05", "second");
  EXPECT_EQ(log, "20240101-10:00:05 second\r\n20240101-10:00:00 first\r\n");
}

TEST(LogView, KeepsAtMost3000BytesCuttingTheOldestLine) {
  // The 2990 old bytes and the 40 new ones make 3030, so 30 bytes go from the end and 2960 remain.
  std::string old(2990, 'o');
  std::string line(40 - 17 - 1 - 2, 'n');  // a new entry of 40 bytes in all
  std::string log = PrependLogLine(old, "20240101-10:00:00", line);
  ASSERT_EQ(log.size(), 3000u);
  EXPECT_EQ(log.substr(0, 40), "20240101-10:00:00 " + line + "\r\n");
  EXPECT_EQ(log.substr(40), std::string(2960, 'o'));
}

TEST(LogView, AppendLineUpdatesTheViewAndTellsTheListener) {
  CLogView view;
  std::string seen;
  view.SetChangeListener([&](const std::string& text) { seen = text; });
  view.AppendLine("    u1    离线");
  view.SetChangeListener(nullptr);
  EXPECT_EQ(seen, view.Text());
  // The stamp takes 17 bytes and the blank after it one, so the appended line starts at 18.
  EXPECT_EQ(view.Text().substr(18), "    u1    离线\r\n");
}

}  // namespace
