// The lines of the requests refused because their set is not open: one at
// the start of an outage and for each new cause, the rest counted, the count
// told when the set serves again and at most once a minute meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/AccountSets.h"
#include "service/SetRefusals.h"

namespace {

using Clock = CSetRefusals::Clock;

TEST(SetRefusals, AnOutageIsToldOnceAndItsRefusalsCounted) {
  std::vector<std::string> lines;
  CSetRefusals refusals([&](std::string_view line) { lines.emplace_back(line); });
  const CSetNotOpenError connecting(2, SetState::kConnecting, "正在连接数据源");
  const CSetNotOpenError refused(2, SetState::kConnecting, "connection refused");
  const CSetNotOpenError otherSet(3, SetState::kClosed, "file locked");
  const Clock::time_point start{};
  const std::string first = "database error, request answered as failed, the set's next ones counted: ";

  for (int request = 0; request < 500; ++request)
    refusals.Refused(connecting, start + std::chrono::milliseconds(request));
  refusals.Refused(otherSet, start);
  EXPECT_EQ(lines,
            (std::vector<std::string>{first + "套账2未打开: 正在连接数据源", first + "套账3未打开: file locked"}));

  lines.clear();
  refusals.Refused(connecting, start + std::chrono::seconds(59));
  EXPECT_EQ(lines, std::vector<std::string>{}) << "within the minute";
  refusals.Refused(connecting, start + std::chrono::seconds(61));
  EXPECT_EQ(lines, std::vector<std::string>{
                       "database error, 501 more requests answered as failed: 套账2未打开: 正在连接数据源"});

  lines.clear();
  refusals.Refused(connecting, start + std::chrono::seconds(62));
  refusals.Refused(refused, start + std::chrono::seconds(63));
  refusals.Refused(refused, start + std::chrono::seconds(64));
  EXPECT_EQ(lines,
            (std::vector<std::string>{"database error, 1 more requests answered as failed: 套账2未打开: 正在连接数据源",
                                      first + "套账2未打开: connection refused"}))
      << "a new cause tells the count of the one before";

  lines.clear();
  refusals.Served(2);
  refusals.Served(2);
  refusals.Served(3);
  EXPECT_EQ(lines, std::vector<std::string>{"database error, 1 more requests answered as failed before the set served "
                                            "again: 套账2未打开: connection refused"})
      << "set 3 had no refusal after its first";

  lines.clear();
  refusals.Refused(refused, start + std::chrono::seconds(70));
  EXPECT_EQ(lines, std::vector<std::string>{first + "套账2未打开: connection refused"}) << "a new outage";
}

}  // namespace
