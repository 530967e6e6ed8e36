// Finds answered from rows read ahead give what the store's own finds give:
// one script of finds, saves and deletes runs on each backend without a
// read-ahead, then with its rows read ahead (alone and inside a write batch,
// where saves wait), and every find must load the same row or find none
// alike. Where the read-ahead is active it must have answered the finds
// that it can know.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "db/OdbcStore.h"
#include "db/ReadAhead.h"
#include "db/RowTestUtil.h"
#include "records/system/CSortByRec.h"
#include "records/stock/CCurrentStockRec.h"

namespace {

using row_test::AccountSetFixture;
using row_test::Backend;

CCurrentStockRec Stock(const std::string& whCode, const std::string& invCode, double qty = 0) {
  CCurrentStockRec stock;
  stock.CompCode = "001";
  stock.WhCode = whCode;
  stock.InvCode = invCode;
  stock.Qty = qty;
  return stock;
}

CSortByRec Sort(const std::string& key1, double num1, const std::string& content = "") {
  CSortByRec sort;
  sort.key1 = key1;
  sort.num1 = num1;
  sort.key2 = "k2";
  sort.key3 = "k3";
  sort.content1 = content;
  return sort;
}

// The keys of the script's finds, stored or not (the warehouse says what the
// case is).
std::vector<CCurrentStockRec> StockKeys() {
  return {
      Stock("HIT", "A"),    // stored
      Stock("HIT", "a"),    // another case: its own key on a data source
      Stock("HIT", "A "),   // a trailing blank: another key
      Stock("MISS", "B"),   // not stored, saved later
      Stock("EMPTY", ""),   // an empty part, stored as ''
      Stock("BLANK", ""),   // an empty part, stored as ' '
      Stock("BOTH", ""),    // an empty part that selects '' and ' '
      Stock("NONE", ""),    // an empty part that selects nothing, saved later
      Stock("GONE", "C"),   // stored, deleted later
      Stock("NEVER", "D"),  // not stored, deleted
  };
}

std::vector<CSortByRec> SortKeys() {
  return {Sort("s", 0.1234567), Sort("s", 0.1234568), Sort("s", -0.0), Sort("s", 1e14 + 0.5)};
}

std::string FormatDouble(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

class ReadAhead : public AccountSetFixture {
 protected:
  void StoreRows() {
    for (CCurrentStockRec stock : {Stock("HIT", "A", 5), Stock("GONE", "C", 6), Stock("BLANK", "", 7)}) {
      ASSERT_EQ(m_db.Save(stock), 1);
    }
    // Texts that a save never stores: an empty key part kept as ''.
    for (const char* whCode : {"EMPTY", "BOTH"}) {
      m_db.Execute(CBoundSql{"insert into CurrentStock (COMPCODE, WHCODE, INVCODE, QTY) values ('001', ?, '', 8)",
                             {CDbValue::Text(whCode)}});
    }
    CCurrentStockRec blank = Stock("BOTH", " ", 8);
    ASSERT_EQ(m_db.Save(blank), 1);
    for (CSortByRec sort : {Sort("s", 0.1234567, "x"), Sort("s", 0.0, "zero")}) ASSERT_EQ(m_db.Save(sort), 1);
  }

  // What a find gives: none, or the row's body and its stored item code ('' or
  // ' '), the time of the save aside.
  std::string FoundStock(const CCurrentStockRec& key) {
    CCurrentStockRec found = key;
    if (m_db.FindByKey(found) != 1) return "none";
    found.updatetime.clear();
    return row_test::BodyOf(found, CCurrentStockRec::Layout()) + " [" + found.InvCode + "]";
  }

  void FindAll(std::vector<std::string>& log, const std::string& step) {
    for (const CCurrentStockRec& key : StockKeys()) log.push_back(step + " " + key.WhCode + ": " + FoundStock(key));
    for (CSortByRec key : SortKeys()) {
      const bool found = m_db.FindByKey(key) == 1;
      log.push_back(step + " sort " + FormatDouble(key.num1) + ": " + (found ? key.content1 : "none"));
    }
  }

  // The script; every find's answer in order.
  std::vector<std::string> RunScript(bool readAhead, bool batched, std::size_t prefixParts = 0) {
    std::vector<std::string> log;
    m_db.BeginTrans();
    {
      CWriteBatch batch(m_db.Store());
      CReadAhead ahead(m_db.Store());
      if (readAhead) {
        std::vector<CCurrentStockRec> keys = StockKeys();
        if (!m_bEmptyPartsAhead) std::erase_if(keys, [](const CCurrentStockRec& key) { return key.InvCode.empty(); });
        std::vector<CSortByRec> sorts = SortKeys();
        AddFillerKeys(keys);
        if (m_bFoundTogether) {
          FindTogether(keys, sorts);
        } else {
          ahead.Read(keys, prefixParts);
          ahead.Read(sorts, prefixParts);
        }
      }
      if (!batched) batch.End();
      FindAll(log, "read");
      CCurrentStockRec hit = Stock("HIT", "A", 9);      // an update of a row read ahead
      CCurrentStockRec miss = Stock("MISS", "B", 10);   // an insert of a key read ahead
      CCurrentStockRec none = Stock("NONE", "", 11);    // an insert with an empty part, stored as ' '
      CCurrentStockRec both = Stock("BOTH", "", 12);    // updates the '' and the ' ' row
      CCurrentStockRec empty = Stock("EMPTY", "", 14);  // updates the row stored with ''
      CCurrentStockRec blank = Stock("BLANK", "", 15);  // updates the row stored with ' '
      for (CCurrentStockRec* saved : {&hit, &miss, &none, &both, &empty, &blank}) m_db.Save(*saved);
      CSortByRec again = Sort("s", 0.1234567, "again");
      CSortByRec near = Sort("s", 0.1234568, "near");      // a double key close to another
      CSortByRec zero = Sort("s", -0.0, "negative zero");  // -0 selects the row of 0
      for (CSortByRec* saved : {&again, &near, &zero}) m_db.Save(*saved);
      FindAll(log, "saved");
      m_db.DeleteByKey(Stock("GONE", "C"));
      m_db.DeleteByKey(Stock("NEVER", "D"));
      m_db.DeleteByKey(Stock("EMPTY", ""));
      FindAll(log, "deleted");
      CCurrentStockRec otherShape = Stock("EMPTY", " ", 13);  // a key of another shape than the empty part's
      m_db.Save(otherShape);
      FindAll(log, "other shape");
      if (batched) batch.End();
    }
    FindAll(log, "after");
    m_db.Rollback();
    return log;
  }

  // The script read ahead by its keys, or by every row of their first part
  // (the company, the first sort key), alone and in a write batch, against
  // the script without a read-ahead; the finds answered from memory.
  void ExpectTheStoresAnswers(std::size_t expectAnswered) {
    const std::vector<std::string> reference = RunScript(false, false);
    for (std::size_t prefixParts : {0, 1}) {
      for (bool batched : {false, true}) {
        const std::string variant =
            std::string(batched ? "in a write batch" : "alone") + ", prefix parts " + std::to_string(prefixParts);
        const std::size_t before = Answered();
        const std::vector<std::string> log = RunScript(true, batched, prefixParts);
        ASSERT_EQ(log.size(), reference.size());
        for (std::size_t i = 0; i < log.size(); ++i) EXPECT_EQ(log[i], reference[i]) << variant;
        if (m_bPostgres) {
          EXPECT_EQ(Answered() - before, expectAnswered) << variant;
        }
      }
    }
  }

  bool m_bEmptyPartsAhead = true;  // whether the keys with an empty part are read ahead too
  bool m_bFoundTogether = false;   // whether the keys are found in one statement instead of read ahead
  int m_nFillerKeys = 0;           // keys of no row read ahead beside the script's, of each shape

  // Keys that no find asks, of the script's two shapes (an item code or
  // none), and one whose warehouse code holds a byte 1.
  void AddFillerKeys(std::vector<CCurrentStockRec>& keys) const {
    for (int n = 0; n < m_nFillerKeys; ++n) {
      keys.push_back(Stock("FILL" + std::to_string(n), "F"));
      keys.push_back(Stock("FILL" + std::to_string(n), ""));
    }
    if (m_nFillerKeys > 0) keys.push_back(Stock("FILL\x01", "F"));
  }

  // Every key found in one statement (on PostgreSQL), with one of them
  // twice, as a store's finds of several rows.
  void FindTogether(std::vector<CCurrentStockRec>& keys, std::vector<CSortByRec>& sorts) {
    std::vector<RowFind> finds;
    for (CCurrentStockRec& key : keys) finds.push_back({&key, &CCurrentStockRec::Layout(), RowKey::Primary});
    for (CSortByRec& key : sorts) finds.push_back({&key, &CSortByRec::Layout(), RowKey::Primary});
    CCurrentStockRec again = keys.front();
    finds.push_back({&again, &CCurrentStockRec::Layout(), RowKey::Primary});
    m_db.FindRows(finds);
    EXPECT_EQ(finds.front().found, finds.back().found);
  }

  std::size_t Answered() {
    auto* store = dynamic_cast<COdbcStore*>(&m_db.Store());
    return store == nullptr ? 0 : store->ReadAheadRows().Answered();
  }
};

// Of the 14 keys of each of the four rounds in the scope, 'BOTH' selects
// two rows and is never answered, and 'EMPTY' no more once a save of " " may
// have made it select two.
TEST_P(ReadAhead, FindsAnsweredFromRowsReadAheadAreTheStoresOwnAnswers) {
  StoreRows();
  ExpectTheStoresAnswers(51);
}

// More keys of a shape than one selection of markers holds (2,048 of two
// values, 1,365 of three) are read in one selection of lists of their
// texts, a key whose text holds the lists' separator by markers beside it:
// the finds get the store's own answers all the same, keys that differ by
// case or a trailing blank and keys of an empty part alike.
TEST_P(ReadAhead, KeysPastOneSelectionOfMarkersGiveTheStoresOwnAnswers) {
  StoreRows();
  m_nFillerKeys = 2100;
  ExpectTheStoresAnswers(51);
}

// The rows that the finds of one statement found, or found missing, serve
// the finds that follow as rows read ahead would, keys of two rows aside.
TEST_P(ReadAhead, TheFindsOfOneStatementAnswerTheFindsThatFollow) {
  StoreRows();
  m_bFoundTogether = true;
  ExpectTheStoresAnswers(51);
}

// A key with an empty part that is known to select one row (stored with
// ' ') stays known through the saves and the delete of that row by a key of
// the other shape; one that selects two rows ('' and ' ') is still asked.
TEST_P(ReadAhead, TheOneRowOfAnEmptyPartStaysKnownThroughWritesByTheOtherShape) {
  StoreRows();
  auto script = [&](bool readAhead) {
    std::vector<std::string> log;
    m_db.BeginTrans();
    {
      CReadAhead ahead(m_db.Store());
      if (readAhead) {
        ahead.Read(std::vector<CCurrentStockRec>{Stock("BLANK", ""), Stock("BLANK", " "), Stock("BOTH", "")});
      }
      CCurrentStockRec blank = Stock("BLANK", " ", 20);
      m_db.Save(blank);
      log.push_back("saved ' ': " + FoundStock(Stock("BLANK", "")));
      CCurrentStockRec empty = Stock("BLANK", "", 21);
      m_db.Save(empty);
      log.push_back("saved '': " + FoundStock(Stock("BLANK", " ")));
      CCurrentStockRec both = Stock("BOTH", " ", 22);
      m_db.Save(both);
      log.push_back("two rows: " + FoundStock(Stock("BOTH", "")));
      m_db.DeleteByKey(Stock("BLANK", " "));
      log.push_back("deleted: " + FoundStock(Stock("BLANK", "")));
    }
    m_db.Rollback();
    return log;
  };
  const std::vector<std::string> reference = script(false);
  const std::size_t before = Answered();
  EXPECT_EQ(script(true), reference);
  if (m_bPostgres) {
    EXPECT_EQ(Answered() - before, 3u);
  }
}

// A key whose part is " " selects no row that the key with that part empty
// does not: once the empty part's key is known, the blank key is answered
// where that tells its answer (the one row stored with " ", or no row), and
// asked where it does not (a row stored with '', two rows, a row that a save
// by the blank key may have made). A key column of a fixed width, which
// takes '' for " ", is read ahead not at all and answers nothing.
TEST_P(ReadAhead, AKeyOfABlankPartIsAnsweredByTheKeyWithThatPartEmpty) {
  const char* kCases[] = {"BLANK", "EMPTY", "BOTH", "NONE"};
  auto script = [&](bool readAhead, bool batched) {
    std::vector<std::string> log;
    m_db.BeginTrans();
    {
      CWriteBatch batch(m_db.Store());
      CReadAhead ahead(m_db.Store());
      if (!batched) batch.End();
      std::vector<CCurrentStockRec> emptyParts;
      for (const char* whCode : kCases) emptyParts.push_back(Stock(whCode, ""));
      if (readAhead) ahead.Read(emptyParts);
      for (const char* whCode : kCases) log.push_back(std::string(whCode) + ": " + FoundStock(Stock(whCode, " ")));
      CCurrentStockRec inserted = Stock("NONE", " ", 30);
      m_db.Save(inserted);
      for (const char* invCode : {" ", ""}) log.push_back("saved: " + FoundStock(Stock("NONE", invCode)));
    }
    m_db.Rollback();
    return log;
  };
  for (bool fixedWidth : {false, true}) {
    if (fixedWidth) {
      if (!m_bPostgres) continue;
      m_db.Execute("delete from CurrentStock");
      m_db.Execute("alter table CurrentStock alter column INVCODE type char(30)");
    }
    SCOPED_TRACE(fixedWidth ? "fixed width" : "no fixed width");
    StoreRows();
    const std::vector<std::string> reference = script(false, false);
    // In a write batch a find of the blank key that a save waits for loads
    // that save as made, unpadded: a fixed width runs alone.
    for (bool batched : {false, true}) {
      if (fixedWidth && batched) continue;
      const std::size_t before = Answered();
      EXPECT_EQ(script(true, batched), reference) << (batched ? "in a write batch" : "alone");
      if (m_bPostgres) {
        EXPECT_EQ(Answered() - before, fixedWidth ? 0u : 2u) << (batched ? "in a write batch" : "alone");
      }
    }
  }
}

// A key column of a fixed width pads what it holds and compares without the
// padding: no row read gives its key's bytes, and no key is answered, also
// where the keys read ahead meet no row whose padding gives it away.
TEST_P(ReadAhead, AKeyColumnThatComparesOtherwiseLeavesTheFindsToTheServer) {
  if (!m_bPostgres) GTEST_SKIP() << "a column of a fixed width is PostgreSQL's";
  m_db.Execute("alter table CurrentStock alter column INVCODE type char(30)");
  StoreRows();
  for (bool foundTogether : {false, true}) {
    m_bFoundTogether = foundTogether;
    for (bool emptyParts : {true, false}) {
      m_bEmptyPartsAhead = emptyParts;
      ExpectTheStoresAnswers(4 * 4);  // the sort keys
    }
  }
}

// A key column of another type than the record's (codes kept as whole
// numbers): the find converts the code, the selection of many keys cannot
// compare them and fails, which fails nothing: the finds go to the server
// and the transaction goes on.
TEST_P(ReadAhead, ASelectionThatFailsLeavesTheFindsToTheServer) {
  if (!m_bPostgres) GTEST_SKIP() << "a column of another type is PostgreSQL's";
  m_db.Execute("alter table CurrentStock alter column INVCODE type integer using 0");
  CCurrentStockRec stored = Stock("W", "12", 5);
  ASSERT_EQ(m_db.Save(stored), 1);
  m_db.BeginTrans();
  {
    CReadAhead ahead(m_db.Store());
    ahead.Read(std::vector<CCurrentStockRec>{Stock("W", "12"), Stock("W", "13")}, 1);
    CCurrentStockRec found = Stock("W", "12");
    ASSERT_EQ(m_db.FindByKey(found), 1);
    EXPECT_EQ(found.Qty, 5);
    CCurrentStockRec other = Stock("W", "13");
    EXPECT_EQ(m_db.FindByKey(other), 0);
    other.Qty = 6;
    EXPECT_EQ(m_db.Save(other), 1);
  }
  m_db.CommitTrans();
  EXPECT_EQ(CountRows("CurrentStock"), 2);
}

// A delete that the read-ahead knows to find nothing is not sent; one of a
// row read ahead is, and leaves the key without a row.
TEST_P(ReadAhead, ADeleteOfAKeyReadAheadDeletesWhatTheStatementWould) {
  StoreRows();
  const long stored = CountRows("CurrentStock");
  m_db.BeginTrans();
  CReadAhead ahead(m_db.Store());
  ahead.Read(StockKeys());
  for (const CCurrentStockRec& key : {Stock("NEVER", "D"), Stock("GONE", "C"), Stock("GONE", "C")}) {
    m_db.DeleteByKey(key);
  }
  CCurrentStockRec gone = Stock("GONE", "C");
  EXPECT_EQ(m_db.FindByKey(gone), 0);
  EXPECT_EQ(CountRows("CurrentStock"), stored - 1);
  m_db.Rollback();
}

// Deletes of rows of several tables at once go as the deletes one by one
// would: a key known to have no row is not sent, the rows read ahead that
// are deleted are known to be gone, and the others still answer.
TEST_P(ReadAhead, DeletesOfSeveralTablesKeepTheRowsReadAhead) {
  StoreRows();
  const long stocks = CountRows("CurrentStock");
  const long sorts = CountRows("SortBy");
  m_db.BeginTrans();
  {
    CReadAhead ahead(m_db.Store());
    ahead.Read(StockKeys());
    ahead.Read(SortKeys());
    for (CCurrentStockRec stock : {Stock("GONE", "C"), Stock("NEVER", "D")}) {
      CSortByRec sort = Sort("s", 0.1234567);
      ASSERT_EQ(m_db.DeleteRowsOfTables({{&stock, &CCurrentStockRec::Layout()}, {&sort, &CSortByRec::Layout()}}), 1);
    }
    const std::size_t before = Answered();
    CCurrentStockRec hit = Stock("HIT", "A");
    ASSERT_EQ(m_db.FindByKey(hit), 1);
    EXPECT_EQ(hit.Qty, 5);
    CCurrentStockRec gone = Stock("GONE", "C");
    EXPECT_EQ(m_db.FindByKey(gone), 0);
    CSortByRec sort = Sort("s", 0.1234567);
    EXPECT_EQ(m_db.FindByKey(sort), 0);
    if (m_bPostgres) {
      EXPECT_EQ(Answered() - before, 3u);
    }
  }
  EXPECT_EQ(CountRows("CurrentStock"), stocks - 1);
  EXPECT_EQ(CountRows("SortBy"), sorts - 1);
  m_db.Rollback();
}

// Rows read ahead end with their scope and with any statement: a row that
// the statement changed is found as the server holds it.
TEST_P(ReadAhead, AStatementOrTheScopesEndLeavesTheFindsToTheServer) {
  StoreRows();
  m_db.BeginTrans();
  {
    CReadAhead ahead(m_db.Store());
    ahead.Read(StockKeys());
    m_db.Execute(CBoundSql{"update CurrentStock set QTY = 40 where WHCODE = 'HIT'", {}});
    CCurrentStockRec hit = Stock("HIT", "A");
    ASSERT_EQ(m_db.FindByKey(hit), 1);
    EXPECT_EQ(hit.Qty, 40);
    ahead.Read(StockKeys());
  }
  m_db.Execute(CBoundSql{"update CurrentStock set QTY = 41 where WHCODE = 'HIT'", {}});
  const std::size_t before = Answered();
  CCurrentStockRec hit = Stock("HIT", "A");
  ASSERT_EQ(m_db.FindByKey(hit), 1);
  EXPECT_EQ(hit.Qty, 41);
  EXPECT_EQ(Answered(), before);
  m_db.Rollback();
}

INSTANTIATE_TEST_SUITE_P(Backends, ReadAhead,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

}  // namespace
