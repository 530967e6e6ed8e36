// The operations of the record pattern on RecordIns, and the departures that
// other tables bring: key parts that are numbers, keys of four or more parts,
// long texts without a width, names in small letters, no SeekKey.
#include <gtest/gtest.h>

#include <stdexcept>

#include "db/RecordIo.h"
#include "records/RecordTexts.h"
#include "records/stock/CCurrentStocksRec.h"
#include "records/stock/CFIFOCostRec.h"
#include "records/stock/CRecordInsRec.h"
#include "records/stock/CRecordOutsRec.h"
#include "records/system/CSortByRec.h"

namespace {

using record_test::BodyOf;
using record_test::F;
using record_test::Unpacked;

// Records of tables whose classes come with later work, declared here as
// those classes will be: members and a binding list, nothing else.
class TestHRsSuitRec : public CRecord<TestHRsSuitRec> {
 public:
  static const RecordLayout& Layout() {
    using R = TestHRsSuitRec;
    // Built once, on the first call, and shared by the records of the class. The constructor
    // throws std::logic_error when the table is unknown or when the columns differ from the
    // catalogue in number, order or member type, so the list has to stay in the table's order. The
    // layout holds the bindings as pointers to members of CMsgHeader, which is why a record may
    // only be read through the layout of its own class.
    static const RecordLayout layout("HRsSuit", {{&R::CompCode, "CompCode"},
                                                 {&R::sSuitNo, "sSuitNo"},
                                                 {&R::sSuitName, "sSuitName"},
                                                 {&R::sflag, "sflag"},
                                                 {&R::updatetime, "updatetime"}});
    return layout;
  }
  std::string CompCode;
  // Second part of the key, so an update puts it in the WHERE clause, as a bare number without
  // quotes. The initialiser matters: a new record must pack "0", not an indeterminate value.
  int32_t sSuitNo = 0;
  std::string sSuitName;
  int32_t sflag = 0;
  std::string updatetime;
};

class TestCRMContactsRec : public CRecord<TestCRMContactsRec> {
 public:
  static const RecordLayout& Layout() {
    using R = TestCRMContactsRec;
    // ContCode and ContLog are the two sides of the width check: the first is refused at 21 bytes,
    // the second has no width and may be of any length.
    static const RecordLayout layout(
        "CRMContacts",
        {{&R::IDKey, "IDKey"}, {&R::ContCode, "ContCode"}, {&R::ContLog, "ContLog"}, {&R::updatetime, "updatetime"}});
    return layout;
  }
  std::string IDKey, ContCode, ContLog, updatetime;
};

// The closing 0x08 follows the last value too, so Fields({"K"}) is two bytes and an empty list
// gives an empty body.
std::string Fields(std::initializer_list<std::string> values) {
  std::string body;
  for (const std::string& value : values) body += value + F;
  return body;
}

TEST(RecordPattern, NewRecordIsEmptyWithTheNewHeader) {
  CRecordInsRec record;
  CMsgPacket packet;
  record.Pack(packet);
  // The text of a packet with an empty body is its header alone, so appending the 24 default
  // fields gives the whole expected text. Texts default to an empty field and numbers to "0".
  EXPECT_EQ(packet.ToText(), CMsgPacket().ToText() + Fields({"", "", "", "",  "0", "0", "0", "0", "0", "0", "0", "0",
                                                             "", "", "", "0", "",  "0", "",  "",  "",  "",  "",  ""}));
}

TEST(RecordPattern, PackWritesTheRecordsHeaderAndUnpackTakesThePackets) {
  CRecordInsRec record;
  record.msgtype = "24";
  record.reject = "r";
  CMsgPacket packet;
  packet.socketmsg = "old body";
  record.Pack(packet);
  EXPECT_EQ(packet.msgtype, "24");
  EXPECT_EQ(packet.reject, "r");

  CMsgPacket request;
  request.msgcode = "R1";
  request.msgseqno = 9;
  // A body of one field is enough here: IDKey is the first column, and the columns behind it keep
  // their defaults.
  request.socketmsg = Fields({"K"});
  CRecordInsRec read;
  read.Unpack(request);
  EXPECT_EQ(read.msgcode, "R1");
  EXPECT_EQ(read.msgseqno, 9);
  EXPECT_EQ(read.IDKey, "K");

  std::string text;
  // PackText has to give the same text as Pack followed by ToText, header included.
  read.PackText(text);
  CMsgPacket expected;
  read.Pack(expected);
  EXPECT_EQ(text, expected.ToText());
}

// A body writes zero as "0" and other doubles with 8 decimals; a statement writes 10 decimals,
// padded with spaces to 20 characters. Negative zero compares equal to zero, so its body is "0",
// while the statement keeps the sign. 0.000000001 is not zero and so takes the long form in the
// body, although its digits are lost there.
TEST(RecordPattern, DoublesInBodiesAndStatements) {
  struct Case {
    double value;
    std::string body, sql;
  } cases[] = {
      {0.0, "0", "        0.0000000000"},
      {-0.0, "0", "       -0.0000000000"},
      {2.5, "2.50000000", "        2.5000000000"},
      {-1.25, "-1.25000000", "       -1.2500000000"},
      {0.000000001, "0.00000000", "        0.0000000010"},
      {1234567.125, "1234567.12500000", "  1234567.1250000000"},
  };
  for (const Case& c : cases) {
    CRecordInsRec record;
    record.Qty = c.value;
    // The four empty texts before Qty take one byte each, their 0x08, so Qty starts at offset 4.
    // The extra byte in the length takes in its own 0x08, which proves that no further digits
    // follow.
    EXPECT_EQ(BodyOf(record).substr(4, c.body.size() + 1), c.body + F) << c.value;
    // The blank text in front is InvCode, the column before Qty. With the comma behind, it pins
    // the full padded width of the number.
    EXPECT_NE(record.BuildInsertSql("RecordIns").find("' ', " + c.sql + ", "), std::string::npos) << c.value;
    EXPECT_NE(record.BuildUpdateSql("RecordIns").find("RecordIns.QTY = " + c.sql + ", "), std::string::npos);
  }
  // A value that the body rounds comes back rounded.
  EXPECT_EQ(Unpacked<CRecordInsRec>(Fields({"", "", "", "", "0.00000000"})).Qty, 0.0);
}

TEST(RecordPattern, BlankAndEmptyTexts) {
  CRecordInsRec record;
  record.RICode = " ";
  // The middle one of the three is RICode: a text of one blank is packed as an empty field, so a
  // blank does not survive a round trip through a body.
  EXPECT_EQ(BodyOf(record).substr(0, 3), F + F + F);
  EXPECT_EQ(Unpacked<CRecordInsRec>(Fields({"", " "})).RICode, " ") << "a blank field is a text, not a missing one";
  EXPECT_EQ(Unpacked<CRecordInsRec>(BodyOf(record)).RICode, "");
  // In statements " " and "" are both ' '; an empty key is '' in the condition.
  std::string insert = record.BuildInsertSql("RecordIns");
  EXPECT_EQ(insert.substr(0, 40), "INSERT INTO RecordIns VALUES ( ' ', ' ',");
  std::string update = record.BuildUpdateSql("RecordIns");
  // The SET list starts with the second column, because IDKey is the key and appears only in the
  // condition.
  EXPECT_EQ(update.substr(0, 45), "UPDATE RecordIns SET RecordIns.RICODE = ' ', ");
  EXPECT_TRUE(update.ends_with(", RecordIns.UPDATETIME = ' ' WHERE  RecordIns.IDKEY = ''")) << update;
}

TEST(RecordPattern, QuotesAreDoubledInBothStatements) {
  CRecordInsRec record;
  record.IDKey = "it's";
  // A single quote becomes four in the statement: the opening one, the doubled character and the
  // closing one.
  record.Batch1 = "'";
  EXPECT_NE(record.BuildInsertSql("RecordIns").find("( 'it''s', "), std::string::npos);
  std::string update = record.BuildUpdateSql("RecordIns");
  EXPECT_NE(update.find("RecordIns.BATCH1 = '''', "), std::string::npos);
  // The quote before WHERE closes the value of the last SET column, and the two spaces after WHERE
  // are part of the generated text.
  EXPECT_TRUE(update.ends_with("' WHERE  RecordIns.IDKEY = 'it''s'")) << update;
}

// Missing fields leave their columns at the defaults, and fields beyond the 24 columns are
// ignored.
TEST(RecordPattern, ShortAndLongBodies) {
  struct Case {
    int fields;
  } cases[] = {{0}, {10}, {24}, {30}};
  for (const Case& c : cases) {
    std::string body;
    // Field n holds the number n, so a value that lands in the wrong column shows up in the
    // comparison.
    for (int i = 0; i < c.fields; ++i) body += std::to_string(i + 1) + F;
    CRecordInsRec record = Unpacked<CRecordInsRec>(body);
    CRecordInsRec expected;
    if (c.fields >= 10) {
      expected.IDKey = "1", expected.RICode = "2", expected.WhCode = "3", expected.InvCode = "4";
      expected.Qty = 5, expected.BadQty = 6, expected.UnitCost = 7, expected.Price = 8, expected.PlanUnitCost = 9;
      expected.PlanPrice = 10;
    }
    // With 30 fields the expected record is read from the body cut before field 25. With 24 fields
    // the search finds nothing, and substr with npos takes the whole body.
    if (c.fields >= 24) {
      CMsgPacket packet;
      packet.socketmsg = body.substr(0, body.find(std::string("25") + F));
      expected.Unpack(packet);
    }
    EXPECT_EQ(BodyOf(record), BodyOf(expected)) << c.fields << " fields";
  }
  // A body without a closing 0x08 still gives its last field.
  EXPECT_EQ(Unpacked<CRecordInsRec>("K" + F + "R").RICode, "R");
}

// In a body a double skips the thousands comma ("1,234.5" is 1234.5), but a whole number stops at
// it ("1,234" is 1) and at any other character that is no digit (" -12x" is -12). In a row the
// comma is skipped for whole numbers as well, and a text without digits gives 0.
TEST(RecordPattern, NumbersOfABodyAndOfARowAreReadDifferently) {
  CRecordInsRec body = Unpacked<CRecordInsRec>(
      Fields({"", "", "", "", "1,234.5", "", "", "", "", "", "1,234", "", "", "", "", " -12x"}));
  EXPECT_EQ(body.Qty, 1234.5);
  EXPECT_EQ(body.Flag, 1);
  EXPECT_EQ(body.Status1, -12);

  CRecordInsRec row;
  std::string values[] = {"1,234", "1,234.5", "abc"};
  // The number behind a name is the index into values, so the order of the map need not be that of
  // the layout.
  row.LoadValues(",FLAG-000,QTY-001,STATUS1-002,", values);
  EXPECT_EQ(row.Flag, 1234);
  EXPECT_EQ(row.Qty, 1234.5);
  EXPECT_EQ(row.Status1, 0);
}

TEST(RecordPattern, FlagsHoldZeroOrOne) {
  struct Case {
    std::string field;
    unsigned char flag;
  } cases[] = {{"2", 1}, {"-1", 1}, {"1", 1}, {"0", 0}, {"", 0}, {"yes", 0}, {" 7", 1}};
  for (const Case& c : cases) {
    CMsgPacket packet;
    // GiftFlag is the 24th column, so 23 empty fields come before it.
    packet.socketmsg = std::string(23, '\x08') + c.field + F;
    CRecordOutsRec record;
    record.Unpack(packet);
    EXPECT_EQ(record.GiftFlag, c.flag) << c.field;
    // The flag's digit and its 0x08 start four bytes before the end; the last two bytes belong to
    // the columns behind it. A field "2" is therefore packed again as "1".
    EXPECT_EQ(BodyOf(record).substr(BodyOf(record).size() - 4, 2), std::string(1, '0' + c.flag) + F);
    CRecordOutsRec loaded;
    std::string values[] = {c.field};
    loaded.LoadValues(",GIFTFLAG-000,", values);
    EXPECT_EQ(loaded.GiftFlag, c.flag) << c.field;
  }
}

TEST(RecordPattern, ColumnMapLookUp) {
  struct Case {
    const char* map;
    double qty, badQty, sumQty, price;
  } cases[] = {
      // Each key is ",NAME-": BADQTY and SUMQTY are never taken for QTY.
      {",BADQTY-000,SUMQTY-001,QTY-002,PRICE-003,", 3, 1, 2, 4},
      {",BADQTY-000,SUMQTY-001,", -1, 1, 2, -1},
      // A name that carries its table's name is not a plain name on an ODBC row.
      {",RECORDINS.QTY-000,PLANPRICE-001,", -1, -1, -1, -1},
      // A column named twice loads from the first.
      {",QTY-003,QTY-000,", 4, -1, -1, -1},
      // Positions past the row's texts are skipped rather than read.
      {",QTY-004,PRICE-999,BADQTY-1000,", -1, -1, -1, -1},
  };
  // Position n holds the number n + 1, so an expected 3 means that position 2 was read.
  std::string values[] = {"1", "2", "3", "4"};
  for (const Case& c : cases) {
    CRecordInsRec record;
    // -1 is neither a default nor one of the values, so a column that still holds it after the
    // load was not touched.
    record.Qty = record.BadQty = record.SumQty = record.Price = -1;
    record.LoadValues(c.map, values);
    EXPECT_EQ(record.Qty, c.qty) << c.map;
    EXPECT_EQ(record.BadQty, c.badQty) << c.map;
    EXPECT_EQ(record.SumQty, c.sumQty) << c.map;
    EXPECT_EQ(record.Price, c.price) << c.map;
  }
  // The comma in front and the dash behind make the key match a whole name only, so neither
  // TRANSVOUCH nor BATCH is found inside a longer name; -1 means absent.
  EXPECT_EQ(record_ops::FindInColumnMap(",TRANSVOUCHS.TVCODE-004,", ",TRANSVOUCH.TVCODE-"), -1);
  EXPECT_EQ(record_ops::FindInColumnMap(",BATCH1-004,", ",BATCH-"), -1);
  // The position is read to its end rather than as three digits, so a row may have more than 1000
  // columns.
  EXPECT_EQ(record_ops::FindInColumnMap(",A-999,B-1000,", ",B-"), 1000);
}

TEST(RecordPattern, CheckLengthsCountsBytes) {
  struct Case {
    std::string invCode;
    // 1 means that the texts fit, 0 that one is too long. InvCode is 30 bytes wide.
    int result;
  } cases[] = {{std::string(30, 'a'), 1}, {std::string(31, 'a'), 0}, {"", 1}};
  for (const Case& c : cases) {
    CRecordInsRec record;
    record.InvCode = c.invCode;
    EXPECT_EQ(record.CheckLengths(), c.result) << c.invCode.size();
  }
  std::string fifteen;
  // Each of these characters counts two bytes, so fifteen fill the 30 bytes exactly and a single
  // letter more is refused.
  for (int i = 0; i < 15; ++i) fifteen += "货";
  CRecordInsRec record;
  record.InvCode = fifteen;
  EXPECT_EQ(record.CheckLengths(), 1);
  record.InvCode += "a";
  EXPECT_EQ(record.CheckLengths(), 0);
  // Numbers are never tested, and a long text without a width never fails.
  record.InvCode.clear();
  record.Qty = -1e300;
  record.Flag = INT32_MIN;
  EXPECT_EQ(record.CheckLengths(), 1);
  TestCRMContactsRec contact;
  contact.ContLog.assign(100000, 'x');
  EXPECT_EQ(contact.CheckLengths(), 1);
  // The long log is still in place, so the change from 1 to 0 comes from ContCode alone.
  contact.ContCode.assign(21, 'x');
  EXPECT_EQ(contact.CheckLengths(), 0);
}

TEST(RecordPattern, KeyPartsThatAreNumbers) {
  CSortByRec sort;
  sort.key1 = "a";
  sort.num1 = 1.5;
  sort.num3 = -2;
  sort.content1 = "c";
  // Text and number parts alternate in this key. A number part is written as in the SET list,
  // unquoted and padded to 20 characters, and an empty text part is '' where a column of the SET
  // list would be ' '.
  EXPECT_EQ(sort.BuildUpdateSql("SortBy"),
            "UPDATE SortBy SET SortBy.CONTENT1 = 'c', SortBy.CONTENT2 = ' ', SortBy.CONTENT3 = ' ', "
            "SortBy.CONTENT4 = ' ', SortBy.UPDATETIME = ' ' WHERE  SortBy.KEY1 = 'a' and "
            "SortBy.NUM1 =         1.5000000000 and SortBy.KEY2 = '' and SortBy.NUM2 =         0.0000000000 and "
            "SortBy.KEY3 = '' and SortBy.NUM3 =        -2.0000000000");
  TestHRsSuitRec suit;
  suit.CompCode = "001";
  suit.sSuitNo = -3;
  suit.sflag = 4;
  EXPECT_EQ(suit.BuildUpdateSql("HRsSuit"),
            "UPDATE HRsSuit SET HRsSuit.SSUITNAME = ' ', HRsSuit.SFLAG = 4, HRsSuit.UPDATETIME = ' ' "
            "WHERE  HRsSuit.COMPCODE = '001' and HRsSuit.SSUITNO = -3");
  // An insert names no columns and relies on the table's order, so the key parts stand in their
  // places among the other values.
  EXPECT_EQ(suit.BuildInsertSql("HRsSuit"), "INSERT INTO HRsSuit VALUES ( '001', -3, ' ', 4, ' ' )");
  // Names in small letters are looked up in capitals.
  std::string values[] = {"k", "2.25"};
  sort.LoadValues(",KEY2-000,NUM2-001,", values);
  EXPECT_EQ(sort.key2, "k");
  EXPECT_EQ(sort.num2, 2.25);
}

TEST(RecordPattern, KeyOfSixPartsWithEmptyParts) {
  CCurrentStocksRec stock;
  stock.CompCode = "001";
  stock.WhCode = "W";
  stock.InvCode = "I";
  // The six key parts come first in the body, and the empty ones still take up a field.
  EXPECT_EQ(BodyOf(stock), Fields({"001", "W", "I", "", "", "", "0", "0", "0", "", ""}));
  EXPECT_EQ(stock.BuildUpdateSql("CurrentStocks"),
            "UPDATE CurrentStocks SET CurrentStocks.QTY1 =         0.0000000000, "
            "CurrentStocks.BADQTY1 =         0.0000000000, CurrentStocks.INITIALQTY1 =         0.0000000000, "
            "CurrentStocks.PRODUCERCODE = ' ', CurrentStocks.UPDATETIME = ' ' WHERE  "
            "CurrentStocks.COMPCODE = '001' and CurrentStocks.WHCODE = 'W' and CurrentStocks.INVCODE = 'I' and "
            "CurrentStocks.COLOR = '' and CurrentStocks.STRENGTH = '' and CurrentStocks.SIZES = ''");
  // Parts left empty still count, so the condition tests all six.
  ASSERT_EQ(CCurrentStocksRec::Layout().Key().size(), 6u);
}

template <class Rec>
concept HasSeekKey = requires(CDaoRecordset& recordset) {
  // Only whether this call is well formed is asked; nothing is run. SeekKey must therefore refuse
  // a class by its declaration, since a static_assert inside its body would not turn the answer to
  // false.
  SeekKey<Rec>(recordset, std::string());
};

TEST(RecordPattern, SeekKeyIsADepartureOfItsTable) {
  static_assert(HasSeekKey<CRecordInsRec>);
  static_assert(HasSeekKey<CCurrentStocksRec>);
  static_assert(!HasSeekKey<CFIFOCostRec>);
  // FIFOCost follows the pattern in everything else.
  CFIFOCostRec layer;
  layer.IDKey = "L";
  layer.Qty = 1;
  // The table name comes from the argument, both after UPDATE and before each column, and not from
  // the layout, which is FIFOCost's. One class can so write to another table with the same
  // columns.
  EXPECT_EQ(layer.BuildUpdateSql("FILOCost").substr(0, 40), "UPDATE FILOCost SET FILOCost.RICODE = ' ");
  EXPECT_EQ(BodyOf(layer), Fields({"L", "", "", "", "", "", "1.00000000", "0", ""}));
}

TEST(RecordPattern, BindingMustFollowTheCatalogue) {
  using R = CFIFOCostRec;
  EXPECT_THROW(RecordLayout("NoSuchTable", {{&R::IDKey, "IDKey"}}), std::logic_error);
  EXPECT_THROW(RecordLayout("FIFOCost", {{&R::IDKey, "IDKey"}}), std::logic_error) << "too few columns";
  // All nine columns are present and only the first two are swapped, so the count cannot be what
  // fails. The commas inside the braces do not split the macro's arguments because the
  // constructor's parentheses enclose them.
  EXPECT_THROW(RecordLayout("FIFOCost", {{&R::RICode, "RICode"},
                                         {&R::IDKey, "IDKey"},
                                         {&R::CompCode, "CompCode"},
                                         {&R::WhCode, "WhCode"},
                                         {&R::InvCode, "InvCode"},
                                         {&R::EnterTime, "EnterTime"},
                                         {&R::Qty, "Qty"},
                                         {&R::Cost, "Cost"},
                                         {&R::updatetime, "updatetime"}}),
               std::logic_error)
      << "columns out of order";
  // Names, order and count are right here, which leaves the type of the first member as the only
  // mismatch.
  EXPECT_THROW(RecordLayout("FIFOCost", {{&R::Qty, "IDKey"},
                                         {&R::RICode, "RICode"},
                                         {&R::CompCode, "CompCode"},
                                         {&R::WhCode, "WhCode"},
                                         {&R::InvCode, "InvCode"},
                                         {&R::EnterTime, "EnterTime"},
                                         {&R::Qty, "Qty"},
                                         {&R::Cost, "Cost"},
                                         {&R::updatetime, "updatetime"}}),
               std::logic_error)
      << "a double member for a text column";
}

}  // namespace
