#pragma once
// Fixtures of the record tests against real databases made from the generated
// schema, for any record class: a SQLite file written, sought and edited
// through the DAO layer and read through the SQLite ODBC driver, and the
// statements of the ODBC saves run on SQLite and on PostgreSQL.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "msg/TextHelpers.h"
#include "platform/Dao.h"
#include "platform/Odbc.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "records/RecordTestUtil.h"

namespace record_test {

// The first key part, a text in every table.
template <class Rec>
std::string& FirstKeyText(Rec& record) {
  return record.*std::get<std::string CMsgHeader::*>(Rec::Layout().Key()[0]->member);
}

// The key values of a record in key order: texts and whole numbers.
template <class Rec>
std::vector<CDbValue> KeyValues(const Rec& record) {
  std::vector<CDbValue> values;
  for (const RecordColumn* c : Rec::Layout().Key()) {
    if (auto text = std::get_if<std::string CMsgHeader::*>(&c->member)) values.push_back(CDbValue::Text(record.**text));
    else values.push_back(CDbValue::Long(record.*std::get<int32_t CMsgHeader::*>(c->member)));
  }
  return values;
}

// " WHERE K1 = v1 AND ..." over the key of a record (texts without quotes in them).
template <class Rec>
std::string WhereKey(const Rec& record) {
  std::string where;
  const std::vector<CDbValue> values = KeyValues(record);
  for (std::size_t i = 0; i < values.size(); ++i) {
    where += (i == 0 ? " WHERE " : " AND ") + std::string(Rec::Layout().Key()[i]->column->name) + " = ";
    where += values[i].kind == CDbValue::Kind::Text ? "'" + values[i].text + "'" : FormatInt(values[i].whole);
  }
  return where;
}

template <class Rec>
std::string SelectAll(const std::string& where = "") {
  return std::string("SELECT * FROM ") + Rec::Layout().Table().name + where;
}

// The DAO layer and the SQLite ODBC driver on one fresh file.
class AnyKeyDaoTest : public testing::Test {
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

  // A save as the DAO account set and the table cache write a row: found by
  // SeekKey on the key index, or by a query where the table has no SeekKey;
  // then AddNew and PutFields through the virtual slot, or Edit and
  // PutNonKeyFields.
  template <class Rec>
  void Save(const Rec& record) {
    CDaoRecordset rows(&m_dao);
    bool found;
    if constexpr (Rec::kHasSeekKey) {
      rows.Open(DaoOpenType::Table, Rec::Layout().Table().name);
      rows.SetCurrentIndex(kPrimaryKeyIndex);
      found = record_ops::SeekKey(Rec::Layout(), rows, KeyValues(record)) == 1;
    } else {
      rows.Open(DaoOpenType::Dynaset, SelectAll<Rec>(WhereKey(record)));
      found = !rows.IsEOF();
    }
    Rec copy(record);
    if (found) {
      rows.Edit();
      copy.PutNonKeyFields(rows);
    } else {
      rows.AddNew();
      static_cast<CMsgHeader&>(copy).PutFields(rows);
    }
    rows.Update();
  }

  // The filled record saved, sought and loaded; saved again with other
  // values, which edits the row; then saved back and read over ODBC. The
  // filled record's row stays in the table.
  template <class Rec>
  void SaveSeekAndLoad() {
    const Rec filled = FilledRecord<Rec>();
    Save(filled);
    EXPECT_EQ(LoadedBody<Rec>(SelectAll<Rec>()), BodyOf(filled));

    if constexpr (Rec::kHasSeekKey) {
      CDaoRecordset rows(&m_dao);
      rows.Open(DaoOpenType::Table, Rec::Layout().Table().name);
      rows.SetCurrentIndex(kPrimaryKeyIndex);
      Rec other = filled;
      FirstKeyText(other) += "x";
      EXPECT_EQ(record_ops::SeekKey(Rec::Layout(), rows, KeyValues(other)), 0) << "a key that no row has";
      ASSERT_EQ(record_ops::SeekKey(Rec::Layout(), rows, KeyValues(filled)), 1);
      Rec found;
      found.LoadDao(rows);
      EXPECT_EQ(BodyOf(found), BodyOf(filled));
    }

    const Rec changed = ChangedRecord<Rec>();
    Save(changed);
    EXPECT_EQ(LoadedBody<Rec>(SelectAll<Rec>()), BodyOf(changed)) << "a second save of the key edits the row";
    Save(filled);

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

inline std::string SourceName(const testing::TestParamInfo<Source>& info) {
  return info.param == Source::Sqlite ? "Sqlite" : "Postgres";
}

class RecordSourceTest : public testing::TestWithParam<Source> {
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

  // The body of the first row of a query, loaded over ODBC.
  template <class Rec>
  std::string LoadedBody(const std::string& sql) {
    CRecordset result(&m_db);
    result.Open(sql);
    EXPECT_FALSE(result.IsEOF()) << sql;
    Rec record;
    record.LoadOdbc(result);
    return BodyOf(record);
  }

  // The filled record inserted, then updated with other values, under a key
  // with a quote in it.
  template <class Rec>
  void InsertAndUpdate() {
    const std::string table = Rec::Layout().Table().name;
    Rec filled = FilledRecord<Rec>();
    FirstKeyText(filled) = "O'1";
    m_db.ExecuteSQL(filled.BuildInsertSql(table));
    const std::string where = std::string(" WHERE ") + Rec::Layout().Key()[0]->column->name + " = 'O''1'";
    // An empty text is stored as ' ' and packs as nothing again.
    EXPECT_EQ(LoadedBody<Rec>(SelectAll<Rec>(where)), BodyOf(filled));
    Rec changed = ChangedRecord<Rec>();
    FirstKeyText(changed) = "O'1";
    m_db.ExecuteSQL(changed.BuildUpdateSql(table));
    EXPECT_EQ(LoadedBody<Rec>(SelectAll<Rec>(where)), BodyOf(changed));
  }

  CDatabase m_db;
};

}  // namespace record_test
