#pragma once
// The records against real databases made from the generated schema, for
// every group of record classes: a save, seek and load through the DAO layer
// on a SQLite file, read back through the SQLite ODBC driver, and the
// statements of the ODBC saves run on SQLite and on PostgreSQL. A group's
// test derives its own fixtures from these and runs them over its classes.
#include <gtest/gtest.h>

#include "msg/FieldAccess.h"
#include "platform/Dao.h"
#include "platform/Odbc.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "records/RecordTestUtil.h"

namespace record_test {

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
class RecordDbFixture : public testing::Test {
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

// The saves of an ODBC account set: the insert statement for a new key, the
// update statement for a stored one, on each kind of source.
enum class Source { Sqlite, Postgres };

class GroupOdbcFixture : public testing::TestWithParam<Source> {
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

inline std::string SourceName(const testing::TestParamInfo<Source>& info) {
  return info.param == Source::Sqlite ? "Sqlite" : "Postgres";
}

}  // namespace record_test
