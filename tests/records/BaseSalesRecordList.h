/*
 * Runs one templated check over a fixed list of record classes. The function hands the visitor a
 * type and no object, so the visitor creates the records it needs and can derive the table from
 * the type. The calls run one after another on the same visitor, which may therefore gather
 * results from class to class. The list is kept by hand: a new class needs both its include and
 * its call, and a forgotten call still compiles.
 */
#pragma once
// The record classes of the base data (items, partners, organisation, codes,
// item attributes) and of the sales orders and dispatches, for tests that run
// over each of them.
#include "records/base/CBusTypeRec.h"
#include "records/base/CCompanyRec.h"
#include "records/base/CCustomerClassRec.h"
#include "records/base/CCustomerRec.h"
#include "records/base/CDefineColorRec.h"
#include "records/base/CDefineSizeRec.h"
#include "records/base/CDefineStrengthRec.h"
#include "records/base/CDepartmentRec.h"
#include "records/base/CDistrictCodeRec.h"
#include "records/base/CExchangeRec.h"
#include "records/base/CExpenseRec.h"
#include "records/base/CGenericDefineRec.h"
#include "records/base/CInventoryClassRec.h"
#include "records/base/CInventoryCustomerRec.h"
#include "records/base/CInventoryPropRec.h"
#include "records/base/CInventoryRec.h"
#include "records/base/CInventoryUnitRec.h"
#include "records/base/CInventoryVendorRec.h"
#include "records/base/CManuTypeRec.h"
#include "records/base/CPayConditionRec.h"
#include "records/base/CPersonRec.h"
#include "records/base/CProducerClassRec.h"
#include "records/base/CProducerRec.h"
#include "records/base/CPurTypeRec.h"
#include "records/base/CSaleTypeRec.h"
#include "records/base/CShippingRec.h"
#include "records/base/CTradeCodeRec.h"
#include "records/base/CVendorClassRec.h"
#include "records/base/CVendorRec.h"
#include "records/base/CWarehouseRec.h"
#include "records/base/CWarehousesRec.h"
#include "records/sales/CSaleDispatchRec.h"
#include "records/sales/CSaleDispatchsRec.h"
#include "records/sales/CSaleOrderRec.h"
#include "records/sales/CSaleOrdersRec.h"
#include "records/sales/CSalePostsRec.h"

// Calls visit.template operator()<Rec>() for every class, in catalogue order.
template <class Visitor>
void ForEachBaseAndSalesRecord(Visitor&& visit) {
  // The word template is required because the type of visit depends on a template parameter;
  // without it the < would be read as less-than. The visitor is called as an lvalue and not
  // forwarded, so it stays usable for the calls that follow. An exception from one call ends the
  // run before the later classes.
  visit.template operator()<CBusTypeRec>();
  visit.template operator()<CCompanyRec>();
  // The plain name comes before the longer ones that begin with it, unlike in the includes, where
  // CCustomerClassRec precedes CCustomerRec.
  visit.template operator()<CCustomerRec>();
  visit.template operator()<CCustomerClassRec>();
  visit.template operator()<CDefineColorRec>();
  visit.template operator()<CDefineSizeRec>();
  visit.template operator()<CDefineStrengthRec>();
  visit.template operator()<CDepartmentRec>();
  visit.template operator()<CDistrictCodeRec>();
  visit.template operator()<CExchangeRec>();
  visit.template operator()<CExpenseRec>();
  visit.template operator()<CGenericDefineRec>();
  visit.template operator()<CInventoryRec>();
  visit.template operator()<CInventoryClassRec>();
  visit.template operator()<CInventoryCustomerRec>();
  visit.template operator()<CInventoryPropRec>();
  visit.template operator()<CInventoryUnitRec>();
  visit.template operator()<CInventoryVendorRec>();
  visit.template operator()<CManuTypeRec>();
  visit.template operator()<CPayConditionRec>();
  visit.template operator()<CPersonRec>();
  visit.template operator()<CProducerRec>();
  visit.template operator()<CProducerClassRec>();
  visit.template operator()<CPurTypeRec>();
  // The sales records stand among the base ones, between CPurTypeRec and CSaleTypeRec, so a
  // visitor cannot take the order as two separate groups.
  visit.template operator()<CSaleDispatchRec>();
  visit.template operator()<CSaleDispatchsRec>();
  visit.template operator()<CSaleOrderRec>();
  visit.template operator()<CSaleOrdersRec>();
  visit.template operator()<CSalePostsRec>();
  visit.template operator()<CSaleTypeRec>();
  visit.template operator()<CShippingRec>();
  visit.template operator()<CTradeCodeRec>();
  visit.template operator()<CVendorRec>();
  visit.template operator()<CVendorClassRec>();
  visit.template operator()<CWarehouseRec>();
  // Differs from the class before it by one letter, as the dispatch and order pairs do; each is a
  // class of its own and needs its own call.
  visit.template operator()<CWarehousesRec>();
}
