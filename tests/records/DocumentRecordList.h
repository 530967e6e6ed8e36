/*
 * Keeps one compile-time list of record classes and a way to run the same code for each of them.
 * The list is a testing::Types, so it can feed a typed test suite directly, while
 * ForEachDocumentRecord walks it inside an ordinary test. Each class needs its include above and
 * its entry in the list; one that is only included is not visited.
 */
#pragma once
// The record classes of purchase billing, payment, planning, quotation and quality, of outsourcing, and of
// manufacturing orders, stores and reports, for tests that run over each of them.
#include <gtest/gtest.h>

#include "records/manufacture/CManuOrderRec.h"
#include "records/manufacture/CManuOrdersRec.h"
#include "records/manufacture/CManuReportRec.h"
#include "records/manufacture/CManuReportsRec.h"
#include "records/manufacture/CManuStoreRec.h"
#include "records/manufacture/CManuStoresRec.h"
#include "records/purchase/CPurBillRec.h"
#include "records/purchase/CPurBillsRec.h"
#include "records/purchase/CPurMoneyRec.h"
#include "records/purchase/CPurMoneysRec.h"
#include "records/purchase/CPurPayableRec.h"
#include "records/purchase/CPurPayablesRec.h"
#include "records/purchase/CPurPlanRec.h"
#include "records/purchase/CPurPlansRec.h"
#include "records/purchase/CPurQuoteRec.h"
#include "records/purchase/CPurQuotesRec.h"
#include "records/purchase/CQualityCheckRec.h"
#include "records/purchase/CQualityChecksRec.h"
#include "records/purchase/CRebatePurRec.h"
#include "records/purchase/CRebatePursRec.h"
#include "records/purchase/CVendorProductsRec.h"
#include "records/outsource/CWTArrivalRec.h"
#include "records/outsource/CWTArrivalsRec.h"
#include "records/outsource/CWTMaterialRec.h"
#include "records/outsource/CWTMaterialsRec.h"
#include "records/outsource/CWTOrderRec.h"
#include "records/outsource/CWTOrdersRec.h"

using DocumentRecordTypes = testing::Types<
    CManuOrderRec,
    CManuOrdersRec,
    CManuReportRec,
    CManuReportsRec,
    CManuStoreRec,
    CManuStoresRec,
    CPurBillRec,
    CPurBillsRec,
    CPurMoneyRec,
    CPurMoneysRec,
    CPurPayableRec,
    CPurPayablesRec,
    CPurPlanRec,
    CPurPlansRec,
    CPurQuoteRec,
    CPurQuotesRec,
    CQualityCheckRec,
    CQualityChecksRec,
    CRebatePurRec,
    CRebatePursRec,
    CVendorProductsRec,
    CWTArrivalRec,
    CWTArrivalsRec,
    CWTMaterialRec,
    CWTMaterialsRec,
    CWTOrderRec,
    CWTOrdersRec>;

// Calls visit.template operator()<Rec>() for every class of the list.
template <class Visitor, class... Rec>
void ForEachRecordOf(testing::Types<Rec...>*, Visitor&& visit) {
  (visit.template operator()<Rec>(), ...);
}

// The visitor needs a call operator template that takes the record class as its only template
// argument and no function arguments, such as [&]<class Rec>() { ... }. Classes are visited in
// list order, and whatever the visitor returns is dropped.
template <class Visitor>
void ForEachDocumentRecord(Visitor&& visit) {
  // The null pointer is there only for its type, from which Rec... is deduced; it is never read
  // and no record is created. visit is passed on as an lvalue, so one visitor object sees every
  // class and can collect results across them.
  ForEachRecordOf(static_cast<DocumentRecordTypes*>(nullptr), visit);
}
