#pragma once
// Arrivals, dispatches and manufacturing stores against their orders: the
// movement line's quantity (and money) moves onto the order line it fulfils
// (received or dispatched) and off the open-order row of its item
// (OpenOrders.h). A return (an arrival of VouchType "return", a dispatch with
// RetFlag) names its order in PBCode or SBCode instead and moves everything
// the other way. The order line is the one that the movement line's FreeA
// names by IDKey when it is of the same item (purchase arrivals and sales
// dispatches), else the first line of the order with the movement line's
// item and variant; without one no order figure moves. An outsourcing
// arrival also raises what is owed to its vendor (APMoney by the line's
// Price); a dispatch dates its customer's LastDate forward to its EnterDate.
// The undos are the exact inverses, with the header given, except that
// removing a dispatch leaves LastDate, and a store's undo takes the open
// row's company from the store's header where its posting takes the order's.
#include "db/AccountSetDb.h"
#include "records/manufacture/CManuStoreRec.h"
#include "records/manufacture/CManuStoresRec.h"
#include "records/outsource/CWTArrivalRec.h"
#include "records/outsource/CWTArrivalsRec.h"
#include "records/purchase/CPurArrivalRec.h"
#include "records/purchase/CPurArrivalsRec.h"
#include "records/sales/CSaleDispatchRec.h"
#include "records/sales/CSaleDispatchsRec.h"

// The posting of a written line; false (nothing changed) when its voucher header is not stored.
bool PostPurArrivalLine(CAccountSetDb& set, const CPurArrivalsRec& line);
bool PostWTArrivalLine(CAccountSetDb& set, const CWTArrivalsRec& line);
bool PostSaleDispatchLine(CAccountSetDb& set, const CSaleDispatchsRec& line);
bool PostManuStoreLine(CAccountSetDb& set, const CManuStoresRec& line);

void UndoPurArrivalLine(CAccountSetDb& set, const CPurArrivalRec& header, const CPurArrivalsRec& line);
void UndoWTArrivalLine(CAccountSetDb& set, const CWTArrivalRec& header, const CWTArrivalsRec& line);
void UndoSaleDispatchLine(CAccountSetDb& set, const CSaleDispatchRec& header, const CSaleDispatchsRec& line);
void UndoManuStoreLine(CAccountSetDb& set, const CManuStoreRec& header, const CManuStoresRec& line);
