// Saves in a write batch: on a data source they may wait and reach it
// together; whatever else the set does sees them first, a batch left by an
// exception drops them, and the rows end as saves one at a time leave them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "db/OdbcStore.h"
#include "db/RequestTransaction.h"
#include "db/RowAccess.h"
#include "db/RowTestUtil.h"
#include "db/WritePass.h"
#include "platform/Odbc.h"
#include "records/account/CACSumRec.h"
#include "records/crm/CCRMContactsRec.h"
#include "records/stock/CCurrentStockRec.h"
#include "records/stock/CRecordInRec.h"
#include "records/stock/CRecordInsRec.h"
#include "records/system/CSortByRec.h"

namespace {

using row_test::AccountSetFixture;
using row_test::Backend;
using row_test::BodyOf;

class WriteBatch : public AccountSetFixture {
 protected:
  static CRecordInsRec Line(const std::string& key, double qty) {
    CRecordInsRec line;
    line.IDKey = key;
    line.RICode = "R1";
    line.Qty = qty;
    return line;
  }

  void SaveWithQty(CRecordInsRec& line, double qty) {
    line.Qty = qty;
    m_db.Save(line);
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
  for (int n = 0; n < 9000; ++n) {  // more than twice the saves that may wait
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
  EXPECT_EQ(CountRows("RecordIns"), 9002);
  EXPECT_EQ(StoredQty("L1"), 2);
  EXPECT_EQ(StoredQty("N1"), 4) << "the later save of a key wins";
  EXPECT_EQ(StoredQty("K8999"), 8999);
}

// A batch that holds its rows keeps every save of them waiting past the
// usual bound, a save of a waiting key in its place, until the batch ends;
// the next batch waits under the usual bound again. The rows end as saves
// one at a time leave them either way.
TEST_P(WriteBatch, HeldRowsWaitUntilTheBatchEndsAndTheHoldEndsWithIt) {
  constexpr int kRows = 12000;  // more than may wait (4096 * 64 values; RecordIns has 24 columns)
  const std::size_t heldValues = kRows * CRecordInsRec::Layout().Columns().size();
  auto waitingValues = [&] {
    return m_bPostgres ? static_cast<COdbcStore&>(m_db.Store()).RowWrites().WaitingValues() : 0;
  };
  m_db.BeginTrans();
  {
    CWriteBatch batch(m_db.Store());
    batch.HoldWaitingRows(CRecordInsRec::Layout(), kRows);
    for (int pass = 1; pass <= 2; ++pass) {
      for (int n = 0; n < kRows; ++n) {
        CRecordInsRec line = Line("K" + std::to_string(n), n + pass);
        ASSERT_EQ(m_db.Save(line), 1);
      }
      if (m_bPostgres) {
        EXPECT_EQ(waitingValues(), heldValues) << "every row waits once after pass " << pass;
      }
    }
    batch.End();
  }
  EXPECT_EQ(waitingValues(), 0u);
  {
    CWriteBatch batch(m_db.Store());
    for (int n = 0; n < kRows; ++n) {
      CRecordInsRec line = Line("K" + std::to_string(n), n + 3);
      ASSERT_EQ(m_db.Save(line), 1);
    }
    EXPECT_LT(waitingValues(), heldValues) << "the hold ended with its batch";
    batch.End();
  }
  m_db.CommitTrans();
  EXPECT_EQ(CountRows("RecordIns"), kRows);
  EXPECT_EQ(StoredQty("K0"), 3);
  EXPECT_EQ(StoredQty("K11999"), 12002);
}

// Rows of one table held waiting past what one statement of lists carries
// (32,768 rows) go as several, in their order, inserted and then updated,
// and end as saves one at a time leave them.
TEST_P(WriteBatch, HeldRowsPastOneStatementEndAsSavesOneAtATime) {
  if (!m_bPostgres) GTEST_SKIP() << "only PostgreSQL sends waiting saves as lists";
  constexpr int kRows = 33000;
  m_db.BeginTrans();
  for (int pass = 1; pass <= 2; ++pass) {
    CWriteBatch batch(m_db.Store());
    batch.HoldWaitingRows(CRecordInsRec::Layout(), kRows);
    for (int n = 0; n < kRows; ++n) {
      CRecordInsRec line = Line("K" + std::to_string(n), n * pass);
      ASSERT_EQ(m_db.Save(line), 1);
    }
    batch.End();
  }
  m_db.CommitTrans();
  EXPECT_EQ(CountRows("RecordIns"), kRows);
  for (int n : {0, 32767, 32768, kRows - 1}) EXPECT_EQ(StoredQty("K" + std::to_string(n)), 2 * n) << n;
}

// A batch inside another sends nothing at its end, so that a command that
// saves a part at a time inside a request's batch leaves each part's saves
// waiting into the next, unless the next part sends them first
// (SendWaitingSaves): then its own saves wait alone, a find of a row sent
// meets it as stored, and the rows end as saves one at a time leave them.
TEST_P(WriteBatch, APartInsideARequestsBatchSendsWhatThePartBeforeLeftWaiting) {
  const std::size_t rowValues = CRecordInsRec::Layout().Columns().size();
  auto waitingValues = [&] {
    return m_bPostgres ? static_cast<COdbcStore&>(m_db.Store()).RowWrites().WaitingValues() : 0;
  };
  m_db.BeginTrans();
  CWriteBatch request(m_db.Store());
  {
    CWriteBatch part(m_db.Store());
    for (int n = 0; n < 100; ++n) {
      CRecordInsRec line = Line("P1-" + std::to_string(n), n);
      ASSERT_EQ(m_db.Save(line), 1);
    }
    part.End();
  }
  EXPECT_EQ(waitingValues(), m_bPostgres ? 100 * rowValues : 0) << "the end of a batch inside another sends nothing";
  {
    CWriteBatch part(m_db.Store());
    part.SendWaitingSaves();
    EXPECT_EQ(waitingValues(), 0u);
    EXPECT_EQ(StoredQty("P1-7"), 7) << "a row sent is found as stored";
    CRecordInsRec again = Line("P1-7", 70);
    m_db.Save(again);
    for (int n = 0; n < 50; ++n) {
      CRecordInsRec line = Line("P2-" + std::to_string(n), n);
      ASSERT_EQ(m_db.Save(line), 1);
    }
    EXPECT_EQ(waitingValues(), m_bPostgres ? 51 * rowValues : 0) << "only the part's own saves wait";
    EXPECT_EQ(StoredQty("P1-7"), 70) << "a find meets the waiting save of its row";
    part.End();
  }
  request.End();
  m_db.CommitTrans();
  EXPECT_EQ(CountRows("RecordIns"), 150);
  EXPECT_EQ(StoredQty("P1-7"), 70);
  EXPECT_EQ(StoredQty("P1-99"), 99);
  EXPECT_EQ(StoredQty("P2-49"), 49);
}

// Saves of rows that hold long texts are sent before their texts pass what
// the values that may wait would take, however few values those rows are:
// a batch holds a bounded amount whatever its rows hold. The rows end as
// saved.
TEST_P(WriteBatch, RowsOfLongTextsAreSentBeforeTheirTextsPassTheBatchsBound) {
  constexpr int kRows = 40;
  const std::string log(std::size_t{1} << 20, 'g');  // 40 MB in all; the values that may wait take 16 MB
  auto rowWrites = [&]() -> const COdbcRowWrites& { return static_cast<COdbcStore&>(m_db.Store()).RowWrites(); };
  std::size_t mostWaitingValues = 0;
  std::size_t mostWaitingBytes = 0;
  m_db.BeginTrans();
  {
    CWriteBatch batch(m_db.Store());
    for (int n = 0; n < kRows; ++n) {
      CCRMContactsRec contact;
      contact.IDKey = "C" + std::to_string(n);
      contact.ContCode = "K1";
      contact.ContLog = log + std::to_string(n);
      ASSERT_EQ(m_db.Save(contact), 1);
      if (!m_bPostgres) continue;
      mostWaitingValues = std::max(mostWaitingValues, rowWrites().WaitingValues());
      mostWaitingBytes = std::max(mostWaitingBytes, rowWrites().WaitingBytes());
    }
    batch.End();
  }
  m_db.CommitTrans();
  if (m_bPostgres) {
    EXPECT_LT(mostWaitingValues, kRows * CCRMContactsRec::Layout().Columns().size()) << "some were sent early";
    EXPECT_LE(mostWaitingBytes, (std::size_t{16} << 20) + log.size() * 2);
  }
  EXPECT_EQ(CountRows("CRMContacts"), kRows);
  CCRMContactsRec last;
  last.IDKey = "C39";
  ASSERT_EQ(m_db.FindByKey(last), 1);
  EXPECT_EQ(last.ContLog, log + "39");
}

// Rows saved in a batch end as their saves one at a time leave them, whatever
// their values: texts with the bytes that lists and arrays treat apart (a
// GBK character whose second byte is a backslash among them), doubles at
// the edges of their text, the ends of the whole numbers. Rows that all fit
// lists of values per column go so; a text holding the lists' separator
// sends its batch's rows a marker per value. Some rows are stored before,
// so that the batch updates them.
TEST_P(WriteBatch, RowsOfAwkwardValuesEndAsTheirSavesOneAtATimeLeaveThem) {
  struct Values {
    std::string text;
    double number;
    int whole;
  };
  const std::vector<Values> cases = {
      {"", 0.0, 0},
      {" ", -0.0, -1},
      {"a,b{c}\"d\\e'f", 0.1 + 0.2, 2147483647},
      {"\x95\x5c\xb1\xed", 1e15, -2147483647},
      {"NULL", 5e-324, 7},
      {"x y  ", -123.456789012345, 1},
      {"{}", 1.0 / 3, 2},
  };
  auto line = [&](const std::string& key, const Values& values) {
    CRecordInsRec row = Line(key, values.number);
    row.InvCode = values.text;
    row.Position = values.text + values.text;
    row.UnitCost = -values.number;
    row.Flag = values.whole;
    row.Status1 = -values.whole;
    return row;
  };
  const Values separator{"with\x01separator", 2.5, 3};
  for (std::size_t n = 0; n < cases.size(); ++n) {
    CRecordInsRec single = line("S" + std::to_string(n), cases[n]);
    ASSERT_EQ(m_db.Save(single), 1);
    for (const char* batched : {"L", "M"}) {
      CRecordInsRec earlier = line(batched + std::to_string(n), {"old", 9.5, 9});
      if (n % 2 == 0) {
        ASSERT_EQ(m_db.Save(earlier), 1);
      }
    }
  }
  CRecordInsRec single = line("S-sep", separator);
  ASSERT_EQ(m_db.Save(single), 1);
  m_db.BeginTrans();
  for (const char* batched : {"L", "M"}) {
    CWriteBatch batch(m_db.Store());
    for (std::size_t n = 0; n < cases.size(); ++n) {
      CRecordInsRec row = line(batched + std::to_string(n), cases[n]);
      m_db.Save(row);
    }
    if (batched == std::string("M")) {
      CRecordInsRec row = line("M-sep", separator);
      m_db.Save(row);
    }
    batch.End();
  }
  m_db.CommitTrans();
  auto stored = [&](const std::string& key) {
    CRecordInsRec row;
    row.IDKey = key;
    if (m_db.FindByKey(row) != 1) return std::string("none");
    row.IDKey.clear();
    row.updatetime.clear();
    return row_test::BodyOf(row, CRecordInsRec::Layout());
  };
  for (std::size_t n = 0; n < cases.size(); ++n) {
    const std::string expected = stored("S" + std::to_string(n));
    ASSERT_NE(expected, "none");
    EXPECT_EQ(stored("L" + std::to_string(n)), expected) << "case " << n << " in lists";
    EXPECT_EQ(stored("M" + std::to_string(n)), expected) << "case " << n << " beside the separator";
  }
  EXPECT_EQ(stored("M-sep"), stored("S-sep"));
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

// Saves of several tables wait together: a find of one table leaves the
// others waiting yet sees its own table's saves, a later save of a waiting
// key takes its place, and everything ends as saves one at a time leave it.
TEST_P(WriteBatch, SavesOfSeveralTablesEndAsSavesOneAtATimeAndFindsSeeThem) {
  CRecordInsRec stored = Line("L0", 1);
  ASSERT_EQ(m_db.Save(stored), 1);
  m_db.BeginTrans();
  CWriteBatch batch(m_db.Store());
  CRecordInsRec line = Line("L1", 2);
  m_db.Save(line);
  CRecordInRec header;
  header.RICode = "R1";
  header.CompCode = "001";
  m_db.Save(header);
  CRecordInRec foundHeader;
  foundHeader.RICode = "R1";
  ASSERT_EQ(m_db.FindByKey(foundHeader), 1) << "a find of a table whose save waits";
  EXPECT_EQ(foundHeader.CompCode, "001");
  EXPECT_EQ(StoredQty("L1"), 2) << "a find of the other table";
  SaveWithQty(line, 3);
  EXPECT_EQ(StoredQty("L1"), 3);
  header.CompCode = "002";
  m_db.Save(header);  // replaces the waiting save of its key
  SaveWithQty(stored, 4);
  SaveWithQty(line, 5);
  batch.End();
  m_db.CommitTrans();
  EXPECT_EQ(CountRows("RecordIns"), 2);
  EXPECT_EQ(CountRows("RecordIn"), 1);
  EXPECT_EQ(StoredQty("L0"), 4);
  EXPECT_EQ(StoredQty("L1"), 5) << "the later save of a key wins";
  foundHeader.CompCode.clear();
  ASSERT_EQ(m_db.FindByKey(foundHeader), 1);
  EXPECT_EQ(foundHeader.CompCode, "002");
}

// A find of another key than any waiting save's finds the stored row; a
// find whose empty key part matches the blank that a waiting save stores
// sees that save.
TEST_P(WriteBatch, AFindSeesTheWaitingSavesThatMaySelectItsRow) {
  CCurrentStockRec stored;
  stored.CompCode = "001";
  stored.WhCode = "W";
  stored.InvCode = "A";
  stored.Qty = 1;
  ASSERT_EQ(m_db.Save(stored), 1);
  m_db.BeginTrans();
  CWriteBatch batch(m_db.Store());
  CCurrentStockRec other = stored;
  other.InvCode = "B";
  other.Qty = 2;
  m_db.Save(other);
  CCurrentStockRec blank = stored;
  blank.InvCode = " ";
  blank.Qty = 3;
  m_db.Save(blank);
  CCurrentStockRec found = stored;
  found.Qty = 0;
  ASSERT_EQ(m_db.FindByKey(found), 1) << "another key of the table";
  EXPECT_EQ(found.Qty, 1);
  CCurrentStockRec empty = stored;
  empty.InvCode = "";
  empty.Qty = 0;
  ASSERT_EQ(m_db.FindByKey(empty), 1) << "an empty key part matches the stored blank";
  EXPECT_EQ(empty.Qty, 3);
  batch.End();
  m_db.CommitTrans();
  found = other;
  found.Qty = 0;
  ASSERT_EQ(m_db.FindByKey(found), 1);
  EXPECT_EQ(found.Qty, 2);
}

// Keys of doubles that differ past the sixth decimal are keys of their own:
// neither save takes the other's place while they wait, and a find of one is
// not answered by the other's.
TEST_P(WriteBatch, WaitingSavesOfDoubleKeysCloseTogetherAreRowsOfTheirOwn) {
  auto sort = [](double num1, const char* content) {
    CSortByRec row;
    row.key1 = "s";
    row.num1 = num1;
    row.content1 = content;
    return row;
  };
  m_db.BeginTrans();
  CWriteBatch batch(m_db.Store());
  for (CSortByRec row : {sort(0.1234567, "first"), sort(0.1234568, "second")}) m_db.Save(row);
  CSortByRec waiting = sort(0.1234567, "");
  ASSERT_EQ(m_db.FindByKey(waiting), 1);
  EXPECT_EQ(waiting.content1, "first");
  batch.End();
  m_db.CommitTrans();
  EXPECT_EQ(CountRows("SortBy"), 2);
  for (CSortByRec stored : {sort(0.1234567, "first"), sort(0.1234568, "second")}) {
    const std::string content = stored.content1;
    ASSERT_EQ(m_db.FindByKey(stored), 1) << content;
    EXPECT_EQ(stored.content1, content);
  }
}

// A find of a row whose save waits loads what a find of the stored row
// loads, whatever the values: blanks, empty texts (stored as a blank), line
// ends, bytes past ASCII, doubles rounded on their way in, large and small.
TEST_P(WriteBatch, AFindOfAWaitingSaveLoadsWhatTheStoredRowLoads) {
  struct Case {
    const char* name;
    std::string producer;
    double qty;
    double refCost;
  };
  const Case cases[] = {
      {"c1", "P1", 1, 2.5},                                // plain
      {"c2", "", 0.1 + 0.2, 1.0 / 3},                      // an empty text, digits past the rounding
      {"c3", " A  ", -0.0, 1e17},                          // blanks kept, a negative zero, a large double
      {"c4", "a\r\nb\xb2\xe2", 12345.67890123456, -1e-7},  // a line end and GBK bytes, a small double
      {"c5", "x", 9.87654321e15, 123456789.123456789},
  };
  for (const Case& c : cases) {
    CCurrentStockRec probe;
    probe.CompCode = "001";
    probe.WhCode = "W1";
    probe.InvCode = c.name;
    m_db.FindByKey(probe);  // the find is prepared and its columns are mapped
    m_db.BeginTrans();
    CWriteBatch batch(m_db.Store());
    CCurrentStockRec stock = probe;
    stock.ProducerCode = c.producer;
    stock.Qty = c.qty;
    stock.RefCost = c.refCost;
    stock.BadQty = 7;
    m_db.Save(stock);
    CCurrentStockRec fromWaiting = probe;
    ASSERT_EQ(m_db.FindByKey(fromWaiting), 1) << c.name;
    batch.End();
    CCurrentStockRec fromStored = probe;
    ASSERT_EQ(m_db.FindByKey(fromStored), 1) << c.name;
    m_db.CommitTrans();
    EXPECT_EQ(fromWaiting.ProducerCode, fromStored.ProducerCode) << c.name;
    EXPECT_EQ(fromWaiting.updatetime, fromStored.updatetime) << c.name;
    EXPECT_EQ(fromWaiting.BadQty, fromStored.BadQty) << c.name;
    EXPECT_EQ(std::signbit(fromWaiting.Qty), std::signbit(fromStored.Qty)) << c.name;
    EXPECT_EQ(fromWaiting.Qty, fromStored.Qty) << c.name;
    EXPECT_EQ(fromWaiting.RefCost, fromStored.RefCost) << c.name;
  }
}

// Before any find of its table has run on the connection, a find of a row
// whose save waits is answered by that save as well, a stored row of the
// key or none: the store asks the server for the find's columns alone, and
// the saves wait on (sent, the rows saved before the find would be written
// twice and each found by a round trip). A find of another key of no row
// finds none.
TEST_P(WriteBatch, AFindOfAWaitingSaveOnAFreshConnectionLeavesTheSavesWaiting) {
  auto stock = [](const std::string& invCode, double qty) {
    CCurrentStockRec row;
    row.CompCode = "001";
    row.WhCode = "W";
    row.InvCode = invCode;
    row.Qty = qty;
    return row;
  };
  auto findsAsSaved = [&](const std::vector<CCurrentStockRec>& saves) {
    for (const CCurrentStockRec& saved : saves) {
      CCurrentStockRec found = stock(saved.InvCode, 0);
      ASSERT_EQ(m_db.FindByKey(found), 1) << saved.InvCode;
      EXPECT_EQ(found.Qty, saved.Qty) << saved.InvCode;
    }
  };
  auto waitingValues = [&] {
    return m_bPostgres ? static_cast<COdbcStore&>(m_db.Store()).RowWrites().WaitingValues() : 0;
  };
  CCurrentStockRec stored = stock("A", 1);
  ASSERT_EQ(m_db.Save(stored), 1);
  m_db.BeginTrans();
  CWriteBatch batch(m_db.Store());
  const std::vector<CCurrentStockRec> saves = {stock("A", 2), stock("B", 3)};  // over the stored row, and a new one
  for (CCurrentStockRec saved : saves) m_db.Save(saved);
  const std::size_t waiting = waitingValues();
  findsAsSaved(saves);
  CCurrentStockRec missing = stock("C", 0);
  EXPECT_EQ(m_db.FindByKey(missing), 0);
  if (m_bPostgres) {
    EXPECT_GT(waiting, 0u);
    EXPECT_EQ(waitingValues(), waiting) << "the finds sent no save";
  }
  batch.End();
  m_db.CommitTrans();
  findsAsSaved(saves);
}

// Rows that a cursor read whole, saved again in a batch with some values
// changed (or none): a find of each while its save waits, and the stored row
// after the batch, load what the same save one at a time leaves.
TEST_P(WriteBatch, SavesOfRowsAsReadAreFoundAndStoredAsSavesOneAtATimeLeaveThem) {
  using Change = void (*)(CACSumRec&);
  const Change changes[] = {
      [](CACSumRec&) {},                                  // nothing changed
      [](CACSumRec& row) { row.DrSum = 0.1 + 0.2; },      // a number
      [](CACSumRec& row) { row.Memo = ""; },              // a text emptied
      [](CACSumRec& row) { row.Memo = "m\xb2\xe2 'q"; },  // a text of GBK bytes and a quote
      [](CACSumRec& row) {                                // the first and the last columns
        row.DrSum = -0.0;
        row.Memo = "z";
      },
  };
  const RecordLayout& layout = CACSumRec::Layout();
  std::vector<CACSumRec> originals, changed;
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    CACSumRec row;
    row_test::Fill(row, layout, std::string(i + 1, 'r'));
    row.CompCode = "001";
    row.AccountCode = "A" + std::to_string(i);
    originals.push_back(row);
    changes[i](row);
    changed.push_back(row);
  }
  // Without updatetime: each save stamps its own second.
  const auto storedBodies = [&] {
    std::vector<std::string> bodies;
    for (const CACSumRec& row : originals) {
      CACSumRec probe = row;
      EXPECT_EQ(m_db.FindByKey(probe), 1) << row.AccountCode;
      probe.updatetime = "";
      bodies.push_back(BodyOf(probe, layout));
    }
    return bodies;
  };
  for (CACSumRec& row : changed) ASSERT_EQ(m_db.Save(row), 1);
  const std::vector<std::string> expected = storedBodies();
  for (CACSumRec& row : originals) ASSERT_EQ(m_db.Save(row), 1);

  m_db.BeginTrans();
  {
    CRowsAsRead rowsAsRead(m_db.Store());
    std::vector<CACSumRec> read(originals.size());
    for (auto rows = m_db.Store().OpenRows({"select * from ACSum order by AccountCode", {}}); !rows->IsEOF();
         rows->MoveNext()) {
      CACSumRec row;
      rows->Load(row, layout);
      read.at(std::stoul(row.AccountCode.substr(1))) = row;
    }
    CWriteBatch batch(m_db.Store());
    for (std::size_t i = 0; i < read.size(); ++i) {
      changes[i](read[i]);
      m_db.Save(read[i]);
    }
    EXPECT_EQ(storedBodies(), expected);  // answered from the waiting saves where they may be
    batch.End();
  }
  m_db.CommitTrans();
  EXPECT_EQ(storedBodies(), expected);
}

// Requests of one pass, each a savepoint with its saves in a batch: the one
// whose waiting save the source refuses fails alone, with every save of it
// (of any table), and the others' rows stay.
TEST_P(WriteBatch, AFailingWaitingSaveFailsItsRequestAloneInAPass) {
  CWritePass pass;
  m_db.ChangeNotices().SetWritePass(&pass);
  auto request = [&](const std::string& key, std::size_t compCodeWidth) {
    return RunInTransaction(m_db, [&] {
      CWriteBatch batch(m_db.Store());
      CRecordInsRec line = Line(key, 1);
      m_db.Save(line);
      CRecordInRec header;
      header.RICode = key;
      header.CompCode = std::string(compCodeWidth, 'C');  // past the source's column, unchecked below the set
      m_db.Store().WriteRow(header, CRecordInRec::Layout());
      line.Qty = 2;
      m_db.Save(line);
      batch.End();
      return 1;
    });
  };
  pass.Begin();
  EXPECT_EQ(request("A", 3), 1);
  const int failed = request("B", 200);
  EXPECT_EQ(request("C", 3), 1);
  EXPECT_TRUE(pass.End().empty());
  m_db.ChangeNotices().SetWritePass(nullptr);
  EXPECT_EQ(StoredQty("A"), 2);
  EXPECT_EQ(StoredQty("C"), 2);
  if (!m_bPostgres) GTEST_SKIP() << "SQLite keeps any text in any column";
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(StoredQty("B"), -1) << "the failed request's line went with it";
  EXPECT_EQ(CountRows("RecordIn"), 2);
}

// Requests of one pass whose saves wait in batches, as a client's writes do:
// each is answered by its own saves' outcome, whenever they are sent (on
// PostgreSQL those of the pass's last request go only with its commit, and
// those of an earlier one when anything else is done on the set), and a read
// between the requests sees what the requests that were not lost left.
// Steps: an upper-case letter a request that saves its line and header, a
// lower-case one a request whose header the source refuses (a text past its
// column, which SQLite keeps), "!" a request that fails after its batch
// ended, "?" a find of the line of the request before.
TEST_P(WriteBatch, EachRequestOfAPassIsAnsweredByItsOwnSaves) {
  struct Case {
    const char* steps;
    const char* postgresAnswers;  // Y or N per request; on SQLite only "!" fails
    const char* postgresFound;    // per "?": whether the line was found
    const char* postgresStored;
  };
  const Case cases[] = {
      {"b", "N", "", ""},       {"A", "Y", "", "A"},     {"Ab", "YN", "", "A"},   {"bA", "NY", "", "A"},
      {"AbC", "YNY", "", "AC"}, {"bcA", "NNY", "", "A"}, {"b?A", "NY", "N", "A"}, {"A?b", "YN", "Y", "A"},
      {"A!C", "YNY", "", "AC"}, {"!A", "NY", "", "A"},   {"b!A", "NNY", "", "A"},
  };
  CWritePass pass;
  m_db.ChangeNotices().SetWritePass(&pass);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    m_db.Execute("delete * from RecordIns");
    m_db.Execute("delete * from RecordIn");
    std::vector<bool> answers;
    std::string found;
    pass.OnLostWrites([&](int32_t set) {
      EXPECT_EQ(set, 7);
      answers.assign(answers.size(), false);
    });
    pass.Begin();
    std::string last;
    for (const char* step = c.steps; *step != '\0'; ++step) {
      if (*step == '?') {
        CRecordInsRec probe;
        probe.IDKey = last;
        found += m_db.FindByKey(probe) == 1 ? "Y" : "N";
        continue;
      }
      last = *step == '!' ? "X" : std::string(1, static_cast<char>(std::toupper(*step)));
      const bool refused = std::islower(static_cast<unsigned char>(*step)) != 0;
      answers.push_back(RunInTransaction(m_db, [&] {
                          CWriteBatch batch(m_db.Store());
                          CRecordInsRec line = Line(last, 1);
                          m_db.Save(line);
                          CRecordInRec header;
                          header.RICode = last;
                          header.CompCode = std::string(refused ? 200 : 3, 'C');
                          m_db.Store().WriteRow(header, CRecordInRec::Layout());
                          batch.End();
                          if (*step == '!') throw CDbError("the request fails after its saves");
                          return 1;
                        }) == 1);
    }
    const std::vector<int32_t> failed = pass.End();
    if (!failed.empty()) answers.assign(answers.size(), false);
    EXPECT_FALSE(m_db.InTransaction());
    std::string answered, stored;
    for (bool yes : answers) answered += yes ? "Y" : "N";
    std::unique_ptr<CRowCursor> lines = m_db.Store().OpenRows({"select * from RecordIns order by IDKey", {}});
    for (; !lines->IsEOF(); lines->MoveNext()) {
      CRecordInsRec line;
      lines->Load(line, CRecordInsRec::Layout());
      stored += line.IDKey;
    }
    if (!m_bPostgres) {
      std::string expected(c.postgresAnswers);
      for (std::size_t i = 0, r = 0; c.steps[i] != '\0'; ++i) {
        if (c.steps[i] != '?') expected[r++] = c.steps[i] == '!' ? 'N' : 'Y';
      }
      EXPECT_EQ(answered, expected);
      continue;
    }
    EXPECT_EQ(answered, c.postgresAnswers);
    EXPECT_EQ(found, c.postgresFound);
    EXPECT_EQ(stored, c.postgresStored);
    EXPECT_EQ(CountRows("RecordIn"), static_cast<long>(stored.size())) << "each line with its header";
  }
  m_db.ChangeNotices().SetWritePass(nullptr);
}

// On PostgreSQL a request that reads and then saves sends nothing that
// writes before its pass commits, and its saves then commit by themselves;
// a second request on the set begins the transaction on the server, so that
// both commit together. Another connection sees none of the pass's rows
// before its end, on every data source.
TEST_P(WriteBatch, APassReachesTheServerWithItsFirstWriteAndCommitsOnce) {
  if (m_login.dsn.empty()) GTEST_SKIP() << "another connection to the same file is not the store's";
  CDatabase other;
  other.Open(m_login.dsn, m_login.user, m_login.password);
  auto seenByOther = [&] {
    CRecordset rows(&other);
    rows.Open("select count(*) from RecordIns");
    std::string count;
    rows.GetFieldText(0, count);
    return count;
  };
  auto request = [&](const std::string& key) {
    return RunInTransaction(m_db, [&] {
      CRecordInRec header;
      header.RICode = key;
      m_db.FindByKey(header);
      CWriteBatch batch(m_db.Store());
      CRecordInsRec line = Line(key, 1);
      m_db.Save(line);
      batch.End();
      return 1;
    });
  };
  CDatabase& database = static_cast<COdbcStore&>(m_db.Store()).Database();
  CWritePass pass;
  m_db.ChangeNotices().SetWritePass(&pass);
  pass.Begin();
  EXPECT_EQ(request("A"), 1);
  EXPECT_EQ(database.AwaitsFirstWrite(), m_bPostgres) << "the find ran alone, the saves wait";
  EXPECT_EQ(seenByOther(), "0");
  EXPECT_TRUE(pass.End().empty());
  EXPECT_FALSE(m_db.InTransaction());
  EXPECT_EQ(seenByOther(), "1");

  pass.Begin();
  EXPECT_EQ(request("B"), 1);
  EXPECT_EQ(request("C"), 1);
  EXPECT_FALSE(database.AwaitsFirstWrite()) << "the first request's saves went when the second began";
  EXPECT_EQ(seenByOther(), "1");
  EXPECT_TRUE(pass.End().empty());
  EXPECT_EQ(seenByOther(), "3");
  m_db.ChangeNotices().SetWritePass(nullptr);
}

// Saves that wait past their batch's end in a pass go before a save of the
// same row that runs at once, in the same request or the next.
TEST_P(WriteBatch, ASaveOutsideABatchFollowsTheSavesThatWaitedPastTheirBatch) {
  CWritePass pass;
  m_db.ChangeNotices().SetWritePass(&pass);
  auto saves = [&](std::initializer_list<double> batched, double alone) {
    return RunInTransaction(m_db, [&] {
      CRecordInsRec line = Line("L", 0);
      {
        CWriteBatch batch(m_db.Store());
        for (double qty : batched) SaveWithQty(line, qty);
        batch.End();
      }
      if (alone > 0) SaveWithQty(line, alone);
      return 1;
    });
  };
  pass.Begin();
  EXPECT_EQ(saves({1, 2}, 3), 1);
  EXPECT_TRUE(pass.End().empty());
  EXPECT_EQ(StoredQty("L"), 3);
  pass.Begin();
  EXPECT_EQ(saves({4}, 0), 1);
  EXPECT_EQ(RunInTransaction(m_db,
                             [&] {
                               CRecordInsRec line = Line("L", 0);
                               SaveWithQty(line, 5);
                               return 1;
                             }),
            1);
  EXPECT_TRUE(pass.End().empty());
  EXPECT_EQ(StoredQty("L"), 5);
  m_db.ChangeNotices().SetWritePass(nullptr);
}

// A selection after a delete, as a stock issue walks the cost layers it
// drains (the delete purging used-up ones): each run deletes anew and reads
// the rows as they are, one run beside another of the same statement reads
// its own rows, and one that fails leaves the next to run.
TEST_P(WriteBatch, ASelectionAfterADeleteRunsAnewEachTimeAndBesideItself) {
  for (const char* key : {"A", "B", "C"}) {
    CRecordInsRec line = Line(key, 1);
    m_db.Save(line);
  }
  const CBoundSql deletion{"delete from RecordIns where RICode = ?", {CDbValue::Text("done")}};
  const CBoundSql selection{"select * from RecordIns where RICode = ? order by IDKey", {CDbValue::Text("R1")}};
  auto keys = [](CRowCursor& rows, int most) {
    std::string read;
    for (; !rows.IsEOF() && most-- > 0; rows.MoveNext()) {
      CRecordInsRec line;
      rows.Load(line, CRecordInsRec::Layout());
      read += line.IDKey + "/" + line.RICode + " ";
    }
    return read;
  };
  for (int run = 0; run < 6; ++run) {
    CRecordInsRec used = Line("U" + std::to_string(run), 1);
    used.RICode = "done";
    m_db.Save(used);
    CRecordInsRec added = Line("D" + std::to_string(run), 1);
    if (run == 3) m_db.Save(added);
    std::unique_ptr<CRowCursor> rows = m_db.Store().OpenRowsAfterDelete(CRecordInsRec::Layout(), deletion, selection);
    EXPECT_EQ(keys(*rows, 99), run < 3 ? "A/R1 B/R1 C/R1 " : "A/R1 B/R1 C/R1 D3/R1 ") << run;
    rows.reset();
    EXPECT_EQ(StoredQty("U" + std::to_string(run)), -1) << run;
  }
  std::unique_ptr<CRowCursor> outer = m_db.Store().OpenRowsAfterDelete(CRecordInsRec::Layout(), deletion, selection);
  EXPECT_EQ(keys(*outer, 1), "A/R1 ");
  std::unique_ptr<CRowCursor> inner = m_db.Store().OpenRowsAfterDelete(CRecordInsRec::Layout(), deletion, selection);
  EXPECT_EQ(keys(*inner, 99), "A/R1 B/R1 C/R1 D3/R1 ");
  EXPECT_EQ(keys(*outer, 99), "B/R1 C/R1 D3/R1 ");
  outer.reset();
  inner.reset();
  EXPECT_THROW(
      m_db.Store().OpenRowsAfterDelete(CRecordInsRec::Layout(), deletion, {"select NoSuchColumn from RecordIns", {}}),
      CDbError);
  std::unique_ptr<CRowCursor> after = m_db.Store().OpenRowsAfterDelete(CRecordInsRec::Layout(), deletion, selection);
  EXPECT_EQ(keys(*after, 99), "A/R1 B/R1 C/R1 D3/R1 ");
}

// A selection after a delete inside a write batch, as a stock issue walks
// its cost layers: on PostgreSQL the delete waits with the saves, and the
// rows end, and every find and walk reads, as the delete run before the
// selection leaves them. A save of the table that waits goes before the
// delete; a find of the table, a later walk and a save of a row that the
// delete purges see it done; the saves of another table wait beside it, and
// the commit of a pass sends them and the delete as one statement (the saves
// of rows as read go after it, each table by itself). A, B and
// C are stored under R1 and U under "done" before each case; a step walks
// ('w', the keys read), saves a line ('s' its key, voucher and quantity, 'h'
// a header of another table), or finds ('f', the quantity, -1 for none).
TEST_P(WriteBatch, ADeleteBeforeASelectionInABatchEndsAsItWouldRunFirst) {
  struct Step {
    char action;
    std::string key;
    std::string code = "R1";
    double qty = 0;
    std::string read = "";
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::pair<std::string, double>> stored;
    bool committedByOneStatement;  // on PostgreSQL, in a pass
  };
  const std::vector<Case> cases = {
      {"a walk, then a find of a purged row", {{'w', "", "", 0, "A B C"}, {'f', "U", "", -1}}, {{"U", -1}}, false},
      {"a walk and a header saved", {{'w', "", "", 0, "A B C"}, {'h', "H"}}, {{"U", -1}, {"A", 1}}, true},
      {"a header saved, then a walk", {{'h', "H"}, {'w', "", "", 0, "A B C"}}, {{"U", -1}, {"A", 1}}, true},
      {"a used-up line saved, then a walk", {{'s', "V", "done", 3}, {'w', "", "", 0, "A B C"}}, {{"V", -1}}, false},
      {"a line saved, then a walk that reads it",
       {{'s', "D", "R1", 4}, {'w', "", "", 0, "A B C D"}},
       {{"D", 4}},
       false},
      {"a walk, then a save of a purged key", {{'w', "", "", 0, "A B C"}, {'s', "U", "R1", 5}}, {{"U", 5}}, false},
      {"a walk that uses up a row it read",
       {{'w', "", "", 0, "A B C"}, {'s', "A", "done", 7}, {'f', "A", "", 7}},
       {{"A", 7}, {"U", -1}},
       false},
      {"a walk that uses up a row it read, and a header saved",
       {{'w', "", "", 0, "A B C"}, {'s', "A", "done", 7}, {'h', "H"}, {'s', "B", "R1", 3}},
       {{"A", 7}, {"B", 3}, {"U", -1}},
       false},
      {"two walks, a row used up between them",
       {{'w', "", "", 0, "A B C"}, {'s', "B", "done", 2}, {'w', "", "", 0, "A C"}, {'h', "H"}},
       {{"B", -1}, {"A", 1}, {"U", -1}},
       false},
  };
  const CBoundSql deletion{"delete from RecordIns where RICode = ?", {CDbValue::Text("done")}};
  const CBoundSql selection{"select * from RecordIns where RICode = ? order by IDKey", {CDbValue::Text("R1")}};
  auto walk = [&] {
    std::unique_ptr<CRowCursor> rows = m_db.Store().OpenRowsAfterDelete(CRecordInsRec::Layout(), deletion, selection);
    std::string read;
    for (; !rows->IsEOF(); rows->MoveNext()) {
      CRecordInsRec line;
      rows->Load(line, CRecordInsRec::Layout());
      read += (read.empty() ? "" : " ") + line.IDKey;
    }
    return read;
  };
  CWritePass pass;
  m_db.ChangeNotices().SetWritePass(&pass);
  for (const Case& c : cases) {
    m_db.Execute(CBoundSql{"delete from RecordIns", {}});
    m_db.Execute(CBoundSql{"delete from RecordIn", {}});
    for (const char* key : {"A", "B", "C", "U"}) {
      CRecordInsRec line = Line(key, 1);
      if (std::string(key) == "U") line.RICode = "done";
      m_db.Save(line);
    }
    pass.Begin();
    const int done = RunInTransaction(m_db, [&] {
      CRowsAsRead rowsAsRead(m_db.Store());  // as a working copy's walk keeps them
      CWriteBatch batch(m_db.Store());
      for (const Step& step : c.steps) {
        CRecordInsRec line = Line(step.key, step.qty);
        line.RICode = step.code;
        CRecordInRec header;
        header.RICode = step.key;
        if (step.action == 'w') {
          EXPECT_EQ(walk(), step.read) << c.name;
        } else if (step.action == 's') {
          m_db.Save(line);
        } else if (step.action == 'h') {
          m_db.Save(header);
        } else {
          EXPECT_EQ(StoredQty(step.key), step.qty) << c.name << ", inside the batch";
        }
      }
      batch.End();
      return 1;
    });
    EXPECT_EQ(done, 1) << c.name;
    if (m_bPostgres) {
      COdbcStore& store = static_cast<COdbcStore&>(m_db.Store());
      EXPECT_EQ(store.Database().AwaitsFirstWrite() && store.RowWrites().SendsWaitingInOneStatement(),
                c.committedByOneStatement)
          << c.name;
    }
    EXPECT_TRUE(pass.End().empty()) << c.name;
    for (const auto& [key, qty] : c.stored) EXPECT_EQ(StoredQty(key), qty) << c.name << ": " << key;
  }
  m_db.ChangeNotices().SetWritePass(nullptr);
}

// Deletes by key and saves in a batch end as they would one at a time: on
// PostgreSQL a delete waits with the saves, a find inside the batch sees it,
// and a later save of its key takes its place. A and B are stored before
// each case; a step saves a quantity ('s'), deletes ('d'), or finds ('f',
// the quantity found, -1 for none).
TEST_P(WriteBatch, DeletesAndSavesInABatchEndAsOneAtATime) {
  struct Step {
    char action;
    std::string key;
    double qty;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::pair<std::string, double>> stored;
  };
  std::vector<Step> manyDeletes;  // more than may wait at once
  for (int n = 0; n < 40; ++n) manyDeletes.push_back({'d', "K" + std::to_string(n), 0});
  manyDeletes.push_back({'s', "K7", 9});
  manyDeletes.push_back({'s', "K39", 8});
  const std::vector<Case> cases = {
      {"a delete, then a save of its key", {{'d', "A", 0}, {'s', "A", 5}}, {{"A", 5}, {"B", 2}}},
      {"a save, then a delete of its key", {{'s', "A", 5}, {'d', "A", 0}}, {{"A", -1}, {"B", 2}}},
      {"finds between", {{'d', "A", 0}, {'f', "A", -1}, {'s', "A", 6}, {'f', "A", 6}}, {{"A", 6}}},
      {"a delete and a save of another key", {{'d', "A", 0}, {'s', "C", 3}}, {{"A", -1}, {"B", 2}, {"C", 3}}},
      {"a delete of a missing key, twice", {{'d', "X", 0}, {'d', "X", 0}}, {{"X", -1}, {"A", 1}}},
      {"a delete, a save and a delete", {{'d', "A", 0}, {'s', "A", 4}, {'d', "A", 0}}, {{"A", -1}}},
      {"many deletes", manyDeletes, {{"K0", -1}, {"K7", 9}, {"K38", -1}, {"K39", 8}, {"A", 1}}},
  };
  for (const Case& c : cases) {
    m_db.Execute(CBoundSql{"delete from RecordIns", {}});
    for (const auto& [key, qty] : {std::pair<std::string, double>{"A", 1}, {"B", 2}}) {
      CRecordInsRec line = Line(key, qty);
      m_db.Save(line);
    }
    for (int n = 0; n < 40; ++n) {
      CRecordInsRec line = Line("K" + std::to_string(n), n);
      m_db.Save(line);
    }
    m_db.BeginTrans();
    CWriteBatch batch(m_db.Store());
    for (const Step& step : c.steps) {
      CRecordInsRec line = Line(step.key, step.qty);
      if (step.action == 's') {
        m_db.Save(line);
      } else if (step.action == 'd') {
        m_db.DeleteByKey(line);
      } else {
        EXPECT_EQ(StoredQty(step.key), step.qty) << c.name << ", inside the batch";
      }
    }
    batch.End();
    m_db.CommitTrans();
    for (const auto& [key, qty] : c.stored) EXPECT_EQ(StoredQty(key), qty) << c.name << ": " << key;
  }
}

// A save in the place of a waiting delete of its key leaves the row as the
// delete and an insert would only where the table has no column besides the
// record's and at most one row per key: otherwise the delete goes first. A
// column that the record lacks ends empty; two rows of one key end as one.
TEST_P(WriteBatch, ASaveAfterADeleteOfItsKeyLeavesTheRowAsADeleteAndAnInsert) {
  auto rewrite = [&](const std::string& key, double qty) {
    m_db.BeginTrans();
    CWriteBatch batch(m_db.Store());
    CRecordInsRec line = Line(key, qty);
    m_db.DeleteByKey(line);
    m_db.Save(line);
    const std::size_t waitingDeletes =
        m_bPostgres ? static_cast<COdbcStore&>(m_db.Store()).RowWrites().WaitingDeletes() : 0;
    batch.End();
    m_db.CommitTrans();
    return waitingDeletes;
  };
  auto countWhere = [&](const std::string& condition) { return CountRows(("RecordIns where " + condition).c_str()); };
  CRecordInsRec stored = Line("A", 1);
  m_db.Save(stored);
  EXPECT_EQ(rewrite("A", 2), 0u) << "the save took the delete's place";
  EXPECT_EQ(StoredQty("A"), 2);

  m_db.Execute("ALTER TABLE RecordIns ADD COLUMN Extra VARCHAR(10)");
  m_db.Execute(CBoundSql{"update RecordIns set Extra = 'x'", {}});
  EXPECT_EQ(rewrite("A", 3), m_bPostgres ? 1u : 0u) << "the delete waits before the save";
  EXPECT_EQ(countWhere("IDKEY = 'A' and Extra IS NULL"), 1);
  EXPECT_EQ(StoredQty("A"), 3);
  m_db.Execute("ALTER TABLE RecordIns DROP COLUMN Extra");

  m_db.Execute("DROP INDEX RecordIns__PrimaryKey");
  for (int copy = 0; copy < 2; ++copy) {
    m_db.Execute(CBoundSql{"insert into RecordIns (IDKEY, RICODE, QTY) values ('D', 'R1', 1)", {}});
  }
  EXPECT_EQ(rewrite("D", 4), m_bPostgres ? 1u : 0u) << "no index holds the table to one row per key";
  EXPECT_EQ(countWhere("IDKEY = 'D'"), 1);
  EXPECT_EQ(StoredQty("D"), 4);
}

// Saves of several tables in one statement update the rows that their keys
// select as saves one at a time do: a key with an empty part updates the row
// that holds a blank there, and where no unique index holds a table to one
// row per key, a key updates each of its rows. (A file's save updates the
// first row of its key alone, so the rows of one key are PostgreSQL's case.)
TEST_P(WriteBatch, SavesOfSeveralTablesUpdateEveryRowThatTheirKeysSelect) {
  auto saveWithAHeader = [&](CRecordInsRec line) {
    m_db.BeginTrans();
    CWriteBatch batch(m_db.Store());
    m_db.Save(line);
    CRecordInRec header;
    header.RICode = "R1";
    m_db.Save(header);
    batch.End();
    m_db.CommitTrans();
  };
  m_db.Execute(CBoundSql{"insert into RecordIns (IDKEY, RICODE, QTY) values (' ', 'R1', 1)", {}});
  saveWithAHeader(Line("", 2));
  EXPECT_EQ(CountRows("RecordIns"), 1);
  EXPECT_EQ(StoredQty(""), 2);
  if (!m_bPostgres) return;

  m_db.Execute("DROP INDEX RecordIns__PrimaryKey");
  m_db.Execute("CREATE INDEX RecordIns__PrimaryKey ON RecordIns (IDKEY)");
  for (int copy = 0; copy < 2; ++copy) {
    m_db.Execute(CBoundSql{"insert into RecordIns (IDKEY, RICODE, QTY) values ('D', 'R1', 1)", {}});
  }
  saveWithAHeader(Line("D", 3));
  EXPECT_EQ(CountRows("RecordIns where IDKEY = 'D' and QTY = 3"), 2);
}

// A request's few saves of one table stay one prepared statement, which the
// server may plan once for all executions: planned on each, it was most of
// what a single save cost. The rows end as saves one at a time leave them.
TEST_P(WriteBatch, FewSavesOfOneTableStayOneStatementPlannedOnce) {
  constexpr int kRequests = 8;
  for (int n = 0; n < kRequests; ++n) {
    m_db.BeginTrans();
    CWriteBatch batch(m_db.Store());
    CRecordInsRec line = Line("L" + std::to_string(n % 3), n);
    m_db.Save(line);
    batch.End();
    m_db.CommitTrans();
  }
  EXPECT_EQ(CountRows("RecordIns"), 3);
  for (int key = 0; key < 3; ++key) {
    const int lastSave = key + 3 * ((kRequests - 1 - key) / 3);
    EXPECT_EQ(StoredQty("L" + std::to_string(key)), lastSave);
  }
  if (!m_bPostgres) return;

  // The session's own statements: its saves' statement and how the server planned it.
  CRecordset plans(&static_cast<COdbcStore&>(m_db.Store()).Database());
  plans.Open(
      "select count(*), sum(generic_plans), sum(custom_plans) from pg_prepared_statements where statement like "
      "'%INSERT INTO RecordIns %'");
  std::string statements, generic, custom;
  plans.GetFieldText(0, statements);
  plans.GetFieldText(1, generic);
  plans.GetFieldText(2, custom);
  EXPECT_EQ(statements, "1");
  EXPECT_EQ(std::stoi(generic) + std::stoi(custom), kRequests) << "one statement for every save";
  EXPECT_GE(std::stoi(generic), 1) << "planned once for the later executions";
}

// A pass whose only writes are a few whole rows of one table (up to the 8
// that merge) commits them on PostgreSQL as that one statement, which commits
// by itself; more go with the transaction's own BEGIN and COMMIT. Either way
// every row is stored.
TEST_P(WriteBatch, APassOfAFewSavesOfOneTableCommitsAsOneStatement) {
  CWritePass pass;
  m_db.ChangeNotices().SetWritePass(&pass);
  for (const int rows : {1, 3, 8, 9}) {
    m_db.Execute(CBoundSql{"delete from RecordIns", {}});
    pass.Begin();
    const int done = RunInTransaction(m_db, [&] {
      CWriteBatch batch(m_db.Store());
      for (int n = 0; n < rows; ++n) {
        CRecordInsRec line = Line("L" + std::to_string(n), n + 1);
        m_db.Save(line);
      }
      batch.End();
      return 1;
    });
    EXPECT_EQ(done, 1);
    if (m_bPostgres) {
      COdbcStore& store = static_cast<COdbcStore&>(m_db.Store());
      EXPECT_EQ(store.Database().AwaitsFirstWrite() && store.RowWrites().SendsWaitingInOneStatement(), rows <= 8)
          << rows << " rows";
    }
    EXPECT_TRUE(pass.End().empty()) << rows << " rows";
    EXPECT_EQ(CountRows("RecordIns"), rows);
    for (int n = 0; n < rows; ++n) EXPECT_EQ(StoredQty("L" + std::to_string(n)), n + 1) << rows << " rows";
  }
  m_db.ChangeNotices().SetWritePass(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, WriteBatch,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

}  // namespace
