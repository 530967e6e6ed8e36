#pragma once
// The groups of record classes, for the tests that run over each class of a
// group (ForEachRecord<Group>) or instantiate a typed suite with one.
#include <gtest/gtest.h>

#include "records/account/CACBankKeepingRec.h"
#include "records/account/CACBankKeepingsRec.h"
#include "records/account/CACBankMoneyRec.h"
#include "records/account/CACBankRec.h"
#include "records/account/CACCheckRec.h"
#include "records/account/CACLocalKeepingRec.h"
#include "records/account/CACLocalKeepingsRec.h"
#include "records/account/CACLocalMoneyRec.h"
#include "records/account/CACLocalRec.h"
#include "records/account/CACSumCheckRec.h"
#include "records/account/CACSumRec.h"
#include "records/account/CACVoucherRec.h"
#include "records/account/CACVoucherTypeRec.h"
#include "records/account/CACVouchersRec.h"
#include "records/account/CAccountLinkRec.h"
#include "records/account/CAccountRec.h"
#include "records/account/CPeriodRec.h"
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
#include "records/hr/CHRBaseInfoRec.h"
#include "records/hr/CHREmplyTrainRec.h"
#include "records/hr/CHREvaluateRec.h"
#include "records/hr/CHRPersonDefineRec.h"
#include "records/hr/CHRPersonDetailRec.h"
#include "records/hr/CHRPostChangeRec.h"
#include "records/hr/CHRRelationShipRec.h"
#include "records/hr/CHRResultRec.h"
#include "records/hr/CHRRewPunRec.h"
#include "records/hr/CHRTrainRec.h"
#include "records/hr/CHRWorkExpRec.h"
#include "records/hr/CHRWorkReportRec.h"
#include "records/hr/CHRsAbsenseRec.h"
#include "records/hr/CHRsCountSalaryRec.h"
#include "records/hr/CHRsEmplySuitRec.h"
#include "records/hr/CHRsSalaryDetailRec.h"
#include "records/hr/CHRsSalaryPayOutRec.h"
#include "records/hr/CHRsSuitItemRec.h"
#include "records/hr/CHRsSuitRec.h"
#include "records/hr/CHRsTimeSalaryRec.h"
#include "records/manufacture/CManuCallRec.h"
#include "records/manufacture/CManuCallsRec.h"
#include "records/manufacture/CManuComputeRec.h"
#include "records/manufacture/CManuIMRRec.h"
#include "records/manufacture/CManuIMRsRec.h"
#include "records/manufacture/CManuOrderRec.h"
#include "records/manufacture/CManuOrdersRec.h"
#include "records/manufacture/CManuPlanRec.h"
#include "records/manufacture/CManuPlansRec.h"
#include "records/manufacture/CManuRMRRec.h"
#include "records/manufacture/CManuRMRsRec.h"
#include "records/manufacture/CManuReportRec.h"
#include "records/manufacture/CManuReportsRec.h"
#include "records/manufacture/CManuStoreRec.h"
#include "records/manufacture/CManuStoresRec.h"
#include "records/manufacture/CManuTotalRec.h"
#include "records/manufacture/CManuTotalsRec.h"
#include "records/manufacture/CMaterialRec.h"
#include "records/manufacture/CMaterialsRec.h"
#include "records/manufacture/CProcedureDefRec.h"
#include "records/manufacture/CProcessDefRec.h"
#include "records/manufacture/CProcessDefsRec.h"
#include "records/manufacture/CProductStructureRec.h"
#include "records/manufacture/CProductStructuresRec.h"
#include "records/office/COAContactRec.h"
#include "records/office/COADiscussionsRec.h"
#include "records/office/COAInfoShareRec.h"
#include "records/office/COAListDoneRec.h"
#include "records/office/COAMeetingsRec.h"
#include "records/office/COAMotorAccidentRec.h"
#include "records/office/COAMotorDriverRec.h"
#include "records/office/COAMotorRec.h"
#include "records/office/COAMotorRepairRec.h"
#include "records/office/COAMotorScheduleRec.h"
#include "records/office/COAMotorTrainRec.h"
#include "records/office/COAMotorUnitRec.h"
#include "records/office/COAMotorWorkReportRec.h"
#include "records/office/COAMotorWorkReportsRec.h"
#include "records/office/COAScheduleRec.h"
#include "records/office/COAVoteCountRec.h"
#include "records/office/COAWorkDiaryRec.h"
#include "records/outsource/CWTArrivalRec.h"
#include "records/outsource/CWTArrivalsRec.h"
#include "records/outsource/CWTMaterialRec.h"
#include "records/outsource/CWTMaterialsRec.h"
#include "records/outsource/CWTOrderRec.h"
#include "records/outsource/CWTOrdersRec.h"
#include "records/purchase/CPurArrivalRec.h"
#include "records/purchase/CPurArrivalsRec.h"
#include "records/purchase/CPurBillRec.h"
#include "records/purchase/CPurBillsRec.h"
#include "records/purchase/CPurMoneyRec.h"
#include "records/purchase/CPurMoneysRec.h"
#include "records/purchase/CPurOrderRec.h"
#include "records/purchase/CPurOrdersRec.h"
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
#include "records/sales/CSaleDispatchRec.h"
#include "records/sales/CSaleDispatchsRec.h"
#include "records/sales/CSaleDistributionRec.h"
#include "records/sales/CSaleDistributionsRec.h"
#include "records/sales/CSaleForecastRec.h"
#include "records/sales/CSaleForecastsRec.h"
#include "records/sales/CSaleMoneyRec.h"
#include "records/sales/CSaleMoneysRec.h"
#include "records/sales/CSaleOrderRec.h"
#include "records/sales/CSaleOrdersRec.h"
#include "records/sales/CSalePlanRec.h"
#include "records/sales/CSalePlansRec.h"
#include "records/sales/CSalePostRec.h"
#include "records/sales/CSalePostsRec.h"
#include "records/sales/CSaleQuoteRec.h"
#include "records/sales/CSaleQuotesRec.h"
#include "records/sales/CSaleReceivableRec.h"
#include "records/sales/CSaleReceivablesRec.h"
#include "records/sales/CShippingInfoRec.h"
#include "records/sales/CShippingInfosRec.h"
#include "records/stock/CAssemVouchRec.h"
#include "records/stock/CAssemVouchsRec.h"
#include "records/stock/CCheckVouchRec.h"
#include "records/stock/CCheckVouchsRec.h"
#include "records/stock/CCurrentStockMonthRec.h"
#include "records/stock/CCurrentStockRec.h"
#include "records/stock/CCurrentStocksRec.h"
#include "records/stock/CFIFOCostRec.h"
#include "records/stock/CFILOCostRec.h"
#include "records/stock/COverStockVouchRec.h"
#include "records/stock/COverStockVouchsRec.h"
#include "records/stock/CRecordInRec.h"
#include "records/stock/CRecordInsRec.h"
#include "records/stock/CRecordListRec.h"
#include "records/stock/CRecordOutRec.h"
#include "records/stock/CRecordOutsRec.h"
#include "records/stock/CTransVouchRec.h"
#include "records/stock/CTransVouchsRec.h"
#include "records/system/CAdminRec.h"
#include "records/system/CFieldConfigRec.h"
#include "records/system/CGenericConfigRec.h"
#include "records/system/CGlobalConfigRec.h"
#include "records/system/CPrintConfigRec.h"
#include "records/system/CProcessRegRec.h"
#include "records/system/CReport1Rec.h"
#include "records/system/CReport2Rec.h"
#include "records/system/CSortByRec.h"
#include "records/system/CUserInfoRec.h"

template <class Visitor, class... Rec>
void ForEachRecordOf(testing::Types<Rec...>*, Visitor&& visit) {
  (visit.template operator()<Rec>(), ...);
}

// Calls visit.template operator()<Rec>() for every class of a group, in the
// group's order.
template <class Group, class Visitor>
void ForEachRecord(Visitor&& visit) {
  ForEachRecordOf(static_cast<Group*>(nullptr), visit);
}

// The record classes of the base data (items, partners, organisation, codes,
// item attributes) and of the sales orders and dispatches.
using BaseAndSalesRecordTypes = testing::Types<
    CBusTypeRec, CCompanyRec, CCustomerRec, CCustomerClassRec, CDefineColorRec, CDefineSizeRec, CDefineStrengthRec,
    CDepartmentRec, CDistrictCodeRec, CExchangeRec, CExpenseRec, CGenericDefineRec, CInventoryRec, CInventoryClassRec,
    CInventoryCustomerRec, CInventoryPropRec, CInventoryUnitRec, CInventoryVendorRec, CManuTypeRec, CPayConditionRec,
    CPersonRec, CProducerRec, CProducerClassRec, CPurTypeRec, CSaleDispatchRec, CSaleDispatchsRec, CSaleOrderRec,
    CSaleOrdersRec, CSalePostsRec, CSaleTypeRec, CShippingRec, CTradeCodeRec, CVendorRec, CVendorClassRec,
    CWarehouseRec, CWarehousesRec>;

// The record classes of purchase billing, payment, planning, quotation and quality, of outsourcing, and of
// manufacturing orders, stores and reports.
using DocumentRecordTypes = testing::Types<
    CManuOrderRec, CManuOrdersRec, CManuReportRec, CManuReportsRec, CManuStoreRec, CManuStoresRec, CPurBillRec,
    CPurBillsRec, CPurMoneyRec, CPurMoneysRec, CPurPayableRec, CPurPayablesRec, CPurPlanRec, CPurPlansRec,
    CPurQuoteRec, CPurQuotesRec, CQualityCheckRec, CQualityChecksRec, CRebatePurRec, CRebatePursRec,
    CVendorProductsRec, CWTArrivalRec, CWTArrivalsRec, CWTMaterialRec, CWTMaterialsRec, CWTOrderRec, CWTOrdersRec>;

// The office, vehicle, personnel and payroll record classes.
using OfficeHrRecordTypes = testing::Types<
    CHRBaseInfoRec, CHREmplyTrainRec, CHREvaluateRec, CHRPersonDefineRec, CHRPersonDetailRec, CHRPostChangeRec,
    CHRRelationShipRec, CHRResultRec, CHRRewPunRec, CHRsAbsenseRec, CHRsCountSalaryRec, CHRsEmplySuitRec,
    CHRsSalaryDetailRec, CHRsSalaryPayOutRec, CHRsSuitRec, CHRsSuitItemRec, CHRsTimeSalaryRec, CHRTrainRec,
    CHRWorkExpRec, CHRWorkReportRec, COAContactRec, COADiscussionsRec, COAInfoShareRec, COAListDoneRec,
    COAMeetingsRec, COAMotorRec, COAMotorAccidentRec, COAMotorDriverRec, COAMotorRepairRec, COAMotorScheduleRec,
    COAMotorTrainRec, COAMotorUnitRec, COAMotorWorkReportRec, COAMotorWorkReportsRec, COAScheduleRec, COAVoteCountRec,
    COAWorkDiaryRec>;

// The manufacturing planning and accounting record classes.
using PlanningAccountRecordTypes = testing::Types<
    CACBankRec, CACBankKeepingRec, CACBankKeepingsRec, CACBankMoneyRec, CACCheckRec, CAccountRec, CAccountLinkRec,
    CACLocalRec, CACLocalKeepingRec, CACLocalKeepingsRec, CACLocalMoneyRec, CACSumRec, CACSumCheckRec, CACVoucherRec,
    CACVouchersRec, CACVoucherTypeRec, CManuCallRec, CManuCallsRec, CManuComputeRec, CManuIMRRec, CManuIMRsRec,
    CManuPlanRec, CManuPlansRec, CManuRMRRec, CManuRMRsRec, CManuTotalRec, CManuTotalsRec, CMaterialRec,
    CMaterialsRec, CPeriodRec, CProcedureDefRec, CProcessDefRec, CProcessDefsRec, CProductStructureRec,
    CProductStructuresRec>;

// The sales billing, collection, forecast, planning, pricing and rebate record
// classes and the purchase order and arrival ones.
using SalesPurchaseRecordTypes = testing::Types<
    CSalePostRec, CSaleBillsRec, CSaleReceivableRec, CSaleBillRec, CSaleReceivablesRec, CSaleMoneyRec, CSaleMoneysRec,
    CSaleForecastRec, CSaleForecastsRec, CExportDeclareRec, CExportDeclaresRec, CSaleDistributionRec,
    CSaleDistributionsRec, CRebateSaleRec, CRebateSalesRec, CMovingFeeRec, CMovingFeesRec, CSalePlanRec,
    CSalePlansRec, CPriceChangeRec, CPriceChangesRec, CSaleQuoteRec, CSaleQuotesRec, CShippingInfoRec,
    CShippingInfosRec, CPurOrderRec, CPurOrdersRec, CPurArrivalRec, CPurArrivalsRec>;

// The stock record classes.
using StockRecordTypes = testing::Types<
    CAssemVouchRec, CAssemVouchsRec, CCheckVouchRec, CCheckVouchsRec, CCurrentStockRec, CCurrentStockMonthRec,
    CCurrentStocksRec, CFIFOCostRec, CFILOCostRec, COverStockVouchRec, COverStockVouchsRec, CRecordInRec,
    CRecordInsRec, CRecordListRec, CRecordOutRec, CRecordOutsRec, CTransVouchRec, CTransVouchsRec>;

// The system record classes.
using SystemRecordTypes = testing::Types<
    CAdminRec, CFieldConfigRec, CGenericConfigRec, CGlobalConfigRec, CPrintConfigRec, CProcessRegRec, CReport1Rec,
    CReport2Rec, CSortByRec, CUserInfoRec>;
