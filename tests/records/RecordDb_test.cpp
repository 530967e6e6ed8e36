// The records against real databases made from the generated schema: a SQLite
// file written and sought through the DAO layer and read through the SQLite
// ODBC driver, and the statements of the ODBC saves run on SQLite and on
// PostgreSQL.
#include <gtest/gtest.h>

#include "msg/FieldAccess.h"
#include "platform/Dao.h"
#include "platform/Odbc.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "records/RecordTestUtil.h"
#include "records/StockRecordList.h"

namespace {

using record_test::BodyOf;
using record_test::ChangedRecord;
using record_test::FilledRecord;
using record_test::KeyText;

// SeekKey as a caller writes it: one argument per key part.
template <class Rec>
int Seek(CDaoRecordset& table, const Rec& record, const std::string& suffix = "") {
  auto k = [&](std::size_t part) { return KeyText(const_cast<Rec&>(record), part) + suffix; };
  switch (Rec::Layout().Key().size()) {
    case 1: return Rec::SeekKey(table, k(0));
    case 3: return Rec::SeekKey(table, k(0), k(1), k(2));
    case 6: return Rec::SeekKey(table, k(0), k(1), k(2), k(3), k(4), k(5));
  }
  ADD_FAILURE() << "no seek of " << Rec::Layout().Key().size() << " parts";
  return 0;
}

template <class Rec>
std::string SelectAll(const std::string& where = "") {
  return std::string("SELECT * FROM ") + Rec::Layout().Table().name + where;
}

// The DAO layer and the SQLite ODBC driver on one fresh file.
class RecordDb : public testing::Test {
 protected:
  void SetUp() override {
    m_dsn = OdbcTestEnv::Get().FreshSqliteDsn();
    m_dao.Create(OdbcTestEnv::Get().Dir() + "/odbc.db");
    CreateMissingTables(m_dao, RecordSchemas());
  }
  void TearDown() override { m_dao.Close(); }

  // The body of the first row of a query, loaded over DAO.
  template <class Rec>
  std::string LoadedBody(const std::string& sql) {
    CDaoRecordset rows(&m_dao);
    rows.Open(DaoOpenType::Snapshot, sql);
    EXPECT_FALSE(rows.IsEOF()) << sql;
    Rec record;
    record.Load(rows);
    return BodyOf(record);
  }

  // A save as the DAO account set and the table cache write a row: AddNew
  // and PutFields through the virtual slot, or Edit and PutNonKeyFields.
  template <class Rec>
  void SaveOverDao(const Rec& record) {
    CDaoRecordset rows(&m_dao);
    bool found;
    if constexpr (Rec::kHasSeekKey) {
      rows.Open(DaoOpenType::Table, Rec::Layout().Table().name);
      rows.SetCurrentIndex(kPrimaryKeyIndex);
      found = Seek(rows, record) == 1;
    } else {
      const std::string key = KeyText(const_cast<Rec&>(record), 0);
      rows.Open(DaoOpenType::Dynaset, SelectAll<Rec>(" WHERE IDKey = '" + key + "'"));
      found = !rows.IsEOF();
    }
    if (found) {
      rows.Edit();
      Rec(record).PutNonKeyFields(rows);
    } else {
      rows.AddNew();
      Rec copy(record);
      static_cast<CMsgHeader&>(copy).PutFields(rows);
    }
    rows.Update();
  }

  template <class Rec>
  void SaveSeekAndLoad() {
    const Rec filled = FilledRecord<Rec>();
    const std::string table = Rec::Layout().Table().name;
    SaveOverDao(filled);
    EXPECT_EQ(LoadedBody<Rec>(SelectAll<Rec>()), BodyOf(filled));

    if constexpr (Rec::kHasSeekKey) {
      CDaoRecordset rows(&m_dao);
      rows.Open(DaoOpenType::Table, table);
      rows.SetCurrentIndex(kPrimaryKeyIndex);
      EXPECT_EQ(Seek(rows, filled, "x"), 0) << "a key that no row has";
      ASSERT_EQ(Seek(rows, filled), 1);
      Rec found;
      found.LoadDao(rows);
      EXPECT_EQ(BodyOf(found), BodyOf(filled));
    }

    // A second save of the key edits the row: every non-key column changes.
    const Rec changed = ChangedRecord<Rec>();
    SaveOverDao(changed);
    EXPECT_EQ(LoadedBody<Rec>(SelectAll<Rec>()), BodyOf(changed));
    SaveOverDao(filled);

    CDatabase odbc;
    odbc.Open(m_dsn, "", "");
    CRecordset result(&odbc);
    result.Open(SelectAll<Rec>());
    ASSERT_FALSE(result.IsEOF());
    Rec loaded;
    loaded.LoadOdbc(result);
    EXPECT_EQ(BodyOf(loaded), BodyOf(filled));
  }

  std::string m_dsn;
  CDaoDatabase m_dao;
};

TEST_F(RecordDb, SchemaHoldsEveryBuiltTableInRecordOrder) {
  for (const BuiltRecord& record : BuiltRecords()) {
    ASSERT_TRUE(m_dao.HasTable(record.table)) << record.table;
    CDaoRecordset rows(&m_dao);
    rows.Open(DaoOpenType::Snapshot, std::string("SELECT * FROM ") + record.table);
    const auto& columns = record.layout().Columns();
    ASSERT_EQ(rows.GetFieldCount(), static_cast<int>(columns.size())) << record.table;
    for (std::size_t i = 0; i < columns.size(); ++i) EXPECT_EQ(rows.GetFieldName(i), columns[i].column->name);
  }
  EXPECT_EQ(CreateMissingTables(m_dao, RecordSchemas()), 0) << "a second run finds every table";
}

TEST_F(RecordDb, EveryStockRecordIsSavedSoughtAndLoaded) {
  ForEachStockRecord([&]<class Rec>() {
    SCOPED_TRACE(Rec::Layout().Table().name);
    SaveSeekAndLoad<Rec>();
  });
}

TEST_F(RecordDb, KeyTextsAreFoundWithoutRegardToCase) {
  CCurrentStockRec stock;
  stock.CompCode = "001";
  stock.WhCode = "W1";
  stock.InvCode = "abc";
  SaveOverDao(stock);
  CDaoRecordset rows(&m_dao);
  rows.Open(DaoOpenType::Table, "CurrentStock");
  rows.SetCurrentIndex(kPrimaryKeyIndex);
  EXPECT_EQ(CCurrentStockRec::SeekKey(rows, "001", "w1", "ABC"), 1);
  EXPECT_EQ(CCurrentStockRec::SeekKey(rows, "001", "W1", ""), 0);
}

TEST_F(RecordDb, LoadDaoTakesItsOwnTablesQualifiedNames) {
  m_dao.Execute("INSERT INTO TransVouch (TVCode, Memo, updatetime) VALUES ('T1', 'head', 'H')");
  m_dao.Execute("INSERT INTO TransVouchs (IDKey, TVCode, Qty, updatetime) VALUES ('L1', 'T1', 2.5, 'L')");
  CDaoRecordset rows(&m_dao);
  rows.Open(DaoOpenType::Snapshot,
            "SELECT * FROM TransVouch INNER JOIN TransVouchs ON TransVouch.TVCode = TransVouchs.TVCode");
  ASSERT_FALSE(rows.IsEOF());
  ASSERT_NE(BuildDaoColumnMap(rows).find(",TRANSVOUCHS.TVCODE-"), std::string::npos);
  CTransVouchRec head;
  head.Load(rows);
  EXPECT_EQ(head.TVCode, "T1");
  EXPECT_EQ(head.updatetime, "H");
  EXPECT_EQ(head.Memo, "head");
  CTransVouchsRec line;
  line.LoadDao(rows);
  EXPECT_EQ(line.IDKey, "L1");
  EXPECT_EQ(line.TVCode, "T1");
  EXPECT_EQ(line.updatetime, "L");
  EXPECT_EQ(line.Qty, 2.5);
}

TEST_F(RecordDb, PlainNamesComeBeforeQualifiedOnesAndFirstBeforeLater) {
  m_dao.Execute("INSERT INTO CurrentStock (CompCode, WhCode, InvCode, Qty) VALUES ('001', 'W', 'I', 7)");
  CDaoRecordset rows(&m_dao);
  rows.Open(DaoOpenType::Snapshot,
            "SELECT 1 AS \"CURRENTSTOCK.QTY\", Qty + 0 AS Qty, 3 AS Qty, 'x' AS \"CURRENTSTOCKS.INVCODE\" "
            "FROM CurrentStock");
  ASSERT_EQ(BuildDaoColumnMap(rows), ",CURRENTSTOCK.QTY-000,QTY-001,QTY-002,CURRENTSTOCKS.INVCODE-003,");
  CCurrentStockRec stock;
  stock.InvCode = "kept";
  stock.Load(rows);
  EXPECT_EQ(stock.Qty, 7);
  EXPECT_EQ(stock.InvCode, "kept") << "another table's qualified name";
}

TEST_F(RecordDb, MonthEndSumsLoadIntoAnIssueLine) {
  m_dao.Execute("INSERT INTO RecordOuts (IDKey, WhCode, InvCode, Qty, UnitCost) VALUES ('1', 'W', 'I', 2, 3)");
  m_dao.Execute("INSERT INTO RecordOuts (IDKey, WhCode, InvCode, Qty, UnitCost) VALUES ('2', 'W', 'I', 4, 5)");
  CDaoRecordset rows(&m_dao);
  rows.Open(DaoOpenType::Snapshot,
            "SELECT WhCode, InvCode, SUM(Qty) AS Qty, SUM(Qty * UnitCost) AS Price FROM RecordOuts "
            "GROUP BY WhCode, InvCode");
  CRecordOutsRec sums;
  sums.IDKey = "kept";
  sums.Load(rows);
  EXPECT_EQ(sums.WhCode, "W");
  EXPECT_EQ(sums.InvCode, "I");
  EXPECT_EQ(sums.Qty, 6);
  EXPECT_EQ(sums.Price, 26);
  EXPECT_EQ(sums.IDKey, "kept");
}

// The saves of an ODBC account set: the insert statement for a new key, the
// update statement for a stored one, on each kind of source.
enum class Source { Sqlite, Postgres };

class RecordOdbc : public testing::TestWithParam<Source> {
 protected:
  void SetUp() override {
    OdbcTestEnv::Login login = OdbcTestEnv::Get().FreshSource(GetParam() == Source::Postgres);
    if (login.dsn.empty()) GTEST_SKIP() << "TALLY_PG_PORT not set: scripts/test.sh starts a PostgreSQL server";
    m_db.Open(login.dsn, login.user, login.password);
    CreateMissingTables(m_db, RecordSchemas());
  }
  void TearDown() override {
    m_db.Close();
    OdbcTestEnv::Get().DropPostgresDatabase();
  }

  template <class Rec>
  std::string LoadedBody(const std::string& sql) {
    CRecordset result(&m_db);
    result.Open(sql);
    EXPECT_FALSE(result.IsEOF()) << sql;
    Rec record;
    record.LoadOdbc(result);
    return BodyOf(record);
  }

  template <class Rec>
  void InsertAndUpdate() {
    const std::string table = Rec::Layout().Table().name;
    Rec filled = FilledRecord<Rec>();
    KeyText(filled, 0) = "O'1";
    m_db.ExecuteSQL(filled.BuildInsertSql(table));
    const std::string where = std::string(" WHERE ") + Rec::Layout().Key()[0]->column->name + " = 'O''1'";
    // An empty text is stored as ' ' and packs as nothing again.
    EXPECT_EQ(LoadedBody<Rec>(SelectAll<Rec>(where)), BodyOf(filled));
    Rec changed = ChangedRecord<Rec>();
    KeyText(changed, 0) = "O'1";
    m_db.ExecuteSQL(changed.BuildUpdateSql(table));
    EXPECT_EQ(LoadedBody<Rec>(SelectAll<Rec>(where)), BodyOf(changed));
  }

  CDatabase m_db;
};

TEST_P(RecordOdbc, EveryStockRecordIsInsertedAndUpdatedByItsStatements) {
  ForEachStockRecord([&]<class Rec>() {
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
  EXPECT_EQ(LoadedBody<CCurrentStocksRec>("SELECT * FROM CurrentStocks"), BodyOf(stock));
}

TEST_P(RecordOdbc, LoadOdbcTakesPlainNamesOnly) {
  m_db.ExecuteSQL("INSERT INTO TransVouchs (IDKey, TVCode, Qty) VALUES ('L1', 'T1', 2.5)");
  CRecordset result(&m_db);
  result.Open("SELECT TVCode AS \"TRANSVOUCHS.TVCODE\", Qty, IDKey FROM TransVouchs");
  if (BuildOdbcColumnMap(result).find(",TRANSVOUCHS.TVCODE-") == std::string::npos) {
    GTEST_SKIP() << "this driver reports the name without its table part";
  }
  CTransVouchsRec line;
  line.TVCode = "kept";
  line.LoadOdbc(result);
  EXPECT_EQ(line.TVCode, "kept");
  EXPECT_EQ(line.Qty, 2.5);
  EXPECT_EQ(line.IDKey, "L1");
}

INSTANTIATE_TEST_SUITE_P(Sources, RecordOdbc, testing::Values(Source::Sqlite, Source::Postgres),
                         [](const auto& info) { return info.param == Source::Sqlite ? "Sqlite" : "Postgres"; });

}  // namespace
