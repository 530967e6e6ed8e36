#pragma once
// What the tests of every group of record classes share: a filled and a
// changed record of any class, its operations behind one signature, and the
// databases that records are saved into (a SQLite file through the DAO layer
// and the SQLite ODBC driver; the ODBC saves on SQLite and on PostgreSQL).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "msg/FieldAccess.h"
#include "platform/Dao.h"
#include "platform/Odbc.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "records/RecordTestUtil.h"

namespace record_test {

// The key of a record as SeekKey takes it, each text part with suffix added.
inline std::vector<CDbValue> KeyValues(const CMsgHeader& record, const RecordLayout& layout,
                                       const std::string& suffix = "") {
  std::vector<CDbValue> values;
  for (const RecordColumn* c : layout.Key()) {
    std::visit(
        [&](auto member) {
          if constexpr (std::is_same_v<decltype(member), std::string CMsgHeader::*>) {
            values.push_back(CDbValue::Text(record.*member + suffix));
          } else {
            values.push_back(record_ops::KeyValue(record.*member));
          }
        },
        c->member);
  }
  return values;
}

inline std::string SelectAll(const RecordLayout& layout, const std::string& where = "") {
  return std::string("SELECT * FROM ") + layout.Table().name + where;
}

// What a test does with one table's record, behind one signature for all.
struct RecordOps {
  std::function<std::string()> newBody, filledBody;
  // insert and update: the statements of the filled record
  std::function<std::string(const std::string&)> insert, update;
  std::function<std::string(const CMsgPacket&)> unpackPack;
  std::function<std::string(std::string_view, std::span<const std::string>)> loadValuesPack;
  std::function<int(const CMsgPacket&)> checkLengths;  // of the unpacked body
  std::function<const RecordLayout&()> layout;
};

template <class Rec>
RecordOps OpsOf() {
  return {[] { return BodyOf(Rec()); },
          [] { return BodyOf(FilledRecord<Rec>()); },
          [](const std::string& t) { return FilledRecord<Rec>().BuildInsertSql(t); },
          [](const std::string& t) { return FilledRecord<Rec>().BuildUpdateSql(t); },
          [](const CMsgPacket& packet) {
            Rec record;
            record.Unpack(packet);
            CMsgPacket out;
            record.Pack(out);
            return out.ToText();
          },
          [](std::string_view map, std::span<const std::string> row) {
            Rec record;
            record.LoadValues(map, row);
            return BodyOf(record);
          },
          [](const CMsgPacket& packet) {
            Rec record;
            record.Unpack(packet);
            return record.CheckLengths();
          },
          &Rec::Layout};
}

// A request that carries body: unpacked into a record and packed again, it
// gives its own message text, header and every column.
inline void ExpectRoundTrip(const RecordOps& ops, const std::string& body) {
  CMsgPacket request;
  request.msgtype = ops.layout().Table().code;
  request.msgcode = "W1";
  request.logid = 42;
  request.socketmsg = body;
  EXPECT_EQ(ops.unpackPack(request), request.ToText());
}

// Each text column of a new record: its width in bytes passes, one byte more
// fails; double-byte characters count two.
inline void ExpectTextsFitTheirWidths(const RecordOps& ops) {
  const RecordLayout& layout = ops.layout();
  for (const RecordColumn& c : layout.Columns()) {
    if (c.column->type != ColumnType::Text) continue;
    ASSERT_GT(c.column->width, 0) << c.column->name;
    for (int extra : {0, 1}) {
      std::string text = c.column->width % 2 == 0 ? std::string() : "a";
      while (static_cast<int>(text.size()) < c.column->width) text += "库";
      text += std::string(extra, 'z');
      CMsgPacket packet;
      for (const RecordColumn& other : layout.Columns()) packet.socketmsg += (&other == &c ? text : "") + F;
      EXPECT_EQ(ops.checkLengths(packet), extra == 0 ? 1 : 0) << c.column->name << " +" << extra;
    }
  }
}

// The DAO layer and the SQLite ODBC driver on one fresh file made from the
// schema of the built record classes.
class RecordDaoFile : public testing::Test {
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
      found = record_ops::SeekKey(Rec::Layout(), rows, KeyValues(record, Rec::Layout())) == 1;
    } else {
      const std::string key = record.IDKey;
      rows.Open(DaoOpenType::Dynaset, SelectAll(Rec::Layout(), " WHERE IDKey = '" + key + "'"));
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
    const RecordLayout& layout = Rec::Layout();
    SaveOverDao(filled);
    EXPECT_EQ(LoadedBody<Rec>(SelectAll(layout)), BodyOf(filled));

    if constexpr (Rec::kHasSeekKey) {
      CDaoRecordset rows(&m_dao);
      rows.Open(DaoOpenType::Table, layout.Table().name);
      rows.SetCurrentIndex(kPrimaryKeyIndex);
      EXPECT_EQ(record_ops::SeekKey(layout, rows, KeyValues(filled, layout, "x")), 0) << "a key that no row has";
      ASSERT_EQ(record_ops::SeekKey(layout, rows, KeyValues(filled, layout)), 1);
      Rec found;
      found.LoadDao(rows);
      EXPECT_EQ(BodyOf(found), BodyOf(filled));
    }

    // A second save of the key edits the row: every non-key column changes.
    const Rec changed = ChangedRecord<Rec>();
    SaveOverDao(changed);
    EXPECT_EQ(LoadedBody<Rec>(SelectAll(layout)), BodyOf(changed));
    SaveOverDao(filled);

    CDatabase odbc;
    odbc.Open(m_dsn, "", "");
    CRecordset result(&odbc);
    result.Open(SelectAll(layout));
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
enum class OdbcSource { Sqlite, Postgres };

class RecordOdbcSource : public testing::TestWithParam<OdbcSource> {
 protected:
  void SetUp() override {
    OdbcTestEnv::Login login = OdbcTestEnv::Get().FreshSource(GetParam() == OdbcSource::Postgres);
    if (login.dsn.empty())
      GTEST_SKIP() << "TALLY_PG_PORT not set: scripts/test.sh starts a "
                      "PostgreSQL server";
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

  // A first key part that is a text carries a quote, which both statements
  // double.
  template <class Rec>
  void InsertAndUpdate() {
    const RecordLayout& layout = Rec::Layout();
    const RecordColumn& first = *layout.Key()[0];
    Rec filled = FilledRecord<Rec>(), changed = ChangedRecord<Rec>();
    std::string where;
    if (auto text = std::get_if<std::string CMsgHeader::*>(&first.member)) {
      filled.** text = changed.** text = "O'1";
      where = std::string(" WHERE ") + first.column->name + " = 'O''1'";
    }
    m_db.ExecuteSQL(filled.BuildInsertSql(layout.Table().name));
    // An empty text is stored as ' ' and packs as nothing again.
    EXPECT_EQ(LoadedBody<Rec>(SelectAll(layout, where)), BodyOf(filled));
    m_db.ExecuteSQL(changed.BuildUpdateSql(layout.Table().name));
    EXPECT_EQ(LoadedBody<Rec>(SelectAll(layout, where)), BodyOf(changed));
  }

  CDatabase m_db;
};

inline const char* OdbcSourceName(const testing::TestParamInfo<OdbcSource>& info) {
  return info.param == OdbcSource::Sqlite ? "Sqlite" : "Postgres";
}

}  // namespace record_test
