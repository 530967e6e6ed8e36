// The record classes of purchase billing, payment, planning, quotation and
// quality, of outsourcing, and of manufacturing orders, stores and reports:
// where single tables depart (a key of two parts, column names inside others,
// whole numbers where the sister tables have doubles). Their rows in SQLite and
// PostgreSQL sets are tested with the other records' (RecordDb).
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "db/RecordIo.h"
#include "records/RecordDb.h"
#include "records/RecordGroups.h"
#include "records/RecordTexts.h"

namespace {

using record_test::F;

TEST(DocumentRecords, VendorProductsAreSoughtByBothKeyPartsTogether) {
  record_test::DaoFile dao;
  CVendorProductsRec product;
  for (const auto& [vendor, item] : {std::pair{"V1", "I1"}, {"V1", "I2"}, {"V2", "I1"}}) {
    product.VenCode = vendor;
    product.InvCode = item;
    product.LatestPrice = item[1] - '0' + (vendor[1] - '0') * 10;
    dao.Save(product);
  }
  CDaoRecordset table(&dao.Dao());
  table.Open(DaoOpenType::Table, "VendorProducts");
  table.SetCurrentIndex(kPrimaryKeyIndex);
  EXPECT_EQ(SeekKey<CVendorProductsRec>(table, "V2", "I2"), 0);
  EXPECT_EQ(SeekKey<CVendorProductsRec>(table, "V3", "I1"), 0);
  ASSERT_EQ(SeekKey<CVendorProductsRec>(table, "V1", "I2"), 1);
  Load(product, table);
  EXPECT_EQ(product.LatestPrice, 12);
}

TEST(DocumentRecords, ColumnNamesInsideOtherNamesStayApart) {
  // ",TAX-" is not the end of ",TAXRATE-", nor ",QTY-" of ",BADQTY-" or
  // ",AQTY-", nor ",LOSTQTY-" of ",NLOSTQTY-".
  std::string values[] = {"1", "2", "3", "4"};
  CWTArrivalRec arrival;
  arrival.LoadValues(",TAXRATE-000,", values);
  EXPECT_EQ(arrival.TaxRate, 1);
  EXPECT_EQ(arrival.Tax, 0);
  CManuStoresRec store;
  store.Qty = -1;
  store.LoadValues(",BADQTY-001,AQTY-002,", values);
  EXPECT_EQ(store.Qty, -1);
  EXPECT_EQ(store.BadQty, 2);
  EXPECT_EQ(store.AQty, 3);
  CPurBillsRec bill;
  bill.LoadValues(",NLOSTQTY-000,LOSTQTY-001,NLOSTMONEY-002,LOSTMONEY-003,", values);
  EXPECT_EQ(bill.Qty, 0);
  EXPECT_EQ(bill.NLostQty, 1);
  EXPECT_EQ(bill.LostQty, 2);
  EXPECT_EQ(bill.NLostMoney, 3);
  EXPECT_EQ(bill.LostMoney, 4);
}

TEST(DocumentRecords, WholeNumbersOfABodyStopAtACommaWhereRowsDropIt) {
  // PurMoney keeps its tax rate as a whole number, unlike the other
  // purchase headers; a body token is read from its start, a row value whole.
  CMsgPacket packet;
  packet.socketmsg = std::string(11, '\b') + "17.5" + F + std::string(6, '\b') + "1,000" + F;
  CPurMoneyRec money;
  money.Unpack(packet);
  EXPECT_EQ(money.TaxRate, 17);
  EXPECT_EQ(money.Status, 1);
  std::string row[] = {"17.5", " 1,000 "};
  money.LoadValues(",TAXRATE-000,STATUS-001,", row);
  EXPECT_EQ(money.TaxRate, 17);
  EXPECT_EQ(money.Status, 1000);
  money.TaxRate = 13;
  EXPECT_NE(money.BuildUpdateSql("PurMoney").find("PurMoney.TAXRATE = 13, "), std::string::npos);
}

}  // namespace
