// Sanitizer runs: thread
// The copy of a set into a fresh database file whose saves run on a thread
// of their own beside the read (CopyAllTablesAlongside), from a set of each
// backend, and the backup of a PostgreSQL set that fills its file so: the
// rows reach the file in the order that the set gives them, rows too wide are
// told and left out, and a read or a save that fails midway stops both sides
// with its error, leaving the set usable and an earlier backup as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "db/AccountSetCopy.h"
#include "db/FileStore.h"
#include "db/RequestTransaction.h"
#include "db/RowTestUtil.h"

namespace {

using row_test::AccountSetFixture;
using row_test::Backend;

// More rows than the blocks in circulation hold, so that the reader waits
// for blocks that the file's side gives back.
constexpr int kManyRows = 3000;
// The row at which a read or a save fails: after several blocks went over.
constexpr int kFailingRow = 1500;

const BuiltRecord& ManyRowsTable() { return BuiltRecords().front(); }
// A table that comes after the first in the catalogue's order.
const BuiltRecord& LaterTable() { return BuiltRecords()[BuiltRecords().size() / 2]; }

const RecordColumn& FirstKeyColumn(const BuiltRecord& built) { return *built.layout().Key().front(); }

// The first text column outside the key with a width, whose too wide value
// the copy refuses.
const RecordColumn& NarrowColumn(const BuiltRecord& built) {
  for (const RecordColumn& c : built.layout().Columns()) {
    if (c.column->keyPart == 0 && c.column->type == ColumnType::Text && c.column->width > 0) return c;
  }
  throw std::logic_error("no narrow text column");
}

// Every row of the table as the store reads it, in that order, packed
// without its updatetime (each save stamps its own).
std::vector<std::string> RowsInOrder(CAccountSetStore& store, const BuiltRecord& built) {
  std::unique_ptr<CMsgHeader> record = built.make();
  std::vector<std::string> rows;
  for (auto cursor = store.OpenRows({std::string("select * from ") + built.table, {}}); !cursor->IsEOF();
       cursor->MoveNext()) {
    cursor->Load(*record, built.layout());
    for (const RecordColumn& c : built.layout().Columns()) {
      if (std::string_view(c.column->name) == "updatetime") record_ops::TextOf(*record, c).clear();
    }
    record_ops::PackText(*record, built.layout(), rows.emplace_back());
  }
  return rows;
}

std::string FileBytes(const std::string& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

void RemoveDatabaseFile(const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(path + suffix);
}

class CopyAlongside : public AccountSetFixture {
 protected:
  void SetUp() override {
    AccountSetFixture::SetUp();
    if (IsSkipped()) return;
    m_file = OdbcTestEnv::Get().Dir() + "/alongside.mdb";
    m_template = OdbcTestEnv::Get().Dir() + "/alongside-template.mdb";
    MakeEmptyFile(m_template);
  }

  void TearDown() override {
    m_target.Close();
    m_workSet.Close();
    m_templateSet.Close();
    AccountSetFixture::TearDown();
  }

  // A file with every table of the catalogue, whose saves of a row keyed
  // "poison" in the first table fail.
  static void MakeEmptyFile(const std::string& path) {
    RemoveDatabaseFile(path);
    CDaoDatabase file;
    file.Create(path);
    CreateMissingTables(file, row_test::EveryTableSchema());
    const std::string trigger = "create trigger refuse_poison before insert on " + std::string(ManyRowsTable().table) +
                                " when new." + FirstKeyColumn(ManyRowsTable()).column->name +
                                " = 'poison' begin select raise(abort, 'a poisoned row'); end";
    ASSERT_EQ(sqlite3_exec(file.Handle(), trigger.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    file.Close();
  }

  // count rows of the table in the set, keyed by their place; the row at
  // poisoned (if any) keyed "poison".
  void SaveRows(const BuiltRecord& built, int count, int poisoned = -1) {
    std::unique_ptr<CMsgHeader> record = built.make();
    InOneTransaction(m_db, [&] {
      CWriteBatch batch(m_db.Store());
      for (int n = 0; n < count; ++n) {
        row_test::Fill(*record, built.layout(), "r" + std::to_string(n) + "-");
        if (n == poisoned) record_ops::TextOf(*record, FirstKeyColumn(built)) = "poison";
        EXPECT_EQ(m_db.SaveRow(*record, built.layout()), 1);
      }
      batch.End();
    });
  }

  // Makes the table a view of many rows whose read fails at kFailingRow.
  void MakeFailingView(const BuiltRecord& built) {
    const std::string column = FirstKeyColumn(built).column->name;
    m_db.Execute("drop table " + std::string(built.table));
    const std::string count = std::to_string(kManyRows), failing = std::to_string(kFailingRow);
    if (m_bPostgres) {
      m_db.Execute("create view " + std::string(built.table) + " as select case when g < " + failing +
                   " then cast(g as varchar) else cast(1 / (g - g) as varchar) end as " + column +
                   " from generate_series(1, " + count + ") as g");
    } else {
      // abs() of the least whole number fails the statement.
      const std::string least = "n - n - 9223372036854775807 - 1";
      m_db.Execute("create view " + std::string(built.table) +
                   " as with recursive g(n) as (select 1 union all select n + 1 from g where n < " + count +
                   ") select case when n < " + failing + " then cast(n as text) else abs(" + least + ") end as " +
                   column + " from g");
    }
  }

  // The copy into a fresh file in one transaction of its own, committed;
  // the file opens on the copy's own thread, as a backup's does, and with
  // openFails its open fails after the transaction began.
  int CopyIntoFile(bool openFails = false) {
    m_target.Close();
    MakeEmptyFile(m_file);
    auto open = [&] {
      m_target.OpenDao(m_file);
      m_target.BeginTrans();
      if (openFails) throw CDbError("the file does not open");
    };
    auto tell = [this](std::string_view table, std::string_view key) {
      m_refused.push_back(std::string(table) + ": " + std::string(key));
    };
    try {
      const int refused = CopyAllTablesAlongside(m_target, m_db, tell, open);
      m_target.CommitTrans();
      return refused;
    } catch (...) {
      if (m_target.IsOpen()) m_target.Rollback();
      throw;
    }
  }

  // The set's rows and the file's, in their orders.
  void ExpectSameRowsInOrder(CAccountSetStore& file) {
    for (const BuiltRecord* built : {&ManyRowsTable(), &LaterTable()}) {
      EXPECT_EQ(RowsInOrder(file, *built), RowsInOrder(m_db.Store(), *built)) << built->table;
    }
  }

  std::string m_file, m_template;
  CAccountSetDb m_target, m_workSet, m_templateSet;
  std::vector<std::string> m_refused;
};

// Rows of two tables, more than the blocks in circulation hold, reach the
// file in the order that the set reads them; a row with a text too wide for
// its column in the middle of a block is told and left out, the rows around
// it kept in their places.
TEST_P(CopyAlongside, RowsReachTheFileInTheSetsOrderAndTooWideOnesAreTold) {
  SaveRows(ManyRowsTable(), kManyRows);
  SaveRows(LaterTable(), 5);
  if (HasFatalFailure()) return;
  const RecordColumn& narrow = NarrowColumn(ManyRowsTable());
  const std::string table = ManyRowsTable().table, column = narrow.column->name;
  const std::string tooWide(narrow.column->width + 1, 'w');
  if (m_bPostgres) m_db.Execute("alter table " + table + " alter column " + column + " type varchar(1000)");
  m_db.Execute(CBoundSql{
      "update " + table + " set " + column + " = ? where " + FirstKeyColumn(ManyRowsTable()).column->name + " = ?",
      {CDbValue::Text(tooWide), CDbValue::Text("r300-0")}});

  ASSERT_EQ(CopyIntoFile(), 1);
  ASSERT_EQ(m_refused.size(), 1u);
  EXPECT_NE(m_refused[0].find("r300-0"), std::string::npos) << m_refused[0];
  m_target.Close();
  CFileStore file(m_file);
  std::vector<std::string> expected = RowsInOrder(m_db.Store(), ManyRowsTable());
  std::erase_if(expected, [&](const std::string& row) { return row.find(tooWide) != std::string::npos; });
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(kManyRows - 1));
  EXPECT_EQ(RowsInOrder(file, ManyRowsTable()), expected);
  EXPECT_EQ(RowsInOrder(file, LaterTable()), RowsInOrder(m_db.Store(), LaterTable()));
}

// A read that fails after many rows went over, a save that fails midway on
// the file's side and a file that fails to open each stop the copy with the
// database's error (it does not wait for the other side); the file's
// transaction rolls back to empty and the set reads on.
TEST_P(CopyAlongside, AReadOrASaveThatFailsMidwayStopsTheCopy) {
  struct Case {
    const char* name;
    int poisoned;      // the row of the many that the file refuses, or -1
    bool openFails;    // the file's open fails
    bool failingView;  // the later table a view whose read fails
  };
  // The view stays: its case comes last.
  const Case cases[] = {{"a save fails", kFailingRow, false, false},
                        {"the file does not open", -1, true, false},
                        {"a read fails", -1, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearAllTables(m_db);
    SaveRows(ManyRowsTable(), kManyRows, c.poisoned);
    if (HasFatalFailure()) return;
    if (c.failingView) MakeFailingView(LaterTable());
    EXPECT_THROW(CopyIntoFile(c.openFails), CDbError);
    EXPECT_TRUE(RowsInOrder(m_target.Store(), ManyRowsTable()).empty());
    EXPECT_FALSE(m_db.Store().InTransaction());
    EXPECT_EQ(RowsInOrder(m_db.Store(), ManyRowsTable()).size(), static_cast<std::size_t>(kManyRows));
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, CopyAlongside,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

// A set on a data source, whose backup fills a copy of the template (on
// PostgreSQL alongside the read).
using BackupAlongside = CopyAlongside;

// A backup whose template does not copy, or whose read or save fails
// midway, raises the database's error and leaves the earlier backup as it
// was, byte for byte, with nothing beside it, and the template out of any
// read; that earlier backup holds the set's rows in the set's order.
TEST_P(BackupAlongside, AFailureMidwayKeepsTheEarlierBackup) {
  m_templateSet.OpenDao(m_template);
  const std::string backup = OdbcTestEnv::Get().Dir() + "/alongside-backup.mdb";
  RemoveDatabaseFile(backup);
  auto backUp = [&] { return BackupToFile(m_db, backup, m_templateSet, m_workSet); };
  SaveRows(ManyRowsTable(), kManyRows);
  SaveRows(LaterTable(), 5);
  if (HasFatalFailure()) return;
  ASSERT_EQ(backUp(), 0);
  m_workSet.Close();
  {
    CFileStore file(backup);
    ExpectSameRowsInOrder(file);
  }
  const std::string earlier = FileBytes(backup);

  struct Case {
    const char* name;
    std::function<void()> spoil;
    std::function<void()> mend;  // undoes the spoil, where the cases after it need that
  };
  const Case cases[] = {
      {"the template does not copy", [&] { m_templateSet.Execute("drop table " + std::string(LaterTable().table)); },
       [&] {
         m_templateSet.Close();
         MakeEmptyFile(m_template);
         m_templateSet.OpenDao(m_template);
       }},
      {"a save fails",
       [&] {
         m_db.Execute(CBoundSql{"update " + std::string(ManyRowsTable().table) + " set " +
                                    FirstKeyColumn(ManyRowsTable()).column->name + " = 'poison' where " +
                                    FirstKeyColumn(ManyRowsTable()).column->name + " = ?",
                                {CDbValue::Text("r" + std::to_string(kFailingRow) + "-0")}});
       },
       {}},
      {"a read fails", [&] { MakeFailingView(LaterTable()); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.spoil();
    EXPECT_THROW(backUp(), CDbError);
    EXPECT_EQ(FileBytes(backup), earlier);
    EXPECT_FALSE(std::filesystem::exists(backup + ".filling"));
    EXPECT_FALSE(m_workSet.IsOpen());
    EXPECT_FALSE(m_db.Store().InTransaction());
    EXPECT_FALSE(m_templateSet.Store().InTransaction());
    EXPECT_EQ(RowsInOrder(m_db.Store(), ManyRowsTable()).size(), static_cast<std::size_t>(kManyRows));
    if (c.mend) c.mend();
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, BackupAlongside, testing::Values(Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

}  // namespace
