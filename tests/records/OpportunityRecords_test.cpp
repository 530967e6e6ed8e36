// The sales and service opportunity records and their log and item lines: the
// checks of every record class, the statements of a filled record written out
// in full, and the long log texts that no width bounds.
#include <gtest/gtest.h>

#include "records/RecordTypedChecks.h"
#include "records/crm/CCRMSaleOppRec.h"
#include "records/crm/CCRMSaleOppsRec.h"
#include "records/crm/CCRMSaleOpptRec.h"
#include "records/crm/CCRMServiceOppRec.h"
#include "records/crm/CCRMServiceOppsRec.h"
#include "records/crm/CCRMServiceOpptRec.h"

namespace record_test {
namespace {

using OpportunityRecords = testing::Types<CCRMSaleOppRec, CCRMSaleOpptRec, CCRMSaleOppsRec, CCRMServiceOppRec,
                                          CCRMServiceOpptRec, CCRMServiceOppsRec>;
// The six classes listed above go through the same shared checks; a class missing from the list
// would be covered only by the tests written out below.
INSTANTIATE_TYPED_TEST_SUITE_P(Opportunity, RecordClass, OpportunityRecords);

TEST(OpportunityRecords, FilledLinesGiveTheirStatements) {
  // The last two columns hold different values, a single blank in column 2 and an empty text in
  // column 3, yet both are written as ' '.
  EXPECT_EQ(FilledRecord<CCRMSaleOpptRec>().BuildInsertSql("CRMSaleOppt"),
            "INSERT INTO CRMSaleOppt VALUES ( 'K0', 'x''1', ' ', ' ' )");
  EXPECT_EQ(FilledRecord<CCRMSaleOpptRec>().BuildUpdateSql("CRMSaleOppt"),
            "UPDATE CRMSaleOppt SET CRMSaleOppt.OPPCODE = 'x''1', CRMSaleOppt.SALELOG = ' ', "
            "CRMSaleOppt.UPDATETIME = ' ' WHERE  CRMSaleOppt.IDKEY = 'K0'");
  // A filled double is 0 where the column's place divides by four, otherwise i * 1.25 + 0.5, made
  // negative at odd places. QTY at 4 is 0, PRICE at 5 is -(6.25 + 0.5) = -6.75, and MONEY at 6 is
  // 7.5 + 0.5 = 8. Each is padded to 20 characters with ten decimals.
  EXPECT_EQ(FilledRecord<CCRMSaleOppsRec>().BuildInsertSql("CRMSaleOpps"),
            "INSERT INTO CRMSaleOpps VALUES ( 'K0', 'x''1', ' ', ' ',         0.0000000000,        -6.7500000000, "
            "        8.0000000000, 'x''7', ' ' )");
  EXPECT_EQ(FilledRecord<CCRMSaleOppsRec>().BuildUpdateSql("CRMSaleOpps"),
            "UPDATE CRMSaleOpps SET CRMSaleOpps.OPPCODE = 'x''1', CRMSaleOpps.INVCODE = ' ', "
            "CRMSaleOpps.PRODUCERCODE = ' ', CRMSaleOpps.QTY =         0.0000000000, "
            "CRMSaleOpps.PRICE =        -6.7500000000, CRMSaleOpps.MONEY =         8.0000000000, "
            "CRMSaleOpps.MEMO1 = 'x''7', CRMSaleOpps.UPDATETIME = ' ' WHERE  CRMSaleOpps.IDKEY = 'K0'");
  EXPECT_EQ(FilledRecord<CCRMServiceOppsRec>().BuildUpdateSql("CRMServiceOpps"),
            "UPDATE CRMServiceOpps SET CRMServiceOpps.OPPCODE = 'x''1', CRMServiceOpps.SERVICELOG = ' ', "
            "CRMServiceOpps.UPDATETIME = ' ' WHERE  CRMServiceOpps.IDKEY = 'K0'");
  EXPECT_EQ(FilledRecord<CCRMServiceOpptRec>().BuildUpdateSql("CRMServiceOppt"),
            "UPDATE CRMServiceOppt SET CRMServiceOppt.OPPCODE = 'x''1', CRMServiceOppt.EXECUTELOG = ' ', "
            "CRMServiceOppt.UPDATETIME = ' ' WHERE  CRMServiceOppt.IDKEY = 'K0'");
  // The two service log tables share one body; only names tell them apart.
  EXPECT_EQ(BodyOf(FilledRecord<CCRMServiceOppsRec>()), BodyOf(FilledRecord<CCRMServiceOpptRec>()));
}

TEST(OpportunityRecords, HeadersPackTheirNumbersAfterTheTexts) {
  CCRMSaleOppRec sale;
  sale.OppCode = "A1";
  sale.Total = 2.5;
  // In a body a double has eight decimals and no padding, but zero is shortened to a plain 0. A
  // whole number and a double that are both 0 therefore look alike here.
  EXPECT_EQ(BodyOf(sale), "A1" + F + Repeat(24, "") + "0" + F + "2.50000000" + F + "0" + F + "0" + F + Repeat(3, ""));
  EXPECT_EQ(BodyOf(CCRMSaleOppRec()), Repeat(25, "") + Repeat(4, "0") + Repeat(3, ""));
  EXPECT_EQ(BodyOf(CCRMServiceOppRec()), Repeat(26, "") + Repeat(4, "0") + Repeat(3, ""));

  CCRMServiceOppRec service;
  service.Status = 2;
  service.Total = 1234.5;
  service.Discount = -2.25;
  service.Memo = "it's";
  // The empty key is set on purpose to be read in both statements: the insert writes it as ' ',
  // the condition of the update as ''.
  service.OppCode = "";
  // The separator in front makes the 2 a whole field, so it cannot match the last digit of a
  // longer number. The 0 between the two amounts is a column this test leaves unset.
  EXPECT_NE(BodyOf(service).find(F + "2" + F + "1234.50000000" + F + "0" + F + "-2.25000000" + F), std::string::npos);
  const std::string insert = service.BuildInsertSql("CRMServiceOpp");
  EXPECT_TRUE(insert.starts_with("INSERT INTO CRMServiceOpp VALUES ( ' ', ")) << insert;
  EXPECT_NE(insert.find(", 'it''s', "), std::string::npos);
  // The closing bracket ties the numbers to the end of the list, with exactly three texts behind
  // them.
  EXPECT_NE(insert.find(", 2,      1234.5000000000,         0.0000000000,        -2.2500000000, ' ', ' ', ' ' )"),
            std::string::npos)
      << insert;
  const std::string update = service.BuildUpdateSql("CRMServiceOpp");
  EXPECT_TRUE(update.starts_with("UPDATE CRMServiceOpp SET CRMServiceOpp.CUSCODE = ' ', ")) << update;
  EXPECT_NE(update.find("CRMServiceOpp.MEMO = 'it''s', "), std::string::npos);
  EXPECT_NE(update.find("CRMServiceOpp.STATUS = 2, CRMServiceOpp.TOTAL =      1234.5000000000, "), std::string::npos);
  EXPECT_TRUE(update.ends_with(" WHERE  CRMServiceOpp.OPPCODE = ''")) << update;
}

TEST(OpportunityRecords, WidthsOfThePart) {
  // The pairs take both short code columns and wide ones such as RelatedDoc, over four of the six
  // classes.
  const WidthCase cases[] = {
      {WithText<CCRMSaleOppRec>(&CCRMSaleOppRec::OppCode), 20},
      {WithText<CCRMSaleOppRec>(&CCRMSaleOppRec::ChangeDate), 50},
      {WithText<CCRMSaleOppsRec>(&CCRMSaleOppsRec::InvCode), 30},
      {WithText<CCRMSaleOppsRec>(&CCRMSaleOppsRec::Memo1), 20},
      {WithText<CCRMServiceOppRec>(&CCRMServiceOppRec::Urgent), 10},
      {WithText<CCRMServiceOppRec>(&CCRMServiceOppRec::RelatedDoc), 150},
      {WithText<CCRMServiceOpptRec>(&CCRMServiceOpptRec::IDKey), 26},
      {WithText<CCRMServiceOppsRec>(&CCRMServiceOppsRec::updatetime), 20},
  };
  for (const WidthCase& c : cases) ExpectWidth(c);
  // Double-byte characters count two; numbers are never tested.
  std::string thirty;
  for (int i = 0; i < 30; ++i) thirty += "客";
  // Thirty characters count 60 and fit the name; one more makes 62 and is refused.
  EXPECT_EQ(WithText<CCRMServiceOppRec>(&CCRMServiceOppRec::CusName)(thirty), 1);
  EXPECT_EQ(WithText<CCRMServiceOppRec>(&CCRMServiceOppRec::CusName)(thirty + "户"), 0);
  EXPECT_EQ(WithText<CCRMSaleOppRec>(&CCRMSaleOppRec::OppCode)(thirty.substr(0, 22)), 0)
      << "eleven characters are 22 bytes";
  CCRMSaleOppRec sale;
  sale.Status = -1;
  // Written out, this number would run to more than 300 digits, longer than any width tested
  // above, and the record must still pass.
  sale.Total = -1e300;
  EXPECT_EQ(sale.CheckLengths(), 1);
}

TEST(OpportunityRecords, ItemLineNumbersComeBack) {
  CCRMSaleOppsRec item;
  item.Price = 2.5;
  item.Money = -1.25;
  CMsgPacket packet;
  item.Pack(packet);
  // The nine columns are four unset texts, the three numbers and two more unset texts. Qty was
  // never set and travels as 0.
  EXPECT_EQ(packet.socketmsg, Repeat(4, "") + "0" + F + "2.50000000" + F + "-1.25000000" + F + Repeat(2, ""));
  CCRMSaleOppsRec back;
  // Qty starts at 9 to show that a 0 in the packet is really stored and does not leave the old
  // value standing.
  back.Qty = 9;
  back.Unpack(packet);
  EXPECT_EQ(back.Qty, 0);
  // Both amounts need no more than eight decimals, so nothing is lost in the body and the doubles
  // can be compared exactly.
  EXPECT_EQ(back.Price, 2.5);
  EXPECT_EQ(back.Money, -1.25);
}

TEST(OpportunityRecords, LogTextsWithoutAWidthTravelWhole) {
  // Each of the three log tables has its own long text under a different name, so each is sent
  // through by itself.
  LogTravelsWhole(&CCRMSaleOpptRec::SaleLog);
  LogTravelsWhole(&CCRMServiceOpptRec::ExecuteLog);
  LogTravelsWhole(&CCRMServiceOppsRec::ServiceLog);
}

}  // namespace
}  // namespace record_test
