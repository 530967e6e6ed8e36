#pragma once
// Open-order quantities: per company and item, what is on order and not yet
// dispatched, received or stored, kept in CurrentStock rows of the
// pseudo-warehouses "SaleOrder" (sales orders), "PurOrder" (purchase and
// outsourcing orders) and "ManuOrder" (manufacturing orders). The company is
// the order header's; colour, strength and size are not told apart. An order
// line adds its open quantity (Qty less what was dispatched or received) when
// it is written and takes it back when it is removed; a purchase order line
// also counts its Qty into PurOrderQty of the sales order line (same item and
// variant) of the sales order that the purchase order's ExtCode names.
// Quantities are not bounded: more fulfilled than ordered goes negative.
#include <string>

#include "db/AccountSetDb.h"
#include "records/manufacture/CManuOrderRec.h"
#include "records/manufacture/CManuOrdersRec.h"
#include "records/outsource/CWTOrderRec.h"
#include "records/outsource/CWTOrdersRec.h"
#include "records/purchase/CPurOrderRec.h"
#include "records/purchase/CPurOrdersRec.h"
#include "records/sales/CSaleOrderRec.h"
#include "records/sales/CSaleOrdersRec.h"

inline constexpr const char* kSaleOrderStock = "SaleOrder";
inline constexpr const char* kPurOrderStock = "PurOrder";
inline constexpr const char* kManuOrderStock = "ManuOrder";

// Adds change to the Qty of the open-order row (created at 0 when absent).
void ChangeOpenOrderQty(CAccountSetDb& set, const std::string& compCode, const char* pseudoWarehouse,
                        const std::string& invCode, double change);

// The posting of a written order line; false (nothing changed) when its order header is not stored.
bool PostSaleOrderLine(CAccountSetDb& set, const CSaleOrdersRec& line);
bool PostPurOrderLine(CAccountSetDb& set, const CPurOrdersRec& line);
bool PostWTOrderLine(CAccountSetDb& set, const CWTOrdersRec& line);
bool PostManuOrderLine(CAccountSetDb& set, const CManuOrdersRec& line);

// The undo of a stored line of the order header given: only when a line of
// that order with the line's item and variant is stored, its open quantity
// leaves the row of the header's company.
void UndoSaleOrderLine(CAccountSetDb& set, const CSaleOrderRec& header, const CSaleOrdersRec& line);
void UndoPurOrderLine(CAccountSetDb& set, const CPurOrderRec& header, const CPurOrdersRec& line);
void UndoWTOrderLine(CAccountSetDb& set, const CWTOrderRec& header, const CWTOrdersRec& line);
void UndoManuOrderLine(CAccountSetDb& set, const CManuOrderRec& header, const CManuOrdersRec& line);

// The first stored line of the order with the variant's item, colour,
// strength and size (the order lines' second key); false when there is none.
template <class OrderLine, class Variant>
bool FindOrderLineOfVariant(CAccountSetDb& set, std::string OrderLine::*codeColumn, const std::string& orderCode,
                            const Variant& variant, OrderLine& found) {
  OrderLine key;
  key.*codeColumn = orderCode;
  key.InvCode = variant.InvCode;
  key.Color = variant.Color;
  key.Strength = variant.Strength;
  key.Sizes = variant.Sizes;
  if (!set.FindBySecondKey(key)) return false;
  found = key;
  return true;
}
