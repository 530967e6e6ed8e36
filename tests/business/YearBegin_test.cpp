// The ledger's year begin of the seven balance tables and the renumbering of
// accounting vouchers and of cash and bank journals over the network, as a
// client runs them by writing Report2 rows, on an account set of each kind (a
// database file, the SQLite ODBC driver and PostgreSQL), with the same
// results on each. A command that fails is answered "N" and leaves nothing
// behind, its Report2 row included.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "db/RequestTransaction.h"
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
#include "support/BalanceRows.h"
#include "support/RulesServerFixture.h"

namespace {

using row_test::Backend;
using row_test::BalanceRow;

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

class LedgerCommands : public testnet::RulesServerFixture {
 protected:
  LedgerCommands() : RulesServerFixture("year-begin-template.mdb") {}

  // The command's reply is "Y" and its Report2 row is stored.
  void ExpectDone(const testnet::CCommandTexts& texts) {
    EXPECT_EQ(Command(texts).dest, "Y") << texts.text1;
    EXPECT_TRUE(LastCommandRowStored()) << texts.text1;
  }

  // The command's reply is "N" and its Report2 row is not stored.
  void ExpectFailed(const testnet::CCommandTexts& texts) {
    EXPECT_EQ(Command(texts).dest, "N") << texts.text1;
    EXPECT_FALSE(LastCommandRowStored()) << texts.text1;
  }

  // The IDKeys that the template's working copy of ACVouchers holds, in its order.
  std::vector<std::string> WorkingVoucherLines() {
    std::vector<std::string> keys;
    m_server->OnMainThread([&] {
      CDaoRecordset rows(&m_cache.Database());
      rows.Open(DaoOpenType::Snapshot,
                "select IDKey from " + m_cache.TemplateTableOf(CACVouchersRec::Layout().Table()) + " order by rowid");
      for (; !rows.IsEOF(); rows.MoveNext()) keys.push_back(rows.GetFieldValue(0).text);
    });
    return keys;
  }

  std::string Counter(const std::string& mainid) {
    CGenericConfigRec counter;
    counter.mainid = mainid;
    counter.subid = "id";
    return Stored(counter).value_or(CGenericConfigRec{}).content;
  }

  // The year begin of 2004 into 2005 for company 001 in Rec's table, by its command word.
  template <class Rec>
  void CheckYearBegin(const std::string& word) {
    SCOPED_TRACE(word);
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
    for (const Rec& row : {debitSide, creditSide, balanced, otherCompany, otherYear, alreadyOpened, withoutPartner}) {
      Seed(row);
    }

    ExpectDone({word, "2004", "2005", "001"});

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
  // leading parts, and their lines, renumbered by the command word; prefix is
  // the journal's counter prefix.
  template <class Entry, class Line>
  void CheckJournalRenumbering(const std::string& word, const std::string& prefix, std::string Entry::*entryCode,
                               std::string Line::*lineCode) {
    SCOPED_TRACE(word);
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
    for (Entry row :
         {entry(prefix + "0401000004", "2004-01-05"), entry(prefix + "0401000009", "2004-01-20", "002"),
          entry("ABC000007", "2004-01-10"), entry("12345", "2004-01-31"), entry(prefix + "0402000001", "2004-02-01")}) {
      Seed(row);
    }
    for (Line row : {line(prefix + "0401000004-1", prefix + "0401000004"),
                     line(prefix + "0401000009", prefix + "0401000009"), line("ABC000007-1", "ABC000007")}) {
      Seed(row);
    }

    ExpectDone({word, "2004-01"});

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
    ExpectDone({word, "2004_01"});
    EXPECT_EQ(Counter(prefix + "0401"), "000000");
    ExpectDone({word, "2004-0%"});
    EXPECT_EQ(Counter(prefix + "040%"), "000000");
    EXPECT_TRUE(Stored(entry(prefix + "0402000001")));
  }
};

TEST_P(LedgerCommands, YearBeginCarriesTheClosingBalanceOfPeriod12InEachBalanceTable) {
  CheckYearBegin<CACSumRec>("YearBegin_N");
  CheckYearBegin<CACSumDeptRec>("YearBegin_D");
  CheckYearBegin<CACSumCheckRec>("YearBegin_C");
  CheckYearBegin<CACSumDeptCheckRec>("YearBegin_DC");
  CheckYearBegin<CACSumPersonRec>("YearBegin_P");
  CheckYearBegin<CACSumVendorRec>("YearBegin_V");
  CheckYearBegin<CACSumCustomerRec>("YearBegin_Cus");
}

TEST_P(LedgerCommands, YearBeginIntoTheSameYearRewritesTheRowsInPlace) {
  Seed(OldYearRow<CACSumRec>("1001", 100, 50, 30));
  ExpectDone({"YearBegin_N", "2004", "2004", "001"});
  ExpectOpeningBalance(Stored(BalanceRow<CACSumRec>("2004", "1001")).value(), 120, 0);
}

TEST_P(LedgerCommands, YearBeginFailsWhenTheNewYearIsWiderThanItsColumn) {
  Seed(OldYearRow<CACSumRec>("1001", 100, 50, 30));
  ExpectFailed({"YearBegin_N", "2004", "2005-too-long", "001"});
  EXPECT_EQ(Rows("ACSum"), 1);
  EXPECT_EQ(Stored(BalanceRow<CACSumRec>("2004", "1001")).value().Dr12, 50) << "the old year stays as it was";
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

TEST_P(LedgerCommands, CashAndBankJournalEntriesOfAMonthAreNumberedWithTheirLines) {
  CheckJournalRenumbering<CACLocalKeepingRec, CACLocalKeepingsRec>(
      "ReorderALKCode", "XJRJ", &CACLocalKeepingRec::ALKCode, &CACLocalKeepingsRec::ALKCode);
  CheckJournalRenumbering<CACBankKeepingRec, CACBankKeepingsRec>("ReorderABKCode", "YHRJ", &CACBankKeepingRec::ABKCode,
                                                                 &CACBankKeepingsRec::ABKCode);
}

TEST_P(LedgerCommands, VouchersOfThePeriodAreNumberedInOrderWithTheirLines) {
  for (CACVoucherRec voucher : {Voucher("200401000009"), Voucher("200401000003"), Voucher("200401000007"),
                                Voucher("200401000004", "01", "002"), Voucher("200402000001", "02")}) {
    Seed(voucher);
  }
  for (CACVouchersRec line :
       {VoucherLine("200401000007-01", "200401000007"), VoucherLine("200401000003-01", "200401000003"),
        VoucherLine("200401000009", "200401000009"), VoucherLine("200401000004-01", "200401000004")}) {
    Seed(line);
  }

  ExpectDone({"ReorderACVCode", "2004", "01", "001"});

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

// The code of January 2004's voucher number n.
std::string JanuaryVoucherCode(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "200401%06d", n);
  return text;
}

// Enough vouchers that the renumbering indexes the lines' codes meanwhile:
// the same numbering as for a few, run twice (the index is gone after each
// run, also after one that fails and is rolled back).
TEST_P(LedgerCommands, ManyVouchersAreNumberedWithTheirLinesAsFewAre) {
  constexpr int kVouchers = 40;
  const auto code = JanuaryVoucherCode;
  for (int n = 0; n < kVouchers; ++n) {
    const std::string old = code(1000 - 7 * n);  // stored in the reverse order of their codes
    Seed(Voucher(old));
    Seed(VoucherLine(old + "-01", old));
    Seed(VoucherLine(old + "-02", old));
  }
  ExpectFailed({"ReorderACVCode", "2004", "0123456789", "001"});
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    ExpectDone({"ReorderACVCode", "2004", "01", "001"});
    EXPECT_EQ(Rows("ACVoucher"), kVouchers);
    EXPECT_EQ(Rows("ACVouchers"), 2 * kVouchers);
    for (int n = 1; n <= kVouchers; ++n) {
      EXPECT_TRUE(Stored(Voucher(code(n)))) << code(n);
      for (const char* part : {"-01", "-02"}) {
        ASSERT_TRUE(Stored(VoucherLine(code(n) + part, ""))) << code(n) << part;
        EXPECT_EQ(Stored(VoucherLine(code(n) + part, "")).value().ACVCode, code(n));
      }
    }
    EXPECT_EQ(Counter("ACVoucher200401"), "000040");
  }
}

// More journal entries than a data source's selection gives in its first
// parts (and than a copy reads on its own thread), stored in the reverse
// order of their codes and among entries of another month: each of the
// month's entries gets its number once, in the order of the codes, with its
// line, and none of the other month's is touched.
TEST_P(LedgerCommands, JournalEntriesReadInPartsAreNumberedOnceEachInTheOrderOfTheirCodes) {
  constexpr int kEntries = 1400;
  auto code = [](const char* month, int n) {
    char text[32];
    std::snprintf(text, sizeof text, "XJRJ%s%06d", month, n);
    return std::string(text);
  };
  m_server->OnMainThread([&] {
    InOneTransaction(m_db, [&] {
      for (int n = kEntries; n >= 1; --n) {
        for (const char* month : {"0401", "0402"}) {
          CACLocalKeepingRec entry;
          entry.ALKCode = code(month, 2 * n + 1);
          entry.EnterDate = std::string(month) == "0401" ? "2004-01-15" : "2004-02-15";
          entry.CompCode = "001";
          ASSERT_EQ(m_db.Save(entry), 1);
          CACLocalKeepingsRec line;
          line.IDKey = entry.ALKCode + "-1";
          line.ALKCode = entry.ALKCode;
          ASSERT_EQ(m_db.Save(line), 1);
        }
      }
    });
  });

  ExpectDone({"ReorderALKCode", "2004-01"});

  std::map<std::string, std::string> lineCodes;
  m_server->OnMainThread([&] {
    std::unique_ptr<CRowCursor> lines = m_db.Store().OpenRows({"select * from ACLocalKeepings", {}});
    for (; !lines->IsEOF(); lines->MoveNext()) {
      CACLocalKeepingsRec line;
      lines->Load(line, CACLocalKeepingsRec::Layout());
      ASSERT_TRUE(lineCodes.emplace(line.IDKey, line.ALKCode).second) << line.IDKey;
    }
  });
  EXPECT_EQ(Rows("ACLocalKeeping"), 2 * kEntries);
  ASSERT_EQ(lineCodes.size(), 2u * kEntries);
  for (int n = 1; n <= kEntries; ++n) {
    const std::string january = code("0401", n);
    const std::string february = code("0402", 2 * n + 1);
    EXPECT_EQ(lineCodes[january + "-1"], january);
    EXPECT_EQ(lineCodes[february + "-1"], february);
    CACLocalKeepingRec entry;
    entry.ALKCode = january;
    EXPECT_TRUE(Stored(entry)) << january;
    if (HasFailure()) break;
  }
  EXPECT_EQ(Counter("XJRJ0401"), "001400");
}

// Codes and keys of every kind of byte among many vouchers: a code and a
// line key that hold the byte 1 (which a list of texts bound as one value
// would split at), and line keys with a double-byte character whose second
// byte is a backslash and with quotes, renumbered with the others on every
// backend.
TEST_P(LedgerCommands, CodesAndKeysOfAnyBytesAreNumberedAmongManyVouchers) {
  constexpr int kOrdinary = 20;
  const auto code = JanuaryVoucherCode;
  const std::string withByteOne = std::string("200401") + '\x01' + "00000";  // sorts before the others
  Seed(Voucher(withByteOne));
  Seed(VoucherLine(withByteOne + "-1", withByteOne));
  const std::map<int, std::string> oddSuffixes = {{4, std::string("-") + '\x01'}, {7, "-\xB0\x5C'\""}};
  for (int n = 0; n < kOrdinary; ++n) {
    const std::string old = code(2 * n + 3);
    Seed(Voucher(old));
    Seed(VoucherLine(old + "-01", old));
    if (oddSuffixes.contains(n)) Seed(VoucherLine(old + oddSuffixes.at(n), old));
  }

  ExpectDone({"ReorderACVCode", "2004", "01", "001"});

  EXPECT_EQ(Rows("ACVoucher"), kOrdinary + 1);
  EXPECT_EQ(Rows("ACVouchers"), kOrdinary + 1 + static_cast<long>(oddSuffixes.size()));
  EXPECT_FALSE(Stored(Voucher(withByteOne)));
  ASSERT_TRUE(Stored(VoucherLine(code(1) + "-1", "")));
  EXPECT_EQ(Stored(VoucherLine(code(1) + "-1", "")).value().ACVCode, code(1));
  for (int n = 0; n < kOrdinary; ++n) {
    const std::string renumbered = code(n + 2);
    SCOPED_TRACE(renumbered);
    EXPECT_TRUE(Stored(Voucher(renumbered)));
    std::vector<std::string> suffixes = {"-01"};
    if (oddSuffixes.contains(n)) suffixes.push_back(oddSuffixes.at(n));
    for (const std::string& suffix : suffixes) {
      ASSERT_TRUE(Stored(VoucherLine(renumbered + suffix, ""))) << suffix;
      EXPECT_EQ(Stored(VoucherLine(renumbered + suffix, "")).value().ACVCode, renumbered);
    }
  }
  EXPECT_EQ(Counter("ACVoucher200401"), "000021");
}

TEST_P(LedgerCommands, APeriodWithoutVouchersSetsItsCounterToZero) {
  ExpectDone({"ReorderACVCode", "2004", "05", "001"});
  EXPECT_EQ(Counter("ACVoucher200405"), "000000");
}

TEST_P(LedgerCommands, LinesFollowAVoucherCodeOfAnotherLength) {
  Seed(Voucher("20041000005", "1"));
  Seed(VoucherLine("20041000005-1", "20041000005"));
  ExpectDone({"ReorderACVCode", "2004", "1", "001"});
  EXPECT_EQ(Stored(VoucherLine("20041000001-1", "")).value().ACVCode, "20041000001");
  EXPECT_EQ(Counter("ACVoucher20041"), "000001");
}

TEST_P(LedgerCommands, ACodeThatAnotherVoucherHoldsFailsTheWholeRenumbering) {
  // The second voucher's new code 200401000002 is held by another company's voucher.
  for (const CACVoucherRec& voucher :
       {Voucher("200401000002", "01", "002"), Voucher("200401000000"), Voucher("200401000005")}) {
    Seed(voucher);
  }
  Seed(VoucherLine("200401000000-1", "200401000000"));
  ExpectFailed({"ReorderACVCode", "2004", "01", "001"});
  EXPECT_TRUE(Stored(Voucher("200401000000"))) << "the voucher renumbered before the failure is back";
  EXPECT_TRUE(Stored(VoucherLine("200401000000-1", "")));
  EXPECT_TRUE(Stored(Voucher("200401000005")));
  EXPECT_EQ(Counter("ACVoucher200401"), "");
  EXPECT_EQ(WorkingVoucherLines(), std::vector<std::string>{}) << "no working copy outlives its use";
}

// Vouchers whose codes close a gap: each new code is the old code of the
// voucher before it, which must give it up first, along the whole chain.
// Among them a voucher without lines and a line whose key does not begin
// with its voucher's code.
TEST_P(LedgerCommands, VouchersClosingAGapTakeTheCodesTheirPredecessorsGiveUp) {
  constexpr int kVouchers = 30;
  const auto code = JanuaryVoucherCode;
  for (int n = kVouchers + 1; n >= 1; --n) {  // stored in the reverse order of their codes
    if (n == 11) continue;                    // deleted
    Seed(Voucher(code(n)));
    if (n == 20) continue;  // without lines
    Seed(VoucherLine(code(n) + "-01", code(n)));
    Seed(VoucherLine(code(n) + "-02", code(n)));
  }
  Seed(VoucherLine("X00000000031-03", code(31)));

  ExpectDone({"ReorderACVCode", "2004", "01", "001"});

  EXPECT_EQ(Rows("ACVoucher"), kVouchers);
  EXPECT_EQ(Rows("ACVouchers"), 2 * (kVouchers - 1) + 1);
  for (int n = 1; n <= kVouchers; ++n) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(Stored(Voucher(code(n))));
    if (n == 19) continue;  // the one without lines, from 20
    for (const char* part : {"-01", "-02"}) {
      ASSERT_TRUE(Stored(VoucherLine(code(n) + part, "")));
      EXPECT_EQ(Stored(VoucherLine(code(n) + part, "")).value().ACVCode, code(n));
    }
  }
  EXPECT_FALSE(Stored(Voucher(code(31))));
  EXPECT_EQ(Stored(VoucherLine(code(30) + "-03", "")).value().ACVCode, code(30))
      << "a key of another beginning keeps what follows the usual code's length";
  EXPECT_EQ(Counter("ACVoucher200401"), "000030");
  EXPECT_EQ(WorkingVoucherLines(), std::vector<std::string>{}) << "no working copy outlives its use";
}

// Renumberings that the statements of each voucher in turn make fail: every
// row stays as it was, and no working copy of the lines is left behind.
TEST_P(LedgerCommands, ARenumberingThatFailsPartWayLeavesEveryRowAsItWas) {
  struct Case {
    const char* what;
    std::vector<std::string> vouchers;  // each with the line code + "-1"
    std::vector<CACVouchersRec> moreLines;
  };
  const Case cases[] = {
      {"the first voucher's new code is the code of the second, which still holds it",
       {"2004010000", "200401000001", "200401000005"},
       {}},
      {"a later voucher's line key would be wider than its column",
       {"200401000003", "200401000004", "2004010005"},
       {VoucherLine("2004010005-0123456789ABCDE", "2004010005")}},  // 26 bytes, 28 renumbered
      {"the first voucher's new line key is held by a line of no voucher renumbered",
       {"200401000003", "200401000004"},
       {VoucherLine("200401000001-1", "OTHER")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& code : c.vouchers) {
      Seed(Voucher(code));
      Seed(VoucherLine(code + "-1", code));
    }
    for (const CACVouchersRec& line : c.moreLines) Seed(line);

    ExpectFailed({"ReorderACVCode", "2004", "01", "001"});

    for (const std::string& code : c.vouchers) {
      EXPECT_TRUE(Stored(Voucher(code))) << code;
      ASSERT_TRUE(Stored(VoucherLine(code + "-1", ""))) << code;
      EXPECT_EQ(Stored(VoucherLine(code + "-1", "")).value().ACVCode, code);
    }
    EXPECT_EQ(Rows("ACVoucher"), static_cast<long>(c.vouchers.size()));
    EXPECT_EQ(Rows("ACVouchers"), static_cast<long>(c.vouchers.size() + c.moreLines.size()));
    EXPECT_EQ(Counter("ACVoucher200401"), "");
    EXPECT_EQ(WorkingVoucherLines(), std::vector<std::string>{});
    for (const std::string& code : c.vouchers) {
      m_server->OnMainThread([&] {
        ASSERT_EQ(m_db.DeleteByKey(Voucher(code)), 1);
        ASSERT_EQ(m_db.Execute("delete * from ACVouchers"), 1);
      });
    }
  }
}

// The voucher without a code and its lines, stored with "" as a save keeps
// it and with " " as another program may have written it, take the first
// number: the empty code selects both.
TEST_P(LedgerCommands, AVoucherWithoutACodeIsNumberedWithItsLines) {
  Seed(Voucher(""));
  Seed(VoucherLine("NOCODE000000-1", ""));
  m_server->OnMainThread(
      [&] { m_db.Execute("insert into ACVouchers (IDKey, ACVCode) values ('NOCODE000000-2', ' ')"); });
  Seed(Voucher("200401000007"));
  Seed(VoucherLine("200401000007-1", "200401000007"));

  ExpectDone({"ReorderACVCode", "2004", "01", "001"});

  EXPECT_EQ(Rows("ACVoucher"), 2);
  EXPECT_TRUE(Stored(Voucher("200401000001")));
  EXPECT_TRUE(Stored(Voucher("200401000002")));
  for (const char* key : {"200401000001-1", "200401000001-2"}) {
    EXPECT_EQ(Stored(VoucherLine(key, "")).value_or(CACVouchersRec{}).ACVCode, "200401000001")
        << key << ": a key that does not begin with the code keeps what follows the usual code's length";
  }
  EXPECT_EQ(Stored(VoucherLine("200401000002-1", "")).value_or(CACVouchersRec{}).ACVCode, "200401000002");
  EXPECT_EQ(Rows("ACVouchers"), 3);
}

INSTANTIATE_TEST_SUITE_P(Backends, LedgerCommands,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

}  // namespace
