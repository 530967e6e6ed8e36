/*
 * Keeps the open-order rows in step with the order lines, and the purchased quantity on sales
 * order lines. Two templates, one to post and one to undo, serve all four order kinds; an
 * OrderKind constant tells them through member pointers which columns to read. Fulfilments change
 * the same rows through ChangeOpenOrderQty, which is why an undo takes back only what is still
 * open, not the whole ordered quantity.
 */
#include "business/orders/OpenOrders.h"

#include "business/VoucherLines.h"
#include "business/stock/StockBooks.h"

void ChangeOpenOrderQty(CAccountSetDb& set, const std::string& compCode, const char* pseudoWarehouse,
                        const std::string& invCode, double change) {
  // The row is read afresh and saved at once, so successive calls for one item add up. A caller
  // that held its own copy of the row across this call and saved it later would overwrite the
  // change.
  CCurrentStockRec row = ReadStock(set, compCode, pseudoWarehouse, invCode);
  row.Qty += change;
  set.Save(row);
}

namespace {

// What tells the order kinds apart: the code columns of header and line, the
// pseudo-warehouse of their open rows and the line's column of what was
// already fulfilled.
template <class Header, class Line>
struct OrderKind {
  std::string Header::*headerCode;
  std::string Line::*lineCode;
  const char* pseudoWarehouse;
  double Line::*fulfilled;
};

// The last member must be the column that the kind's fulfilments move, here DispQty; with another
// one, an undo would take back the wrong remainder.
constexpr OrderKind<CSaleOrderRec, CSaleOrdersRec> kSaleOrders{&CSaleOrderRec::SOCode, &CSaleOrdersRec::SOCode,
                                                               kSaleOrderStock, &CSaleOrdersRec::DispQty};
constexpr OrderKind<CPurOrderRec, CPurOrdersRec> kPurOrders{&CPurOrderRec::POCode, &CPurOrdersRec::POCode,
                                                            kPurOrderStock, &CPurOrdersRec::RecvQty};
// Shares the pseudo-warehouse of kPurOrders: 5 open on a purchase order and 3 on an outsourcing
// order, for one company and item, make a single row of 8.
constexpr OrderKind<CWTOrderRec, CWTOrdersRec> kWTOrders{&CWTOrderRec::WOCode, &CWTOrdersRec::WOCode, kPurOrderStock,
                                                         &CWTOrdersRec::RecvQty};
constexpr OrderKind<CManuOrderRec, CManuOrdersRec> kManuOrders{&CManuOrderRec::MOCode, &CManuOrdersRec::MOCode,
                                                               kManuOrderStock, &CManuOrdersRec::RecvQty};

template <class Header, class Line>
void AddOpenQtyOf(CAccountSetDb& set, const OrderKind<Header, Line>& kind, const std::string& compCode,
                  const std::string& invCode, const Line& line, double sign) {
  // An order line of 10 adds 10 when nothing is fulfilled yet. After a dispatch of 4 the row
  // stands at 6, and the undo takes off 10 - 4 = 6, leaving 0. For this the line given to an undo
  // must carry its current fulfilled quantity.
  ChangeOpenOrderQty(set, compCode, kind.pseudoWarehouse, invCode, sign * (line.Qty - line.*kind.fulfilled));
}

// The header is an output as well: PostPurOrderLine reads ExtCode from it afterwards.
template <class Header, class Line>
bool PostOrderLine(CAccountSetDb& set, const OrderKind<Header, Line>& kind, const Line& line, Header& header) {
  if (!FindVoucherHeader(set, kind.headerCode, line.*kind.lineCode, header)) return false;
  AddOpenQtyOf(set, kind, header.CompCode, line.InvCode, line, +1);
  return true;
}

// Whether a stored line of the header's order has the line's item and variant.
template <class Header, class Line>
bool UndoOrderLine(CAccountSetDb& set, const OrderKind<Header, Line>& kind, const Header& header, const Line& line) {
  Line stored;
  // The search reads the stored lines, so an undo has to run before the order's lines are deleted.
  if (!FindOrderLineOfVariant(set, kind.lineCode, header.*kind.headerCode, line, stored)) return false;
  // The quantities come from the line given, not from the one found: when two lines share item and
  // variant, the search finds the same one for both, yet each must take back its own amount.
  AddOpenQtyOf(set, kind, header.CompCode, stored.InvCode, line, -1);
  return true;
}

// The sales order line that a purchase order line was ordered for counts quantity more.
void CountPurchasedForSaleOrder(CAccountSetDb& set, const std::string& saleOrderCode, const CPurOrdersRec& line,
                                double quantity) {
  CSaleOrdersRec saleLine;
  // No matching sales order line is no error; the purchase order line is posted or undone all the
  // same.
  if (!FindOrderLineOfVariant(set, &CSaleOrdersRec::SOCode, saleOrderCode, line, saleLine)) return;
  saleLine.PurOrderQty += quantity;
  set.Save(saleLine);
}

}  // namespace

bool PostSaleOrderLine(CAccountSetDb& set, const CSaleOrdersRec& line) {
  CSaleOrderRec header;
  return PostOrderLine(set, kSaleOrders, line, header);
}

bool PostPurOrderLine(CAccountSetDb& set, const CPurOrdersRec& line) {
  CPurOrderRec header;
  if (!PostOrderLine(set, kPurOrders, line, header)) return false;
  CountPurchasedForSaleOrder(set, header.ExtCode, line, line.Qty);
  return true;
}

bool PostWTOrderLine(CAccountSetDb& set, const CWTOrdersRec& line) {
  CWTOrderRec header;
  return PostOrderLine(set, kWTOrders, line, header);
}

bool PostManuOrderLine(CAccountSetDb& set, const CManuOrdersRec& line) {
  CManuOrderRec header;
  return PostOrderLine(set, kManuOrders, line, header);
}

void UndoSaleOrderLine(CAccountSetDb& set, const CSaleOrderRec& header, const CSaleOrdersRec& line) {
  UndoOrderLine(set, kSaleOrders, header, line);
}

void UndoPurOrderLine(CAccountSetDb& set, const CPurOrderRec& header, const CPurOrdersRec& line) {
  // The whole Qty is taken back here, not the open rest: for a line of 10 with 4 received, the
  // open row loses 6 but PurOrderQty loses 10.
  if (UndoOrderLine(set, kPurOrders, header, line)) CountPurchasedForSaleOrder(set, header.ExtCode, line, -line.Qty);
}

void UndoWTOrderLine(CAccountSetDb& set, const CWTOrderRec& header, const CWTOrdersRec& line) {
  UndoOrderLine(set, kWTOrders, header, line);
}

void UndoManuOrderLine(CAccountSetDb& set, const CManuOrderRec& header, const CManuOrdersRec& line) {
  UndoOrderLine(set, kManuOrders, header, line);
}
