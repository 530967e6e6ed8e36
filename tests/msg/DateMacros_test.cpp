/*
 * Runs ExpandDateMacros over query texts with a fixed today and compares the whole rewritten text,
 * so both the replaced macro and the parts that must stay are checked. The last test leaves the
 * date out and expects the current day instead.
 */
#include <gtest/gtest.h>

#include "msg/DateMacros.h"
#include "msg/TextHelpers.h"

namespace {

const char* kToday = "2024-03-05";

// Shifts count months of thirty days: 7 days before 2024-03-05 is day -2, which becomes day 28 of
// February. A macro left open can run on to a later 天 with its quote, so the text between is
// swallowed too, as in the case that gives 2024-03-02.
TEST(DateMacros, ReplaceTheFirstMacroOfEachKeyword) {
  struct Case {
    std::string sql;
    std::string expanded;
  } cases[] = {
      {R"(select * from t where d > "QX推前7天")", R"(select * from t where d > "2024-02-28")"},
      {R"(select * from t where d < "QX推后30天")", R"(select * from t where d < "2024-04-05")"},
      {R"(select * from t where d > "QX推前10天" and d < "QX推后1天")",
       R"(select * from t where d > "2024-02-25" and d < "2024-03-06")"},
      {R"(select * from t where d < "QX推后1天" and d > "QX推前5天")",
       R"(select * from t where d < "2024-03-06" and d > "2024-02-30")"},
      {R"(where a > "QX推前1天" or b > "QX推前2天")", R"(where a > "2024-03-04" or b > "QX推前2天")"},
      {R"(where a > "QX推前1,0天")", R"(where a > "2024-02-25")"},
      {R"(where a > "QX推前-3天")", R"(where a > "2024-03-08")"},
      {R"(where a > "QX推前x天")", R"(where a > "2024-03-05")"},
      {R"(where a like "QX推前0天*")", R"(where a like "QX推前0天*")"},
      {R"(where a > "QX推前3" and b = "天")", R"(where a > "2024-03-02")"},
      {R"(where a > "QX推前天")", R"(where a > "QX推前天")"},
      {R"(where a > "QX推前3" and b < "QX推后2")", R"(where a > "QX推前3" and b < "QX推后2")"},
      {R"(where b < "QX推后2天" and a > "QX推前3")", R"(where b < "QX推后2天" and a > "QX推前3")"},
      {R"(where a > 'QX推前3天")", R"(where a > 'QX推前3天")"},
      {R"("QX推前3天")", R"("QX推前3天")"},
      {"select 1", "select 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandDateMacros(c.sql, kToday), c.expanded) << c.sql;
}

TEST(DateMacros, UseTodayByDefault) { EXPECT_EQ(ExpandDateMacros(R"(d = "QX推后0天")"), "d = \"" + TodayIso() + "\""); }

}  // namespace
