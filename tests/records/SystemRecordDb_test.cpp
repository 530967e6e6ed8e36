// The system records against real databases made from the generated schema:
// saved, sought and loaded over DAO on a SQLite file, loaded through the SQLite
// ODBC driver, and stored by their own statements on SQLite and PostgreSQL.
// Their keys bring what the stock records lack: parts that are doubles
// (SortBy), keys of two parts, names in small letters, and no seek (Admin).
#include <gtest/gtest.h>

#include "msg/FieldAccess.h"
#include "platform/Dao.h"
#include "platform/Odbc.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "records/RecordTestUtil.h"
#include "records/SystemRecordList.h"

namespace {

using record_test::BodyOf;

template <class Rec>
Rec FilledRecord() {
  Rec record;
  record_test::Fill(record, Rec::Layout());
  return record;
}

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

template <class Rec>
std::string& FirstKeyText(Rec& record) {
  return record.*std::get<std::string CMsgHeader::*>(Rec::Layout().Key()[0]->member);
}

template <class Rec>
std::string SelectWhereFirstKey(const std::string& quotedValue) {
  return std::string("SELECT * FROM ") + Rec::Layout().Table().name + " WHERE " +
         Rec::Layout().Key()[0]->column->name + " = " + quotedValue;
}

class SystemRecordDb : public testing::Test {
 protected:
  void SetUp() override {
    m_dsn = OdbcTestEnv::Get().FreshSqliteDsn();
    m_dao.Create(OdbcTestEnv::Get().Dir() + "/odbc.db");
    CreateMissingTables(m_dao, RecordSchemas());
  }
  void TearDown() override { m_dao.Close(); }

  template <class Rec>
  std::string LoadedBody(const std::string& sql) {
    CDaoRecordset rows(&m_dao);
    rows.Open(DaoOpenType::Snapshot, sql);
    EXPECT_FALSE(rows.IsEOF()) << sql;
    Rec record;
    record.Load(rows);
    return BodyOf(record);
  }

  // Positions a table recordset on the record's key: a seek on the key index,
  // or for a table without SeekKey a query on its one key column.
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

  // A save as the DAO account set and the table cache write a row.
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

  template <class Rec>
  void SaveSeekAndLoad() {
    const Rec filled = FilledRecord<Rec>();
    const std::string selectAll = std::string("SELECT * FROM ") + Rec::Layout().Table().name;
    SaveOverDao(filled);
    EXPECT_EQ(LoadedBody<Rec>(selectAll), BodyOf(filled));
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
    EXPECT_EQ(LoadedBody<Rec>(selectAll), BodyOf(changed));
    SaveOverDao(filled);

    CDatabase odbc;
    odbc.Open(m_dsn, "", "");
    CRecordset result(&odbc);
    result.Open(selectAll);
    ASSERT_FALSE(result.IsEOF());
    Rec loaded;
    loaded.LoadOdbc(result);
    EXPECT_EQ(BodyOf(loaded), BodyOf(filled));
  }

  std::string m_dsn;
  CDaoDatabase m_dao;
};

TEST_F(SystemRecordDb, EverySystemRecordIsSavedSoughtAndLoaded) {
  ForEachSystemRecord([&]<class Rec>() {
    SCOPED_TRACE(Rec::Layout().Table().name);
    SaveSeekAndLoad<Rec>();
  });
}

TEST_F(SystemRecordDb, SortKeysAreSoughtWithTheirNumbers) {
  CSortByRec sort;
  sort.key1 = "a";
  sort.num1 = 1.25;
  sort.num3 = -0.1;
  sort.content1 = "first";
  SaveOverDao(sort);
  sort.num1 = 1.5;
  sort.content1 = "second";
  SaveOverDao(sort);
  CDaoRecordset rows(&m_dao);
  rows.Open(DaoOpenType::Table, "SortBy");
  rows.SetCurrentIndex(kPrimaryKeyIndex);
  ASSERT_EQ(CSortByRec::SeekKey(rows, "A", 1.25, "", 0.0, "", -0.1), 1);
  CSortByRec found;
  found.LoadDao(rows);
  EXPECT_EQ(found.content1, "first");
  EXPECT_EQ(CSortByRec::SeekKey(rows, "a", 1.5, "", 0.0, "", -0.1), 1);
  EXPECT_EQ(CSortByRec::SeekKey(rows, "a", 1.5, "", 0.0, "", 0.1), 0);
}

TEST_F(SystemRecordDb, UsersAndSettingsAreSoughtByTheirKeys) {
  CUserInfoRec user;
  user.userid = "u01";
  user.CompCode = "001";
  user.status = "正常";
  user.ListFlag = 1;
  SaveOverDao(user);
  CGlobalConfigRec mark;
  mark.mainid = CGlobalConfigRec::kInitMarkMainId;
  mark.subid = CGlobalConfigRec::kInitMarkSubId;
  mark.CompCode = CGlobalConfigRec::kInitMarkCompCode;
  mark.content = CGlobalConfigRec::kInitMarkContent;
  SaveOverDao(mark);

  CDaoRecordset users(&m_dao);
  users.Open(DaoOpenType::Table, "UserInfo");
  users.SetCurrentIndex(kPrimaryKeyIndex);
  ASSERT_EQ(CUserInfoRec::SeekKey(users, "U01", "001"), 1);
  CUserInfoRec found;
  found.Load(users);
  EXPECT_EQ(found.status, "正常");
  EXPECT_EQ(found.ListFlag, 1);
  EXPECT_EQ(CUserInfoRec::SeekKey(users, "u01", "002"), 0);

  CDaoRecordset settings(&m_dao);
  settings.Open(DaoOpenType::Table, "GlobalConfig");
  settings.SetCurrentIndex(kPrimaryKeyIndex);
  ASSERT_EQ(CGlobalConfigRec::SeekKey(settings, "X", "Y", "Z"), 1);
  CGlobalConfigRec loaded;
  loaded.Load(settings);
  EXPECT_EQ(loaded.content, "auto");
}

// The saves of an ODBC account set: the insert statement for a new key, the
// update statement for a stored one, on each kind of source.
enum class Source { Sqlite, Postgres };

class SystemRecordOdbc : public testing::TestWithParam<Source> {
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

TEST_P(SystemRecordOdbc, EverySystemRecordIsInsertedAndUpdatedByItsStatements) {
  ForEachSystemRecord([&]<class Rec>() {
    SCOPED_TRACE(Rec::Layout().Table().name);
    InsertAndUpdate<Rec>();
  });
}

TEST_P(SystemRecordOdbc, UpdateFindsSortKeysByTheirWrittenNumbers) {
  // The update's condition writes each number part with ten decimals: a key
  // stored from the same double is found again.
  CSortByRec sort;
  sort.key1 = "k";
  sort.num1 = 0.1;
  sort.num2 = 12345.6789;
  m_db.ExecuteSQL(sort.BuildInsertSql("SortBy"));
  sort.content4 = "changed";
  m_db.ExecuteSQL(sort.BuildUpdateSql("SortBy"));
  EXPECT_EQ(LoadedBody<CSortByRec>("SELECT * FROM SortBy"), BodyOf(sort));
}

INSTANTIATE_TEST_SUITE_P(Sources, SystemRecordOdbc, testing::Values(Source::Sqlite, Source::Postgres),
                         [](const auto& info) { return info.param == Source::Sqlite ? "Sqlite" : "Postgres"; });

}  // namespace
