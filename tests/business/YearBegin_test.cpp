// The ledger's year begin of the seven balance tables and the renumbering of
// accounting vouchers and of cash and bank journals, called directly on an
// account set of each kind (a database file, the SQLite ODBC driver and
// PostgreSQL), with the same results on each.
#include "business/ledger/YearBegin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "business/ledger/Renumbering.h"
#include "db/RowTestUtil.h"
#include "records/account/CACBankKeepingRec.h"
#include "records/account/CACBankKeepingsRec.h"
#include "records/account/CACLocalKeepingRec.h"
#include "records/account/CACLocalKeepingsRec.h"
#include "records/account/CACSumCheckRec.h"
#include "records/account/CACSumCustomerRec.h"
#include "records/account/CACSumDeptCheckRec.h"
#include "records/account/CACSumDeptRec.h"
#include "records/account/CACSumPersonRec.h"
#include "records/account/CACSumRec.h"
#include "records/account/CACSumVendorRec.h"
#include "records/account/CACVoucherRec.h"
#include "records/account/CACVouchersRec.h"
#include "records/system/CGenericConfigRec.h"

namespace {

using row_test::Backend;

using YearBeginCommand = bool (*)(CAccountSetDb&, CTableCache&, const std::string&, const std::string&,
                                  const std::string&);
using JournalCommand = bool (*)(CAccountSetDb&, CTableCache&, const std::string&);

// A balance row of company 001 and account `account`, its own key columns
// (department, check item, customer ...) all "K1".
template <class Rec>
Rec BalanceRow(const std::string& year, const std::string& account, const std::string& company = "001") {
  Rec row;
  row.Year = year;
  row.AccountCode = account;
  row.CompCode = company;
  for (const ColumnBinding& own : Rec::OwnKey()) row.*std::get<std::string CMsgHeader::*>(own.member) = "K1";
  return row;
}

// Period 12 closes with debit drBegin12 + dr12 against credit cr12.
template <class Rec>
Rec OldYearRow(const std::string& account, double drBegin12, double dr12, double cr12) {
  Rec row = BalanceRow<Rec>("2004", account);
  row.ExchName = "RMB";
  row.DrBegin1 = 1;
  row.Dr3 = 7;
  row.CrBegin7 = 8;
  row.DrBegin12 = drBegin12;
  row.Dr12 = dr12;
  row.Cr12 = cr12;
  row.DrSum = 11;
  row.CrSum = 12;
  row.DrInitial = 13;
  row.CrInitial = 14;
  row.DrYearSum = 15;
  row.CrYearSum = 16;
  row.Memo = "memo";
  return row;
}

template <class Rec>
void ExpectOpeningBalance(const Rec& row, double debit, double credit) {
  EXPECT_EQ(row.DrBegin1, debit);
  EXPECT_EQ(row.CrBegin1, credit);
  EXPECT_EQ(row.Dr1 + row.Cr1 + row.Dr3 + row.CrBegin7 + row.Dr5 + row.DrBegin12 + row.Dr12 + row.Cr12, 0)
      << "no other period amount reaches the new year";
  EXPECT_EQ(row.DrYearSum + row.CrYearSum, 0);
  EXPECT_EQ(row.DrSum, 11);
  EXPECT_EQ(row.CrSum, 12);
  EXPECT_EQ(row.DrInitial, 13);
  EXPECT_EQ(row.CrInitial, 14);
  EXPECT_EQ(row.ExchName, "RMB");
  EXPECT_EQ(row.Memo, "memo");
}

class LedgerCommands : public row_test::AccountSetFixture {
 protected:
  void SetUp() override {
    AccountSetFixture::SetUp();
    if (IsSkipped()) return;
    const std::string templatePath = OdbcTestEnv::Get().Dir() + "/ledger-template.mdb";
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(templatePath + suffix);
    m_cache.Open(templatePath);
  }

  // The stored row of the record's key, or nullopt.
  template <class Rec>
  std::optional<Rec> Stored(Rec key) {
    if (m_db.FindByKey(key) == 0) return std::nullopt;
    return key;
  }

  std::string Counter(const std::string& mainid) {
    CGenericConfigRec counter;
    counter.mainid = mainid;
    counter.subid = "id";
    return Stored(counter).value_or(CGenericConfigRec{}).content;
  }

  // The year begin of 2004 into 2005 for company 001 in Rec's table.
  template <class Rec>
  void CheckYearBegin(YearBeginCommand yearBegin) {
    Rec debitSide = OldYearRow<Rec>("1001", 100, 50, 30);
    Rec creditSide = OldYearRow<Rec>("1002", 100, 50, 200);
    Rec balanced = OldYearRow<Rec>("1003", 100, 50, 150);
    Rec otherCompany = OldYearRow<Rec>("1001", 100, 50, 30);
    otherCompany.CompCode = "002";
    Rec otherYear = OldYearRow<Rec>("1004", 100, 50, 30);
    otherYear.Year = "2003";
    Rec alreadyOpened = BalanceRow<Rec>("2005", "1001");
    alreadyOpened.Dr5 = 9;
    Rec withoutPartner = BalanceRow<Rec>("2005", "1009");
    withoutPartner.Dr5 = 9;
    for (Rec* row : {&debitSide, &creditSide, &balanced, &otherCompany, &otherYear, &alreadyOpened, &withoutPartner}) {
      ASSERT_EQ(m_db.Save(*row), 1);
    }

    ASSERT_TRUE(yearBegin(m_db, m_cache, "2004", "2005", "001"));

    ExpectOpeningBalance(Stored(BalanceRow<Rec>("2005", "1001")).value(), 120, 0);
    ExpectOpeningBalance(Stored(BalanceRow<Rec>("2005", "1002")).value(), 0, 50);
    ExpectOpeningBalance(Stored(BalanceRow<Rec>("2005", "1003")).value(), 0, 0);
    EXPECT_EQ(Stored(BalanceRow<Rec>("2005", "1009")).value().Dr5, 9) << "a row without partner stays";
    EXPECT_FALSE(Stored(BalanceRow<Rec>("2005", "1001", "002"))) << "another company's rows are not carried";
    EXPECT_FALSE(Stored(BalanceRow<Rec>("2005", "1004"))) << "another year's rows are not carried";
    const Rec old = Stored(BalanceRow<Rec>("2004", "1001")).value();
    EXPECT_EQ(old.Dr12, 50) << "the old year stays";
    EXPECT_EQ(old.Dr3, 7);
  }

  // The entries of January 2004, of two companies and with codes of three
  // leading parts, and their lines; prefix is the journal's counter prefix.
  template <class Entry, class Line>
  void CheckJournalRenumbering(JournalCommand renumber, const std::string& prefix, std::string Entry::*entryCode,
                               std::string Line::*lineCode) {
    auto entry = [&](const std::string& code, const std::string& date = "", const std::string& company = "001") {
      Entry row;
      row.*entryCode = code;
      row.EnterDate = date;
      row.CompCode = company;
      return row;
    };
    auto line = [&](const std::string& key, const std::string& code = "") {
      Line row;
      row.IDKey = key;
      row.*lineCode = code;
      return row;
    };
    for (Entry row : {entry(prefix + "0401000004", "2004-01-05"), entry(prefix + "0401000009", "2004-01-20", "002"),
                      entry("ABC000007", "2004-01-10"), entry("12345", "2004-01-31"),
                      entry(prefix + "0402000001", "2004-02-01")}) {
      ASSERT_EQ(m_db.Save(row), 1);
    }
    for (Line row : {line(prefix + "0401000004-1", prefix + "0401000004"),
                     line(prefix + "0401000009", prefix + "0401000009"), line("ABC000007-1", "ABC000007")}) {
      ASSERT_EQ(m_db.Save(row), 1);
    }

    ASSERT_TRUE(renumber(m_db, m_cache, "2004-01"));

    // In the order of the codes, of every company, each keeping its leading part.
    for (const std::string& code : {std::string("000001"), std::string("ABC000002"), prefix + "0401000003",
                                    prefix + "0401000004", prefix + "0402000001"}) {
      EXPECT_TRUE(Stored(entry(code))) << code;
    }
    for (const std::string& gone : {std::string("12345"), std::string("ABC000007"), prefix + "0401000009"}) {
      EXPECT_FALSE(Stored(entry(gone))) << gone;
    }
    EXPECT_EQ(Stored(line(prefix + "0401000003-1")).value().*lineCode, prefix + "0401000003");
    EXPECT_EQ(Stored(line(prefix + "0401000004")).value().*lineCode, prefix + "0401000004")
        << "a key of the code alone becomes the new code";
    EXPECT_EQ(Stored(line("ABC000002-1")).value().*lineCode, "ABC000002")
        << "a key that begins with a code of another length follows it";
    EXPECT_EQ(Counter(prefix + "0401"), "000004");

    // The month text matches as it is written: its "_" and "%" match only themselves.
    ASSERT_TRUE(renumber(m_db, m_cache, "2004_01"));
    EXPECT_EQ(Counter(prefix + "0401"), "000000");
    ASSERT_TRUE(renumber(m_db, m_cache, "2004-0%"));
    EXPECT_EQ(Counter(prefix + "040%"), "000000");
    EXPECT_TRUE(Stored(entry(prefix + "0402000001")));
  }

  CChangeNotices m_cacheNotices;
  CTableCache m_cache{m_cacheNotices};
};

TEST_P(LedgerCommands, YearBeginCarriesTheClosingBalanceOfPeriod12InEachBalanceTable) {
  struct Case {
    const char* table;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"ACSum", [this] { CheckYearBegin<CACSumRec>(YearBeginN); }},
      {"ACSumDept", [this] { CheckYearBegin<CACSumDeptRec>(YearBeginD); }},
      {"ACSumCheck", [this] { CheckYearBegin<CACSumCheckRec>(YearBeginC); }},
      {"ACSumDeptCheck", [this] { CheckYearBegin<CACSumDeptCheckRec>(YearBeginDC); }},
      {"ACSumPerson", [this] { CheckYearBegin<CACSumPersonRec>(YearBeginP); }},
      {"ACSumVendor", [this] { CheckYearBegin<CACSumVendorRec>(YearBeginV); }},
      {"ACSumCustomer", [this] { CheckYearBegin<CACSumCustomerRec>(YearBeginCus); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    c.check();
  }
}

TEST_P(LedgerCommands, YearBeginIntoTheSameYearRewritesTheRowsInPlace) {
  CACSumRec row = OldYearRow<CACSumRec>("1001", 100, 50, 30);
  ASSERT_EQ(m_db.Save(row), 1);
  ASSERT_TRUE(YearBeginN(m_db, m_cache, "2004", "2004", "001"));
  ExpectOpeningBalance(Stored(BalanceRow<CACSumRec>("2004", "1001")).value(), 120, 0);
}

TEST_P(LedgerCommands, YearBeginFailsWhenTheNewYearIsWiderThanItsColumn) {
  CACSumRec row = OldYearRow<CACSumRec>("1001", 100, 50, 30);
  ASSERT_EQ(m_db.Save(row), 1);
  EXPECT_FALSE(YearBeginN(m_db, m_cache, "2004", "2005-too-long", "001"));
  EXPECT_EQ(CountRows("ACSum"), 1);
}

CACVoucherRec Voucher(const std::string& code, const std::string& period = "01", const std::string& company = "001") {
  CACVoucherRec voucher;
  voucher.ACVCode = code;
  voucher.Year = "2004";
  voucher.Period = period;
  voucher.CompCode = company;
  return voucher;
}

CACVouchersRec VoucherLine(const std::string& key, const std::string& voucher) {
  CACVouchersRec line;
  line.IDKey = key;
  line.ACVCode = voucher;
  return line;
}

TEST_P(LedgerCommands, VouchersOfThePeriodAreNumberedInOrderWithTheirLines) {
  for (CACVoucherRec voucher : {Voucher("200401000009"), Voucher("200401000003"), Voucher("200401000007"),
                                Voucher("200401000004", "01", "002"), Voucher("200402000001", "02")}) {
    ASSERT_EQ(m_db.Save(voucher), 1);
  }
  for (CACVouchersRec line : {VoucherLine("200401000007-01", "200401000007"),
                              VoucherLine("200401000003-01", "200401000003"),
                              VoucherLine("200401000009", "200401000009"),
                              VoucherLine("200401000004-01", "200401000004")}) {
    ASSERT_EQ(m_db.Save(line), 1);
  }

  ASSERT_TRUE(ReorderACVCode(m_db, m_cache, "2004", "01", "001"));

  for (const char* renumbered : {"200401000001", "200401000002", "200401000003"}) {
    EXPECT_TRUE(Stored(Voucher(renumbered))) << renumbered;
  }
  EXPECT_FALSE(Stored(Voucher("200401000007")));
  EXPECT_FALSE(Stored(Voucher("200401000009")));
  EXPECT_EQ(Stored(Voucher("200401000004")).value().CompCode, "002") << "another company's voucher stays";
  EXPECT_TRUE(Stored(Voucher("200402000001"))) << "another period's voucher stays";
  EXPECT_EQ(Stored(VoucherLine("200401000002-01", "")).value().ACVCode, "200401000002");
  EXPECT_EQ(Stored(VoucherLine("200401000001-01", "")).value().ACVCode, "200401000001");
  EXPECT_EQ(Stored(VoucherLine("200401000003", "")).value().ACVCode, "200401000003")
      << "a key of the code alone becomes the new code";
  EXPECT_FALSE(Stored(VoucherLine("200401000007-01", "")));
  EXPECT_TRUE(Stored(VoucherLine("200401000004-01", "")));
  EXPECT_EQ(Counter("ACVoucher200401"), "000003");
}

TEST_P(LedgerCommands, APeriodWithoutVouchersSetsItsCounterToZero) {
  ASSERT_TRUE(ReorderACVCode(m_db, m_cache, "2004", "05", "001"));
  EXPECT_EQ(Counter("ACVoucher200405"), "000000");
}

TEST_P(LedgerCommands, LinesFollowAVoucherCodeOfAnotherLength) {
  CACVoucherRec voucher = Voucher("20041000005", "1");
  ASSERT_EQ(m_db.Save(voucher), 1);
  CACVouchersRec line = VoucherLine("20041000005-1", "20041000005");
  ASSERT_EQ(m_db.Save(line), 1);
  ASSERT_TRUE(ReorderACVCode(m_db, m_cache, "2004", "1", "001"));
  EXPECT_EQ(Stored(VoucherLine("20041000001-1", "")).value().ACVCode, "20041000001");
  EXPECT_EQ(Counter("ACVoucher20041"), "000001");
}

TEST_P(LedgerCommands, ACodeThatAnotherVoucherHoldsFailsTheWholeRenumbering) {
  CACVoucherRec taken = Voucher("200401000002", "01", "002");
  CACVoucherRec first = Voucher("200401000000");
  CACVoucherRec second = Voucher("200401000005");
  CACVouchersRec line = VoucherLine("200401000000-1", "200401000000");
  for (CACVoucherRec* voucher : {&taken, &first, &second}) ASSERT_EQ(m_db.Save(*voucher), 1);
  ASSERT_EQ(m_db.Save(line), 1);
  EXPECT_THROW(InOneTransaction(m_db, [this] { ReorderACVCode(m_db, m_cache, "2004", "01", "001"); }), CDbError);
  EXPECT_TRUE(Stored(Voucher("200401000000"))) << "the voucher renumbered before the failure is back";
  EXPECT_TRUE(Stored(VoucherLine("200401000000-1", "")));
  EXPECT_TRUE(Stored(Voucher("200401000005")));
  EXPECT_EQ(Counter("ACVoucher200401"), "");
}

TEST_P(LedgerCommands, ACounterWiderThanItsColumnFailsTheRenumbering) {
  EXPECT_FALSE(ReorderACVCode(m_db, m_cache, "2004", "0123456789", "001"));
}

TEST_P(LedgerCommands, CashAndBankJournalsOfTheMonthAreNumberedInOrderWithTheirLines) {
  {
    SCOPED_TRACE("cash journal");
    CheckJournalRenumbering(ReorderALKCode, "XJRJ", &CACLocalKeepingRec::ALKCode, &CACLocalKeepingsRec::ALKCode);
  }
  {
    SCOPED_TRACE("bank journal");
    CheckJournalRenumbering(ReorderABKCode, "YHRJ", &CACBankKeepingRec::ABKCode, &CACBankKeepingsRec::ABKCode);
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, LedgerCommands,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

}  // namespace
