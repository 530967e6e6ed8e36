/*
 * Maps a fixed list of record types onto one generic callable, so a test body written once is
 * compiled separately for each class. The visitor receives the class as an explicit template
 * argument and no value, so it has to work from the type alone, for instance through a C++20
 * lambda of the form []<class Rec>() { ... }. The calls run one after another in the order
 * written, on the same visitor object, so state it keeps carries over from one class to the next.
 */
#pragma once
// The sales billing, collection, forecast, planning, pricing and rebate record
// classes and the purchase order and arrival ones, for tests that run over each.
#include "records/purchase/CPurArrivalRec.h"
#include "records/purchase/CPurArrivalsRec.h"
#include "records/purchase/CPurOrderRec.h"
#include "records/purchase/CPurOrdersRec.h"
#include "records/sales/CExportDeclareRec.h"
#include "records/sales/CExportDeclaresRec.h"
#include "records/sales/CMovingFeeRec.h"
#include "records/sales/CMovingFeesRec.h"
#include "records/sales/CPriceChangeRec.h"
#include "records/sales/CPriceChangesRec.h"
#include "records/sales/CRebateSaleRec.h"
#include "records/sales/CRebateSalesRec.h"
#include "records/sales/CSaleBillRec.h"
#include "records/sales/CSaleBillsRec.h"
#include "records/sales/CSaleDistributionRec.h"
#include "records/sales/CSaleDistributionsRec.h"
#include "records/sales/CSaleForecastRec.h"
#include "records/sales/CSaleForecastsRec.h"
#include "records/sales/CSaleMoneyRec.h"
#include "records/sales/CSaleMoneysRec.h"
#include "records/sales/CSalePlanRec.h"
#include "records/sales/CSalePlansRec.h"
#include "records/sales/CSalePostRec.h"
#include "records/sales/CSaleQuoteRec.h"
#include "records/sales/CSaleQuotesRec.h"
#include "records/sales/CSaleReceivableRec.h"
#include "records/sales/CSaleReceivablesRec.h"
#include "records/sales/CShippingInfoRec.h"
#include "records/sales/CShippingInfosRec.h"

// Calls visit.template operator()<Rec>() for every one of these record classes.
template <class Visitor>
void ForEachSalesPurchaseRecord(Visitor&& visit) {
  // The word template is required because the visitor's type is a template parameter: without it
  // the compiler would read the < after operator() as less-than. A new record class needs both its
  // include above and a line here; an include alone compiles but leaves the class unvisited.
  // CSalePostRec is the one class here without a plural partner.
  visit.template operator()<CSalePostRec>();
  visit.template operator()<CSaleBillsRec>();
  visit.template operator()<CSaleReceivableRec>();
  visit.template operator()<CSaleBillRec>();
  visit.template operator()<CSaleReceivablesRec>();
  visit.template operator()<CSaleMoneyRec>();
  visit.template operator()<CSaleMoneysRec>();
  visit.template operator()<CSaleForecastRec>();
  visit.template operator()<CSaleForecastsRec>();
  visit.template operator()<CExportDeclareRec>();
  visit.template operator()<CExportDeclaresRec>();
  visit.template operator()<CSaleDistributionRec>();
  visit.template operator()<CSaleDistributionsRec>();
  visit.template operator()<CRebateSaleRec>();
  visit.template operator()<CRebateSalesRec>();
  visit.template operator()<CMovingFeeRec>();
  visit.template operator()<CMovingFeesRec>();
  visit.template operator()<CSalePlanRec>();
  visit.template operator()<CSalePlansRec>();
  visit.template operator()<CPriceChangeRec>();
  visit.template operator()<CPriceChangesRec>();
  visit.template operator()<CSaleQuoteRec>();
  visit.template operator()<CSaleQuotesRec>();
  visit.template operator()<CShippingInfoRec>();
  visit.template operator()<CShippingInfosRec>();
  visit.template operator()<CPurOrderRec>();
  visit.template operator()<CPurOrdersRec>();
  visit.template operator()<CPurArrivalRec>();
  visit.template operator()<CPurArrivalsRec>();
}
