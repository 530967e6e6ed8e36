#pragma once
// Fixtures of the record tests against real databases made from the generated
// schema, for records of any key shape (texts, whole numbers and doubles, one
// to six parts, with or without SeekKey):
// - RecordDaoFixture: a fresh SQLite file opened through the DAO layer, also
//   reachable through the SQLite ODBC driver;
// - RecordOdbcFixture: a fresh ODBC source, SQLite or PostgreSQL by parameter.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/Dao.h"
#include "platform/Odbc.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "records/RecordTestUtil.h"

namespace record_test {

// A record with the key of another and every other column new, but for a
// time stamp: saving it over the other changes every non-key column.
template <class Rec>
Rec SameKeyNewValues(const Rec& other) {
  Rec changed;
  for (const RecordColumn* key : Rec::Layout().Key()) {
    std::visit([&](auto member) { changed.*member = other.*member; }, key->member);
  }
  changed.updatetime = "20261217-08:00:00";
  return changed;
}

// The key values of a record in key order, as SeekKey passes them on.
template <class Rec>
std::vector<CDbValue> KeyValues(const Rec& record) {
  std::vector<CDbValue> values;
  for (const RecordColumn* key : Rec::Layout().Key()) {
    std::visit([&](auto member) { values.push_back(record_ops::KeyValue(record.*member)); }, key->member);
  }
  return values;
}

// The first key part, a text in every table.
template <class Rec>
std::string& FirstKeyText(Rec& record) {
  return record.*std::get<std::string CMsgHeader::*>(Rec::Layout().Key()[0]->member);
}

template <class Rec>
std::string SelectAll(const std::string& where = "") {
  return std::string("SELECT * FROM ") + Rec::Layout().Table().name + where;
}

template <class Rec>
std::string SelectWhereFirstKey(const std::string& quotedValue) {
  return SelectAll<Rec>(std::string(" WHERE ") + Rec::Layout().Key()[0]->column->name + " = " + quotedValue);
}

class RecordDaoFixture : public testing::Test {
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

  // Puts rows on the record's key: a seek on the key index, or for a table
  // without SeekKey a query on its one key column.
  template <class Rec>
  bool Find(CDaoRecordset& rows, const Rec& record) {
    if constexpr (Rec::kHasSeekKey) {
      rows.Open(DaoOpenType::Table, Rec::Layout().Table().name);
      rows.SetCurrentIndex(kPrimaryKeyIndex);
      return record_ops::SeekKey(Rec::Layout(), rows, KeyValues(record)) == 1;
    } else {
      Rec copy(record);
      rows.Open(DaoOpenType::Dynaset, SelectWhereFirstKey<Rec>("'" + FirstKeyText(copy) + "'"));
      return !rows.IsEOF();
    }
  }

  // A save as the DAO account set and the table cache write a row: AddNew
  // and PutFields through the virtual slot, or Edit and PutNonKeyFields.
  template <class Rec>
  void SaveOverDao(const Rec& record) {
    CDaoRecordset rows(&m_dao);
    Rec copy(record);
    if (Find(rows, record)) {
      rows.Edit();
      copy.PutNonKeyFields(rows);
    } else {
      rows.AddNew();
      static_cast<CMsgHeader&>(copy).PutFields(rows);
    }
    rows.Update();
  }

  // A filled record saved, found by its key (and not by another), edited by
  // a second save, and read back over DAO and through the ODBC driver.
  template <class Rec>
  void SaveSeekAndLoad() {
    const Rec filled = FilledRecord<Rec>();
    SaveOverDao(filled);
    EXPECT_EQ(LoadedBody<Rec>(SelectAll<Rec>()), BodyOf(filled));
    {
      CDaoRecordset rows(&m_dao);
      ASSERT_TRUE(Find(rows, filled));
      Rec found;
      found.LoadDao(rows);
      EXPECT_EQ(BodyOf(found), BodyOf(filled));
      Rec other(filled);
      FirstKeyText(other) += "x";
      CDaoRecordset none(&m_dao);
      EXPECT_FALSE(Find(none, other)) << "a key that no row has";
    }
    const Rec changed = SameKeyNewValues(filled);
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

enum class Source { Sqlite, Postgres };

inline std::string SourceName(const testing::TestParamInfo<Source>& info) {
  return info.param == Source::Sqlite ? "Sqlite" : "Postgres";
}

// The saves of an ODBC account set: the insert statement for a new key, the
// update statement for a stored one, on each kind of source.
class RecordOdbcFixture : public testing::TestWithParam<Source> {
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
    FirstKeyText(filled) = "O'1";
    m_db.ExecuteSQL(filled.BuildInsertSql(table));
    const std::string select = SelectWhereFirstKey<Rec>("'O''1'");
    // An empty text is stored as ' ' and packs as nothing again.
    EXPECT_EQ(LoadedBody<Rec>(select), BodyOf(filled));
    const Rec changed = SameKeyNewValues(filled);
    m_db.ExecuteSQL(changed.BuildUpdateSql(table));
    EXPECT_EQ(LoadedBody<Rec>(select), BodyOf(changed));
  }

  CDatabase m_db;
};

}  // namespace record_test
