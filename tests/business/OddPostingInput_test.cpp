// The books under requests that a demanding client may well send: a line
// written again under the same IDKey (a retransmission or a correction), lines
// written before their header, and numbers beyond the range in which doubles
// keep the books exact. The balances always follow the stored lines, on a
// database file and on ODBC sources alike.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "business/BookNumbers.h"
#include "records/account/CACLocalKeepingRec.h"
#include "records/account/CACLocalKeepingsRec.h"
#include "records/account/CACLocalMoneyRec.h"
#include "records/base/CCustomerRec.h"
#include "records/sales/CSaleMoneyRec.h"
#include "records/sales/CSaleMoneysRec.h"
#include "records/sales/CSaleOrderRec.h"
#include "records/sales/CSaleOrdersRec.h"
#include "records/sales/CSaleReceivableRec.h"
#include "records/sales/CSaleReceivablesRec.h"
#include "records/stock/CCurrentStockRec.h"
#include "records/stock/CCurrentStocksRec.h"
#include "records/stock/CFIFOCostRec.h"
#include "records/stock/CRecordInRec.h"
#include "records/stock/CRecordInsRec.h"
#include "records/stock/CRecordOutRec.h"
#include "records/stock/CRecordOutsRec.h"
#include "support/NetClient.h"
#include "support/RulesServerFixture.h"

namespace {

using row_test::Backend;
using testnet::Request;

const char* kCompany = "001";

// The same value serves to write the header and, in Delete, as the key of the receipt to remove.
CRecordInRec Receipt(const std::string& code) {
  CRecordInRec header;
  header.RICode = code;
  header.CompCode = kCompany;
  header.VouchType = "01";
  return header;
}

// Warehouse, item and colour are fixed, so every receipt line meets the issue lines on the same
// stock row and the same colour row. Only quantity and cost tell the lines apart.
CRecordInsRec ReceiptLine(const std::string& key, const std::string& code, double qty, double unitCost) {
  CRecordInsRec line;
  line.IDKey = key;
  line.RICode = code;
  line.WhCode = "W1";
  line.InvCode = "I1";
  line.Color = "red";
  line.Qty = qty;
  line.UnitCost = unitCost;
  return line;
}

CRecordOutRec Issue(const std::string& code) {
  CRecordOutRec header;
  header.ROCode = code;
  header.CompCode = kCompany;
  return header;
}

// RIKey names the receipt line stored in SetUp, so each issue is also counted in that line's
// SumQty. No cost is given.
CRecordOutsRec IssueLine(const std::string& key, const std::string& code, double qty) {
  CRecordOutsRec line;
  line.IDKey = key;
  line.ROCode = code;
  line.WhCode = "W1";
  line.InvCode = "I1";
  line.Color = "red";
  line.Qty = qty;
  line.RIKey = "R0-1";
  return line;
}

// Sets a single column and leaves the rest at defaults, the company included. That is enough for a
// lookup by IDKey; callers that need a company set it themselves.
template <class Rec>
Rec Keyed(std::string Rec::*column, const std::string& value) {
  Rec row;
  row.*column = value;
  return row;
}

// Every test starts from a stock of 100 units of I1 at 4, received by R0-1.
class OddPostingInput : public testnet::RulesServerFixture {
 protected:
  OddPostingInput() : RulesServerFixture("odd-input-template.mdb") {}

  void SetUp() override {
    RulesServerFixture::SetUp();
    if (IsSkipped()) return;
    ASSERT_EQ(Write(Receipt("R0")), "Y");
    ASSERT_EQ(Write(ReceiptLine("R0-1", "R0", 100, 4)), "Y");
    // Confirms the starting point, so that a later mismatch can be put down to the test's own
    // writes.
    ExpectStock(100, 4);
  }

  CCurrentStockRec Stock() {
    CCurrentStockRec stock;
    stock.CompCode = kCompany;
    stock.WhCode = "W1";
    stock.InvCode = "I1";
    return StoredOrNew(stock);
  }

  // The colour's row keeps its quantity in Qty1, not in Qty as the stock row does.
  double VariantQty() {
    CCurrentStocksRec variant;
    variant.CompCode = kCompany;
    variant.WhCode = "W1";
    variant.InvCode = "I1";
    variant.Color = "red";
    return StoredOrNew(variant).Qty1;
  }

  // A posting has to move the item's row and the colour's row by the same amount, so both are
  // checked together. Quantities are compared exactly, while the average cost may be a fraction
  // without end, such as 436 / 108.
  void ExpectStock(double qty, double refCost) {
    const CCurrentStockRec stock = Stock();
    EXPECT_EQ(stock.Qty, qty);
    EXPECT_NEAR(stock.RefCost, refCost, 1e-9) << "a data source keeps ten decimals";
    EXPECT_EQ(VariantQty(), qty) << "the colour's balance";
  }

  // Counts what has been issued against R0-1, which an issue raises and its undo lowers again.
  double IssuedFromR0() { return StoredOrNew(Keyed(&CRecordInsRec::IDKey, "R0-1")).SumQty; }

  // Sends the delete request for the given key and returns the server's verdict, Y when the row
  // was deleted. Deleting a header also takes back what its lines posted.
  template <class Rec>
  std::string Delete(const Rec& key) {
    return Answer(Request("D3", key)).dest;
  }
};

TEST_P(OddPostingInput, AReceiptLineSentAgainOrCorrectedIsPostedOnce) {
  ASSERT_EQ(Write(Receipt("R1")), "Y");
  ASSERT_EQ(Write(ReceiptLine("R1-1", "R1", 5, 4)), "Y");
  ExpectStock(105, 4);
  ASSERT_EQ(Write(ReceiptLine("R1-1", "R1", 5, 4)), "Y") << "a retransmission";
  ExpectStock(105, 4);
  // The stored line has to be undone before the new one is posted: 105 goes back to 100 and then
  // to 108, not on to 113. The average cost becomes (400 + 36) / 108, about 4.037.
  ASSERT_EQ(Write(ReceiptLine("R1-1", "R1", 8, 4.5)), "Y") << "a correction";
  ExpectStock(108, (100 * 4 + 8 * 4.5) / 108);
  EXPECT_EQ(Stored(Keyed(&CFIFOCostRec::IDKey, "R1-1"))->Qty, 8) << "the line's layer is the corrected line's";

  // Only the corrected posting may be taken back here. Undoing the first version as well would
  // leave less than 100 in stock.
  ASSERT_EQ(Delete(Receipt("R1")), "Y");
  ExpectStock(100, 4);
  EXPECT_EQ(Stored(Keyed(&CFIFOCostRec::IDKey, "R1-1")), std::nullopt);
}

// The issue side of the same rule, with a second figure to keep in step: the quantity counted on
// the source receipt line.
TEST_P(OddPostingInput, AnIssueLineSentAgainOrCorrectedIsPostedOnce) {
  ASSERT_EQ(Write(Issue("C1")), "Y");
  ASSERT_EQ(Write(IssueLine("C1-1", "C1", 5)), "Y");
  ASSERT_EQ(Write(IssueLine("C1-1", "C1", 5)), "Y");
  ExpectStock(95, 4);
  EXPECT_EQ(IssuedFromR0(), 5) << "the source receipt line counts the issue once";
  // The 5 comes back before the 8 goes out, so the stock falls from 100 to 92 and not from 95 to
  // 87.
  ASSERT_EQ(Write(IssueLine("C1-1", "C1", 8)), "Y");
  ExpectStock(92, 4);
  EXPECT_EQ(IssuedFromR0(), 8);

  ASSERT_EQ(Delete(Issue("C1")), "Y");
  ExpectStock(100, 4);
  EXPECT_EQ(IssuedFromR0(), 0);
}

// One balance-moving line table: its voucher written, then a line twice;
// figure() reads what the line moved.
struct RepeatedLineCase {
  const char* name;
  // Also serves as the undo: written a second time, it deletes the voucher's lines and reverses
  // those that were posted.
  std::function<void(OddPostingInput&)> writeHeader;
  // With rexmit "1" the write runs the posting rules; with "0" it only stores the row.
  std::function<void(OddPostingInput&, const char* rexmit)> writeLine;
  std::function<double(OddPostingInput&)> figure;
  // The figure after exactly one posting; a line counted twice would show double this.
  double once;
};

// A sales order line, a cash journal line and a receivable line of customer
// P1 (seeded), each with the figure that its posting moves.
std::vector<RepeatedLineCase> RepeatedLineCases(OddPostingInput& t) {
  // The receivable case reads and moves this customer's balance, so building the list has the side
  // effect of storing the row. The lambdas capture nothing and get the fixture on each call. An
  // ASSERT that fails inside one ends that lambda only, not the test.
  CCustomerRec customer;
  customer.CusCode = "P1";
  customer.CompCode = kCompany;
  t.Seed(customer);
  return {
      {"sales order line",
       [](OddPostingInput& t) {
         CSaleOrderRec order = Keyed(&CSaleOrderRec::SOCode, "SO1");
         order.CompCode = kCompany;
         ASSERT_EQ(t.Write(order), "Y");
       },
       [](OddPostingInput& t, const char* rexmit) {
         CSaleOrdersRec line = Keyed(&CSaleOrdersRec::IDKey, "SO1-1");
         line.SOCode = "SO1";
         line.InvCode = "I1";
         line.Qty = 10;
         ASSERT_EQ(t.Write(line, rexmit), "Y");
       },
       [](OddPostingInput& t) {
         CCurrentStockRec open;
         open.CompCode = kCompany;
         // Open sales orders are kept in the stock table under the warehouse name SaleOrder, so
         // the 10 ordered never mix with the stock of W1.
         open.WhCode = "SaleOrder";
         open.InvCode = "I1";
         return t.StoredOrNew(open).Qty;
       },
       10},
      {"cash journal line",
       [](OddPostingInput& t) {
         CACLocalKeepingRec journal = Keyed(&CACLocalKeepingRec::ALKCode, "LK1");
         journal.CompCode = kCompany;
         ASSERT_EQ(t.Write(journal), "Y");
       },
       [](OddPostingInput& t, const char* rexmit) {
         CACLocalKeepingsRec line = Keyed(&CACLocalKeepingsRec::IDKey, "LK1-1");
         line.ALKCode = "LK1";
         line.LocalCode = "CASH";
         line.Dr = 30;
         ASSERT_EQ(t.Write(line, rexmit), "Y");
       },
       [](OddPostingInput& t) {
         CACLocalMoneyRec balance;
         balance.LocalCode = "CASH";
         balance.CompCode = kCompany;
         // The line leaves its currency unset and still moves the "-" row.
         balance.ExchName = "-";
         return t.StoredOrNew(balance).Money;
       },
       30},
      {"receivable line",
       [](OddPostingInput& t) {
         CSaleReceivableRec receivable = Keyed(&CSaleReceivableRec::SRCode, "SR1");
         receivable.CompCode = kCompany;
         receivable.CusCode = "P1";
         ASSERT_EQ(t.Write(receivable), "Y");
       },
       [](OddPostingInput& t, const char* rexmit) {
         CSaleReceivablesRec line = Keyed(&CSaleReceivablesRec::IDKey, "SR1-1");
         line.SRCode = "SR1";
         line.OrigSum = 70;
         ASSERT_EQ(t.Write(line, rexmit), "Y");
       },
       [](OddPostingInput& t) {
         CCustomerRec key;
         key.CusCode = "P1";
         key.CompCode = kCompany;
         return t.StoredOrNew(key).ARMoney;
       },
       70},
  };
}

TEST_P(OddPostingInput, LinesOfOrdersAndMoneySentAgainArePostedOnce) {
  for (const RepeatedLineCase& c : RepeatedLineCases(*this)) {
    SCOPED_TRACE(c.name);
    c.writeHeader(*this);
    // For the sales order the figure reads 10 after both writes. The header then brings it to 0;
    // an undo made once per write received would end at -10.
    c.writeLine(*this, "1");
    c.writeLine(*this, "1");
    EXPECT_EQ(c.figure(*this), c.once);
    c.writeHeader(*this);
    EXPECT_EQ(c.figure(*this), 0) << "the header written again takes the line back once";
  }
}

// A line stored by a write that runs no rule moved nothing: its next write
// with rules posts it once, with nothing undone, and its voucher written
// again before that deletes it without undo.
TEST_P(OddPostingInput, LinesOfOrdersAndMoneyStoredWithoutRulesArePostedByTheirNextWrite) {
  for (const RepeatedLineCase& c : RepeatedLineCases(*this)) {
    SCOPED_TRACE(c.name);
    c.writeHeader(*this);
    // Stores the line without rules, so it exists but has moved nothing. From here on the server
    // has to tell a stored line from a posted one.
    c.writeLine(*this, "0");
    EXPECT_EQ(c.figure(*this), 0) << "stored unposted";
    // The header deletes the line. If it also reversed it, the cash journal figure, for example,
    // would read -30.
    c.writeHeader(*this);
    EXPECT_EQ(c.figure(*this), 0) << "the header written again undoes nothing of the unposted line";
    // Stored unposted again because the header has just deleted it. The next write then finds a
    // row under the same IDKey, and undoing that row first would leave the figure at 0 instead of
    // once.
    c.writeLine(*this, "0");
    c.writeLine(*this, "1");
    EXPECT_EQ(c.figure(*this), c.once) << "posted, nothing undone";
    c.writeLine(*this, "1");
    EXPECT_EQ(c.figure(*this), c.once) << "sent again once posted";
    c.writeHeader(*this);
    EXPECT_EQ(c.figure(*this), 0) << "the header written again takes the posted line back";
  }
}

TEST_P(OddPostingInput, LinesWrittenBeforeTheirHeaderAreDroppedUnpostedWhenItComes) {
  // The write of a line without a header is accepted and stored, yet nothing is posted from it.
  ASSERT_EQ(Write(ReceiptLine("R2-1", "R2", 7, 9)), "Y");
  ASSERT_EQ(Write(IssueLine("C2-1", "C2", 7)), "Y");
  CACLocalKeepingsRec cashLine = Keyed(&CACLocalKeepingsRec::IDKey, "LK2-1");
  cashLine.ALKCode = "LK2";
  cashLine.LocalCode = "CASH";
  cashLine.Dr = 30;
  ASSERT_EQ(Write(cashLine), "Y");
  ExpectStock(100, 4);

  // Each header now meets lines that are already stored under its code. It removes them without
  // undo, as they were never posted: otherwise the cash would read -30 and the issued quantity on
  // R0-1 would read -7.
  ASSERT_EQ(Write(Receipt("R2")), "Y");
  ASSERT_EQ(Write(Issue("C2")), "Y");
  CACLocalKeepingRec journal = Keyed(&CACLocalKeepingRec::ALKCode, "LK2");
  journal.CompCode = kCompany;
  ASSERT_EQ(Write(journal), "Y");

  ExpectStock(100, 4);
  EXPECT_EQ(IssuedFromR0(), 0);
  CACLocalMoneyRec cash;
  cash.LocalCode = "CASH";
  cash.CompCode = kCompany;
  cash.ExchName = "-";
  EXPECT_EQ(StoredOrNew(cash).Money, 0);
  EXPECT_EQ(Stored(Keyed(&CRecordInsRec::IDKey, "R2-1")), std::nullopt) << "the early lines are gone";
  EXPECT_EQ(Stored(Keyed(&CRecordOutsRec::IDKey, "C2-1")), std::nullopt);
  EXPECT_EQ(Stored(Keyed(&CACLocalKeepingsRec::IDKey, "LK2-1")), std::nullopt);
}

// Money received posts without its header, with a header of the code alone:
// the header's first write takes the early line back out the same way.
TEST_P(OddPostingInput, MoneyReceivedBeforeItsHeaderIsTakenBackAsItWasPosted) {
  CCustomerRec customer;
  customer.CusCode = "P1";
  customer.CompCode = kCompany;
  Seed(customer);
  // The company is left blank here because the early line has no header to supply one, and the 40
  // is expected to reach this row all the same.
  CSaleReceivableRec receivable = Keyed(&CSaleReceivableRec::SRCode, "SR9");
  // A total of 100 keeps the receipt of 40 a part payment.
  receivable.SRTotal = 100;
  Seed(receivable);
  CSaleMoneysRec line = Keyed(&CSaleMoneysRec::IDKey, "SM1-1");
  line.SMCode = "SM1";
  line.SRCode = "SR9";
  line.NatMoney = 40;
  ASSERT_EQ(Write(line), "Y");
  EXPECT_EQ(Stored(receivable)->SRSum, 40);

  // This header names a company and a customer that were unknown when the line was posted. An undo
  // based on them would add 40 to P1, who never had it taken off.
  CSaleMoneyRec header = Keyed(&CSaleMoneyRec::SMCode, "SM1");
  header.CompCode = kCompany;
  header.CusCode = "P1";
  ASSERT_EQ(Write(header), "Y");
  EXPECT_EQ(Stored(receivable)->SRSum, 0);
  EXPECT_EQ(Stored(customer)->ARMoney, 0) << "the customer, whom the early line never reached, stays";
}

// A body field replaced by a text of the client's own, for numbers that the
// record's packing never writes.
CMsgPacket WithField(CMsgPacket request, const RecordLayout& layout, const char* column, const std::string& text) {
  // Splits the body into fields, swaps the one at the column's position in the layout and joins
  // them again, each field followed by the separator, the last one too. A column name that is not
  // in the layout changes nothing and gives no error. The packet is taken by value, so the
  // caller's request can be used again.
  std::vector<std::string> fields = testnet::RecordFields(request.socketmsg);
  for (std::size_t i = 0; i < layout.Columns().size(); ++i) {
    if (std::string(layout.Columns()[i].column->name) == column) fields.at(i) = text;
  }
  request.socketmsg.clear();
  for (const std::string& field : fields) request.socketmsg += field + '\x08';
  return request;
}

TEST_P(OddPostingInput, NumbersBeyondTheBooksRangeAreRefusedAndMoveNothing) {
  ASSERT_EQ(Write(Receipt("R3")), "Y");
  ASSERT_EQ(Write(Issue("C3")), "Y");
  // Counted after the setup, so that a layer left behind by a refused receipt shows as a
  // difference.
  const long layers = Rows("FIFOCost");
  const CMsgPacket plainLine = Request("W1", ReceiptLine("R3-1", "R3", 5, 4));
  // The cost of 0 beside the quantity just past the bound leaves the quantity as the sole reason
  // to refuse. In the 1e16 case quantity and cost are each in range and only their product is too
  // large. The last case is in range by itself, but issuing a negative quantity adds to the 100 in
  // stock and pushes the total past the bound.
  const std::vector<std::pair<const char*, CMsgPacket>> refused{
      {"Qty 1e308", Request("W1", ReceiptLine("R3-1", "R3", 1e308, 4))},
      {"Qty 1e20", Request("W1", ReceiptLine("R3-1", "R3", 1e20, 4))},
      {"UnitCost 1e20", Request("W1", ReceiptLine("R3-1", "R3", 5, 1e20))},
      {"UnitCost 1e308", Request("W1", ReceiptLine("R3-1", "R3", 5, 1e308))},
      {"Qty just past the bound", Request("W1", ReceiptLine("R3-1", "R3", kLargestBookNumber * 1.01, 0))},
      {"Qty 1e400, read as the largest double", WithField(plainLine, CRecordInsRec::Layout(), "Qty", "1e400")},
      {"a value of 1e16 in stock", Request("W1", ReceiptLine("R3-1", "R3", 1e9, 1e7))},
      {"an issue of 1e20", Request("W1", IssueLine("C3-1", "C3", 1e20))},
      {"an issue driving the stock past the bound", Request("W1", IssueLine("C3-1", "C3", -kLargestBookNumber))},
  };
  // The requests share the keys R3-1 and C3-1, so each one counts as a first write only because
  // the one before it was not stored.
  for (const auto& [name, request] : refused) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Answer(request).dest, "N");
    ExpectStock(100, 4);
    EXPECT_EQ(IssuedFromR0(), 0);
    EXPECT_EQ(Rows("FIFOCost"), layers);
    EXPECT_EQ(Stored(Keyed(&CRecordInsRec::IDKey, "R3-1")), std::nullopt);
    EXPECT_EQ(Stored(Keyed(&CRecordOutsRec::IDKey, "C3-1")), std::nullopt);
  }

  // Within the range a line comes and goes leaving the balance as it was.
  EXPECT_EQ(Write(ReceiptLine("R3-1", "R3", 1e6, 1e8)), "Y");
  ASSERT_EQ(Delete(Receipt("R3")), "Y");
  // The wider tolerance has a reason: the line is worth 1e14, where neighbouring doubles are about
  // 0.016 apart. Spread over the 100 units left, that can shift the cost by some 0.00016, which
  // 1e-9 would not allow.
  EXPECT_EQ(Stock().Qty, 100);
  EXPECT_NEAR(Stock().RefCost, 4, 1e-3);
  EXPECT_EQ(Answer(WithField(plainLine, CRecordInsRec::Layout(), "Qty", "abc")).dest, "Y")
      << "a number that does not parse still reads 0";
}

// Runs each test once per backend, so refusals and undo must behave alike on the database file and
// on both ODBC sources.
INSTANTIATE_TEST_SUITE_P(Backends, OddPostingInput,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

}  // namespace
