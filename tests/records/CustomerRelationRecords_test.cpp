// The customer feedback, contact, sales history and contact person records:
// the checks of every record class, their statements, their widths and the
// long log texts of their line tables.
#include <gtest/gtest.h>

#include "records/RecordTypedChecks.h"
#include "records/crm/CCRMContactRec.h"
#include "records/crm/CCRMContactsRec.h"
#include "records/crm/CCRMFeedbackRec.h"
#include "records/crm/CCRMFeedbacksRec.h"
#include "records/crm/CCRMFeedbacktRec.h"
#include "records/crm/CCRMSaleHistoryRec.h"
#include "records/crm/CCRMSaleHistorysRec.h"
#include "records/crm/CCustomerContactRec.h"
#include "records/crm/CVendorContactRec.h"

namespace record_test {
namespace {

using CustomerRelationRecords =
    testing::Types<CCRMFeedbackRec, CCRMFeedbacktRec, CCRMFeedbacksRec, CCRMContactRec, CCRMContactsRec,
                   CCRMSaleHistoryRec, CCRMSaleHistorysRec, CVendorContactRec, CCustomerContactRec>;
// Runs the checks of the RecordClass suite once for each class in the list. A new record class of
// this group gets them by being added to the type list; the prefix tells these runs apart from
// other instantiations.
INSTANTIATE_TYPED_TEST_SUITE_P(CustomerRelation, RecordClass, CustomerRelationRecords);

// The INSERT names no columns, so its values must stand in the table's column order. The UPDATE
// leaves the key out of SET and uses it in WHERE, which is followed by two blanks. A log text that
// was never set is written as ' ', not as ''.
TEST(CustomerRelationRecords, LogLinesGiveTheStatementsOfTheirTables) {
  CCRMFeedbacktRec execute;
  execute.IDKey = "K1";
  execute.FeedCode = "F1";
  execute.updatetime = "U1";
  EXPECT_EQ(execute.BuildInsertSql("CRMFeedbackt"), "INSERT INTO CRMFeedbackt VALUES ( 'K1', 'F1', ' ', 'U1' )");
  EXPECT_EQ(execute.BuildUpdateSql("CRMFeedbackt"),
            "UPDATE CRMFeedbackt SET CRMFeedbackt.FEEDCODE = 'F1', CRMFeedbackt.EXECUTELOG = ' ', "
            "CRMFeedbackt.UPDATETIME = 'U1' WHERE  CRMFeedbackt.IDKEY = 'K1'");
  CCRMContactsRec contact;
  contact.IDKey = "K1";
  contact.ContCode = "C1";
  contact.updatetime = "U1";
  EXPECT_EQ(contact.BuildInsertSql("CRMContacts"), "INSERT INTO CRMContacts VALUES ( 'K1', 'C1', ' ', 'U1' )");
  EXPECT_EQ(contact.BuildUpdateSql("CRMContacts"),
            "UPDATE CRMContacts SET CRMContacts.CONTCODE = 'C1', CRMContacts.CONTLOG = ' ', "
            "CRMContacts.UPDATETIME = 'U1' WHERE  CRMContacts.IDKEY = 'K1'");
  // The filled record holds a text with a quote in it: x'1 comes out as 'x''1', so the quote does
  // not end the SQL string.
  EXPECT_EQ(FilledRecord<CCRMFeedbacksRec>().BuildUpdateSql("CRMFeedbacks"),
            "UPDATE CRMFeedbacks SET CRMFeedbacks.FEEDCODE = 'x''1', CRMFeedbacks.FEEDLOG = ' ', "
            "CRMFeedbacks.UPDATETIME = ' ' WHERE  CRMFeedbacks.IDKEY = 'K0'");
  // Doubles are written with ten decimals, right-aligned in 20 characters: -6.7500000000 takes 13
  // of them and gets 7 blanks in front, 8.0000000000 takes 12 and gets 8.
  EXPECT_EQ(FilledRecord<CCRMSaleHistorysRec>().BuildUpdateSql("CRMSaleHistorys"),
            "UPDATE CRMSaleHistorys SET CRMSaleHistorys.HISTCODE = 'x''1', CRMSaleHistorys.INVCODE = ' ', "
            "CRMSaleHistorys.PRODUCERCODE = ' ', CRMSaleHistorys.QTY =         0.0000000000, "
            "CRMSaleHistorys.PRICE =        -6.7500000000, CRMSaleHistorys.MONEY =         8.0000000000, "
            "CRMSaleHistorys.MEMO1 = 'x''7', CRMSaleHistorys.UPDATETIME = ' ' WHERE  CRMSaleHistorys.IDKEY = 'K0'");
}

TEST(CustomerRelationRecords, HeadersWriteStatusUnquotedAndTheirKeyAlone) {
  CCRMFeedbackRec feedback;
  feedback.FeedCode = "F'7";
  // A single blank, unlike a text never set. Both must give an empty field in the body and ' ' in
  // the statements.
  feedback.Memo = " ";
  feedback.Status = -2;
  // The body carries the quote in F'7 as it is; only SQL doubles it. One key, 24 empty texts, the
  // status and 3 more texts make 29 fields, and Memo is among the 24.
  EXPECT_EQ(BodyOf(feedback), "F'7" + F + Repeat(24, "") + "-2" + F + Repeat(3, ""));
  const std::string insert = feedback.BuildInsertSql("CRMFeedback");
  EXPECT_TRUE(insert.starts_with("INSERT INTO CRMFeedback VALUES ( 'F''7', ' ', ")) << insert;
  // Status stands between quoted texts without quotes of its own, as a whole number does in these
  // statements.
  EXPECT_TRUE(insert.ends_with(", ' ', -2, ' ', ' ', ' ' )")) << insert;
  const std::string update = feedback.BuildUpdateSql("CRMFeedback");
  EXPECT_TRUE(update.starts_with("UPDATE CRMFeedback SET CRMFeedback.CUSCODE = ' ', ")) << update;
  EXPECT_NE(update.find(", CRMFeedback.MEMO = ' ', "), std::string::npos);
  EXPECT_TRUE(
      update.ends_with(", CRMFeedback.CHANGER = ' ', CRMFeedback.STATUS = -2, CRMFeedback.TMP1 = ' ', "
                       "CRMFeedback.TMP2 = ' ', CRMFeedback.UPDATETIME = ' ' WHERE  "
                       "CRMFeedback.FEEDCODE = 'F''7'"))
      << update;
  // CRMContact is keyed by ContCode alone, so CompCode belongs in the SET list here and must not
  // turn up in the WHERE clause.
  CCRMContactRec contact;
  contact.CompCode = "001";
  const std::string contactUpdate = contact.BuildUpdateSql("CRMContact");
  EXPECT_NE(contactUpdate.find("CRMContact.COMPCODE = '001', "), std::string::npos) << "an ordinary column here";
  // A key that was never set is compared with '' in WHERE, while other unset texts are written as
  // ' '.
  EXPECT_TRUE(contactUpdate.ends_with(" WHERE  CRMContact.CONTCODE = ''")) << contactUpdate;
  CCRMSaleHistoryRec history;
  history.Total = 12.5;
  // In the body 12.5 has eight decimals and a zero is just "0", whether its column is a whole
  // number or a double. The INSERT below tells the two apart: 0 for the whole number, 0.0000000000
  // for the double.
  EXPECT_EQ(BodyOf(history), Repeat(25, "") + "0" + F + "12.50000000" + F + "0" + F + "0" + F + Repeat(3, ""));
  EXPECT_NE(history.BuildInsertSql("CRMSaleHistory").find(", ' ', 0,        12.5000000000,         0.0000000000, "),
            std::string::npos);
}

// Each case pairs one text column with the width in bytes it must accept. Calling the checker with
// a text gives 1 when the text fits and 0 when it does not.
TEST(CustomerRelationRecords, WidthsOfTheParts) {
  const WidthCase cases[] = {
      {WithText<CCRMFeedbackRec>(&CCRMFeedbackRec::CusName), 60},
      {WithText<CCRMFeedbackRec>(&CCRMFeedbackRec::ChangeDate), 50},
      {WithText<CCRMFeedbacktRec>(&CCRMFeedbacktRec::FeedCode), 20},
      {WithText<CCRMContactRec>(&CCRMContactRec::Address), 200},
      {WithText<CCRMContactRec>(&CCRMContactRec::RelatedDoc), 150},
      {WithText<CCRMContactRec>(&CCRMContactRec::PostCode), 16},
      {WithText<CCRMContactsRec>(&CCRMContactsRec::IDKey), 26},
      {WithText<CCRMContactsRec>(&CCRMContactsRec::ContCode), 20},
      {WithText<CCRMSaleHistoryRec>(&CCRMSaleHistoryRec::HistCode), 20},
      {WithText<CCRMSaleHistorysRec>(&CCRMSaleHistorysRec::IDKey), 26},
      {WithText<CVendorContactRec>(&CVendorContactRec::Sex), 2},
      {WithText<CCustomerContactRec>(&CCustomerContactRec::Sex), 2},
      {WithText<CVendorContactRec>(&CVendorContactRec::VenCode), 34},
      {WithText<CCustomerContactRec>(&CCustomerContactRec::CusCode), 34},
      {WithText<CVendorContactRec>(&CVendorContactRec::Phone), 40},
      {WithText<CCustomerContactRec>(&CCustomerContactRec::Phone), 40},
  };
  for (const WidthCase& c : cases) ExpectWidth(c);
  // Double-byte characters count two bytes.
  EXPECT_EQ(WithText<CCustomerContactRec>(&CCustomerContactRec::Sex)("男"), 1);
  // Ten characters of two bytes each fill the 20 bytes of HistCode exactly. The literals must be
  // compiled in a two-byte character set for these counts to hold.
  EXPECT_EQ(WithText<CCRMSaleHistoryRec>(&CCRMSaleHistoryRec::HistCode)("销售历史单据编号十个"), 1);
  std::string thirtyOne;
  for (int i = 0; i < 31; ++i) thirtyOne += "客";
  // 31 characters are 62 bytes, two more than the 60 that CusName takes.
  EXPECT_EQ(WithText<CCRMFeedbackRec>(&CCRMFeedbackRec::CusName)(thirtyOne), 0);
  // Dropping the first two bytes removes one whole character and leaves 60 bytes, which is exactly
  // the limit.
  EXPECT_EQ(WithText<CCRMFeedbackRec>(&CCRMFeedbackRec::CusName)(thirtyOne.substr(2)), 1);
}

TEST(CustomerRelationRecords, PartnerColumnsAreNamedByTheirTable) {
  // A map that names the vendor's column does not fill the customer's.
  CCustomerContactRec customer;
  // The preset value tells a column left alone from one that was loaded as empty.
  customer.CusCode = "kept";
  std::string values[] = {"V1", "Li"};
  // Each map entry gives a column name and its position in values, so CONTACTPERSON-001 takes
  // values[1], "Li". VENCODE matches no column of the customer record and is passed over without
  // an error.
  customer.LoadValues(",VENCODE-000,CONTACTPERSON-001,", values);
  EXPECT_EQ(customer.CusCode, "kept");
  EXPECT_EQ(customer.ContactPerson, "Li");
  CVendorContactRec vendor;
  vendor.LoadValues(",VENCODE-000,CONTACTPERSON-001,", values);
  EXPECT_EQ(vendor.VenCode, "V1");
  // Same values, same body; the statements name their own table and column.
  customer.CusCode = "V1";
  // A body holds only values in column order, without names, so the two classes give the same text
  // once their codes agree. A receiver cannot tell them apart by the body alone.
  EXPECT_EQ(BodyOf(customer), BodyOf(vendor));
  EXPECT_EQ(vendor.BuildUpdateSql("VendorContact"),
            "UPDATE VendorContact SET VendorContact.VENCODE = 'V1', VendorContact.COMPCODE = ' ', "
            "VendorContact.CONTACTPERSON = 'Li', VendorContact.SEX = ' ', VendorContact.POST = ' ', "
            "VendorContact.TITLE = ' ', VendorContact.ADDRESS = ' ', VendorContact.BIRTHDAY = ' ', "
            "VendorContact.PHONE = ' ', VendorContact.FAX = ' ', VendorContact.MEMO = ' ', "
            "VendorContact.MAKER = ' ', VendorContact.UPDATETIME = ' ' WHERE  VendorContact.IDKEY = ''");
}

// The member pointer gives both the record class and the column to check. Giving one of these logs
// a width would make this test fail.
TEST(CustomerRelationRecords, LogTextsWithoutAWidthTravelWhole) {
  LogTravelsWhole(&CCRMFeedbacktRec::ExecuteLog);
  LogTravelsWhole(&CCRMFeedbacksRec::FeedLog);
  LogTravelsWhole(&CCRMContactsRec::ContLog);
}

}  // namespace
}  // namespace record_test
