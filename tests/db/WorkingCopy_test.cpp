// The working copy of an account set's selection in the template: copied,
// walked in the selection's order and written back to the set, on a database
// file and on ODBC sources (SQLite driver and PostgreSQL).
#include "db/WorkingCopy.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "db/RowTestUtil.h"
#include "records/sales/CSaleOrdersRec.h"
#include "records/stock/CFIFOCostRec.h"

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
  EXPECT_EQ(TemplateRows("FIFOCost"), 3) << "the copies stay until the next use";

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

TEST_P(WorkingCopy, TheNextUseEmptiesTheTableFirst) {
  CFIFOCostRec stale;
  stale.IDKey = "from another set";
  ASSERT_EQ(m_cache.Save(stale), 1);
  AddLayer("L1", "A", "2024-01");
  AddLayer("L2", "B", "2024-01");
  EXPECT_EQ(WalkLayersOf("A"), std::vector<std::string>{"L1"});
  EXPECT_EQ(WalkLayersOf("B"), std::vector<std::string>{"L2"});
  EXPECT_EQ(TemplateRows("FIFOCost"), 1);
  EXPECT_EQ(WalkLayersOf("none"), std::vector<std::string>{});
  EXPECT_EQ(TemplateRows("FIFOCost"), 0);
  EXPECT_EQ(WalkLayersOf("none"), std::vector<std::string>{}) << "an empty table stays empty";
  EXPECT_EQ(TemplateRows("FIFOCost"), 0);
  AddLayer("L3", "A", "2023-12");
  EXPECT_EQ(WalkLayersOf("A"), (std::vector<std::string>{"L3", "L1"})) << "after empty uses, in the walk's order";
  EXPECT_EQ(TemplateRows("FIFOCost"), 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, WorkingCopy,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

}  // namespace
