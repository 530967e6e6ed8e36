// The marks of lines stored unposted on a database file and on ODBC sources
// (SQLite driver and PostgreSQL): each stored line key finds its own mark and
// no other line's, marks stored by earlier versions are still found, and a
// copy of some tables into another set keeps a mark only with its line.
#include "db/UnpostedLines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "db/AccountSetCopy.h"
#include "db/RowTestUtil.h"
#include "records/account/CACLocalKeepingsRec.h"
#include "records/stock/CRecordInsRec.h"

namespace {

using row_test::AccountSetFixture;
using row_test::Backend;

const TableEntry& CashLines() { return CACLocalKeepingsRec::Layout().Table(); }

CACLocalKeepingsRec CashLine(const std::string& key) {
  CACLocalKeepingsRec line;
  line.IDKey = key;
  line.ALKCode = "XJRJ0405000001";
  return line;
}

class UnpostedLines : public AccountSetFixture {
 protected:
  // The keys of the stored cash journal lines, as the set reads them back.
  std::vector<std::string> StoredLineKeys(CAccountSetDb& set) {
    std::vector<std::string> keys;
    std::unique_ptr<CRowCursor> rows = set.Store().OpenRows({"select * from ACLocalKeepings", {}});
    for (; !rows->IsEOF(); rows->MoveNext()) {
      CACLocalKeepingsRec line;
      rows->Load(line, CACLocalKeepingsRec::Layout());
      keys.push_back(line.IDKey);
    }
    return keys;
  }

  static long Marks(CAccountSetDb& set) {
    long count = 0;
    std::unique_ptr<CRowCursor> rows =
        set.Store().OpenRows({"select * from GenericConfig where MAINID like 'Unposted%'", {}});
    for (; !rows->IsEOF(); rows->MoveNext()) ++count;
    return count;
  }

  void ClearLinesAndMarks() {
    m_db.Execute("delete * from ACLocalKeepings");
    m_db.Execute("delete * from GenericConfig");
  }

  // A set on a database file of its own, with every table.
  void OpenOtherFile(CAccountSetDb& set) {
    const std::string path = OdbcTestEnv::Get().Dir() + "/unposted-other.db";
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
    CDaoDatabase file;
    file.Create(path);
    CreateMissingTables(file, row_test::EveryTableSchema());
    file.Close();
    set.OpenDao(path);
  }
};

// Two line keys that a mark could confuse. A data source stores the empty key
// as one blank, so that "" and " " are one line there; a file compares keys
// without regard to case, so that keys that differ only in case are one line
// there. Marked under either key, the line of that key, as the set reads it
// back, finds its mark, and the other line finds none.
TEST_P(UnpostedLines, EachStoredKeyFindsItsOwnMarkAndNoOther) {
  // The mainid "Unposted91:" leaves 9 bytes for the key's start.
  struct KeyPair {
    const char* what;
    std::string keys[2];
  };
  const KeyPair pairs[] = {
      {"a key that fills the mainid, and with a blank after it", {"XJ0405001", "XJ0405001 "}},
      {"a key one byte short of the mainid, and with a blank after it", {"XJ040500", "XJ040500 "}},
      {"a double-byte character that ends the mainid, and a blank after it", {"XJ04050\xB0\xA1", "XJ04050\xB0\xA1 "}},
      {"a double-byte character across the mainid's end", {"XJ040500\xB0\xA1-1", "XJ040500\xB0\xA1-1 "}},
      {"keys of the column's width that differ in their last byte",
       {"XJRJ0405000001-0123456789A", "XJRJ0405000001-0123456789 "}},
      {"the empty key and one blank", {"", " "}},
      {"one blank and two", {" ", "  "}},
      {"keys that differ only in case", {"XJRJ0405000001-a", "XJRJ0405000001-A"}},
  };
  for (const KeyPair& pair : pairs) {
    for (int marked : {0, 1}) {
      SCOPED_TRACE(std::string(pair.what) + (marked == 0 ? ", the first marked" : ", the second marked"));
      ClearLinesAndMarks();
      for (const std::string& key : pair.keys) {
        CACLocalKeepingsRec line = CashLine(key);
        ASSERT_EQ(m_db.Save(line), 1);
      }
      NoteStoredUnposted(m_db, CashLines(), pair.keys[marked]);
      EXPECT_EQ(Marks(m_db), 1);
      EXPECT_TRUE(IsStoredUnposted(m_db, CashLines(), pair.keys[marked]));
      CACLocalKeepingsRec markedLine = CashLine(pair.keys[marked]);
      ASSERT_EQ(m_db.FindByKey(markedLine), 1);
      const std::vector<std::string> stored = StoredLineKeys(m_db);
      for (const std::string& key : stored) {
        EXPECT_EQ(IsStoredUnposted(m_db, CashLines(), key), key == markedLine.IDKey) << "'" << key << "'";
      }
      const bool oneLine = (GetParam() != Backend::SqliteFile && pair.keys[0].empty()) ||
                           (GetParam() == Backend::SqliteFile && pair.keys[0].ends_with("-a"));
      EXPECT_EQ(stored.size(), oneLine ? 1u : 2u);
      ForgetUnposted(m_db, CashLines(), markedLine.IDKey);
      EXPECT_EQ(Marks(m_db), 0) << "the mark goes under the key as read back";
    }
  }
}

// Marks stored before a mark's key was one line's alone: the mainid held the
// key's first 9 bytes, the subid the rest, empty for a key that fits the
// mainid. They are found under their lines' keys as read back, and go with
// their lines.
TEST_P(UnpostedLines, MarksStoredByEarlierVersionsAreFound) {
  struct EarlierMark {
    std::string key;
    const char* mainid;
    const char* subid;
  };
  const EarlierMark marks[] = {
      {"XJRJ0405000002-1", "Unposted91:XJRJ04050", "00002-1"},
      {"XJ0405", "Unposted91:XJ0405", ""},
      {"XJ0405001", "Unposted91:XJ0405001", ""},
      {"", "Unposted91:", ""},
  };
  for (const EarlierMark& earlier : marks) {
    SCOPED_TRACE("'" + earlier.key + "'");
    ClearLinesAndMarks();
    CACLocalKeepingsRec line = CashLine(earlier.key);
    ASSERT_EQ(m_db.Save(line), 1);
    CGenericConfigRec mark;
    mark.mainid = earlier.mainid;
    mark.subid = earlier.subid;
    mark.content = earlier.key;
    ASSERT_EQ(m_db.Save(mark), 1);
    const std::vector<std::string> stored = StoredLineKeys(m_db);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(IsStoredUnposted(m_db, CashLines(), earlier.key));
    EXPECT_TRUE(IsStoredUnposted(m_db, CashLines(), stored.front()));
    ForgetUnposted(m_db, CashLines(), stored.front());
    EXPECT_EQ(Marks(m_db), 0);
  }
}

// The base-data copy takes GenericConfig but no line table: the marks of the
// source's lines stay behind, in both directions between a file and the set
// of the backend. A copy of every table but some keeps the marks of the
// lines that it copies and none of those that it skips.
TEST_P(UnpostedLines, ACopyKeepsAMarkOnlyWithItsLine) {
  CAccountSetDb file(8);
  OpenOtherFile(file);
  auto seed = [](CAccountSetDb& set) {
    CACLocalKeepingsRec cashLine = CashLine("XJRJ0405000002-1");
    ASSERT_EQ(set.Save(cashLine), 1);
    CRecordInsRec receiptLine;
    receiptLine.IDKey = "RK1-1";
    receiptLine.RICode = "RK1";
    ASSERT_EQ(set.Save(receiptLine), 1);
    NoteStoredUnposted(set, CashLines(), cashLine.IDKey);
    NoteStoredUnposted(set, CRecordInsRec::Layout().Table(), receiptLine.IDKey);
    CGenericConfigRec counter;
    counter.mainid = "XJRJ0405";
    counter.subid = "id";
    counter.content = "000002";
    ASSERT_EQ(set.Save(counter), 1);
  };
  auto counterCopied = [](CAccountSetDb& set) {
    CGenericConfigRec counter;
    counter.mainid = "XJRJ0405";
    counter.subid = "id";
    return set.FindByKey(counter) != 0 && counter.content == "000002";
  };
  seed(m_db);
  seed(file);
  if (HasFatalFailure()) return;

  CopyBaseData(file, m_db);
  EXPECT_TRUE(counterCopied(file));
  EXPECT_EQ(Marks(file), 0);
  EXPECT_EQ(Marks(m_db), 2) << "the source keeps its marks";
  seed(file);
  CopyBaseData(m_db, file);
  EXPECT_TRUE(counterCopied(m_db));
  EXPECT_EQ(Marks(m_db), 0);

  seed(m_db);
  DeleteAllTables(file);
  CopyAllTables(file, m_db, ",ACVoucher,");
  EXPECT_EQ(Marks(file), 2);
  DeleteAllTables(file);
  CopyAllTables(file, m_db, ",ACLocalKeepings,");
  EXPECT_EQ(Marks(file), 1);
  EXPECT_FALSE(IsStoredUnposted(file, CashLines(), "XJRJ0405000002-1"));
  EXPECT_TRUE(IsStoredUnposted(file, CRecordInsRec::Layout().Table(), "RK1-1"));
  file.Close();
}

// Whether a table holds marks is asked with "limit 1" of the stores that
// take it (a file, and the data sources known as SQLite or PostgreSQL), and
// without it of another data source: both selections answer alike here.
TEST_P(UnpostedLines, WhetherATableHoldsMarksIsAskedInSqlThatTheStoreTakes) {
  EXPECT_TRUE(m_db.Store().TakesLimit());
  EXPECT_EQ(FirstUnpostedMarkSelection(CashLines(), true).text,
            "select MAINID from GenericConfig where MAINID like ? limit 1");
  EXPECT_EQ(FirstUnpostedMarkSelection(CashLines(), false).text,
            "select MAINID from GenericConfig where MAINID like ?");
  ClearLinesAndMarks();
  for (const char* key : {"XJRJ0405000001-1", "XJRJ0405000001-2"}) NoteStoredUnposted(m_db, CashLines(), key);
  EXPECT_TRUE(HoldsUnpostedLines(m_db, CashLines()));
  EXPECT_FALSE(HoldsUnpostedLines(m_db, CRecordInsRec::Layout().Table()));
  for (bool takesLimit : {true, false}) {
    SCOPED_TRACE(takesLimit ? "with limit" : "without limit");
    EXPECT_FALSE(m_db.Store().OpenRows(FirstUnpostedMarkSelection(CashLines(), takesLimit))->IsEOF());
    EXPECT_TRUE(
        m_db.Store().OpenRows(FirstUnpostedMarkSelection(CRecordInsRec::Layout().Table(), takesLimit))->IsEOF());
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, UnpostedLines,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

}  // namespace
