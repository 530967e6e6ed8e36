// The five balance records: the checks of every record class, and what their
// shared shape and their own keys make of bodies, statements and column maps.
#include <gtest/gtest.h>

#include "records/RecordTypedChecks.h"
#include "records/account/CACSumCustomerRec.h"
#include "records/account/CACSumDeptCheckRec.h"
#include "records/account/CACSumDeptRec.h"
#include "records/account/CACSumPersonRec.h"
#include "records/account/CACSumVendorRec.h"

namespace record_test {
namespace {

using BalanceRecords =
    testing::Types<CACSumCustomerRec, CACSumDeptRec, CACSumDeptCheckRec, CACSumPersonRec, CACSumVendorRec>;
// Instantiates the shared RecordClass suite for each listed type; a class added to BalanceRecords
// gets those checks and the BalanceRecord test below without more code.
INSTANTIATE_TYPED_TEST_SUITE_P(AccountBalance, RecordClass, BalanceRecords);

template <class Rec>
class BalanceRecord : public testing::Test {};
TYPED_TEST_SUITE(BalanceRecord, BalanceRecords);

TYPED_TEST(BalanceRecord, NewRecordPacksAndInsertsAsEmptyTextsAndZeros) {
  using Rec = TypeParam;
  const int keyTexts = static_cast<int>(Rec::Layout().Key().size());
  // The body runs key texts, ExchName, numbers, Memo, update time. The 54 numbers are 12 periods
  // of four amounts (48) and six sums. A customer record has four key texts and so opens with five
  // empty fields; CACSumDeptCheckRec, with five, opens with six.
  EXPECT_EQ(BodyOf(Rec()), Repeat(keyTexts + 1, "") + Repeat(54, "0") + Repeat(2, ""));
  const std::string table = Rec::Layout().Table().name;
  // A statement writes an empty text as one blank between quotes, where the body has nothing, and
  // a number right-aligned in 20 characters with ten decimals.
  EXPECT_EQ(Rec().BuildInsertSql(table), "INSERT INTO " + table + " VALUES ( " + RepeatValues(keyTexts + 1, "' '") +
                                             ", " + RepeatValues(54, "        0.0000000000") + ", ' ', ' ' )");
}

TEST(BalanceRecords, KeysAndWidthsOfEachTable) {
  struct Case {
    const RecordLayout& layout;
    std::vector<std::string> key;  // after Year, AccountCode, CompCode
    int ownWidth;
  } cases[] = {
      {CACSumCustomerRec::Layout(), {"CusCode"}, 34},
      {CACSumDeptRec::Layout(), {"DepCode"}, 34},
      {CACSumDeptCheckRec::Layout(), {"CheckCode", "DepCode"}, 34},
      {CACSumPersonRec::Layout(), {"PersonCode"}, 16},
      {CACSumVendorRec::Layout(), {"VenCode"}, 34},
  };
  for (const Case& c : cases) {
    std::vector<std::string> key = {"Year", "AccountCode", "CompCode"};
    key.insert(key.end(), c.key.begin(), c.key.end());
    std::vector<std::string> found;
    // The order counts as well as the names: the UPDATE test below expects the WHERE clause to
    // follow it.
    for (const RecordColumn* column : c.layout.Key()) found.push_back(column->column->name);
    EXPECT_EQ(found, key) << c.layout.Table().name;
    for (std::size_t i = 0; i < key.size(); ++i) {
      const TableColumn& column = *c.layout.Key()[i]->column;
      EXPECT_EQ(column.type, ColumnType::Text) << "Year is a text too";
      // Indexes 0 to 2 are the shared parts and the table's own follow, so CACSumDeptCheckRec has
      // both CheckCode and DepCode checked against 34.
      if (i >= 3) {
        EXPECT_EQ(column.width, c.ownWidth) << c.layout.Table().name;
      }
    }
    // Beside the key stand ExchName, 54 numbers, Memo and the update time, 57 in all; with its
    // five key parts ACSumDeptCheck comes to 62.
    EXPECT_EQ(c.layout.Columns().size(), 57 + key.size());
  }
  // A person code is 16 bytes wide, not 34; a memo too long fails a record
  // whose keys fit.
  ExpectWidth({WithText<CACSumPersonRec>(&CACSumPersonRec::PersonCode), 16});
  ExpectWidth({WithText<CACSumCustomerRec>(&CACSumCustomerRec::Memo), 30});
  ExpectWidth({WithText<CACSumDeptRec>(&CACSumDeptRec::AccountCode), 70});
}

TEST(BalanceRecords, UpdateAssignsTheBalanceColumnsAndSelectsByEveryKeyPart) {
  CACSumDeptCheckRec record;
  record.Year = "2026";
  record.AccountCode = "1001";
  record.CompCode = "001";
  record.CheckCode = "C'1";
  record.Dr12 = 2.5;
  record.Memo = "it's";
  std::string expected = "UPDATE ACSumDeptCheck SET ACSumDeptCheck.EXCHNAME = ' ', ";
  // Periods are the outer loop: DRBEGIN1, CRBEGIN1, DR1, CR1, then DRBEGIN2 and so on.
  for (int n = 1; n <= 12; ++n) {
    for (const char* stem : {"DRBEGIN", "CRBEGIN", "DR", "CR"}) {
      // Only Dr12 was given an amount. The std::string makes this compare characters, not
      // pointers.
      const bool set = n == 12 && std::string(stem) == "DR";
      expected += "ACSumDeptCheck." + std::string(stem) + std::to_string(n) + " = " +
                  (set ? "        2.5000000000" : "        0.0000000000") + ", ";
    }
  }
  for (const char* sum : {"DRSUM", "CRSUM", "DRINITIAL", "CRINITIAL", "DRYEARSUM", "CRYEARSUM"}) {
    expected += "ACSumDeptCheck." + std::string(sum) + " =         0.0000000000, ";
  }
  // Key parts are sought but not assigned. DepCode was left empty and is compared with '', while
  // an empty text in the SET list is written ' '. A quote inside a value is doubled, in the key as
  // in the memo.
  expected +=
      "ACSumDeptCheck.MEMO = 'it''s', ACSumDeptCheck.UPDATETIME = ' ' WHERE  ACSumDeptCheck.YEAR = '2026' and "
      "ACSumDeptCheck.ACCOUNTCODE = '1001' and ACSumDeptCheck.COMPCODE = '001' and "
      "ACSumDeptCheck.CHECKCODE = 'C''1' and ACSumDeptCheck.DEPCODE = ''";
  EXPECT_EQ(record.BuildUpdateSql("ACSumDeptCheck"), expected);
}

TEST(BalanceRecords, PeriodNamesNeverMatchInsideOthers) {
  // DR10 is not DR1, CRBEGIN1 is not CR1, DRYEARSUM is not DRSUM.
  CACSumCustomerRec record;
  // None of the values below is -1, so a field that still holds it was not touched by the load.
  record.Dr1 = record.Cr1 = record.DrSum = -1;
  std::string values[] = {"10", "11", "12"};
  // Each entry pairs a column name with an index into values: DR10-000 puts values[0], 10, into
  // Dr10. DR10 begins with DR1, so a name has to match up to its hyphen.
  record.LoadValues(",DR10-000,CRBEGIN1-001,DRYEARSUM-002,", values);
  EXPECT_EQ(record.Dr1, -1);
  EXPECT_EQ(record.Cr1, -1);
  EXPECT_EQ(record.DrSum, -1);
  EXPECT_EQ(record.Dr10, 10);
  EXPECT_EQ(record.CrBegin1, 11);
  EXPECT_EQ(record.DrYearSum, 12);
}

TEST(BalanceRecords, BodyFieldsOfTheBalances) {
  CACSumVendorRec record;
  // One blank packs as an empty field but two are kept, so ExchName comes back empty and Memo
  // unchanged.
  record.ExchName = " ";
  record.Memo = "  ";
  record.DrBegin1 = 0.5;
  record.CrBegin1 = -12.345;
  // Negative zero has to pack as a plain 0, without its sign.
  record.Dr1 = -0.0;
  CMsgPacket packet;
  record.Pack(packet);
  const std::string start = Repeat(5, "") + "0.50000000" + F + "-12.34500000" + F + "0" + F;
  EXPECT_EQ(packet.socketmsg.substr(0, start.size()), start);
  // Replaces the ten characters of DrBegin1 in the body; Unpack has to pass over the blanks and
  // the thousands comma to read 1250.5.
  packet.socketmsg.replace(packet.socketmsg.find("0.50000000"), 10, " 1,250.5 ");
  CACSumVendorRec unpacked;
  unpacked.Unpack(packet);
  EXPECT_EQ(unpacked.ExchName, "");
  EXPECT_EQ(unpacked.Memo, "  ");
  EXPECT_EQ(unpacked.DrBegin1, 1250.5);
  EXPECT_EQ(unpacked.CrBegin1, -12.345);
}

TEST(BalanceRecords, YearStaysATextInTheDatabases) {
  CACSumCustomerRec record;
  // The leading zero would be lost if the column or the load made a number of the year.
  record.Year = "0999";
  record.AccountCode = "1122";
  record.CusCode = "C1";
  record.Cr12 = 7.25;
  for (bool postgres : {false, true}) {
    OdbcSource set(postgres);
    if (!set.Ok()) continue;
    set.Db().ExecuteSQL(record.BuildInsertSql("ACSumCustomer"));
    CACSumCustomerRec loaded = set.Loaded<CACSumCustomerRec>("SELECT * FROM ACSumCustomer WHERE Year = '0999'");
    EXPECT_EQ(loaded.Year, "0999") << postgres;
    // Empty texts were inserted as one blank, which packs as an empty field, so the bodies agree
    // whether or not the load drops it.
    EXPECT_EQ(BodyOf(loaded), BodyOf(record)) << postgres;
  }
}

// The balance tables, whose rows every posting and period command rewrites,
// leave room on their pages on PostgreSQL: an update of a row's amounts
// writes its new version beside the old one, without new index entries.
TEST(BalanceRecords, RowsUpdatedInPlaceStayOnTheirPagesOnPostgres) {
  OdbcSource set(true);
  if (!set.Ok()) GTEST_SKIP() << "TALLY_PG_PORT not set: scripts/test.sh starts a PostgreSQL server";
  // CurrentStock is the contrast: it has no storage options, and its null reloptions is expected
  // to read as an empty text.
  const std::pair<const char*, const char*> cases[] = {
      {"ACSum", "{fillfactor=50}"},          {"ACSumCheck", "{fillfactor=50}"},
      {"ACSumCustomer", "{fillfactor=50}"},  {"ACSumDept", "{fillfactor=50}"},
      {"ACSumDeptCheck", "{fillfactor=50}"}, {"ACSumPerson", "{fillfactor=50}"},
      {"ACSumVendor", "{fillfactor=50}"},    {"CurrentStock", ""},
  };
  for (auto [table, options] : cases) {
    CRecordset rows(&set.Db());
    // PostgreSQL folds unquoted names to lower case, so pg_class lists ACSum as acsum.
    rows.Open(std::string("SELECT reloptions FROM pg_class WHERE relname = lower('") + table + "')");
    ASSERT_FALSE(rows.IsEOF()) << table;
    std::string found;
    rows.GetFieldText(0, found);
    EXPECT_EQ(found, options) << table;
  }
  constexpr int kRows = 300;  // a few pages
  set.Db().ExecuteSQL(
      "INSERT INTO ACSum (Year, AccountCode, CompCode, DrSum) SELECT '2024', lpad(g::text, 6, '0'), '001', g "
      "FROM generate_series(1, " +
      std::to_string(kRows) + ") g");
  // The view queried below counts only what the current transaction has done, so the update and
  // the query have to share one.
  set.Db().BeginTrans();
  set.Db().ExecuteSQL("UPDATE ACSum SET DrSum = DrSum + 1");
  CRecordset counts(&set.Db());
  // n_tup_hot_upd counts the updates that needed no new index entries, which takes room on the
  // row's page and no change to an indexed column.
  counts.Open("SELECT n_tup_upd, n_tup_hot_upd FROM pg_stat_xact_user_tables WHERE relname = 'acsum'");
  std::string updated, inPlace;
  ASSERT_FALSE(counts.IsEOF());
  counts.GetFieldText(0, updated);
  counts.GetFieldText(1, inPlace);
  counts.Close();
  set.Db().CommitTrans();
  EXPECT_EQ(updated, std::to_string(kRows));
  EXPECT_EQ(inPlace, std::to_string(kRows)) << "every row's new version went on its own page";
}

}  // namespace
}  // namespace record_test
