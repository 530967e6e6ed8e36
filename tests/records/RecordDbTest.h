#pragma once
// Fixtures of the record tests against real databases made from the generated
// schema: a SQLite file written and read through the DAO layer and read through
// the SQLite ODBC driver, and the statements of the ODBC saves run on SQLite
// and on PostgreSQL. Each works on any record class through its layout.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Dao.h"
#include "platform/Odbc.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "records/RecordTestUtil.h"

namespace record_test {

// A record with the key of filled and other values in every non-key column.
template <class Rec>
Rec ChangedRecord(const Rec& filled) {
  Rec changed;
  for (std::size_t i = 0; i < Rec::Layout().Key().size(); ++i) {
    KeyText(changed, i) = KeyText(const_cast<Rec&>(filled), i);
  }
  changed.updatetime = "20261217-08:00:00";
  return changed;
}

// "SELECT * FROM T WHERE k1 = 'v1' AND ..." over every key part of the record.
template <class Rec>
std::string SelectByKey(const Rec& record) {
  std::string sql = std::string("SELECT * FROM ") + Rec::Layout().Table().name;
  for (std::size_t i = 0; i < Rec::Layout().Key().size(); ++i) {
    sql += i == 0 ? " WHERE " : " AND ";
    sql += std::string(Rec::Layout().Key()[i]->column->name) + " = '";
    for (char c : KeyText(const_cast<Rec&>(record), i)) sql += c == '\'' ? std::string("''") : std::string(1, c);
    sql += "'";
  }
  return sql;
}

template <class Rec>
std::string SelectAll() {
  return std::string("SELECT * FROM ") + Rec::Layout().Table().name;
}

// SeekKey as a caller writes it: one argument per key part.
template <class Rec, std::size_t... Index>
int SeekParts(CDaoRecordset& table, const std::vector<std::string>& key, std::index_sequence<Index...>) {
  return Rec::SeekKey(table, key[Index]...);
}
template <class Rec>
int Seek(CDaoRecordset& table, const std::vector<std::string>& key) {
  switch (key.size()) {
    case 1: return SeekParts<Rec>(table, key, std::make_index_sequence<1>());
    case 2: return SeekParts<Rec>(table, key, std::make_index_sequence<2>());
    case 3: return SeekParts<Rec>(table, key, std::make_index_sequence<3>());
    case 6: return SeekParts<Rec>(table, key, std::make_index_sequence<6>());
  }
  ADD_FAILURE() << "no seek of " << key.size() << " parts";
  return 0;
}

// The DAO layer and the SQLite ODBC driver on one fresh file.
class RecordDaoTest : public testing::Test {
 protected:
  void SetUp() override {
    m_dsn = OdbcTestEnv::Get().FreshSqliteDsn();
    m_dao.Create(OdbcTestEnv::Get().Dir() + "/odbc.db");
    CreateMissingTables(m_dao, RecordSchemas());
  }
  void TearDown() override { m_dao.Close(); }

  // The body of the first row of a query, loaded over DAO into record.
  template <class Rec>
  std::string LoadedBody(const std::string& sql, Rec record = Rec()) {
    CDaoRecordset rows(&m_dao);
    rows.Open(DaoOpenType::Snapshot, sql);
    EXPECT_FALSE(rows.IsEOF()) << sql;
    record.Load(rows);
    return BodyOf(record);
  }

  // Stands rows on the record's row (its first key part followed by suffix)
  // as the table cache seeks it, or by a query for a table that it does not
  // seek; false when there is none.
  template <class Rec>
  bool FindRow(CDaoRecordset& rows, const Rec& record, const std::string& suffix = "") {
    Rec sought = record;
    KeyText(sought, 0) += suffix;
    if constexpr (Rec::kHasSeekKey) {
      rows.Open(DaoOpenType::Table, Rec::Layout().Table().name);
      rows.SetCurrentIndex(kPrimaryKeyIndex);
      std::vector<std::string> key;
      for (std::size_t i = 0; i < Rec::Layout().Key().size(); ++i) key.push_back(KeyText(sought, i));
      return Seek<Rec>(rows, key) == 1;
    } else {
      rows.Open(DaoOpenType::Dynaset, SelectByKey(sought));
      return !rows.IsEOF();
    }
  }

  // A save as the DAO account set and the table cache write a row: AddNew
  // and PutFields through the virtual slot, or Edit and PutNonKeyFields.
  template <class Rec>
  void SaveOverDao(const Rec& record) {
    CDaoRecordset rows(&m_dao);
    Rec copy(record);
    if (FindRow(rows, record)) {
      rows.Edit();
      copy.PutNonKeyFields(rows);
    } else {
      rows.AddNew();
      static_cast<CMsgHeader&>(copy).PutFields(rows);
    }
    rows.Update();
  }

  // The filled record saved, found and loaded over DAO, saved again with
  // other values, and read back through the ODBC driver.
  template <class Rec>
  void SaveFindAndLoad() {
    const Rec filled = FilledRecord<Rec>();
    SaveOverDao(filled);
    EXPECT_EQ(LoadedBody<Rec>(SelectAll<Rec>()), BodyOf(filled));
    {
      CDaoRecordset rows(&m_dao);
      EXPECT_FALSE(FindRow(rows, filled, "x")) << "a key that no row has";
    }
    {
      CDaoRecordset rows(&m_dao);
      ASSERT_TRUE(FindRow(rows, filled));
      Rec found;
      found.LoadDao(rows);
      EXPECT_EQ(BodyOf(found), BodyOf(filled));
    }
    // A second save of the key edits the row: every non-key column changes.
    const Rec changed = ChangedRecord(filled);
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

inline std::string SourceName(const testing::TestParamInfo<Source>& info) {
  return info.param == Source::Sqlite ? "Sqlite" : "Postgres";
}

class RecordOdbcTest : public testing::TestWithParam<Source> {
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

  // The filled record, with a quote in its key, inserted and then updated
  // with other values by the statements of its class.
  template <class Rec>
  void InsertAndUpdate() {
    const std::string table = Rec::Layout().Table().name;
    Rec filled = FilledRecord<Rec>();
    KeyText(filled, 0) = "O'1";
    m_db.ExecuteSQL(filled.BuildInsertSql(table));
    // An empty text is stored as ' ' and packs as nothing again.
    EXPECT_EQ(LoadedBody<Rec>(SelectByKey(filled)), BodyOf(filled));
    const Rec changed = ChangedRecord(filled);
    m_db.ExecuteSQL(changed.BuildUpdateSql(table));
    EXPECT_EQ(LoadedBody<Rec>(SelectByKey(filled)), BodyOf(changed));
  }

  CDatabase m_db;
};

}  // namespace record_test
