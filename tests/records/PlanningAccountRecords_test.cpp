// The manufacturing planning and structure records and the accounting records
// (vouchers, accounts, balances, periods, bank and cash): for every class one
// filled record (record_test::Fill) packed, unpacked, written into both
// statements and checked against its widths, then saved and reloaded through
// a SQLite file and through ODBC sources; plus the cases that only these
// tables have (a whole-number key part, sixty balance columns whose names
// begin alike, the statements that the tables' own descriptions spell out).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

#include "msg/FieldAccess.h"
#include "platform/Dao.h"
#include "platform/Odbc.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "records/PlanningAccountRecordList.h"
#include "records/RecordTestUtil.h"

namespace {

using record_test::BodyOf;
using record_test::F;
using record_test::Fill;

// record_test::Fill with every text cut to its width (Account.ItemCode holds
// two bytes), so that every source stores it.
template <class Rec>
Rec FilledRecord() {
  Rec record;
  Fill(record, Rec::Layout());
  for (const RecordColumn& c : Rec::Layout().Columns()) {
    if (auto text = std::get_if<std::string CMsgHeader::*>(&c.member)) (record.**text).resize(
        std::min<std::size_t>((record.**text).size(), c.column->width));
  }
  return record;
}

// What record_test::Fill puts into column i, written out by the rules of the
// record body ("body") and of the statements ("sql"), from the catalogue alone.
struct FilledValue {
  std::string body, sql;
};

FilledValue ExpectedValue(const TableColumn& column, int i) {
  char text[64];
  switch (column.type) {
    case ColumnType::Text: {
      const std::string cycle[] = {"", "x'" + std::to_string(i), " "};
      const std::string value =
          (column.keyPart > 0 ? "K" + std::to_string(i) : cycle[i % 3]).substr(0, column.width);
      std::string quoted = "'";
      for (char c : value) quoted += c == '\'' ? std::string("''") : std::string(1, c);
      quoted += "'";
      const bool blank = value.empty() || value == " ";
      return {blank ? "" : value, value.empty() ? "' '" : quoted};
    }
    case ColumnType::Long: {
      std::snprintf(text, sizeof text, "%d", -(i + 1) * 7);
      return {text, text};
    }
    case ColumnType::Bool: return {std::to_string(i % 2), std::to_string(i % 2)};
    case ColumnType::Double: {
      double value = i % 4 == 0 ? 0.0 : i * 1.25 + 0.5;
      if (i % 2) value = -value;
      std::snprintf(text, sizeof text, "%0.8f", value);
      const std::string body = value == 0 ? "0" : text;
      std::snprintf(text, sizeof text, "%20.10f", value);
      return {body, text};
    }
  }
  return {};
}

struct Expected {
  std::string body, insert, update;
};

Expected ExpectedFor(const TableEntry& table) {
  const std::string name = table.name;
  Expected e{"", "INSERT INTO " + name + " VALUES ( ", "UPDATE " + name + " SET "};
  std::string where;
  bool firstSet = true;
  int i = 0;
  for (const TableColumn& column : table.columns) {
    const FilledValue value = ExpectedValue(column, i);
    e.body += value.body + F;
    e.insert += (i > 0 ? ", " : "") + value.sql;
    std::string upper = column.name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string target = name + "." + upper + " = ";
    if (column.keyPart > 0) {
      // Key values are written as they are: no blank for an empty text.
      const std::string key = column.type == ColumnType::Text ? "'" + value.body + "'" : value.sql;
      where += (where.empty() ? "" : " and ") + target + key;
    } else {
      e.update += (firstSet ? "" : ", ") + target + value.sql;
      firstSet = false;
    }
    ++i;
  }
  e.insert += " )";
  e.update += " WHERE  " + where;
  return e;
}

// What a test does with one table's record, behind one signature for all.
struct Ops {
  std::function<std::string()> filledBody, newBody;
  std::function<std::string(const std::string&)> insert, update;
  std::function<std::string(const CMsgPacket&)> unpackPack;
  std::function<int(const CMsgPacket&)> checkLengths;  // of the unpacked body
  std::function<const RecordLayout&()> layout;
};

template <class Rec>
Ops OpsOf() {
  return {[] { return BodyOf(FilledRecord<Rec>()); },
          [] { return BodyOf(Rec()); },
          [](const std::string& t) { return FilledRecord<Rec>().BuildInsertSql(t); },
          [](const std::string& t) { return FilledRecord<Rec>().BuildUpdateSql(t); },
          [](const CMsgPacket& packet) {
            Rec record;
            record.Unpack(packet);
            CMsgPacket out;
            record.Pack(out);
            return out.ToText();
          },
          [](const CMsgPacket& packet) {
            Rec record;
            record.Unpack(packet);
            return record.CheckLengths();
          },
          &Rec::Layout};
}

const std::map<std::string, Ops>& AllOps() {
  static const std::map<std::string, Ops> kOps = [] {
    std::map<std::string, Ops> ops;
    ForEachPlanningAccountRecord([&]<class Rec>() { ops[Rec::Layout().Table().name] = OpsOf<Rec>(); });
    return ops;
  }();
  return kOps;
}

std::vector<std::string> TableNames() {
  std::vector<std::string> names;
  for (const auto& [name, ops] : AllOps()) names.push_back(name);
  return names;
}

class PlanningAccountRecord : public testing::TestWithParam<std::string> {
 protected:
  const Ops& ops() const { return AllOps().at(GetParam()); }
};

TEST_P(PlanningAccountRecord, PacksAndBuildsItsStatementsByTheRules) {
  const Expected e = ExpectedFor(ops().layout().Table());
  EXPECT_EQ(ops().filledBody(), e.body);
  EXPECT_EQ(ops().insert(GetParam()), e.insert);
  EXPECT_EQ(ops().update(GetParam()), e.update);
}

TEST_P(PlanningAccountRecord, NewRecordPacksAsEmptyTextsAndZeros) {
  std::string body;
  for (const TableColumn& column : ops().layout().Table().columns) {
    body += (column.type == ColumnType::Text ? "" : "0") + F;
  }
  EXPECT_EQ(ops().newBody(), body);
}

TEST_P(PlanningAccountRecord, RoundTripsThroughItsMessageText) {
  CMsgPacket request;
  request.msgtype = ops().layout().Table().code;
  request.msgcode = "W1";
  request.logid = 42;
  request.socketmsg = ops().filledBody();
  EXPECT_EQ(ops().unpackPack(request), request.ToText());
}

TEST_P(PlanningAccountRecord, TextsFitTheirWidthsExactly) {
  // Each text column: its width in bytes passes, one byte more fails;
  // double-byte characters count two.
  const RecordLayout& layout = ops().layout();
  for (const RecordColumn& c : layout.Columns()) {
    if (c.column->type != ColumnType::Text) continue;
    ASSERT_GT(c.column->width, 0) << c.column->name;
    for (int extra : {0, 1}) {
      std::string text = c.column->width % 2 == 0 ? std::string() : "a";
      while (static_cast<int>(text.size()) < c.column->width) text += "账";
      text += std::string(extra, 'z');
      CMsgPacket packet;
      for (const RecordColumn& other : layout.Columns()) packet.socketmsg += (&other == &c ? text : "") + F;
      EXPECT_EQ(ops().checkLengths(packet), extra == 0 ? 1 : 0) << c.column->name << " +" << extra;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PlanningAccount, PlanningAccountRecord, testing::ValuesIn(TableNames()),
                         [](const auto& info) { return info.param; });

TEST(PlanningAccountRecords, EveryTableOfTheGroupIsBuilt) {
  EXPECT_EQ(AllOps().size(), 35u);
  for (const auto& [name, ops] : AllOps()) EXPECT_EQ(ops.layout().Table().recordClass, "C" + name + "Rec");
}

TEST(PlanningAccountRecords, AWholeNumberKeyPartStandsUnquoted) {
  CManuComputeRec compute;
  compute.Levela = 3;
  compute.InvCode = "A'1";
  compute.Qty = 2.5;
  EXPECT_EQ(compute.BuildInsertSql("ManuCompute"),
            "INSERT INTO ManuCompute VALUES ( 3, 'A''1',         2.5000000000, ' ', ' ', ' ' )");
  EXPECT_EQ(compute.BuildUpdateSql("ManuCompute"),
            "UPDATE ManuCompute SET ManuCompute.QTY =         2.5000000000, ManuCompute.ENTERDATE = ' ', "
            "ManuCompute.COMPCODE = ' ', ManuCompute.UPDATETIME = ' '"
            " WHERE  ManuCompute.LEVELA = 3 and ManuCompute.INVCODE = 'A''1'");
}

TEST(PlanningAccountRecords, StatementsAsTheTablesDescribeThem) {
  CPeriodRec april;
  april.Period = "04";
  april.PeriodType = "11";
  april.CompCode = "001";
  april.StartDate = "2026-04-01";
  april.EndDate = "2026-04-30";
  april.Status = april.SecondStatus = 1;
  april.updatetime = "20261217-08:00:00";
  EXPECT_EQ(april.BuildUpdateSql("Period"),
            "UPDATE Period SET Period.STARTDATE = '2026-04-01', Period.ENDDATE = '2026-04-30', "
            "Period.ENTERDATE = ' ', Period.CHANGEDATE = ' ', Period.MAKER = ' ', Period.VERIFIER = ' ', "
            "Period.CHANGER = ' ', Period.TEXT = ' ', Period.STATUS = 1, Period.SECONDSTATUS = 1, "
            "Period.UPDATETIME = '20261217-08:00:00' WHERE  Period.PERIOD = '04' and Period.PERIODTYPE = '11' and "
            "Period.COMPCODE = '001'");

  CACLocalMoneyRec money;
  money.LocalCode = "01";
  money.CompCode = "001";
  money.ExchName = "-";
  money.Money = -12.5;
  money.updatetime = "20261217-08:00:00";
  EXPECT_EQ(money.BuildUpdateSql("ACLocalMoney"),
            "UPDATE ACLocalMoney SET ACLocalMoney.MONEY =       -12.5000000000, "
            "ACLocalMoney.UPDATETIME = '20261217-08:00:00' WHERE  ACLocalMoney.LOCALCODE = '01' and "
            "ACLocalMoney.COMPCODE = '001' and ACLocalMoney.EXCHNAME = '-'");

  CACVouchersRec line;
  line.Dr = 12.5;
  EXPECT_EQ(BodyOf(line), std::string(10, '\x08') + "12.50000000" + F + "0" + F + "0" + F + F + F + "0" + F + F);
  EXPECT_NE(line.BuildInsertSql("ACVouchers").find(",        12.5000000000,         0.0000000000, 0, "),
            std::string::npos);
}

TEST(PlanningAccountRecords, BalanceColumnsAreFoundUnderTheirOwnNamesOnly) {
  // ",DR1-" must not take the column DR10, nor ",CR1-" the column CRBEGIN1.
  CACSumCheckRec sums;
  std::string values[] = {"10", "1", "11", "111", "5", "CK"};
  sums.LoadValues(",DR10-000,DR1-001,CRBEGIN1-002,CR1-003,DRSUM-004,CHECKCODE-005,", values);
  EXPECT_EQ(sums.Dr10, 10);
  EXPECT_EQ(sums.Dr1, 1);
  EXPECT_EQ(sums.CrBegin1, 11);
  EXPECT_EQ(sums.Cr1, 111);
  EXPECT_EQ(sums.DrSum, 5);
  EXPECT_EQ(sums.CheckCode, "CK");
  EXPECT_EQ(sums.Cr10, 0);
  // A body that holds only the key leaves every balance 0 and the texts empty.
  CMsgPacket keyOnly;
  keyOnly.socketmsg = "2026" + F + "1001" + F + "001" + F + "C1" + F;
  CACSumCheckRec fromKey;
  fromKey.Dr12 = 3;
  fromKey.Unpack(keyOnly);
  EXPECT_EQ(BodyOf(fromKey), keyOnly.socketmsg + F + [] {
    std::string zeros;
    for (int i = 0; i < 54; ++i) zeros += "0" + F;
    return zeros;
  }() + F + F);
}

// --- Saved and reloaded through real databases -----------------------------

// The key of a record as SeekKey takes it, from the layout.
std::vector<CDbValue> KeyValues(const CMsgHeader& record, const RecordLayout& layout) {
  std::vector<CDbValue> values;
  for (const RecordColumn* c : layout.Key()) {
    if (auto text = std::get_if<std::string CMsgHeader::*>(&c->member)) values.push_back(CDbValue::Text(record.**text));
    else values.push_back(CDbValue::Long(record.*std::get<int32_t CMsgHeader::*>(c->member)));
  }
  return values;
}

// The filled record with every non-key column changed.
template <class Rec>
Rec ChangedRecord() {
  Rec changed = FilledRecord<Rec>(), fresh;
  for (const RecordColumn& c : Rec::Layout().Columns()) {
    if (c.column->keyPart > 0) continue;
    std::visit([&](auto member) { changed.*member = fresh.*member; }, c.member);
  }
  changed.updatetime = "20261217-08:00:00";
  return changed;
}

std::string SelectAll(const RecordLayout& layout) { return std::string("SELECT * FROM ") + layout.Table().name; }

class PlanningAccountDb : public testing::Test {
 protected:
  void SetUp() override {
    m_dsn = OdbcTestEnv::Get().FreshSqliteDsn();
    m_dao.Create(OdbcTestEnv::Get().Dir() + "/odbc.db");
    CreateMissingTables(m_dao, RecordSchemas());
  }
  void TearDown() override { m_dao.Close(); }

  template <class Rec>
  std::string LoadedBody() {
    CDaoRecordset rows(&m_dao);
    rows.Open(DaoOpenType::Snapshot, SelectAll(Rec::Layout()));
    EXPECT_FALSE(rows.IsEOF());
    Rec record;
    record.Load(rows);
    return BodyOf(record);
  }

  // A save as the table cache writes a row: SeekKey, then Edit and
  // PutNonKeyFields, or AddNew and PutFields through the virtual slot.
  template <class Rec>
  void Save(const Rec& record) {
    CDaoRecordset rows(&m_dao);
    rows.Open(DaoOpenType::Table, Rec::Layout().Table().name);
    rows.SetCurrentIndex(kPrimaryKeyIndex);
    if (record_ops::SeekKey(Rec::Layout(), rows, KeyValues(record, Rec::Layout())) == 1) {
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
    Save(filled);
    EXPECT_EQ(LoadedBody<Rec>(), BodyOf(filled));
    const Rec changed = ChangedRecord<Rec>();
    Save(changed);
    EXPECT_EQ(LoadedBody<Rec>(), BodyOf(changed)) << "a second save of the key edits the row";

    CDatabase odbc;
    odbc.Open(m_dsn, "", "");
    CRecordset result(&odbc);
    result.Open(SelectAll(Rec::Layout()));
    ASSERT_FALSE(result.IsEOF());
    Rec loaded;
    loaded.LoadOdbc(result);
    EXPECT_EQ(BodyOf(loaded), BodyOf(changed));
  }

  std::string m_dsn;
  CDaoDatabase m_dao;
};

TEST_F(PlanningAccountDb, EveryRecordIsSavedSoughtAndLoaded) {
  ForEachPlanningAccountRecord([&]<class Rec>() {
    SCOPED_TRACE(Rec::Layout().Table().name);
    SaveSeekAndLoad<Rec>();
  });
}

TEST_F(PlanningAccountDb, DaoTakesTheQualifiedNamesOfAJoin) {
  CACVoucherRec header = FilledRecord<CACVoucherRec>();
  CACVouchersRec line = FilledRecord<CACVouchersRec>();
  line.ACVCode = header.ACVCode;
  Save(header);
  Save(line);
  CDaoRecordset rows(&m_dao);
  rows.Open(DaoOpenType::Snapshot,
            "SELECT * FROM ACVoucher INNER JOIN ACVouchers ON ACVoucher.ACVCode = ACVouchers.ACVCode");
  ASSERT_FALSE(rows.IsEOF());
  CACVouchersRec joined;
  joined.Load(rows);
  EXPECT_EQ(BodyOf(joined), BodyOf(line));
}

enum class Source { Sqlite, Postgres };

class PlanningAccountOdbc : public testing::TestWithParam<Source> {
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
  std::string LoadedBody() {
    CRecordset result(&m_db);
    result.Open(SelectAll(Rec::Layout()));
    EXPECT_FALSE(result.IsEOF());
    Rec record;
    record.LoadOdbc(result);
    return BodyOf(record);
  }

  template <class Rec>
  void InsertAndUpdate() {
    const std::string table = Rec::Layout().Table().name;
    const Rec filled = FilledRecord<Rec>();
    m_db.ExecuteSQL(filled.BuildInsertSql(table));
    EXPECT_EQ(LoadedBody<Rec>(), BodyOf(filled));
    const Rec changed = ChangedRecord<Rec>();
    m_db.ExecuteSQL(changed.BuildUpdateSql(table));
    EXPECT_EQ(LoadedBody<Rec>(), BodyOf(changed));
  }

  CDatabase m_db;
};

TEST_P(PlanningAccountOdbc, EveryRecordIsInsertedAndUpdatedByItsStatements) {
  ForEachPlanningAccountRecord([&]<class Rec>() {
    SCOPED_TRACE(Rec::Layout().Table().name);
    InsertAndUpdate<Rec>();
  });
}

INSTANTIATE_TEST_SUITE_P(Sources, PlanningAccountOdbc, testing::Values(Source::Sqlite, Source::Postgres),
                         [](const auto& info) { return info.param == Source::Sqlite ? "Sqlite" : "Postgres"; });

}  // namespace
