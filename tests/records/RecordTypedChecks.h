#pragma once
// The checks that every record class passes, written once as a typed test
// suite: a test file lists its record classes and instantiates the suite
//   INSTANTIATE_TYPED_TEST_SUITE_P(Group, RecordClass, testing::Types<CARec, CBRec>);
// Each class is filled through its layout (record_test::Fill), so that one
// check serves every table: a round trip through a message, the width of each
// text, a save, seek and reload through a SQLite file (DAO layer) read back
// through the SQLite ODBC driver, and the insert and update statements run on
// SQLite and PostgreSQL through ODBC.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <vector>

#include "msg/FieldAccess.h"
#include "platform/Dao.h"
#include "platform/Odbc.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "records/RecordTestUtil.h"

namespace record_test {

// The key parts of a record in key order, texts with `suffix` appended.
template <class Rec>
std::vector<CDbValue> KeyValues(const Rec& record, const std::string& suffix = "") {
  std::vector<CDbValue> key;
  for (const RecordColumn* c : Rec::Layout().Key()) {
    if (auto text = std::get_if<std::string CMsgHeader::*>(&c->member)) {
      key.push_back(CDbValue::Text(record.**text + suffix));
    } else {
      key.push_back(CDbValue::Long(record.*std::get<int32_t CMsgHeader::*>(c->member)));
    }
  }
  return key;
}

// Seeks the key parts on a table recordset whose current index is the key.
template <class Rec>
int Seek(CDaoRecordset& table, const std::vector<CDbValue>& key) {
  return record_ops::SeekKey(Rec::Layout(), table, key);
}

// The condition that selects the record's row by its key.
template <class Rec>
std::string WhereKey(const Rec& record) {
  std::string where;
  const std::vector<CDbValue> key = KeyValues(record);
  for (std::size_t i = 0; i < key.size(); ++i) {
    where += (i == 0 ? " WHERE " : " AND ") + std::string(Rec::Layout().Key()[i]->column->name) + " = ";
    if (key[i].kind != CDbValue::Kind::Text) {
      where += std::to_string(key[i].whole);
      continue;
    }
    where += "'";
    for (char c : key[i].text) where += c == '\'' ? std::string("''") : std::string(1, c);
    where += "'";
  }
  return where;
}

template <class Rec>
std::string SelectAll(const std::string& where = "") {
  return std::string("SELECT * FROM ") + Rec::Layout().Table().name + where;
}

// The first row of a query, loaded over ODBC.
template <class Rec>
Rec LoadedFirstRow(CDatabase& db, const std::string& sql) {
  CRecordset result(&db);
  result.Open(sql);
  EXPECT_FALSE(result.IsEOF()) << sql;
  Rec record;
  if (!result.IsEOF()) record.LoadOdbc(result);
  return record;
}

// A SQLite file with the schema of every built record, open in the DAO layer.
class DaoSet {
 public:
  DaoSet() {
    m_dsn = OdbcTestEnv::Get().FreshSqliteDsn();
    m_dao.Create(OdbcTestEnv::Get().Dir() + "/odbc.db");
    CreateMissingTables(m_dao, RecordSchemas());
  }
  ~DaoSet() { m_dao.Close(); }

  // A save as the table cache writes a row: seek the key on the primary
  // index (a query on the key where the class has no SeekKey), then Edit and
  // PutNonKeyFields, or AddNew and PutFields.
  template <class Rec>
  void Save(const Rec& record) {
    CDaoRecordset rows(&m_dao);
    bool found;
    if constexpr (Rec::kHasSeekKey) {
      rows.Open(DaoOpenType::Table, Rec::Layout().Table().name);
      rows.SetCurrentIndex(kPrimaryKeyIndex);
      found = Seek<Rec>(rows, KeyValues(record)) == 1;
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

  // The first row of a query, loaded over DAO.
  template <class Rec>
  Rec Loaded(const std::string& sql) {
    CDaoRecordset rows(&m_dao);
    rows.Open(DaoOpenType::Snapshot, sql);
    EXPECT_FALSE(rows.IsEOF()) << sql;
    Rec record;
    if (!rows.IsEOF()) record.Load(rows);
    return record;
  }

  // The first row of a query, loaded over the SQLite ODBC driver.
  template <class Rec>
  Rec LoadedOverOdbc(const std::string& sql) {
    CDatabase odbc;
    odbc.Open(m_dsn, "", "");
    return LoadedFirstRow<Rec>(odbc, sql);
  }

  CDaoDatabase& Dao() { return m_dao; }

 private:
  std::string m_dsn;
  CDaoDatabase m_dao;
};

// A fresh ODBC source of either kind with the schema of every built record;
// Ok() is false when PostgreSQL was asked for and no server runs.
class OdbcSet {
 public:
  explicit OdbcSet(bool postgres) {
    OdbcTestEnv::Login login = OdbcTestEnv::Get().FreshSource(postgres);
    if (login.dsn.empty()) return;
    m_db.Open(login.dsn, login.user, login.password);
    CreateMissingTables(m_db, RecordSchemas());
  }
  ~OdbcSet() {
    if (m_db.IsOpen()) m_db.Close();
    OdbcTestEnv::Get().DropPostgresDatabase();
  }
  bool Ok() { return m_db.IsOpen(); }

  template <class Rec>
  Rec Loaded(const std::string& sql) {
    return LoadedFirstRow<Rec>(m_db, sql);
  }

  CDatabase& Db() { return m_db; }

 private:
  CDatabase m_db;
};

// `count` fields of a record body, each `field` and its 0x08.
inline std::string Repeat(int count, const std::string& field) {
  std::string out;
  for (int i = 0; i < count; ++i) out += field + F;
  return out;
}

// `count` values of a statement, each `value` and the ", " between them.
inline std::string RepeatValues(int count, const std::string& value) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? ", " : "") + value;
  return out;
}

// CheckLengths of a new record with one text set. The record class is named,
// never deduced: a member of a shared base would deduce the base.
template <class Rec>
std::function<int(const std::string&)> WithText(std::type_identity_t<std::string Rec::*> member) {
  return [member](const std::string& text) {
    Rec record;
    record.*member = text;
    return record.CheckLengths();
  };
}

// A text column and the width in bytes that its table gives it.
struct WidthCase {
  std::function<int(const std::string&)> checkWith;
  int width;
};

// The text at its width passes, one byte more fails.
inline void ExpectWidth(const WidthCase& c) {
  EXPECT_EQ(c.checkWith(std::string(c.width, 'w')), 1) << c.width;
  EXPECT_EQ(c.checkWith(std::string(c.width + 1, 'w')), 0) << c.width;
}

// A log of several thousand bytes, with double-byte characters and a quote.
inline std::string LongLog() {
  std::string log = "it's ";
  while (log.size() < 6000) log += "跟进记录 follow-up; ";
  return log;
}

// A text without a width, several thousand bytes long, through the body, a
// save over DAO and the statements over ODBC; empty, it is stored as " ".
template <class Rec>
void LogTravelsWhole(std::string Rec::*log) {
  Rec record = FilledRecord<Rec>();
  record.*log = LongLog();
  EXPECT_EQ(record.CheckLengths(), 1);
  CMsgPacket packet;
  record.Pack(packet);
  Rec unpacked;
  unpacked.Unpack(packet);
  EXPECT_EQ(unpacked.*log, LongLog());

  {
    DaoSet dao;
    dao.Save(record);
    EXPECT_EQ(dao.Loaded<Rec>(SelectAll<Rec>()).*log, LongLog());
  }
  for (bool postgres : {false, true}) {
    OdbcSet odbc(postgres);
    if (!odbc.Ok()) continue;
    const std::string table = Rec::Layout().Table().name;
    Rec empty = record;
    (empty.*log).clear();
    odbc.Db().ExecuteSQL(empty.BuildInsertSql(table));
    EXPECT_EQ(odbc.Loaded<Rec>(SelectAll<Rec>()).*log, " ") << "an empty log is stored as one blank";
    odbc.Db().ExecuteSQL(record.BuildUpdateSql(table));
    EXPECT_EQ(odbc.Loaded<Rec>(SelectAll<Rec>()).*log, LongLog()) << postgres;
  }
}

template <class Rec>
class RecordClass : public testing::Test {};

TYPED_TEST_SUITE_P(RecordClass);

TYPED_TEST_P(RecordClass, RoundTripsThroughAMessage) {
  using Rec = TypeParam;
  Rec filled = FilledRecord<Rec>();
  filled.msgtype = Rec::Layout().Table().code;
  filled.msgcode = "TS";
  filled.logid = 42;
  ASSERT_EQ(filled.CheckLengths(), 1) << "the filled record is one that a save accepts";
  CMsgPacket packet;
  ASSERT_EQ(filled.Pack(packet), 1);
  EXPECT_EQ(std::count(packet.socketmsg.begin(), packet.socketmsg.end(), '\x08'),
            static_cast<long>(Rec::Layout().Columns().size()));
  Rec unpacked;
  ASSERT_EQ(unpacked.Unpack(packet), 1);
  std::string sent, echoed;
  filled.PackText(sent);
  unpacked.PackText(echoed);
  EXPECT_EQ(echoed, sent);
  EXPECT_EQ(sent, packet.ToText());
}

TYPED_TEST_P(RecordClass, TextsFitTheirWidthsExactly) {
  // Each text at its width in bytes passes and one byte more fails, double-
  // byte characters counting two; a text without a width passes at any length.
  using Rec = TypeParam;
  for (const RecordColumn& c : Rec::Layout().Columns()) {
    if (c.column->type != ColumnType::Text) continue;
    for (int extra : {0, 1}) {
      Rec record;
      std::string& member = record.*std::get<std::string CMsgHeader::*>(c.member);
      const int width = c.column->width > 0 ? c.column->width : 20000;
      member = width % 2 == 0 ? std::string() : "a";
      while (static_cast<int>(member.size()) < width) member += "资";
      member += std::string(extra, 'z');
      const int fits = c.column->width == 0 || extra == 0;
      EXPECT_EQ(record.CheckLengths(), fits) << c.column->name << " +" << extra;
    }
  }
}

TYPED_TEST_P(RecordClass, IsSavedSoughtAndReloadedThroughASqliteFile) {
  using Rec = TypeParam;
  DaoSet set;
  const Rec filled = FilledRecord<Rec>();
  set.Save(filled);
  EXPECT_EQ(BodyOf(set.Loaded<Rec>(SelectAll<Rec>())), BodyOf(filled));
  if constexpr (Rec::kHasSeekKey) {
    CDaoRecordset rows(&set.Dao());
    rows.Open(DaoOpenType::Table, Rec::Layout().Table().name);
    rows.SetCurrentIndex(kPrimaryKeyIndex);
    EXPECT_EQ(Seek<Rec>(rows, KeyValues(filled, "x")), 0) << "a key that no row has";
    ASSERT_EQ(Seek<Rec>(rows, KeyValues(filled)), 1);
    Rec found;
    found.LoadDao(rows);
    EXPECT_EQ(BodyOf(found), BodyOf(filled));
  }
  // A second save of the key edits the row: every non-key column changes.
  const Rec changed = ChangedRecord<Rec>();
  set.Save(changed);
  EXPECT_EQ(BodyOf(set.Loaded<Rec>(SelectAll<Rec>())), BodyOf(changed));
  EXPECT_EQ(BodyOf(set.LoadedOverOdbc<Rec>(SelectAll<Rec>())), BodyOf(changed));
}

TYPED_TEST_P(RecordClass, IsInsertedAndUpdatedByItsStatementsOverOdbc) {
  using Rec = TypeParam;
  for (bool postgres : {false, true}) {
    SCOPED_TRACE(postgres ? "PostgreSQL" : "SQLite");
    OdbcSet set(postgres);
    if (!set.Ok()) GTEST_SKIP() << "TALLY_PG_PORT not set: scripts/test.sh starts a PostgreSQL server";
    const std::string table = Rec::Layout().Table().name;
    Rec filled = FilledRecord<Rec>();
    KeyText(filled, 0) = "O'1";
    set.Db().ExecuteSQL(filled.BuildInsertSql(table));
    // An empty text is stored as ' ' and packs as nothing again.
    EXPECT_EQ(BodyOf(set.Loaded<Rec>(SelectAll<Rec>(WhereKey(filled)))), BodyOf(filled));
    Rec changed = ChangedRecord<Rec>();
    KeyText(changed, 0) = "O'1";
    set.Db().ExecuteSQL(changed.BuildUpdateSql(table));
    EXPECT_EQ(BodyOf(set.Loaded<Rec>(SelectAll<Rec>(WhereKey(changed)))), BodyOf(changed));
  }
}

REGISTER_TYPED_TEST_SUITE_P(RecordClass, RoundTripsThroughAMessage, TextsFitTheirWidthsExactly,
                            IsSavedSoughtAndReloadedThroughASqliteFile, IsInsertedAndUpdatedByItsStatementsOverOdbc);

}  // namespace record_test
