// Open orders and their fulfilment over the network, as a client writes
// orders, arrivals, dispatches and stores and writes their headers again, on
// a database file and on ODBC sources alike.
#include <gtest/gtest.h>

#include <string>

#include "support/RulesServerFixture.h"
#include "records/base/CCustomerRec.h"
#include "records/base/CVendorRec.h"
#include "records/manufacture/CManuOrderRec.h"
#include "records/manufacture/CManuOrdersRec.h"
#include "records/manufacture/CManuStoreRec.h"
#include "records/manufacture/CManuStoresRec.h"
#include "records/outsource/CWTArrivalRec.h"
#include "records/outsource/CWTArrivalsRec.h"
#include "records/outsource/CWTOrderRec.h"
#include "records/outsource/CWTOrdersRec.h"
#include "records/purchase/CPurArrivalRec.h"
#include "records/purchase/CPurArrivalsRec.h"
#include "records/purchase/CPurOrderRec.h"
#include "records/purchase/CPurOrdersRec.h"
#include "records/sales/CSaleDispatchRec.h"
#include "records/sales/CSaleDispatchsRec.h"
#include "records/sales/CSaleOrderRec.h"
#include "records/sales/CSaleOrdersRec.h"
#include "records/stock/CCurrentStockRec.h"

namespace {

using row_test::Backend;

const char* kCompany = "001";

// The member pointer names the column that holds the voucher's code, and the header type is
// deduced from it, so one helper builds every kind of header. Writing the same header a second
// time is how the tests take its lines back out.
template <class Header>
Header Voucher(std::string Header::*code, const std::string& value, const std::string& compCode = kCompany) {
  Header header;
  header.*code = value;
  header.CompCode = compCode;
  return header;
}

// An order line of item I1 (colour "red") of the order `order`.
template <class Line>
Line OrderLine(const std::string& key, std::string Line::*code, const std::string& order, double qty,
               const std::string& item = "I1") {
  // A line is tied to its header only by the order code and has its own key in IDKey. Item and
  // colour matter as well, because arrivals, dispatches and stores look for their order line by
  // them.
  Line line;
  line.IDKey = key;
  line.*code = order;
  line.InvCode = item;
  line.Color = "red";
  line.Qty = qty;
  return line;
}

// Only the key is filled, for looking a line up.
template <class Line>
Line StoredLine(const std::string& key) {
  Line line;
  line.IDKey = key;
  return line;
}

class OrderPosting : public testnet::RulesServerFixture {
 protected:
  OrderPosting() : RulesServerFixture("order-template.mdb") {}

  // Open quantities are kept as current stock rows under a pseudo warehouse such as "SaleOrder" or
  // "PurOrder", one for each company and item. No colour is set, as the colours of an item share
  // the row. Where nothing was posted the result is 0.
  double OpenQty(const char* pseudoWarehouse, const std::string& compCode = kCompany, const std::string& item = "I1") {
    CCurrentStockRec row;
    row.CompCode = compCode;
    row.WhCode = pseudoWarehouse;
    row.InvCode = item;
    return StoredOrNew(row).Qty;
  }

  // The line must exist, since the result is dereferenced unchecked. Where a line should be gone,
  // the tests compare Stored with nullopt instead.
  template <class Line>
  Line Line_(const std::string& key) {
    return *Stored(StoredLine<Line>(key));
  }
};

// Follows one item through a sales order, the purchase made for it, a dispatch and an arrival,
// then undoes the steps by writing each header again. The sales open quantity goes 10, 6, 10, 0
// and the purchase one 7, 4, 7, 0.
TEST_P(OrderPosting, SalesOrderPurchaseOrderDispatchArrivalAndRewritesBackToZero) {
  CCustomerRec customer;
  customer.CusCode = "C1";
  customer.CompCode = kCompany;
  customer.LastDate = "2024-03-01";
  Seed(customer);

  // The header has to be written before its lines: a line whose header is not stored is saved but
  // posts nothing.
  ASSERT_EQ(Write(Voucher(&CSaleOrderRec::SOCode, "SO1")), "Y");
  ASSERT_EQ(Write(OrderLine("SO1-1", &CSaleOrdersRec::SOCode, "SO1", 10)), "Y");
  EXPECT_EQ(OpenQty("SaleOrder"), 10);

  CPurOrderRec purchase = Voucher(&CPurOrderRec::POCode, "PO1");
  // ExtCode links the purchase to the sales order. This is how the purchase line of 7 finds the
  // sales line of the same item and colour and raises its PurOrderQty.
  purchase.ExtCode = "SO1";
  ASSERT_EQ(Write(purchase), "Y");
  ASSERT_EQ(Write(OrderLine("PO1-1", &CPurOrdersRec::POCode, "PO1", 7)), "Y");
  EXPECT_EQ(OpenQty("PurOrder"), 7);
  EXPECT_EQ(Line_<CSaleOrdersRec>("SO1-1").PurOrderQty, 7) << "ordered from vendors for the sales order line";

  CSaleDispatchRec dispatch = Voucher(&CSaleDispatchRec::SDCode, "SD1");
  dispatch.SOCode = "SO1";
  dispatch.CusCode = "C1";
  // The dispatch date is later than the customer's seeded one and replaces it once the dispatch is
  // posted.
  dispatch.EnterDate = "2024-05-02";
  ASSERT_EQ(Write(dispatch), "Y");
  CSaleDispatchsRec dispatched;
  dispatched.IDKey = "SD1-1";
  dispatched.SDCode = "SD1";
  dispatched.InvCode = "I1";
  dispatched.Color = "red";
  dispatched.Qty = 4;
  dispatched.OrigDiscount = 400;
  // FreeA names the order line being dispatched.
  dispatched.FreeA = "SO1-1";
  ASSERT_EQ(Write(dispatched), "Y");
  EXPECT_EQ(Line_<CSaleOrdersRec>("SO1-1").DispQty, 4);
  EXPECT_EQ(Line_<CSaleOrdersRec>("SO1-1").DispMoney, 400);
  // 10 ordered less 4 dispatched.
  EXPECT_EQ(OpenQty("SaleOrder"), 6);
  EXPECT_EQ(StoredOrNew(customer).LastDate, "2024-05-02");

  CPurArrivalRec arrival = Voucher(&CPurArrivalRec::PACode, "PA1");
  arrival.POCode = "PO1";
  ASSERT_EQ(Write(arrival), "Y");
  CPurArrivalsRec arrived;
  arrived.IDKey = "PA1-1";
  arrived.PACode = "PA1";
  arrived.InvCode = "I1";
  arrived.Color = "red";
  arrived.RecvQty = 3;
  // Price is the amount of the whole line, not of one piece: receiving 3 with price 300 adds 300
  // to RecvMoney, not 900.
  arrived.Price = 300;
  ASSERT_EQ(Write(arrived), "Y");
  EXPECT_EQ(Line_<CPurOrdersRec>("PO1-1").RecvQty, 3);
  EXPECT_EQ(Line_<CPurOrdersRec>("PO1-1").RecvMoney, 300);
  EXPECT_EQ(OpenQty("PurOrder"), 4);

  // Each header written again takes its lines back out; the dispatch date stays.
  ASSERT_EQ(Write(dispatch), "Y");
  // The 4 dispatched come off the order line again and go back to the open quantity, 6 + 4 = 10.
  EXPECT_EQ(Line_<CSaleOrdersRec>("SO1-1").DispQty, 0);
  EXPECT_EQ(Line_<CSaleOrdersRec>("SO1-1").DispMoney, 0);
  EXPECT_EQ(OpenQty("SaleOrder"), 10);
  EXPECT_EQ(Stored(StoredLine<CSaleDispatchsRec>("SD1-1")), std::nullopt);
  EXPECT_EQ(StoredOrNew(customer).LastDate, "2024-05-02");
  ASSERT_EQ(Write(arrival), "Y");
  EXPECT_EQ(Line_<CPurOrdersRec>("PO1-1").RecvQty, 0);
  // 4 + 3 received = 7. The purchase order is rewritten only after its arrival is undone, so it
  // then takes out its full 7 and ends at 0.
  EXPECT_EQ(OpenQty("PurOrder"), 7);
  ASSERT_EQ(Write(purchase), "Y");
  EXPECT_EQ(OpenQty("PurOrder"), 0);
  EXPECT_EQ(Line_<CSaleOrdersRec>("SO1-1").PurOrderQty, 0);
  EXPECT_EQ(Stored(StoredLine<CPurOrdersRec>("PO1-1")), std::nullopt);
  ASSERT_EQ(Write(Voucher(&CSaleOrderRec::SOCode, "SO1")), "Y");
  EXPECT_EQ(OpenQty("SaleOrder"), 0);
  EXPECT_EQ(Stored(StoredLine<CSaleOrdersRec>("SO1-1")), std::nullopt);
}

// Several order lines add up in one open row per company and item, whatever their colour or order.
// Purchase and outsourcing orders share the "PurOrder" row.
TEST_P(OrderPosting, OrderLinesOfOneItemShareTheOpenRowOfTheirCompany) {
  ASSERT_EQ(Write(Voucher(&CPurOrderRec::POCode, "PO1")), "Y");
  ASSERT_EQ(Write(Voucher(&CWTOrderRec::WOCode, "WO1")), "Y");
  ASSERT_EQ(Write(Voucher(&CSaleOrderRec::SOCode, "SO2", "002")), "Y");
  CPurOrdersRec partlyReceived = OrderLine("PO1-1", &CPurOrdersRec::POCode, "PO1", 5);
  // A line posts what is still to come, quantity less received: 5 - 2 = 3.
  partlyReceived.RecvQty = 2;
  ASSERT_EQ(Write(partlyReceived), "Y");
  CPurOrdersRec blue = OrderLine("PO1-2", &CPurOrdersRec::POCode, "PO1", 4);
  blue.Color = "blue";
  ASSERT_EQ(Write(blue), "Y");
  ASSERT_EQ(Write(OrderLine("WO1-1", &CWTOrdersRec::WOCode, "WO1", 6)), "Y");
  CSaleOrdersRec overDispatched = OrderLine("SO2-1", &CSaleOrdersRec::SOCode, "SO2", 1);
  // More dispatched than ordered gives an open quantity of 1 - 3 = -2.
  overDispatched.DispQty = 3;
  ASSERT_EQ(Write(overDispatched), "Y");
  ASSERT_EQ(Write(OrderLine("SO9-1", &CSaleOrdersRec::SOCode, "SO9", 8)), "Y") << "no header stored: no posting";

  EXPECT_EQ(OpenQty("PurOrder"), 3 + 4 + 6);
  EXPECT_EQ(OpenQty("SaleOrder", "002"), -2) << "nothing clamps an open quantity";
  // The only sales line posted belongs to company "002", and the line of SO9 has no header, so
  // company "001" stays at 0.
  EXPECT_EQ(OpenQty("SaleOrder"), 0);

  // A rewrite with unchanged lines leaves the rows as they were.
  ASSERT_EQ(Write(Voucher(&CPurOrderRec::POCode, "PO1")), "Y");
  // Rewriting PO1 takes out its 3 + 4 and leaves the 6 of the outsourcing order.
  EXPECT_EQ(OpenQty("PurOrder"), 6);
  ASSERT_EQ(Write(partlyReceived), "Y");
  ASSERT_EQ(Write(blue), "Y");
  EXPECT_EQ(OpenQty("PurOrder"), 13);
}

// Each arrival raises the received quantity of the order line, lowers the open quantity and adds
// its price to what is owed to the vendor. A return does the opposite of all three.
TEST_P(OrderPosting, OutsourcingArrivalsOweTheVendorAndReturnsMoveBack) {
  CVendorRec vendor;
  vendor.VenCode = "V1";
  vendor.CompCode = kCompany;
  Seed(vendor);
  ASSERT_EQ(Write(Voucher(&CWTOrderRec::WOCode, "WO1")), "Y");
  ASSERT_EQ(Write(OrderLine("WO1-1", &CWTOrdersRec::WOCode, "WO1", 10)), "Y");

  // The cases run in order on the same rows, so the last three columns are running totals. The
  // open quantity goes 10 - 4 = 6, then 7 with the return, then 6 again. The vendor's amount goes
  // 40, 40 - 10 = 30, 30 + 10 = 40 and 40 + 25 = 65.
  struct Case {
    const char* code;
    const char* vouchType;
    const char* orderCode;  // normal arrivals name the order in WOCode, returns in PBCode
    const char* item;
    double recvQty;
    double price;
    double orderRecvQty;  // the order line's afterwards
    double openQty;
    double apMoney;
  };
  const Case cases[] = {
      {"WA1", "01", "WO1", "I1", 4, 40, 4, 6, 40},
      {"WA2", "return", "WO1", "I1", 1, 10, 3, 7, 30},
      {"WA3", "Return", "WO1", "I1", 1, 10, 4, 6, 40},  // letter case differs: a normal arrival
      {"WA4", "01", "WO1", "I9", 2, 25, 4, 6, 65},      // no order line of the item: only the vendor moves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    CWTArrivalRec arrival = Voucher(&CWTArrivalRec::WACode, c.code);
    arrival.VouchType = c.vouchType;
    arrival.VenCode = "V1";
    (std::string(c.vouchType) == "return" ? arrival.PBCode : arrival.WOCode) = c.orderCode;
    ASSERT_EQ(Write(arrival), "Y");
    CWTArrivalsRec line;
    line.IDKey = std::string(c.code) + "-1";
    line.WACode = c.code;
    line.InvCode = c.item;
    line.Color = "red";
    line.RecvQty = c.recvQty;
    line.Price = c.price;
    ASSERT_EQ(Write(line), "Y");
    EXPECT_EQ(Line_<CWTOrdersRec>("WO1-1").RecvQty, c.orderRecvQty);
    EXPECT_EQ(OpenQty("PurOrder"), c.openQty);
    EXPECT_EQ(StoredOrNew(vendor).APMoney, c.apMoney);
  }
  // Removing them all leaves the order, the open row and the vendor as before.
  for (const Case& c : cases) {
    // The stored header is read back and written unchanged, so that it keeps the voucher type and
    // order code of the first write. The vendor's amount then runs 65, 25, 35, 25 and 0.
    CWTArrivalRec arrival = *Stored(Voucher(&CWTArrivalRec::WACode, c.code));
    ASSERT_EQ(Write(arrival), "Y");
  }
  EXPECT_EQ(Line_<CWTOrdersRec>("WO1-1").RecvQty, 0);
  EXPECT_EQ(Line_<CWTOrdersRec>("WO1-1").RecvMoney, 0);
  EXPECT_EQ(OpenQty("PurOrder"), 10);
  EXPECT_EQ(StoredOrNew(vendor).APMoney, 0);
}

// Covers how a line finds its order line when FreeA is wrong or empty, and how a returned dispatch
// posts with the opposite sign.
TEST_P(OrderPosting, ArrivalAndDispatchLinksAndReturns) {
  ASSERT_EQ(Write(Voucher(&CPurOrderRec::POCode, "PO1")), "Y");
  ASSERT_EQ(Write(OrderLine("PO1-1", &CPurOrdersRec::POCode, "PO1", 10)), "Y");
  ASSERT_EQ(Write(OrderLine("PO1-2", &CPurOrdersRec::POCode, "PO1", 10, "I2")), "Y");
  CPurArrivalRec arrival = Voucher(&CPurArrivalRec::PACode, "PA1");
  arrival.POCode = "PO1";
  ASSERT_EQ(Write(arrival), "Y");
  CPurArrivalsRec line;
  line.IDKey = "PA1-1";
  line.PACode = "PA1";
  line.InvCode = "I1";
  line.Color = "red";
  line.RecvQty = 3;
  line.FreeA = "PO1-2";  // a line of another item: matched by order, item and variant instead
  ASSERT_EQ(Write(line), "Y");
  // FreeA pointed at the line of I2, but the 3 received went to the line of I1, the item that
  // arrived.
  EXPECT_EQ(Line_<CPurOrdersRec>("PO1-1").RecvQty, 3);
  EXPECT_EQ(Line_<CPurOrdersRec>("PO1-2").RecvQty, 0);

  ASSERT_EQ(Write(Voucher(&CSaleOrderRec::SOCode, "SO1")), "Y");
  ASSERT_EQ(Write(OrderLine("SO1-1", &CSaleOrdersRec::SOCode, "SO1", 10)), "Y");
  CSaleDispatchRec returned = Voucher(&CSaleDispatchRec::SDCode, "SD1");
  // With RetFlag set, the order is named in SBCode instead of SOCode.
  returned.RetFlag = 1;
  returned.SBCode = "SO1";
  ASSERT_EQ(Write(returned), "Y");
  CSaleDispatchsRec back;
  back.IDKey = "SD1-1";
  back.SDCode = "SD1";
  back.InvCode = "I1";
  back.Color = "red";
  back.Qty = 2;
  back.OrigDiscount = 20;
  ASSERT_EQ(Write(back), "Y");
  // Nothing had been dispatched before, so the return of 2 takes the figure below zero, and the
  // open quantity rises to 10 + 2 = 12.
  EXPECT_EQ(Line_<CSaleOrdersRec>("SO1-1").DispQty, -2);
  EXPECT_EQ(Line_<CSaleOrdersRec>("SO1-1").DispMoney, -20);
  EXPECT_EQ(OpenQty("SaleOrder"), 12);
  ASSERT_EQ(Write(returned), "Y");
  EXPECT_EQ(Line_<CSaleOrdersRec>("SO1-1").DispQty, 0);
  // Undoing a return lowers the open quantity again, 12 - 2 = 10.
  EXPECT_EQ(OpenQty("SaleOrder"), 10);
}

// A store posts its good and bad quantities, labour hours and labour cost to the manufacturing
// order line. Its company differs from the order's on purpose, so the test can tell which
// company's open row each step changes.
TEST_P(OrderPosting, StoresMoveRejectsAndLabourAndUndoWithTheStoresCompany) {
  ASSERT_EQ(Write(Voucher(&CManuOrderRec::MOCode, "MO1")), "Y");
  ASSERT_EQ(Write(OrderLine("MO1-1", &CManuOrdersRec::MOCode, "MO1", 10)), "Y");
  EXPECT_EQ(OpenQty("ManuOrder"), 10);
  CManuStoreRec store = Voucher(&CManuStoreRec::MSCode, "MS1", "002");
  store.MOCode = "MO1";
  ASSERT_EQ(Write(store), "Y");
  CManuStoresRec line;
  line.IDKey = "MS1-1";
  line.MSCode = "MS1";
  line.InvCode = "I1";
  line.Color = "red";
  line.Qty = 4;
  line.BadQty = 1;
  line.LaborHour = 3;
  line.LaborCost = 30;
  ASSERT_EQ(Write(line), "Y");
  const CManuOrdersRec order = Line_<CManuOrdersRec>("MO1-1");
  EXPECT_EQ(order.RecvQty, 4);
  EXPECT_EQ(order.BadQty, 1);
  EXPECT_EQ(order.RealLaborHour, 3);
  EXPECT_EQ(order.RealLaborCost, 30);
  // Only the 4 good pieces count, 10 - 4 = 6; the bad one does not lower the open quantity.
  EXPECT_EQ(OpenQty("ManuOrder"), 6) << "the posting lowers the order's company's row";

  ASSERT_EQ(Write(store), "Y");
  EXPECT_EQ(Line_<CManuOrdersRec>("MO1-1").RecvQty, 0);
  EXPECT_EQ(Line_<CManuOrdersRec>("MO1-1").RealLaborCost, 0);
  EXPECT_EQ(OpenQty("ManuOrder"), 6);
  EXPECT_EQ(OpenQty("ManuOrder", "002"), 4) << "the undo raises the store's company's row";
}

// Runs each test above once per backend, so the same figures must come out of all three.
INSTANTIATE_TEST_SUITE_P(Backends, OrderPosting,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

}  // namespace
