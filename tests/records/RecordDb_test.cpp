// The records against real databases made from the generated schema: a SQLite
// file written and sought through the DAO layer and read through the SQLite
// ODBC driver, and the statements of the ODBC saves run on SQLite and on
// PostgreSQL.
#include <gtest/gtest.h>

#include "db/RecordIo.h"
#include "db/FieldAccess.h"
#include "records/RecordDb.h"
#include "records/RecordGroups.h"

namespace {

using record_test::BodyOf;
using record_test::Source;

// Runs the record classes through saves, seeks and loads on real tables, first over DAO and then
// over ODBC. Two kinds of test alternate: sweeps that hand every type of a group to a templated
// fixture helper, and single cases that write rows by hand to pin one rule of key matching or
// column matching. The single cases build a column map from the open result, then load a record
// whose preset fields show what the load leaves alone.
class RecordDb : public record_test::RecordDaoTest {};

TEST_F(RecordDb, SchemaHoldsEveryBuiltTableInRecordOrder) {
  for (const BuiltRecord& record : BuiltRecords()) {
    ASSERT_TRUE(m_dao.HasTable(record.table)) << record.table;
    CDaoRecordset rows(&m_dao);
    rows.Open(DaoOpenType::Snapshot, std::string("SELECT * FROM ") + record.table);
    const auto& columns = record.layout().Columns();
    // Fatal, because the loop below reads a field name for every layout column and needs the table
    // to have that many.
    ASSERT_EQ(rows.GetFieldCount(), static_cast<int>(columns.size())) << record.table;
    for (std::size_t i = 0; i < columns.size(); ++i) EXPECT_EQ(rows.GetFieldName(i), columns[i].column->name);
  }
  // The return value counts new tables, so 0 means the schema can be applied again to a filled
  // database.
  EXPECT_EQ(CreateMissingTables(m_dao, RecordSchemas()), 0) << "a second run finds every table";
}

TEST_F(RecordDb, EveryStockRecordIsSavedSoughtAndLoaded) {
  ForEachRecord<StockRecordTypes>([&]<class Rec>() {
    // All types fail at the same source lines; the trace adds the table name that tells them
    // apart.
    SCOPED_TRACE(Rec::Layout().Table().name);
    SaveSeekAndLoad<Rec>();
  });
}

TEST_F(RecordDb, EveryDocumentRecordIsSavedSoughtAndLoaded) {
  ForEachRecord<DocumentRecordTypes>([&]<class Rec>() {
    SCOPED_TRACE(Rec::Layout().Table().name);
    SaveSeekAndLoad<Rec>();
  });
}

TEST_F(RecordDb, KeyTextsAreFoundWithoutRegardToCase) {
  CCurrentStockRec stock;
  stock.CompCode = "001";
  stock.WhCode = "W1";
  stock.InvCode = "abc";
  Save(stock);
  CDaoRecordset rows(&m_dao);
  rows.Open(DaoOpenType::Table, "CurrentStock");
  rows.SetCurrentIndex(kPrimaryKeyIndex);
  EXPECT_EQ(SeekKey<CCurrentStockRec>(rows, "001", "w1", "ABC"), 1);
  // An empty key part is compared as a value, not taken as a wildcard: the row with W1 and abc is
  // not found, even though the seek just before stood on it.
  EXPECT_EQ(SeekKey<CCurrentStockRec>(rows, "001", "W1", ""), 0);
}

TEST_F(RecordDb, LoadDaoTakesItsOwnTablesQualifiedNames) {
  m_dao.Execute("INSERT INTO TransVouch (TVCode, Memo, updatetime) VALUES ('T1', 'head', 'H')");
  m_dao.Execute("INSERT INTO TransVouchs (IDKey, TVCode, Qty, updatetime) VALUES ('L1', 'T1', 2.5, 'L')");
  CDaoRecordset rows(&m_dao);
  rows.Open(DaoOpenType::Snapshot,
            "SELECT * FROM TransVouch INNER JOIN TransVouchs ON TransVouch.TVCode = TransVouchs.TVCode");
  ASSERT_FALSE(rows.IsEOF());
  // Both tables have TVCode and updatetime, so the joined result must carry table-qualified names
  // for the two loads below to tell head from line.
  ASSERT_NE(BuildDaoColumnMap(rows).find(",TRANSVOUCHS.TVCODE-"), std::string::npos);
  CTransVouchRec head;
  Load(head, rows);
  EXPECT_EQ(head.TVCode, "T1");
  EXPECT_EQ(head.updatetime, "H");
  EXPECT_EQ(head.Memo, "head");
  CTransVouchsRec line;
  LoadDao(line, rows);
  EXPECT_EQ(line.IDKey, "L1");
  EXPECT_EQ(line.TVCode, "T1");
  EXPECT_EQ(line.updatetime, "L");
  EXPECT_EQ(line.Qty, 2.5);
}

TEST_F(RecordDb, PlainNamesComeBeforeQualifiedOnesAndFirstBeforeLater) {
  m_dao.Execute("INSERT INTO CurrentStock (CompCode, WhCode, InvCode, Qty) VALUES ('001', 'W', 'I', 7)");
  CDaoRecordset rows(&m_dao);
  // Three columns compete for Qty: the qualified one holds 1, the first plain one 7 and the second
  // plain one 3. The load must give 7.
  rows.Open(DaoOpenType::Snapshot,
            "SELECT 1 AS \"CURRENTSTOCK.QTY\", Qty + 0 AS Qty, 3 AS Qty, 'x' AS \"CURRENTSTOCKS.INVCODE\" "
            "FROM CurrentStock");
  ASSERT_EQ(BuildDaoColumnMap(rows), ",CURRENTSTOCK.QTY-000,QTY-001,QTY-002,CURRENTSTOCKS.INVCODE-003,");
  CCurrentStockRec stock;
  stock.InvCode = "kept";
  Load(stock, rows);
  EXPECT_EQ(stock.Qty, 7);
  EXPECT_EQ(stock.InvCode, "kept") << "another table's qualified name";
}

TEST_F(RecordDb, MonthEndSumsLoadIntoAnIssueLine) {
  m_dao.Execute("INSERT INTO RecordOuts (IDKey, WhCode, InvCode, Qty, UnitCost) VALUES ('1', 'W', 'I', 2, 3)");
  m_dao.Execute("INSERT INTO RecordOuts (IDKey, WhCode, InvCode, Qty, UnitCost) VALUES ('2', 'W', 'I', 4, 5)");
  CDaoRecordset rows(&m_dao);
  // The aliases give the sums the names of record columns, which is how the load finds them.
  rows.Open(DaoOpenType::Snapshot,
            "SELECT WhCode, InvCode, SUM(Qty) AS Qty, SUM(Qty * UnitCost) AS Price FROM RecordOuts "
            "GROUP BY WhCode, InvCode");
  CRecordOutsRec sums;
  sums.IDKey = "kept";
  Load(sums, rows);
  EXPECT_EQ(sums.WhCode, "W");
  EXPECT_EQ(sums.InvCode, "I");
  EXPECT_EQ(sums.Qty, 6);
  // 2 * 3 + 4 * 5 = 26, summed per row; multiplying the summed quantity by a cost would give
  // another number.
  EXPECT_EQ(sums.Price, 26);
  // IDKey is not in the query, so the load leaves the preset value.
  EXPECT_EQ(sums.IDKey, "kept");
}

class RecordOdbc : public record_test::RecordOdbcTest {};

TEST_P(RecordOdbc, EveryStockRecordIsInsertedAndUpdatedByItsStatements) {
  ForEachRecord<StockRecordTypes>([&]<class Rec>() {
    SCOPED_TRACE(Rec::Layout().Table().name);
    InsertAndUpdate<Rec>();
  });
}

TEST_P(RecordOdbc, EveryDocumentRecordIsInsertedAndUpdatedByItsStatements) {
  ForEachRecord<DocumentRecordTypes>([&]<class Rec>() {
    SCOPED_TRACE(Rec::Layout().Table().name);
    InsertAndUpdate<Rec>();
  });
}

TEST_P(RecordOdbc, EmptyKeyPartsFindTheRowThatTheInsertStored) {
  // The insert writes the empty colour, strength and size as ' ', the update
  // compares them with ''; the update still reaches the row.
  CCurrentStocksRec stock;
  stock.CompCode = "001";
  stock.WhCode = "W";
  stock.InvCode = "I";
  m_db.ExecuteSQL(stock.BuildInsertSql("CurrentStocks"));
  stock.Qty1 = 4.5;
  m_db.ExecuteSQL(stock.BuildUpdateSql("CurrentStocks"));
  // An UPDATE that matches no row is no SQL error; a missed row would show only here, as a Qty1
  // without the 4.5.
  EXPECT_EQ(LoadedBody<CCurrentStocksRec>("SELECT * FROM CurrentStocks"), BodyOf(stock));
}

TEST_P(RecordOdbc, LoadOdbcTakesPlainNamesOnly) {
  m_db.ExecuteSQL("INSERT INTO TransVouchs (IDKey, TVCode, Qty) VALUES ('L1', 'T1', 2.5)");
  CRecordset result(&m_db);
  result.Open("SELECT TVCode AS \"TRANSVOUCHS.TVCODE\", Qty, IDKey FROM TransVouchs");
  // If the driver strips the prefix, the column arrives as plain TVCODE and would rightly load, so
  // the check below would have nothing to prove.
  if (BuildOdbcColumnMap(result).find(",TRANSVOUCHS.TVCODE-") == std::string::npos) {
    GTEST_SKIP() << "this driver reports the name without its table part";
  }
  CTransVouchsRec line;
  line.TVCode = "kept";
  LoadOdbc(line, result);
  // Unlike the DAO load of the joined tables, the ODBC load passes over even its own table's
  // qualified name.
  EXPECT_EQ(line.TVCode, "kept");
  EXPECT_EQ(line.Qty, 2.5);
  EXPECT_EQ(line.IDKey, "L1");
}

// Each TEST_P above runs once per source, with the source's name as the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Sources, RecordOdbc, testing::Values(Source::Sqlite, Source::Postgres),
                         record_test::SourceName);

}  // namespace
