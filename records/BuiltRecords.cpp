// Written by tools/gen_catalog.py from the record classes found under records/.
#include "records/BuiltRecords.h"

#include "records/account/CACBankRec.h"
#include "records/account/CACBankKeepingRec.h"
#include "records/account/CACBankKeepingsRec.h"
#include "records/account/CACBankMoneyRec.h"
#include "records/account/CACCheckRec.h"
#include "records/account/CAccountRec.h"
#include "records/account/CAccountLinkRec.h"
#include "records/account/CACLocalRec.h"
#include "records/account/CACLocalKeepingRec.h"
#include "records/account/CACLocalKeepingsRec.h"
#include "records/account/CACLocalMoneyRec.h"
#include "records/account/CACSumRec.h"
#include "records/account/CACSumCheckRec.h"
#include "records/account/CACSumCustomerRec.h"
#include "records/account/CACSumDeptRec.h"
#include "records/account/CACSumDeptCheckRec.h"
#include "records/account/CACSumPersonRec.h"
#include "records/account/CACSumVendorRec.h"
#include "records/account/CACVoucherRec.h"
#include "records/account/CACVouchersRec.h"
#include "records/account/CACVoucherTypeRec.h"
#include "records/system/CAdminRec.h"
#include "records/stock/CAssemVouchRec.h"
#include "records/stock/CAssemVouchsRec.h"
#include "records/base/CBusTypeRec.h"
#include "records/stock/CCheckVouchRec.h"
#include "records/stock/CCheckVouchsRec.h"
#include "records/base/CCompanyRec.h"
#include "records/crm/CCRMContactRec.h"
#include "records/crm/CCRMContactsRec.h"
#include "records/crm/CCRMFeedbackRec.h"
#include "records/crm/CCRMFeedbacksRec.h"
#include "records/crm/CCRMFeedbacktRec.h"
#include "records/crm/CCRMSaleHistoryRec.h"
#include "records/crm/CCRMSaleHistorysRec.h"
#include "records/crm/CCRMSaleOppRec.h"
#include "records/crm/CCRMSaleOppsRec.h"
#include "records/crm/CCRMSaleOpptRec.h"
#include "records/crm/CCRMServiceOppRec.h"
#include "records/crm/CCRMServiceOppsRec.h"
#include "records/crm/CCRMServiceOpptRec.h"
#include "records/stock/CCurrentStockRec.h"
#include "records/stock/CCurrentStockMonthRec.h"
#include "records/stock/CCurrentStocksRec.h"
#include "records/base/CCustomerRec.h"
#include "records/base/CCustomerClassRec.h"
#include "records/crm/CCustomerContactRec.h"
#include "records/base/CDefineColorRec.h"
#include "records/base/CDefineSizeRec.h"
#include "records/base/CDefineStrengthRec.h"
#include "records/base/CDepartmentRec.h"
#include "records/base/CDistrictCodeRec.h"
#include "records/office/CDocumentRec.h"
#include "records/base/CExchangeRec.h"
#include "records/base/CExpenseRec.h"
#include "records/sales/CExportDeclareRec.h"
#include "records/sales/CExportDeclaresRec.h"
#include "records/assets/CFAAddCodeRec.h"
#include "records/assets/CFAAssetCardRec.h"
#include "records/assets/CFAAssetClassRec.h"
#include "records/assets/CFACardChangeRec.h"
#include "records/assets/CFADepartmentRec.h"
#include "records/assets/CFADeprActRec.h"
#include "records/assets/CFADeprMethodRec.h"
#include "records/assets/CFADeprRecordRec.h"
#include "records/assets/CFADisposeCodeRec.h"
#include "records/assets/CFAStatusCodeRec.h"
#include "records/system/CFieldConfigRec.h"
#include "records/stock/CFIFOCostRec.h"
#include "records/stock/CFILOCostRec.h"
#include "records/system/CGenericConfigRec.h"
#include "records/base/CGenericDefineRec.h"
#include "records/system/CGlobalConfigRec.h"
#include "records/hr/CHRBaseInfoRec.h"
#include "records/hr/CHREmplyTrainRec.h"
#include "records/hr/CHREvaluateRec.h"
#include "records/hr/CHRPersonDefineRec.h"
#include "records/hr/CHRPersonDetailRec.h"
#include "records/hr/CHRPostChangeRec.h"
#include "records/hr/CHRRelationShipRec.h"
#include "records/hr/CHRResultRec.h"
#include "records/hr/CHRRewPunRec.h"
#include "records/hr/CHRsAbsenseRec.h"
#include "records/hr/CHRsCountSalaryRec.h"
#include "records/hr/CHRsEmplySuitRec.h"
#include "records/hr/CHRsSalaryDetailRec.h"
#include "records/hr/CHRsSalaryPayOutRec.h"
#include "records/hr/CHRsSuitRec.h"
#include "records/hr/CHRsSuitItemRec.h"
#include "records/hr/CHRsTimeSalaryRec.h"
#include "records/hr/CHRTrainRec.h"
#include "records/hr/CHRWorkExpRec.h"
#include "records/hr/CHRWorkReportRec.h"
#include "records/office/CInstantMessageRec.h"
#include "records/base/CInventoryRec.h"
#include "records/base/CInventoryClassRec.h"
#include "records/base/CInventoryCustomerRec.h"
#include "records/base/CInventoryPropRec.h"
#include "records/base/CInventoryUnitRec.h"
#include "records/base/CInventoryVendorRec.h"
#include "records/manufacture/CManuCallRec.h"
#include "records/manufacture/CManuCallsRec.h"
#include "records/manufacture/CManuComputeRec.h"
#include "records/manufacture/CManuIMRRec.h"
#include "records/manufacture/CManuIMRsRec.h"
#include "records/manufacture/CManuOrderRec.h"
#include "records/manufacture/CManuOrdersRec.h"
#include "records/manufacture/CManuPlanRec.h"
#include "records/manufacture/CManuPlansRec.h"
#include "records/manufacture/CManuReportRec.h"
#include "records/manufacture/CManuReportsRec.h"
#include "records/manufacture/CManuRMRRec.h"
#include "records/manufacture/CManuRMRsRec.h"
#include "records/manufacture/CManuStoreRec.h"
#include "records/manufacture/CManuStoresRec.h"
#include "records/manufacture/CManuTotalRec.h"
#include "records/manufacture/CManuTotalsRec.h"
#include "records/base/CManuTypeRec.h"
#include "records/manufacture/CMaterialRec.h"
#include "records/manufacture/CMaterialsRec.h"
#include "records/sales/CMovingFeeRec.h"
#include "records/sales/CMovingFeesRec.h"
#include "records/office/COAActionCodeRec.h"
#include "records/office/COAActionOpinionRec.h"
#include "records/office/COAContactRec.h"
#include "records/office/COADiscussionRec.h"
#include "records/office/COADiscussionsRec.h"
#include "records/office/COAEventsRec.h"
#include "records/office/COAEverythingRec.h"
#include "records/office/COAEverythingDoneRec.h"
#include "records/office/COAEverythingReaderRec.h"
#include "records/office/COAEverythingsRec.h"
#include "records/office/COAInfoShareRec.h"
#include "records/office/COAListDoneRec.h"
#include "records/office/COAListToDoRec.h"
#include "records/office/COAMeetingRec.h"
#include "records/office/COAMeetingsRec.h"
#include "records/office/COAMotorRec.h"
#include "records/office/COAMotorAccidentRec.h"
#include "records/office/COAMotorDriverRec.h"
#include "records/office/COAMotorRepairRec.h"
#include "records/office/COAMotorScheduleRec.h"
#include "records/office/COAMotorTrainRec.h"
#include "records/office/COAMotorUnitRec.h"
#include "records/office/COAMotorWorkReportRec.h"
#include "records/office/COAMotorWorkReportsRec.h"
#include "records/office/COAScheduleRec.h"
#include "records/office/COAVoteCountRec.h"
#include "records/office/COAWorkDiaryRec.h"
#include "records/stock/COverStockVouchRec.h"
#include "records/stock/COverStockVouchsRec.h"
#include "records/base/CPayConditionRec.h"
#include "records/account/CPeriodRec.h"
#include "records/base/CPersonRec.h"
#include "records/sales/CPriceChangeRec.h"
#include "records/sales/CPriceChangesRec.h"
#include "records/system/CPrintConfigRec.h"
#include "records/manufacture/CProcedureDefRec.h"
#include "records/manufacture/CProcessDefRec.h"
#include "records/manufacture/CProcessDefsRec.h"
#include "records/system/CProcessRegRec.h"
#include "records/base/CProducerRec.h"
#include "records/base/CProducerClassRec.h"
#include "records/manufacture/CProductStructureRec.h"
#include "records/manufacture/CProductStructuresRec.h"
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
#include "records/base/CPurTypeRec.h"
#include "records/purchase/CQualityCheckRec.h"
#include "records/purchase/CQualityChecksRec.h"
#include "records/purchase/CRebatePurRec.h"
#include "records/purchase/CRebatePursRec.h"
#include "records/sales/CRebateSaleRec.h"
#include "records/sales/CRebateSalesRec.h"
#include "records/stock/CRecordInRec.h"
#include "records/stock/CRecordInsRec.h"
#include "records/stock/CRecordListRec.h"
#include "records/stock/CRecordOutRec.h"
#include "records/stock/CRecordOutsRec.h"
#include "records/system/CReport1Rec.h"
#include "records/system/CReport2Rec.h"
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
#include "records/base/CSaleTypeRec.h"
#include "records/base/CShippingRec.h"
#include "records/sales/CShippingInfoRec.h"
#include "records/sales/CShippingInfosRec.h"
#include "records/system/CSortByRec.h"
#include "records/base/CTradeCodeRec.h"
#include "records/stock/CTransVouchRec.h"
#include "records/stock/CTransVouchsRec.h"
#include "records/system/CUserInfoRec.h"
#include "records/base/CVendorRec.h"
#include "records/base/CVendorClassRec.h"
#include "records/crm/CVendorContactRec.h"
#include "records/purchase/CVendorProductsRec.h"
#include "records/base/CWarehouseRec.h"
#include "records/base/CWarehousesRec.h"
#include "records/outsource/CWTArrivalRec.h"
#include "records/outsource/CWTArrivalsRec.h"
#include "records/outsource/CWTMaterialRec.h"
#include "records/outsource/CWTMaterialsRec.h"
#include "records/outsource/CWTOrderRec.h"
#include "records/outsource/CWTOrdersRec.h"

// Gives the whole table of record classes as a view, without copying a row. BuiltRecordOf picks a
// row by the table's position in the catalogue and does not compare names, so the order of the
// rows is part of the contract. Were the rows of ACBank and ACBankKeeping swapped, the count would
// still match and each of the two tables would silently get the other's class. A missing or extra
// row, on the other hand, changes the count and makes the first lookup throw.
std::span<const BuiltRecord> BuiltRecords() {
  // Each row joins a table's name with two addresses: the class's Layout and the NewRecord
  // instance for that class. Building the table calls neither, so no record exists until someone
  // uses a row. The name is the class's without its leading C and trailing Rec: CACBankRec gives
  // ACBank. Rows run alphabetically with case ignored, which is why Account stands between ACCheck
  // and ACLocal; a sort that minds case would put it after ACVoucherType and shift the positions.
  // The three parts of a row have to name the same class, as nothing here compares them.
  static const BuiltRecord kBuilt[] = {
      {"ACBank", &CACBankRec::Layout, &NewRecord<CACBankRec>},
      {"ACBankKeeping", &CACBankKeepingRec::Layout, &NewRecord<CACBankKeepingRec>},
      {"ACBankKeepings", &CACBankKeepingsRec::Layout, &NewRecord<CACBankKeepingsRec>},
      {"ACBankMoney", &CACBankMoneyRec::Layout, &NewRecord<CACBankMoneyRec>},
      {"ACCheck", &CACCheckRec::Layout, &NewRecord<CACCheckRec>},
      {"Account", &CAccountRec::Layout, &NewRecord<CAccountRec>},
      {"AccountLink", &CAccountLinkRec::Layout, &NewRecord<CAccountLinkRec>},
      {"ACLocal", &CACLocalRec::Layout, &NewRecord<CACLocalRec>},
      {"ACLocalKeeping", &CACLocalKeepingRec::Layout, &NewRecord<CACLocalKeepingRec>},
      {"ACLocalKeepings", &CACLocalKeepingsRec::Layout, &NewRecord<CACLocalKeepingsRec>},
      {"ACLocalMoney", &CACLocalMoneyRec::Layout, &NewRecord<CACLocalMoneyRec>},
      {"ACSum", &CACSumRec::Layout, &NewRecord<CACSumRec>},
      {"ACSumCheck", &CACSumCheckRec::Layout, &NewRecord<CACSumCheckRec>},
      {"ACSumCustomer", &CACSumCustomerRec::Layout, &NewRecord<CACSumCustomerRec>},
      {"ACSumDept", &CACSumDeptRec::Layout, &NewRecord<CACSumDeptRec>},
      {"ACSumDeptCheck", &CACSumDeptCheckRec::Layout, &NewRecord<CACSumDeptCheckRec>},
      {"ACSumPerson", &CACSumPersonRec::Layout, &NewRecord<CACSumPersonRec>},
      {"ACSumVendor", &CACSumVendorRec::Layout, &NewRecord<CACSumVendorRec>},
      {"ACVoucher", &CACVoucherRec::Layout, &NewRecord<CACVoucherRec>},
      {"ACVouchers", &CACVouchersRec::Layout, &NewRecord<CACVouchersRec>},
      {"ACVoucherType", &CACVoucherTypeRec::Layout, &NewRecord<CACVoucherTypeRec>},
      {"Admin", &CAdminRec::Layout, &NewRecord<CAdminRec>},
      {"AssemVouch", &CAssemVouchRec::Layout, &NewRecord<CAssemVouchRec>},
      {"AssemVouchs", &CAssemVouchsRec::Layout, &NewRecord<CAssemVouchsRec>},
      {"BusType", &CBusTypeRec::Layout, &NewRecord<CBusTypeRec>},
      {"CheckVouch", &CCheckVouchRec::Layout, &NewRecord<CCheckVouchRec>},
      {"CheckVouchs", &CCheckVouchsRec::Layout, &NewRecord<CCheckVouchsRec>},
      {"Company", &CCompanyRec::Layout, &NewRecord<CCompanyRec>},
      {"CRMContact", &CCRMContactRec::Layout, &NewRecord<CCRMContactRec>},
      {"CRMContacts", &CCRMContactsRec::Layout, &NewRecord<CCRMContactsRec>},
      {"CRMFeedback", &CCRMFeedbackRec::Layout, &NewRecord<CCRMFeedbackRec>},
      {"CRMFeedbacks", &CCRMFeedbacksRec::Layout, &NewRecord<CCRMFeedbacksRec>},
      {"CRMFeedbackt", &CCRMFeedbacktRec::Layout, &NewRecord<CCRMFeedbacktRec>},
      {"CRMSaleHistory", &CCRMSaleHistoryRec::Layout, &NewRecord<CCRMSaleHistoryRec>},
      {"CRMSaleHistorys", &CCRMSaleHistorysRec::Layout, &NewRecord<CCRMSaleHistorysRec>},
      {"CRMSaleOpp", &CCRMSaleOppRec::Layout, &NewRecord<CCRMSaleOppRec>},
      {"CRMSaleOpps", &CCRMSaleOppsRec::Layout, &NewRecord<CCRMSaleOppsRec>},
      {"CRMSaleOppt", &CCRMSaleOpptRec::Layout, &NewRecord<CCRMSaleOpptRec>},
      {"CRMServiceOpp", &CCRMServiceOppRec::Layout, &NewRecord<CCRMServiceOppRec>},
      {"CRMServiceOpps", &CCRMServiceOppsRec::Layout, &NewRecord<CCRMServiceOppsRec>},
      {"CRMServiceOppt", &CCRMServiceOpptRec::Layout, &NewRecord<CCRMServiceOpptRec>},
      {"CurrentStock", &CCurrentStockRec::Layout, &NewRecord<CCurrentStockRec>},
      {"CurrentStockMonth", &CCurrentStockMonthRec::Layout, &NewRecord<CCurrentStockMonthRec>},
      {"CurrentStocks", &CCurrentStocksRec::Layout, &NewRecord<CCurrentStocksRec>},
      {"Customer", &CCustomerRec::Layout, &NewRecord<CCustomerRec>},
      {"CustomerClass", &CCustomerClassRec::Layout, &NewRecord<CCustomerClassRec>},
      {"CustomerContact", &CCustomerContactRec::Layout, &NewRecord<CCustomerContactRec>},
      {"DefineColor", &CDefineColorRec::Layout, &NewRecord<CDefineColorRec>},
      {"DefineSize", &CDefineSizeRec::Layout, &NewRecord<CDefineSizeRec>},
      {"DefineStrength", &CDefineStrengthRec::Layout, &NewRecord<CDefineStrengthRec>},
      {"Department", &CDepartmentRec::Layout, &NewRecord<CDepartmentRec>},
      {"DistrictCode", &CDistrictCodeRec::Layout, &NewRecord<CDistrictCodeRec>},
      {"Document", &CDocumentRec::Layout, &NewRecord<CDocumentRec>},
      {"Exchange", &CExchangeRec::Layout, &NewRecord<CExchangeRec>},
      {"Expense", &CExpenseRec::Layout, &NewRecord<CExpenseRec>},
      {"ExportDeclare", &CExportDeclareRec::Layout, &NewRecord<CExportDeclareRec>},
      {"ExportDeclares", &CExportDeclaresRec::Layout, &NewRecord<CExportDeclaresRec>},
      {"FAAddCode", &CFAAddCodeRec::Layout, &NewRecord<CFAAddCodeRec>},
      {"FAAssetCard", &CFAAssetCardRec::Layout, &NewRecord<CFAAssetCardRec>},
      {"FAAssetClass", &CFAAssetClassRec::Layout, &NewRecord<CFAAssetClassRec>},
      {"FACardChange", &CFACardChangeRec::Layout, &NewRecord<CFACardChangeRec>},
      {"FADepartment", &CFADepartmentRec::Layout, &NewRecord<CFADepartmentRec>},
      {"FADeprAct", &CFADeprActRec::Layout, &NewRecord<CFADeprActRec>},
      {"FADeprMethod", &CFADeprMethodRec::Layout, &NewRecord<CFADeprMethodRec>},
      {"FADeprRecord", &CFADeprRecordRec::Layout, &NewRecord<CFADeprRecordRec>},
      {"FADisposeCode", &CFADisposeCodeRec::Layout, &NewRecord<CFADisposeCodeRec>},
      {"FAStatusCode", &CFAStatusCodeRec::Layout, &NewRecord<CFAStatusCodeRec>},
      {"FieldConfig", &CFieldConfigRec::Layout, &NewRecord<CFieldConfigRec>},
      {"FIFOCost", &CFIFOCostRec::Layout, &NewRecord<CFIFOCostRec>},
      {"FILOCost", &CFILOCostRec::Layout, &NewRecord<CFILOCostRec>},
      {"GenericConfig", &CGenericConfigRec::Layout, &NewRecord<CGenericConfigRec>},
      {"GenericDefine", &CGenericDefineRec::Layout, &NewRecord<CGenericDefineRec>},
      {"GlobalConfig", &CGlobalConfigRec::Layout, &NewRecord<CGlobalConfigRec>},
      {"HRBaseInfo", &CHRBaseInfoRec::Layout, &NewRecord<CHRBaseInfoRec>},
      {"HREmplyTrain", &CHREmplyTrainRec::Layout, &NewRecord<CHREmplyTrainRec>},
      {"HREvaluate", &CHREvaluateRec::Layout, &NewRecord<CHREvaluateRec>},
      {"HRPersonDefine", &CHRPersonDefineRec::Layout, &NewRecord<CHRPersonDefineRec>},
      {"HRPersonDetail", &CHRPersonDetailRec::Layout, &NewRecord<CHRPersonDetailRec>},
      {"HRPostChange", &CHRPostChangeRec::Layout, &NewRecord<CHRPostChangeRec>},
      {"HRRelationShip", &CHRRelationShipRec::Layout, &NewRecord<CHRRelationShipRec>},
      {"HRResult", &CHRResultRec::Layout, &NewRecord<CHRResultRec>},
      {"HRRewPun", &CHRRewPunRec::Layout, &NewRecord<CHRRewPunRec>},
      {"HRsAbsense", &CHRsAbsenseRec::Layout, &NewRecord<CHRsAbsenseRec>},
      {"HRsCountSalary", &CHRsCountSalaryRec::Layout, &NewRecord<CHRsCountSalaryRec>},
      {"HRsEmplySuit", &CHRsEmplySuitRec::Layout, &NewRecord<CHRsEmplySuitRec>},
      {"HRsSalaryDetail", &CHRsSalaryDetailRec::Layout, &NewRecord<CHRsSalaryDetailRec>},
      {"HRsSalaryPayOut", &CHRsSalaryPayOutRec::Layout, &NewRecord<CHRsSalaryPayOutRec>},
      {"HRsSuit", &CHRsSuitRec::Layout, &NewRecord<CHRsSuitRec>},
      {"HRsSuitItem", &CHRsSuitItemRec::Layout, &NewRecord<CHRsSuitItemRec>},
      {"HRsTimeSalary", &CHRsTimeSalaryRec::Layout, &NewRecord<CHRsTimeSalaryRec>},
      {"HRTrain", &CHRTrainRec::Layout, &NewRecord<CHRTrainRec>},
      {"HRWorkExp", &CHRWorkExpRec::Layout, &NewRecord<CHRWorkExpRec>},
      {"HRWorkReport", &CHRWorkReportRec::Layout, &NewRecord<CHRWorkReportRec>},
      {"InstantMessage", &CInstantMessageRec::Layout, &NewRecord<CInstantMessageRec>},
      {"Inventory", &CInventoryRec::Layout, &NewRecord<CInventoryRec>},
      {"InventoryClass", &CInventoryClassRec::Layout, &NewRecord<CInventoryClassRec>},
      {"InventoryCustomer", &CInventoryCustomerRec::Layout, &NewRecord<CInventoryCustomerRec>},
      {"InventoryProp", &CInventoryPropRec::Layout, &NewRecord<CInventoryPropRec>},
      {"InventoryUnit", &CInventoryUnitRec::Layout, &NewRecord<CInventoryUnitRec>},
      {"InventoryVendor", &CInventoryVendorRec::Layout, &NewRecord<CInventoryVendorRec>},
      {"ManuCall", &CManuCallRec::Layout, &NewRecord<CManuCallRec>},
      {"ManuCalls", &CManuCallsRec::Layout, &NewRecord<CManuCallsRec>},
      {"ManuCompute", &CManuComputeRec::Layout, &NewRecord<CManuComputeRec>},
      {"ManuIMR", &CManuIMRRec::Layout, &NewRecord<CManuIMRRec>},
      {"ManuIMRs", &CManuIMRsRec::Layout, &NewRecord<CManuIMRsRec>},
      {"ManuOrder", &CManuOrderRec::Layout, &NewRecord<CManuOrderRec>},
      {"ManuOrders", &CManuOrdersRec::Layout, &NewRecord<CManuOrdersRec>},
      {"ManuPlan", &CManuPlanRec::Layout, &NewRecord<CManuPlanRec>},
      {"ManuPlans", &CManuPlansRec::Layout, &NewRecord<CManuPlansRec>},
      {"ManuReport", &CManuReportRec::Layout, &NewRecord<CManuReportRec>},
      {"ManuReports", &CManuReportsRec::Layout, &NewRecord<CManuReportsRec>},
      {"ManuRMR", &CManuRMRRec::Layout, &NewRecord<CManuRMRRec>},
      {"ManuRMRs", &CManuRMRsRec::Layout, &NewRecord<CManuRMRsRec>},
      {"ManuStore", &CManuStoreRec::Layout, &NewRecord<CManuStoreRec>},
      {"ManuStores", &CManuStoresRec::Layout, &NewRecord<CManuStoresRec>},
      {"ManuTotal", &CManuTotalRec::Layout, &NewRecord<CManuTotalRec>},
      {"ManuTotals", &CManuTotalsRec::Layout, &NewRecord<CManuTotalsRec>},
      {"ManuType", &CManuTypeRec::Layout, &NewRecord<CManuTypeRec>},
      {"Material", &CMaterialRec::Layout, &NewRecord<CMaterialRec>},
      {"Materials", &CMaterialsRec::Layout, &NewRecord<CMaterialsRec>},
      {"MovingFee", &CMovingFeeRec::Layout, &NewRecord<CMovingFeeRec>},
      {"MovingFees", &CMovingFeesRec::Layout, &NewRecord<CMovingFeesRec>},
      {"OAActionCode", &COAActionCodeRec::Layout, &NewRecord<COAActionCodeRec>},
      {"OAActionOpinion", &COAActionOpinionRec::Layout, &NewRecord<COAActionOpinionRec>},
      {"OAContact", &COAContactRec::Layout, &NewRecord<COAContactRec>},
      {"OADiscussion", &COADiscussionRec::Layout, &NewRecord<COADiscussionRec>},
      {"OADiscussions", &COADiscussionsRec::Layout, &NewRecord<COADiscussionsRec>},
      {"OAEvents", &COAEventsRec::Layout, &NewRecord<COAEventsRec>},
      {"OAEverything", &COAEverythingRec::Layout, &NewRecord<COAEverythingRec>},
      {"OAEverythingDone", &COAEverythingDoneRec::Layout, &NewRecord<COAEverythingDoneRec>},
      {"OAEverythingReader", &COAEverythingReaderRec::Layout, &NewRecord<COAEverythingReaderRec>},
      {"OAEverythings", &COAEverythingsRec::Layout, &NewRecord<COAEverythingsRec>},
      {"OAInfoShare", &COAInfoShareRec::Layout, &NewRecord<COAInfoShareRec>},
      {"OAListDone", &COAListDoneRec::Layout, &NewRecord<COAListDoneRec>},
      {"OAListToDo", &COAListToDoRec::Layout, &NewRecord<COAListToDoRec>},
      {"OAMeeting", &COAMeetingRec::Layout, &NewRecord<COAMeetingRec>},
      {"OAMeetings", &COAMeetingsRec::Layout, &NewRecord<COAMeetingsRec>},
      {"OAMotor", &COAMotorRec::Layout, &NewRecord<COAMotorRec>},
      {"OAMotorAccident", &COAMotorAccidentRec::Layout, &NewRecord<COAMotorAccidentRec>},
      {"OAMotorDriver", &COAMotorDriverRec::Layout, &NewRecord<COAMotorDriverRec>},
      {"OAMotorRepair", &COAMotorRepairRec::Layout, &NewRecord<COAMotorRepairRec>},
      {"OAMotorSchedule", &COAMotorScheduleRec::Layout, &NewRecord<COAMotorScheduleRec>},
      {"OAMotorTrain", &COAMotorTrainRec::Layout, &NewRecord<COAMotorTrainRec>},
      {"OAMotorUnit", &COAMotorUnitRec::Layout, &NewRecord<COAMotorUnitRec>},
      {"OAMotorWorkReport", &COAMotorWorkReportRec::Layout, &NewRecord<COAMotorWorkReportRec>},
      {"OAMotorWorkReports", &COAMotorWorkReportsRec::Layout, &NewRecord<COAMotorWorkReportsRec>},
      {"OASchedule", &COAScheduleRec::Layout, &NewRecord<COAScheduleRec>},
      {"OAVoteCount", &COAVoteCountRec::Layout, &NewRecord<COAVoteCountRec>},
      {"OAWorkDiary", &COAWorkDiaryRec::Layout, &NewRecord<COAWorkDiaryRec>},
      {"OverStockVouch", &COverStockVouchRec::Layout, &NewRecord<COverStockVouchRec>},
      {"OverStockVouchs", &COverStockVouchsRec::Layout, &NewRecord<COverStockVouchsRec>},
      {"PayCondition", &CPayConditionRec::Layout, &NewRecord<CPayConditionRec>},
      {"Period", &CPeriodRec::Layout, &NewRecord<CPeriodRec>},
      {"Person", &CPersonRec::Layout, &NewRecord<CPersonRec>},
      {"PriceChange", &CPriceChangeRec::Layout, &NewRecord<CPriceChangeRec>},
      {"PriceChanges", &CPriceChangesRec::Layout, &NewRecord<CPriceChangesRec>},
      {"PrintConfig", &CPrintConfigRec::Layout, &NewRecord<CPrintConfigRec>},
      {"ProcedureDef", &CProcedureDefRec::Layout, &NewRecord<CProcedureDefRec>},
      {"ProcessDef", &CProcessDefRec::Layout, &NewRecord<CProcessDefRec>},
      {"ProcessDefs", &CProcessDefsRec::Layout, &NewRecord<CProcessDefsRec>},
      {"ProcessReg", &CProcessRegRec::Layout, &NewRecord<CProcessRegRec>},
      {"Producer", &CProducerRec::Layout, &NewRecord<CProducerRec>},
      {"ProducerClass", &CProducerClassRec::Layout, &NewRecord<CProducerClassRec>},
      {"ProductStructure", &CProductStructureRec::Layout, &NewRecord<CProductStructureRec>},
      {"ProductStructures", &CProductStructuresRec::Layout, &NewRecord<CProductStructuresRec>},
      {"PurArrival", &CPurArrivalRec::Layout, &NewRecord<CPurArrivalRec>},
      {"PurArrivals", &CPurArrivalsRec::Layout, &NewRecord<CPurArrivalsRec>},
      {"PurBill", &CPurBillRec::Layout, &NewRecord<CPurBillRec>},
      {"PurBills", &CPurBillsRec::Layout, &NewRecord<CPurBillsRec>},
      {"PurMoney", &CPurMoneyRec::Layout, &NewRecord<CPurMoneyRec>},
      {"PurMoneys", &CPurMoneysRec::Layout, &NewRecord<CPurMoneysRec>},
      {"PurOrder", &CPurOrderRec::Layout, &NewRecord<CPurOrderRec>},
      {"PurOrders", &CPurOrdersRec::Layout, &NewRecord<CPurOrdersRec>},
      {"PurPayable", &CPurPayableRec::Layout, &NewRecord<CPurPayableRec>},
      {"PurPayables", &CPurPayablesRec::Layout, &NewRecord<CPurPayablesRec>},
      {"PurPlan", &CPurPlanRec::Layout, &NewRecord<CPurPlanRec>},
      {"PurPlans", &CPurPlansRec::Layout, &NewRecord<CPurPlansRec>},
      {"PurQuote", &CPurQuoteRec::Layout, &NewRecord<CPurQuoteRec>},
      {"PurQuotes", &CPurQuotesRec::Layout, &NewRecord<CPurQuotesRec>},
      {"PurType", &CPurTypeRec::Layout, &NewRecord<CPurTypeRec>},
      {"QualityCheck", &CQualityCheckRec::Layout, &NewRecord<CQualityCheckRec>},
      {"QualityChecks", &CQualityChecksRec::Layout, &NewRecord<CQualityChecksRec>},
      {"RebatePur", &CRebatePurRec::Layout, &NewRecord<CRebatePurRec>},
      {"RebatePurs", &CRebatePursRec::Layout, &NewRecord<CRebatePursRec>},
      {"RebateSale", &CRebateSaleRec::Layout, &NewRecord<CRebateSaleRec>},
      {"RebateSales", &CRebateSalesRec::Layout, &NewRecord<CRebateSalesRec>},
      {"RecordIn", &CRecordInRec::Layout, &NewRecord<CRecordInRec>},
      {"RecordIns", &CRecordInsRec::Layout, &NewRecord<CRecordInsRec>},
      {"RecordList", &CRecordListRec::Layout, &NewRecord<CRecordListRec>},
      {"RecordOut", &CRecordOutRec::Layout, &NewRecord<CRecordOutRec>},
      {"RecordOuts", &CRecordOutsRec::Layout, &NewRecord<CRecordOutsRec>},
      {"Report1", &CReport1Rec::Layout, &NewRecord<CReport1Rec>},
      {"Report2", &CReport2Rec::Layout, &NewRecord<CReport2Rec>},
      {"SaleBill", &CSaleBillRec::Layout, &NewRecord<CSaleBillRec>},
      {"SaleBills", &CSaleBillsRec::Layout, &NewRecord<CSaleBillsRec>},
      {"SaleDispatch", &CSaleDispatchRec::Layout, &NewRecord<CSaleDispatchRec>},
      {"SaleDispatchs", &CSaleDispatchsRec::Layout, &NewRecord<CSaleDispatchsRec>},
      {"SaleDistribution", &CSaleDistributionRec::Layout, &NewRecord<CSaleDistributionRec>},
      {"SaleDistributions", &CSaleDistributionsRec::Layout, &NewRecord<CSaleDistributionsRec>},
      {"SaleForecast", &CSaleForecastRec::Layout, &NewRecord<CSaleForecastRec>},
      {"SaleForecasts", &CSaleForecastsRec::Layout, &NewRecord<CSaleForecastsRec>},
      {"SaleMoney", &CSaleMoneyRec::Layout, &NewRecord<CSaleMoneyRec>},
      {"SaleMoneys", &CSaleMoneysRec::Layout, &NewRecord<CSaleMoneysRec>},
      {"SaleOrder", &CSaleOrderRec::Layout, &NewRecord<CSaleOrderRec>},
      {"SaleOrders", &CSaleOrdersRec::Layout, &NewRecord<CSaleOrdersRec>},
      {"SalePlan", &CSalePlanRec::Layout, &NewRecord<CSalePlanRec>},
      {"SalePlans", &CSalePlansRec::Layout, &NewRecord<CSalePlansRec>},
      {"SalePost", &CSalePostRec::Layout, &NewRecord<CSalePostRec>},
      {"SalePosts", &CSalePostsRec::Layout, &NewRecord<CSalePostsRec>},
      {"SaleQuote", &CSaleQuoteRec::Layout, &NewRecord<CSaleQuoteRec>},
      {"SaleQuotes", &CSaleQuotesRec::Layout, &NewRecord<CSaleQuotesRec>},
      {"SaleReceivable", &CSaleReceivableRec::Layout, &NewRecord<CSaleReceivableRec>},
      {"SaleReceivables", &CSaleReceivablesRec::Layout, &NewRecord<CSaleReceivablesRec>},
      {"SaleType", &CSaleTypeRec::Layout, &NewRecord<CSaleTypeRec>},
      {"Shipping", &CShippingRec::Layout, &NewRecord<CShippingRec>},
      {"ShippingInfo", &CShippingInfoRec::Layout, &NewRecord<CShippingInfoRec>},
      {"ShippingInfos", &CShippingInfosRec::Layout, &NewRecord<CShippingInfosRec>},
      {"SortBy", &CSortByRec::Layout, &NewRecord<CSortByRec>},
      {"TradeCode", &CTradeCodeRec::Layout, &NewRecord<CTradeCodeRec>},
      {"TransVouch", &CTransVouchRec::Layout, &NewRecord<CTransVouchRec>},
      {"TransVouchs", &CTransVouchsRec::Layout, &NewRecord<CTransVouchsRec>},
      {"UserInfo", &CUserInfoRec::Layout, &NewRecord<CUserInfoRec>},
      {"Vendor", &CVendorRec::Layout, &NewRecord<CVendorRec>},
      {"VendorClass", &CVendorClassRec::Layout, &NewRecord<CVendorClassRec>},
      {"VendorContact", &CVendorContactRec::Layout, &NewRecord<CVendorContactRec>},
      {"VendorProducts", &CVendorProductsRec::Layout, &NewRecord<CVendorProductsRec>},
      {"Warehouse", &CWarehouseRec::Layout, &NewRecord<CWarehouseRec>},
      {"Warehouses", &CWarehousesRec::Layout, &NewRecord<CWarehousesRec>},
      {"WTArrival", &CWTArrivalRec::Layout, &NewRecord<CWTArrivalRec>},
      {"WTArrivals", &CWTArrivalsRec::Layout, &NewRecord<CWTArrivalsRec>},
      {"WTMaterial", &CWTMaterialRec::Layout, &NewRecord<CWTMaterialRec>},
      {"WTMaterials", &CWTMaterialsRec::Layout, &NewRecord<CWTMaterialsRec>},
      {"WTOrder", &CWTOrderRec::Layout, &NewRecord<CWTOrderRec>},
      {"WTOrders", &CWTOrdersRec::Layout, &NewRecord<CWTOrdersRec>},
  };
  // The span takes its length from the array, so a row added or removed changes the size that
  // callers see with no separate count to keep in step. It owns nothing, but the array is static,
  // so the span, and references to its rows such as BuiltRecordOf returns, stay valid after this
  // call. Every call gives a view of the same rows.
  return kBuilt;
}
