#pragma once
// The record tests against real databases made from the generated schema,
// for records of any key shape (one to six parts; texts, whole numbers and
// doubles; with or without SeekKey):
// - DaoFile: a fresh SQLite file opened through the DAO layer, also reachable
//   through the SQLite ODBC driver; RecordDaoTest is its fixture;
// - OdbcSource: a fresh ODBC source, SQLite or PostgreSQL; RecordOdbcTest is
//   its fixture, with the kind of source as parameter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "db/RecordIo.h"
#include "msg/TextHelpers.h"
#include "platform/Dao.h"
#include "platform/Odbc.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "db/FieldAccess.h"
#include "records/RecordTexts.h"

namespace record_test {

// The first key part that is a text (the first part in all tables but a few
// whose key begins with a number); null where the key has no text.
template <class Rec>
std::string* FirstKeyText(Rec& record) {
  for (const RecordColumn* key : Rec::Layout().Key()) {
    if (auto text = std::get_if<std::string CMsgHeader::*>(&key->member)) return &(record.**text);
  }
  return nullptr;
}

// The key parts of a record in key order, as SeekKey passes them on; its
// first text part with `suffix` appended.
template <class Rec>
std::vector<CDbValue> KeyValues(const Rec& record, const std::string& suffix = "") {
  Rec sought(record);
  if (std::string* text = FirstKeyText(sought)) *text += suffix;
  std::vector<CDbValue> values;
  for (const RecordColumn* key : Rec::Layout().Key()) {
    std::visit([&](auto member) { values.push_back(record_ops::KeyValue(sought.*member)); }, key->member);
  }
  return values;
}

// " WHERE K1 = v1 AND ..." over the key of a record, quotes in texts doubled.
template <class Rec>
std::string WhereKey(const Rec& record, const std::string& suffix = "") {
  std::string where;
  const std::vector<CDbValue> values = KeyValues(record, suffix);
  for (std::size_t i = 0; i < values.size(); ++i) {
    where += (i == 0 ? " WHERE " : " AND ") + std::string(Rec::Layout().Key()[i]->column->name) + " = ";
    if (values[i].kind == CDbValue::Kind::Long) {
      where += FormatInt(values[i].whole);
    } else if (values[i].kind == CDbValue::Kind::Double) {
      char number[32];
      std::snprintf(number, sizeof number, "%.17g", values[i].real);
      where += number;
    } else {
      where += "'";
      for (char c : values[i].text) where += c == '\'' ? std::string("''") : std::string(1, c);
      where += "'";
    }
  }
  return where;
}

template <class Rec>
std::string SelectAll(const std::string& where = "") {
  return std::string("SELECT * FROM ") + Rec::Layout().Table().name + where;
}

// A class whose SeekKey a caller can call with a text (a table that the
// table cache seeks).
template <class Rec>
concept Seekable = requires(CDaoRecordset& rows) {
  SeekKey<Rec>(rows, std::string());
};

template <class Rec, std::size_t... Part>
int SeekTextParts(CDaoRecordset& table, const std::vector<CDbValue>& key, std::index_sequence<Part...>) {
  return SeekKey<Rec>(table, key[Part].text...);
}

// Seeks the key parts on a table recordset whose current index is the key:
// a key of texts as a caller writes it, one argument per part; other keys
// through the generic seek that SeekKey forwards to.
template <class Rec>
int Seek(CDaoRecordset& table, const std::vector<CDbValue>& key) {
  const bool texts =
      std::all_of(key.begin(), key.end(), [](const CDbValue& v) { return v.kind == CDbValue::Kind::Text; });
  if (texts) {
    switch (key.size()) {
      case 1: return SeekTextParts<Rec>(table, key, std::make_index_sequence<1>());
      case 2: return SeekTextParts<Rec>(table, key, std::make_index_sequence<2>());
      case 3: return SeekTextParts<Rec>(table, key, std::make_index_sequence<3>());
      case 4: return SeekTextParts<Rec>(table, key, std::make_index_sequence<4>());
      case 5: return SeekTextParts<Rec>(table, key, std::make_index_sequence<5>());
      case 6: return SeekTextParts<Rec>(table, key, std::make_index_sequence<6>());
    }
  }
  return record_io::SeekKey(Rec::Layout(), table, key);
}

// The first row of a query, loaded over ODBC.
template <class Rec>
Rec LoadedFirstRow(CDatabase& db, const std::string& sql) {
  CRecordset result(&db);
  result.Open(sql);
  EXPECT_FALSE(result.IsEOF()) << sql;
  Rec record;
  if (!result.IsEOF()) LoadOdbc(record, result);
  return record;
}

// A SQLite file with the schema of every built record, open in the DAO layer.
class DaoFile {
 public:
  DaoFile() {
    m_dsn = OdbcTestEnv::Get().FreshSqliteDsn();
    m_dao.Create(OdbcTestEnv::Get().Dir() + "/odbc.db");
    CreateMissingTables(m_dao, RecordSchemas());
  }
  ~DaoFile() { m_dao.Close(); }

  // The first row of a query, loaded over DAO.
  template <class Rec>
  Rec Loaded(const std::string& sql) {
    CDaoRecordset rows(&m_dao);
    rows.Open(DaoOpenType::Snapshot, sql);
    EXPECT_FALSE(rows.IsEOF()) << sql;
    Rec record;
    if (!rows.IsEOF()) Load(record, rows);
    return record;
  }

  template <class Rec>
  std::string LoadedBody(const std::string& sql) {
    return BodyOf(Loaded<Rec>(sql));
  }

  // The first row of a query, loaded over the SQLite ODBC driver.
  template <class Rec>
  Rec LoadedOverOdbc(const std::string& sql) {
    CDatabase odbc;
    odbc.Open(m_dsn, "", "");
    return LoadedFirstRow<Rec>(odbc, sql);
  }

  // Stands rows on the record's row (its first key text followed by suffix)
  // as the table cache seeks it on the key index, or by a query on the key
  // for a table without SeekKey; false when there is none.
  template <class Rec>
  bool Find(CDaoRecordset& rows, const Rec& record, const std::string& suffix = "") {
    if constexpr (Rec::kHasSeekKey) {
      rows.Open(DaoOpenType::Table, Rec::Layout().Table().name);
      rows.SetCurrentIndex(kPrimaryKeyIndex);
      return Seek<Rec>(rows, KeyValues(record, suffix)) == 1;
    } else {
      rows.Open(DaoOpenType::Dynaset, SelectAll<Rec>(WhereKey(record, suffix)));
      return !rows.IsEOF();
    }
  }

  // A save as the DAO account set and the table cache write a row: AddNew
  // and PutFields, or Edit and PutNonKeyFields.
  template <class Rec>
  void Save(const Rec& record) {
    CDaoRecordset rows(&m_dao);
    Rec copy(record);
    if (Find(rows, record)) {
      rows.Edit();
      PutNonKeyFields(copy, rows);
    } else {
      rows.AddNew();
      PutFields(copy, rows);
    }
    rows.Update();
  }

  // The filled record saved, found by its key (and not by another), edited
  // by a second save, and read back over DAO and through the ODBC driver.
  template <class Rec>
  void SaveSeekAndLoad() {
    const Rec filled = FilledRecord<Rec>();
    Save(filled);
    EXPECT_EQ(LoadedBody<Rec>(SelectAll<Rec>()), BodyOf(filled));
    {
      CDaoRecordset none(&m_dao);
      EXPECT_FALSE(Find(none, filled, "x")) << "a key that no row has";
      CDaoRecordset rows(&m_dao);
      ASSERT_TRUE(Find(rows, filled));
      Rec found;
      LoadDao(found, rows);
      EXPECT_EQ(BodyOf(found), BodyOf(filled));
    }
    // A second save of the key edits the row: every non-key column changes.
    const Rec changed = ChangedRecord(filled);
    Save(changed);
    EXPECT_EQ(LoadedBody<Rec>(SelectAll<Rec>()), BodyOf(changed));
    EXPECT_EQ(BodyOf(LoadedOverOdbc<Rec>(SelectAll<Rec>())), BodyOf(changed));
    Save(filled);
    EXPECT_EQ(BodyOf(LoadedOverOdbc<Rec>(SelectAll<Rec>())), BodyOf(filled));
  }

  CDaoDatabase& Dao() { return m_dao; }

 protected:
  std::string m_dsn;
  CDaoDatabase m_dao;
};

class RecordDaoTest : public testing::Test, public DaoFile {};

// A fresh ODBC source of either kind with the schema of every built record:
// the saves of an ODBC account set, the insert statement for a new key and
// the update statement for a stored one.
class OdbcSource {
 public:
  OdbcSource() = default;
  explicit OdbcSource(bool postgres) { Open(postgres); }
  ~OdbcSource() {
    if (m_db.IsOpen()) m_db.Close();
    OdbcTestEnv::Get().DropPostgresDatabase();
  }

  // False when PostgreSQL was asked for and no server runs.
  bool Open(bool postgres) {
    OdbcTestEnv::Login login = OdbcTestEnv::Get().FreshSource(postgres);
    if (login.dsn.empty()) return false;
    m_db.Open(login.dsn, login.user, login.password);
    CreateMissingTables(m_db, RecordSchemas());
    return true;
  }
  bool Ok() { return m_db.IsOpen(); }

  template <class Rec>
  Rec Loaded(const std::string& sql) {
    return LoadedFirstRow<Rec>(m_db, sql);
  }

  template <class Rec>
  std::string LoadedBody(const std::string& sql) {
    return BodyOf(Loaded<Rec>(sql));
  }

  // The filled record, with a quote in its first key text, inserted and then updated
  // with other values by the statements of its class.
  template <class Rec>
  void InsertAndUpdate() {
    const std::string table = Rec::Layout().Table().name;
    Rec filled = FilledRecord<Rec>();
    if (std::string* text = FirstKeyText(filled)) *text = "O'1";
    m_db.ExecuteSQL(filled.BuildInsertSql(table));
    // An empty text is stored as ' ' and packs as nothing again.
    EXPECT_EQ(LoadedBody<Rec>(SelectAll<Rec>(WhereKey(filled))), BodyOf(filled));
    const Rec changed = ChangedRecord(filled);
    m_db.ExecuteSQL(changed.BuildUpdateSql(table));
    EXPECT_EQ(LoadedBody<Rec>(SelectAll<Rec>(WhereKey(changed))), BodyOf(changed));
  }

  CDatabase& Db() { return m_db; }

 protected:
  CDatabase m_db;
};

enum class Source { Sqlite, Postgres };

inline std::string SourceName(const testing::TestParamInfo<Source>& info) {
  return info.param == Source::Sqlite ? "Sqlite" : "Postgres";
}

class RecordOdbcTest : public testing::TestWithParam<Source>, public OdbcSource {
 protected:
  void SetUp() override {
    if (!Open(GetParam() == Source::Postgres))
      GTEST_SKIP() << "TALLY_PG_PORT not set: scripts/test.sh starts a PostgreSQL server";
  }
};

}  // namespace record_test
