// The initialisation of an account set without its dialogs: the checks of
// the dialogs' OK, the day count and the widening of template codes, and the
// rows that each step writes into a real database file, read from a real
// template.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "db/AccountSetDb.h"
#include "platform/Dao.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "records/Catalog.h"
#include "records/account/CACCheckRec.h"
#include "records/account/CAccountRec.h"
#include "records/account/CPeriodRec.h"
#include "records/system/CUserInfoRec.h"
#include "shell/AccountSetInit.h"
#include "support/ServerProcess.h"

namespace {

using testshell::CountRows;

// The five texts are placed by position and share one type, so swapping two arguments still
// compiles. Keep the order: company name, administrator id, administrator name, password,
// confirmation.
InitStep1Entries Step1(std::string companyName, std::string adminId, std::string adminName, std::string password,
                       std::string confirmation) {
  return {std::move(companyName), std::move(adminId), std::move(adminName), std::move(password),
          std::move(confirmation)};
}

// CheckStep1 answers with the refusal text, or an empty string when the entries pass, and rewrites
// passing entries in place. Blanks at the ends go before anything is compared: " pw " matches its
// confirmation "pw", and an id or password of blanks alone counts as missing.
TEST(InitStep1Check, RefusesAsTheDialogDoesAndNormalisesWhatPasses) {
  const std::string name30(30, 'n'), id15(15, 'u'), pw24(24, 'p'), company40(40, 'c');
  // The literals with "\x81" are split because a hex escape takes in every hex digit after it, and
  // "a" is one: written together, "\x81ay" would not be the two bytes 0x81 and "a".
  struct Case {
    InitStep1Entries entries;
    std::string refusal;
    // Defaults let a row that expects a refusal leave these out; they are compared only for rows
    // that pass.
    std::string storedId = "", storedPassword = "";
  } cases[] = {
      {Step1("", "  admin ", "", " pw ", "pw"), "", "ADMIN", "pw"},
      {Step1("", "   ", "", "pw", "pw"), "管理员用户名必填"},
      {Step1("", "a", "", " \t", " "), "管理员密码必填"},
      {Step1("", "a", "", "pw", "pW"), "管理员密码确认失败"},
      // The widths of the columns: exactly the width passes, one byte more is refused.
      {Step1(company40, id15, name30, pw24, pw24), "", std::string(15, 'U'), pw24},
      {Step1(company40 + "c", "a", "", "pw", "pw"), "公司名称长度不能超过40字节"},
      {Step1("", id15 + "u", "", "pw", "pw"), "管理员用户名长度不能超过15字节"},
      {Step1("", "a", name30 + "n", "pw", "pw"), "管理员姓名长度不能超过30字节"},
      {Step1("", "a", "", pw24 + "p", pw24 + "p"), "管理员密码长度不能超过24字节"},
      // The login text cuts its parts at every ".": the user id and the
      // password cannot hold one; the company and the full name, which no
      // login carries, can.
      {Step1("", "AD.MIN", "", "pw", "pw"), "管理员用户名不能含有\".\""},
      {Step1("", "a", "", "p.w", "p.w"), "管理员密码不能含有\".\""},
      {Step1("公司.", "a-b", "A.B", "p,w", "p,w"), "", "A-B", "p,w"},
      // Only ASCII letters become capitals: the second byte of a double-byte
      // character ("\x81" "a") stays as it is.
      {Step1("",
             "x\x81"
             "ay",
             "", "pw", "pw"),
       "",
       "X\x81"
       "aY",
       "pw"},
  };
  // The loop takes each case by non-const reference, since CheckStep1 changes the entries that are
  // compared afterwards.
  for (Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    EXPECT_EQ(CheckStep1(c.entries), c.refusal);
    if (!c.refusal.empty()) continue;
    EXPECT_EQ(c.entries.adminId, c.storedId);
    EXPECT_EQ(c.entries.password, c.storedPassword);
  }
}

// The bounds are tested from both sides: years 2000 and 3010 pass while 1999 and 3011 are refused,
// and periods 1 and 12 pass while 0 and 13 are refused. The additional code is measured in bytes
// after trimming: " \xb0\xa1 " has four bytes, two of them blanks, and passes, while "ABC" is
// refused.
TEST(InitStep2Check, RefusesPeriodYearAndAdditionalCodeOutOfRange) {
  struct Case {
    const char *year, *period, *extra, *refusal;
  } cases[] = {
      {"2000", "1", "", ""},
      {"3010", "12", "AB", ""},
      {" 2006x ", " 3 ", " \xb0\xa1 ", ""},  // one double-byte character is two bytes
      {"2008", "0", "", "会计期间不正确"},
      {"2008", "13", "", "会计期间不正确"},
      {"1999", "5", "", "会计年份不正确"},
      {"3011", "5", "", "会计年份不正确"},
      {"2008", "5", "ABC", "附加码长度不能超过二"},
  };
  for (const Case& c : cases) {
    InitStep2Entries entries;
    entries.year = c.year;
    entries.period = c.period;
    entries.extraCode = c.extra;
    EXPECT_EQ(CheckStep2(entries), c.refusal) << c.year << " " << c.period << " " << c.extra;
  }
  // The table above compares only the refusal text; this part looks at what the check leaves in
  // the entries. Only the outer blanks go: the "x" after the digits stays in the year and is
  // stored with it by step two.
  InitStep2Entries trimmed;
  trimmed.year = " 2006x ";
  trimmed.period = " 3 ";
  ASSERT_EQ(CheckStep2(trimmed), "");
  EXPECT_EQ(trimmed.year, "2006x");
  EXPECT_EQ(trimmed.period, "3");
}

// The year 2100 tells this rule from the Gregorian calendar, which gives that February 28 days:
// 2100 divides by four, so 29 is expected. A month outside 1 to 12 has 0 days.
TEST(InitStep2Check, DaysInMonthCountsEveryFourthYearAsALeapYear) {
  struct Case {
    int32_t year, month, days;
  } cases[] = {{2008, 2, 29}, {2007, 2, 28},  {2100, 2, 29},  {2000, 2, 29}, {2007, 1, 31},
               {2007, 4, 30}, {2007, 12, 31}, {2007, 11, 30}, {2007, 0, 0},  {2007, 13, 0}};
  for (const Case& c : cases) EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

// The first four bytes are the first level and the rest is filled with zeros on the left up to the
// length: "10025" with 3 is "1002" and "5", which becomes "1002005". A rest already that long
// stays, as in "10020001", and so does a code of four bytes or fewer. The grade is 1 up to four
// bytes and 2 beyond, and the class is the first byte.
TEST(InitStep3Codes, SecondLevelCodesAreWidenedToTheChosenLength) {
  struct Case {
    const char* code;
    int32_t length;
    const char *widened, *cclass;
    int32_t grade;
  } cases[] = {
      {"1001", 3, "1001", "1", 1},
      {"100201", 3, "1002001", "1", 2},
      {"1002001", 3, "1002001", "1", 2},
      {"10020001", 3, "10020001", "1", 2},
      {"100201", 2, "100201", "1", 2},
      {"10025", 3, "1002005", "1", 2},
      {"100201", 0, "100201", "1", 2},
      {"12", 3, "12", "1", 1},
      {"\xd3\xa6\xca\xd5"
       "01",
       3,
       "\xd3\xa6\xca\xd5"
       "001",
       "\xd3", 2},  // the first byte of a double-byte character
  };
  for (const Case& c : cases) {
    InitAccountCode code = WidenAccountCode(c.code, c.length);
    EXPECT_EQ(code.code, c.widened) << c.code << " " << c.length;
    EXPECT_EQ(code.cclass, c.cclass) << c.code;
    EXPECT_EQ(code.grade, c.grade) << c.code;
  }
  // A length beyond the column's width gives a code that no save accepts,
  // without building a code of that length.
  CAccountRec account;
  account.AccountCode = WidenAccountCode("100201", 2000000000).code;
  EXPECT_EQ(account.CheckLengths(), 0);
}

// A set file and a template file, both with the whole schema.
class InitSteps : public testing::Test {
 protected:
  // The directory has to be set first, because NewFile builds its paths from it. It is named after
  // the running test.
  void SetUp() override {
    m_dir = testshell::MakeProgramDir(testing::UnitTest::GetInstance()->current_test_info()->name());
    m_set.OpenDao(NewFile("data1.mdb"));
    m_template.OpenDao(NewFile("SampleData.mdb"));
  }

  // The local database object that creates the file and its tables is gone before the caller opens
  // the returned path.
  std::string NewFile(const std::string& name) {
    CDaoDatabase file;
    file.Create(m_dir + "/" + name);
    CreateMissingTables(file, RecordSchemas());
    return m_dir + "/" + name;
  }
  // Counts go by the path of the set's file rather than through m_set, so what is checked is the
  // stored rows, not what the object under test holds.
  long Rows(const std::string& sql) { return CountRows(m_dir + "/data1.mdb", sql); }
  long TableRows(const char* table) { return Rows(std::string("select * from ") + table); }

  // The name is made from the code, so that a copied row can be traced to its template row, and
  // the two values of 1 are there to be found again in the set.
  void AddTemplateAccount(const char* code, const char* company = "001") {
    CAccountRec account;
    account.AccountCode = code;
    account.CompCode = company;
    account.AccountName = std::string("name of ") + code;
    account.DrCr = 1;
    account.br = 1;
    m_template.Save(account);
  }
  void AddTemplateCheckItem(const char* code, const char* company) {
    CACCheckRec item;
    item.CheckCode = code;
    item.CompCode = company;
    item.CheckName = "item";
    item.Prop = "p";
    m_template.Save(item);
  }

  // The number of rows in every table that holds any.
  std::map<std::string, long> FilledTables() {
    // Empty tables are left out, so comparing the whole map also shows that a step put no row into
    // any other table of the catalog.
    std::map<std::string, long> filled;
    for (const TableEntry& table : CatalogTables()) {
      long rows = TableRows(table.name);
      if (rows != 0) filled[table.name] = rows;
    }
    return filled;
  }

  std::string m_dir;
  CAccountSetDb m_set{1};
  CAccountSetDb m_template{0};
};

TEST_F(InitSteps, StepOneEmptiesTheSetAndWritesCompanyAdministratorAndMark) {
  // This row is there to be removed: the expected map has no Customer entry.
  m_set.Execute("insert into Customer (CusCode, CompCode) values ('C1', '001')");
  InitStep1Entries entries = Step1("", " admin ", "Admin", " secret ", "secret");
  // The check comes before the write because it also normalises: the row queried below holds
  // "ADMIN" and "secret", not the texts with blanks typed above.
  ASSERT_EQ(CheckStep1(entries), "");
  WriteStep1(m_set, entries);
  EXPECT_EQ(FilledTables(), (std::map<std::string, long>{{"Company", 1}, {"GlobalConfig", 1}, {"UserInfo", 1}}));
  EXPECT_EQ(Rows("select * from Company where CompCode = '001' and CompName = ''"), 1) << "an empty name is kept";
  EXPECT_EQ(Rows("select * from UserInfo where userid = 'ADMIN' and CompCode = '001' and username = 'Admin' and "
                 "status = '正常' and userright = '一级' and userpassword = 'secret' and active = ''"),
            1);
  EXPECT_EQ(
      Rows("select * from GlobalConfig where mainid = 'X' and subid = 'Y' and CompCode = 'Z' and content = 'auto'"), 1);
}

TEST_F(InitSteps, StepOneThatCannotWriteItsAdministratorLeavesTheSetAsItWas) {
  m_set.Execute("insert into Customer (CusCode, CompCode) values ('C1', '001')");
  // The id has 16 bytes and its column takes 15. CheckStep1 would refuse it, so it is left out
  // here to let the write itself fail.
  InitStep1Entries tooWide = Step1("", std::string(16, 'A'), "", "pw", "pw");  // past the dialog's check
  EXPECT_THROW(WriteStep1(m_set, tooWide), CDbError);
  // The customer is still there and no Company row remains, so the emptying and the writes before
  // the failure are undone together.
  EXPECT_EQ(FilledTables(), (std::map<std::string, long>{{"Customer", 1}}));
}

TEST_F(InitSteps, StepTwoWritesTheYearItsPeriodsAndTheCodeRules) {
  InitStep2Entries entries;
  entries.year = " 2008x ";
  entries.period = " 3 ";
  // Index 1 is the second level: the 5 comes back from SecondLevelLength and as the second number
  // of the stored "4,5,2,2,2,2", whose other numbers are the defaults.
  entries.lengths[1] = "5";
  entries.yearInNumber = "N";
  entries.extraCode = "AB";
  ASSERT_EQ(CheckStep2(entries), "");
  WriteStep2(m_set, entries);
  EXPECT_EQ(SecondLevelLength(entries), 5);
  EXPECT_EQ(FilledTables(), (std::map<std::string, long>{{"GenericDefine", 1}, {"GlobalConfig", 5}, {"Period", 12}}));
  // Each row is mainid, subid and content. The period is stored as typed in "period" but with two
  // digits in "initial", where "2008x" and 3 give "2008x03". These five rows account for the whole
  // GlobalConfig count above.
  const char* settings[][3] = {{"account", "status", "1"},
                               {"account", "initial", "2008x03"},
                               {"account", "year", "2008x"},
                               {"account", "period", "3"},
                               {"AccountLength", "Length", "4,5,2,2,2,2"}};
  for (const auto& s : settings) {
    EXPECT_EQ(Rows(std::string("select * from GlobalConfig where CompCode = '001' and mainid = '") + s[0] +
                   "' and subid = '" + s[1] + "' and content = '" + s[2] + "'"),
              1)
        << s[0] << " " << s[1];
  }
  EXPECT_EQ(Rows("select * from GlobalConfig where mainid = 'AccountLength' and tt = '6'"), 1);
  EXPECT_EQ(Rows("select * from GenericDefine where DefineCode = 'VCode Set' and DefineType = 'rule' and "
                 "CompCode = '001' and DefineName = 'NYYAB'"),
            1);
  // Months before the start period are closed (2), the others open (1).
  struct Month {
    // The sample takes both months before the start period 3, the start itself, the month after it
    // and the last one; the count of 12 above covers the rest. February ends on the 29th, as 2008
    // divides by four.
    const char *period, *start, *end;
    int status;
  } months[] = {{"01", "2008-01-01", "2008-01-31", 2},
                {"02", "2008-02-01", "2008-02-29", 2},
                {"03", "2008-03-01", "2008-03-31", 1},
                {"04", "2008-04-01", "2008-04-30", 1},
                {"12", "2008-12-01", "2008-12-31", 1}};
  for (const Month& m : months) {
    EXPECT_EQ(Rows(std::string("select * from Period where PeriodType = '11' and CompCode = '001' and Period = '") +
                   m.period + "' and StartDate = '" + m.start + "' and EndDate = '" + m.end +
                   "' and Status = " + std::to_string(m.status) + " and SecondStatus = " + std::to_string(m.status)),
              1)
        << m.period;
  }
}

TEST_F(InitSteps, StepThreeCopiesTheTemplatesChartAndCheckItemsAndWritesTheVoucherTypes) {
  AddTemplateAccount("1001");
  AddTemplateAccount("100201");
  AddTemplateAccount("1002001");  // becomes the same code as 100201: one row stays
  AddTemplateAccount("10020001");
  AddTemplateAccount("2001", "002");  // another company's: not copied
  AddTemplateCheckItem("01", "INSIDESP");
  AddTemplateCheckItem("02", "INSIDESP");
  AddTemplateCheckItem("09", "001");  // not copied
  // With length 3 the four accounts of company "001" give three codes: "1001", "1002001" twice and
  // "10020001".
  WriteStep3(m_set, m_template, 3);
  EXPECT_EQ(FilledTables(),
            (std::map<std::string, long>{{"ACCheck", 2}, {"ACVoucherType", 4}, {"Account", 3}, {"GlobalConfig", 1}}));
  EXPECT_EQ(Rows("select * from GlobalConfig where mainid = 'Business' and subid = 'Type' and CompCode = '001' and "
                 "content = '001'"),
            1);
  // The name is compared for "1001" alone: two template rows end up as "1002001", and the test
  // leaves open which of them stays.
  EXPECT_EQ(Rows("select * from Account where CompCode = '001' and CClass = '1' and DrCr = 1 and br = 1 and "
                 "((AccountCode = '1001' and Grade = 1 and AccountName = 'name of 1001') or "
                 "(AccountCode in ('1002001', '10020001') and Grade = 2))"),
            3);
  // The items stood under "INSIDESP" in the template and are stored under "001" in the set.
  EXPECT_EQ(Rows("select * from ACCheck where CompCode = '001' and CheckName = 'item' and CheckCode in ('01', '02')"),
            2);
  EXPECT_EQ(Rows("select * from ACVoucherType where CompCode = '001' and ACVText = '' and ("
                 "(ACVType = '付' and ACVName = '付款凭证') or (ACVType = '转' and ACVName = '转账凭证') or "
                 "(ACVType = '收' and ACVName = '收款凭证') or (ACVType = '记' and ACVName = '记账凭证'))"),
            4);
}

TEST_F(InitSteps, StepThreeSkipsACodeTooWideForItsColumnAndGoesOn) {
  AddTemplateAccount("1001");
  AddTemplateAccount("100201");
  // A length of 70 turns "100201" into a code of 4 + 70 = 74 bytes, too wide to save, while "1001"
  // has no second level and is copied unchanged. Unlike the administrator of step one, a row that
  // does not fit here does not end the step: the voucher types are still written.
  WriteStep3(m_set, m_template, 70);
  EXPECT_EQ(TableRows("Account"), 1);
  EXPECT_EQ(TableRows("ACVoucherType"), 4);
}

}  // namespace
