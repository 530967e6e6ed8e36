// The administrator's commands on one account set, typed at the console of a
// running server whose set 1 is a database file or a PostgreSQL data source:
// voucher numbers, company name, accounting restart, pending stock and the
// text import; and the base-data copy between two file sets and between a file
// set and a PostgreSQL set.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "db/AccountSetDb.h"
#include "platform/Dao.h"
#include "platform/Odbc.h"
#include "platform/OdbcTestEnv.h"
#include "records/BuiltRecords.h"
#include "shell/ConsoleSetFixture.h"
#include "support/ServerProcess.h"
#include "support/TestServer.h"

namespace {

using testshell::CServerProcess;
using testshell::FreePort;

// A server whose set 1 is a file or a PostgreSQL source; set 2 is not open.
class AdminCommands : public testshell::ConsoleSetTest {
 protected:
  // Types the lines, then waits for the text.
  void Typed(const std::vector<std::string>& lines, const std::string& awaited) {
    // The lines go out without waiting between them. An empty list types nothing, so the call is
    // then a wait alone, as the text import uses it for further texts of one run.
    for (const std::string& line : lines) m_server->Type(line);
    // A failed wait ends this helper, not the test that called it: in GoogleTest a fatal failure
    // returns from the function it stands in, and the caller's next steps still run.
    ASSERT_TRUE(m_server->WaitFor(awaited)) << m_server->Output();
  }
  // The menu is shown again once the command has ended.
  void CommandEnded() { Typed({"?"}, "输入命令号或名称"); }
};

// Every command here is given set 2. Most dialogs stay open after the refusal and must be
// cancelled before the next case, or its lines would be taken as answers to the old dialog.
TEST_P(AdminCommands, EveryCommandRefusesASetThatIsNotOpen) {
  struct Case {
    std::vector<std::string> typed;
    const char* refusal;
    int fields;  // the dialog asks again: Enter for each field, then cancel
  } cases[] = {
      {{"重新设置单据号", "套账2", "1"}, "请选择正确的目标套账", 1},
      {{"计算待入库存量", "套账2", "1"}, "请选择正确的目标套账", 1},
      {{"计算待出库存量", "套账2", "1"}, "请选择正确的目标套账", 1},
      {{"重新设置公司名称", "套账2", "x", "1"}, "请选择正确的目标套账", 2},
      {{"存货档案", "套账2", "in.txt", "1"}, "请选择正确的导入套账", 2},
      {{"基础数据复制", "套账1", "套账2", "1"}, "请选择正确的导入目标套账", 2},
  };
  for (const Case& c : cases) {
    Typed(c.typed, c.refusal);
    // Gets out of the dialog that asks again. With two fields, as for the company name, the
    // console receives Enter, Enter, "2".
    for (int i = 0; i < c.fields; ++i) m_server->Type("");
    m_server->Type("2");
    CommandEnded();
  }
  // In the refused cases above set 1 was the source and set 2 the target; here the source is the
  // set that is not open, which has a refusal of its own.
  Typed({"基础数据复制", "套账2", "套账1", "1"}, "请选择正确的导入数据源套账");
  // The dialog is still open, so these lines answer its fields: the source becomes set 1, and the
  // empty line keeps set 1 as the target, which makes the two equal.
  Typed({"套账1", "", "1"}, "数据源套账和目标套账不能重复");
  for (const char* line : {"", "", "2"}) m_server->Type(line);
  CommandEnded();
  // The restart's dialog closes first; its refusals end the command.
  Typed({"重新开始财务系统", "套账2", "", "", "1"}, "请选择正确套账");
  Typed({"重新开始财务系统", "套账11", "", "", "1"}, "请选择正确套账");
  // The line after the set is the period and the next one the year. 14 and 0 lie on either side of
  // the twelve periods that a restart writes; the year stays empty.
  Typed({"重新开始财务系统", "套账1", "14", "", "1"}, "会计期间不正确");
  Typed({"重新开始财务系统", "套账1", "0", "", "1"}, "会计期间不正确");
  CommandEnded();
  // A restart that got past its checks would have written voucher numbers and periods, so two
  // empty tables show that each refusal came before the first write.
  EXPECT_EQ(Rows("select * from GenericConfig"), 0);
  EXPECT_EQ(Rows("select * from Period"), 0);
}

TEST_P(AdminCommands, VoucherNumbersStartAgainAtOne) {
  // Two rows share one mainid and differ in subid, so that a reset by mainid alone would also
  // overwrite the second row and be noticed below.
  Execute("insert into GenericConfig (mainid, subid, content) values ('XSDD', 'id', '000417')");
  Execute("insert into GenericConfig (mainid, subid, content) values ('XSDD', 'other', '9')");
  Typed({"重新设置单据号", "套账1", "1"}, "您确定要重新设置单据号吗？");
  Typed({"Y"}, "设置完成");
  // Twelve rows where one was seeded: the command also writes the numbers that had no row yet.
  EXPECT_EQ(Rows("select * from GenericConfig where subid = 'id' and content = '000000'"), 12);
  EXPECT_EQ(Rows("select * from GenericConfig where subid = 'other' and content = '9'"), 1);
}

TEST_P(AdminCommands, CompanyNameChangesOnlyTheName) {
  // The phone is there to be kept: a command that wrote the whole row anew from the dialog's one
  // field would lose it.
  Execute("insert into Company (CompCode, CompName, Phone) values ('001', 'old name', '555')");
  Typed({"重新设置公司名称", "套账1"}, "公司名称： [old name]");
  // One byte past the limit. The limit counts bytes, so a name in GBK, at two bytes for a Chinese
  // character, reaches it after 20 of them.
  Typed({std::string(41, 'n'), "1"}, "公司名称长度不能超过40字节");
  // After the refusal the dialog starts again at its first field: Enter keeps the set, then come a
  // name that fits and the confirmation.
  for (const char* line : {"", "新的名称", "1"}) m_server->Type(line);
  CommandEnded();
  // No text of completion is awaited for this command, so the row is polled until the new name is
  // in it.
  ASSERT_TRUE(testnet::WaitUntil(
      [&] { return Rows("select * from Company where CompName = '新的名称' and Phone = '555'") == 1; }));
  // Still one row: the name was changed in place and not added as a second company.
  EXPECT_EQ(Rows("select * from Company"), 1);
}

TEST_P(AdminCommands, AccountingRestartReplacesVouchersBalancesAndPeriods) {
  Execute("insert into ACVoucher (ACVCode, CompCode) values ('V1', '001')");
  Execute("insert into ACSum (AccountCode, CompCode) values ('1001', '001')");
  // A period of type 11 under another company and one of type 21 under company 001: the counts
  // below tell whether the restart chooses by type or by company.
  Execute("insert into Period (Period, PeriodType, CompCode) values ('07', '11', '002')");
  Execute("insert into Period (Period, PeriodType, CompCode) values ('07', '21', '001')");
  // Period 3 of the year 2100, then "1" to confirm the dialog; the warning that follows asks once
  // more before any data goes.
  Typed({"重新开始财务系统", "套账1", "3", "2100", "1"},
        "警告： 套账1 的财务数据将全部丢失！ 你确定要重新开始财务系统？");
  Typed({"Y"}, "完成");
  EXPECT_EQ(Rows("select * from ACVoucher"), 0);
  EXPECT_EQ(Rows("select * from ACSum"), 0);
  // Exactly twelve, so the seeded '07' of company 002 is gone too; had it stayed, there would be
  // thirteen.
  EXPECT_EQ(Rows("select * from Period where PeriodType = '11'"), 12);
  EXPECT_EQ(Rows("select * from Period where PeriodType = '21'"), 1);
  // The books begin at period 3, so the two periods before it carry status 2.
  EXPECT_EQ(Rows("select * from Period where Status = 2 and Period in ('01', '02')"), 2);
  EXPECT_EQ(Rows("select * from Period where Period = '02' and EndDate = '2100-02-29'"), 1);
  // The starting point is kept as the year followed by a two-digit period, 2100 and 03, while the
  // row checked next holds the bare period, 3.
  EXPECT_EQ(Rows("select * from GlobalConfig where mainid = 'account' and subid = 'initial' and content = '210003'"),
            1);
  EXPECT_EQ(Rows("select * from GlobalConfig where mainid = 'account' and subid = 'period' and content = '3'"), 1);
  EXPECT_EQ(Rows("select * from GenericConfig where mainid = 'ACVoucher' and content = '000000'"), 1);
}

TEST_P(AdminCommands, PendingQuantitiesAreSummedFromTheOpenOrderLines) {
  // What is pending on a line is Qty less RecvQty. For A the purchase lines give 10 - 4 and 5 - 0,
  // together 11; B gives 5 - 5 = 0, and C, received beyond its order, 2 - 3 = -1.
  Execute("insert into PurOrders (IDKey, POCode, InvCode, Qty, RecvQty) values ('1', 'P1', 'A', 10, 4)");
  Execute("insert into PurOrders (IDKey, POCode, InvCode, Qty, RecvQty) values ('2', 'P2', 'A', 5, 0)");
  Execute("insert into PurOrders (IDKey, POCode, InvCode, Qty, RecvQty) values ('3', 'P2', 'B', 5, 5)");
  Execute("insert into PurOrders (IDKey, POCode, InvCode, Qty, RecvQty) values ('4', 'P2', 'C', 2, 3)");
  Execute("insert into ManuOrders (IDKey, MOCode, InvCode, Qty, RecvQty) values ('1', 'M1', 'A', 7, 1)");
  Execute("insert into SaleOrders (IDKey, SOCode, InvCode, Qty, DispQty) values ('1', 'S1', 'A', 3, 1)");
  // Results of an earlier calculation, all out of date. A's 99 must be replaced and not added to,
  // and its cost of 7 cleared.
  Execute("insert into CurrentStock (CompCode, WhCode, InvCode, Qty, RefCost) values ('001', 'PurOrder', 'A', 99, 7)");
  Execute("insert into CurrentStock (CompCode, WhCode, InvCode, Qty) values ('001', 'PurOrder', 'B', 8)");
  // A row of another company for the same item: the new totals go to company 001, and this one
  // must drop to 0.
  Execute("insert into CurrentStock (CompCode, WhCode, InvCode, Qty) values ('002', 'PurOrder', 'A', 8)");
  Typed({"计算待入库存量", "套账1", "1"}, "您确认要重新计算待入库存量吗？");
  // Answering No comes first, while the outdated 99 is still there to show whether anything was
  // written.
  m_server->Type("N");
  CommandEnded();
  EXPECT_EQ(Rows("select * from CurrentStock where Qty = 99"), 1) << "No changes nothing";
  Typed({"计算待入库存量", "套账1", "1"}, "吗？");
  Typed({"Y"}, "完成计算");
  // One command covers purchase and production orders: the last row is the production line's 7 - 1
  // = 6, which had no stock row before.
  const char* const kExpected[] = {
      "CompCode = '001' and WhCode = 'PurOrder' and InvCode = 'A' and Qty = 11 and RefCost = 0",
      "CompCode = '001' and WhCode = 'PurOrder' and InvCode = 'B' and Qty = 0",
      "CompCode = '001' and WhCode = 'PurOrder' and InvCode = 'C' and Qty = -1",
      "CompCode = '002' and WhCode = 'PurOrder' and InvCode = 'A' and Qty = 0",
      "CompCode = '001' and WhCode = 'ManuOrder' and InvCode = 'A' and Qty = 6",
  };
  // Exactly one match for each, so rows that existed were reused and not doubled.
  for (const char* row : kExpected) EXPECT_EQ(Rows(std::string("select * from CurrentStock where ") + row), 1) << row;
  // Sales orders belong to the outgoing command, which runs next; the incoming one must not write
  // rows for them.
  EXPECT_EQ(Rows("select * from CurrentStock where WhCode = 'SaleOrder'"), 0);
  Typed({"计算待出库存量", "套账1", "1"}, "您确认要重新计算待出库存量吗？");
  Typed({"Y"}, "完成计算");
  // Outgoing stock is counted against DispQty: 3 - 1 = 2.
  EXPECT_EQ(Rows("select * from CurrentStock where WhCode = 'SaleOrder' and InvCode = 'A' and Qty = 2"), 1);
}

// A few hundred customers in GBK, once separated by "，" and once by tabs.
TEST_P(AdminCommands, TextImportTakesHundredsOfCustomers) {
  // The two files differ in more than the separator: line ends are CR LF in one and LF in the
  // other, and just the second gives codes and a class.
  std::string fullWidth, tabs;
  for (int i = 1; i <= 300; ++i) {
    // The line begins with the separator, so its code is empty and the import has to number the
    // customer itself.
    fullWidth += "，北京客户" + std::to_string(i) + "，张三，010-" + std::to_string(i) + "，海淀区\r\n";
    // The two empty fields between contact and class must keep their places, or "02" would land in
    // the wrong column.
    tabs += "T" + std::to_string(i) + "\t上海客户" + std::to_string(i) + "\t李四\t\t\t02\n";
  }
  testshell::WriteFile(m_dir + "/full.txt", fullWidth);
  testshell::WriteFile(m_dir + "/tabs.txt", tabs);
  // The dialog shows its two sample lines.
  Typed({"客户档案", "套账1", "full.txt", "1"}, "000001，联想电脑，台式机，台,GREAT      （ 逗号分隔的文本格式 ）");
  Typed({}, "000001\t联想电脑\t台式机\t台\tGREAT      （ 制表符分隔的文本格式 ）");
  Typed({}, "导入完成");
  Typed({"客户档案", "套账1", "tabs.txt", "1"}, "导入完成");
  // No class was given in this file, so 99 is filled in. The short name is made from the name: the
  // pinyin initials of 北京客户 are BJKH.
  EXPECT_EQ(Rows("select * from Customer where CusShort like 'BJKH%' and ContactPerson = '张三' and CCCode = '99'"),
            300);
  // The last line of the file got the number 000300, and the digits in the name are carried into
  // the short name: BJKH300.
  EXPECT_EQ(Rows("select * from Customer where CusCode = '000300' and CusName = '北京客户300' and CusShort = 'BJKH300' "
                 "and Phone = '010-300'"),
            1);
  EXPECT_EQ(Rows("select * from Customer where CusName like '上海客户%' and CusShort like 'SHKH%' and CCCode = '02'"),
            300);
  EXPECT_EQ(Rows("select * from Customer where CusCode = 'T7' and CusName = '上海客户7'"), 1);
  Typed({"供应商档案", "套账1", "missing.txt", "1"}, "不能打开文件");
}

// Each test above runs twice, once on a database file and once on PostgreSQL, with the same
// expectations.
INSTANTIATE_TEST_SUITE_P(Backends, AdminCommands,
                         testing::Values(testshell::SetSource::File, testshell::SetSource::Postgres),
                         testshell::SetSourceName);

// Every row of the copied tables, packed as the wire carries it, without
// updatetime; by table.
std::map<std::string, std::vector<std::string>> CopiedRows(CAccountSetDb& set) {
  // The list also holds tables whose rows are not copied, such as CurrentStock and SaleOrders, so
  // that the comparison covers them as well.
  static const char* const kTables[] = {
      "ACBank",         "ACCheck",       "Account",         "AccountLink",    "ACLocal",          "BusType",
      "Company",        "CurrentStock",  "Customer",        "CustomerClass",  "DefineColor",      "DefineSize",
      "DefineStrength", "Department",    "DistrictCode",    "Exchange",       "Expense",          "FAAddCode",
      "FAAssetClass",   "FADepartment",  "FADeprMethod",    "FADisposeCode",  "FAStatusCode",     "GenericConfig",
      "GenericDefine",  "GlobalConfig",  "HRBaseInfo",      "Inventory",      "InventoryClass",   "InventoryCustomer",
      "InventoryProp",  "InventoryUnit", "InventoryVendor", "ManuType",       "OAActionCode",     "OAMotor",
      "OAMotorDriver",  "OAMotorUnit",   "PayCondition",    "Period",         "Person",           "ProcedureDef",
      "ProcessDef",     "ProcessDefs",   "Producer",        "ProducerClass",  "ProductStructure", "ProductStructures",
      "PurType",        "SaleType",      "Shipping",        "TradeCode",      "UserInfo",         "Vendor",
      "VendorClass",    "Warehouse",     "Warehouses",      "HRPersonDetail", "HRPersonDefine",   "HREmplyTrain",
      "HREvaluate",     "HRWorkExp",     "HRPostChange",    "HRRelationShip", "HRRewPun",         "SaleOrders"};
  std::map<std::string, std::vector<std::string>> rows;
  for (const char* table : kTables) {
    const BuiltRecord* built = FindBuiltRecordByName(table);
    std::unique_ptr<CMsgHeader> record = built->make();
    auto cursor = set.Store().OpenRows({std::string("select * from ") + table, {}});
    for (; !cursor->IsEOF(); cursor->MoveNext()) {
      cursor->Load(*record, built->layout());
      for (const RecordColumn& c : built->layout().Columns()) {
        // The time of the last change may differ between two sets that hold the same data, so it
        // is blanked before packing.
        if (std::string_view(c.column->name) == "updatetime") record_ops::TextOf(*record, c).clear();
      }
      std::string text;
      record_ops::PackText(*record, built->layout(), text);
      rows[table].push_back(text);
    }
    // The query sets no order, and two databases may return rows differently. Naming the table
    // here also gives an empty table its entry in the map.
    std::sort(rows[table].begin(), rows[table].end());
  }
  return rows;
}

// Rows of set 1 before a copy: base rows of each kind, one too wide for a
// PostgreSQL column, and rows of tables that the copy leaves alone.
void SeedBaseRows(const std::string& file) {
  CDaoDatabase set1;
  set1.Open(file);
  // Money, discount and credit values and the status '3' are deliberately not the defaults, so
  // that a copy which resets them can be told from one that carries them over.
  for (const char* sql : {
           "insert into Customer (CusCode, CompCode, CusName, ARMoney, DisRate, CreLine, Phone) "
           "values ('C1', '001', '北京客户', 5, 0.1, 1000, '010')",
           "insert into Customer (CusCode, CompCode, CusName) values ('WIDE', '001', "
           "'wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww')",
           "insert into Vendor (VenCode, CompCode, VenName, APMoney, LRMoney) values ('V1', '001', '供应商', 3, 4)",
           "insert into Warehouse (WhCode, CompCode, WhName, FundQuota) values ('W1', '001', '仓库', 9)",
           "insert into Inventory (InvCode, CompCode, InvName, MQty) values ('I1', '001', '螺丝', 1.5)",
           "insert into GlobalConfig (mainid, subid, CompCode, content) values ('account', 'status', '001', '3')",
           "insert into HRPersonDetail (PersonCode, CompCode, sSex) values ('P1', '001', '男')",
           "insert into CurrentStock (CompCode, WhCode, InvCode, Qty) values ('001', 'W1', 'I1', 4)",
           "insert into SaleOrders (IDKey, SOCode, InvCode, Qty) values ('1', 'S1', 'I1', 2)",
       }) {
    set1.Execute(sql);
  }
}

// The copy from source to target at the server's console, confirmed; the console's next text is awaited.
void CopyAtConsole(CServerProcess& server, const std::string& source, const std::string& target,
                   const std::string& awaited) {
  for (const std::string& line : {std::string("基础数据复制"), source, target, std::string("1")}) server.Type(line);
  // The answer may go out only after this question, which names the target twice. A failure here
  // leaves just this helper, so callers test HasFatalFailure.
  ASSERT_TRUE(server.WaitFor("您确定要将基础数据复制到 “" + target + "” 吗？（建议您先备份 “" + target + "” ）"))
      << server.Output();
  server.Type("Y");
  ASSERT_TRUE(server.WaitFor(awaited)) << server.Output();
}

TEST(BaseDataCopy, BetweenTwoFileSets) {
  const std::string dir = testshell::MakeProgramDir("basecopyfiles");
  testshell::WriteFile(dir + "/Tallyhost.cfg", "DataCount 2\nDataServer1 Data/data1.mdb\nDataServer2 Data/data2.mdb\n");
  auto server =
      std::make_unique<CServerProcess>(dir, std::vector<std::string>{"--port", std::to_string(FreePort())}, true);
  ASSERT_TRUE(server->WaitFor("输入命令号或名称")) << server->Output();
  const std::string file1 = dir + "/Data/data1.mdb", file2 = dir + "/Data/data2.mdb";
  // Waits for start-up to finish writing its eleven rows, so that the seeding does not run into
  // it.
  ASSERT_TRUE(testnet::WaitUntil([&] { return testshell::CountRows(file1, "select * from GlobalConfig") == 11; }));
  SeedBaseRows(file1);
  // The row that is too wide is refused between two files as well, and is named by its key.
  CopyAtConsole(*server, "套账1", "套账2", "未能复制：Customer (CusCode=WIDE, CompCode=001)");
  if (HasFatalFailure()) return;
  // One refused row does not stop the copy: the rest goes over and the warning gives the count.
  ASSERT_TRUE(server->WaitFor("警告：有 1 行数据")) << server->Output();
  server.reset();

  // The customer's name and phone arrive, but the seeded 5, 0.1 and 1000 arrive as 0.
  EXPECT_EQ(testshell::CountRows(file2,
                                 "select * from Customer where CusCode = 'C1' and CusName = '北京客户' and "
                                 "ARMoney = 0 and DisRate = 0 and CreLine = 0 and Phone = '010'"),
            1);
  EXPECT_EQ(testshell::CountRows(file2, "select * from Customer"), 1);
  // The source's status was '3'; the target starts with '1'.
  EXPECT_EQ(testshell::CountRows(file2, "select * from GlobalConfig where subid = 'status' and content = '1'"), 1);
  EXPECT_EQ(testshell::CountRows(file2, "select * from Inventory where InvName = '螺丝' and MQty = 1.5"), 1);
  EXPECT_EQ(testshell::CountRows(file2, "select * from HRPersonDetail where sSex = '男'"), 1);
  EXPECT_EQ(testshell::CountRows(file2, "select * from CurrentStock"), 0);
  EXPECT_EQ(testshell::CountRows(file2, "select * from SaleOrders"), 0);
  EXPECT_EQ(testshell::CountRows(file1, "select * from CurrentStock"), 1) << "the source stays as it was";
}

TEST(BaseDataCopy, BetweenAFileSetAndAPostgresSetInBothDirections) {
  OdbcTestEnv::Login login = OdbcTestEnv::Get().FreshSource(true);
  if (login.dsn.empty()) GTEST_SKIP() << "TALLY_PG_PORT not set: scripts/test.sh starts a PostgreSQL server";
  const std::string dir = testshell::MakeProgramDir("basecopy");
  // Set 1 is a file and set 2 a data source: ODBCFlag2 makes the DataServer2 entry a source name,
  // with its login on the lines after it.
  testshell::WriteFile(dir + "/Tallyhost.cfg", "DataCount 2\nDataServer1 Data/data1.mdb\nODBCFlag2 Y\nDataServer2 " +
                                                   login.dsn + "\nUID2 " + login.user + "\nPWD2 " + login.password +
                                                   "\n");
  auto server =
      std::make_unique<CServerProcess>(dir, std::vector<std::string>{"--port", std::to_string(FreePort())}, true);
  ASSERT_TRUE(server->WaitFor("输入命令号或名称")) << server->Output();
  const std::string file = dir + "/Data/data1.mdb";
  ASSERT_TRUE(testnet::WaitUntil([&] { return testshell::CountRows(file, "select * from GlobalConfig") == 11; }));
  SeedBaseRows(file);
  auto copy = [&](const std::string& source, const std::string& target, const std::string& awaited) {
    CopyAtConsole(*server, source, target, awaited);
  };
  copy("套账1", "套账2", "未能复制：Customer (CusCode=WIDE, CompCode=001)");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(server->WaitFor("警告：有 1 行数据")) << server->Output();
  EXPECT_EQ(OdbcTestEnv::CountRows(login,
                                   "select * from Customer where CusCode = 'C1' and ARMoney = 0 and "
                                   "DisRate = 0 and CreLine = 0 and Phone = '010'"),
            1);
  EXPECT_EQ(OdbcTestEnv::CountRows(login, "select * from GlobalConfig where subid = 'status' and content = '1'"), 1);
  EXPECT_EQ(OdbcTestEnv::CountRows(login, "select * from CurrentStock"), 0);
  EXPECT_EQ(OdbcTestEnv::CountRows(login, "select * from HRPersonDetail"), 1);
  {
    // The scope ends this connection before the copy back begins. The department exists in set 2
    // alone, so its arrival in set 1 proves that the second copy ran.
    CDatabase set2;
    set2.Open(login.dsn, login.user, login.password);
    set2.ExecuteSQL("insert into Department (DepCode, CompCode, DepName) values ('D1', '001', '财务部')");
  }
  // Complete success this time: the wide row was refused on the way out, so set 2 has nothing that
  // would be refused on the way back.
  copy("套账2", "套账1", "基础数据复制成功");
  if (HasFatalFailure()) return;
  // The server goes first; the test then opens both sets itself.
  server.reset();

  CAccountSetDb set1(1), set2(2);
  set1.OpenDao(file);
  set2.OpenOdbc(login.dsn, login.user, login.password);
  auto rows1 = CopiedRows(set1), rows2 = CopiedRows(set2);
  // Compares every listed table at once, whichever kind of database a row was read from.
  EXPECT_EQ(rows1, rows2);
  // Set 1 held two customers before. The wide one is gone, so the copy back replaced the target's
  // rows instead of merging into them.
  EXPECT_EQ(rows1["Customer"].size(), 1u);
  EXPECT_EQ(rows1["Department"].size(), 1u);
  EXPECT_EQ(rows1["Inventory"].size(), 1u);
  // Set 1 was seeded with one order line, and after being the target it has none.
  EXPECT_EQ(rows1["SaleOrders"].size(), 0u);
  // The texts came back byte for byte through both copies.
  EXPECT_EQ(testshell::CountRows(file, "select * from Customer where CusName = '北京客户' and Phone = '010'"), 1);
  EXPECT_EQ(testshell::CountRows(file, "select * from HRPersonDetail where sSex = '男'"), 1);
  EXPECT_EQ(testshell::CountRows(file, "select * from Inventory where InvName = '螺丝' and MQty = 1.5"), 1);
  // PostgreSQL refuses to drop a database while a session is connected to it, so set 2 is closed
  // first.
  set2.Close();
  OdbcTestEnv::Get().DropPostgresDatabase();
}

}  // namespace
