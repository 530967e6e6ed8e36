// The manufacturing planning and structure records and the accounting records
// (vouchers, accounts, balances, periods, bank and cash): for every class one
// filled record (record_test::Fill) packed and written into both statements,
// then saved and reloaded through
// a SQLite file and through ODBC sources; plus the cases that only these
// tables have (a whole-number key part, sixty balance columns whose names
// begin alike, and the exact insert and update texts of a few of these tables).
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "db/RecordIo.h"
#include "records/RecordDb.h"
#include "records/RecordGroups.h"

namespace {

using record_test::BodyOf;
using record_test::F;
using record_test::FilledRecord;

// What record_test::Fill puts into column i, written out by the rules of the
// record body ("body") and of the statements ("sql"), from the catalogue alone.
struct FilledValue {
  std::string body, sql;
};

// The value depends only on the column's type, key part, width and place i, so the expected texts
// are worked out without reading a record.
FilledValue ExpectedValue(const TableColumn& column, int i) {
  char text[64];
  switch (column.type) {
    case ColumnType::Text: {
      const std::string cycle[] = {"", "x'" + std::to_string(i), " "};
      // The cut comes after the choice, so key texts and other texts alike are held to the
      // column's width: K12 in a column of width 2 would become K1.
      const std::string value = (column.keyPart > 0 ? "K" + std::to_string(i) : cycle[i % 3]).substr(0, column.width);
      std::string quoted = "'";
      // Apostrophes are doubled after the cut, so the extra ones do not count against the width.
      for (char c : value) quoted += c == '\'' ? std::string("''") : std::string(1, c);
      quoted += "'";
      // An empty text and a single blank both travel as nothing, and both end up as ' ' in SQL:
      // the empty one by the special case below, the blank by plain quoting.
      const bool blank = value.empty() || value == " ";
      return {blank ? "" : value, value.empty() ? "' '" : quoted};
    }
    case ColumnType::Long: {
      // The result is never 0, so a whole number that was lost and reads as 0 shows up. Column 2
      // gives -21.
      std::snprintf(text, sizeof text, "%d", -(i + 1) * 7);
      return {text, text};
    }
    case ColumnType::Bool: return {std::to_string(i % 2), std::to_string(i % 2)};
    case ColumnType::Double: {
      // Places divisible by four give 0 and are even, so the sign change below never makes a
      // negative zero. Place 5 gives -6.75, place 6 gives 8.
      double value = i % 4 == 0 ? 0.0 : i * 1.25 + 0.5;
      if (i % 2) value = -value;
      std::snprintf(text, sizeof text, "%0.8f", value);
      // The body text has to be copied out before the next call prints the wider SQL form into the
      // same buffer.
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

// One pass over the columns builds all three texts, because body, insert and update share the
// column order. The condition is gathered apart and joined on last, since key columns may stand
// anywhere among the others.
Expected ExpectedFor(const TableEntry& table) {
  const std::string name = table.name;
  Expected e{"", "INSERT INTO " + name + " VALUES ( ", "UPDATE " + name + " SET "};
  std::string where;
  bool firstSet = true;
  int i = 0;
  for (const TableColumn& column : table.columns) {
    const FilledValue value = ExpectedValue(column, i);
    // The separator follows each value, the last one included, unlike the commas of the
    // statements, which stand only between values.
    e.body += value.body + F;
    e.insert += (i > 0 ? ", " : "") + value.sql;
    std::string upper = column.name;
    // The cast matters: std::toupper is undefined for a negative char.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string target = name + "." + upper + " = ";
    // Key columns go into the condition and never into SET. A filled key text is K and digits, so
    // it holds no apostrophe that would need doubling.
    if (column.keyPart > 0) {
      // Key values are written as they are: no blank for an empty text.
      const std::string key = column.type == ColumnType::Text ? "'" + value.body + "'" : value.sql;
      where += (where.empty() ? "" : " and ") + target + key;
    } else {
      // The comma hangs on firstSet and not on i, because the columns before the first one in SET
      // may all be key parts.
      e.update += (firstSet ? "" : ", ") + target + value.sql;
      firstSet = false;
    }
    ++i;
  }
  e.insert += " )";
  e.update += " WHERE  " + where;
  return e;
}

using record_test::Ops;

// The map is built on the first call and kept, so it is ready whenever gtest asks for the table
// names, and references into it stay valid.
const std::map<std::string, Ops>& AllOps() {
  static const std::map<std::string, Ops> kOps = record_test::OpsByTable<PlanningAccountRecordTypes>();
  return kOps;
}

std::vector<std::string> TableNames() {
  std::vector<std::string> names;
  for (const auto& [name, ops] : AllOps()) names.push_back(name);
  return names;
}

class PlanningAccountRecord : public testing::TestWithParam<std::string> {
 protected:
  // The parameters come from the keys of this same map, so at() finds an entry for each of them.
  const Ops& ops() const { return AllOps().at(GetParam()); }
};

TEST_P(PlanningAccountRecord, PacksAndBuildsItsStatementsByTheRules) {
  const Expected e = ExpectedFor(ops().layout().Table());
  // The table's entry knows the record class behind the name, so one test body serves the whole
  // group.
  ops().expectFilledTexts({GetParam().c_str(), e.body, e.insert, e.update});
}

// The table name becomes part of the test name, so a single table can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(PlanningAccount, PlanningAccountRecord, testing::ValuesIn(TableNames()),
                         [](const auto& info) { return info.param; });

TEST(PlanningAccountRecords, EveryTableOfTheGroupIsBuilt) {
  // The map is keyed by table name, so two records of one table would fall together and lower the
  // count, just as a forgotten record would.
  EXPECT_EQ(AllOps().size(), 35u);
  for (const auto& [name, ops] : AllOps()) EXPECT_EQ(ops.layout().Table().recordClass, "C" + name + "Rec");
}

TEST(PlanningAccountRecords, AWholeNumberKeyPartStandsUnquoted) {
  // The whole number leads the key: 3 stands bare in both statements, while the text part beside
  // it is quoted and has its apostrophe doubled.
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
  // The three key parts are missing from SET and joined by "and" after WHERE, and unset texts such
  // as MAKER are written as ' '.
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
  // The amount takes 14 characters, so six blanks fill it up to 20. A key part that is just a dash
  // is quoted like other text.
  EXPECT_EQ(money.BuildUpdateSql("ACLocalMoney"),
            "UPDATE ACLocalMoney SET ACLocalMoney.MONEY =       -12.5000000000, "
            "ACLocalMoney.UPDATETIME = '20261217-08:00:00' WHERE  ACLocalMoney.LOCALCODE = '01' and "
            "ACLocalMoney.COMPCODE = '001' and ACLocalMoney.EXCHNAME = '-'");

  CACVouchersRec line;
  line.Dr = 12.5;
  // The ten characters in front are the separators of ten empty texts. The next three fields are
  // numbers, and the two zeros look alike here; the insert below tells them apart as a double,
  // 0.0000000000, and a plain 0.
  EXPECT_EQ(BodyOf(line), std::string(10, '\x08') + "12.50000000" + F + "0" + F + "0" + F + F + F + "0" + F + F);
  EXPECT_NE(line.BuildInsertSql("ACVouchers").find(",        12.5000000000,         0.0000000000, 0, "),
            std::string::npos);
}

TEST(PlanningAccountRecords, BalanceColumnsAreFoundUnderTheirOwnNamesOnly) {
  // ",DR1-" must not take the column DR10, nor ",CR1-" the column CRBEGIN1.
  CACSumCheckRec sums;
  // The values all differ, so a column that took its neighbour's entry would show it: Dr1 would
  // read 10 instead of 1.
  std::string values[] = {"10", "1", "11", "111", "5", "CK"};
  sums.LoadValues(",DR10-000,DR1-001,CRBEGIN1-002,CR1-003,DRSUM-004,CHECKCODE-005,", values);
  EXPECT_EQ(sums.Dr10, 10);
  EXPECT_EQ(sums.Dr1, 1);
  EXPECT_EQ(sums.CrBegin1, 11);
  EXPECT_EQ(sums.Cr1, 111);
  EXPECT_EQ(sums.DrSum, 5);
  EXPECT_EQ(sums.CheckCode, "CK");
  // CR10 is not in the list, so it must stay 0 although CR1 was given 111.
  EXPECT_EQ(sums.Cr10, 0);
  // A body that holds only the key leaves every balance 0 and the texts empty.
  CMsgPacket keyOnly;
  keyOnly.socketmsg = "2026" + F + "1001" + F + "001" + F + "C1" + F;
  CACSumCheckRec fromKey;
  // The old 3 must give way to 0 although the body ends before this column.
  fromKey.Dr12 = 3;
  fromKey.Unpack(keyOnly);
  // The expected body has 61 fields: the four key texts, one empty text, 54 zeros and two empty
  // texts.
  EXPECT_EQ(
      BodyOf(fromKey), keyOnly.socketmsg + F + [] {
        std::string zeros;
        for (int i = 0; i < 54; ++i) zeros += "0" + F;
        return zeros;
      }() + F + F);
}

// --- Saved and reloaded through real databases -----------------------------

class PlanningAccountDb : public record_test::RecordDaoTest {};

TEST_F(PlanningAccountDb, EveryRecordIsSavedSoughtAndLoaded) {
  ForEachRecord<PlanningAccountRecordTypes>([&]<class Rec>() {
    // One test runs through all the classes, so the trace is what names the table in a failure.
    SCOPED_TRACE(Rec::Layout().Table().name);
    SaveSeekAndLoad<Rec>();
  });
}

TEST_F(PlanningAccountDb, DaoTakesTheQualifiedNamesOfAJoin) {
  CACVoucherRec header = FilledRecord<CACVoucherRec>();
  CACVouchersRec line = FilledRecord<CACVouchersRec>();
  // The join needs equal codes on both sides, so the line takes the code of its header before
  // either is saved.
  line.ACVCode = header.ACVCode;
  Save(header);
  Save(line);
  CDaoRecordset rows(&m_dao);
  // A query with a join cannot be opened as a table, so a snapshot is used, and no index or seek
  // is involved.
  rows.Open(DaoOpenType::Snapshot,
            "SELECT * FROM ACVoucher INNER JOIN ACVouchers ON ACVoucher.ACVCode = ACVouchers.ACVCode");
  ASSERT_FALSE(rows.IsEOF());
  CACVouchersRec joined;
  Load(joined, rows);
  // Both tables have a column ACVCode, so its name comes back with the table in front. An equal
  // body shows that the line was filled from its own columns and not from those of the header.
  EXPECT_EQ(BodyOf(joined), BodyOf(line));
}

class PlanningAccountOdbc : public record_test::RecordOdbcTest {};

// The whole group runs once per source, so the same statement texts must be accepted by SQLite and
// by PostgreSQL.
TEST_P(PlanningAccountOdbc, EveryRecordIsInsertedAndUpdatedByItsStatements) {
  ForEachRecord<PlanningAccountRecordTypes>([&]<class Rec>() {
    SCOPED_TRACE(Rec::Layout().Table().name);
    InsertAndUpdate<Rec>();
  });
}

INSTANTIATE_TEST_SUITE_P(Sources, PlanningAccountOdbc,
                         testing::Values(record_test::Source::Sqlite, record_test::Source::Postgres),
                         record_test::SourceName);

}  // namespace
