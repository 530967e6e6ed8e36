// The ledger commands over the network, as a client runs them by writing
// Report2 rows: "sum", the period close and its undo over the seven balance
// tables, the un-posting of a period and the month-end stock, on a database
// file and on ODBC sources alike, with the same results.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "business/ledger/BalanceMatrix.h"
#include "business/ledger/MonthEndStock.h"
#include "db/FileStore.h"
#include "db/OdbcStore.h"
#include "db/RequestTransaction.h"
#include "db/WritePass.h"
#include "msg/TextHelpers.h"
#include "platform/Dao.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/system/CReport2Rec.h"
#include "records/account/CACSumCheckRec.h"
#include "records/account/CACSumCustomerRec.h"
#include "records/account/CACSumDeptCheckRec.h"
#include "records/account/CACSumDeptRec.h"
#include "records/account/CACSumPersonRec.h"
#include "records/account/CACSumRec.h"
#include "records/account/CACSumVendorRec.h"
#include "records/account/CACVoucherRec.h"
#include "records/base/CInventoryPropRec.h"
#include "records/sales/CSaleOrdersRec.h"
#include "records/stock/CCurrentStockMonthRec.h"
#include "records/stock/CCurrentStockRec.h"
#include "records/stock/CRecordInRec.h"
#include "records/stock/CRecordInsRec.h"
#include "records/stock/CRecordOutRec.h"
#include "records/stock/CRecordOutsRec.h"
#include "records/system/CGlobalConfigRec.h"
#include "support/BalanceRows.h"
#include "support/LosingStore.h"
#include "support/RulesServerFixture.h"
#include "support/ServerProcess.h"

namespace {

using row_test::Backend;
using row_test::BalanceRow;
using testnet::CCommandTexts;

class Ledger : public testnet::RulesServerFixture {
 protected:
  Ledger() : RulesServerFixture("ledger-template.mdb") {}
};

// ---------------------------------------------------------------- sum

TEST_P(Ledger, SumAnswersTheOrderDiscountTotalInRejectAndStoresNothing) {
  auto line = [](const std::string& key, const std::string& order, double discount) {
    CSaleOrdersRec row;
    row.IDKey = key;
    row.SOCode = order;
    row.OrigDiscount = discount;
    row.Qty = 3;
    return row;
  };
  Seed(line("L1", "SO1", 100));
  Seed(line("L2", "SO1", 25.5));
  Seed(line("L3", "SO2", -12.34));
  Seed(line("L4", "SO'3", 1.00005));

  const struct {
    CCommandTexts texts;
    const char* reject;
  } cases[] = {
      {{"sum", "SaleOrders", "OrigDiscount", "SOCode", "SO1"}, "125.5000"},
      {{"sum", "SaleOrders", "origdiscount", "socode", "SO1"}, "125.5000"},
      {{"sum", "SaleOrders", "OrigDiscount", "SOCode", "SO2"}, "-12.3400"},
      {{"sum", "SaleOrders", "OrigDiscount", "SOCode", "SO'3"}, "1.0001"},
      {{"sum", "SaleOrders", "OrigDiscount", "SOCode", "SO9"}, "0.0000"},
      {{"sum", "SaleOrders", "Qty", "SOCode", "SO1"}, "0.0000"},
      {{"sum", "PurOrders", "OrigDiscount", "POCode", "SO1"}, "0.0000"},
      // Names that are no plain names, or that the database does not know: no total.
      {{"sum", "SaleOrders; delete from SaleOrders", "OrigDiscount", "SOCode", "SO1"}, "0.0000"},
      {{"sum", "SaleOrders", "OrigDiscount", "SOCode = SOCode or 1", "SO1"}, "0.0000"},
      {{"sum", "SaleOrders", "OrigDiscount", "NoSuchColumn", "SO1"}, "0.0000"},
      {{"sum", "", "", "", ""}, "0.0000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texts.text2 + "/" + c.texts.text3 + "/" + c.texts.text4 + "/" + c.texts.text5);
    const CMsgPacket reply = Command(c.texts);
    EXPECT_EQ(reply.dest, "N");
    EXPECT_EQ(reply.reject, c.reject);
    EXPECT_FALSE(LastCommandRowStored());
  }
  // A row too wide to be stored still gets its total: "sum" stores nothing.
  const CMsgPacket wide = Command({"sum", "SaleOrders", "OrigDiscount", "SOCode", "SO1"}, "1", std::string(51, 'k'));
  EXPECT_EQ(wide.dest, "N");
  EXPECT_EQ(wide.reject, "125.5000");
  EXPECT_EQ(Rows("SaleOrders"), 4);
}

TEST_P(Ledger, OnlyTheExactCommandWordRunsACommand) {
  Seed(CSaleOrdersRec{[] {
    CSaleOrdersRec r;
    r.IDKey = "L1";
    r.SOCode = "SO1";
    r.OrigDiscount = 7;
    return r;
  }()});
  for (const char* word : {"Sum", "sum ", " sum", "SUM", "", "whatever"}) {
    SCOPED_TRACE(word);
    const CMsgPacket reply = Command({word, "SaleOrders", "OrigDiscount", "SOCode", "SO1"});
    EXPECT_EQ(reply.dest, "Y");
    EXPECT_EQ(reply.reject, " ") << "the reject text as sent";
    EXPECT_TRUE(LastCommandRowStored());
  }
}

// ---------------------------------------------------------------- close and undo

// The close example and its undo on one table: a row with a debit balance,
// one with a credit balance, and rows of another company and year that stay.
template <class Rec>
void CloseAndUndo(Ledger& test, const std::string& suffix) {
  SCOPED_TRACE(Rec::Layout().Table().name);
  Rec debit = BalanceRow<Rec>("2024", "1001");
  debit.DrBegin3 = 100;
  debit.Dr3 = 50;
  debit.Cr3 = 80;
  debit.CrBegin4 = 33;  // replaced, not added to
  debit.DrSum = 500;
  debit.CrSum = 300;
  debit.DrInitial = 7;
  debit.Memo = "memo";
  debit.ExchName = "RMB";
  test.Seed(debit);
  Rec credit = BalanceRow<Rec>("2024", "2001");
  credit.CrBegin3 = 20;
  credit.Dr3 = 10;
  test.Seed(credit);
  Rec otherCompany = BalanceRow<Rec>("2024", "1001", "002");
  otherCompany.Dr3 = 50;
  test.Seed(otherCompany);
  Rec otherYear = BalanceRow<Rec>("2023", "1001");
  otherYear.Dr3 = 50;
  test.Seed(otherYear);

  CMsgPacket reply = test.Command({"reckoning_" + suffix, "2024", "3", "4", "001"});
  EXPECT_EQ(reply.dest, "Y");
  EXPECT_TRUE(test.LastCommandRowStored());
  Rec closed = *test.Stored(BalanceRow<Rec>("2024", "1001"));
  EXPECT_EQ(closed.DrBegin4, 70);
  EXPECT_EQ(closed.CrBegin4, 0);
  EXPECT_EQ(closed.DrSum, 550);
  EXPECT_EQ(closed.CrSum, 380);
  EXPECT_EQ(closed.DrBegin3, 100) << "the closed period stays";
  EXPECT_EQ(closed.DrInitial, 7);
  EXPECT_EQ(closed.Memo, "memo");
  EXPECT_EQ(closed.ExchName, "RMB");
  const Rec closedCredit = *test.Stored(BalanceRow<Rec>("2024", "2001"));
  EXPECT_EQ(closedCredit.DrBegin4, 0);
  EXPECT_EQ(closedCredit.CrBegin4, 10);
  EXPECT_EQ(test.Stored(BalanceRow<Rec>("2024", "1001", "002"))->DrSum, 0);
  EXPECT_EQ(test.Stored(BalanceRow<Rec>("2023", "1001"))->DrSum, 0);

  // The undo reads its period from text4; text3 makes no difference.
  reply = test.Command({"reckoning_" + suffix + "_Back", "2024", "whatever", "3", "001"});
  EXPECT_EQ(reply.dest, "Y");
  const Rec undone = *test.Stored(BalanceRow<Rec>("2024", "1001"));
  EXPECT_EQ(undone.DrSum, 500);
  EXPECT_EQ(undone.CrSum, 300);
  EXPECT_EQ(undone.DrBegin4, 70) << "the opening balances of the close stay";
  EXPECT_EQ(test.Stored(BalanceRow<Rec>("2024", "2001"))->DrSum, 0);
  EXPECT_EQ(test.Stored(BalanceRow<Rec>("2024", "1001", "002"))->DrSum, 0);
}

TEST_P(Ledger, CloseAndUndoOnEachBalanceTable) {
  Ledger& test = *this;
  CloseAndUndo<CACSumRec>(test, "N");
  CloseAndUndo<CACSumDeptRec>(test, "D");
  CloseAndUndo<CACSumCheckRec>(test, "C");
  CloseAndUndo<CACSumDeptCheckRec>(test, "DC");
  CloseAndUndo<CACSumPersonRec>(test, "P");
  CloseAndUndo<CACSumVendorRec>(test, "V");
  CloseAndUndo<CACSumCustomerRec>(test, "Cus");
}

// Period 0, which a text without a number reads as too, names no column:
// read, its amounts are 0; as the target, nothing is stored. A close naming
// a period beyond 0 to 12 is refused and changes no row; the undo and the
// un-posting of such a period read its amounts as 0.
TEST_P(Ledger, PeriodZeroReadsZerosAndAPeriodBeyondTwelveChangesNothing) {
  const struct {
    const char* name;
    CCommandTexts texts;
    const char* reply;
    double drBegin4, crBegin4, drSum, crSum;
    double drBegin1;  // a target period's column that a wrong index would reach
  } cases[] = {
      {"closed period x reads zeros", {"reckoning_N", "2024", "x", "4", "001"}, "Y", 0, 0, 500, 300, 9},
      {"closed period 0 reads zeros", {"reckoning_N", "2024", "0", "4", "001"}, "Y", 0, 0, 500, 300, 9},
      {"target 0 stores nothing", {"reckoning_N", "2024", "3", "", "001"}, "Y", 5, 6, 550, 380, 9},
      {"closed period 13", {"reckoning_N", "2024", "13", "4", "001"}, "N", 5, 6, 500, 300, 9},
      {"closed period 13th", {"reckoning_N", "2024", "13th", "4", "001"}, "N", 5, 6, 500, 300, 9},
      {"closed period -13", {"reckoning_N", "2024", "-13", "4", "001"}, "N", 5, 6, 500, 300, 9},
      {"closed period 99999999999", {"reckoning_N", "2024", "99999999999", "4", "001"}, "N", 5, 6, 500, 300, 9},
      {"closed period 2147483648", {"reckoning_N", "2024", "2147483648", "4", "001"}, "N", 5, 6, 500, 300, 9},
      {"target 13", {"reckoning_N", "2024", "3", "13", "001"}, "N", 5, 6, 500, 300, 9},
      {"target 14", {"reckoning_N", "2024", "3", "14", "001"}, "N", 5, 6, 500, 300, 9},
      {"target -1", {"reckoning_N", "2024", "3", "-1", "001"}, "N", 5, 6, 500, 300, 9},
      {"target 99 on another table", {"reckoning_DC", "2024", "3", "99", "001"}, "N", 5, 6, 500, 300, 9},
      {"undo of period 99", {"reckoning_N_Back", "2024", "", "99", "001"}, "Y", 5, 6, 500, 300, 9},
      {"un-posting of period 13", {"BookingBack", "2024", "", "13", "001"}, "Y", 5, 6, 500, 300, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CACSumRec row = BalanceRow<CACSumRec>("2024", "1001");
    row.DrBegin1 = 9;
    row.DrBegin3 = 100;
    row.Dr3 = 50;
    row.Cr3 = 80;
    row.DrBegin4 = 5;
    row.CrBegin4 = 6;
    row.Dr12 = 1;
    row.DrSum = 500;
    row.CrSum = 300;
    Seed(row);
    CACSumDeptCheckRec deptCheck = BalanceRow<CACSumDeptCheckRec>("2024", "1001");
    deptCheck.Dr3 = 50;
    deptCheck.DrSum = 500;
    Seed(deptCheck);
    EXPECT_EQ(Command(c.texts).dest, c.reply);
    const CACSumRec after = *Stored(BalanceRow<CACSumRec>("2024", "1001"));
    EXPECT_EQ(after.DrBegin4, c.drBegin4);
    EXPECT_EQ(after.CrBegin4, c.crBegin4);
    EXPECT_EQ(after.DrSum, c.drSum);
    EXPECT_EQ(after.CrSum, c.crSum);
    EXPECT_EQ(after.DrBegin1, c.drBegin1);
    EXPECT_EQ(after.Dr12, 1);
    EXPECT_EQ(after.Dr3, 50);
    const CACSumDeptCheckRec deptCheckAfter = *Stored(BalanceRow<CACSumDeptCheckRec>("2024", "1001"));
    EXPECT_EQ(deptCheckAfter.DrSum, 500);
    EXPECT_EQ(deptCheckAfter.DrBegin4, 0);
    if (std::string_view(c.reply) == "N") {
      EXPECT_FALSE(LastCommandRowStored());
    }
  }
}

// Two account codes that differ only in letter case: two rows where the set
// tells them apart (the ODBC sources), one row in a file, whose keys compare
// without regard to case. The close, its undo and the un-posting give each
// row its own results.
template <class Rec>
void CloseAccountsThatDifferInCase(Ledger& test, const std::string& suffix, bool twoRows) {
  SCOPED_TRACE(Rec::Layout().Table().name);
  const struct {
    const char* account;
    double dr3, cr3, drSum;
  } seeded[] = {{"d01", 50, 20, 500}, {"D01", 7, 1, 100}};
  for (const auto& s : seeded) {
    Rec row = BalanceRow<Rec>("2024", s.account);
    row.Dr3 = s.dr3;
    row.Cr3 = s.cr3;
    row.DrSum = s.drSum;
    test.Seed(row);
  }
  EXPECT_EQ(test.Rows(Rec::Layout().Table().name), twoRows ? 2 : 1);
  // In a file both codes read the one row, which the second seed wrote.
  auto expect = [&](const std::string& step, auto check) {
    for (int n = 0; n < 2; ++n) {
      SCOPED_TRACE(step + " " + seeded[n].account);
      const auto& figures = seeded[twoRows ? n : 1];
      check(*test.Stored(BalanceRow<Rec>("2024", seeded[n].account)), figures.dr3, figures.cr3, figures.drSum);
    }
  };
  ASSERT_EQ(test.Command({"reckoning_" + suffix, "2024", "3", "4", "001"}).dest, "Y");
  expect("close", [](const Rec& row, double dr3, double cr3, double drSum) {
    EXPECT_EQ(row.DrBegin4, dr3 - cr3);
    EXPECT_EQ(row.DrSum, drSum + dr3);
    EXPECT_EQ(row.CrSum, cr3);
  });
  ASSERT_EQ(test.Command({"reckoning_" + suffix + "_Back", "2024", "", "3", "001"}).dest, "Y");
  expect("undo", [](const Rec& row, double dr3, double cr3, double drSum) {
    EXPECT_EQ(row.DrBegin4, dr3 - cr3);
    EXPECT_EQ(row.DrSum, drSum);
    EXPECT_EQ(row.CrSum, 0);
  });
  ASSERT_EQ(test.Command({"BookingBack", "2024", "", "3", "001"}).dest, "Y");
  expect("un-posting", [](const Rec& row, double, double, double drSum) {
    EXPECT_EQ(row.Dr3, 0);
    EXPECT_EQ(row.Cr3, 0);
    EXPECT_EQ(row.DrSum, drSum);
  });
  EXPECT_EQ(test.Rows(Rec::Layout().Table().name), twoRows ? 2 : 1);
}

TEST_P(Ledger, AccountCodesThatDifferOnlyInCaseAreClosedAsTheSetKeysThem) {
  const bool twoRows = GetParam() != Backend::SqliteFile;
  CloseAccountsThatDifferInCase<CACSumRec>(*this, "N", twoRows);
  CloseAccountsThatDifferInCase<CACSumDeptRec>(*this, "D", twoRows);
}

TEST_P(Ledger, RexmitZeroAndATooWideRowRunNoCommand) {
  CACSumRec row = BalanceRow<CACSumRec>("2024", "1001");
  row.Dr3 = 50;
  Seed(row);
  EXPECT_EQ(Command({"reckoning_N", "2024", "3", "4", "001"}, "0").dest, "Y");
  EXPECT_TRUE(LastCommandRowStored());
  EXPECT_EQ(Stored(BalanceRow<CACSumRec>("2024", "1001"))->DrSum, 0);

  // An idkey wider than its 50 bytes: refused before the close runs.
  EXPECT_EQ(Command({"reckoning_N", "2024", "3", "4", "001"}, "1", std::string(51, 'k')).dest, "N");
  EXPECT_EQ(Stored(BalanceRow<CACSumRec>("2024", "1001"))->DrSum, 0);

  // The same row written twice runs the command twice.
  EXPECT_EQ(Command({"reckoning_N", "2024", "3", "4", "001"}, "1", "again").dest, "Y");
  EXPECT_EQ(Command({"reckoning_N", "2024", "3", "4", "001"}, "1", "again").dest, "Y");
  EXPECT_EQ(Stored(BalanceRow<CACSumRec>("2024", "1001"))->DrSum, 100);
}

// ---------------------------------------------------------------- un-posting

TEST_P(Ledger, UnpostingClearsThePeriodAndTheVouchersPostedMarks) {
  auto voucher = [](const std::string& code, const std::string& compCode, const std::string& period) {
    CACVoucherRec row;
    row.ACVCode = code;
    row.CompCode = compCode;
    row.Year = "2024";
    row.Period = period;
    row.BookFlag = 1;
    row.Changer = "boss";
    return row;
  };
  Seed(voucher("V1", "001", "03"));
  Seed(voucher("V2", "001", "3"));
  Seed(voucher("V3", "002", "03"));
  Seed(voucher("V4", "0'1", "03"));
  CACSumRec sum = BalanceRow<CACSumRec>("2024", "1001");
  sum.Dr3 = 100;
  sum.Cr3 = 40;
  sum.Dr4 = 8;
  sum.DrBegin4 = 60;
  sum.DrSum = 500;
  Seed(sum);
  CACSumDeptCheckRec deptCheck = BalanceRow<CACSumDeptCheckRec>("2024", "1001");
  deptCheck.Dr3 = 1;
  deptCheck.Cr3 = 2;
  Seed(deptCheck);
  CACSumVendorRec otherYear = BalanceRow<CACSumVendorRec>("2023", "1001");
  otherYear.Dr3 = 5;
  Seed(otherYear);

  EXPECT_EQ(Command({"BookingBack", "2024", "ignored", "03", "001"}).dest, "Y");
  EXPECT_EQ(Stored(voucher("V1", "", ""))->BookFlag, 0);
  EXPECT_EQ(TrimWhiteSpace(Stored(voucher("V1", "", ""))->Changer), "");
  EXPECT_EQ(Stored(voucher("V2", "", ""))->BookFlag, 1) << "only the period text as written";
  EXPECT_EQ(Stored(voucher("V3", "", ""))->BookFlag, 1);
  EXPECT_EQ(Stored(voucher("V4", "", ""))->BookFlag, 1);
  const CACSumRec cleared = *Stored(BalanceRow<CACSumRec>("2024", "1001"));
  EXPECT_EQ(cleared.Dr3, 0);
  EXPECT_EQ(cleared.Cr3, 0);
  EXPECT_EQ(cleared.Dr4, 8);
  EXPECT_EQ(cleared.DrBegin4, 60);
  EXPECT_EQ(cleared.DrSum, 500);
  EXPECT_EQ(Stored(BalanceRow<CACSumDeptCheckRec>("2024", "1001"))->Cr3, 0);
  EXPECT_EQ(Stored(BalanceRow<CACSumVendorRec>("2023", "1001"))->Dr3, 5);

  EXPECT_EQ(Command({"BookingBack", "2024", "", "03", "0'1"}).dest, "Y");
  EXPECT_EQ(Stored(voucher("V4", "", ""))->BookFlag, 0) << "a quote in the company code matches exactly";
}

TEST_P(Ledger, ACommandThatFailsUndoesAllItWroteAndIsAnsweredN) {
  CACVoucherRec voucher;
  voucher.ACVCode = "V1";
  voucher.CompCode = "001";
  voucher.Year = "2024";
  voucher.Period = "3";
  voucher.BookFlag = 1;
  Seed(voucher);
  CACSumRec sum = BalanceRow<CACSumRec>("2024", "1001");
  sum.Dr3 = 100;
  Seed(sum);
  // The last table that the un-posting clears is gone: it fails after the others.
  m_server->OnMainThread([&] { m_db.Execute(std::string("drop table ACSumVendor")); });

  EXPECT_EQ(Command({"BookingBack", "2024", "", "3", "001"}).dest, "N");
  EXPECT_FALSE(LastCommandRowStored());
  EXPECT_EQ(Stored(voucher)->BookFlag, 1);
  EXPECT_EQ(Stored(BalanceRow<CACSumRec>("2024", "1001"))->Dr3, 100);

  // The set serves the next command.
  EXPECT_EQ(Command({"reckoning_N", "2024", "3", "4", "001"}).dest, "Y");
  EXPECT_EQ(Stored(BalanceRow<CACSumRec>("2024", "1001"))->DrSum, 100);
}

// ---------------------------------------------------------------- month-end stock

class LedgerMonthEnd : public Ledger {
 protected:
  void SeedStockAndMovements() {
    Seed(Stock("I1", 4, 10));
    Seed(Stock("I2", 2, 3));
    CCurrentStockRec otherCompany = Stock("I1", 99, 99);
    otherCompany.CompCode = "002";
    Seed(otherCompany);
    CCurrentStockMonthRec previous;
    previous.Month = "2008-02";
    previous.WhCode = "W1";
    previous.InvCode = "I1";
    previous.EndQty = 3;
    previous.EndMoney = 30;
    Seed(previous);
    // Receipts: one inside the window, one on the day before it, one after it, one without lines.
    Receipt("RK1", "2008-03-31", "I1", 5, 10);
    Receipt("RK0", "2008-02-29", "I1", 100, 1);
    Receipt("RK9", "2008-04-01", "I1", 100, 1);
    ReceiptWithoutLines();
    // An issue of an item that is not in stock of company 001.
    CRecordOutRec issue;
    issue.ROCode = "CK1";
    issue.CompCode = "002";
    issue.EnterDate = "2008-03-10";
    Seed(issue);
    CRecordOutsRec line;
    line.IDKey = "CK1-1";
    line.ROCode = "CK1";
    line.WhCode = "W1";
    line.InvCode = "I3";
    line.Qty = 2;
    line.UnitCost = 7;
    Seed(line);
  }

  static CCurrentStockRec Stock(const std::string& item, double qty, double refCost) {
    CCurrentStockRec stock;
    stock.CompCode = "001";
    stock.WhCode = "W1";
    stock.InvCode = item;
    stock.Qty = qty;
    stock.RefCost = refCost;
    return stock;
  }

  void Receipt(const std::string& code, const std::string& date, const std::string& item, double qty, double cost,
               const std::string& warehouse = "W1") {
    CRecordInRec header;
    header.RICode = code;
    header.CompCode = "001";
    header.EnterDate = date;
    Seed(header);
    CRecordInsRec line;
    line.IDKey = code + "-1";
    line.RICode = code;
    line.WhCode = warehouse;
    line.InvCode = item;
    line.Qty = qty;
    line.UnitCost = cost;
    Seed(line);
  }

  // A receipt header inside the window that has no lines.
  void ReceiptWithoutLines() {
    CRecordInRec empty;
    empty.RICode = "RK5";
    empty.EnterDate = "2008-03-05";
    Seed(empty);
  }

  std::optional<CCurrentStockMonthRec> MonthRow(const std::string& item, const std::string& month = "2008-03",
                                                const std::string& warehouse = "W1") {
    CCurrentStockMonthRec key;
    key.Month = month;
    key.WhCode = warehouse;
    key.InvCode = item;
    return Stored(key);
  }

  void SetCost(const std::string& content) {
    CGlobalConfigRec setting;
    setting.mainid = "CostSet";
    setting.subid = "local";
    setting.CompCode = "001";
    setting.content = content;
    Seed(setting);
  }

  // Every stored month row by its key ("month|warehouse|item"): its ten
  // figures and its maker.
  std::map<std::string, std::string> StoredMonthRows() {
    std::map<std::string, std::string> rows;
    m_server->OnMainThread([&] {
      std::unique_ptr<CRowCursor> cursor = m_db.Store().OpenRows({"select * from CurrentStockMonth", {}});
      for (; !cursor->IsEOF(); cursor->MoveNext()) {
        CCurrentStockMonthRec row;
        cursor->Load(row, CCurrentStockMonthRec::Layout());
        std::string figures;
        for (double figure : {row.InitialQty, row.InitialMoney, row.InQty, row.InMoney, row.OutQty, row.OutMoney,
                              row.EndQty, row.EndMoney, row.OtherQty, row.OtherMoney}) {
          figures += FormatFixed(figure, 4) + " ";
        }
        rows[row.Month + "|" + row.WhCode + "|" + row.InvCode] = figures + std::string(TrimWhiteSpace(row.Maker));
      }
    });
    return rows;
  }

  // The month-end as its command runs it: inside the request's savepoint in
  // the pass's transaction and inside the request's write batch, whose end
  // sends what its parts leave waiting; in parts of mostPartRows month rows.
  void RunAsItsCommand(const CStockMonth& months, std::size_t mostPartRows) {
    m_server->OnMainThread([&] {
      CWritePass& pass = m_server->Services().WritePass();
      pass.Begin();
      {
        CRequestTransaction request(m_db);
        CWriteBatch batch(m_db.Store());
        WriteMonthEndStock(m_db, months, mostPartRows);
        batch.End();
        request.Commit();
      }
      pass.End();
    });
  }

  void RunInOneTransaction(const CStockMonth& months, std::size_t mostPartRows) {
    m_server->OnMainThread([&] { InOneTransaction(m_db, [&] { WriteMonthEndStock(m_db, months, mostPartRows); }); });
  }

  void DropMonthRows(const std::string& month) {
    m_server->OnMainThread([&] {
      m_db.Execute(CBoundSql{"delete from CurrentStockMonth where Month = ?", {CDbValue::Text(month)}});
    });
  }

  void ExecuteStatement(const CBoundSql& statement) {
    m_server->OnMainThread([&] { m_db.Execute(statement); });
  }

  // The finds that the set sent to its server so far; 0 but on a data source.
  std::size_t FindsSent() {
    std::size_t sent = 0;
    m_server->OnMainThread([&] {
      if (auto* source = dynamic_cast<COdbcStore*>(&m_db.Store())) sent = source->KeyReads().FindsSent();
    });
    return sent;
  }

  // The finds that rows read ahead answered so far; 0 but on a data source.
  std::size_t FindsAnsweredAhead() {
    std::size_t answered = 0;
    m_server->OnMainThread([&] {
      if (auto* source = dynamic_cast<COdbcStore*>(&m_db.Store())) answered = source->ReadAheadRows().Answered();
    });
    return answered;
  }

  // The headers of a receipt of 2008-03-10 and an issue of 2008-03-12,
  // saved straight into the set (inside SeedAll).
  void SaveMarchVouchers(const std::string& receiptCode, const std::string& issueCode) {
    CRecordInRec receipt;
    receipt.RICode = receiptCode;
    receipt.EnterDate = "2008-03-10";
    m_db.Save(receipt);
    CRecordOutRec issue;
    issue.ROCode = issueCode;
    issue.EnterDate = "2008-03-12";
    m_db.Save(issue);
  }

  // Saves the rows straight into the set in one transaction.
  void SeedAll(const std::function<void()>& saves) {
    m_server->OnMainThread([&] {
      InOneTransaction(m_db, [&] {
        CWriteBatch batch(m_db.Store());
        saves();
        batch.End();
      });
    });
  }
};

TEST_P(LedgerMonthEnd, WritesOpeningMovementsAndClosingPerWarehouseAndItem) {
  SeedStockAndMovements();
  EXPECT_EQ(Command({"DoCurrentStockMonth", "1", "2008-02", "2008-03", ""}).dest, "Y");
  EXPECT_TRUE(LastCommandRowStored());

  const CCurrentStockMonthRec i1 = *MonthRow("I1");
  EXPECT_EQ(i1.InitialQty, 3);
  EXPECT_EQ(i1.InitialMoney, 30);
  EXPECT_EQ(i1.InQty, 5) << "only the receipt inside the window";
  EXPECT_EQ(i1.InMoney, 50);
  EXPECT_EQ(i1.OutQty, 0);
  EXPECT_EQ(i1.EndQty, 4);
  EXPECT_EQ(i1.EndMoney, 40);
  const CCurrentStockMonthRec i2 = *MonthRow("I2");
  EXPECT_EQ(i2.InitialQty, 0);
  EXPECT_EQ(i2.InQty, 0);
  EXPECT_EQ(i2.EndMoney, 6);
  const CCurrentStockMonthRec i3 = *MonthRow("I3");
  EXPECT_EQ(i3.OutQty, 2) << "issues of every company";
  EXPECT_EQ(i3.OutMoney, 14);
  EXPECT_EQ(i3.EndQty, 0);
  EXPECT_EQ(Rows("CurrentStockMonth"), 4) << "last month's row and three of this month, none for a lineless header";

  CGlobalConfigRec mark;
  mark.mainid = "CurrentStock";
  mark.subid = "MonthDone";
  mark.CompCode = "001";
  EXPECT_EQ(Stored(mark)->content, "2008-03");

  // A second run over unchanged data gives the same rows.
  EXPECT_EQ(Command({"DoCurrentStockMonth", "1", "2008-02", "2008-03", ""}).dest, "Y");
  EXPECT_EQ(MonthRow("I1")->InQty, 5);
  EXPECT_EQ(MonthRow("I3")->OutQty, 2);
  EXPECT_EQ(Rows("CurrentStockMonth"), 4);
}

TEST_P(LedgerMonthEnd, LinesWithAnEmptyWarehouseOrItemCodeMoveStockLikeAnyOther) {
  CCurrentStockRec stock = Stock("I4", 6, 2);
  stock.WhCode = "";
  Seed(stock);
  Receipt("RK2", "2008-03-10", "I4", 3, 2, "");
  Receipt("RK3", "2008-03-11", "", 1, 5);
  ReceiptWithoutLines();
  EXPECT_EQ(Command({"DoCurrentStockMonth", "1", "2008-02", "2008-03", ""}).dest, "Y");

  const CCurrentStockMonthRec noWarehouse = *MonthRow("I4", "2008-03", "");
  EXPECT_EQ(noWarehouse.InQty, 3);
  EXPECT_EQ(noWarehouse.InMoney, 6);
  EXPECT_EQ(noWarehouse.EndQty, 6);
  EXPECT_EQ(noWarehouse.EndMoney, 12);
  const CCurrentStockMonthRec noItem = *MonthRow("");
  EXPECT_EQ(noItem.InQty, 1);
  EXPECT_EQ(noItem.InMoney, 5);
  EXPECT_EQ(Rows("CurrentStockMonth"), 2) << "none for the header without lines";
}

TEST_P(LedgerMonthEnd, TheSpecifiedCostValuesTheClosingStockAtTheItemsReferenceCost) {
  Seed(Stock("I1", 4, 10));
  Seed(Stock("I2", 2, 3));
  CInventoryPropRec item;
  item.InvCode = "I1";
  item.CompCode = "001";
  item.RefCost = 12.5;
  Seed(item);
  const struct {
    const char* setting;
    double i1, i2;
  } cases[] = {
      {"指定成本", 50, 0},  // I2 has no reference cost
      {"移动平均", 40, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    SetCost(c.setting);
    EXPECT_EQ(Command({"DoCurrentStockMonth", "1", "2008-02", "2008-03", ""}).dest, "Y");
    EXPECT_EQ(MonthRow("I1")->EndMoney, c.i1);
    EXPECT_EQ(MonthRow("I2")->EndMoney, c.i2);
  }
}

TEST_P(LedgerMonthEnd, ASetNumberThatNamesNoOpenSetRunsNothing) {
  SeedStockAndMovements();
  for (const char* set : {"5", "", "x", "0"}) {
    SCOPED_TRACE(set);
    EXPECT_EQ(Command({"DoCurrentStockMonth", set, "2008-02", "2008-03", ""}).dest, "Y");
    EXPECT_TRUE(LastCommandRowStored());
    EXPECT_EQ(MonthRow("I1"), std::nullopt);
  }
}

// Set 2, a database file beside the backend's set 1, is worked on by a
// client of set 1. A rule after the command refuses the request's own
// write: the rows of set 2 stay, and its clients hear of the done mark.
TEST_P(LedgerMonthEnd, AnotherOpenSetKeepsAndAnnouncesItsRowsWhateverBecomesOfTheRequest) {
  const std::string path = OdbcTestEnv::Get().Dir() + "/other-set.db";
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  {
    CDaoDatabase file;
    file.Create(path);
    CreateMissingTables(file, row_test::EveryTableSchema());
  }
  CAccountSetDb other(2);
  other.OpenDao(path);
  other.ShareChangeNotices(m_db.ChangeNotices());
  m_server->OnMainThread([&] {
    CCurrentStockRec stock = Stock("I1", 4, 10);
    ASSERT_EQ(other.Save(stock), 1);
    m_pOtherSet = &other;
    m_server->Services().Rules().Add("RB", RulePhase::kBeforeWrite, [](const CRuleCall& call) {
      const bool fails = static_cast<const CReport2Rec&>(call.record).text5 == "fail";
      return fails ? RuleOutcome::kRefuse : RuleOutcome::kAllow;
    });
  });
  ASSERT_TRUE(m_colleague.Connect(m_server->Port()));
  ASSERT_TRUE(LogInAsSeeded(m_colleague, "u03.pw.2..001"));

  EXPECT_EQ(Command({"DoCurrentStockMonth", "2", "2008-02", "2008-03", "fail"}).dest, "N");
  EXPECT_FALSE(LastCommandRowStored());
  EXPECT_EQ(Rows("CurrentStockMonth"), 0) << "set 1 is not worked on";
  CCurrentStockMonthRec row;
  row.Month = "2008-03";
  row.WhCode = "W1";
  row.InvCode = "I1";
  bool stored = false;
  m_server->OnMainThread([&] { stored = other.FindByKey(row) != 0; });
  EXPECT_TRUE(stored);
  EXPECT_EQ(row.EndMoney, 40);
  bool announced = false;
  while (std::optional<CMsgPacket> message = m_colleague.ReadMessage()) {
    announced = message->msgcode == "TS" && message->msgtype == CGlobalConfigRec::Layout().Table().code &&
                message->socketmsg.find("MonthDone") != std::string::npos;
    if (announced) break;
  }
  EXPECT_TRUE(announced) << "the done mark of set 2 reaches its client";
  m_server->OnMainThread([&] { m_pOtherSet = nullptr; });
}

// Set 2 of a registry, on a store whose link the test cuts, is worked on by
// a client of set 1. A set 2 that has stopped being open (connecting anew)
// or whose first statement meets the cut fails the request: answered "N",
// the command's row not stored in set 1, no month row in set 2.
TEST_P(LedgerMonthEnd, AnotherSetThatIsNotOpenFailsTheRequestAndNothingIsCommitted) {
  const std::string path = OdbcTestEnv::Get().Dir() + "/connecting-set.db";
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  {
    CDaoDatabase file;
    file.Create(path);
    CreateMissingTables(file, row_test::EveryTableSchema());
    file.Execute(
        "insert into CurrentStock (CompCode, WhCode, InvCode, Qty, RefCost) values ('001', 'W1', 'I1', 4, 10)");
  }
  const struct {
    const char* name;
    void (testdb::CLinkSwitch::*cut)();
  } cases[] = {{"connecting", &testdb::CLinkSwitch::Lose},
               {"cut at its statement", &testdb::CLinkSwitch::FailNextStatement}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CAccountSets sets;
    sets.NameSets(2);
    auto link = std::make_shared<testdb::CLinkSwitch>();
    ASSERT_TRUE(testdb::ConnectLosingSet(
        sets, 2, [path] { return std::make_unique<CFileStore>(path); }, link));
    m_server->OnMainThread([&] {
      ASSERT_NE(sets.Open(2), nullptr);
      m_findOther = NamedSetFinder(sets);
      ((*link).*c.cut)();
    });
    EXPECT_EQ(Command({"DoCurrentStockMonth", "2", "2008-02", "2008-03", ""}).dest, "N");
    EXPECT_FALSE(LastCommandRowStored());
    EXPECT_EQ(testshell::CountRows(path, "select * from CurrentStockMonth"), 0);
    m_server->OnMainThread([&] {
      EXPECT_EQ(sets.Status(2).state, SetState::kConnecting);
      m_findOther = {};
    });
    testdb::AwaitTryEnd(sets, 2);
  }
}

// The month rows written a part at a time are those of the command in one
// part, whatever the parts: rows of the stock, of the issues and of the
// receipts that meet one month row, also under a warehouse code of other
// case (one row on a file, two on PostgreSQL), earlier month rows kept where
// no selection meets them, and the columns that the movements keep.
TEST_P(LedgerMonthEnd, MonthRowsWrittenInPartsAreThoseOfOnePart) {
  auto item = [](int n) { return "I" + std::to_string(n); };
  for (int n = 0; n < 30; ++n) Seed(Stock(item(n), n + 1, 2));
  CRecordInRec receipt;
  receipt.RICode = "RKA";
  receipt.EnterDate = "2008-03-10";
  Seed(receipt);
  for (int n = 10; n < 40; ++n) {
    CRecordInsRec line;
    line.IDKey = "RKA-" + std::to_string(n);
    line.RICode = "RKA";
    line.WhCode = "W1";
    line.InvCode = item(n);
    line.Qty = n;
    line.UnitCost = 3;
    Seed(line);
  }
  CRecordOutRec issue;
  issue.ROCode = "CKA";
  issue.EnterDate = "2008-03-12";
  Seed(issue);
  std::vector<std::pair<std::string, int>> issued;
  for (int n = 0; n < 20; ++n) issued.emplace_back("W1", n);
  for (int n = 35; n < 45; ++n) issued.emplace_back("W1", n);
  issued.emplace_back("w1", 5);
  for (std::size_t k = 0; k < issued.size(); ++k) {
    CRecordOutsRec line;
    line.IDKey = "CKA-" + std::to_string(k);
    line.ROCode = "CKA";
    line.WhCode = issued[k].first;
    line.InvCode = item(issued[k].second);
    line.Qty = 1 + issued[k].second % 4;
    line.UnitCost = 5;
    Seed(line);
  }
  auto seedMonthRows = [&] {
    m_server->OnMainThread([&] { m_db.Execute(std::string("delete * from CurrentStockMonth")); });
    for (int n = 0; n < 30; n += 2) {
      CCurrentStockMonthRec previous;
      previous.Month = "2008-02";
      previous.WhCode = "W1";
      previous.InvCode = item(n);
      previous.EndQty = n;
      previous.EndMoney = 10 * n;
      Seed(previous);
    }
    for (int n : {40, 50}) {  // earlier rows of this month: one that an issue meets, one that nothing meets
      CCurrentStockMonthRec stale;
      stale.Month = "2008-03";
      stale.WhCode = "W1";
      stale.InvCode = item(n);
      stale.InQty = 9;
      stale.OtherQty = 3;
      stale.Maker = "old";
      Seed(stale);
    }
  };
  auto monthRows = [&] { return StoredMonthRows(); };
  auto runInParts = [&](std::size_t mostPartRows, const CStockMonth& months = {"2008-02", "2008-03"}) {
    seedMonthRows();
    m_server->OnMainThread([&] { InOneTransaction(m_db, [&] { WriteMonthEndStock(m_db, months, mostPartRows); }); });
    return monthRows();
  };

  const std::map<std::string, std::string> onePart = runInParts(1000000);
  const bool caseFolds = GetParam() == Backend::SqliteFile;
  EXPECT_EQ(onePart.size(), 15u + 46u + (caseFolds ? 0u : 1u));
  EXPECT_EQ(onePart.at("2008-03|W1|I12"),
            "12.0000 120.0000 12.0000 36.0000 1.0000 5.0000 13.0000 26.0000 0.0000 "
            "0.0000 ");
  EXPECT_EQ(onePart.at("2008-03|W1|I40"), "0.0000 0.0000 9.0000 0.0000 1.0000 5.0000 0.0000 0.0000 3.0000 0.0000 old")
      << "the issue keeps the other columns of the row it finds";
  EXPECT_EQ(onePart.at("2008-03|W1|I50").substr(0, 14), "0.0000 0.0000 ");
  for (std::size_t mostPartRows : {1, 2, 7, 20}) {
    SCOPED_TRACE(mostPartRows);
    EXPECT_EQ(runInParts(mostPartRows), onePart);
  }
  // Last month named as this month: the closing stock opens from the rows
  // as stored before the command, whatever part saved them.
  const CStockMonth sameMonth{"2008-03", "2008-03"};
  const std::map<std::string, std::string> sameMonthOnePart = runInParts(1000000, sameMonth);
  EXPECT_EQ(sameMonthOnePart.at("2008-03|W1|I40").substr(0, 7), "0.0000 ");
  for (std::size_t mostPartRows : {1, 7}) {
    SCOPED_TRACE(mostPartRows);
    EXPECT_EQ(runInParts(mostPartRows, sameMonth), sameMonthOnePart);
  }
}

// Runs over a month's stored rows, many items in one part (their rows read
// ahead by lists of their codes) or in parts of a few (by markers), give the
// rows that a run in one part gives, as first runs in parts do: codes that
// differ from others only by case or a trailing blank (one month row or two,
// as the backend compares them), empty codes, items with a row of last month
// and without. Between the runs an item leaves the stock (its row keeps its
// closing figures) and receipts come in.
TEST_P(LedgerMonthEnd, RunsOverStoredMonthRowsInPartsGiveTheRowsOfOnePart) {
  constexpr int kItems = 1500;  // more keys than one selection of markers reads
  const std::string item9 = "I9";
  auto line = [](auto& row, const std::string& key, const std::string& warehouse, const std::string& item, double qty,
                 double cost) {
    row.IDKey = key;
    row.WhCode = warehouse;
    row.InvCode = item;
    row.Qty = qty;
    row.UnitCost = cost;
  };
  std::vector<std::pair<std::string, std::string>> codes;  // warehouse and item
  for (int n = 0; n < kItems; ++n) codes.emplace_back("W1", "I" + std::to_string(n));
  const std::vector<std::pair<std::string, std::string>> variants = {
      {"w1", "I5"}, {"W1", "I6 "}, {"", "I7"}, {"W1", ""}};
  codes.insert(codes.end(), variants.begin(), variants.end());
  SeedAll([&] {
    SaveMarchVouchers("RKB", "CKB");
    for (std::size_t n = 0; n < codes.size(); ++n) {
      const auto& [warehouse, item] = codes[n];
      CCurrentStockRec stock = Stock(item, static_cast<double>(n % 9 + 1), 2);
      stock.WhCode = warehouse;
      m_db.Save(stock);
      CRecordInsRec in;
      line(in, "RKB-" + std::to_string(n), warehouse, item, static_cast<double>(n % 4 + 1), 3);
      in.RICode = "RKB";
      m_db.Save(in);
      if (n % 3 == 0 || n >= kItems) {
        CRecordOutsRec out;
        line(out, "CKB-" + std::to_string(n), warehouse, item, static_cast<double>(n % 5 + 1), 4);
        out.ROCode = "CKB";
        m_db.Save(out);
      }
      if (n % 2 == 0) {
        CCurrentStockMonthRec previous;
        previous.Month = "2008-02";
        previous.WhCode = warehouse;
        previous.InvCode = item;
        previous.EndQty = static_cast<double>(n);
        previous.EndMoney = static_cast<double>(2 * n);
        m_db.Save(previous);
      }
    }
  });
  const CStockMonth march{"2008-02", "2008-03"};
  auto run = [&](std::size_t mostPartRows) {
    m_server->OnMainThread([&] { InOneTransaction(m_db, [&] { WriteMonthEndStock(m_db, march, mostPartRows); }); });
  };
  auto firstRun = [&](std::size_t mostPartRows) {
    m_server->OnMainThread([&] {
      m_db.Execute(CBoundSql{"delete from CurrentStockMonth where Month = ?", {CDbValue::Text(march.month)}});
    });
    run(mostPartRows);
    return StoredMonthRows();
  };
  // Item I9 leaves the stock and a receipt of I9 and I12 comes in; undone after the run.
  CRecordInsRec late[2];
  line(late[0], "RKC-9", "W1", item9, 5, 3);
  line(late[1], "RKC-12", "W1", "I12", 5, 3);
  auto secondRun = [&](std::size_t mostPartRows) {
    firstRun(1000000);
    SeedAll([&] {
      m_db.DeleteByKey(Stock(item9, 0, 0));
      for (CRecordInsRec row : late) {
        row.RICode = "RKB";
        m_db.Save(row);
      }
    });
    run(mostPartRows);
    const std::map<std::string, std::string> rows = StoredMonthRows();
    SeedAll([&] {
      CCurrentStockRec stock = Stock(item9, 1, 2);  // as seeded
      m_db.Save(stock);
      for (const CRecordInsRec& row : late) m_db.DeleteByKey(row);
    });
    return rows;
  };

  const std::map<std::string, std::string> onePart = firstRun(1000000);
  const bool caseFolds = GetParam() == Backend::SqliteFile;
  EXPECT_EQ(onePart.count("2008-03|w1|I5"), caseFolds ? 0u : 1u);
  EXPECT_EQ(onePart.at("2008-03|W1|I12"), "12.0000 24.0000 1.0000 3.0000 3.0000 12.0000 4.0000 8.0000 0.0000 0.0000 ");
  EXPECT_EQ(onePart.at("2008-03|W1|I9"), "0.0000 0.0000 2.0000 6.0000 5.0000 20.0000 1.0000 2.0000 0.0000 0.0000 ");
  for (std::size_t mostPartRows : {400, 7}) {
    SCOPED_TRACE(mostPartRows);
    EXPECT_EQ(firstRun(mostPartRows), onePart);
  }
  const std::map<std::string, std::string> again = secondRun(1000000);
  EXPECT_EQ(again.size(), onePart.size());
  EXPECT_EQ(again.at("2008-03|W1|I12").substr(0, 30), "12.0000 24.0000 6.0000 18.0000") << "the late receipt counts";
  EXPECT_EQ(again.at("2008-03|W1|I9"), "0.0000 0.0000 7.0000 21.0000 5.0000 20.0000 1.0000 2.0000 0.0000 0.0000 ")
      << "an item no longer in stock keeps the closing figures of its stored row";
  for (std::size_t mostPartRows : {400, 7}) {
    SCOPED_TRACE(mostPartRows);
    EXPECT_EQ(secondRun(mostPartRows), again);
  }
}

// The month-end as its command runs it, inside the request's batch, gives
// in parts the rows that one part in a transaction of its own gives, for a
// set's first month-end and with last month's rows, over the codes that
// lines carry: an issue line that names its item with a trailing blank (a
// month row of its own), lines without warehouse or item code, codes stored
// as NULL; and last month's rows that the closing stock's finds select as
// the store compares keys: a row under a warehouse code of another case
// beside the item's (one row on a file, two on a data source), a row only
// under the item code with a trailing blank, a row with a NULL code, which a
// find by the empty code does not select.
TEST_P(LedgerMonthEnd, MonthRowsThroughTheRequestsBatchInPartsAreThoseOfOnePart) {
  auto item = [](int n) { return "I" + std::to_string(n); };
  auto lastMonthRow = [](const std::string& warehouse, const std::string& item, double qty, double money) {
    CCurrentStockMonthRec row;
    row.Month = "2008-02";
    row.WhCode = warehouse;
    row.InvCode = item;
    row.EndQty = qty;
    row.EndMoney = money;
    return row;
  };
  SeedAll([&] {
    SaveMarchVouchers("RK1", "CK1");
    std::vector<std::pair<std::string, std::string>> issued = {{"W1", "I5 "}, {"", "I8"}, {"W1", ""}, {"w1", "I2"}};
    std::vector<std::pair<std::string, std::string>> received = {{"W1", ""}};
    for (int n = 0; n < 30; ++n) {
      CCurrentStockRec stock = Stock(item(n), n + 1, 2);
      m_db.Save(stock);
      if (n % 2 == 0) {
        CCurrentStockMonthRec previous = lastMonthRow("W1", item(n), n, 10 * n);
        m_db.Save(previous);
      }
      if (n % 3 == 0) issued.emplace_back("W1", item(n));
      if (n % 2 == 1) received.emplace_back("W1", item(n));
    }
    for (CCurrentStockMonthRec row : {lastMonthRow("w1", "I4", 99, 990), lastMonthRow("W1", "I7 ", 77, 770)}) {
      m_db.Save(row);
    }
    auto saveLine = [&](auto line, const std::string& key, const auto& codes, double qty, double cost) {
      line.IDKey = key;
      std::tie(line.WhCode, line.InvCode) = codes;
      line.Qty = qty;
      line.UnitCost = cost;
      m_db.Save(line);
    };
    CRecordOutsRec out;
    out.ROCode = "CK1";
    for (std::size_t k = 0; k < issued.size(); ++k) {
      saveLine(out, "CK1-" + std::to_string(k), issued[k], 1 + static_cast<double>(k % 4), 5);
    }
    CRecordInsRec in;
    in.RICode = "RK1";
    for (std::size_t k = 0; k < received.size(); ++k) {
      saveLine(in, "RK1-" + std::to_string(k), received[k], static_cast<double>(k + 1), 3);
    }
  });
  ExecuteStatement(
      {"insert into RecordOuts (IDKey, ROCode, WhCode, InvCode, Qty, UnitCost) values ('CK1-N', 'CK1', "
       "NULL, NULL, 6, 5)",
       {}});
  ExecuteStatement(
      {"insert into CurrentStock (CompCode, WhCode, InvCode, Qty, RefCost) values ('001', NULL, 'I40', 3, 2)", {}});
  ExecuteStatement(
      {"insert into CurrentStockMonth (Month, WhCode, InvCode, EndQty, EndMoney) values ('2008-02', "
       "NULL, 'I40', 40, 400)",
       {}});

  const bool caseFolds = GetParam() == Backend::SqliteFile;
  for (const CStockMonth& months : {CStockMonth{"2008-01", "2008-03"}, CStockMonth{"2008-02", "2008-03"}}) {
    SCOPED_TRACE(months.previousMonth);
    const bool lastMonth = months.previousMonth == "2008-02";
    DropMonthRows(months.month);
    RunInOneTransaction(months, 1000000);
    const std::map<std::string, std::string> onePart = StoredMonthRows();
    auto opening = [&](const std::string& key) {  // the first two figures
      const std::string& row = onePart.at(key);
      return row.substr(0, row.find(' ', row.find(' ') + 1));
    };
    EXPECT_EQ(opening("2008-03|W1|I2"), lastMonth ? "2.0000 20.0000" : "0.0000 0.0000");
    const std::optional<CCurrentStockMonthRec> i2 = MonthRow("I2", months.month);
    ASSERT_TRUE(i2.has_value());
    EXPECT_EQ(i2->OutQty, caseFolds ? 4 : 0)
        << "an issue under a warehouse code of another case meets the row on a file";
    EXPECT_EQ(i2->EndQty, 3);
    EXPECT_EQ(onePart.count("2008-03|w1|I2"), caseFolds ? 0u : 1u);
    const char* fromW1 = caseFolds ? "99.0000 990.0000" : "4.0000 40.0000";  // the file holds w1's figures
    EXPECT_EQ(opening("2008-03|W1|I4"), lastMonth ? fromW1 : "0.0000 0.0000")
        << "a find selects last month's row of the warehouse code as the store compares it";
    EXPECT_EQ(onePart.at("2008-03|W1|I7"), "0.0000 0.0000 5.0000 15.0000 0.0000 0.0000 8.0000 16.0000 0.0000 0.0000 ")
        << "last month's row of the item with a trailing blank is another item's";
    EXPECT_EQ(onePart.at("2008-03|W1|I5 "), "0.0000 0.0000 0.0000 0.0000 1.0000 5.0000 0.0000 0.0000 0.0000 0.0000 ");
    EXPECT_EQ(onePart.at("2008-03|W1|I5"), "0.0000 0.0000 4.0000 12.0000 0.0000 0.0000 6.0000 12.0000 0.0000 0.0000 ");
    const std::optional<CCurrentStockMonthRec> noWarehouse = MonthRow("I40", months.month, "");
    ASSERT_TRUE(noWarehouse.has_value());
    EXPECT_EQ(noWarehouse->InitialQty, 0) << "a find by an empty code selects no row stored with NULL";
    EXPECT_EQ(noWarehouse->EndQty, 3);
    for (std::size_t mostPartRows : {1000000, 400, 7, 1}) {
      SCOPED_TRACE(mostPartRows);
      DropMonthRows(months.month);
      RunAsItsCommand(months, mostPartRows);
      EXPECT_EQ(StoredMonthRows(), onePart);
    }
  }
}

// A month row that an issue and a receipt both reach holds the figures of
// both where its key has taken another form before, through the request's
// batch or alone, in one part or many: the receipt's find meets the row that
// the issue's save left waiting, whether the two name the item with the same
// trailing blank after the stock's row of the item without it, or one leaves
// the item code empty and the other NULL (a find by the empty code selects
// '' and ' ', which a data source stores for it).
TEST_P(LedgerMonthEnd, AReceiptMeetsTheMonthRowThatItsIssueSavedWhateverFormsTheKeyTook) {
  struct Case {
    const char* name;
    const char* warehouse;
    std::optional<std::string> issuedItem, receivedItem;  // nullopt: stored NULL
    std::string rowItem;                                  // the item code of the month row that both reach
  };
  const Case cases[] = {
      {"the same trailing blank", "W1", "I5 ", "I5 ", "I5 "},
      {"empty, then NULL", "W2", "", std::nullopt, ""},
      {"NULL, then empty", "W3", std::nullopt, "", ""},
  };
  auto saveLine = [&](auto line, const Case& c, const std::string& item, double qty, double cost) {
    line.IDKey = std::string("L-") + c.warehouse;
    line.WhCode = c.warehouse;
    line.InvCode = item;
    line.Qty = qty;
    line.UnitCost = cost;
    m_db.Save(line);
  };
  SeedAll([&] {
    SaveMarchVouchers("RK1", "CK1");
    CCurrentStockRec stock = Stock("I5", 4, 2);
    m_db.Save(stock);
    CRecordOutsRec out;
    out.ROCode = "CK1";
    CRecordInsRec in;
    in.RICode = "RK1";
    for (const Case& c : cases) {  // an empty code saved as a client's write saves it
      if (c.issuedItem) saveLine(out, c, *c.issuedItem, 2, 5);
      if (c.receivedItem) saveLine(in, c, *c.receivedItem, 3, 7);
    }
  });
  for (const Case& c : cases) {
    const char* table = !c.issuedItem     ? "RecordOuts (IDKey, ROCode"
                        : !c.receivedItem ? "RecordIns (IDKey, RICode"
                                          : nullptr;
    if (table == nullptr) continue;
    const std::string voucher = !c.issuedItem ? "CK1" : "RK1";
    const double qty = !c.issuedItem ? 2 : 3, cost = !c.issuedItem ? 5 : 7;
    ExecuteStatement(
        {std::string("insert into ") + table + ", WhCode, InvCode, Qty, UnitCost) values (?, ?, ?, NULL, ?, ?)",
         {CDbValue::Text(std::string("L-") + c.warehouse), CDbValue::Text(voucher), CDbValue::Text(c.warehouse),
          CDbValue::Double(qty), CDbValue::Double(cost)}});
  }
  const CStockMonth months{"2008-02", "2008-03"};
  for (std::size_t mostPartRows : {1000000, 1}) {
    for (bool asItsCommand : {true, false}) {
      SCOPED_TRACE(testing::Message() << mostPartRows << (asItsCommand ? " as its command" : " alone"));
      DropMonthRows(months.month);
      asItsCommand ? RunAsItsCommand(months, mostPartRows) : RunInOneTransaction(months, mostPartRows);
      for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<CCurrentStockMonthRec> row = MonthRow(c.rowItem, months.month, c.warehouse);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->OutQty, 2);
        EXPECT_EQ(row->OutMoney, 10);
        EXPECT_EQ(row->InQty, 3);
        EXPECT_EQ(row->InMoney, 21);
      }
      const std::optional<CCurrentStockMonthRec> stock = MonthRow("I5", months.month);
      ASSERT_TRUE(stock.has_value());
      EXPECT_EQ(stock->EndQty, 4) << "the stock's row of the item without the blank";
    }
  }
}

// Through the request's batch a month-end in parts finds the month rows
// that its parts saved, over lines that name their item with a trailing
// blank or carry no warehouse or item code (a blank, as a client writes it),
// and last month's rows, without asking the server a find per row: each
// part sends what the part before left waiting, before its own saves (left
// waiting, the saves of the parts before would pass what may wait in the
// middle of a later part, and go out there).
TEST_P(LedgerMonthEnd, AMonthEndThroughTheRequestsBatchAsksTheServerNoFindPerRow) {
  if (!m_bPostgres) GTEST_SKIP() << "only a data source's finds cost a round trip";
  constexpr int kItems = 16000;  // more month rows than 262,144 values waiting hold
  auto item = [](int n) { return "I" + std::to_string(n); };
  SeedAll([&] {
    SaveMarchVouchers("RK1", "CK1");
    for (int n = 0; n < kItems; ++n) {
      CCurrentStockRec stock = Stock(item(n), n % 9 + 1, 2);
      m_db.Save(stock);
      CCurrentStockMonthRec previous;
      previous.Month = "2008-02";
      previous.WhCode = "W1";
      previous.InvCode = item(n);
      previous.EndQty = n % 7;
      m_db.Save(previous);
      CRecordOutsRec out;
      out.IDKey = "CK1-" + std::to_string(n);
      out.ROCode = "CK1";
      out.WhCode = n % 10 == 2 ? "" : "W1";
      out.InvCode = n % 10 == 1 ? item(n) + " " : n % 10 == 3 ? "" : item(n);
      out.Qty = 1;
      out.UnitCost = 4;
      m_db.Save(out);
      CRecordInsRec in;
      in.IDKey = "RK1-" + std::to_string(n);
      in.RICode = "RK1";
      in.WhCode = "W1";
      in.InvCode = n % 10 == 4 ? "" : item(n);
      in.Qty = 2;
      in.UnitCost = 3;
      m_db.Save(in);
    }
  });
  std::vector<std::size_t> answeredAhead;
  for (const CStockMonth& months : {CStockMonth{"2008-01", "2008-03"}, CStockMonth{"2008-02", "2008-03"}}) {
    SCOPED_TRACE(months.previousMonth);
    DropMonthRows(months.month);
    RunInOneTransaction(months, 1000000);
    const std::map<std::string, std::string> onePart = StoredMonthRows();
    DropMonthRows(months.month);
    const std::size_t before = FindsSent();
    const std::size_t answeredBefore = FindsAnsweredAhead();
    RunAsItsCommand(months, 2000);
    EXPECT_LE(FindsSent() - before, 3u) << "the cost setting, and a find that tells the columns of a month row";
    answeredAhead.push_back(FindsAnsweredAhead() - answeredBefore);
    EXPECT_EQ(StoredMonthRows(), onePart);
  }
  EXPECT_EQ(answeredAhead[1], answeredAhead[0])
      << "last month's rows, read before the first save, answer the closing stock without a find";
}

INSTANTIATE_TEST_SUITE_P(Backends, Ledger, testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);
INSTANTIATE_TEST_SUITE_P(Backends, LedgerMonthEnd,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

// ---------------------------------------------------------------- the balance matrix

TEST(BalanceMatrix, LoadAndStoreMapEachPeriodColumnToItsCellOnly) {
  // The same amounts in a row of any balance table.
  auto sample = [](auto row) {
    row.DrBegin3 = 1;
    row.CrBegin7 = 2;
    row.Dr12 = 3;
    row.Cr1 = 4;
    row.DrSum = 5;
    row.CrYearSum = 6;
    return row;
  };
  const CACSumDeptCheckRec row = sample(CACSumDeptCheckRec());
  CACSumMatrix matrix;
  matrix.Clear();
  matrix.DrBegin[0] = 99;
  matrix.LoadFromRec(row);
  EXPECT_EQ(matrix.DrBegin[3], 1);
  EXPECT_EQ(matrix.CrBegin[7], 2);
  EXPECT_EQ(matrix.Dr[12], 3);
  EXPECT_EQ(matrix.Cr[1], 4);
  EXPECT_EQ(matrix.DrSum, 5);
  EXPECT_EQ(matrix.CrYearSum, 6);
  EXPECT_EQ(matrix.DrBegin[0], 99) << "cell 0 belongs to no column";

  CACSumMatrix other;
  other.Clear();
  other.DrBegin[0] = 99;
  other.LoadFromRec(sample(CACSumDeptRec()));
  EXPECT_EQ(other.DrBegin, matrix.DrBegin);
  EXPECT_EQ(other.Cr, matrix.Cr);

  matrix.DrBegin[3] = 8;
  matrix.DrSum = 1000;
  CACSumDeptCheckRec stored = row;
  matrix.StoreToRec(stored);
  CACSumDeptCheckRec expected = row;
  expected.DrBegin3 = 8;
  EXPECT_EQ(row_test::BodyOf(stored, CACSumDeptCheckRec::Layout()),
            row_test::BodyOf(expected, CACSumDeptCheckRec::Layout()))
      << "the one cell reaches its column; the totals are never stored";
}

}  // namespace
