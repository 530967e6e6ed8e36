// The backup of a whole account set into a database file, on a database file
// and on ODBC sources (SQLite driver and PostgreSQL): every row of every
// table reaches the backup, the tables that the set leaves empty are empty
// there, and a set on a data source keeps what the template holds beside
// the catalogue's tables; and the emptying of every table.
#include "db/AccountSetCopy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "db/FileStore.h"
#include "db/RowTestUtil.h"
#include "support/DamagedPages.h"

namespace {

using row_test::AccountSetFixture;
using row_test::Backend;

// Every row of every table of the catalogue, packed as the wire carries it
// without its updatetime (each save stamps its own), sorted; by table.
std::map<std::string, std::vector<std::string>> EveryRow(CAccountSetStore& store) {
  std::map<std::string, std::vector<std::string>> rows;
  for (const BuiltRecord& built : BuiltRecords()) {
    std::unique_ptr<CMsgHeader> record = built.make();
    std::vector<std::string>& packed = rows[built.table];
    auto cursor = store.OpenRows({std::string("select * from ") + built.table, {}});
    for (; !cursor->IsEOF(); cursor->MoveNext()) {
      cursor->Load(*record, built.layout());
      for (const RecordColumn& c : built.layout().Columns()) {
        if (std::string_view(c.column->name) == "updatetime") record_ops::TextOf(*record, c).clear();
      }
      packed.emplace_back();
      record_ops::PackText(*record, built.layout(), packed.back());
    }
    std::sort(packed.begin(), packed.end());
  }
  return rows;
}

std::size_t RowCount(const std::map<std::string, std::vector<std::string>>& rows) {
  std::size_t count = 0;
  for (const auto& [table, packed] : rows) count += packed.size();
  return count;
}

class WholeSetCopy : public AccountSetFixture {
 protected:
  void SetUp() override {
    AccountSetFixture::SetUp();
    if (IsSkipped()) return;
    const std::string dir = OdbcTestEnv::Get().Dir();
    m_backup = dir + "/backup.mdb";
    const std::string templatePath = dir + "/template.mdb";
    for (const std::string& path : {m_backup, templatePath}) {
      for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
    }
    // A template with a row in a catalogue table and a table of its own.
    CDaoDatabase file;
    file.Create(templatePath);
    CreateMissingTables(file, row_test::EveryTableSchema());
    file.Execute("insert into Account (AccountCode, CompCode, AccountName) values ('1001', '001', 'cash')");
    file.Execute("create table TemplateNote (Line text)");
    file.Execute("insert into TemplateNote (Line) values ('kept')");
    file.Close();
    m_template.OpenDao(templatePath);
  }

  void TearDown() override {
    m_workSet.Close();
    m_template.Close();
    AccountSetFixture::TearDown();
  }

  // One row of the table, its columns filled from the seed.
  void SaveRowOf(const BuiltRecord& built, const std::string& seed) {
    std::unique_ptr<CMsgHeader> record = built.make();
    row_test::Fill(*record, built.layout(), seed);
    ASSERT_EQ(m_db.SaveRow(*record, built.layout()), 1) << built.table;
  }

  int Backup() { return BackupToFile(m_db, m_backup, m_template, m_workSet); }

  std::string m_backup;
  CAccountSetDb m_template;
  CAccountSetDb m_workSet;
};

TEST_P(WholeSetCopy, EveryRowReachesTheBackupAndEmptyTablesStayEmpty) {
  const std::span<const BuiltRecord> tables = BuiltRecords();
  struct Case {
    const char* name;
    std::vector<std::pair<std::size_t, int>> rows;  // catalogue place, rows saved there
  };
  std::vector<std::pair<std::size_t, int>> everyTable;
  for (std::size_t n = 0; n < tables.size(); ++n) everyTable.emplace_back(n, 1);
  const Case cases[] = {
      {"a row in every table", everyTable},
      {"the first and the last table, three rows in between", {{0, 1}, {tables.size() / 2, 3}, {tables.size() - 1, 1}}},
      {"no row at all", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearAllTables(m_db);
    for (const auto& [place, count] : c.rows) {
      for (int r = 0; r < count; ++r) SaveRowOf(tables[place], "r" + std::to_string(r));
    }
    if (HasFatalFailure()) return;
    ASSERT_EQ(Backup(), 0);
    m_workSet.Close();
    CFileStore backup(m_backup);  // not a set's open, which would log its users off
    const auto expected = EveryRow(m_db.Store());
    const auto copied = EveryRow(backup);
    EXPECT_EQ(copied, expected);
    std::size_t saved = 0;
    for (const auto& [place, count] : c.rows) saved += static_cast<std::size_t>(count);
    EXPECT_EQ(RowCount(copied), saved);
    if (GetParam() != Backend::SqliteFile) {
      // The template's own table comes along; its catalogue rows do not.
      std::unique_ptr<CRowCursor> notes = backup.OpenRows({"select * from TemplateNote", {}});
      EXPECT_FALSE(notes->IsEOF());
    }
  }
}

// Values that a source may send quoted, escaped or in an exponent reach the
// backup as the set holds them: texts with commas, quotes, backslashes (also
// as a GBK code's second byte), parentheses, line breaks and edge spaces,
// doubles at the ends of their range and whole numbers below zero.
TEST_P(WholeSetCopy, AwkwardValuesReachTheBackupAsTheSetHoldsThem) {
  const std::string texts[] = {"a,b",   "say \"hi\"", "back\\slash", "\x95\x5c", "(x)", "two\nlines\r\n",
                               " lead", "trail ",     "NULL",        "\"\"",     ",",   ""};
  const double doubles[] = {1e-300, 0.1 + 0.2, 1e21, -2.5, 123456.789, 1.7976931348623157e308, -0.0001};
  const BuiltRecord& built = *FindBuiltRecordByName("ACSum");
  for (int row = 0; row < 6; ++row) {
    std::unique_ptr<CMsgHeader> record = built.make();
    row_test::Fill(*record, built.layout(), "k" + std::to_string(row));
    int n = row;
    for (const RecordColumn& c : built.layout().Columns()) {
      ++n;
      if (c.column->keyPart > 0 || std::string_view(c.column->name) == "updatetime") continue;
      if (auto text = std::get_if<std::string CMsgHeader::*>(&c.member)) {
        const std::string& value = texts[n % std::size(texts)];
        if (c.column->width == 0 || value.size() <= static_cast<std::size_t>(c.column->width))
          (*record).*(*text) = value;
      } else if (auto whole = std::get_if<int32_t CMsgHeader::*>(&c.member)) {
        (*record).*(*whole) = n % 2 ? -2147483647 - 1 : -n;
      } else if (auto real = std::get_if<double CMsgHeader::*>(&c.member)) {
        (*record).*(*real) = doubles[n % std::size(doubles)];
      }
    }
    ASSERT_EQ(m_db.SaveRow(*record, built.layout()), 1);
  }
  ASSERT_EQ(Backup(), 0);
  m_workSet.Close();
  CFileStore backup(m_backup);
  const auto expected = EveryRow(m_db.Store()).at(built.table);
  EXPECT_EQ(expected.size(), 6u);
  EXPECT_EQ(EveryRow(backup).at(built.table), expected);
}

// A template whose connection is inside a read of its own is copied in that
// read, which goes on: the backup holds the set's rows and the template's own
// table, none of the template's catalogue rows.
TEST_P(WholeSetCopy, ATemplateInsideAReadIsCopiedAndItsReadGoesOn) {
  if (GetParam() == Backend::SqliteFile) GTEST_SKIP() << "a file set's backup copies its own file";
  SaveRowOf(BuiltRecords().front(), "set");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(m_template.Store().BeginSharedReads());
  ASSERT_EQ(Backup(), 0);
  EXPECT_TRUE(m_template.Store().InTransaction());
  m_template.CommitTrans();
  m_workSet.Close();
  CFileStore backup(m_backup);
  EXPECT_EQ(EveryRow(backup), EveryRow(m_db.Store()));
  EXPECT_EQ(RowCount(EveryRow(backup)), 1u);
  EXPECT_FALSE(backup.OpenRows({"select * from TemplateNote", {}})->IsEOF());
}

// Saves that still wait in the set's write batch when the backup starts are
// in the backup: the check of which tables hold rows sends them first.
TEST_P(WholeSetCopy, SavesWaitingInABatchAreBackedUp) {
  const BuiltRecord& last = BuiltRecords().back();
  CWriteBatch batch(m_db.Store());
  SaveRowOf(last, "w");
  if (HasFatalFailure()) return;
  ASSERT_EQ(Backup(), 0);
  batch.End();
  m_workSet.Close();
  CFileStore backup(m_backup);
  const auto copied = EveryRow(backup);
  EXPECT_EQ(copied.at(last.table).size(), 1u);
  EXPECT_EQ(RowCount(copied), 1u);
}

// A save that waits in the batch when the tables are emptied is emptied too.
TEST_P(WholeSetCopy, DeletingAllTablesTakesTheSavesThatWait) {
  const BuiltRecord& last = BuiltRecords().back();
  m_db.BeginTrans();
  CWriteBatch batch(m_db.Store());
  SaveRowOf(last, "w");
  if (HasFatalFailure()) return;
  DeleteAllTables(m_db);
  batch.End();
  m_db.CommitTrans();
  EXPECT_EQ(RowCount(EveryRow(m_db.Store())), 0u);
}

INSTANTIATE_TEST_SUITE_P(Backends, WholeSetCopy,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

// A file set, whose backup copies its file whole.
using FileSetCopy = WholeSetCopy;

std::string BytesOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A set file damaged inside its pages still opens and serves, but its
// backup's copy fails the database's check: the backup raises with the
// check's first words, the earlier backup keeps its bytes and nothing is left
// beside it. Once the set's file is whole again, the next backup is made.
TEST_P(FileSetCopy, ACopyOfDamagedPagesDoesNotReplaceTheLastBackup) {
  const BuiltRecord& first = BuiltRecords().front();
  SaveRowOf(first, "kept");
  if (HasFatalFailure()) return;
  ASSERT_EQ(Backup(), 0);
  const std::string lastBackup = BytesOf(m_backup);
  const std::string setFile = m_db.DatabaseFile();
  m_db.Close();
  std::filesystem::copy_file(setFile, setFile + ".whole", std::filesystem::copy_options::overwrite_existing);
  testdb::DamageInsidePages(setFile);
  const std::string damage = DatabaseFileDamage(setFile);
  ASSERT_NE(damage, "") << "the fixture damages the file";
  m_db.OpenDao(setFile);
  EXPECT_EQ(EveryRow(m_db.Store()).at(first.table).size(), 1u) << "the damaged set still serves its rows";

  try {
    Backup();
    ADD_FAILURE() << "a damaged copy was put in place";
  } catch (const CDamagedCopyError& error) {
    EXPECT_TRUE(std::string(error.what()).starts_with(damage)) << error.what();
  }
  EXPECT_TRUE(BytesOf(m_backup) == lastBackup) << "the last backup keeps its bytes";
  for (const char* suffix : {".part", ".part-journal", ".part-wal", ".part-shm"}) {
    EXPECT_FALSE(std::filesystem::exists(m_backup + suffix)) << suffix;
  }

  m_db.Close();
  std::filesystem::rename(setFile + ".whole", setFile);
  m_db.OpenDao(setFile);
  SaveRowOf(first, "after the repair");
  ASSERT_EQ(Backup(), 0);
  CFileStore backup(m_backup);
  EXPECT_EQ(EveryRow(backup).at(first.table).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Backends, FileSetCopy, testing::Values(Backend::SqliteFile), row_test::BackendName);

// A set on a data source, whose backup fills a copy of the template (a
// file set's backup copies its file whole).
using WholeSetCopyFromSource = WholeSetCopy;

// A backup that fails on the way (a table that the set lacks) leaves the
// file it was to replace as it was, and nothing beside it.
TEST_P(WholeSetCopyFromSource, AFailedBackupLeavesTheTargetAsItWas) {
  m_db.Execute("drop table " + std::string(BuiltRecords().back().table));
  std::ofstream(m_backup) << "the last backup";
  EXPECT_THROW(Backup(), CDbError);
  std::string kept;
  std::getline(std::ifstream(m_backup), kept);
  EXPECT_EQ(kept, "the last backup");
  EXPECT_FALSE(std::filesystem::exists(m_backup + ".filling"));
  EXPECT_FALSE(m_workSet.IsOpen());
}

// An import whose saves the set refuses (a column that a table of the set
// lacks) stops with the database's error, raised when the rows that wait
// are sent, and the set keeps what it held.
TEST_P(WholeSetCopyFromSource, AnImportThatTheSetRefusesLeavesTheSetAsItWas) {
  const BuiltRecord& first = BuiltRecords().front();
  const BuiltRecord& last = BuiltRecords().back();
  SaveRowOf(first, "backed up");
  SaveRowOf(last, "backed up");
  if (HasFatalFailure()) return;
  ASSERT_EQ(Backup(), 0);
  SaveRowOf(first, "kept");
  if (HasFatalFailure()) return;
  const auto before = EveryRow(m_db.Store()).at(first.table);
  // The table's last column, which no index holds.
  const auto dropped = std::find_if(last.layout().Columns().rbegin(), last.layout().Columns().rend(),
                                    [](const RecordColumn& c) { return c.column->keyPart == 0; });
  ASSERT_NE(dropped, last.layout().Columns().rend());
  m_db.Execute("alter table " + std::string(last.table) + " drop column " + dropped->column->name);
  EXPECT_THROW(ImportFromFile(m_db, m_backup, m_workSet), CDbError);
  EXPECT_EQ(EveryRow(m_db.Store()).at(first.table), before);
  EXPECT_EQ(before.size(), 2u);
}

// Nobody has a backup open while it is filled: its saves announce nothing.
// An import writes a set that clients may have open: each row it writes is
// announced for that set, after the commit.
TEST_P(WholeSetCopyFromSource, ABackupAnnouncesNothingAndAnImportEveryRowItWrites) {
  const std::span<const BuiltRecord> tables = BuiltRecords();
  SaveRowOf(tables.front(), "a");
  SaveRowOf(tables.back(), "b");
  SaveRowOf(tables.back(), "c");
  if (HasFatalFailure()) return;
  int backupAnnounced = 0;
  m_workSet.ChangeNotices().SetBroadcaster([&](const CMsgPacket&, int32_t) { ++backupAnnounced; });
  m_announced.clear();
  ASSERT_EQ(Backup(), 0);
  EXPECT_EQ(backupAnnounced, 0);
  EXPECT_TRUE(m_announced.empty());
  m_workSet.Close();

  ClearAllTables(m_db);
  m_announced.clear();
  ASSERT_EQ(ImportFromFile(m_db, m_backup, m_workSet), 0);
  std::vector<std::string> announced;
  for (const row_test::Announced& a : m_announced) {
    EXPECT_EQ(a.setNumber, m_db.m_nSetNumber);
    announced.push_back(a.change.msgtype);
  }
  EXPECT_EQ(announced,
            (std::vector<std::string>{tables.front().layout().Table().code, tables.back().layout().Table().code,
                                      tables.back().layout().Table().code}));
  EXPECT_EQ(backupAnnounced, 0) << "the import announces through the set it writes";
}

INSTANTIATE_TEST_SUITE_P(Backends, WholeSetCopyFromSource, testing::Values(Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

}  // namespace
