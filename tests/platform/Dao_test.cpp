/*
 * Exercises the database layer against a real file on disk: SQL text, bound statements, table
 * seeks, transactions and the narrower rules for client statements. The fixture gives each test
 * the same three tables and three Item rows, so expected counts such as 3 or 4 rest on that start.
 * A recordset is opened, moved or sought to a row, then changed by AddNew or Edit, SetFieldValue
 * and Update; calls out of that order are expected to raise CDbError. Several results are read
 * back through the raw SQLite handle, so that the layer is not its own only witness.
 */
#include "platform/Dao.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/Schema.h"

namespace {

// The column order matters: the fixture inserts into Item without a column list, and the join test
// expects the names in this order. The two lists after the key become the indexes SecondKey1
// (Name, Kind) and SecondKey2 (Kind).
const TableSchema kItem{"Item",
                        {{"Code", ColumnType::Text, 16},
                         {"Name", ColumnType::Text, 30},
                         {"Kind", ColumnType::Text, 8},
                         {"Qty", ColumnType::Double, 0},
                         {"Level", ColumnType::Long, 0},
                         {"Done", ColumnType::Bool, 0}},
                        {"Code"},
                        {{"Name", "Kind"}, {"Kind"}}};

// A key of six parts of every type, for Seek with one to six values.
const TableSchema kSix{"Six",
                       {{"K1", ColumnType::Text, 8},
                        {"K2", ColumnType::Long, 0},
                        {"K3", ColumnType::Double, 0},
                        {"K4", ColumnType::Text, 8},
                        {"K5", ColumnType::Text, 8},
                        {"K6", ColumnType::Long, 0},
                        {"Val", ColumnType::Text, 20}},
                       {"K1", "K2", "K3", "K4", "K5", "K6"},
                       {}};

// Shares the column name Code with Item, and no other, so a join of the two shows which names get
// a table prefix and which stay bare.
const TableSchema kOwner{"Owner", {{"Code", ColumnType::Text, 16}, {"Title", ColumnType::Text, 30}}, {"Code"}, {}};

// Holds one open database for a test body. The recordsets that a test declares are locals of its
// body, so they are gone before TearDown closes the connection they point to.
class DaoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name make the directory, so tests running at once in several
    // processes, or one after another in the same one, do not meet in one file.
    m_dir = std::filesystem::temp_directory_path() / ("tally-dao-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A directory left by an earlier run with the same process id goes first; otherwise the test
    // could start on that run's data.
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    m_path = (m_dir / "data1.mdb").string();
    m_db.Create(m_path);
    // The order of this list is the order in which the tables are made, and the test of TableNames
    // relies on it.
    CreateMissingTables(m_db, {&kItem, &kSix, &kOwner});
    // The rows are chosen so that the orders differ: by Code they are A1, B2, C3, but by Name and
    // Kind they are A1 (Bolt, x), C3 (Bolt, y), B2 (Nut, y). Qty is nonzero in just two of them
    // and 1 in none, which later counts use.
    m_db.Execute("insert into Item values (\"A1\", \"Bolt\", \"x\", 1.5, 3, TRUE)");
    m_db.Execute("insert into Item values (\"B2\", \"Nut\", \"y\", 2.5, 1, FALSE)");
    m_db.Execute("insert into Item values (\"C3\", \"Bolt\", \"y\", 0, 2, FALSE)");
  }
  void TearDown() override {
    // Closing comes before the removal, so that SQLite has finished with the file and its
    // write-ahead log when the directory goes.
    m_db.Close();
    std::filesystem::remove_all(m_dir);
  }

  std::string Text(CDaoRecordset& recordset, std::string_view name) { return recordset.GetFieldValue(name).text; }

  std::filesystem::path m_dir;
  std::string m_path;
  CDaoDatabase m_db;
};

// Runs any SQL on the raw handle and returns the first column of its first row as text, so it also
// serves for counts. When there is no row, or the SQL does not prepare and the statement stays
// null, the result is an empty string.
std::string Pragma(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  // The text belongs to the statement and is gone once that is finalized, so it is copied into the
  // string first.
  std::string value = sqlite3_step(statement) == SQLITE_ROW ? (const char*)sqlite3_column_text(statement, 0) : "";
  sqlite3_finalize(statement);
  return value;
}

TEST_F(DaoTest, FilesRunInWalModeWithFullSync) {
  EXPECT_EQ(Pragma(m_db.Handle(), "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(Pragma(m_db.Handle(), "PRAGMA synchronous"), "2");
  // WAL mode is stored in the file, but the sync level belongs to each connection. A second
  // connection therefore shows that Open sets it too, not just Create. The value 2 is SQLite's
  // FULL.
  CDaoDatabase again;
  again.Open(m_path);
  EXPECT_EQ(Pragma(again.Handle(), "PRAGMA synchronous"), "2");
  // A failed Open on an object that is already open leaves it closed, not on its former file, and
  // must not create the missing file, as SQLite does when opened with its create flag.
  EXPECT_THROW(again.Open((m_dir / "missing.mdb").string()), CDbError);
  EXPECT_FALSE(again.IsOpen());
  EXPECT_FALSE(std::filesystem::exists(m_dir / "missing.mdb"));
}

TEST_F(DaoTest, ListsTablesInCreationOrderAndFindsThemWithoutCase) {
  EXPECT_EQ(m_db.TableNames(), (std::vector<std::string>{"Item", "Six", "Owner"}));
  EXPECT_TRUE(m_db.HasTable("ITEM"));
  EXPECT_FALSE(m_db.HasTable("Items"));
  // The result counts the tables made, so it is 0 when all those listed exist.
  EXPECT_EQ(CreateMissingTables(m_db, {&kItem, &kOwner}), 0);
}

TEST_F(DaoTest, TextComparesWithoutCase) {
  CDaoRecordset recordset(&m_db);
  recordset.Open(DaoOpenType::Snapshot, "select Name from Item where Code = 'a1'");
  ASSERT_EQ(recordset.GetRecordCount(), 1);
  EXPECT_EQ(Text(recordset, "NAME"), "Bolt");
  EXPECT_THROW(m_db.Execute("insert into Item (Code) values ('b2')"), CDbError) << "the key is unique without case";
}

TEST_F(DaoTest, SnapshotHoldsItsRowsAndRefusesWrites) {
  CDaoRecordset snapshot(&m_db);
  snapshot.Open(DaoOpenType::Snapshot, "select * from Item order by Code");
  // The rows were read when the snapshot was opened, so emptying the table neither waits for the
  // snapshot nor changes its three rows. The Access form "delete *" is accepted here.
  m_db.Execute("delete * from Item");  // the open snapshot holds no lock
  EXPECT_EQ(snapshot.GetRecordCount(), 3);
  std::vector<std::string> codes;
  for (snapshot.MoveFirst(); !snapshot.IsEOF(); snapshot.MoveNext()) codes.push_back(Text(snapshot, "Code"));
  EXPECT_EQ(codes, (std::vector<std::string>{"A1", "B2", "C3"}));
  EXPECT_THROW(snapshot.MoveNext(), CDbError);
  EXPECT_THROW(snapshot.GetFieldValue(0), CDbError) << "no current record after the last";
  // Past the last row there is no current record, but the position is still usable: one step back
  // lands on the last row, C3.
  snapshot.MovePrev();
  EXPECT_EQ(Text(snapshot, "Code"), "C3");
  EXPECT_THROW(snapshot.Edit(), CDbError);
  EXPECT_THROW(snapshot.AddNew(), CDbError);
}

TEST_F(DaoTest, EmptyResultIsBothBofAndEof) {
  CDaoRecordset recordset(&m_db);
  recordset.Open(DaoOpenType::Snapshot, "select * from Item where Code = 'none'");
  EXPECT_TRUE(recordset.IsBOF());
  EXPECT_TRUE(recordset.IsEOF());
  EXPECT_EQ(recordset.GetRecordCount(), 0);
  EXPECT_EQ(recordset.GetFieldCount(), 6) << "the fields are known without rows";
}

TEST_F(DaoTest, DynasetAddsEditsAndDeletesRows) {
  CDaoRecordset dynaset(&m_db);
  // The query matches nothing, yet the dynaset can still add: it needs the table and its fields,
  // not a current row.
  dynaset.Open(DaoOpenType::Dynaset, "select * from Item where Code = 'D4'");
  ASSERT_EQ(dynaset.GetRecordCount(), 0);
  dynaset.AddNew();
  dynaset.SetFieldValue("code", CDbValue::Text("D4"));
  dynaset.SetFieldValue("Qty", CDbValue::Double(4.25));
  dynaset.SetFieldValue("Done", CDbValue::Bool(true));
  // An unknown field raises at once but does not end the add; the Update that follows still stores
  // the values set before it.
  EXPECT_THROW(dynaset.SetFieldValue("Nothing", CDbValue::Long(1)), CDbError);
  dynaset.Update();
  dynaset.Close();

  dynaset.Open(DaoOpenType::Dynaset, "select * from Item where Code = 'D4'");
  ASSERT_EQ(dynaset.GetRecordCount(), 1);
  EXPECT_EQ(dynaset.GetFieldValue("Qty").real, 4.25);
  EXPECT_EQ(dynaset.GetFieldValue("Done").whole, 1);
  EXPECT_TRUE(dynaset.GetFieldValue("Name").IsNull()) << "a field not set on AddNew stays Null";
  dynaset.Edit();
  dynaset.SetFieldValue("Name", CDbValue::Text("Washer"));
  dynaset.Update();
  // The changed value is visible on the current record right after Update, without opening the
  // dynaset again.
  EXPECT_EQ(Text(dynaset, "Name"), "Washer");
  EXPECT_THROW(dynaset.Update(), CDbError) << "Update without AddNew or Edit";
  dynaset.Close();

  CDaoRecordset check(&m_db);
  check.Open(DaoOpenType::Snapshot, "select Name, Qty from Item where Code = 'D4'");
  EXPECT_EQ(Text(check, "Name"), "Washer");
  EXPECT_EQ(check.GetFieldValue(1).real, 4.25) << "Edit writes only what was set";

  // A bare table name stands for all its rows: the three of the fixture and D4 make 4. Delete
  // takes effect on the current record without an Update, which leaves the 3 counted below.
  dynaset.Open(DaoOpenType::Dynaset, "Item");
  EXPECT_EQ(dynaset.GetRecordCount(), 4);
  dynaset.MoveFirst();
  dynaset.Delete();
  dynaset.Close();
  check.Open(DaoOpenType::Snapshot, "select count(*) from Item");
  EXPECT_EQ(check.GetFieldValue(0).whole, 3);
}

TEST_F(DaoTest, SharedColumnNamesOfAJoinCarryTheirTable) {
  m_db.Execute("insert into Owner values ('A1', 'first')");
  CDaoRecordset join(&m_db);
  // In a join, a column name found in both tables is shown with its table in front; names that
  // occur once, such as Title, stay as they are. GetFieldValue takes the prefixed name too.
  join.Open(DaoOpenType::Snapshot, "select * from Item, Owner where Item.Code = Owner.Code");
  std::vector<std::string> names;
  for (int i = 0; i < join.GetFieldCount(); ++i) names.push_back(join.GetFieldName(i));
  EXPECT_EQ(names,
            (std::vector<std::string>{"Item.Code", "Name", "Kind", "Qty", "Level", "Done", "Owner.Code", "Title"}));
  EXPECT_EQ(Text(join, "Owner.Code"), "A1");

  // An alias in the select list is used as given, so Code gets no prefix here although both tables
  // have such a column.
  join.Open(DaoOpenType::Snapshot, "select Item.Code as Code, Owner.Code as OwnerCode from Item, Owner");
  EXPECT_EQ(join.GetFieldName(0), "Code");
  EXPECT_EQ(join.GetFieldName(1), "OwnerCode");
  join.Open(DaoOpenType::Dynaset, "select * from Item, Owner where Item.Code = Owner.Code");
  EXPECT_EQ(join.GetFieldName(0), "Item.Code");
  EXPECT_THROW(join.Edit(), CDbError) << "a dynaset over two tables is read-only";
}

TEST_F(DaoTest, ResultNamesAndValuesDoNotDependOnTheLiteralsOfTheStatement) {
  CDaoRecordset recordset(&m_db);
  // The three statements differ only in the last literal. Were the literals turned into bound
  // parameters, the first column could end up named after a placeholder; its name must stay 'v'
  // each time. The apostrophe in it's must not end the double-quoted text.
  for (const char* code : {"A1", "B2", "it's"}) {
    recordset.Open(DaoOpenType::Snapshot, std::string("select 'v', Name from Item where Code = \"") + code + "\"");
    EXPECT_EQ(recordset.GetFieldName(0), "'v'");
    EXPECT_EQ(recordset.GetRecordCount(), std::string(code) == "it's" ? 0 : 1);
  }
  recordset.Open(DaoOpenType::Snapshot, "select Name from Item where Code = 'B2'");
  EXPECT_EQ(Text(recordset, "Name"), "Nut");
  // A question mark inside a literal is plain text and not a place for a value, both when it is
  // written and when it is read.
  m_db.Execute("update Item set Name = 'a?b' where Code = 'B2'");
  recordset.Open(DaoOpenType::Snapshot, "select Name from Item where Code = 'B2'");
  EXPECT_EQ(Text(recordset, "Name"), "a?b");
}

// A statement kept from before the table was made again with its columns in
// another order: the names that a recordset opened on it shows are those of
// the columns it now reads, and a dynaset writes back by them.
TEST_F(DaoTest, ARecordsetOpenedAfterItsTableWasMadeAgainReadsTheNewColumns) {
  CDaoRecordset rows(&m_db);
  // The same text and value are used for every Open, before and after the table is made again, so
  // a statement kept from the first time would be found again.
  const CBoundSql select{"select * from Owner where Code = ?", {CDbValue::Text("A1")}};
  m_db.Execute("insert into Owner values ('A1', 'first')");
  rows.Open(DaoOpenType::Snapshot, select);
  ASSERT_EQ(Text(rows, "Title"), "first");
  rows.Open(DaoOpenType::Dynaset, select);
  ASSERT_EQ(Text(rows, "Title"), "first");
  rows.Close();

  m_db.Execute("drop table Owner");
  // Code moves from the first column to the third and Extra is new. Names remembered from the old
  // table would put "second" under Code and show two fields instead of three.
  m_db.Execute("create table Owner (Title varchar(30), Extra varchar(5), Code varchar(16))");
  m_db.Execute("insert into Owner values ('second', 'e', 'A1')");
  for (DaoOpenType type : {DaoOpenType::Snapshot, DaoOpenType::Dynaset}) {
    rows.Open(type, select);
    ASSERT_EQ(rows.GetFieldCount(), 3);
    EXPECT_EQ(rows.GetFieldName(0), "Title");
    EXPECT_EQ(Text(rows, "Title"), "second");
    EXPECT_EQ(Text(rows, "Code"), "A1");
  }
  // The loop ended with the dynaset, so this edits through the last recordset opened. Extra must
  // reach the second column of the new table, which gives "second", "f" and "A1" when read back.
  rows.Edit();
  rows.SetFieldValue("Extra", CDbValue::Text("f"));
  rows.Update();
  rows.Open(DaoOpenType::Snapshot, "select Title, Extra, Code from Owner");
  EXPECT_EQ(Text(rows, "Title") + Text(rows, "Extra") + Text(rows, "Code"), "secondfA1");
}

TEST_F(DaoTest, TableRecordsetListsItsIndexesKeyFirst) {
  CDaoRecordset table(&m_db);
  // The table is found without regard to case, and its key's index comes first, whatever order
  // SQLite lists them in.
  table.Open(DaoOpenType::Table, "item");
  ASSERT_EQ(table.GetIndexCount(), 3);
  EXPECT_EQ(table.GetIndexName(0), "PrimaryKey");
  EXPECT_EQ(table.GetIndexName(1), "SecondKey1");
  EXPECT_EQ(table.GetIndexName(2), "SecondKey2");
  EXPECT_THROW(table.SetCurrentIndex("ThirdKey"), CDbError);
  EXPECT_THROW(table.Seek("=", {CDbValue::Text("A1")}), CDbError) << "no current index yet";
  EXPECT_EQ(table.GetRecordCount(), 3);

  // Choosing an index also sets the order of the moves: Bolt/x, Bolt/y, Nut/y, which is A1, C3,
  // B2. The seek below then needs both parts to match, without case, so Bolt/y leads to C3 and not
  // to A1.
  table.SetCurrentIndex("SecondKey1");
  std::vector<std::string> order;
  for (table.MoveFirst(); !table.IsEOF(); table.MoveNext()) order.push_back(Text(table, "Code"));
  EXPECT_EQ(order, (std::vector<std::string>{"A1", "C3", "B2"})) << "rows in the current index's order";
  EXPECT_TRUE(table.Seek("=", {CDbValue::Text("bolt"), CDbValue::Text("Y")}));
  EXPECT_EQ(Text(table, "Code"), "C3");
  EXPECT_THROW(table.Seek(">=", {CDbValue::Text("Bolt")}), CDbError);
  EXPECT_THROW(table.Open(DaoOpenType::Table, "NoSuchTable"), CDbError);
}

TEST_F(DaoTest, SeekFindsByOneToSixKeyValuesAndWritesTheRow) {
  m_db.Execute("insert into Six values ('a', 1, 1.5, 'b', '', 7, 'first')");
  m_db.Execute("insert into Six values ('a', 2, 2.5, 'c', 'd', 8, 'second')");
  CDaoRecordset table(&m_db);
  table.Open(DaoOpenType::Table, "Six");
  table.SetCurrentIndex("PrimaryKey");
  // A key with fewer values than the index has parts matches on the leading ones, and the first
  // match in index order wins: "A" alone fits both rows and finds the one with K2 = 1. The
  // six-value miss differs from the first row only in K6, 8 against 7, so the last part counts as
  // well.
  struct Case {
    std::vector<CDbValue> key;
    bool found;
    std::string val;
  } cases[] = {
      {{CDbValue::Text("A")}, true, "first"},
      {{CDbValue::Text("a"), CDbValue::Long(2)}, true, "second"},
      {{CDbValue::Text("a"), CDbValue::Long(2), CDbValue::Double(2.5)}, true, "second"},
      {{CDbValue::Text("a"), CDbValue::Long(1), CDbValue::Double(1.5), CDbValue::Text("b")}, true, "first"},
      {{CDbValue::Text("a"), CDbValue::Long(2), CDbValue::Double(2.5), CDbValue::Text("c"), CDbValue::Text("d")},
       true,
       "second"},
      {{CDbValue::Text("a"), CDbValue::Long(1), CDbValue::Double(1.5), CDbValue::Text("b"), CDbValue::Text(""),
        CDbValue::Long(7)},
       true,
       "first"},
      {{CDbValue::Text("a"), CDbValue::Long(1), CDbValue::Double(1.5), CDbValue::Text("b"), CDbValue::Text(""),
        CDbValue::Long(8)},
       false,
       ""},
      {{CDbValue::Text("z")}, false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(table.Seek("=", c.key), c.found) << c.key.size() << " values, " << c.val;
    if (c.found) {
      EXPECT_EQ(Text(table, "Val"), c.val);
    }
  }
  EXPECT_THROW(table.Seek("=", {}), CDbError);

  // The cache's save: seek, then edit the row found or add a new one.
  ASSERT_TRUE(table.Seek("=", {CDbValue::Text("a"), CDbValue::Long(2)}));
  table.Edit();
  table.SetFieldValue("Val", CDbValue::Text("edited"));
  table.Update();
  // A seek that finds nothing must still leave the recordset ready for AddNew. The new row sets
  // just K1 and K2; the other key parts stay Null, and a seek by the two leading values finds it
  // all the same.
  ASSERT_FALSE(table.Seek("=", {CDbValue::Text("n"), CDbValue::Long(0)}));
  table.AddNew();
  table.SetFieldValue("K1", CDbValue::Text("n"));
  table.SetFieldValue("K2", CDbValue::Long(0));
  table.Update();
  EXPECT_TRUE(table.Seek("=", {CDbValue::Text("n"), CDbValue::Long(0)}));
  ASSERT_TRUE(table.Seek("=", {CDbValue::Text("a"), CDbValue::Long(2)}));
  EXPECT_EQ(Text(table, "Val"), "edited");
}

// An empty text and a single blank count as the same key value in a seek: K4 is stored as ' ' and
// sought as ''. K5 and K6 are not given, so they do not matter.
TEST_F(DaoTest, SeekWithAnEmptyTextFindsARowStoredWithOneBlank) {
  m_db.Execute("insert into Six values ('a', 1, 0, ' ', 'x', 0, 'blank')");
  CDaoRecordset table(&m_db);
  table.Open(DaoOpenType::Table, "Six");
  table.SetCurrentIndex("PrimaryKey");
  EXPECT_TRUE(table.Seek("=", {CDbValue::Text("a"), CDbValue::Long(1), CDbValue::Double(0), CDbValue::Text("")}));
  EXPECT_EQ(Text(table, "Val"), "blank");
}

// The cache's insert before a seek: an add that a constraint refuses writes
// nothing and says so, also where the table's own constraint would replace
// the row; an index reports whether it is unique and how it compares.
TEST_F(DaoTest, AnAddThatAConstraintRefusesWritesNothingAndSaysSo) {
  const std::vector<CDaoDatabase::IndexInfo> indexes = m_db.Indexes("Item");
  ASSERT_EQ(indexes.size(), 3u);
  EXPECT_TRUE(indexes[0].unique);
  EXPECT_FALSE(indexes[1].unique);
  ASSERT_EQ(indexes[0].collations.size(), 1u);
  EXPECT_EQ(indexes[0].collations[0], m_db.ColumnCollation("Item", "Code"));
  EXPECT_NE(m_db.ColumnCollation("Item", "Code"), "BINARY") << "texts compare without case";
  EXPECT_EQ(m_db.ColumnCollation("Item", "Qty"), "BINARY");
  EXPECT_EQ(m_db.ColumnCollation("Item", "NoSuchColumn"), "");

  CDaoRecordset table(&m_db);
  table.Open(DaoOpenType::Table, "Item");
  table.SetCurrentIndex("PrimaryKey");
  EXPECT_THROW(table.UpdateUnlessRefused(), CDbError) << "no add under way";
  // The key a1 equals A1 without case, so the add is refused with a false result instead of an
  // exception. The add is over afterwards: a further Update needs a new AddNew.
  table.AddNew();
  table.SetFieldValue("Code", CDbValue::Text("a1"));  // A1's key to the index
  table.SetFieldValue("Name", CDbValue::Text("refused"));
  EXPECT_FALSE(table.UpdateUnlessRefused());
  EXPECT_THROW(table.Update(), CDbError) << "the refusal ended the add";
  // The row that was in the way keeps its own name, so the refused add did not overwrite it.
  ASSERT_TRUE(table.Seek("=", {CDbValue::Text("A1")}));
  EXPECT_EQ(Text(table, "Name"), "Bolt");

  table.AddNew();
  table.SetFieldValue("Code", CDbValue::Text("D4"));
  table.SetFieldValue("Name", CDbValue::Text("Washer"));
  EXPECT_TRUE(table.UpdateUnlessRefused());
  EXPECT_EQ(Text(table, "Code"), "D4") << "on the new row";
  CDaoRecordset count(&m_db);
  count.Open(DaoOpenType::Snapshot, "select count(*) from Item");
  EXPECT_EQ(count.GetFieldValue(0).whole, 4);

  // A plain insert of an existing key into this table would delete the old row and store the new
  // one. UpdateUnlessRefused must win over that clause and report false, with "old" still there.
  ASSERT_EQ(sqlite3_exec(m_db.Handle(), "CREATE TABLE Kept (Code TEXT PRIMARY KEY ON CONFLICT REPLACE, Val TEXT)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  m_db.Execute("insert into Kept values ('k', 'old')");
  CDaoRecordset kept(&m_db);
  kept.Open(DaoOpenType::Table, "Kept");
  kept.AddNew();
  kept.SetFieldValue("Code", CDbValue::Text("k"));
  kept.SetFieldValue("Val", CDbValue::Text("new"));
  EXPECT_FALSE(kept.UpdateUnlessRefused()) << "a constraint that would replace refuses";
  CDaoRecordset val(&m_db);
  val.Open(DaoOpenType::Snapshot, "select Val from Kept");
  EXPECT_EQ(Text(val, "Val"), "old");
  EXPECT_EQ(val.GetRecordCount(), 1);
}

// A run of adds, as a copy into an emptied table makes them, stores each row
// with its own values alone: a long text after a short one and back, a field
// that one add leaves unset (NULL, not the add's before), a refused add
// between them that leaves nothing of its values to the next.
TEST_F(DaoTest, ARunOfAddsStoresEachRowWithItsOwnValuesAlone) {
  struct Add {
    const char* code;
    const char* name;  // nullptr: left unset
    double qty;
    bool added;
  } adds[] = {{"E1", "a name longer than short ones", 1.25, true},
              {"E2", "short", 2, true},
              {"e1", "refused", 3, false},
              {"E3", nullptr, 4, true},
              {"E4", "another long name of a row", -0.5, true}};
  CDaoRecordset table(&m_db);
  table.Open(DaoOpenType::Table, "Item");
  table.SetCurrentIndex("PrimaryKey");
  for (const Add& add : adds) {
    table.AddNew();
    table.SetFieldValue("Code", CDbValue::Text(add.code));
    // Skipping the call is the case itself: E3 follows rows that did set Name, and must store NULL
    // and not an earlier text.
    if (add.name != nullptr) table.SetFieldValue("Name", CDbValue::Text(add.name));
    table.SetFieldValue("Qty", CDbValue::Double(add.qty));
    EXPECT_EQ(table.UpdateUnlessRefused(), add.added) << add.code;
  }
  CDaoRecordset rows(&m_db);
  // Rowid order is the order of the adds, so a refused e1 that had been stored would show up
  // between E2 and E3.
  rows.Open(DaoOpenType::Snapshot, "select Code, Name, Qty from Item where Code like 'E%' order by rowid");
  std::vector<std::string> stored;
  for (; !rows.IsEOF(); rows.MoveNext()) {
    const CDbValue name = rows.GetFieldValue(1);
    stored.push_back(rows.GetFieldValue(0).text + "|" +
                     (name.kind == CDbValue::Kind::Null ? std::string("NULL") : name.text) + "|" +
                     std::to_string(rows.GetFieldValue(2).real));
  }
  EXPECT_EQ(stored, (std::vector<std::string>{"E1|a name longer than short ones|1.250000", "E2|short|2.000000",
                                              "E3|NULL|4.000000", "E4|another long name of a row|-0.500000"}));
}

// A run of adds binds again only the values that differ from the add before;
// each row still stores its own: a value that comes back after another, a
// value whose kind changes (0 as a double and as a whole number, a flag,
// NULL, a text; a text column keeps how each was bound), a refused add
// between, and adds after the kept statements were dropped (the next one
// prepared anew, perhaps where the old one was) or after the table was
// changed under them.
TEST_F(DaoTest, ARunOfAddsThatBindsOnlyChangedValuesStoresEachRowsOwn) {
  struct Add {
    const char* code;
    CDbValue qty;
    CDbValue kind;  // into a text column, which keeps how each kind was bound
    bool added;
    const char* before;  // what runs before the add, or nullptr
  };
  const CDbValue zero = CDbValue::Double(0);
  // Values that compare equal as numbers need not be stored alike: in the text column, 0 bound as
  // a double becomes '0.0' (F3) and as a whole number '0' (F4a). Comparing by number alone would
  // skip that binding. F5 repeats the values of the refused f1, and F7 gives a text to a double
  // column, where it becomes the real 12.5.
  const std::vector<Add> adds = {
      {"F1", zero, CDbValue::Long(7), true, nullptr},
      {"F2", zero, CDbValue::Long(7), true, nullptr},
      {"F3", CDbValue::Double(-0.0), CDbValue::Double(0), true, nullptr},
      {"F4", CDbValue::Long(0), CDbValue::Double(-0.0), true, nullptr},
      {"F4a", CDbValue::Long(0), CDbValue::Long(0), true, nullptr},
      {"f1", CDbValue::Double(9), CDbValue::Long(9), false, nullptr},
      {"F5", CDbValue::Double(9), CDbValue::Long(9), true, nullptr},
      {"F6", CDbValue::Null(), CDbValue::Bool(true), true, nullptr},
      {"F7", CDbValue::Text("12.5"), CDbValue::Null(), true, nullptr},
      {"F8", zero, CDbValue::Long(7), true, "drop the kept statements"},
      {"F9", zero, CDbValue::Long(7), true, "change the table"},
      {"FA", zero, CDbValue::Long(7), true, nullptr},
  };
  CDaoRecordset table(&m_db);
  table.Open(DaoOpenType::Table, "Item");
  table.SetCurrentIndex("PrimaryKey");
  for (const Add& add : adds) {
    if (add.before != nullptr && std::string(add.before) == "drop the kept statements") {
      // Six hundred different statements crowd out the kept ones, so F8 comes to a freshly
      // prepared insert with nothing bound yet. Its values match those of F1, and every one of
      // them has to be bound again.
      for (int n = 0; n < 600; ++n) m_db.CachedStatement("select " + std::to_string(n));
    } else if (add.before != nullptr) {
      // A new index changes the schema under the prepared insert, so SQLite has to compile it
      // again. The index is not unique, so the repeated quantities do not get an add refused.
      m_db.Execute("create index ItemQty on Item (Qty)");
    }
    table.AddNew();
    table.SetFieldValue("Code", CDbValue::Text(add.code));
    table.SetFieldValue("Name", CDbValue::Text("same"));
    table.SetFieldValue("Qty", add.qty);
    table.SetFieldValue("Kind", add.kind);
    EXPECT_EQ(table.UpdateUnlessRefused(), add.added) << add.code;
  }
  CDaoRecordset rows(&m_db);
  // quote shows each value as an SQL literal and typeof its storage class, which tells 0 from 0.0
  // and NULL from an empty text. All six columns are texts, so the loop can join them without
  // asking for kinds.
  rows.Open(DaoOpenType::Snapshot,
            "select Code, Name, quote(Qty), typeof(Qty), quote(Kind), typeof(Kind) from Item "
            "where Code like 'F%' order by rowid");
  std::vector<std::string> stored;
  for (; !rows.IsEOF(); rows.MoveNext()) {
    std::string row;
    for (int column = 0; column < 6; ++column) row += rows.GetFieldValue(column).text + "|";
    stored.push_back(row);
  }
  EXPECT_EQ(stored, (std::vector<std::string>{
                        "F1|same|0.0|real|'7'|text|", "F2|same|0.0|real|'7'|text|", "F3|same|0.0|real|'0.0'|text|",
                        "F4|same|0.0|real|'0.0'|text|", "F4a|same|0.0|real|'0'|text|", "F5|same|9.0|real|'9'|text|",
                        "F6|same|NULL|null|'1'|text|", "F7|same|12.5|real|NULL|null|", "F8|same|0.0|real|'7'|text|",
                        "F9|same|0.0|real|'7'|text|", "FA|same|0.0|real|'7'|text|"}));
}

// A bound statement that a constraint refuses writes nothing and says so;
// one that fails otherwise raises.
TEST_F(DaoTest, ABoundStatementThatAConstraintRefusesWritesNothingAndSaysSo) {
  struct Case {
    const char* sql;
    const char* code;
    bool written;
  } cases[] = {
      {"INSERT OR ABORT INTO Item (Code, Name) VALUES (?, 'refused')", "a1", false},  // A1's key to the index
      {"INSERT INTO Item (Code, Name) VALUES (?, 'refused')", "A1", false},
      {"INSERT OR ABORT INTO Item (Code, Name) VALUES (?, 'Washer')", "D4", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql + std::string(" ") + c.code);
    EXPECT_EQ(m_db.ExecuteUnlessRefused({c.sql, {CDbValue::Text(c.code)}}), c.written);
    CDaoRecordset count(&m_db);
    // The names stand for the outcomes: 'refused' must never be stored, and 'Washer' only by the
    // last case. The counts over the three cases are thus 0, 0 and 1.
    count.Open(DaoOpenType::Snapshot, "select count(*) from Item where Name in ('Washer', 'refused')");
    EXPECT_EQ(count.GetFieldValue(0).whole, c.written ? 1 : 0);
  }
  // False is kept for constraints. An unknown column, or more values than columns, is an error of
  // the statement itself and raises.
  EXPECT_THROW(
      m_db.ExecuteUnlessRefused({"INSERT INTO Item (Code, NoSuchColumn) VALUES (?, 1)", {CDbValue::Text("E5")}}),
      CDbError);
  EXPECT_THROW(m_db.ExecuteUnlessRefused({"INSERT INTO Item (Code) VALUES (?, ?)", {CDbValue::Text("E5")}}), CDbError);
}

TEST_F(DaoTest, FailingStatementChangesNothing) {
  // The second row breaks the unique key: the statement's first row goes too.
  EXPECT_THROW(m_db.Execute("insert into Item (Code) select 'E5' union all select 'A1'"), CDbError);
  CDaoRecordset check(&m_db);
  check.Open(DaoOpenType::Snapshot, "select count(*) from Item");
  EXPECT_EQ(check.GetFieldValue(0).whole, 3);
  // Two statements in one call are refused as a whole, and the first does not run either: it would
  // have set Qty to 1 in three rows, while the count stays 0.
  EXPECT_THROW(m_db.Execute("update Item set Qty = 1; delete from Item"), CDbError);
  check.Open(DaoOpenType::Snapshot, "select count(*) from Item where Qty = 1");
  EXPECT_EQ(check.GetFieldValue(0).whole, 0);
}

// A kept statement that writes takes its texts from the caller's values
// without copying them: each run stores the values it was given, also after
// a run that failed and once the values of the runs before are gone.
TEST_F(DaoTest, EachRunOfAKeptWriteStoresItsOwnTexts) {
  const std::string insert = "insert into Item (Code, Name, Qty) values (?, ?, ?)";
  // The values live in a temporary that is destroyed when the call ends. A statement that still
  // pointed at them in its next run would read freed memory, so each run has to bind its own.
  auto add = [&](std::string code, std::string name) {
    m_db.Execute(
        CBoundSql{insert, {CDbValue::Text(std::move(code)), CDbValue::Text(std::move(name)), CDbValue::Double(1)}});
  };
  const std::string longName(300, 'n');  // beyond any buffer inside a string
  // A long text, a failing run and an empty text follow one another on the same statement, so
  // anything left over from a former run would show in the row of D4 or E5.
  add("D4", longName);
  EXPECT_THROW(add("A1", "refused"), CDbError);  // the unique key
  add("E5", "");
  auto rowidOf = [&](const char* code) {
    CDaoRecordset row(&m_db);
    row.Open(DaoOpenType::Snapshot, std::string("select rowid from Item where Code = '") + code + "'");
    return row.GetFieldValue(0).whole;
  };
  const std::string update = "update Item set Name = ? where rowid = ?";
  // The rowid is passed apart from the values and fills the last placeholder; the bound list holds
  // only the new name.
  m_db.ExecuteOnRow(CBoundSql{update, {CDbValue::Text(std::string(40, 'u'))}}, rowidOf("E5"));
  m_db.ExecuteOnRow(CBoundSql{update, {CDbValue::Text("short")}}, rowidOf("B2"));
  CDaoRecordset check(&m_db);
  check.Open(DaoOpenType::Snapshot, "select Code, Name from Item order by Code");
  std::vector<std::pair<std::string, std::string>> rows;
  for (; !check.IsEOF(); check.MoveNext()) rows.emplace_back(Text(check, "Code"), Text(check, "Name"));
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"A1", "Bolt"}, {"B2", "short"}, {"C3", "Bolt"}, {"D4", longName}, {"E5", std::string(40, 'u')}};
  EXPECT_EQ(rows, expected);
}

TEST_F(DaoTest, TransactionsRollBackAndRefuseNesting) {
  m_db.Rollback();  // nothing open: nothing happens
  m_db.BeginTrans();
  EXPECT_TRUE(m_db.InTransaction());
  // The refused second BeginTrans must leave the first transaction open, since the Rollback below
  // still has to bring the deleted rows back.
  EXPECT_THROW(m_db.BeginTrans(), CDbError);
  m_db.Execute("delete * from Item");
  m_db.Rollback();
  EXPECT_FALSE(m_db.InTransaction());
  CDaoRecordset check(&m_db);
  check.Open(DaoOpenType::Snapshot, "select count(*) from Item");
  EXPECT_EQ(check.GetFieldValue(0).whole, 3);
  // Without an open transaction CommitTrans raises, whereas Rollback does nothing, so a cleanup
  // path may call Rollback without asking first.
  EXPECT_THROW(m_db.CommitTrans(), CDbError);
}

// The client rules: a statement that a client sends runs on its own file
// only, with its own transaction control and the connection's settings out of
// its reach; the program's own statements are not restricted.
TEST_F(DaoTest, ClientStatementsStayInsideTheirFile) {
  const std::string other = (m_dir / "other.mdb").string();
  const std::string copy = (m_dir / "copy.mdb").string();
  {
    CDaoDatabase otherSet;
    otherSet.Create(other);
    otherSet.Execute("create table UserInfo (userid text)");
  }
  // The program's own Execute may attach a file. It also gives the client's "detach database o" a
  // real target, so that case fails because of the rule and not because there is no o.
  m_db.Execute("attach database '" + other + "' as o");

  struct Case {
    std::string sql;
    bool allowed;
  } cases[] = {
      {"update Item set Qty = 9 where Code = 'A1'", true},
      {"create table Extra (Note text)", true},
      {"pragma table_info(Item)", true},
      {"select * from pragma_index_list('Item')", true},
      {"pragma user_version", true},
      {"attach database '" + other + "' as s1", false},
      {"ATTACH '" + m_path + "' AS again", false},
      {"detach database o", false},
      {"vacuum", false},
      {"vacuum into '" + copy + "'", false},
      {"/* tidy */ -- up\n Vacuum main", false},
      {"pragma writable_schema=1", false},
      {"pragma journal_mode=delete", false},
      {"pragma user_version=5", false},
      {"pragma query_only=1", false},
      {"select * from pragma_journal_mode", false},
      {"select load_extension('x')", false},
      {"select fts3_tokenizer('simple')", false},
      {"begin immediate", false},
      {"commit", false},
      {"savepoint s", false},
  };
  for (const Case& c : cases) {
    if (c.allowed) {
      EXPECT_NO_THROW(m_db.ExecuteClient(c.sql)) << c.sql;
    } else {
      EXPECT_THROW(m_db.ExecuteClient(c.sql), CDbError) << c.sql;
    }
  }

  // An exception alone does not prove that nothing happened, so each effect is looked for: neither
  // s1 nor again is attached, no copy was written, and journal mode, user version and query_only
  // are unchanged. The allowed update and the new table Extra must be there.
  sqlite3* db = m_db.Handle();
  EXPECT_EQ(Pragma(db, "select Qty from Item where Code = 'A1'"), "9.0");
  EXPECT_TRUE(m_db.HasTable("Extra"));
  EXPECT_EQ(Pragma(db, "select group_concat(name) from pragma_database_list"), "main,o");
  EXPECT_FALSE(std::filesystem::exists(copy));
  EXPECT_EQ(Pragma(db, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(Pragma(db, "PRAGMA user_version"), "0");
  EXPECT_EQ(Pragma(db, "PRAGMA query_only"), "0");
  EXPECT_FALSE(m_db.InTransaction());

  // The program goes on as before: its own detach and transactions.
  m_db.Execute("detach database o");
  // The restrictions hold for the client call only. Afterwards the same connection can detach,
  // begin and commit, and all three rows get the new level.
  m_db.BeginTrans();
  m_db.Execute("update Item set Level = 4");
  m_db.CommitTrans();
  EXPECT_EQ(Pragma(db, "select count(*) from Item where Level = 4"), "3");
}

// A client may make tables; a default of one that would load code does not do
// so when the program's own write runs it.
TEST_F(DaoTest, ATableThatAClientMakesLoadsNoCodeForTheProgram) {
  // Making the table succeeds because a default is only evaluated when an insert leaves its column
  // out. The insert below names just Code, which is the moment the call would run; it raises, and
  // no row is stored.
  m_db.ExecuteClient("create table Gadget (Code text, Note text default (load_extension('x')))");
  EXPECT_THROW(m_db.Execute("insert into Gadget (Code) values ('G1')"), CDbError);
  EXPECT_EQ(Pragma(m_db.Handle(), "select count(*) from Gadget"), "0");
}

TEST_F(DaoTest, ClientQueriesOnlyRead) {
  struct Case {
    const char* sql;
    long rows;  // -1: refused
  } cases[] = {
      {"select * from Item", 3},
      {"Item", 3},
      {"select * from Item where Code = 'A1'", 1},
      {"pragma table_info(Item)", 6},
      {"insert into Item (Code) values ('Z9')", -1},
      {"update Item set Qty = 0", -1},
      {"delete from Item", -1},
      {"create table Extra (Note text)", -1},
      {"with n(i) as (select 1) insert into Item (Code) select 'W' || i from n", -1},
      {"begin transaction", -1},
      {"pragma user_version=5", -1},
      {"vacuum", -1},
  };
  // The insert behind a "with" clause shows that a statement is judged by what it does, not by its
  // first word. A refused query must also leave the recordset closed, with no half-opened result.
  for (const Case& c : cases) {
    CDaoRecordset query(&m_db);
    if (c.rows < 0) {
      EXPECT_THROW(query.OpenClientQuery(c.sql, SIZE_MAX, SIZE_MAX), CDbError) << c.sql;
      EXPECT_FALSE(query.IsOpen()) << c.sql;
      continue;
    }
    query.OpenClientQuery(c.sql, SIZE_MAX, SIZE_MAX);
    EXPECT_EQ(query.GetRecordCount(), c.rows) << c.sql;
    EXPECT_THROW(query.AddNew(), CDbError) << c.sql;
  }
  sqlite3* db = m_db.Handle();
  // Only A1 and B2 have a nonzero Qty, so 2 rules out several writes at once: the update would
  // give 0, the delete 0, and the inserted Z9, with its Null quantity, 3.
  EXPECT_EQ(Pragma(db, "select count(*) from Item where Qty <> 0 or Qty is null"), "2");
  EXPECT_EQ(Pragma(db, "select count(*) from Item"), "3");
  EXPECT_FALSE(m_db.HasTable("Extra"));
  EXPECT_EQ(Pragma(db, "PRAGMA user_version"), "0");
  EXPECT_FALSE(m_db.InTransaction());
}

// A client's query holds its first rows up to the row limit; one whose rows
// would pass the byte limit is refused, whatever the limit of rows.
TEST_F(DaoTest, ClientQueriesHoldNoMoreThanTheirLimits) {
  // Each row holds 500 zero bytes as 1000 hex digits plus its number, and there are 100000 rows,
  // so reading them all would take about 100 MB. Both limits have to act while the rows are being
  // read.
  const char* manyWide =
      "with recursive n(i) as (select 1 union all select i + 1 from n where i < 100000) "
      "select i, hex(zeroblob(500)) from n";
  // The row limit cuts the result short without an error, while the byte limit refuses it. Ten
  // rows come to about 10000 bytes and fit into 20000; a hundred would need about 100000 and are
  // refused. With no row limit, 1048576 bytes are passed after roughly a thousand rows.
  struct Case {
    std::size_t maxRows;
    std::size_t maxBytes;
    long rows;  // -1: refused
  } cases[] = {
      {10, SIZE_MAX, 10},
      {10, 20000, 10},  // ten rows of about 1000 bytes fit
      {100, 20000, -1},
      {SIZE_MAX, 1u << 20, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.maxRows) + " rows, " + std::to_string(c.maxBytes) + " bytes");
    CDaoRecordset query(&m_db);
    if (c.rows < 0) {
      EXPECT_THROW(query.OpenClientQuery(manyWide, c.maxRows, c.maxBytes), CDbError);
      EXPECT_FALSE(query.IsOpen());
      continue;
    }
    query.OpenClientQuery(manyWide, c.maxRows, c.maxBytes);
    EXPECT_EQ(query.GetRecordCount(), c.rows);
    // The numbers start at 1, so the last row's number equals the row count only if the first rows
    // were kept, without gaps.
    query.MoveLast();
    EXPECT_EQ(query.GetFieldValue(0).whole, c.rows);
  }
  // The statement was left in a state that lets the next query run.
  CDaoRecordset after(&m_db);
  // Runs on the same connection after queries that were cut short and queries that were refused,
  // either of which could have left a statement open halfway through its rows.
  after.OpenClientQuery("select * from Item", SIZE_MAX, SIZE_MAX);
  EXPECT_EQ(after.GetRecordCount(), 3);
}

}  // namespace
