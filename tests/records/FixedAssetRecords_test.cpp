// The ten fixed-asset records: the checks of every record class, the code
// tables' statements written out in full, and what the asset card and the
// depreciation record make of their many numbers.
#include <gtest/gtest.h>

#include "records/RecordTypedChecks.h"
#include "records/assets/CFAAddCodeRec.h"
#include "records/assets/CFAAssetCardRec.h"
#include "records/assets/CFAAssetClassRec.h"
#include "records/assets/CFACardChangeRec.h"
#include "records/assets/CFADepartmentRec.h"
#include "records/assets/CFADeprActRec.h"
#include "records/assets/CFADeprMethodRec.h"
#include "records/assets/CFADeprRecordRec.h"
#include "records/assets/CFADisposeCodeRec.h"
#include "records/assets/CFAStatusCodeRec.h"

namespace record_test {
namespace {

using FixedAssetRecords =
    testing::Types<CFAStatusCodeRec, CFADisposeCodeRec, CFADeprMethodRec, CFADepartmentRec, CFAAssetClassRec,
                   CFAAddCodeRec, CFAAssetCardRec, CFACardChangeRec, CFADeprActRec, CFADeprRecordRec>;
// Runs each check of the typed suite RecordClass once for each type in the list, so a record class
// added to FixedAssetRecords gets those checks with no further code. The tests below hold what
// differs from table to table.
INSTANTIATE_TYPED_TEST_SUITE_P(FixedAsset, RecordClass, FixedAssetRecords);

TEST(FixedAssetRecords, StatusCodeStatements) {
  CFAStatusCodeRec status;
  // Repeat(n, t) gives n fields, each the text t closed by the separator F. The body therefore has
  // six fields: three empty texts, DeprFlag as 0 and two more empty texts. The last field is
  // closed by F as well.
  EXPECT_EQ(BodyOf(status), Repeat(3, "") + "0" + F + Repeat(2, ""));
  // In VALUES and SET an empty text is written as one space, while the WHERE clause below writes
  // an empty key as ''. Numbers stand without quotes.
  EXPECT_EQ(status.BuildInsertSql("FAStatusCode"), "INSERT INTO FAStatusCode VALUES ( ' ', ' ', ' ', 0, ' ', ' ' )");
  // The key columns StatusCode and CompCode appear in the WHERE clause alone, never in SET. The
  // whole string is compared, so the two spaces after WHERE belong to the expected format.
  EXPECT_EQ(status.BuildUpdateSql("FAStatusCode"),
            "UPDATE FAStatusCode SET FAStatusCode.STATUSNAME = ' ', FAStatusCode.DEPRFLAG = 0, "
            "FAStatusCode.MEMO = ' ', FAStatusCode.UPDATETIME = ' ' WHERE  FAStatusCode.STATUSCODE = '' and "
            "FAStatusCode.COMPCODE = ''");
  status.StatusCode = "01";
  status.CompCode = "001";
  status.StatusName = "In use";
  status.DeprFlag = 1;
  EXPECT_EQ(status.BuildInsertSql("FAStatusCode"),
            "INSERT INTO FAStatusCode VALUES ( '01', '001', 'In use', 1, ' ', ' ' )");
  EXPECT_EQ(status.BuildUpdateSql("FAStatusCode"),
            "UPDATE FAStatusCode SET FAStatusCode.STATUSNAME = 'In use', FAStatusCode.DEPRFLAG = 1, "
            "FAStatusCode.MEMO = ' ', FAStatusCode.UPDATETIME = ' ' WHERE  FAStatusCode.STATUSCODE = '01' and "
            "FAStatusCode.COMPCODE = '001'");
}

TEST(FixedAssetRecords, CodeTablesKeepTheirOwnColumnOrder) {
  // EndFlag follows Grade in the method and class tables but precedes it in
  // the department table; each table keeps its order in body and statements.
  CFADeprMethodRec method;
  method.Grade = 3;
  method.EndFlag = 1;
  EXPECT_EQ(BodyOf(method), Repeat(3, "") + "3" + F + "1" + F + Repeat(2, ""));
  CFAAssetClassRec assetClass;
  assetClass.Grade = 3;
  assetClass.EndFlag = 1;
  // Comparing with the method's body pins the same shape for both tables: three texts, Grade,
  // EndFlag, two texts. Different values for Grade and EndFlag matter here, since equal ones would
  // hide a swap.
  EXPECT_EQ(BodyOf(assetClass), BodyOf(method));
  CFADepartmentRec department;
  // The quote in the key shows where escaping takes place: the body carries D'1 unchanged, and
  // both statements write it as 'D''1'.
  department.DepCode = "D'1";
  department.Grade = 3;
  department.EndFlag = 1;
  department.SumDepr = 1;
  // Nine fields: the code, two empty texts, EndFlag 1, Grade 3, two empty texts, SumDepr 1 and an
  // empty update time, which is the closing lone F.
  EXPECT_EQ(BodyOf(department), "D'1" + F + Repeat(2, "") + "1" + F + "3" + F + Repeat(2, "") + "1" + F + F);
  EXPECT_EQ(department.BuildInsertSql("FADepartment"),
            "INSERT INTO FADepartment VALUES ( 'D''1', ' ', ' ', 1, 3, ' ', ' ', 1, ' ' )");
  EXPECT_EQ(department.BuildUpdateSql("FADepartment"),
            "UPDATE FADepartment SET FADepartment.DEPNAME = ' ', FADepartment.ENDFLAG = 1, FADepartment.GRADE = 3, "
            "FADepartment.SUBJECTNUM = ' ', FADepartment.SUBJECTNAME = ' ', FADepartment.SUMDEPR = 1, "
            "FADepartment.UPDATETIME = ' ' WHERE  FADepartment.DEPCODE = 'D''1' and FADepartment.COMPCODE = ''");
  // FilledRecord puts K and the position into key texts, counted from zero. Of the other texts
  // here, position 4 gets x'4 and positions 2 and 3 stay empty, so both the quoting and the
  // empty-text rule show in one statement.
  EXPECT_EQ(FilledRecord<CFAAddCodeRec>().BuildUpdateSql("FAAddCode"),
            "UPDATE FAAddCode SET FAAddCode.ADDNAME = ' ', FAAddCode.MEMO = ' ', FAAddCode.UPDATETIME = 'x''4' "
            "WHERE  FAAddCode.ADDCODE = 'K0' and FAAddCode.COMPCODE = 'K1'");
  EXPECT_EQ(FilledRecord<CFADisposeCodeRec>().BuildInsertSql("FADisposeCode"),
            "INSERT INTO FADisposeCode VALUES ( 'K0', 'K1', ' ', ' ', 'x''4' )");
}

TEST(FixedAssetRecords, WidthsOfThePart) {
  // Each case pairs a record type and one of its text members with the width expected for that
  // column. The same kind of column can differ between tables, so a width must not be carried over
  // from a similar name.
  const WidthCase cases[] = {
      {WithText<CFAStatusCodeRec>(&CFAStatusCodeRec::StatusCode), 16},
      {WithText<CFAStatusCodeRec>(&CFAStatusCodeRec::StatusName), 30},
      {WithText<CFADepartmentRec>(&CFADepartmentRec::DepCode), 34},
      {WithText<CFADepartmentRec>(&CFADepartmentRec::DepName), 20},
      {WithText<CFAAddCodeRec>(&CFAAddCodeRec::Memo), 100},
      {WithText<CFAAssetCardRec>(&CFAAssetCardRec::Memo), 200},
      {WithText<CFAAssetCardRec>(&CFAAssetCardRec::WorkUnit), 10},
      {WithText<CFAAssetCardRec>(&CFAAssetCardRec::AddPeriod), 12},
      {WithText<CFAAssetCardRec>(&CFAAssetCardRec::DisposePeriod), 12},
      {WithText<CFACardChangeRec>(&CFACardChangeRec::ChangeReason), 50},
      {WithText<CFADeprActRec>(&CFADeprActRec::Period), 12},
      {WithText<CFADeprRecordRec>(&CFADeprRecordRec::AssetCode), 20},
      {WithText<CFADeprRecordRec>(&CFADeprRecordRec::CompCode), 16},
  };
  for (const WidthCase& c : cases) ExpectWidth(c);
}

TEST(FixedAssetRecords, AssetCardNumbers) {
  CFAAssetCardRec card;
  // 29 texts take one character each (the separator) and 18 numbers take two ("0" and the
  // separator): 29 + 36 = 65. That makes 47 columns.
  EXPECT_EQ(BodyOf(card).size(), 65u);
  EXPECT_EQ(BodyOf(card),
            Repeat(22, "") + Repeat(3, "0") + F + Repeat(3, "0") + F + Repeat(11, "0") + F + "0" + F + Repeat(4, ""));
  card.DeprRate = 0.05;
  card.BV = 12000;
  card.DocFlag = 1;
  card.LifeMonth = 60;
  const std::string body = BodyOf(card);
  // BV and DeprRate are neighbours, and a real number packs with eight decimals and no padding.
  // Zero is the exception and packs as a bare 0, as the new card's body shows.
  EXPECT_NE(body.find(F + "12000.00000000" + F + "0.05000000" + F), std::string::npos);
  EXPECT_NE(body.find(F + "1" + F + F + Repeat(3, "")), std::string::npos) << "DocFlag, DocCode, Memo...";
  const std::string insert = card.BuildInsertSql("FAAssetCard");
  // Statements write a real number with ten decimals, padded on the left to 20 characters:
  // 12000.0000000000 has 16, so four spaces precede it, plus the one after the comma. Here zero
  // keeps its decimals in a real column, while a whole-number column writes plain 0.
  EXPECT_NE(insert.find(", ' ',     12000.0000000000,         0.0500000000,         0.0000000000, ' ', 0, "),
            std::string::npos)
      << insert;
  EXPECT_TRUE(insert.starts_with("INSERT INTO FAAssetCard VALUES ( ' ', ")) << insert;
  const std::string update = card.BuildUpdateSql("FAAssetCard");
  EXPECT_NE(update.find("FAAssetCard.LIFEMONTH = 60, "), std::string::npos);
  EXPECT_NE(update.find("FAAssetCard.BV =     12000.0000000000, FAAssetCard.DEPRRATE =         0.0500000000, "),
            std::string::npos);
  EXPECT_NE(update.find("FAAssetCard.DOCFLAG = 1, "), std::string::npos);
  EXPECT_TRUE(update.starts_with("UPDATE FAAssetCard SET FAAssetCard.ASSETNAME = ' ', ")) << update;
  EXPECT_TRUE(
      update.ends_with("FAAssetCard.MEMO = ' ', FAAssetCard.COMPCODE = ' ', FAAssetCard.UPDATETIME = ' ' "
                       "WHERE  FAAssetCard.ASSETCODE = ''"))
      << update;
  // The count works because no value in this card contains an equals sign. All 47 columns appear
  // once: 46 in SET and ASSETCODE in WHERE.
  EXPECT_EQ(std::count(update.begin(), update.end(), '='), 47) << "46 assignments and one condition";

  CFAAssetCardRec loaded;
  loaded.AssetCode = "kept";
  std::string values[] = {"old", "1,200"};
  // An entry is a column name in capitals, a dash and a three-digit index into values, with commas
  // around it. OLDASSETCODE ends in ASSETCODE, so AssetCode keeps its text only if names are
  // matched whole. The thousands comma in "1,200" is dropped on loading, giving 1200.
  loaded.LoadValues(",OLDASSETCODE-000,LIFEMONTH-001,", values);
  EXPECT_EQ(loaded.AssetCode, "kept");
  EXPECT_EQ(loaded.OldAssetCode, "old");
  EXPECT_EQ(loaded.LifeMonth, 1200);
}

TEST(FixedAssetRecords, CardChangeAndDepreciationRun) {
  EXPECT_EQ(BodyOf(CFACardChangeRec()), Repeat(8, ""));
  EXPECT_EQ(BodyOf(CFADeprActRec()), Repeat(5, ""));
  EXPECT_EQ(CFACardChangeRec().BuildInsertSql("FACardChange"),
            "INSERT INTO FACardChange VALUES ( " + RepeatValues(8, "' '") + " )");
  EXPECT_EQ(FilledRecord<CFACardChangeRec>().BuildUpdateSql("FACardChange"),
            "UPDATE FACardChange SET FACardChange.NEWASSETCODE = 'x''1', FACardChange.OLDASSETCODE = ' ', "
            "FACardChange.CHANGEDATE = ' ', FACardChange.CHANGEREASON = 'x''4', FACardChange.CHANGER = ' ', "
            "FACardChange.COMPCODE = ' ', FACardChange.UPDATETIME = 'x''7' WHERE  FACardChange.IDKEY = 'K0'");
  EXPECT_EQ(FilledRecord<CFADeprActRec>().BuildUpdateSql("FADeprAct"),
            "UPDATE FADeprAct SET FADeprAct.DEPRDATE = ' ', FADeprAct.USERID = ' ', FADeprAct.UPDATETIME = 'x''4' "
            "WHERE  FADeprAct.PERIOD = 'K0' and FADeprAct.COMPCODE = 'K1'");
  CFACardChangeRec change;
  change.Changer = "kept";
  std::string values[] = {"reason", "date"};
  // CHANGER is the beginning of CHANGEREASON, so a match on the beginning of a name would
  // overwrite Changer. The entries also stand in another order than the columns, since the index
  // and not the place picks the value.
  change.LoadValues(",CHANGEREASON-000,CHANGEDATE-001,", values);
  EXPECT_EQ(change.Changer, "kept");
  CMsgPacket twoFields;
  twoFields.socketmsg = "200612" + F + "001" + F;
  CFADeprActRec run;
  run.UserID = "old";
  // The body holds only Period and CompCode. Unpacking clears the three columns it does not reach,
  // so the old UserID must be gone from the repacked body.
  run.Unpack(twoFields);
  EXPECT_EQ(BodyOf(run), twoFields.socketmsg + Repeat(3, ""));
}

TEST(FixedAssetRecords, DepreciationRecordGroups) {
  CFADeprRecordRec record;
  // After the asset code come twelve groups of seven numbers, 84 in all, then three texts. The
  // length is 1 + 84 * 2 + 3 = 172.
  EXPECT_EQ(BodyOf(record), F + Repeat(84, "0") + Repeat(3, ""));
  EXPECT_EQ(BodyOf(record).size(), 172u);
  record.Count1 = -3;
  record.Value1 = 1500.25;
  record.TotalMonth1 = 3;
  // One group in order: Count1, Value1, three numbers left at zero, TotalMonth1, TotalWork1. The
  // two further characters taken by substr below are the next group's first field, which proves
  // that the groups lie one after the other and are not sorted by column kind.
  const std::string group1 = F + "-3" + F + "1500.25000000" + F + Repeat(3, "0") + "3.00000000" + F + "0" + F;
  EXPECT_EQ(BodyOf(record).substr(0, group1.size() + 2), group1 + "0" + F) << "Count2";
  EXPECT_TRUE(record.BuildInsertSql("FADeprRecord")
                  .starts_with("INSERT INTO FADeprRecord VALUES ( ' ', -3,      1500.2500000000,         0.0000000000, "
                               "        0.0000000000,         0.0000000000,         3.0000000000, "))
      << record.BuildInsertSql("FADeprRecord");
  const std::string update = record.BuildUpdateSql("FADeprRecord");
  EXPECT_TRUE(
      update.starts_with("UPDATE FADeprRecord SET FADeprRecord.COUNT1 = -3, "
                         "FADeprRecord.VALUE1 =      1500.2500000000, "))
      << update;
  EXPECT_NE(update.find(", FADeprRecord.TOTALMONTH1 =         3.0000000000, FADeprRecord.TOTALWORK1 = "),
            std::string::npos);
  EXPECT_TRUE(
      update.ends_with(", FADeprRecord.TOTALWORK12 =         0.0000000000, FADeprRecord.CHANGER = ' ', "
                       "FADeprRecord.COMPCODE = ' ', FADeprRecord.UPDATETIME = ' ' WHERE  "
                       "FADeprRecord.ASSETCODE = ''"))
      << update;

  CMsgPacket body;
  body.socketmsg = "A" + F + "1,200" + F + "1,200.5" + F;
  CFADeprRecordRec unpacked;
  unpacked.Unpack(body);
  // Unpacking a whole number stops at the comma, so "1,200" gives 1, whereas the real number
  // beside it reads past the comma and gives 1200.5. LoadValues below turns the same "1,200" into
  // 1200 for this very column.
  EXPECT_EQ(unpacked.Count1, 1);
  EXPECT_EQ(unpacked.Value1, 1200.5);
  // COUNT1 is not COUNT10, WORK1 not TOTALWORK1, DEPR1 not TOTALDEPR1.
  CFADeprRecordRec loaded;
  std::string values[] = {"10", "11", "12", "1,200"};
  // COUNT10 stands before COUNT1, so a search that ignored the end of the name would give Count1
  // the 10. Work1 and Depr1 must stay 0, though their names end other names in the list.
  loaded.LoadValues(",COUNT10-000,TOTALWORK1-001,TOTALDEPR1-002,COUNT1-003,", values);
  EXPECT_EQ(loaded.Count1, 1200);
  EXPECT_EQ(loaded.Count10, 10);
  EXPECT_EQ(loaded.Work1, 0);
  EXPECT_EQ(loaded.Depr1, 0);
  EXPECT_EQ(loaded.TotalWork1, 11);
}

TEST(FixedAssetRecords, AnEditedCardChangeTakesItsNewCompany) {
  CFACardChangeRec change;
  change.IDKey = "C1";
  change.CompCode = "001";
  CFACardChangeRec moved = change;
  // CompCode is not part of this table's key, IDKEY alone is, so the changed record still
  // addresses the same row and the new company must be written into it.
  moved.CompCode = "002";
  {
    // The inner block ends the DaoFile before the ODBC sources are opened. The second Save meets a
    // row with the same key C1.
    DaoFile dao;
    dao.Save(change);
    dao.Save(moved);
    EXPECT_EQ(dao.Loaded<CFACardChangeRec>("SELECT * FROM FACardChange").CompCode, "002");
  }
  for (bool postgres : {false, true}) {
    OdbcSource odbc(postgres);
    // A source that does not report Ok is passed over without a failure, so a pass does not prove
    // that both databases were reached.
    if (!odbc.Ok()) continue;
    odbc.Db().ExecuteSQL(change.BuildInsertSql("FACardChange"));
    // The row is inserted with company 001 and then updated. This works because the UPDATE has
    // COMPCODE in SET and not in WHERE; a search for company 002 would find no row.
    odbc.Db().ExecuteSQL(moved.BuildUpdateSql("FACardChange"));
    EXPECT_EQ(odbc.Loaded<CFACardChangeRec>("SELECT * FROM FACardChange").CompCode, "002") << postgres;
  }
}

}  // namespace
}  // namespace record_test
