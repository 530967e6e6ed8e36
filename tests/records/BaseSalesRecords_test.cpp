// The record classes of the base data (items, partners, organisation, codes,
// item attributes) and of the sales orders and dispatches: the body and
// statements of the tables that depart from the others written out in full,
// the departures of single tables, and the saves of every record into real
// databases: a SQLite file over DAO and the SQLite ODBC driver, and the
// statements of the ODBC saves on SQLite and PostgreSQL.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "db/RecordIo.h"
#include "msg/TextHelpers.h"
#include "records/RecordDb.h"
#include "records/RecordGroups.h"

namespace {

using record_test::BodyOf;
using record_test::F;
using record_test::TableOf;

using FilledCase = record_test::RecordCase;

const FilledCase kFilledCases[] = {
    {"Customer",
     "K0\bK1\b\b\bx'4\b\b\bx'7\b\b\bx'10\b\b\bx'13\b\b\bx'16\b\b\bx'19\b\b\bx'22\b-29.25000000\b\b"
     "-31.75000000\b\b\bx'28\b\b\bx'31\b\b-41.75000000\bx'34\b-44.25000000\b\b-46.75000000\b\b\bx'40\b"
     "-294\b\bx'43\b\b\b",
     "INSERT INTO Customer VALUES ( 'K0', 'K1', ' ', ' ', 'x''4', ' ', ' ', 'x''7', ' ', ' ', 'x''10', ' ', "
     "' ', 'x''13', ' ', ' ', 'x''16', ' ', ' ', 'x''19', ' ', ' ', 'x''22',       -29.2500000000, ' ', "
     "      -31.7500000000, ' ', ' ', 'x''28', ' ', ' ', 'x''31', ' ',       -41.7500000000, 'x''34', "
     "      -44.2500000000, ' ',       -46.7500000000, ' ', ' ', 'x''40', -294, ' ', 'x''43', ' ', ' ' )",
     "UPDATE Customer SET Customer.CUSNAME = ' ', Customer.CUSSHORT = ' ', Customer.CCCODE = 'x''4', "
     "Customer.DISTCODE = ' ', Customer.TRADECODE = ' ', Customer.ADDRESS = 'x''7', "
     "Customer.POSTCODE = ' ', Customer.REGCODE = ' ', Customer.BANK = 'x''10', Customer.ACCOUNT = ' ', "
     "Customer.DEVDATE = ' ', Customer.LEGELPERSON = 'x''13', Customer.CUSPASSWORD = ' ', "
     "Customer.EMAIL = ' ', Customer.WEB = 'x''16', Customer.CONTACTPERSON = ' ', Customer.PHONE = ' ', "
     "Customer.FAX = 'x''19', Customer.BP = ' ', Customer.BUSPERSON = ' ', Customer.CELLPHONE = 'x''22', "
     "Customer.DISRATE =       -29.2500000000, Customer.CREGRADE = ' ', "
     "Customer.CRELINE =       -31.7500000000, Customer.CREDATE = ' ', Customer.PAYCODE = ' ', "
     "Customer.OUTADDRESS = 'x''28', Customer.OUTTYPE = ' ', Customer.HEADCODE = ' ', "
     "Customer.WHCODE = 'x''31', Customer.DEPCODE = ' ', Customer.ARMONEY =       -41.7500000000, "
     "Customer.LASTDATE = 'x''34', Customer.LASTMONEY =       -44.2500000000, Customer.LRDATE = ' ', "
     "Customer.LRMONEY =       -46.7500000000, Customer.PRODUCTS = ' ', Customer.STARTDATE = ' ', "
     "Customer.ENDDATE = 'x''40', Customer.FREQUENCY = -294, Customer.MAKER = ' ', "
     "Customer.CHANGER = 'x''43', Customer.MEMO = ' ', Customer.UPDATETIME = ' '"
     " WHERE  Customer.CUSCODE = 'K0' and Customer.COMPCODE = 'K1'"},
};

// The filled record of each table that departs from the others (a text that a
// DAO load empties, names in small letters) packs and builds its statements exactly.
TEST(BaseAndSalesRecords, DeparturesPackAndBuildTheirStatementsExactly) {
  ExpectFilledTextsOfCases<BaseAndSalesRecordTypes>(kFilledCases);
}

// The item, partner and organisation records are never sought in the table
// cache; the codes, attributes and sales records are.
using record_test::Seekable;
static_assert(!Seekable<CInventoryRec> && !Seekable<CCustomerRec> && !Seekable<CShippingRec>);
static_assert(Seekable<CSaleOrderRec> && Seekable<CCompanyRec> && Seekable<CBusTypeRec>);

TEST(BaseAndSalesRecords, ItemPropertyNamesNeverMatchInsideLongerNames) {
  CInventoryPropRec prop;
  prop.Batch = "kept";
  prop.Position = "kept";
  prop.SalePrice = 7;
  const std::string values[] = {"2.5", "1", "3", "1"};
  prop.LoadValues(",BATCHQTY-000,BATCHFLAG-001,SALEPRICE1-002,POSITIONFLAG-003,", values);
  EXPECT_EQ(prop.BatchQty, 2.5);
  EXPECT_EQ(prop.BatchFlag, 1);
  EXPECT_EQ(prop.SalePrice1, 3);
  EXPECT_EQ(prop.PositionFlag, 1);
  EXPECT_EQ(prop.Batch, "kept");
  EXPECT_EQ(prop.Position, "kept");
  EXPECT_EQ(prop.SalePrice, 7);
}

TEST(BaseAndSalesRecords, OnlyATextCanBeEmptiedByADaoLoad) {
  using R = CWarehouseRec;
  // The Warehouse entry with its number column Pos marked as emptied by a load.
  TableEntry warehouse = *FindTableByName("Warehouse");
  std::vector<TableColumn> columns(warehouse.columns.begin(), warehouse.columns.end());
  auto pos = std::find_if(columns.begin(), columns.end(),
                          [](const TableColumn& c) { return c.name == std::string_view("Pos"); });
  ASSERT_NE(pos, columns.end());
  ASSERT_NE(pos->type, ColumnType::Text);
  pos->emptiedByDaoLoadWhenMissing = true;
  warehouse.columns = columns;
  const ColumnBinding bindings[] = {{&R::WhCode, "WhCode"},
                                    {&R::CompCode, "CompCode"},
                                    {&R::WhName, "WhName"},
                                    {&R::DepCode, "DepCode"},
                                    {&R::Address, "Address"},
                                    {&R::Phone, "Phone"},
                                    {&R::PersonCode, "PersonCode"},
                                    {&R::ValueStyle, "ValueStyle"},
                                    {&R::Pos, "Pos"},
                                    {&R::FundQuota, "FundQuota"},
                                    {&R::Memo, "Memo"},
                                    {&R::updatetime, "updatetime"}};
  EXPECT_NO_THROW(RecordLayout(*FindTableByName("Warehouse"), bindings));
  EXPECT_THROW(RecordLayout(warehouse, bindings), std::logic_error);
}

using BaseAndSalesDb = record_test::RecordDaoTest;

TEST_F(BaseAndSalesDb, EveryRecordIsSavedFoundAndReloaded) {
  ForEachRecord<BaseAndSalesRecordTypes>([&]<class Rec>() {
    SCOPED_TRACE(TableOf<Rec>());
    SaveSeekAndLoad<Rec>();
  });
}

TEST_F(BaseAndSalesDb, ADaoLoadWithoutThePasswordEmptiesIt) {
  CCustomerRec customer;
  customer.CusCode = "C1";
  customer.CompCode = "001";
  customer.CusName = "stored";
  customer.cuspassword = "secret";
  Save(customer);

  CCustomerRec record;
  record.CusName = "kept";
  record.cuspassword = "earlier";
  CDaoRecordset rows(&m_dao);
  rows.Open(DaoOpenType::Snapshot, "SELECT CusCode, CompCode FROM Customer");
  LoadDao(record, rows);
  EXPECT_EQ(record.CusCode, "C1");
  EXPECT_EQ(record.CusName, "kept");
  EXPECT_EQ(record.cuspassword, "");

  // Under the table's name the column is there, and a full row carries it.
  record.cuspassword = "earlier";
  CDaoRecordset joined(&m_dao);
  joined.Open(DaoOpenType::Snapshot, "SELECT cuspassword AS \"Customer.cuspassword\" FROM Customer");
  LoadDao(record, joined);
  EXPECT_EQ(record.cuspassword, "secret");
  EXPECT_EQ(LoadedBody<CCustomerRec>("SELECT * FROM Customer"), BodyOf(customer));

  // The ODBC loads keep a password that the row lacks.
  CCustomerRec overOdbc;
  overOdbc.cuspassword = "earlier";
  const std::string code[] = {"C2"};
  overOdbc.LoadValues(",CUSCODE-000,", code);
  EXPECT_EQ(overOdbc.cuspassword, "earlier");
  CDatabase odbc;
  odbc.Open(m_dsn, "", "");
  CRecordset result(&odbc);
  result.Open("SELECT CusCode, CompCode FROM Customer");
  LoadOdbc(overOdbc, result);
  EXPECT_EQ(overOdbc.CusCode, "C1");
  EXPECT_EQ(overOdbc.cuspassword, "earlier");
}

using BaseAndSalesOdbc = record_test::RecordOdbcTest;

TEST_P(BaseAndSalesOdbc, EveryRecordIsInsertedAndUpdatedByItsStatements) {
  ForEachRecord<BaseAndSalesRecordTypes>([&]<class Rec>() {
    SCOPED_TRACE(TableOf<Rec>());
    InsertAndUpdate<Rec>();
  });
}

INSTANTIATE_TEST_SUITE_P(Sources, BaseAndSalesOdbc,
                         testing::Values(record_test::Source::Sqlite, record_test::Source::Postgres),
                         record_test::SourceName);

}  // namespace
