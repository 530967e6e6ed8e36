#pragma once
// The groups of record classes, for the tests that run over each class of a
// group (ForEachRecord<Group>) or instantiate a typed suite with one.
#include <gtest/gtest.h>

#include <span>
#include <string_view>

#include "records/RecordClasses.h"
#include "records/RecordTexts.h"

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

// The filled texts of each case (record_test::ExpectFilledTexts), each checked
// on the class of the group whose table it names; every case must name one.
template <class Group>
void ExpectFilledTextsOfCases(std::span<const record_test::RecordCase> cases) {
  std::size_t checked = 0;
  ForEachRecord<Group>([&]<class Rec>() {
    for (const record_test::RecordCase& c : cases) {
      if (std::string_view(Rec::Layout().Table().name) != c.table) continue;
      ++checked;
      record_test::ExpectFilledTexts<Rec>(c);
    }
  });
  EXPECT_EQ(checked, cases.size());
}

// The record classes of the base data (items, partners, organisation, codes,
// item attributes) and of the sales orders and dispatches.
using BaseAndSalesRecordTypes =
    testing::Types<CBusTypeRec, CCompanyRec, CCustomerRec, CCustomerClassRec, CDefineColorRec, CDefineSizeRec,
                   CDefineStrengthRec, CDepartmentRec, CDistrictCodeRec, CExchangeRec, CExpenseRec, CGenericDefineRec,
                   CInventoryRec, CInventoryClassRec, CInventoryCustomerRec, CInventoryPropRec, CInventoryUnitRec,
                   CInventoryVendorRec, CManuTypeRec, CPayConditionRec, CPersonRec, CProducerRec, CProducerClassRec,
                   CPurTypeRec, CSaleDispatchRec, CSaleDispatchsRec, CSaleOrderRec, CSaleOrdersRec, CSalePostsRec,
                   CSaleTypeRec, CShippingRec, CTradeCodeRec, CVendorRec, CVendorClassRec, CWarehouseRec,
                   CWarehousesRec>;

// The record classes of purchase billing, payment, planning, quotation and quality, of outsourcing, and of
// manufacturing orders, stores and reports.
using DocumentRecordTypes =
    testing::Types<CManuOrderRec, CManuOrdersRec, CManuReportRec, CManuReportsRec, CManuStoreRec, CManuStoresRec,
                   CPurBillRec, CPurBillsRec, CPurMoneyRec, CPurMoneysRec, CPurPayableRec, CPurPayablesRec, CPurPlanRec,
                   CPurPlansRec, CPurQuoteRec, CPurQuotesRec, CQualityCheckRec, CQualityChecksRec, CRebatePurRec,
                   CRebatePursRec, CVendorProductsRec, CWTArrivalRec, CWTArrivalsRec, CWTMaterialRec, CWTMaterialsRec,
                   CWTOrderRec, CWTOrdersRec>;

// The office, vehicle, personnel and payroll record classes.
using OfficeHrRecordTypes =
    testing::Types<CHRBaseInfoRec, CHREmplyTrainRec, CHREvaluateRec, CHRPersonDefineRec, CHRPersonDetailRec,
                   CHRPostChangeRec, CHRRelationShipRec, CHRResultRec, CHRRewPunRec, CHRsAbsenseRec, CHRsCountSalaryRec,
                   CHRsEmplySuitRec, CHRsSalaryDetailRec, CHRsSalaryPayOutRec, CHRsSuitRec, CHRsSuitItemRec,
                   CHRsTimeSalaryRec, CHRTrainRec, CHRWorkExpRec, CHRWorkReportRec, COAContactRec, COADiscussionsRec,
                   COAInfoShareRec, COAListDoneRec, COAMeetingsRec, COAMotorRec, COAMotorAccidentRec, COAMotorDriverRec,
                   COAMotorRepairRec, COAMotorScheduleRec, COAMotorTrainRec, COAMotorUnitRec, COAMotorWorkReportRec,
                   COAMotorWorkReportsRec, COAScheduleRec, COAVoteCountRec, COAWorkDiaryRec>;

// The manufacturing planning and accounting record classes.
using PlanningAccountRecordTypes =
    testing::Types<CACBankRec, CACBankKeepingRec, CACBankKeepingsRec, CACBankMoneyRec, CACCheckRec, CAccountRec,
                   CAccountLinkRec, CACLocalRec, CACLocalKeepingRec, CACLocalKeepingsRec, CACLocalMoneyRec, CACSumRec,
                   CACSumCheckRec, CACVoucherRec, CACVouchersRec, CACVoucherTypeRec, CManuCallRec, CManuCallsRec,
                   CManuComputeRec, CManuIMRRec, CManuIMRsRec, CManuPlanRec, CManuPlansRec, CManuRMRRec, CManuRMRsRec,
                   CManuTotalRec, CManuTotalsRec, CMaterialRec, CMaterialsRec, CPeriodRec, CProcedureDefRec,
                   CProcessDefRec, CProcessDefsRec, CProductStructureRec, CProductStructuresRec>;

// The sales billing, collection, forecast, planning, pricing and rebate record
// classes and the purchase order and arrival ones.
using SalesPurchaseRecordTypes =
    testing::Types<CSalePostRec, CSaleBillsRec, CSaleReceivableRec, CSaleBillRec, CSaleReceivablesRec, CSaleMoneyRec,
                   CSaleMoneysRec, CSaleForecastRec, CSaleForecastsRec, CExportDeclareRec, CExportDeclaresRec,
                   CSaleDistributionRec, CSaleDistributionsRec, CRebateSaleRec, CRebateSalesRec, CMovingFeeRec,
                   CMovingFeesRec, CSalePlanRec, CSalePlansRec, CPriceChangeRec, CPriceChangesRec, CSaleQuoteRec,
                   CSaleQuotesRec, CShippingInfoRec, CShippingInfosRec, CPurOrderRec, CPurOrdersRec, CPurArrivalRec,
                   CPurArrivalsRec>;

// The stock record classes.
using StockRecordTypes =
    testing::Types<CAssemVouchRec, CAssemVouchsRec, CCheckVouchRec, CCheckVouchsRec, CCurrentStockRec,
                   CCurrentStockMonthRec, CCurrentStocksRec, CFIFOCostRec, CFILOCostRec, COverStockVouchRec,
                   COverStockVouchsRec, CRecordInRec, CRecordInsRec, CRecordListRec, CRecordOutRec, CRecordOutsRec,
                   CTransVouchRec, CTransVouchsRec>;

// The system record classes.
using SystemRecordTypes =
    testing::Types<CAdminRec, CFieldConfigRec, CGenericConfigRec, CGlobalConfigRec, CPrintConfigRec, CProcessRegRec,
                   CReport1Rec, CReport2Rec, CSortByRec, CUserInfoRec>;
