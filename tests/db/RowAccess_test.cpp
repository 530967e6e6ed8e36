// Sanitizer runs: address
// Finding, saving and deleting rows of every table whose record class exists,
// on a database file and on ODBC sources (SQLite driver and PostgreSQL), and
// the statements that the row access builds.
#include "db/RowAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <memory>

#include "db/AccountSetDb.h"
#include "db/FileStore.h"
#include "db/OdbcStore.h"
#include "db/RecordIo.h"
#include "db/RequestTransaction.h"
#include "db/RowTestUtil.h"
#include "platform/Schema.h"
#include "msg/TextHelpers.h"
#include "records/account/CACBankRec.h"
#include "records/account/CACSumRec.h"
#include "records/hr/CHRsSuitRec.h"
#include "records/office/COADiscussionRec.h"
#include "records/stock/CCurrentStocksRec.h"
#include "records/stock/CFIFOCostRec.h"
#include "records/stock/CFILOCostRec.h"
#include "records/stock/CRecordInRec.h"
#include "records/stock/CRecordInsRec.h"
#include "records/system/CSortByRec.h"

namespace {

using row_test::AccountSetFixture;
using row_test::Announced;
using row_test::Backend;
using row_test::BodyOf;
using row_test::CopyColumns;
using row_test::Fill;

// The statement with each marker replaced by its bound value in brackets,
// as a reader checks it: texts whole, numbers as the value they carry.
std::string WithValuesShown(const CBoundSql& sql) {
  std::string out;
  std::size_t next = 0;
  for (char c : sql.text) {
    if (c != '?' || next >= sql.values.size()) {
      out.push_back(c);
      continue;
    }
    const CDbValue& value = sql.values[next++];
    if (value.kind == CDbValue::Kind::Text) out += "[" + value.text + "]";
    else if (value.kind == CDbValue::Kind::Double) out += "[" + FormatFixed(value.real, 10) + "]";
    else out += "[" + FormatInt(value.whole) + "]";
  }
  EXPECT_EQ(next, sql.values.size()) << sql.text;
  return out;
}

CCurrentStocksRec StockOf(const std::string& color) {
  CCurrentStocksRec stock;
  stock.CompCode = "001";
  stock.WhCode = "W1";
  stock.InvCode = "A100";
  stock.Color = color;
  stock.Strength = "M";
  stock.Sizes = "38";
  return stock;
}

TEST(RowStatements, KeySelectNamesColumnsInOwnCaseOnFilesAndInCapitalsOnOdbc) {
  CCurrentStocksRec stock = StockOf("red");
  const RecordLayout& layout = CCurrentStocksRec::Layout();
  EXPECT_EQ(WithValuesShown(BuildKeySelect(stock, layout, RowKey::Primary, false)),
            "select * from CurrentStocks where CompCode = [001] and WhCode = [W1] and InvCode = [A100] and "
            "Color = [red] and Strength = [M] and Sizes = [38]");
  EXPECT_EQ(WithValuesShown(BuildKeySelect(stock, layout, RowKey::Primary, true)),
            "select * from CurrentStocks where COMPCODE = [001] and WHCODE = [W1] and INVCODE = [A100] and "
            "COLOR = [red] and STRENGTH = [M] and SIZES = [38]");
  EXPECT_EQ(WithValuesShown(BuildKeyDelete(stock, layout)),
            "delete  from CurrentStocks where  COMPCODE = [001] and  WHCODE = [W1] and  INVCODE = [A100] and  "
            "COLOR = [red] and  STRENGTH = [M] and  SIZES = [38]");
}

TEST(RowStatements, ValuesAreBoundWholeAndAnEmptyTextMatchesOneBlankToo) {
  CRecordInRec receipt;
  const struct {
    std::string code, where;
  } cases[] = {{"O'Brien", "RICode = [O'Brien]"},
               {"", "RICode IN ('', ' ')"},
               {" R1  ", "RICode = [ R1  ]"},
               {"\xD5' OR 1=1 --", "RICode = [\xD5' OR 1=1 --]"}};
  for (const auto& c : cases) {
    receipt.RICode = c.code;
    EXPECT_EQ(WithValuesShown(BuildKeySelect(receipt, CRecordInRec::Layout(), RowKey::Primary, false)),
              "select * from RecordIn where " + c.where);
  }
}

TEST(RowStatements, SecondKeyAndShortNameKeyFollowTheCatalogue) {
  CRecordInsRec line;
  line.RICode = "R1";
  line.WhCode = "W1";
  line.InvCode = "A";
  EXPECT_EQ(WithValuesShown(BuildKeySelect(line, CRecordInsRec::Layout(), RowKey::Second, true)),
            "select * from RecordIns where RICODE = [R1] and WHCODE = [W1] and INVCODE = [A] and COLOR IN ('', ' ') "
            "and STRENGTH IN ('', ' ') and SIZES IN ('', ' ')");
  EXPECT_TRUE(KeyColumns(CRecordInsRec::Layout(), RowKey::ShortName).empty());
}

TEST(RowStatements, NumberKeyPartsAreUnquotedAndWrittenAlikeBySelectUpdateAndDelete) {
  CHRsSuitRec suit;
  suit.CompCode = "001";
  suit.sSuitNo = -1;
  EXPECT_EQ(WithValuesShown(BuildKeySelect(suit, CHRsSuitRec::Layout(), RowKey::Primary, true)),
            "select * from HRsSuit where COMPCODE = [001] and SSUITNO = [-1]");
  EXPECT_EQ(WithValuesShown(BuildKeyDelete(suit, CHRsSuitRec::Layout())),
            "delete  from HRsSuit where  COMPCODE = [001] and  SSUITNO =  [-1]");

  CSortByRec sort;
  sort.key1 = "a";
  sort.num1 = 1.5;
  sort.num2 = 0.123456789;
  const CBoundSql select = BuildKeySelect(sort, CSortByRec::Layout(), RowKey::Primary, false);
  EXPECT_EQ(WithValuesShown(select),
            "select * from SortBy where key1 = [a] and num1 = [1.5000000000] and key2 IN ('', ' ') and "
            "num2 = [0.1234567890] and key3 IN ('', ' ') and num3 = [0.0000000000]");
  EXPECT_EQ(select.values[2].real, 0.123456789);  // the value "%20.10f" writes, not more digits
  EXPECT_EQ(WithValuesShown(BuildKeyDelete(sort, CSortByRec::Layout())),
            "delete  from SortBy where  KEY1 = [a] and  NUM1 =  [1.5000000000] and  KEY2 IN ('', ' ') and  "
            "NUM2 =  [0.1234567890] and  KEY3 IN ('', ' ') and  NUM3 =  [0.0000000000]");
  EXPECT_NE(sort.BuildUpdateSql("SortBy").find("SortBy.NUM2 =         0.1234567890"), std::string::npos);
  const CBoundSql update = record_ops::BindUpdateSql(sort, CSortByRec::Layout(), "SortBy");
  EXPECT_NE(WithValuesShown(update).find("WHERE  SortBy.KEY1 = [a] and SortBy.NUM1 = [1.5000000000] and "
                                         "SortBy.KEY2 IN ('', ' ')"),
            std::string::npos);
}

class RowAccess : public AccountSetFixture {
 protected:
  // A receipt line's two cost layers, of that key.
  void SaveCostLayers(const char* key) {
    CFIFOCostRec fifo;
    fifo.IDKey = key;
    ASSERT_EQ(m_db.Save(fifo), 1);
    CFILOCostRec filo;
    filo.IDKey = key;
    ASSERT_EQ(m_db.Save(filo), 1);
  }

  // The change message of the last save, checked against the saved record.
  void ExpectAnnounced(std::size_t count, const CMsgHeader& saved, const RecordLayout& layout) {
    ASSERT_EQ(m_announced.size(), count) << layout.Table().name;
    const CMsgPacket& change = m_announced.back().change;
    EXPECT_EQ(m_announced.back().setNumber, 7);
    EXPECT_EQ(change.msgtype, layout.Table().code);
    EXPECT_EQ(change.msgcode, "TS");
    EXPECT_EQ(change.sendto, " ");
    EXPECT_EQ(change.sendroute, "FIRM");
    EXPECT_EQ(change.logtime, "0");
    EXPECT_EQ(change.src, saved.src);
    EXPECT_EQ(change.rexmit, saved.rexmit);
    EXPECT_EQ(change.reject, saved.reject);
    EXPECT_EQ(change.size, saved.size);
    EXPECT_EQ(change.socketmsg, BodyOf(saved, layout)) << layout.Table().name;
  }

  // Finds a record holding only the given columns of the saved one; expects
  // it found with every column of the saved one.
  void ExpectFound(const BuiltRecord& built, const CMsgHeader& saved, RowKey key) {
    const RecordLayout& layout = built.layout();
    auto probe = built.make();
    CopyColumns(*probe, saved, KeyColumns(layout, key));
    ASSERT_EQ(m_db.FindRow(*probe, layout, key), 1) << layout.Table().name << " by key " << static_cast<int>(key);
    EXPECT_EQ(BodyOf(*probe, layout), BodyOf(saved, layout)) << layout.Table().name;
  }
};

TEST_P(RowAccess, EveryBuiltTableSavesUpdatesFindsAndDeletesARow) {
  for (const BuiltRecord& built : BuiltRecords()) {
    const RecordLayout& layout = built.layout();
    const char* name = layout.Table().name;
    const std::size_t announcedBefore = m_announced.size();

    auto row = built.make();
    Fill(*row, layout, "A");
    row->src = "Write";
    row->rexmit = "0";
    row->reject = "rj";
    row->size = -100;
    ASSERT_EQ(m_db.SaveRow(*row, layout), 1) << name;
    EXPECT_EQ(UpdateTimeOf(*row, layout).size(), 17u) << name;
    ExpectAnnounced(announcedBefore + 1, *row, layout);
    ExpectFound(built, *row, RowKey::Primary);

    // The same key with other values: the row is overwritten, not doubled.
    auto changed = built.make();
    Fill(*changed, layout, "BB");
    CopyColumns(*changed, *row, layout.Key());
    ASSERT_EQ(m_db.SaveRow(*changed, layout), 1) << name;
    ExpectAnnounced(announcedBefore + 2, *changed, layout);
    EXPECT_EQ(CountRows(name), 1) << name;
    ExpectFound(built, *changed, RowKey::Primary);
    if (!layout.Table().secondKey.empty()) ExpectFound(built, *changed, RowKey::Second);
    if (!layout.Table().shortNameKey.empty()) ExpectFound(built, *changed, RowKey::ShortName);

    EXPECT_EQ(m_db.DeleteRows(*changed, layout), 1) << name;
    auto gone = built.make();
    CopyColumns(*gone, *changed, layout.Key());
    const std::string before = BodyOf(*gone, layout);
    EXPECT_EQ(m_db.FindRow(*gone, layout, RowKey::Primary), 0) << name;
    EXPECT_EQ(BodyOf(*gone, layout), before) << "a miss leaves the record as it was";
    EXPECT_EQ(CountRows(name), 0) << name;
  }
}

TEST_P(RowAccess, NumberKeysAreFoundAndDeletedByTheValuesTheyWereSavedWith) {
  // Values past the tenth decimal, which the finds and deletes round away,
  // among them.
  const double values[] = {1.5, 0.1, 2.12345678, -3.75, 1.123456789012345, 1.0 / 3, -2.00000000004, 1e-11};
  for (double value : values) {
    CSortByRec sort;
    sort.key1 = "k";
    sort.num1 = value;
    sort.num3 = value * 2;
    sort.content1 = "c";
    ASSERT_EQ(m_db.Save(sort), 1);
    CSortByRec probe;
    probe.key1 = "k";
    probe.num1 = value;
    probe.num3 = value * 2;
    ASSERT_EQ(m_db.FindByKey(probe), 1) << value;
    EXPECT_EQ(probe.content1, "c");
    sort.content1 = "d";
    ASSERT_EQ(m_db.Save(sort), 1) << "updated by the key it was saved with";
    EXPECT_EQ(CountRows("SortBy"), 1);
    m_db.DeleteByKey(probe);
    EXPECT_EQ(CountRows("SortBy"), 0) << value;
  }
  CHRsSuitRec suit;
  suit.CompCode = "001";
  suit.sSuitNo = 7;
  suit.sSuitName = "Pay";
  ASSERT_EQ(m_db.Save(suit), 1);
  CHRsSuitRec byName;
  byName.CompCode = "001";
  byName.sSuitName = "Pay";
  ASSERT_EQ(m_db.FindBySecondKey(byName), 1);
  EXPECT_EQ(byName.sSuitNo, 7);
  m_db.DeleteByKey(byName);
  EXPECT_EQ(CountRows("HRsSuit"), 0);
}

TEST_P(RowAccess, QuotedAndEmptyKeyPartsFindTheirRows) {
  for (const char* color : {"O'Brien", "", " x "}) {
    CCurrentStocksRec stock = StockOf(color);
    stock.Qty1 = 4;
    ASSERT_EQ(m_db.Save(stock), 1) << color;
    CCurrentStocksRec probe = StockOf(color);
    ASSERT_EQ(m_db.FindByKey(probe), 1) << "[" << color << "]";
    EXPECT_EQ(probe.Qty1, 4);
  }
  EXPECT_EQ(CountRows("CurrentStocks"), 3);
  CCurrentStocksRec other = StockOf("red");
  other.Sizes = "39";
  EXPECT_EQ(m_db.FindByKey(other), 0) << "every key part must match";
  for (const char* color : {"O'Brien", "", " x "}) m_db.DeleteByKey(StockOf(color));
  EXPECT_EQ(CountRows("CurrentStocks"), 0);
}

// Random keys with bytes that are no valid GBK (stray lead bytes before
// quotes, field ends and letters) each reach their own row alone: saved,
// found, rewritten and deleted without touching another row.
TEST_P(RowAccess, RandomKeysWithInvalidGbkReachOnlyTheirOwnRow) {
  std::mt19937 random(7);
  const unsigned char kBytes[] = {0x81, 0xD5, 0xFE, 0xFF, 0x27, 0x22, 0x08, 0x5C, 0x41, 0x61, 0x2D, 0x20, 0x3B};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kBytes - 1), length(0, 6);
  std::vector<CRecordInRec> rows(60);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // A distinct number first keeps the keys distinct under any folding.
    std::string code = std::to_string(i) + "-";
    for (std::size_t n = length(random); n > 0; --n) code.push_back(static_cast<char>(kBytes[pick(random)]));
    rows[i].RICode = code;
    rows[i].Maker = "m" + std::to_string(i);
    ASSERT_EQ(m_db.Save(rows[i]), 1) << i;
  }
  EXPECT_EQ(CountRows("RecordIn"), static_cast<long>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    CRecordInRec probe;
    probe.RICode = rows[i].RICode;
    ASSERT_EQ(m_db.FindByKey(probe), 1) << i;
    EXPECT_EQ(probe.Maker, rows[i].Maker) << i;
    rows[i].Maker = "again";
    ASSERT_EQ(m_db.Save(rows[i]), 1) << i;
  }
  EXPECT_EQ(CountRows("RecordIn"), static_cast<long>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    m_db.DeleteByKey(rows[i]);
    EXPECT_EQ(CountRows("RecordIn"), static_cast<long>(rows.size() - i - 1)) << i;
  }
}

TEST_P(RowAccess, ATooLongTextIsRefusedUntouched) {
  CRecordInRec receipt;
  receipt.RICode = std::string(21, 'R');  // one byte over the column's width
  receipt.updatetime = "old";
  EXPECT_EQ(m_db.Save(receipt), 0);
  EXPECT_EQ(receipt.updatetime, "old");
  EXPECT_TRUE(m_announced.empty());
  EXPECT_EQ(CountRows("RecordIn"), 0);
  receipt.RICode.pop_back();
  EXPECT_EQ(m_db.Save(receipt), 1) << "exactly the width passes";
}

TEST_P(RowAccess, ARequestTransactionAnnouncesAfterItsCommitAndNothingAfterAnError) {
  CRecordInRec receipt;
  receipt.RICode = "R1";
  int result = RunInTransaction(m_db, [&] {
    m_db.Save(receipt);
    EXPECT_TRUE(m_announced.empty()) << "held until the commit";
    return 1;
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(m_announced.size(), 1u);

  CRecordInRec second;
  second.RICode = "R2";
  result = RunInTransaction(m_db, [&] {
    m_db.Save(second);
    m_db.Execute("insert into NoSuchTable values (1)");
    return 1;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(m_announced.size(), 1u);
  EXPECT_EQ(CountRows("RecordIn"), 1) << "the save before the error is rolled back";
  EXPECT_EQ(m_db.FindByKey(second), 0);
  EXPECT_EQ(RunInTransaction(m_db, [&] { return m_db.Save(second); }), 1) << "the set serves the next request";
}

// Notices that take only the changes that may reach a client (the server's)
// build and hold no message of a save whose table no client hears of, while
// a base table's row and an office notice wait for the commit as ever;
// notices that take every change hold and announce each save.
TEST_P(RowAccess, NoticesThatTakeOnlyChangesForClientsHoldNoOtherChange) {
  CACBankRec bank;
  bank.BankCode = "B1";
  bank.CompCode = "001";
  COADiscussionRec discussion;
  discussion.DiscussCode = "D1";
  CRecordInRec receipt;
  receipt.RICode = "R1";
  CACSumRec sum;
  sum.Year = "2024";
  sum.AccountCode = "1001";
  sum.CompCode = "001";
  const std::vector<std::string> forClients = {"86", "149"};
  const std::vector<std::string> every = {"86", "149", "23", "102"};
  for (ChangeReach reach : {ChangeReach::kEveryChange, ChangeReach::kClientsOnly}) {
    const std::vector<std::string>& expected = reach == ChangeReach::kClientsOnly ? forClients : every;
    m_announced.clear();
    m_db.ChangeNotices().SetBroadcaster(
        [this](const CMsgPacket& change, int32_t set) {
          m_announced.push_back({change, set});
        },
        reach);
    std::size_t held = 0;
    ASSERT_EQ(RunInTransaction(m_db,
                               [&] {
                                 m_db.Save(bank);
                                 m_db.Save(discussion);
                                 m_db.Save(receipt);
                                 m_db.Save(sum);
                                 held = m_db.ChangeNotices().Holding()->changes.size();
                                 return 1;
                               }),
              1);
    EXPECT_EQ(held, expected.size());
    std::vector<std::string> announced;
    for (const Announced& change : m_announced) announced.push_back(change.change.msgtype);
    EXPECT_EQ(announced, expected);
  }
  EXPECT_EQ(CountRows("ACSum"), 1) << "a save that announces nothing is stored as any other";
}

TEST_P(RowAccess, OnlyTheExactFlagYTakesTheOdbcPathAndAMissingPathIsADatabaseError) {
  CRecordInRec receipt;
  receipt.RICode = "R1";
  ASSERT_EQ(m_db.Save(receipt), 1);
  const bool odbc = GetParam() != Backend::SqliteFile;
  for (const char* flag : {"y", "N", "", "Y "}) {
    m_db.m_strOdbcFlag = flag;
    CRecordInRec probe;
    probe.RICode = "R1";
    if (odbc) EXPECT_THROW(m_db.FindByKey(probe), CDbError) << "no file behind the DAO path of an ODBC set";
    else EXPECT_EQ(m_db.FindByKey(probe), 1) << "[" << flag << "]";
  }
  m_db.m_strOdbcFlag = odbc ? "Y" : "N";
}

TEST(RowAccessUnopened, ASetNeverOpenedAnswersRequestsAsFailed) {
  CAccountSetDb never(3);
  CRecordInRec receipt;
  EXPECT_THROW(never.FindByKey(receipt), CDbError);
  EXPECT_THROW(never.Save(receipt), CDbError);
  EXPECT_EQ(RunInTransaction(never, [&] { return never.Save(receipt); }), 0);
}

// Deletes by key of several tables at once delete what they delete one
// after the other: each table's rows of its key (an empty one also a blank),
// no other, and a save of such a key that waits in a batch.
TEST_P(RowAccess, DeletesOfSeveralTablesDeleteWhatEachDeletesAlone) {
  for (const char* key : {"L1", "L2", ""}) SaveCostLayers(key);
  struct Case {
    const char* fifoKey;
    const char* filoKey;
    long fifoLeft, filoLeft;
  };
  const Case cases[] = {{"L1", "L2", 2, 2}, {"L9", "", 2, 1}, {"", "L1", 1, 0}};
  for (const Case& c : cases) {
    CFIFOCostRec fifo;
    fifo.IDKey = c.fifoKey;
    CFILOCostRec filo;
    filo.IDKey = c.filoKey;
    EXPECT_EQ(m_db.DeleteRowsOfTables({{&fifo, &CFIFOCostRec::Layout()}, {&filo, &CFILOCostRec::Layout()}}), 1);
    EXPECT_EQ(CountRows("FIFOCost"), c.fifoLeft) << c.fifoKey;
    EXPECT_EQ(CountRows("FILOCost"), c.filoLeft) << c.filoKey;
  }
  m_db.BeginTrans();
  CWriteBatch batch(m_db.Store());
  CFIFOCostRec waiting;
  waiting.IDKey = "L5";
  ASSERT_EQ(m_db.Save(waiting), 1);
  CFILOCostRec filo;
  filo.IDKey = "L5";
  m_db.DeleteRowsOfTables({{&waiting, &CFIFOCostRec::Layout()}, {&filo, &CFILOCostRec::Layout()}});
  batch.End();
  m_db.CommitTrans();
  EXPECT_EQ(CountRows("FIFOCost"), 1) << "the waiting save went first";
}

INSTANTIATE_TEST_SUITE_P(Backends, RowAccess,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

// ------------------------------------------------------- kept statements of the finds

class KeptFinds : public RowAccess {
 protected:
  bool Odbc() const { return GetParam() != Backend::SqliteFile; }

  // What a find loaded when it ran its select as a fresh recordset: the
  // select of the key through the store's own cursor, its first row loaded.
  bool FindAfresh(CMsgHeader& record, const RecordLayout& layout, RowKey key) {
    std::unique_ptr<CRowCursor> rows = m_db.Store().OpenRows(BuildKeySelect(record, layout, key, Odbc()));
    if (rows->IsEOF()) return false;
    rows->Load(record, layout);
    return true;
  }

  // A statement on the set's own connection: on a file below the store.
  void Run(const std::string& sql) {
    if (Odbc()) m_db.Execute(sql);
    else static_cast<CFileStore&>(m_db.Store()).Database().Execute(CBoundSql{sql, {}});
  }

  // RecordIn made again, empty, with its columns in reverse order.
  void RecreateRecordInReversed() {
    TableSchema reversed = MakeTableSchema(CRecordInRec::Layout().Table());
    std::reverse(reversed.columns.begin(), reversed.columns.end());
    const SchemaDialect dialect = Odbc() ? SchemaDialect::Odbc : SchemaDialect::Sqlite;
    Run("DROP TABLE RecordIn");
    for (const std::string& sql : CreateTableStatements(reversed, dialect)) Run(sql);
  }

  // Receipt R1 saved with its maker, then found once: its statement kept.
  CRecordInRec SavedAndFound(const std::string& maker) {
    CRecordInRec receipt;
    receipt.RICode = "R1";
    receipt.Maker = maker;
    EXPECT_EQ(m_db.Save(receipt), 1);
    CRecordInRec probe;
    probe.RICode = "R1";
    EXPECT_EQ(m_db.FindByKey(probe), 1);
    EXPECT_EQ(probe.Maker, maker);
    return receipt;
  }

  std::size_t Kept() {
    if (Odbc()) return static_cast<COdbcStore&>(m_db.Store()).KeyReads().KeptStatements();
    return static_cast<CFileStore&>(m_db.Store()).KeyReads().KeptStatements();
  }

  // A stock row of the colour found by its key through the kept statements
  // and afresh, from a record holding other values: both the same.
  void ExpectFoundAsAfresh(const std::string& color) {
    CCurrentStocksRec kept = StockOf(color);
    kept.Qty1 = -1;
    kept.ProducerCode = "unchanged";
    CCurrentStocksRec fresh = kept;
    const int found = m_db.FindByKey(kept);
    EXPECT_EQ(found, FindAfresh(fresh, CCurrentStocksRec::Layout(), RowKey::Primary) ? 1 : 0) << "[" << color << "]";
    EXPECT_EQ(BodyOf(kept, CCurrentStocksRec::Layout()), BodyOf(fresh, CCurrentStocksRec::Layout()))
        << "[" << color << "]";
    if (found == 0) {
      EXPECT_EQ(kept.ProducerCode, "unchanged") << "a miss leaves the record as it was";
    }
  }
};

// One statement per key shape serves every key: each probe, hit or miss, in
// any order, loads what a fresh select loads, under the store's case rules
// (letters of either case; GBK characters whose second byte is a letter of
// the other case), and the empty key part of D8.
TEST_P(KeptFinds, EveryKeyLoadsWhatAFreshSelectLoads) {
  const std::string saved[] = {"red", "", "O'Brien",
                               "\x81"
                               "A",
                               "blue"};
  int qty = 0;
  for (const std::string& color : saved) {
    CCurrentStocksRec stock = StockOf(color);
    stock.Qty1 = ++qty;
    stock.ProducerCode = "m" + color;
    ASSERT_EQ(m_db.Save(stock), 1);
  }
  const std::string probes[] = {"red",
                                "RED",
                                "Red",
                                "",
                                " ",
                                "O'Brien",
                                "o'brien",
                                "\x81"
                                "A",
                                "\x81"
                                "a",
                                "blue",
                                "missing",
                                "re"};
  for (int round = 0; round < 2; ++round) {
    for (const std::string& color : probes) ExpectFoundAsAfresh(color);
    for (auto color = std::rbegin(probes); color != std::rend(probes); ++color) ExpectFoundAsAfresh(*color);
  }
  EXPECT_EQ(Kept(), 2u) << "one statement for keys with a text in every part, one for an empty colour";

  CCurrentStocksRec upper = StockOf("RED");
  if (!Odbc()) {
    EXPECT_EQ(m_db.FindByKey(upper), 1) << "a file compares letters without case";
  }
  if (m_bPostgres) {
    EXPECT_EQ(m_db.FindByKey(upper), 0) << "PostgreSQL compares with case";
  }
}

TEST_P(KeptFinds, SecondKeysAndNumberKeysReuseTheirStatements) {
  for (int n = 1; n <= 3; ++n) {
    CHRsSuitRec suit;
    suit.CompCode = "001";
    suit.sSuitNo = n;
    suit.sSuitName = "Pay" + std::to_string(n);
    ASSERT_EQ(m_db.Save(suit), 1);
  }
  for (int n : {3, 1, 2, 7}) {
    CHRsSuitRec byName;
    byName.CompCode = "001";
    byName.sSuitName = "Pay" + std::to_string(n);
    ASSERT_EQ(m_db.FindBySecondKey(byName), n <= 3 ? 1 : 0) << n;
    EXPECT_EQ(byName.sSuitNo, n <= 3 ? n : 0) << n;
    CHRsSuitRec byNumber;
    byNumber.CompCode = "001";
    byNumber.sSuitNo = n;
    ASSERT_EQ(m_db.FindByKey(byNumber), n <= 3 ? 1 : 0) << n;
    EXPECT_EQ(byNumber.sSuitName, n <= 3 ? "Pay" + std::to_string(n) : "") << n;
  }
  EXPECT_EQ(Kept(), 2u);
}

// A table made again with its columns in another order: the find loads each
// column from where it now stands, whether the store drops its statements
// for the statement that made the table or the file's schema changed below it.
TEST_P(KeptFinds, ATableMadeAgainWithOtherColumnsIsReadByItsNewColumns) {
  CRecordInRec receipt = SavedAndFound("first");
  ASSERT_EQ(Kept(), 1u);

  RecreateRecordInReversed();
  if (Odbc()) {
    EXPECT_EQ(Kept(), 0u) << "dropped with the statements that changed the tables";
  }
  // Written by column names, below the kept statements of the saves.
  receipt.Maker = "second";
  CBoundSql insert{"INSERT INTO RecordIn (", {}};
  std::string marks;
  for (const RecordColumn& c : CRecordInRec::Layout().Columns()) {
    insert.text += std::string(insert.values.empty() ? "" : ", ") + c.column->name;
    marks += insert.values.empty() ? "?" : ", ?";
    insert.values.push_back(record_ops::StatementValue(receipt, c, false));
  }
  insert.text += ") VALUES (" + marks + ")";
  m_db.Execute(insert);

  CRecordInRec again;
  again.RICode = "R1";
  ASSERT_EQ(m_db.FindByKey(again), 1);
  EXPECT_EQ(BodyOf(again, CRecordInRec::Layout()), BodyOf(receipt, CRecordInRec::Layout()));

  Run("DROP TABLE RecordIn");
  EXPECT_THROW(m_db.FindByKey(again), CDbError) << "a table gone is a database error, not a stale row";
}

// A table that another tool created with its columns in another order: a
// save names its columns, so that each value lands in its own column.
TEST_P(KeptFinds, ASaveWritesEachValueIntoItsOwnColumnOfATableInAnotherOrder) {
  RecreateRecordInReversed();

  for (const char* seed : {"A", "BB"}) {  // inserted, then updated
    CRecordInRec receipt;
    Fill(receipt, CRecordInRec::Layout(), seed);
    receipt.RICode = "R1";
    ASSERT_EQ(m_db.Save(receipt), 1) << seed;
    CRecordInRec found;
    found.RICode = "R1";
    ASSERT_EQ(m_db.FindByKey(found), 1) << seed;
    EXPECT_EQ(BodyOf(found, CRecordInRec::Layout()), BodyOf(receipt, CRecordInRec::Layout())) << seed;
  }
  EXPECT_EQ(CountRows("RecordIn"), 1);
}

TEST_P(KeptFinds, AReplacedFileOrAReconnectedSourceGetsStatementsOfItsOwn) {
  CRecordInRec receipt = SavedAndFound("backed up");
  ASSERT_EQ(Kept(), 1u);
  CRecordInRec probe;
  probe.RICode = "R1";

  if (!Odbc()) {
    const std::string backup = OdbcTestEnv::Get().Dir() + "/rows-backup.db";
    ASSERT_TRUE(m_db.Store().CopyToFile(backup));
    receipt.Maker = "after the backup";
    ASSERT_EQ(m_db.Save(receipt), 1);
    ASSERT_TRUE(m_db.Store().ReplaceFromFile(backup));
    EXPECT_EQ(Kept(), 0u) << "dropped with the content they were prepared for";
    ASSERT_EQ(m_db.FindByKey(probe), 1);
    EXPECT_EQ(probe.Maker, "backed up");

    // The file opened again below the store: a new connection, new statements.
    CDaoDatabase& file = static_cast<CFileStore&>(m_db.Store()).Database();
    const std::string path = file.Path();
    file.Open(path);
    probe.Maker.clear();
    ASSERT_EQ(m_db.FindByKey(probe), 1);
    EXPECT_EQ(probe.Maker, "backed up");
    return;
  }
  if (m_bPostgres) {
    std::string backend;
    {
      // Gone before the store it reads is replaced below.
      CRecordset pid(&static_cast<COdbcStore&>(m_db.Store()).Database());
      pid.Open("SELECT pg_backend_pid()");
      pid.GetFieldText(0, backend);
    }
    OdbcTestEnv::Get().EndPostgresSession(backend);
    EXPECT_THROW(m_db.FindByKey(probe), CDbError) << "the find that meets the loss fails";
    m_db.AdoptStore(std::make_unique<COdbcStore>(*m_db.Store().SourceLogin()));  // connected anew in its place
    EXPECT_EQ(Kept(), 0u) << "the statements went with the lost connection";
    probe.Maker.clear();
    ASSERT_EQ(m_db.FindByKey(probe), 1);
    EXPECT_EQ(probe.Maker, "backed up");
  }
  // The connection opened again below the store: its statements are the old connection's.
  CDatabase& source = static_cast<COdbcStore&>(m_db.Store()).Database();
  OdbcTestEnv::Login login = m_login;
  source.Open(login.dsn, login.user, login.password);
  probe.Maker.clear();
  ASSERT_EQ(m_db.FindByKey(probe), 1);
  EXPECT_EQ(probe.Maker, "backed up");
}

// The delete of a line's two cost layers, kept prepared where the store
// keeps it, deletes each time the rows of the key it is given: again with
// other keys, after one of its tables was made again, after the source
// reconnected below the store.
TEST_P(KeptFinds, TheDeleteOfCostLayersDeletesTheRowsOfItsKeyEachTime) {
  auto deleteLayers = [&](const char* key) {
    CFIFOCostRec fifo;
    fifo.IDKey = key;
    CFILOCostRec filo;
    filo.IDKey = key;
    ASSERT_EQ(m_db.DeleteRowsOfTables({{&fifo, &CFIFOCostRec::Layout()}, {&filo, &CFILOCostRec::Layout()}}), 1);
  };
  auto left = [&] { return std::to_string(CountRows("FIFOCost")) + "/" + std::to_string(CountRows("FILOCost")); };
  for (const char* key : {"L1", "L2", "L3"}) SaveCostLayers(key);
  deleteLayers("L1");
  deleteLayers("L2");
  EXPECT_EQ(left(), "1/1");
  Run("DROP TABLE FIFOCost");
  const SchemaDialect dialect = Odbc() ? SchemaDialect::Odbc : SchemaDialect::Sqlite;
  for (const std::string& sql : CreateTableStatements(MakeTableSchema(CFIFOCostRec::Layout().Table()), dialect)) {
    Run(sql);
  }
  for (const char* key : {"L1", "L4"}) SaveCostLayers(key);
  deleteLayers("L4");
  EXPECT_EQ(left(), "1/2") << "the table made again";
  if (!Odbc()) return;
  CDatabase& source = static_cast<COdbcStore&>(m_db.Store()).Database();
  source.Open(m_login.dsn, m_login.user, m_login.password);
  deleteLayers("L1");
  EXPECT_EQ(left(), "0/1") << "the source reconnected";
}

// Finds read together load, hit or miss, what each loads alone, on every
// store, again with their statement kept, and see the saves that wait in a
// batch as a find alone does; a key that the table lacks finds nothing.
TEST_P(KeptFinds, FindsReadTogetherLoadWhatEachLoadsAlone) {
  int qty = 0;
  for (const std::string color : {"red", "", "O'Brien"}) {
    CCurrentStocksRec stock = StockOf(color);
    stock.Qty1 = ++qty;
    stock.ProducerCode = "m" + color;
    ASSERT_EQ(m_db.Save(stock), 1);
  }
  SavedAndFound("maker");
  struct Find {
    std::string code;  // a colour of CurrentStocks, or "R:" and a receipt's code
    RowKey key;
  };
  const std::vector<std::vector<Find>> cases = {
      {{"red", RowKey::Primary}, {"missing", RowKey::Primary}, {"R:R1", RowKey::Primary}},
      {{"", RowKey::Primary}, {"R:R9", RowKey::Primary}, {"O'Brien", RowKey::Primary}, {"re", RowKey::Primary}},
      {{"R:R1", RowKey::ShortName}, {"R:R1", RowKey::Primary}},
  };
  for (int round = 0; round < 2; ++round) {
    const std::size_t keptBefore = Kept();
    for (const std::vector<Find>& finds : cases) {
      std::vector<std::unique_ptr<CMsgHeader>> together, alone;
      std::vector<RowFind> rows;
      for (const Find& find : finds) {
        for (auto* records : {&together, &alone}) {
          if (find.code.starts_with("R:")) {
            auto receipt = std::make_unique<CRecordInRec>();
            receipt->RICode = find.code.substr(2);
            receipt->Maker = "unchanged";
            records->push_back(std::move(receipt));
          } else {
            auto stock = std::make_unique<CCurrentStocksRec>(StockOf(find.code));
            stock->Qty1 = -1;
            stock->ProducerCode = "unchanged";
            records->push_back(std::move(stock));
          }
        }
        const RecordLayout& layout = find.code.starts_with("R:") ? CRecordInRec::Layout() : CCurrentStocksRec::Layout();
        rows.push_back({together.back().get(), &layout, find.key});
      }
      m_db.FindRows(rows);
      for (std::size_t n = 0; n < finds.size(); ++n) {
        const int found = m_db.FindRow(*alone[n], *rows[n].layout, finds[n].key);
        EXPECT_EQ(rows[n].found, found == 1) << finds[n].code;
        EXPECT_EQ(BodyOf(*together[n], *rows[n].layout), BodyOf(*alone[n], *rows[n].layout)) << finds[n].code;
      }
    }
    if (round == 1) {
      EXPECT_EQ(Kept(), keptBefore) << "the statements are kept";
    }
  }

  m_db.BeginTrans();
  CWriteBatch batch(m_db.Store());
  CCurrentStocksRec red = StockOf("red");
  red.Qty1 = 40;
  ASSERT_EQ(m_db.Save(red), 1);
  CCurrentStocksRec redAgain = StockOf("red"), blank = StockOf("");
  CRecordInRec receipt;
  receipt.RICode = "R1";
  std::vector<RowFind> rows = {{&redAgain, &CCurrentStocksRec::Layout(), RowKey::Primary},
                               {&receipt, &CRecordInRec::Layout(), RowKey::Primary},
                               {&blank, &CCurrentStocksRec::Layout(), RowKey::Primary}};
  m_db.FindRows(rows);
  EXPECT_TRUE(rows[0].found && rows[1].found && rows[2].found);
  EXPECT_EQ(redAgain.Qty1, 40) << "the waiting save";
  EXPECT_EQ(receipt.Maker, "maker");
  EXPECT_EQ(blank.Qty1, 2);
  batch.End();
  m_db.CommitTrans();
}

// A find whose key takes the company of the row that the find before it
// loaded gets what the two finds one after the other get: the row of that
// company (an empty one matching a blank), nothing after a missing header
// (its record untouched), and a save that waits in its table.
TEST_P(KeptFinds, AFindKeyedByAnEarlierFindsRowLoadsWhatTheFindsOneAfterTheOtherLoad) {
  struct Stored {
    const char* receipt;
    const char* company;
    double qty;  // of the stock row of red of that company
  };
  for (const Stored& stored : {Stored{"R1", "001", 5}, Stored{"R2", "", 6}, Stored{"R3", "002", 0}}) {
    CRecordInRec receipt;
    receipt.RICode = stored.receipt;
    receipt.CompCode = stored.company;
    ASSERT_EQ(m_db.Save(receipt), 1);
    if (stored.qty == 0) continue;
    CCurrentStocksRec stock = StockOf("red");
    stock.CompCode = stored.company;
    stock.Qty1 = stored.qty;
    ASSERT_EQ(m_db.Save(stock), 1);
  }
  auto expectAsOneAfterTheOther = [&](const char* code) {
    CRecordInRec receipt, receiptAlone;
    receipt.RICode = receiptAlone.RICode = code;
    CCurrentStocksRec stock = StockOf("red"), stockAlone = StockOf("red");
    stock.CompCode = stockAlone.CompCode = "unchanged";
    std::vector<RowFind> finds = {
        {&receipt, &CRecordInRec::Layout(), RowKey::Primary},
        {&stock, &CCurrentStocksRec::Layout(), RowKey::Primary, {{"CompCode", 0, "CompCode"}}}};
    m_db.FindRows(finds);
    const bool receiptFound = m_db.FindByKey(receiptAlone) == 1;
    bool stockFound = false;
    if (receiptFound) {
      stockAlone.CompCode = receiptAlone.CompCode;
      stockFound = m_db.FindByKey(stockAlone) == 1;
    }
    EXPECT_EQ(finds[0].found, receiptFound) << code;
    EXPECT_EQ(finds[1].found, stockFound) << code;
    EXPECT_EQ(BodyOf(receipt, CRecordInRec::Layout()), BodyOf(receiptAlone, CRecordInRec::Layout())) << code;
    EXPECT_EQ(BodyOf(stock, CCurrentStocksRec::Layout()), BodyOf(stockAlone, CCurrentStocksRec::Layout())) << code;
    return finds[1].found;
  };
  for (int round = 0; round < 2; ++round) {
    for (const char* code : {"R1", "R2", "R3", "R9"}) expectAsOneAfterTheOther(code);
  }
  // Headers whose company is stored as "" and as NULL, and a blank company's
  // stock row stored as "" instead of " ": an empty value finds the blank
  // company's row either way.
  for (const char* code : {"R4", "R5"}) {
    CRecordInRec receipt;
    receipt.RICode = code;
    ASSERT_EQ(m_db.Save(receipt), 1);
  }
  Run("UPDATE RecordIn SET CompCode = '' WHERE RICode = 'R4'");
  Run("UPDATE RecordIn SET CompCode = NULL WHERE RICode = 'R5'");
  for (const char* code : {"R2", "R4", "R5"}) EXPECT_TRUE(expectAsOneAfterTheOther(code)) << code;
  Run("UPDATE CurrentStocks SET CompCode = '' WHERE CompCode IN ('', ' ')");
  for (const char* code : {"R4", "R5"}) EXPECT_TRUE(expectAsOneAfterTheOther(code)) << code;
  for (const char* code : {"R1", "R2"}) expectAsOneAfterTheOther(code);

  m_db.BeginTrans();
  CWriteBatch batch(m_db.Store());
  CCurrentStocksRec waiting = StockOf("red");
  waiting.Qty1 = 50;
  ASSERT_EQ(m_db.Save(waiting), 1);
  CRecordInRec receipt;
  receipt.RICode = "R1";
  CCurrentStocksRec stock = StockOf("red");
  std::vector<RowFind> finds = {{&receipt, &CRecordInRec::Layout(), RowKey::Primary},
                                {&stock, &CCurrentStocksRec::Layout(), RowKey::Primary, {{"CompCode", 0, "CompCode"}}}};
  m_db.FindRows(finds);
  EXPECT_TRUE(finds[1].found);
  EXPECT_EQ(stock.Qty1, 50) << "the waiting save";
  batch.End();
  m_db.CommitTrans();
}

INSTANTIATE_TEST_SUITE_P(Backends, KeptFinds,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

// ------------------------------------------------------- kept statements of the saves

// A file's saves run kept statements; they must write what a dynaset over
// the key select, written field by field, writes.
class KeptSaves : public RowAccess {
 protected:
  void SetUp() override {
    RowAccess::SetUp();
    const std::string path = OdbcTestEnv::Get().Dir() + "/dynaset-saves.db";
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
    m_reference.Create(path);
    CreateMissingTables(m_reference, row_test::EveryTableSchema());
  }

  CDaoDatabase& File() { return static_cast<CFileStore&>(m_db.Store()).Database(); }

  // The same save through the store and through a dynaset on the reference file.
  void SaveBoth(const CMsgHeader& record, const RecordLayout& layout) {
    m_db.Store().WriteRow(record, layout);
    CDaoRecordset rows(&m_reference);
    rows.Open(DaoOpenType::Dynaset, BuildKeySelect(record, layout, RowKey::Primary, false));
    const bool insert = rows.GetRecordCount() < 1;
    if (insert) rows.AddNew();
    else rows.Edit();
    record_io::PutFields(record, layout, rows, insert);
    rows.Update();
  }

  // Every row of the table with its rowid, each value with its kind.
  static std::string Dump(CDaoDatabase& database, const std::string& table) {
    CDaoRecordset rows(&database);
    rows.Open(DaoOpenType::Snapshot, "SELECT rowid, * FROM " + table + " ORDER BY rowid");
    std::string out;
    for (; !rows.IsEOF(); rows.MoveNext()) {
      for (int i = 0; i < rows.GetFieldCount(); ++i) {
        const CDbValue value = rows.GetFieldValue(i);
        out += "|" + std::to_string(static_cast<int>(value.kind)) + ":" + value.text + FormatInt(value.whole) +
               FormatFixed(value.real, 4);
      }
      out += "\n";
    }
    return out;
  }

  // Runs the statements on both files.
  void RunBoth(const std::vector<std::string>& statements) {
    for (const std::string& sql : statements) {
      File().Execute(CBoundSql{sql, {}});
      m_reference.Execute(CBoundSql{sql, {}});
    }
  }

  CDaoDatabase m_reference;
};

// Inserts and updates (a key found without regard to case or to an empty
// part keeps its stored text), then the table made again below the kept
// statements: its columns in another order, no unique key and a key that two
// rows share. Both files end up the same. Made again without one of the
// record's columns, the table refuses both saves.
TEST_P(KeptSaves, WriteWhatADynasetWrites) {
  const RecordLayout& layout = CCurrentStocksRec::Layout();
  int qty = 0;
  auto save = [&](const std::string& color, const std::string& producer) {
    CCurrentStocksRec stock = StockOf(color);
    stock.Qty1 = ++qty;
    stock.BadQty1 = qty / 3.0;
    stock.ProducerCode = producer;
    SaveBoth(stock, layout);
  };
  save("red", "first");
  save("RED", "found without case");
  save("", "empty colour");
  save(" ", "blank colour");
  save("O'Brien", "quoted");
  EXPECT_EQ(Dump(File(), "CurrentStocks"), Dump(m_reference, "CurrentStocks"));
  EXPECT_EQ(static_cast<CFileStore&>(m_db.Store()).KeyReads().KeptSaves(), 2u)
      << "one statement for keys with a text in every part, one for an empty colour";

  TableSchema remade = MakeTableSchema(layout.Table());
  std::reverse(remade.columns.begin(), remade.columns.end());
  remade.primaryKey.clear();
  remade.secondKeys.clear();
  RunBoth({"DROP TABLE CurrentStocks"});
  RunBoth(CreateTableStatements(remade, SchemaDialect::Sqlite));
  save("blue", "a first row");
  save("blue", "a second row of the same key");
  RunBoth({"INSERT INTO CurrentStocks SELECT * FROM CurrentStocks"});
  save("BLUE", "the first of two rows");
  save("green", "new");
  EXPECT_EQ(Dump(File(), "CurrentStocks"), Dump(m_reference, "CurrentStocks"));
  const std::string rows = Dump(File(), "CurrentStocks");
  EXPECT_EQ(rows.find("BLUE"), std::string::npos) << "an update keeps the key as it was stored";
  EXPECT_NE(rows.find("first of two rows"), std::string::npos);
  EXPECT_NE(rows.find("|1:green"), std::string::npos);

  std::erase_if(remade.columns, [](const auto& column) { return column.name == std::string("InitialQty1"); });
  RunBoth({"DROP TABLE CurrentStocks"});
  RunBoth(CreateTableStatements(remade, SchemaDialect::Sqlite));
  CCurrentStocksRec lacking = StockOf("grey");
  lacking.InitialQty1 = 5;
  EXPECT_THROW(m_db.Store().WriteRow(lacking, layout), CDbError) << "a value never dropped unsaid";
  EXPECT_THROW(SaveBoth(lacking, layout), CDbError);
  EXPECT_EQ(Dump(File(), "CurrentStocks"), "");
}

INSTANTIATE_TEST_SUITE_P(Backends, KeptSaves, testing::Values(Backend::SqliteFile), row_test::BackendName);

}  // namespace
