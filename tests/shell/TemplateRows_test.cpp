// The rows that a new template is given: a chart of accounts of company 001
// whose codes the initialisation can widen, and check items of INSIDESP.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "db/SeedRows.h"
#include "records/account/CACCheckRec.h"
#include "records/account/CAccountRec.h"
#include "shell/TemplateRows.h"

namespace {

// The result points into the caller's vector, so it holds only while that vector lives unchanged.
// A table without a section gives null, which the tests rule out before they read the rows.
const SeedSection* SectionOf(const std::vector<SeedSection>& sections, std::string_view table) {
  for (const SeedSection& section : sections) {
    if (table == section.table->table) return &section;
  }
  return nullptr;
}

TEST(TemplateRows, TheChartHasLevelOneCodesOfFourDigitsInSixClassesAndTheirLevelTwoAccounts) {
  const std::vector<SeedSection> sections = ParseSeedRows(TemplateRowsText());
  const SeedSection* chart = SectionOf(sections, "Account");
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->company, "001");
  const std::map<char, std::string> classes = {{'1', "资产"}, {'2', "负债"}, {'3', "共同"},
                                               {'4', "权益"}, {'5', "成本"}, {'6', "损益"}};
  std::set<std::string> codes, levelOne;
  std::set<char> classesSeen;
  for (const auto& row : chart->rows) {
    // The cast is unchecked: it relies on the section of table "Account" holding CAccountRec rows.
    const auto& account = static_cast<const CAccountRec&>(*row);
    SCOPED_TRACE(account.AccountCode);
    EXPECT_TRUE(codes.insert(account.AccountCode).second) << "twice";
    EXPECT_TRUE(account.AccountCode.size() == 4 || account.AccountCode.size() == 6);
    EXPECT_EQ(account.AccountCode.find_first_not_of("0123456789"), std::string::npos);
    // This must stop the test, since at() below throws for a first character that is no class; an
    // empty code ends here too.
    ASSERT_EQ(classes.count(account.AccountCode[0]), 1u);
    EXPECT_EQ(account.Prop, classes.at(account.AccountCode[0]));
    EXPECT_FALSE(account.AccountName.empty());
    classesSeen.insert(account.AccountCode[0]);
    // levelOne fills during this same pass, so order counts: "222101" looks up "2221" and fails if
    // that row comes later.
    if (account.AccountCode.size() == 4) levelOne.insert(account.AccountCode);
    else EXPECT_EQ(levelOne.count(account.AccountCode.substr(0, 4)), 1u) << "follows its level-one account";
  }
  // Only keys of the class map get into classesSeen, so equal sizes mean that each of the six
  // classes has an account.
  EXPECT_EQ(classesSeen.size(), classes.size());
  EXPECT_GT(codes.size(), levelOne.size()) << "level-two accounts too";
  for (const char* usual :
       {"1001", "1002", "1122", "1403", "1601", "2202", "2221", "4001", "4103", "5001", "6001", "6602", "222101"}) {
    EXPECT_EQ(codes.count(usual), 1u) << usual;
  }
}

TEST(TemplateRows, CheckItemsAreKeptUnderInsidesp) {
  const std::vector<SeedSection> sections = ParseSeedRows(TemplateRowsText());
  const SeedSection* items = SectionOf(sections, "ACCheck");
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->company, "INSIDESP");
  // Without a minimum here, a section with no rows would pass the loop below unchecked.
  EXPECT_GE(items->rows.size(), 3u);
  for (const auto& row : items->rows) EXPECT_FALSE(static_cast<const CACCheckRec&>(*row).CheckName.empty());
}

}  // namespace
