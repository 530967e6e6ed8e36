// Saves in a write batch: on a data source they may wait and reach it
// together; whatever else the set does sees them first, a batch left by an
// exception drops them, and the rows end as saves one at a time leave them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "db/RowAccess.h"
#include "db/RowTestUtil.h"
#include "records/stock/CRecordInRec.h"
#include "records/stock/CRecordInsRec.h"

namespace {

using row_test::AccountSetFixture;
using row_test::Backend;

class WriteBatch : public AccountSetFixture {
 protected:
  static CRecordInsRec Line(const std::string& key, double qty) {
    CRecordInsRec line;
    line.IDKey = key;
    line.RICode = "R1";
    line.Qty = qty;
    return line;
  }

  // The stored quantity of a line; -1 when there is no row of that key.
  double StoredQty(const std::string& key) {
    CRecordInsRec probe;
    probe.IDKey = key;
    return m_db.FindByKey(probe) == 1 ? probe.Qty : -1;
  }
};

TEST_P(WriteBatch, SavesInABatchEndAsSavesOneAtATimeInTheirOrder) {
  CRecordInsRec stored = Line("L1", 1);
  ASSERT_EQ(m_db.Save(stored), 1);
  m_db.BeginTrans();
  CWriteBatch batch(m_db.Store());
  for (int n = 0; n < 2500; ++n) {  // more than one array's worth
    CRecordInsRec line = Line("K" + std::to_string(n), n);
    ASSERT_EQ(m_db.Save(line), 1);
  }
  CRecordInsRec again = Line("L1", 2);  // an update of a stored row
  m_db.Save(again);
  CRecordInsRec twice = Line("N1", 3);  // inserted, then updated, in one batch
  m_db.Save(twice);
  twice.Qty = 4;
  m_db.Save(twice);
  batch.End();
  m_db.CommitTrans();
  EXPECT_EQ(CountRows("RecordIns"), 2502);
  EXPECT_EQ(StoredQty("L1"), 2);
  EXPECT_EQ(StoredQty("N1"), 4) << "the later save of a key wins";
  EXPECT_EQ(StoredQty("K2499"), 2499);
}

TEST_P(WriteBatch, AReadOrStatementInsideTheBatchSeesTheSavesBeforeIt) {
  m_db.BeginTrans();
  CWriteBatch batch(m_db.Store());
  CRecordInsRec line = Line("L1", 5);
  m_db.Save(line);
  EXPECT_EQ(StoredQty("L1"), 5) << "a find";
  EXPECT_EQ(CountRows("RecordIns"), 1) << "a selection";
  line.Qty = 6;
  m_db.Save(line);
  m_db.Execute(CBoundSql{"update RecordIns set QTY = QTY + 1", {}});
  EXPECT_EQ(StoredQty("L1"), 7) << "a statement runs after the saves before it";
  batch.End();
  m_db.CommitTrans();
}

TEST_P(WriteBatch, ABatchLeftByAnExceptionDropsItsWaitingSavesAndTheSetServesOn) {
  m_db.BeginTrans();
  try {
    CWriteBatch batch(m_db.Store());
    CRecordInsRec line = Line("L1", 1);
    m_db.Save(line);
    throw std::runtime_error("the command fails");
  } catch (const std::runtime_error&) {
    m_db.Rollback();
  }
  EXPECT_EQ(CountRows("RecordIns"), 0);
  CRecordInsRec next = Line("L2", 2);
  EXPECT_EQ(m_db.Save(next), 1);
  EXPECT_EQ(StoredQty("L2"), 2);
}

// A save that the source refuses fails the batch when it is sent; the
// transaction is then rolled back as any failed request's.
TEST_P(WriteBatch, ARefusedSaveRaisesItsErrorWhenTheBatchIsSent) {
  if (GetParam() == Backend::SqliteFile) GTEST_SKIP() << "a file's saves are not batched";
  CRecordInRec receipt;
  receipt.RICode = "R1";
  receipt.CompCode = std::string(200, 'C');  // past the source's column, unchecked below the set
  m_db.BeginTrans();
  CWriteBatch batch(m_db.Store());
  CRecordInRec first;
  first.RICode = "R0";
  m_db.Store().WriteRow(first, CRecordInRec::Layout());
  bool raised = false;
  try {
    m_db.Store().WriteRow(receipt, CRecordInRec::Layout());
    batch.End();
  } catch (const CDbError&) {
    raised = true;
  }
  m_db.Rollback();
  if (!m_bPostgres) GTEST_SKIP() << "SQLite keeps any text in any column";
  EXPECT_TRUE(raised);
  EXPECT_EQ(CountRows("RecordIn"), 0);
}

// Empty text key parts match a stored blank: the save finds the row it wrote
// before and updates it, in a batch and alone.
TEST_P(WriteBatch, AnEmptyKeyPartUpdatesTheRowThatItsBlankWasStoredAs) {
  for (bool batched : {false, true}) {
    m_db.BeginTrans();
    CWriteBatch batch(m_db.Store());
    CRecordInsRec line = Line("", batched ? 8 : 7);
    m_db.Save(line);
    if (!batched) batch.End();
    m_db.Save(line);
    if (batched) batch.End();
    m_db.CommitTrans();
    EXPECT_EQ(CountRows("RecordIns"), 1);
    EXPECT_EQ(StoredQty(""), batched ? 8 : 7);
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, WriteBatch,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

}  // namespace
