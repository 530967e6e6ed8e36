// The initialisation wizard typed at the console of the running server, on
// a set kept in a file and on a PostgreSQL set: the set holds exactly the
// rows of the three steps, and its administrator then logs in over the
// network. Refusals keep the dialog open, and No leaves the set untouched.
#include <gtest/gtest.h>

#include <map>

#include "db/SeedRows.h"
#include "records/Catalog.h"
#include "records/system/CAdminRec.h"
#include "shell/ConsoleSetFixture.h"
#include "shell/TemplateRows.h"
#include "support/LoginRows.h"

namespace {

long TemplateRows(std::string_view table) {
  for (const SeedSection& section : ParseSeedRows(TemplateRowsText())) {
    if (table == section.table->table) return static_cast<long>(section.rows.size());
  }
  return 0;
}

// The rows of every table after a whole run of the wizard on set 1; every
// other table is empty. No two codes of the template's chart become one by
// the widening. GlobalConfig holds the set's seven settings and the eleven
// of the automatic backup, which set 1 keeps for every set.
std::map<std::string, long> InitialisedRows() {
  return {{"ACCheck", TemplateRows("ACCheck")},
          {"ACVoucherType", 4},
          {"Account", TemplateRows("Account")},
          {"Company", 1},
          {"GenericDefine", 1},
          {"GlobalConfig", 7 + 11},
          {"Period", 12},
          {"UserInfo", 1}};
}

class InitWizard : public testshell::ConsoleSetTest {
 protected:
  std::map<std::string, long> FilledTables() {
    std::map<std::string, long> filled;
    for (const TableEntry& table : CatalogTables()) {
      long rows = Rows(std::string("select * from ") + table.name);
      if (rows != 0) filled[table.name] = rows;
    }
    return filled;
  }

  void Type(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) m_server->Type(line);
  }
  // Types a password once its prompt is shown, when the terminal no longer echoes.
  void TypePassword(const std::string& prompt, const std::string& password) {
    ASSERT_TRUE(m_server->WaitFor(prompt)) << m_server->Output();
    m_server->Type(password);
  }

  // Step 1's dialog up to its question.
  void AnswerStep1(const std::string& set, const std::string& adminId) {
    Type({"套账初始化", set, "测试公司", adminId, "系统管理员"});
    TypePassword("管理员密码：", "  s3cret ");
    TypePassword("密码确认：", "s3cret");
    m_server->Type("1");
  }

  // The reply that ends a login: "END", "N" or "M".
  std::string LogIn(const std::string& text) { return testnet::LoginOutcome(m_port, text); }
};

// The automatic backup's rows belong to the server, not to the books that
// the wizard erases: a target set and its ring number stay.
TEST_P(InitWizard, ANewSetGetsItsRowsAndItsAdministratorLogsIn) {
  EXPECT_EQ(LogIn("ADMIN.s3cret.1..001"), "M") << "not initialised yet";
  const std::string target = m_dir + "/flowfile/books";
  Execute("update GlobalConfig set nn = 6, content = '" + target + "' where mainid = 'auto1'");
  AnswerStep1("套账1", "admin");
  ASSERT_TRUE(m_server->WaitFor("警告： 套账1 的数据将全部丢失！ 你确定要做套帐初始化？")) << m_server->Output();
  m_server->Type("Y");
  ASSERT_TRUE(m_server->WaitFor("-- 套账初始化第二步 --")) << m_server->Output();
  // Year, period, five level lengths (the second 3 kept), three boxes, the additional code.
  Type({"2100", "2", "", "", "", "", "", "N"});
  // The examples are redrawn once the year box is cleared, before the month box is asked.
  ASSERT_TRUE(m_server->WaitFor("月份 (Y/N) [Y]")) << m_server->Output();
  const std::string shown = m_server->Output();
  const std::size_t redrawn = shown.find("例如：有编号 'SXDD' + '12' + '31' + '000001'");
  EXPECT_LT(redrawn, shown.find("完整表示为  'SXDD1231000001'"));
  EXPECT_LT(shown.find("完整表示为  'SXDD1231000001'"), shown.find("月份 (Y/N) [Y]"));
  EXPECT_GT(redrawn, shown.find("年份 (Y/N) [Y]"));
  Type({"", "", "X", "1"});
  ASSERT_TRUE(m_server->WaitFor("套账初始化完成")) << m_server->Output();

  EXPECT_EQ(FilledTables(), InitialisedRows());
  EXPECT_EQ(Rows("select * from UserInfo where userid = 'ADMIN' and userpassword = 's3cret' and CompCode = '001'"), 1);
  EXPECT_EQ(Rows("select * from Company where CompName = '测试公司'"), 1);
  EXPECT_EQ(Rows("select * from Period where Period = '02' and StartDate = '2100-02-01' and EndDate = '2100-02-29' "
                 "and Status = 1"),
            1);
  EXPECT_EQ(Rows("select * from Period where Period = '01' and Status = 2 and SecondStatus = 2"), 1);
  EXPECT_EQ(Rows("select * from GenericDefine where DefineName = 'NYYX'"), 1);
  EXPECT_EQ(Rows("select * from GlobalConfig where mainid = 'auto' and content = '13' and Changer = 'Y'"), 1)
      << "the automatic backup's hour, kept";
  EXPECT_EQ(Rows("select * from GlobalConfig where mainid = 'auto1' and nn = 6 and content = '" + target + "'"), 1);
  EXPECT_EQ(Rows("select * from GlobalConfig where mainid = 'account' and subid = 'initial' and content = '210002'"),
            1);
  // Second-level codes of two digits are widened to three.
  EXPECT_EQ(Rows("select * from Account where AccountCode = '1002001' and Grade = 2 and CClass = '1'"), 1);
  EXPECT_EQ(Rows("select * from Account where AccountCode = '100201'"), 0);
  EXPECT_EQ(Rows("select * from Account where AccountCode = '6602' and Grade = 1 and CClass = '6' and "
                 "AccountName = '管理费用' and DeptFlag = 1"),
            1);
  EXPECT_EQ(Rows("select * from ACCheck where CompCode = '001'"), TemplateRows("ACCheck"));
  EXPECT_EQ(Rows("select * from ACVoucherType where ACVType = '记' and ACVName = '记账凭证'"), 1);

  EXPECT_EQ(LogIn("ADMIN.s3cret.1..001"), "END");
  EXPECT_EQ(m_server->Output().find("s3cret"), std::string::npos) << "the password is never shown";
}

TEST_P(InitWizard, RefusalsKeepTheDialogOpenAndNoLeavesTheSetUntouched) {
  AnswerStep1("套账2", "admin");  // not open
  ASSERT_TRUE(m_server->WaitFor("请选择正确的目标套账")) << m_server->Output();
  // Asked again: the user id is too wide for its column.
  Type({"套账1", "", "ADMINISTRATOR-01", "", "", "", "1"});
  ASSERT_TRUE(m_server->WaitFor("管理员用户名长度不能超过15字节")) << m_server->Output();
  Type({"", "", "admin", "", "", "", "1"});
  ASSERT_TRUE(m_server->WaitFor("你确定要做套帐初始化？")) << m_server->Output();
  m_server->Type("N");
  m_server->Type("?");
  ASSERT_TRUE(m_server->WaitFor("套账初始化  (32801)"));
  EXPECT_EQ(Rows("select * from GlobalConfig"), 11);
  EXPECT_EQ(FilledTables().count("UserInfo"), 0u);
}

// A user id or a password that holds a "." could never log in: step 1
// refuses it in a box, writing nothing, and asks again with the values kept
// (the user id as the check left it: trimmed, in capitals), then goes on to
// its question with a pair that holds none.
TEST_P(InitWizard, AUserIdOrPasswordWithADotIsRefused) {
  struct Case {
    const char *adminId, *password, *shown, *keptId;
  } cases[] = {
      {" ad.min ", "s3cret", "管理员用户名不能含有\".\"", "AD.MIN"},
      {"admin", "p.w", "管理员密码不能含有\".\"", "ADMIN"},
      {"AD-MIN", "p,w", "你确定要做套帐初始化？", nullptr},
  };
  m_server->Type("套账初始化");
  std::string keptId;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.adminId);
    Type({"套账1", "测试公司"});
    ASSERT_TRUE(m_server->WaitFor("管理员用户名： [" + keptId + "]")) << m_server->Output();
    Type({c.adminId, "系统管理员"});
    TypePassword(keptId.empty() ? "管理员密码： []" : "管理员密码： [******]", c.password);
    TypePassword("密码确认：", c.password);
    m_server->Type("1");
    ASSERT_TRUE(m_server->WaitFor(c.shown)) << m_server->Output();
    EXPECT_EQ(Rows("select * from GlobalConfig"), 11);
    EXPECT_EQ(Rows("select * from UserInfo"), 0);
    if (!c.keptId) continue;
    ASSERT_TRUE(m_server->WaitFor("[确定]")) << "a box with an OK button alone";
    keptId = c.keptId;
  }
  m_server->Type("Y");
  ASSERT_TRUE(m_server->WaitFor("-- 套账初始化第二步 --")) << m_server->Output();
  Type({"", "", "", "", "", "", "", "", "", "", "", "2"});
  m_server->Type("?");
  ASSERT_TRUE(m_server->WaitFor("套账初始化  (32801)"));
  EXPECT_EQ(Rows("select * from UserInfo where userid = 'AD-MIN' and userpassword = 'p,w'"), 1);
  EXPECT_EQ(LogIn("AD-MIN.p,w.1..001"), "END");
}

TEST_P(InitWizard, CancellingStepTwoLeavesTheRowsOfStepOne) {
  AnswerStep1("套账1", "admin");
  ASSERT_TRUE(m_server->WaitFor("你确定要做套帐初始化？")) << m_server->Output();
  m_server->Type("Y");
  ASSERT_TRUE(m_server->WaitFor("-- 套账初始化第二步 --")) << m_server->Output();
  Type({"1999", "", "", "", "", "", "", "", "", "", "", "1"});
  ASSERT_TRUE(m_server->WaitFor("会计年份不正确")) << m_server->Output();
  Type({"", "", "", "", "", "", "", "", "", "", "", "2"});
  m_server->Type("?");
  ASSERT_TRUE(m_server->WaitFor("套账初始化  (32801)"));
  EXPECT_EQ(FilledTables(), (std::map<std::string, long>{{"Company", 1}, {"GlobalConfig", 1 + 11}, {"UserInfo", 1}}));
  EXPECT_EQ(LogIn("ADMIN.s3cret.1..001"), "END") << "the set carries its mark already";
}

INSTANTIATE_TEST_SUITE_P(Sources, InitWizard,
                         testing::Values(testshell::SetSource::File, testshell::SetSource::Postgres),
                         testshell::SetSourceName);

}  // namespace
