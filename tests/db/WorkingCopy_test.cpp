// Sanitizer runs: thread
// The working copy of an account set's selection in the template: copied,
// walked in the selection's order and written back to the set, on a database
// file and on ODBC sources (SQLite driver and PostgreSQL); the walk's saves
// leave each row as a save of the whole row would.
#include "db/WorkingCopy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "db/OdbcStore.h"
#include "db/RowTestUtil.h"
#include "records/account/CACSumRec.h"
#include "records/sales/CSaleOrdersRec.h"
#include "records/stock/CFIFOCostRec.h"
#include "records/system/CGlobalConfigRec.h"
#include "records/system/CSortByRec.h"

namespace {

using row_test::AccountSetFixture;
using row_test::Backend;

class WorkingCopy : public AccountSetFixture {
 protected:
  void SetUp() override {
    AccountSetFixture::SetUp();
    if (IsSkipped()) return;
    const std::string path = OdbcTestEnv::Get().Dir() + "/working.mdb";
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
    m_cache.Open(path);
  }

  void AddLayer(const char* key, const char* item, const char* enterTime) {
    CFIFOCostRec layer;
    layer.IDKey = key;
    layer.InvCode = item;
    layer.EnterTime = enterTime;
    layer.Qty = 1;
    ASSERT_EQ(m_db.Save(layer), 1);
  }

  // Walks the item's layers, oldest first, raising each one's quantity in the set.
  std::vector<std::string> WalkLayersOf(const char* item) {
    std::vector<std::string> walked;
    const CBoundSql selection{"select * from FIFOCost where INVCODE = ? order by ENTERTIME", {CDbValue::Text(item)}};
    int count = WalkWorkingCopy<CFIFOCostRec>(m_cache, m_db, selection, "", [&](CFIFOCostRec& layer) {
      walked.push_back(layer.IDKey);
      layer.Qty += 10;
      m_db.Save(layer);
    });
    EXPECT_EQ(count, static_cast<int>(walked.size()));
    return walked;
  }

  long TemplateRows(const char* table) {
    CDaoRecordset rows(&m_cache.Database());
    rows.Open(DaoOpenType::Snapshot, std::string("select count(*) from ") + table);
    return rows.GetFieldValue(0).whole;
  }

  CChangeNotices m_cacheNotices;
  CTableCache m_cache{m_cacheNotices};
};

TEST_P(WorkingCopy, WalksTheSelectionInItsOwnOrderAndWritesBackToTheSet) {
  AddLayer("L1", "A", "2024-03");
  AddLayer("L2", "A", "2024-01");
  AddLayer("L3", "B", "2024-02");
  AddLayer("L4", "A", "2024-02");
  EXPECT_EQ(WalkLayersOf("A"), (std::vector<std::string>{"L2", "L4", "L1"}));
  for (const char* key : {"L1", "L2", "L3", "L4"}) {
    CFIFOCostRec layer;
    layer.IDKey = key;
    ASSERT_EQ(m_db.FindByKey(layer), 1) << key;
    EXPECT_EQ(layer.Qty, std::string(key) == "L3" ? 1 : 11) << key;
  }
  EXPECT_EQ(TemplateRows("FIFOCost"), 0) << "no copy outlives its use";

  // A table sought by key keeps the selection's order too, not its key's.
  for (const char* key : {"S1", "S2", "S3"}) {
    CSaleOrdersRec line;
    line.IDKey = key;
    line.SOCode = "SO1";
    line.Qty = key[1] == '2' ? 5 : key[1] == '1' ? 3 : 9;
    ASSERT_EQ(m_db.Save(line), 1);
  }
  std::vector<std::string> walked;
  WalkWorkingCopy<CSaleOrdersRec>(m_cache, m_db, {"select * from SaleOrders order by QTY desc", {}}, "",
                                  [&](CSaleOrdersRec& line) { walked.push_back(line.IDKey); });
  EXPECT_EQ(walked, (std::vector<std::string>{"S3", "S2", "S1"}));
  walked.clear();
  WalkWorkingCopy<CSaleOrdersRec>(m_cache, m_db, {"select * from SaleOrders", {}}, "order by IDKey",
                                  [&](CSaleOrdersRec& line) { walked.push_back(line.IDKey); });
  EXPECT_EQ(walked, (std::vector<std::string>{"S1", "S2", "S3"})) << "a walk with its own order";
}

// Keys that differ only in letter case: the copy of a source that tells them
// apart holds both while it is used, and leaves neither behind; outside a
// use, and in the copy of a file, the cache compares without regard to case.
TEST_P(WorkingCopy, CopiesAndFindsKeysAsTheSetComparesThem) {
  const CBoundSql everyLayer{"select * from FIFOCost", {}};
  auto templateQty = [this](const char* key) {
    CDaoRecordset rows(&m_cache.Database());
    rows.Open(DaoOpenType::Snapshot, CBoundSql{"select Qty from FIFOCost where IDKey = ?", {CDbValue::Text(key)}});
    return rows.IsEOF() ? -1.0 : rows.GetFieldValue(0).real;
  };
  auto saveIntoCache = [this](const char* key, double qty) {
    CFIFOCostRec layer;
    layer.IDKey = key;
    layer.Qty = qty;
    ASSERT_EQ(m_cache.Save(layer), 1);
  };
  if (GetParam() != Backend::SqliteFile) {
    AddLayer("k1", "A", "2024-01");
    AddLayer("K1", "A", "2024-02");
    std::vector<std::string> walked;
    WalkWorkingCopy<CFIFOCostRec>(m_cache, m_db, everyLayer, "order by IDKey",
                                  [&](CFIFOCostRec& layer) { walked.push_back(layer.IDKey); });
    EXPECT_EQ(walked, (std::vector<std::string>{"K1", "k1"})) << "two rows, in byte order";
    EXPECT_EQ(ReadIntoWorkingCopy<CFIFOCostRec>(m_cache, m_db, everyLayer).size(), 2u);
    EXPECT_EQ(TemplateRows("FIFOCost"), 0) << "no copy outlives its use";
    EXPECT_EQ(m_cache.Database().GetTextComparison(), TextComparison::kWithoutCase) << "outside the copy's use";
    saveIntoCache("k1", 5);
    saveIntoCache("K1", 6);
    EXPECT_EQ(TemplateRows("FIFOCost"), 1) << "a save outside a use compares without case";
    m_db.Execute(std::string("delete from FIFOCost"));
  }
  const std::string path = OdbcTestEnv::Get().Dir() + "/nocase.db";
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  {
    CDaoDatabase file;
    file.Create(path);
    CreateMissingTables(file, row_test::EveryTableSchema());
  }
  CAccountSetDb fileSet{8};
  fileSet.OpenDao(path);
  CFIFOCostRec layer;
  layer.IDKey = "k1";
  layer.Qty = 1;
  ASSERT_EQ(fileSet.Save(layer), 1);
  EXPECT_EQ(ReadIntoWorkingCopy<CFIFOCostRec>(m_cache, fileSet, everyLayer).size(), 1u);
  saveIntoCache("K1", 7);
  EXPECT_EQ(TemplateRows("FIFOCost"), 1);
  EXPECT_EQ(templateQty("k1"), 7);
  fileSet.Close();
}

// Every kind of use of a source that tells "d01" from "D01", failed or not,
// leaves the template whole: opened again, as after a restart, it passes its
// integrity check under the collation, which compares without case.
TEST_P(WorkingCopy, TheTemplateStaysWholeAfterCopiesComparedByBytes) {
  if (GetParam() == Backend::SqliteFile) GTEST_SKIP() << "a file compares without case";
  AddLayer("d01", "A", "2024-01");
  AddLayer("D01", "A", "2024-02");
  const CBoundSql everyLayer{"select * from FIFOCost", {}};
  int walked = 0;
  const std::function<void(CFIFOCostRec&)> count = [&](CFIFOCostRec&) { ++walked; };
  WalkWorkingCopy<CFIFOCostRec>(m_cache, m_db, everyLayer, "", count);
  WalkRowsWhole<CFIFOCostRec>(m_cache, m_db, everyLayer, count);
  EXPECT_EQ(ReadIntoWorkingCopy<CFIFOCostRec>(m_cache, m_db, everyLayer).size(), 2u);
  EXPECT_THROW(
      WalkWorkingCopy<CFIFOCostRec>(m_cache, m_db, {"select * from FIFOCost", {}}, "order by NoSuchColumn", count),
      CDbError);
  m_cache.Database().BeginTrans();  // a use inside a transaction of the template rolls back its own rows alone
  WalkWorkingCopy<CFIFOCostRec>(m_cache, m_db, everyLayer, "", count);
  EXPECT_TRUE(m_cache.Database().InTransaction());
  EXPECT_EQ(TemplateRows("FIFOCost"), 0);
  m_cache.Database().CommitTrans();
  EXPECT_EQ(walked, 6);
  EXPECT_EQ(TemplateRows("FIFOCost"), 0);
  const std::string path = m_cache.Database().Path();
  m_cache.Close();
  CDaoDatabase reopened;
  reopened.Open(path);
  CDaoRecordset check(&reopened);
  check.Open(DaoOpenType::Snapshot, "PRAGMA integrity_check");
  EXPECT_EQ(check.GetFieldValue(0).text, "ok");
}

// A row that the table held before (an earlier version's copy) is deleted
// for good by the first use; each use walks only its own rows.
TEST_P(WorkingCopy, TheNextUseEmptiesTheTableFirst) {
  CFIFOCostRec stale;
  stale.IDKey = "from another set";
  ASSERT_EQ(m_cache.Save(stale), 1);
  AddLayer("L1", "A", "2024-01");
  AddLayer("L2", "B", "2024-01");
  EXPECT_EQ(WalkLayersOf("A"), std::vector<std::string>{"L1"});
  EXPECT_EQ(TemplateRows("FIFOCost"), 0);
  EXPECT_EQ(WalkLayersOf("B"), std::vector<std::string>{"L2"});
  EXPECT_EQ(TemplateRows("FIFOCost"), 0);
  EXPECT_EQ(WalkLayersOf("none"), std::vector<std::string>{});
  EXPECT_EQ(TemplateRows("FIFOCost"), 0);
  EXPECT_EQ(WalkLayersOf("none"), std::vector<std::string>{}) << "an empty table stays empty";
  EXPECT_EQ(TemplateRows("FIFOCost"), 0);
  AddLayer("L3", "A", "2023-12");
  EXPECT_EQ(WalkLayersOf("A"), (std::vector<std::string>{"L3", "L1"})) << "after empty uses, in the walk's order";
  EXPECT_EQ(TemplateRows("FIFOCost"), 0);
}

// A GlobalConfig row as another program may have stored it: content, tt,
// dd, nn and Changer, NULL where a value is Null.
struct StoredConfig {
  CDbValue content, tt, dd, nn, changer;
};

using ConfigChange = std::function<void(CGlobalConfigRec&)>;

// How a row is stored, and the changes of its saves (each change, then a save).
struct WalkedRowCase {
  const char* mainid;
  StoredConfig stored;
  std::vector<ConfigChange> saves;
};

// A walk of more rows than the saves that wait may hold by the store's own
// bound (4096 * 64 values; a balance row has 61 columns) keeps its saves
// waiting until it ends on PostgreSQL, where each part sent cost the server a
// pass over the whole table; on every backend each row reaches the set.
TEST_P(WorkingCopy, AWalksSavesWaitForItsEndAndEachReachesTheSet) {
  constexpr int kRows = 5000;
  const RecordLayout& layout = CACSumRec::Layout();
  ASSERT_GT(kRows * layout.Columns().size(), std::size_t{4096 * 64});
  m_db.BeginTrans();
  for (int n = 0; n < kRows; ++n) {
    CACSumRec row;
    row.Year = "2024";
    row.AccountCode = "A" + std::to_string(n);
    row.CompCode = "001";
    row.Dr3 = n;
    ASSERT_EQ(m_db.Save(row), 1);
  }
  m_db.CommitTrans();
  std::size_t mostWaiting = 0;
  const CBoundSql selection{"select * from ACSum where CompCode = ?", {CDbValue::Text("001")}};
  m_db.BeginTrans();
  const int walked = WalkWorkingCopy<CACSumRec>(m_cache, m_db, selection, "", [&](CACSumRec& row) {
    row.Cr3 = row.Dr3 + 1;
    m_db.Save(row);
    if (m_bPostgres) {
      mostWaiting = std::max(mostWaiting, static_cast<COdbcStore&>(m_db.Store()).RowWrites().WaitingValues());
    }
  });
  m_db.CommitTrans();
  EXPECT_EQ(walked, kRows);
  if (m_bPostgres) {
    EXPECT_EQ(mostWaiting, kRows * layout.Columns().size()) << "every save waits until the walk ends";
  }
  int stored = 0;
  for (const CACSumRec& row : ReadStoredRows<CACSumRec>(m_db, selection)) {
    stored += row.Cr3 == row.Dr3 + 1 ? 1 : 0;
  }
  EXPECT_EQ(stored, kRows);
}

// A selection of more rows than are copied before the rest is read on a
// thread of its own, read in one go or (a selection of many) a part at a
// time, outside a transaction and inside one: every row is copied and walked
// in the selection's order; a copy that fails part way stops the reading,
// reaches the caller and leaves the rows copied before it, and the set serves
// the next use, in the same transaction.
TEST_P(WorkingCopy, ManyRowsAreCopiedAndWalkedInTheSelectionsOrder) {
  // More rows than the reading thread holds ahead of a copy that fails at
  // the row of position kRefused, so that the reading stops early.
  constexpr int kRows = 5000;
  constexpr int kRefused = 600;
  m_db.BeginTrans();
  std::vector<std::string> newestFirst;
  for (int n = 0; n < kRows; ++n) {
    char key[16], time[16];
    std::snprintf(key, sizeof key, "L%04d", n);
    std::snprintf(time, sizeof time, "T%04d", (n * 7) % kRows);
    AddLayer(key, "A", time);
    newestFirst.push_back(time);
  }
  m_db.CommitTrans();
  std::sort(newestFirst.rbegin(), newestFirst.rend());
  const CBoundSql selection{"select * from FIFOCost where INVCODE = 'A' order by ENTERTIME desc", {}};
  auto walkTimes = [&](SelectionSize size) {
    std::vector<std::string> walked;
    WalkWorkingCopy(
        m_cache, m_db, CFIFOCostRec::Layout(), selection, "",
        [&](CMsgHeader& layer) { walked.push_back(static_cast<CFIFOCostRec&>(layer).EnterTime); }, nullptr, size);
    return walked;
  };
  for (const bool inTransaction : {false, true}) {
    for (const SelectionSize size : {SelectionSize::kFew, SelectionSize::kMany}) {
      SCOPED_TRACE(std::string(inTransaction ? "in a transaction, " : "") +
                   (size == SelectionSize::kMany ? "many" : "few"));
      if (inTransaction) m_db.BeginTrans();
      EXPECT_EQ(walkTimes(size), newestFirst);
      EXPECT_EQ(TemplateRows("FIFOCost"), 0) << "no copy outlives its use";

      // The template refuses the row at position kRefused of the selection:
      // from the one before on, the rows' item must be unique.
      m_cache.ExecuteDao("delete * from FIFOCost ");
      m_cache.ExecuteDao("create unique index refuse_from on FIFOCost (InvCode) where EnterTime <= '" +
                         newestFirst[kRefused - 1] + "'");
      EXPECT_THROW(walkTimes(size), CDbError);
      EXPECT_EQ(TemplateRows("FIFOCost"), 0) << "nor do the rows copied before a failure";
      m_cache.ExecuteDao("drop index refuse_from");
      EXPECT_EQ(walkTimes(size), newestFirst) << "the set serves the next use";
      if (inTransaction) m_db.CommitTrans();
    }
  }
  std::vector<std::string> read;
  for (const CFIFOCostRec& layer : ReadIntoWorkingCopy<CFIFOCostRec>(m_cache, m_db, selection)) {
    read.push_back(layer.EnterTime);
  }
  EXPECT_EQ(read, newestFirst);
}

class WorkingCopySaves : public WorkingCopy {
 protected:
  void StoreConfig(const char* mainid, const char* subid, const StoredConfig& row) {
    m_db.Execute(
        CBoundSql{"insert into GlobalConfig (mainid, subid, CompCode, content, tt, dd, nn, Changer) "
                  "values (?, ?, '001', ?, ?, ?, ?, ?)",
                  {CDbValue::Text(mainid), CDbValue::Text(subid), row.content, row.tt, row.dd, row.nn, row.changer}});
  }

  // The row's columns but updatetime, NULL told apart, doubles by their bits.
  std::vector<std::string> StoredColumns(const std::string& mainid, const char* subid) {
    CBoundSql select{
        "select mainid, subid, CompCode, coalesce(content, '<null>') as content, "
        "coalesce(tt, '<null>') as tt, coalesce(dd, -999) as dd, coalesce(nn, -999) as nn, "
        "coalesce(Changer, '<null>') as Changer from GlobalConfig where mainid = ? and subid = ?",
        {CDbValue::Text(mainid), CDbValue::Text(subid)}};
    std::unique_ptr<CRowCursor> rows = m_db.Store().OpenRows(select);
    if (rows->IsEOF()) return {"no row"};
    CGlobalConfigRec row;
    rows->Load(row, CGlobalConfigRec::Layout());
    char dd[64];
    std::snprintf(dd, sizeof dd, "%a", row.dd);
    return {row.mainid, row.CompCode, row.content, row.tt, dd, std::to_string(row.nn), row.Changer};
  }
};

TEST_P(WorkingCopySaves, EachRowEndsAsAPlainSaveOfTheSameChangesLeavesIt) {
  const StoredConfig plain{CDbValue::Text("c"), CDbValue::Text("t"), CDbValue::Double(2.5), CDbValue::Long(7),
                           CDbValue::Text("u")};
  const ConfigChange none = [](CGlobalConfigRec&) {};
  auto with = [&](auto change) {
    StoredConfig row = plain;
    change(row);
    return row;
  };
  const std::vector<WalkedRowCase> cases = {
      {"unchanged", plain, {none}},
      {"one changed", plain, {[](CGlobalConfigRec& r) { r.dd = 3.25; }}},
      {"all changed", plain, {[](CGlobalConfigRec& r) {
         r.content = "C";
         r.tt = "";
         r.dd = -1;
         r.nn = 8;
         r.Changer = "v";
       }}},
      {"saved twice", plain, {[](CGlobalConfigRec& r) { r.dd = 4; }, [](CGlobalConfigRec& r) { r.nn = 9; }}},
      {"changed back", plain, {[](CGlobalConfigRec& r) { r.dd = 4; }, [](CGlobalConfigRec& r) { r.dd = 2.5; }}},
      {"list\x01separator", plain, {[](CGlobalConfigRec& r) {
         r.content = "p\x01q";
         r.dd = 6;
       }}},
      // Values that a save does not write back as they are stored.
      {"past ten decimals", with([](StoredConfig& r) { r.dd = CDbValue::Double(0.1 + 0.2); }), {none}},
      {"null number", with([](StoredConfig& r) { r.dd = r.nn = CDbValue::Null(); }), {none}},
      {"null and empty texts",
       with([](StoredConfig& r) {
         r.content = CDbValue::Null();
         r.tt = CDbValue::Text("");
       }),
       {none}},
      {"minus zero", with([](StoredConfig& r) { r.dd = CDbValue::Double(-0.0); }), {none}},
      {"a fraction", with([](StoredConfig& r) { r.dd = CDbValue::Double(1.0 / 3); }), {none}},
  };
  // A walk per row, so that no other row's changes are written with its own.
  for (const WalkedRowCase& c : cases) {
    StoreConfig(c.mainid, "walk", c.stored);
    StoreConfig(c.mainid, "plain", c.stored);
    const CBoundSql selection{"select * from GlobalConfig where mainid = ? and subid = 'walk'",
                              {CDbValue::Text(c.mainid)}};
    const int walked = WalkWorkingCopy<CGlobalConfigRec>(m_cache, m_db, selection, "", [&](CGlobalConfigRec& row) {
      for (const ConfigChange& change : c.saves) {
        change(row);
        m_db.Save(row);
      }
      if (std::string(row.mainid) == "unchanged") {  // a row that the walk did not read
        CGlobalConfigRec added = row;
        added.mainid = "added";
        m_db.Save(added);
      }
    });
    EXPECT_EQ(walked, 1) << c.mainid;
    CGlobalConfigRec row;
    row.mainid = c.mainid;
    row.subid = "plain";
    row.CompCode = "001";
    ASSERT_EQ(m_db.FindByKey(row), 1) << c.mainid;
    for (const ConfigChange& change : c.saves) {
      change(row);
      m_db.Save(row);
    }
    EXPECT_EQ(StoredColumns(c.mainid, "walk"), StoredColumns(c.mainid, "plain")) << c.mainid;
  }
  std::vector<std::string> added = StoredColumns("unchanged", "walk");
  added.front() = "added";
  EXPECT_EQ(StoredColumns("added", "walk"), added) << "a row that the walk did not read is inserted whole";
}

TEST_P(WorkingCopySaves, ARowDeletedByAnotherConnectionDuringTheWalkIsSavedWhole) {
  if (GetParam() == Backend::SqliteFile) GTEST_SKIP() << "the test deletes through an ODBC connection";
  const StoredConfig stored{CDbValue::Text("c"), CDbValue::Text("t"), CDbValue::Double(2.5), CDbValue::Long(7),
                            CDbValue::Text("u")};
  for (const char* mainid : {"kept", "gone"}) StoreConfig(mainid, "walk", stored);
  CDatabase other;
  other.Open(m_login.dsn, m_login.user, m_login.password);
  const CBoundSql selection{"select * from GlobalConfig where subid = 'walk'", {}};
  WalkWorkingCopy<CGlobalConfigRec>(m_cache, m_db, selection, "", [&](CGlobalConfigRec& row) {
    if (std::string(row.mainid) == "gone") other.ExecuteSQL("delete from GlobalConfig where mainid = 'gone'");
    row.dd = 5;
    m_db.Save(row);
  });
  for (const char* mainid : {"kept", "gone"}) {
    EXPECT_EQ(StoredColumns(mainid, "walk"), (std::vector<std::string>{mainid, "001", "c", "t", "0x1.4p+2", "7", "u"}))
        << mainid;
  }
}

// Two rows whose keys a save rounds alike (a double of more than ten
// decimals, and its rounding), the rounded one walked first: the walk's saves
// of both leave the rows as plain saves in the same order do.
TEST_P(WorkingCopySaves, RowsWhoseKeysASaveRoundsAlikeEndAsPlainSavesLeaveThem) {
  auto sortRow = [](const char* key1, double num1, const char* content1) {
    return CBoundSql{
        "insert into SortBy (key1, num1, key2, num2, key3, num3, content1, content2) "
        "values (?, ?, 'k', 0, 'k', 0, ?, 'x')",
        {CDbValue::Text(key1), CDbValue::Double(num1), CDbValue::Text(content1)}};
  };
  for (const char* key1 : {"walk", "plain"}) {
    m_db.Execute(sortRow(key1, 0.1 + 0.2, "a"));
    m_db.Execute(sortRow(key1, 0.3, "b"));
  }
  auto selection = [](const char* key1) {
    return CBoundSql{"select * from SortBy where key1 = ? order by content1 desc", {CDbValue::Text(key1)}};
  };
  auto change = [](CSortByRec& row) { row.content2 = row.content1 + " saved"; };
  WalkWorkingCopy<CSortByRec>(m_cache, m_db, selection("walk"), "", [&](CSortByRec& row) {
    change(row);
    m_db.Save(row);
  });
  for (CSortByRec& row : ReadStoredRows<CSortByRec>(m_db, selection("plain"))) {
    change(row);
    m_db.Save(row);
  }
  auto stored = [&](const char* key1) {
    std::vector<std::string> rows;
    const CBoundSql ordered{"select * from SortBy where key1 = ? order by num1, content1", {CDbValue::Text(key1)}};
    for (const CSortByRec& row : ReadStoredRows<CSortByRec>(m_db, ordered)) {
      char num1[64];
      std::snprintf(num1, sizeof num1, "%a", row.num1);
      rows.push_back(std::string(num1) + " " + row.content1 + " " + row.content2);
    }
    return rows;
  };
  EXPECT_EQ(stored("walk"), stored("plain"));
}

INSTANTIATE_TEST_SUITE_P(Backends, WorkingCopySaves,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

INSTANTIATE_TEST_SUITE_P(Backends, WorkingCopy,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

}  // namespace
