// Seed rows: the text of sections, columns and rows read into records, its
// faults reported with their line, and the rows given to a real database
// file only where their company has none yet.
#include <gtest/gtest.h>

#include "db/AccountSetDb.h"
#include "db/SeedRows.h"
#include "platform/Dao.h"
#include "platform/Schema.h"
#include "records/account/CACCheckRec.h"
#include "records/account/CAccountRec.h"
#include "support/ServerProcess.h"

namespace {

// Three rows in all, two for Account and one for ACCheck; the fill test below counts on that
// number. CRLF and LF line ends are mixed, and a comment and a blank line come before the first
// header, so the parser has to pass over both.
const char kSeed[] =
    "# a comment\r\n"
    "\n"
    "[Account 001]\n"
    "AccountCode\tAccountName\tDrCr\tItemCode\n"
    "1001\t库存现金\t1\tAB\n"
    "100201\t基本户\r\n"
    "[ACCheck INSIDESP]\n"
    "CheckCode\tCheckName\n"
    "01\t客户往来\n";

TEST(SeedRows, SectionsBecomeRecordsOfTheirTablesWithTheSectionsCompany) {
  std::vector<SeedSection> sections = ParseSeedRows(kSeed);
  // The asserts on the sizes stop the test before the indexing below could run past the end.
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_STREQ(sections[0].table->table, "Account");
  ASSERT_EQ(sections[0].rows.size(), 2u);
  // The cast is unchecked, so it holds only while this section's records are those of Account.
  const auto& first = static_cast<const CAccountRec&>(*sections[0].rows[0]);
  EXPECT_EQ(first.AccountCode, "1001");
  // The company comes from the header "[Account 001]"; a CompCode column in the text is refused,
  // as the fault cases show.
  EXPECT_EQ(first.CompCode, "001");
  EXPECT_EQ(first.AccountName, "库存现金");
  EXPECT_EQ(first.DrCr, 1);
  EXPECT_EQ(first.ItemCode, "AB");
  // A row that ends early keeps a new record's values after its last one.
  const auto& second = static_cast<const CAccountRec&>(*sections[0].rows[1]);
  EXPECT_EQ(second.AccountName, "基本户");
  // The row "100201" gives two values for four columns, so DrCr and ItemCode are never set from
  // the text.
  EXPECT_EQ(second.DrCr, 0);
  EXPECT_EQ(second.ItemCode, "");
  const auto& item = static_cast<const CACCheckRec&>(*sections[1].rows[0]);
  EXPECT_EQ(item.CompCode, "INSIDESP");
  EXPECT_EQ(item.CheckName, "客户往来");
}

TEST(SeedRows, FaultsOfTheTextNameTheirLine) {
  struct Case {
    const char *text, *fault;
  } cases[] = {
      {"1001\n", "line 1: a row before the first section"},
      {"[Acount 001]\nAccountCode\n", "line 1: no table Acount"},
      {"[Account]\nAccountCode\n", "line 1: the section names no company"},
      {"[Account 001\n", "line 1: a section header"},
      {"[ACVouchers 001]\n", "line 1: the table has no CompCode"},
      {"[Account 001]\nAccountCode\tName\n", "line 2: no column Name"},
      {"[Account 001]\nCompCode\n", "line 2: no column CompCode"},
      {"[Account 001]\nAccountCode\n1001\t1\n", "line 3: more values than columns"},
      {"[Account 001]\nItemCode\nABC\n", "line 3: a value is wider than its column"},
      {"[Account 001]\n[ACCheck 001]\nCheckCode\n", "line 2: the section before names no columns"},
      {"[Account 001]\n", "the section names no columns"},
  };
  // Each fault is looked for as a part of the message, so words around it may change. The last
  // case has no line number, as that fault shows only at the end of the text.
  for (const Case& c : cases) {
    try {
      ParseSeedRows(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const CSeedTextError& error) {
      EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
    }
  }
}

TEST(SeedRows, RowsGoOnlyWhereTheirCompanyHasNoneYet) {
  const std::string file = testshell::MakeProgramDir("seedrows") + "/SampleData.mdb";
  {
    CDaoDatabase created;
    created.Create(file);
    CreateMissingTables(created, RecordSchemas());
    // This row has the seed's CheckCode but another company. A check that asked only whether
    // ACCheck is empty would skip the seed's row and give 2 below, not 3.
    created.Execute("insert into ACCheck (CheckCode, CompCode, CheckName) values ('01', 'OTHER', 'other')");
  }
  CAccountSetDb database;
  database.OpenDao(file);
  const std::vector<SeedSection> sections = ParseSeedRows(kSeed);
  EXPECT_EQ(FillMissingSeedRows(database, sections), 3) << "another company's rows count for nothing";
  database.Execute("update Account set AccountName = 'changed' where AccountCode = '1001'");
  // One of the two rows of company 001 stays, so the company still has rows and the deleted one is
  // not brought back.
  database.Execute("delete from Account where AccountCode = '100201'");
  EXPECT_EQ(FillMissingSeedRows(database, sections), 0) << "the administrator's changes stay";
  EXPECT_EQ(testshell::CountRows(file, "select * from Account where AccountName = 'changed'"), 1);
  EXPECT_EQ(testshell::CountRows(file, "select * from Account"), 1);
  database.Execute("delete from Account");
  // With no Account row left, both come back. ACCheck still holds its INSIDESP row and gets no
  // second one, hence 2 and not 3.
  EXPECT_EQ(FillMissingSeedRows(database, sections), 2);
  EXPECT_EQ(testshell::CountRows(file, "select * from ACCheck where CompCode = 'INSIDESP'"), 1);
}

}  // namespace
