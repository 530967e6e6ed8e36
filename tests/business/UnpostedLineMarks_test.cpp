// The marks of lines stored by writes that run no rule follow their lines
// through the server's own renames and deletes, over the network, on a
// database file and on ODBC sources (SQLite driver and PostgreSQL): a
// renumbered journal's marks move to the lines' new keys, and a voucher
// header written while none is stored takes the marks of the lines that it
// deletes. The balances follow the stored lines at every step.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "db/UnpostedLines.h"
#include "records/account/CACBankKeepingRec.h"
#include "records/account/CACBankKeepingsRec.h"
#include "records/account/CACBankMoneyRec.h"
#include "records/account/CACLocalKeepingRec.h"
#include "records/account/CACLocalKeepingsRec.h"
#include "records/account/CACLocalMoneyRec.h"
#include "records/purchase/CPurBillRec.h"
#include "records/purchase/CPurBillsRec.h"
#include "records/purchase/CPurPayableRec.h"
#include "records/stock/CCurrentStockRec.h"
#include "records/stock/CRecordInRec.h"
#include "records/stock/CRecordInsRec.h"
#include "records/stock/CRecordOutRec.h"
#include "records/stock/CRecordOutsRec.h"
#include "support/RulesServerFixture.h"

namespace {

using row_test::Backend;

const char* kCompany = "001";

class UnpostedLineMarks : public testnet::RulesServerFixture {
 protected:
  UnpostedLineMarks() : RulesServerFixture("unposted-marks-template.mdb") {}

 public:
  bool Marked(const TableEntry& lineTable, const std::string& key) {
    bool marked = false;
    m_server->OnMainThread([&] { marked = IsStoredUnposted(m_db, lineTable, key); });
    return marked;
  }

  long Marks() {
    long count = 0;
    m_server->OnMainThread([&] {
      std::unique_ptr<CRowCursor> rows =
          m_db.Store().OpenRows({"select * from GenericConfig where MAINID like 'Unposted%'", {}});
      for (; !rows->IsEOF(); rows->MoveNext()) ++count;
    });
    return count;
  }

  // Empties the tables and deletes every mark.
  void Empty(const std::vector<const char*>& tables) {
    m_server->OnMainThread([&] {
      for (const char* table : tables) m_db.Execute("delete * from " + std::string(table));
      m_db.Execute("delete * from GenericConfig where MAINID like 'Unposted%'");
    });
  }

  double CashBalance() {
    CACLocalMoneyRec balance;
    balance.LocalCode = "CASH";
    balance.CompCode = kCompany;
    balance.ExchName = "-";
    return StoredOrNew(balance).Money;
  }

  double BankBalance() {
    CACBankMoneyRec balance;
    balance.BankCode = "BANK";
    balance.CompCode = kCompany;
    balance.ExchName = "-";
    balance.BankAccount = "A1";
    return StoredOrNew(balance).Money;
  }

  double StockQty() {
    CCurrentStockRec stock;
    stock.CompCode = kCompany;
    stock.WhCode = "W1";
    stock.InvCode = "I1";
    return StoredOrNew(stock).Qty;
  }
};

// One of the journals that a renumbering renames the lines of: its entries'
// and lines' writes, its balance and its renumbering command.
struct RenumberedJournal {
  const char* name;
  const char* command;
  const char* codePrefix;
  const TableEntry& lineTable;
  std::vector<const char*> tables;
  std::function<std::string(UnpostedLineMarks&, const std::string& code)> writeEntry;
  std::function<std::string(UnpostedLineMarks&, const std::string& key, const std::string& code, double dr,
                            const char* rexmit)>
      writeLine;
  std::function<double(UnpostedLineMarks&)> balance;
};

// The journal of the entry and line classes, whose code columns are given;
// account names the line's cash or bank account.
template <class Entry, class Line>
RenumberedJournal JournalOf(const char* name, const char* command, const char* codePrefix,
                            std::vector<const char*> tables, std::string Entry::*entryCode, std::string Line::*lineCode,
                            void (*account)(Line& line), double (UnpostedLineMarks::*balance)()) {
  return {name,
          command,
          codePrefix,
          Line::Layout().Table(),
          std::move(tables),
          [entryCode](UnpostedLineMarks& t, const std::string& code) {
            Entry entry;
            entry.*entryCode = code;
            entry.EnterDate = "2004-05-10";
            entry.CompCode = kCompany;
            return t.Write(entry);
          },
          [lineCode, account](UnpostedLineMarks& t, const std::string& key, const std::string& code, double dr,
                              const char* rexmit) {
            Line line;
            line.IDKey = key;
            line.*lineCode = code;
            account(line);
            line.Dr = dr;
            return t.Write(line, rexmit);
          },
          [balance](UnpostedLineMarks& t) { return (t.*balance)(); }};
}

std::vector<RenumberedJournal> RenumberedJournals() {
  return {
      JournalOf(
          "cash journal", "ReorderALKCode", "XJRJ", {"ACLocalKeeping", "ACLocalKeepings", "ACLocalMoney"},
          &CACLocalKeepingRec::ALKCode, &CACLocalKeepingsRec::ALKCode,
          +[](CACLocalKeepingsRec& line) { line.LocalCode = "CASH"; }, &UnpostedLineMarks::CashBalance),
      JournalOf(
          "bank journal", "ReorderABKCode", "YHRJ", {"ACBankKeeping", "ACBankKeepings", "ACBankMoney"},
          &CACBankKeepingRec::ABKCode, &CACBankKeepingsRec::ABKCode,
          +[](CACBankKeepingsRec& line) {
            line.BankCode = "BANK";
            line.BankAccount = "A1";
          },
          &UnpostedLineMarks::BankBalance),
  };
}

// May 2004 of company 001: entry 2 holds a line of 10 stored by a write that
// runs no rule, entry 3 a posted line of 100. The renumbering makes them
// entries 1 and 2; the once unposted line is then posted by its next write,
// the posted one is not posted again when sent unchanged, and each entry
// written again takes back what its lines posted. The entries go in
// statements of many rows, or one by one where an entry holds a line without
// a key (whose mark, on a data source, is that of the key " " that the line
// is read back under).
TEST_P(UnpostedLineMarks, TheMarksOfARenumberedJournalMoveWithItsLines) {
  for (const RenumberedJournal& journal : RenumberedJournals()) {
    for (bool oneByOne : {false, true}) {
      SCOPED_TRACE(std::string(journal.name) + (oneByOne ? ", entries one by one" : ", entries in rounds"));
      Empty(journal.tables);
      auto code = [&](int n) {
        char number[8];
        std::snprintf(number, sizeof number, "%06d", n);
        return journal.codePrefix + std::string("0405") + number;
      };
      ASSERT_EQ(journal.writeEntry(*this, code(2)), "Y");
      ASSERT_EQ(journal.writeEntry(*this, code(3)), "Y");
      ASSERT_EQ(journal.writeLine(*this, code(2) + "-1", code(2), 10, "0"), "Y");
      if (oneByOne) {
        ASSERT_EQ(journal.writeLine(*this, "", code(2), 1000, "0"), "Y");
      }
      ASSERT_EQ(journal.writeLine(*this, code(3) + "-1", code(3), 100, "1"), "Y");
      EXPECT_EQ(journal.balance(*this), 100);

      ASSERT_EQ(Command({journal.command, "2004-05"}).dest, "Y");
      EXPECT_TRUE(Marked(journal.lineTable, code(1) + "-1")) << "the mark went with its line";
      EXPECT_FALSE(Marked(journal.lineTable, code(2) + "-1")) << "the posted line took the key, not the mark";
      if (oneByOne) {
        EXPECT_TRUE(Marked(journal.lineTable, code(1))) << "the line without a key now has the code";
      }
      EXPECT_EQ(Marks(), oneByOne ? 2 : 1);
      EXPECT_EQ(journal.balance(*this), 100);

      ASSERT_EQ(journal.writeLine(*this, code(1) + "-1", code(1), 10, "1"), "Y");
      EXPECT_EQ(journal.balance(*this), 110) << "the once unposted line posted, nothing undone";
      ASSERT_EQ(journal.writeLine(*this, code(2) + "-1", code(2), 100, "1"), "Y");
      EXPECT_EQ(journal.balance(*this), 110) << "the posted line sent again unchanged";
      ASSERT_EQ(journal.writeEntry(*this, code(2)), "Y");
      EXPECT_EQ(journal.balance(*this), 10) << "its entry written again takes it back";
      ASSERT_EQ(journal.writeEntry(*this, code(1)), "Y");
      EXPECT_EQ(journal.balance(*this), 0) << "the other entry written again";
      EXPECT_EQ(Marks(), 0);
    }
  }
}

// A voucher whose lines a header written while none is stored deletes
// without undo: the line's mark goes with it, and the line written again with
// its rules is posted once and taken back by its header written again.
struct DroppedLine {
  const char* name;
  const TableEntry& lineTable;
  const char* lineKey;
  std::function<std::string(UnpostedLineMarks&)> writeHeader;
  std::function<std::string(UnpostedLineMarks&)> writeHeaderAgain;
  std::function<std::string(UnpostedLineMarks&, const char* rexmit)> writeLine;
  std::function<double(UnpostedLineMarks&)> figure;
  double posted;
};

CRecordInRec Receipt(const std::string& code) {
  CRecordInRec header;
  header.RICode = code;
  header.CompCode = kCompany;
  header.VouchType = "01";
  return header;
}

CRecordInsRec ReceiptLine(const std::string& key, const std::string& code, double qty) {
  CRecordInsRec line;
  line.IDKey = key;
  line.RICode = code;
  line.WhCode = "W1";
  line.InvCode = "I1";
  line.Qty = qty;
  line.UnitCost = 4;
  return line;
}

CRecordOutRec Issue(const std::string& code) {
  CRecordOutRec header;
  header.ROCode = code;
  header.CompCode = kCompany;
  return header;
}

CPurBillRec PurchaseBill(const char* type) {
  CPurBillRec bill;
  bill.PBCode = "PB3";
  bill.CompCode = kCompany;
  bill.VouchType = type;
  return bill;
}

std::vector<DroppedLine> DroppedLines() {
  auto cashEntry = [](UnpostedLineMarks& t) {
    CACLocalKeepingRec entry;
    entry.ALKCode = "LK3";
    entry.CompCode = kCompany;
    return t.Write(entry);
  };
  auto receipt = [](UnpostedLineMarks& t) { return t.Write(Receipt("R3")); };
  auto issue = [](UnpostedLineMarks& t) { return t.Write(Issue("C3")); };
  return {
      {"cash journal line", CACLocalKeepingsRec::Layout().Table(), "LK3-1", cashEntry, cashEntry,
       [](UnpostedLineMarks& t, const char* rexmit) {
         CACLocalKeepingsRec line;
         line.IDKey = "LK3-1";
         line.ALKCode = "LK3";
         line.LocalCode = "CASH";
         line.Dr = 30;
         return t.Write(line, rexmit);
       },
       [](UnpostedLineMarks& t) { return t.CashBalance(); }, 30},
      {"receipt line", CRecordInsRec::Layout().Table(), "R3-1", receipt, receipt,
       [](UnpostedLineMarks& t, const char* rexmit) { return t.Write(ReceiptLine("R3-1", "R3", 7), rexmit); },
       [](UnpostedLineMarks& t) { return t.StockQty(); }, 7},
      {"issue line", CRecordOutsRec::Layout().Table(), "C3-1", issue, issue,
       [](UnpostedLineMarks& t, const char* rexmit) {
         CRecordOutsRec line;
         line.IDKey = "C3-1";
         line.ROCode = "C3";
         line.WhCode = "W1";
         line.InvCode = "I1";
         line.Qty = 5;
         line.RIKey = "R0-1";
         return t.Write(line, rexmit);
       },
       [](UnpostedLineMarks& t) { return t.StockQty(); }, -5},
      {"line of a purchase bill of a type never posted", CPurBillsRec::Layout().Table(), "PB3-1",
       [](UnpostedLineMarks& t) { return t.Write(PurchaseBill("03")); },
       [](UnpostedLineMarks& t) { return t.Write(PurchaseBill("01")); },
       [](UnpostedLineMarks& t, const char* rexmit) {
         CPurBillsRec line;
         line.IDKey = "PB3-1";
         line.PBCode = "PB3";
         line.Color = "PP003";
         line.NatMoney = 40;
         return t.Write(line, rexmit);
       },
       [](UnpostedLineMarks& t) {
         CPurPayableRec payable;
         payable.PPCode = "PP003";
         payable.CompCode = kCompany;
         return t.StoredOrNew(payable).PPBill;
       },
       40},
  };
}

TEST_P(UnpostedLineMarks, AHeaderWrittenWhileNoneIsStoredTakesTheMarksOfTheLinesItDeletes) {
  ASSERT_EQ(Write(Receipt("R0")), "Y");
  ASSERT_EQ(Write(ReceiptLine("R0-1", "R0", 100)), "Y");
  CPurPayableRec payable;
  payable.PPCode = "PP003";
  payable.CompCode = kCompany;
  ASSERT_EQ(Write(payable), "Y");
  for (const DroppedLine& c : DroppedLines()) {
    SCOPED_TRACE(c.name);
    const double before = c.figure(*this);
    ASSERT_EQ(c.writeLine(*this, "0"), "Y");
    EXPECT_TRUE(Marked(c.lineTable, c.lineKey));
    ASSERT_EQ(c.writeHeader(*this), "Y");
    EXPECT_FALSE(Marked(c.lineTable, c.lineKey)) << "the mark went with its line";
    EXPECT_EQ(Marks(), 0);
    EXPECT_EQ(c.figure(*this), before);

    ASSERT_EQ(c.writeLine(*this, "1"), "Y");
    EXPECT_EQ(c.figure(*this), before + c.posted);
    ASSERT_EQ(c.writeLine(*this, "1"), "Y");
    EXPECT_EQ(c.figure(*this), before + c.posted) << "sent again";
    ASSERT_EQ(c.writeHeaderAgain(*this), "Y");
    EXPECT_EQ(c.figure(*this), before) << "taken back by its header";
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, UnpostedLineMarks,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

}  // namespace
