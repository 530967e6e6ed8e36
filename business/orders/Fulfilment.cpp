/*
 * Moves the figures of arrival, dispatch and store lines between order lines and open-order rows,
 * with one signed direction serving both posting and undo. A posting looks up its voucher header
 * first and gives up before any change when there is none; an undo is handed its header by the
 * caller. Both then share the same Move functions, which change the order line and move the open
 * row by the opposite amount. The figures are added, not set, so posting a line twice without an
 * undo between counts it twice.
 */
#include "business/orders/Fulfilment.h"

#include <optional>
#include <string>

#include "business/VoucherLines.h"
#include "business/money/MoneyPosting.h"
#include "business/orders/OpenOrders.h"
#include "business/stock/StockBooks.h"
#include "records/base/CCustomerRec.h"

namespace {

// Compared with VouchType as exact text: any other value counts as a normal arrival.
constexpr const char* kReturnVoucherType = "return";

// Posting moves in direction +1, an undo in -1; a return turns it round.
double Direction(bool undo, bool isReturn) { return (undo ? -1.0 : 1.0) * (isReturn ? -1.0 : 1.0); }

// The order line that a movement line fulfils: the one its link (FreeA)
// names when of the same item, else the order's first line of its variant.
template <class OrderLine, class Movement>
std::optional<OrderLine> LocateOrderLine(CAccountSetDb& set, const std::string* link,
                                         std::string OrderLine::*codeColumn, const std::string& orderCode,
                                         const Movement& line) {
  OrderLine order;
  if (link != nullptr) {
    order.IDKey = *link;
    // The link wins over orderCode, which only the search below uses. The item is compared because
    // a key alone would also accept a line of some other item.
    if (set.FindByKey(order) && SameStoredText(order.InvCode, line.InvCode)) return order;
  }
  // After a rejected link, order still holds the line that was loaded. That does not matter, since
  // the search builds a key of its own and overwrites order only when it finds a line.
  if (FindOrderLineOfVariant(set, codeColumn, orderCode, line, order)) return order;
  return std::nullopt;
}

// A purchase or outsourcing arrival: RecvQty and RecvMoney of the order
// line, the "PurOrder" row of the arrival's company.
template <class Header, class Line, class OrderLine>
void MoveArrival(CAccountSetDb& set, const Header& header, const Line& line, const std::string* link,
                 std::string OrderLine::*codeColumn, const std::string& normalOrderCode, bool undo) {
  const bool isReturn = header.VouchType == kReturnVoucherType;
  // A normal arrival of 4 posts with +1: RecvQty rises by 4 and the open row falls by 4. A return
  // of 4 posts with -1 and does the reverse; its undo gets -1 * -1 = +1 and so restores both
  // figures.
  const double direction = Direction(undo, isReturn);
  std::optional<OrderLine> order =
      LocateOrderLine(set, link, codeColumn, isReturn ? header.PBCode : normalOrderCode, line);
  if (!order) return;
  order->RecvQty += direction * line.RecvQty;
  // Price goes in as the amount of the whole line; it is not multiplied by the quantity.
  order->RecvMoney += direction * line.Price;
  ChangeOpenOrderQty(set, header.CompCode, kPurOrderStock, line.InvCode, -direction * line.RecvQty);
  set.Save(*order);
}

// What an outsourcing arrival owes its vendor.
void MoveVendorPayable(CAccountSetDb& set, const CWTArrivalRec& header, const CWTArrivalsRec& line, bool undo) {
  // With a Price of 50, an arrival raises the debt by 50 and a return lowers it by 50; undoing
  // either one gives the opposite sign.
  ChangePayableToVendor(set, header.VenCode, header.CompCode,
                        Direction(undo, header.VouchType == kReturnVoucherType) * line.Price);
}

// The counterpart of MoveArrival for sales: the return is told by a number instead of a text, the
// money is OrigDiscount, and the open row is that of the order line's item.
void MoveDispatch(CAccountSetDb& set, const CSaleDispatchRec& header, const CSaleDispatchsRec& line, bool undo) {
  const bool isReturn = header.RetFlag != 0;
  const double direction = Direction(undo, isReturn);
  std::optional<CSaleOrdersRec> order =
      LocateOrderLine(set, &line.FreeA, &CSaleOrdersRec::SOCode, isReturn ? header.SBCode : header.SOCode, line);
  if (!order) return;
  order->DispQty += direction * line.Qty;
  order->DispMoney += direction * line.OrigDiscount;
  ChangeOpenOrderQty(set, header.CompCode, kSaleOrderStock, order->InvCode, -direction * line.Qty);
  set.Save(*order);
}

void DateCustomersLastDispatch(CAccountSetDb& set, const CSaleDispatchRec& header) {
  CCustomerRec customer;
  customer.CusCode = header.CusCode;
  customer.CompCode = header.CompCode;
  // The customer is looked up by code and company together; an unknown one is skipped, not
  // created.
  if (!set.FindByKey(customer)) return;
  // The date only moves forward, so a dispatch posted late with an earlier EnterDate leaves it as
  // it is.
  if (customer.LastDate < header.EnterDate) customer.LastDate = header.EnterDate;
  set.Save(customer);
}

// A store moves its quantity, rejects and labour onto the manufacturing
// order line; the "ManuOrder" row is of the company given.
void MoveStore(CAccountSetDb& set, const CManuOrdersRec& located, const CManuStoresRec& line,
               const std::string& compCode, double direction) {
  CManuOrdersRec order = located;
  order.RecvQty += direction * line.Qty;
  // Rejects are booked on the order line only: a store with Qty 10 and BadQty 1 takes 10 off the
  // open row, not 9 or 11.
  order.BadQty += direction * line.BadQty;
  order.RealLaborHour += direction * line.LaborHour;
  order.RealLaborCost += direction * line.LaborCost;
  ChangeOpenOrderQty(set, compCode, kManuOrderStock, line.InvCode, -direction * line.Qty);
  set.Save(order);
}

std::optional<CManuOrdersRec> LocateStoredOrderLine(CAccountSetDb& set, const CManuStoreRec& header,
                                                    const CManuStoresRec& line) {
  // Without a link, the line is found by order code, item and variant alone.
  return LocateOrderLine(set, nullptr, &CManuOrdersRec::MOCode, header.MOCode, line);
}

}  // namespace

bool PostPurArrivalLine(CAccountSetDb& set, const CPurArrivalsRec& line) {
  CPurArrivalRec header;
  if (!FindVoucherHeader(set, &CPurArrivalRec::PACode, line.PACode, header)) return false;
  MoveArrival(set, header, line, &line.FreeA, &CPurOrdersRec::POCode, header.POCode, false);
  return true;
}

void UndoPurArrivalLine(CAccountSetDb& set, const CPurArrivalRec& header, const CPurArrivalsRec& line) {
  MoveArrival(set, header, line, &line.FreeA, &CPurOrdersRec::POCode, header.POCode, true);
}

bool PostWTArrivalLine(CAccountSetDb& set, const CWTArrivalsRec& line) {
  CWTArrivalRec header;
  if (!FindVoucherHeader(set, &CWTArrivalRec::WACode, line.WACode, header)) return false;
  MoveArrival(set, header, line, nullptr, &CWTOrdersRec::WOCode, header.WOCode, false);
  // Runs even when MoveArrival found no order line and changed nothing, so the vendor's balance
  // does not depend on the order.
  MoveVendorPayable(set, header, line, false);
  return true;
}

void UndoWTArrivalLine(CAccountSetDb& set, const CWTArrivalRec& header, const CWTArrivalsRec& line) {
  MoveArrival(set, header, line, nullptr, &CWTOrdersRec::WOCode, header.WOCode, true);
  MoveVendorPayable(set, header, line, true);
}

bool PostSaleDispatchLine(CAccountSetDb& set, const CSaleDispatchsRec& line) {
  CSaleDispatchRec header;
  if (!FindVoucherHeader(set, &CSaleDispatchRec::SDCode, line.SDCode, header)) return false;
  MoveDispatch(set, header, line, false);
  // Needs only the header, so the customer is dated even when the dispatch matches no order line.
  DateCustomersLastDispatch(set, header);
  return true;
}

void UndoSaleDispatchLine(CAccountSetDb& set, const CSaleDispatchRec& header, const CSaleDispatchsRec& line) {
  MoveDispatch(set, header, line, true);
}

bool PostManuStoreLine(CAccountSetDb& set, const CManuStoresRec& line) {
  CManuStoreRec header;
  if (!FindVoucherHeader(set, &CManuStoreRec::MSCode, line.MSCode, header)) return false;
  std::optional<CManuOrdersRec> order = LocateStoredOrderLine(set, header, line);
  // A store line without an order line counts as posted, with nothing moved; false is kept for a
  // missing voucher header.
  if (!order) return true;
  // The open row is the manufacturing order's company's (empty when that order is not stored).
  CManuOrderRec orderHeader;
  orderHeader.MOCode = order->MOCode;
  set.FindByKey(orderHeader);
  // Stores have no return case here, so the sign is given directly instead of through Direction.
  MoveStore(set, *order, line, orderHeader.CompCode, +1);
  return true;
}

void UndoManuStoreLine(CAccountSetDb& set, const CManuStoreRec& header, const CManuStoresRec& line) {
  std::optional<CManuOrdersRec> order = LocateStoredOrderLine(set, header, line);
  if (order) MoveStore(set, *order, line, header.CompCode, -1);
}
