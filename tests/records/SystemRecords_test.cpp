// Every system record: its body and its statements on one filled record per
// table (record_test::Fill); then what single tables add:
// the copied settings row, request bodies beyond the widths, and names that
// end in digits.
#include <gtest/gtest.h>

#include <algorithm>

#include "msg/TextHelpers.h"
#include "records/RecordGroups.h"
#include "records/RecordTexts.h"

namespace {

using record_test::BodyOf;
using record_test::F;
using record_test::Fill;
using record_test::RecordCase;
using record_test::Repeat;
using record_test::Unpacked;

// Each case holds the table name, packed body, insert and update. A column's value follows from
// its position i, counted from 0. Whole numbers are -7 * (i + 1), so LASTSEQNO at 1 is -14;
// LISTFLAG, with 1, is the exception. Text outside the key is x'i where i % 3 is 1, otherwise
// empty: position 10 gives x'10, 11 nothing. Doubles have the size 1.25 * i + 0.5, negative for
// odd i, positive where i % 4 is 2, and zero where 4 divides i: 31 gives -39.25, 34 gives 43, 32
// gives 0. Moving a column therefore changes its expected value.
const RecordCase kSystemCases[] = {
    {"Admin", "K0\b-14\b-21\b-28\b-35\b-42\b\b-56\b-63\b\bx'10\b\b",
     "INSERT INTO Admin VALUES ( 'K0', -14, -21, -28, -35, -42, ' ', -56, -63, ' ', 'x''10', ' ' )",
     "UPDATE Admin SET Admin.LASTSEQNO = -14, Admin.NEWSEQNO = -21, Admin.REJECTSEQNO = -28, "
     "Admin.GAPFROM = -35, Admin.GAPTO = -42, Admin.TESTREQID = ' ', Admin.ENCRYPTMETHOD = -56, "
     "Admin.HEARTBEATGAP = -63, Admin.LOGFLAG = ' ', Admin.TEXT = 'x''10', Admin.UPDATETIME = ' ' WHERE  "
     "Admin.COUNTERNAME = 'K0'"},
    {"FieldConfig", "K0\bK1\bK2\b\bx'4\b\b-49\b-56\b-63\b-70\bx'10\b\b\b-98\b\b-112\b-119\b\b\b",
     "INSERT INTO FieldConfig VALUES ( 'K0', 'K1', 'K2', ' ', 'x''4', ' ', -49, -56, -63, -70, 'x''10', "
     "' ', ' ', -98, ' ', -112, -119, ' ', ' ' )",
     "UPDATE FieldConfig SET FieldConfig.SHOW = ' ', FieldConfig.TYPE = 'x''4', FieldConfig.VAL = ' ', "
     "FieldConfig.COL = -49, FieldConfig.COLSIZE = -56, FieldConfig.ROW = -63, FieldConfig.ROWSIZE = -70, "
     "FieldConfig.HALIGN = 'x''10', FieldConfig.VALIGN = ' ', FieldConfig.FONT = ' ', "
     "FieldConfig.FONTSIZE = -98, FieldConfig.PROP = ' ', FieldConfig.TEXTCOLOR = -112, "
     "FieldConfig.BACKCOLOR = -119, FieldConfig.TITLE = ' ', FieldConfig.UPDATETIME = ' ' WHERE  "
     "FieldConfig.TABLENAME = 'K0' and FieldConfig.TABLEINDEX = 'K1' and FieldConfig.FIELD = 'K2'"},
    {"GenericConfig", "K0\bK1\b\b\b", "INSERT INTO GenericConfig VALUES ( 'K0', 'K1', ' ', ' ' )",
     "UPDATE GenericConfig SET GenericConfig.CONTENT = ' ', GenericConfig.UPDATETIME = ' ' WHERE  "
     "GenericConfig.MAINID = 'K0' and GenericConfig.SUBID = 'K1'"},
    {"GlobalConfig", "K0\bK1\bK2\b\bx'4\b-6.75000000\b-49\bx'7\b\b",
     "INSERT INTO GlobalConfig VALUES ( 'K0', 'K1', 'K2', ' ', 'x''4',        -6.7500000000, -49, 'x''7', "
     "' ' )",
     "UPDATE GlobalConfig SET GlobalConfig.CONTENT = ' ', GlobalConfig.TT = 'x''4', "
     "GlobalConfig.DD =        -6.7500000000, GlobalConfig.NN = -49, GlobalConfig.CHANGER = 'x''7', "
     "GlobalConfig.UPDATETIME = ' ' WHERE  GlobalConfig.MAINID = 'K0' and GlobalConfig.SUBID = 'K1' and "
     "GlobalConfig.COMPCODE = 'K2'"},
    {"PrintConfig", "K0\bK1\bK2\b-28\b0\b\b\b",
     "INSERT INTO PrintConfig VALUES ( 'K0', 'K1', 'K2', -28,         0.0000000000, ' ', ' ' )",
     "UPDATE PrintConfig SET PrintConfig.NUMINT = -28, PrintConfig.NUMDBL =         0.0000000000, "
     "PrintConfig.TEXT = ' ', PrintConfig.UPDATETIME = ' ' WHERE  PrintConfig.PRINTNAME = 'K0' and "
     "PrintConfig.MAINID = 'K1' and PrintConfig.SUBID = 'K2'"},
    {"ProcessReg", "K0\bx'1\b\b\bx'4\b\b", "INSERT INTO ProcessReg VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ' )",
     "UPDATE ProcessReg SET ProcessReg.ROUTENAME = 'x''1', ProcessReg.FIRMLIST = ' ', "
     "ProcessReg.TYPE = ' ', ProcessReg.CODE = 'x''4', ProcessReg.UPDATETIME = ' ' WHERE  "
     "ProcessReg.SERVER = 'K0'"},
    {"Report1",
     "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\bx'16\b\b\bx'19\b\b\bx'22\b\b\bx'25\b\b\bx'28\b\b"
     "\b-39.25000000\b0\b-41.75000000\b43.00000000\b-44.25000000\b0\b-46.75000000\b48.00000000\b"
     "-49.25000000\b-287\b-294\b-301\b-308\b-315\b-322\b-329\b-336\b-343\bx'49\b",
     "INSERT INTO Report1 VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10', "
     "' ', ' ', 'x''13', ' ', ' ', 'x''16', ' ', ' ', 'x''19', ' ', ' ', 'x''22', ' ', ' ', 'x''25', ' ', "
     "' ', 'x''28', ' ', ' ',       -39.2500000000,         0.0000000000,       -41.7500000000, "
     "       43.0000000000,       -44.2500000000,         0.0000000000,       -46.7500000000, "
     "       48.0000000000,       -49.2500000000, -287, -294, -301, -308, -315, -322, -329, -336, -343, "
     "'x''49' )",
     "UPDATE Report1 SET Report1.TYPE = 'x''1', Report1.TEXT1 = ' ', Report1.TEXT2 = ' ', "
     "Report1.TEXT3 = 'x''4', Report1.TEXT4 = ' ', Report1.TEXT5 = ' ', Report1.TEXT6 = 'x''7', "
     "Report1.TEXT7 = ' ', Report1.TEXT8 = ' ', Report1.TEXT9 = 'x''10', Report1.TEXT10 = ' ', "
     "Report1.TEXT11 = ' ', Report1.TEXT12 = 'x''13', Report1.TEXT13 = ' ', Report1.TEXT14 = ' ', "
     "Report1.TEXT15 = 'x''16', Report1.TEXT16 = ' ', Report1.TEXT17 = ' ', Report1.TEXT18 = 'x''19', "
     "Report1.TEXT19 = ' ', Report1.TEXT20 = ' ', Report1.TEXT21 = 'x''22', Report1.TEXT22 = ' ', "
     "Report1.TEXT23 = ' ', Report1.TEXT24 = 'x''25', Report1.TEXT25 = ' ', Report1.TEXT26 = ' ', "
     "Report1.TEXT27 = 'x''28', Report1.TEXT28 = ' ', Report1.TEXT29 = ' ', "
     "Report1.DD1 =       -39.2500000000, Report1.DD2 =         0.0000000000, "
     "Report1.DD3 =       -41.7500000000, Report1.DD4 =        43.0000000000, "
     "Report1.DD5 =       -44.2500000000, Report1.DD6 =         0.0000000000, "
     "Report1.DD7 =       -46.7500000000, Report1.DD8 =        48.0000000000, "
     "Report1.DD9 =       -49.2500000000, Report1.NN1 = -287, Report1.NN2 = -294, Report1.NN3 = -301, "
     "Report1.NN4 = -308, Report1.NN5 = -315, Report1.NN6 = -322, Report1.NN7 = -329, Report1.NN8 = -336, "
     "Report1.NN9 = -343, Report1.UPDATETIME = 'x''49' WHERE  Report1.IDKEY = 'K0'"},
    {"Report2",
     "K0\bx'1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\bx'16\b\b\bx'19\b\b\bx'22\b\b\bx'25\b\b\bx'28\b\b"
     "\b-39.25000000\b0\b-41.75000000\b43.00000000\b-44.25000000\b0\b-46.75000000\b48.00000000\b"
     "-49.25000000\b0\b-51.75000000\b53.00000000\b-54.25000000\b0\b-56.75000000\b-329\b-336\b-343\b-350\b"
     "-357\b-364\b-371\b-378\b-385\b-392\b-399\b-406\b-413\b-420\b-427\bx'61\b",
     "INSERT INTO Report2 VALUES ( 'K0', 'x''1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10', "
     "' ', ' ', 'x''13', ' ', ' ', 'x''16', ' ', ' ', 'x''19', ' ', ' ', 'x''22', ' ', ' ', 'x''25', ' ', "
     "' ', 'x''28', ' ', ' ',       -39.2500000000,         0.0000000000,       -41.7500000000, "
     "       43.0000000000,       -44.2500000000,         0.0000000000,       -46.7500000000, "
     "       48.0000000000,       -49.2500000000,         0.0000000000,       -51.7500000000, "
     "       53.0000000000,       -54.2500000000,         0.0000000000,       -56.7500000000, -329, -336, "
     "-343, -350, -357, -364, -371, -378, -385, -392, -399, -406, -413, -420, -427, 'x''61' )",
     "UPDATE Report2 SET Report2.TYPE = 'x''1', Report2.TEXT1 = ' ', Report2.TEXT2 = ' ', "
     "Report2.TEXT3 = 'x''4', Report2.TEXT4 = ' ', Report2.TEXT5 = ' ', Report2.TEXT6 = 'x''7', "
     "Report2.TEXT7 = ' ', Report2.TEXT8 = ' ', Report2.TEXT9 = 'x''10', Report2.TEXT10 = ' ', "
     "Report2.TEXT11 = ' ', Report2.TEXT12 = 'x''13', Report2.TEXT13 = ' ', Report2.TEXT14 = ' ', "
     "Report2.TEXT15 = 'x''16', Report2.TEXT16 = ' ', Report2.TEXT17 = ' ', Report2.TEXT18 = 'x''19', "
     "Report2.TEXT19 = ' ', Report2.TEXT20 = ' ', Report2.TEXT21 = 'x''22', Report2.TEXT22 = ' ', "
     "Report2.TEXT23 = ' ', Report2.TEXT24 = 'x''25', Report2.TEXT25 = ' ', Report2.TEXT26 = ' ', "
     "Report2.TEXT27 = 'x''28', Report2.TEXT28 = ' ', Report2.TEXT29 = ' ', "
     "Report2.DD1 =       -39.2500000000, Report2.DD2 =         0.0000000000, "
     "Report2.DD3 =       -41.7500000000, Report2.DD4 =        43.0000000000, "
     "Report2.DD5 =       -44.2500000000, Report2.DD6 =         0.0000000000, "
     "Report2.DD7 =       -46.7500000000, Report2.DD8 =        48.0000000000, "
     "Report2.DD9 =       -49.2500000000, Report2.DD10 =         0.0000000000, "
     "Report2.DD11 =       -51.7500000000, Report2.DD12 =        53.0000000000, "
     "Report2.DD13 =       -54.2500000000, Report2.DD14 =         0.0000000000, "
     "Report2.DD15 =       -56.7500000000, Report2.NN1 = -329, Report2.NN2 = -336, Report2.NN3 = -343, "
     "Report2.NN4 = -350, Report2.NN5 = -357, Report2.NN6 = -364, Report2.NN7 = -371, Report2.NN8 = -378, "
     "Report2.NN9 = -385, Report2.NN10 = -392, Report2.NN11 = -399, Report2.NN12 = -406, "
     "Report2.NN13 = -413, Report2.NN14 = -420, Report2.NN15 = -427, Report2.UPDATETIME = 'x''61' WHERE  "
     "Report2.IDKEY = 'K0'"},
    {"SortBy", "K0\b-1.75000000\bK2\b-4.25000000\bK4\b-6.75000000\b\bx'7\b\b\bx'10\b",
     "INSERT INTO SortBy VALUES ( 'K0',        -1.7500000000, 'K2',        -4.2500000000, 'K4', "
     "       -6.7500000000, ' ', 'x''7', ' ', ' ', 'x''10' )",
     "UPDATE SortBy SET SortBy.CONTENT1 = ' ', SortBy.CONTENT2 = 'x''7', SortBy.CONTENT3 = ' ', "
     "SortBy.CONTENT4 = ' ', SortBy.UPDATETIME = 'x''10' WHERE  SortBy.KEY1 = 'K0' and "
     "SortBy.NUM1 =        -1.7500000000 and SortBy.KEY2 = 'K2' and "
     "SortBy.NUM2 =        -4.2500000000 and SortBy.KEY3 = 'K4' and SortBy.NUM3 =        -6.7500000000"},
    {"UserInfo", "K0\bK1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\bx'16\b\b\bx'19\b\b1\bx'22\b\b\b",
     "INSERT INTO UserInfo VALUES ( 'K0', 'K1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10', "
     "' ', ' ', 'x''13', ' ', ' ', 'x''16', ' ', ' ', 'x''19', ' ', 1, 'x''22', ' ', ' ' )",
     "UPDATE UserInfo SET UserInfo.USERNAME = ' ', UserInfo.USERTITLE = ' ', UserInfo.STATUS = 'x''4', "
     "UserInfo.ACTIVE = ' ', UserInfo.ENTERDATE = ' ', UserInfo.DEPCODE = 'x''7', "
     "UserInfo.PERSONCODE = ' ', UserInfo.USERRIGHT = ' ', UserInfo.USERTYPE = 'x''10', "
     "UserInfo.USERPERMIT = ' ', UserInfo.USERLIMIT = ' ', UserInfo.USERPASSWORD = 'x''13', "
     "UserInfo.ADDRESS1 = ' ', UserInfo.ADDRESS2 = ' ', UserInfo.PHONE1 = 'x''16', UserInfo.PHONE2 = ' ', "
     "UserInfo.EMAIL1 = ' ', UserInfo.EMAIL2 = 'x''19', UserInfo.COMPCODELIST = ' ', "
     "UserInfo.LISTFLAG = 1, UserInfo.LOGONTIME = 'x''22', UserInfo.EXITTIME = ' ', "
     "UserInfo.UPDATETIME = ' ' WHERE  UserInfo.USERID = 'K0' and UserInfo.COMPCODE = 'K1'"},
};

// Runs test.template operator()<Rec>() with the record class of the table.
template <class Test>
void WithRecordOf(std::string_view table, Test&& test) {
  // Stays false when no class has this table name. Without it a misspelt name in a case would run
  // no checks at all and the test would still pass.
  bool found = false;
  // The table name is known only at run time and the class only at compile time, so every class is
  // visited and compared. The test body is thus compiled for all system records, though it runs
  // just for the matching one.
  ForEachRecord<SystemRecordTypes>([&]<class Rec>() {
    // This return leaves the lambda for the current class only; the loop goes on with the next
    // one.
    if (Rec::Layout().Table().name != table) return;
    found = true;
    test.template operator()<Rec>();
  });
  // A fatal assertion needs a function returning void, and it ends only this function, not the
  // test that called it. Code placed after a WithRecordOf call would still run when the table is
  // not found.
  ASSERT_TRUE(found) << table;
}

// Carries no state of its own; it only gives the tests their RecordCase through GetParam.
class SystemRecord : public testing::TestWithParam<RecordCase> {};

// The body and the statements write the same values differently. In the body an apostrophe stays
// single, empty text is empty, a double has eight decimals and a zero double is a bare 0. In SQL
// the apostrophe is doubled, empty text becomes ' ', and a double is padded to 20 characters with
// ten decimals, so -1.75 has seven spaces before it. The update sets only the columns outside the
// key; the key parts go into the condition in column order, joined by "and". Spacing counts, down
// to the two blanks after WHERE.
TEST_P(SystemRecord, PacksAndBuildsItsStatementsExactly) {
  WithRecordOf(GetParam().table, [&]<class Rec>() { record_test::ExpectFilledTexts<Rec>(GetParam()); });
}

// The table name becomes the end of the test's name, as in
// System/SystemRecord.PacksAndBuildsItsStatementsExactly/SortBy. GoogleTest wants these names
// unique and made of letters, digits and underscores, so a second case for one table would need
// another naming rule.
INSTANTIATE_TEST_SUITE_P(System, SystemRecord, testing::ValuesIn(kSystemCases),
                         [](const auto& info) { return std::string(info.param.table); });

// The filled SortBy record has only nonzero numbers in its key, at positions 1, 3 and 5, so the
// zero form of a key double is checked here on a record nobody has filled.
TEST(SystemRecords, NewSortByRowInsertsItsKeyDoublesAsZeros) {
  // Each zero is eight spaces and 0.0000000000, 20 characters in all, and not the ' ' that the
  // empty text columns get.
  EXPECT_EQ(CSortByRec().BuildInsertSql("SortBy"),
            "INSERT INTO SortBy VALUES ( ' ',         0.0000000000, ' ',         0.0000000000, ' ', "
            "        0.0000000000, ' ', ' ', ' ', ' ', ' ' )");
}

// The header, msgtype and logtime, is no table column and appears in neither the body nor the
// insert, so the test looks at it separately from the copied columns.
TEST(SystemRecords, CopiedSettingKeepsItsHeader) {
  CMsgPacket request;
  request.msgtype = "12J";
  request.logtime = "20261217-07:00:00";
  // Nine values in the column order of GlobalConfig: three key parts, content, tt, dd, nn, changer
  // and updatetime. Each is followed by the separator, the last one included.
  request.socketmsg = "auto" + F + "backup3" + F + "001" + F + "D:/x" + F + "t" + F + "1.5" + F + "11" + F + "Y" + F +
                      "20261216-13:00:00" + F;
  CGlobalConfigRec setting;
  setting.Unpack(request);
  CGlobalConfigRec copy;
  // Assigns to a record that already exists, so this runs the assignment operator;
  // CGlobalConfigRec copy = setting would run the copy constructor instead.
  copy = setting;
  EXPECT_EQ(copy.msgtype, "12J");
  EXPECT_EQ(copy.logtime, "20261217-07:00:00");
  // A dd of 1.5 comes back with eight decimals.
  std::string body = request.socketmsg;
  // Replaces the first "1.5" in the body, so no value ahead of dd may contain that text. If it
  // were missing altogether, find would return npos and replace would throw.
  body.replace(body.find("1.5"), 3, "1.50000000");
  EXPECT_EQ(BodyOf(copy), body);
  // The same dd has ten decimals in the statement against eight in the body. nn is written bare as
  // 11, while the company code is text and keeps its quotes and leading zeros.
  EXPECT_EQ(copy.BuildInsertSql("GlobalConfig"),
            "INSERT INTO GlobalConfig VALUES ( 'auto', 'backup3', '001', 'D:/x', 't',         1.5000000000, 11, 'Y', "
            "'20261216-13:00:00' )");
}

TEST(SystemRecords, RequestBodiesAreNotHeldToTheColumnWidths) {
  // A statement request carries its SQL in key1 and a query its table names in
  // key1, the query in key2 and the slots in content1, however long.
  const std::string sql = "SELECT * FROM ACVoucher WHERE Year = '2026' AND Period = '12' AND CompCode = '001'";
  // Only seven of the eleven columns are sent. The empty places after key1 and key2 stand for
  // num1, num2, key3 and num3, which have to be there so that "3,4" lands in content1.
  CSortByRec query = Unpacked<CSortByRec>("SortBy,ACBank" + F + F + sql + F + F + F + F + "3,4" + F);
  EXPECT_EQ(query.key1, "SortBy,ACBank");
  // The quotes inside the statement come through single, since doubling them belongs to building
  // SQL and not to the body.
  EXPECT_EQ(query.key2, sql);
  EXPECT_EQ(query.content1, "3,4");
  // The result is 0 even though key2 holds a whole SELECT statement.
  EXPECT_EQ(query.CheckLengths(), 0);
  // Packing does not give back the request as it came: the three numbers left empty return as 0,
  // and the four columns that were not sent, content2 to updatetime, are added as empty values.
  EXPECT_EQ(BodyOf(query), "SortBy,ACBank" + F + "0" + F + sql + F + "0" + F + F + "0" + F + "3,4" + F + Repeat(4, ""));
}

// Each entry of the name list is a column name, a dash and the three-digit index of its value,
// with commas around it: DD15-001 takes values[1], "15". The names are in capitals although the
// members are in small letters.
TEST(SystemRecords, NamesEndingInDigitsAreTakenWhole) {
  CReport2Rec report;
  // The starting values differ from everything in the list, so a column that was skipped can be
  // told from one that was loaded wrongly.
  report.dd1 = 9;
  report.nn1 = 9;
  report.text1 = "kept";
  std::string values[] = {"10", "15", "100", "150", "t10", "t19", "2.5", "3"};
  // The longer names come first on purpose for the check: a plain search for DD1 would stop at
  // DD10 and take 10, and one for NN1 would take 100. With the short names in front, such a search
  // would pass by luck.
  report.LoadValues(",DD10-000,DD15-001,NN10-002,NN15-003,TEXT10-004,TEXT19-005,DD1-006,NN1-007,", values);
  EXPECT_EQ(report.dd1, 2.5);
  EXPECT_EQ(report.nn1, 3);
  EXPECT_EQ(report.dd10, 10);
  EXPECT_EQ(report.nn15, 150);
  // TEXT1 is not in the list, only TEXT10 and TEXT19 are, so the member must keep its value and
  // not pick up "t10".
  EXPECT_EQ(report.text1, "kept");
  EXPECT_EQ(report.text19, "t19");
}

}  // namespace
