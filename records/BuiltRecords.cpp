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
#include "records/account/CACVoucherRec.h"
#include "records/account/CACVouchersRec.h"
#include "records/account/CACVoucherTypeRec.h"
#include "records/system/CAdminRec.h"
#include "records/stock/CAssemVouchRec.h"
#include "records/stock/CAssemVouchsRec.h"
#include "records/stock/CCheckVouchRec.h"
#include "records/stock/CCheckVouchsRec.h"
#include "records/stock/CCurrentStockRec.h"
#include "records/stock/CCurrentStockMonthRec.h"
#include "records/stock/CCurrentStocksRec.h"
#include "records/system/CFieldConfigRec.h"
#include "records/stock/CFIFOCostRec.h"
#include "records/stock/CFILOCostRec.h"
#include "records/system/CGenericConfigRec.h"
#include "records/system/CGlobalConfigRec.h"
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
#include "records/manufacture/CMaterialRec.h"
#include "records/manufacture/CMaterialsRec.h"
#include "records/stock/COverStockVouchRec.h"
#include "records/stock/COverStockVouchsRec.h"
#include "records/account/CPeriodRec.h"
#include "records/system/CPrintConfigRec.h"
#include "records/manufacture/CProcedureDefRec.h"
#include "records/manufacture/CProcessDefRec.h"
#include "records/manufacture/CProcessDefsRec.h"
#include "records/system/CProcessRegRec.h"
#include "records/manufacture/CProductStructureRec.h"
#include "records/manufacture/CProductStructuresRec.h"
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
#include "records/stock/CRecordInRec.h"
#include "records/stock/CRecordInsRec.h"
#include "records/stock/CRecordListRec.h"
#include "records/stock/CRecordOutRec.h"
#include "records/stock/CRecordOutsRec.h"
#include "records/system/CReport1Rec.h"
#include "records/system/CReport2Rec.h"
#include "records/system/CSortByRec.h"
#include "records/stock/CTransVouchRec.h"
#include "records/stock/CTransVouchsRec.h"
#include "records/system/CUserInfoRec.h"
#include "records/purchase/CVendorProductsRec.h"
#include "records/outsource/CWTArrivalRec.h"
#include "records/outsource/CWTArrivalsRec.h"
#include "records/outsource/CWTMaterialRec.h"
#include "records/outsource/CWTMaterialsRec.h"
#include "records/outsource/CWTOrderRec.h"
#include "records/outsource/CWTOrdersRec.h"

std::span<const BuiltRecord> BuiltRecords() {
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
      {"ACVoucher", &CACVoucherRec::Layout, &NewRecord<CACVoucherRec>},
      {"ACVouchers", &CACVouchersRec::Layout, &NewRecord<CACVouchersRec>},
      {"ACVoucherType", &CACVoucherTypeRec::Layout, &NewRecord<CACVoucherTypeRec>},
      {"Admin", &CAdminRec::Layout, &NewRecord<CAdminRec>},
      {"AssemVouch", &CAssemVouchRec::Layout, &NewRecord<CAssemVouchRec>},
      {"AssemVouchs", &CAssemVouchsRec::Layout, &NewRecord<CAssemVouchsRec>},
      {"CheckVouch", &CCheckVouchRec::Layout, &NewRecord<CCheckVouchRec>},
      {"CheckVouchs", &CCheckVouchsRec::Layout, &NewRecord<CCheckVouchsRec>},
      {"CurrentStock", &CCurrentStockRec::Layout, &NewRecord<CCurrentStockRec>},
      {"CurrentStockMonth", &CCurrentStockMonthRec::Layout, &NewRecord<CCurrentStockMonthRec>},
      {"CurrentStocks", &CCurrentStocksRec::Layout, &NewRecord<CCurrentStocksRec>},
      {"FieldConfig", &CFieldConfigRec::Layout, &NewRecord<CFieldConfigRec>},
      {"FIFOCost", &CFIFOCostRec::Layout, &NewRecord<CFIFOCostRec>},
      {"FILOCost", &CFILOCostRec::Layout, &NewRecord<CFILOCostRec>},
      {"GenericConfig", &CGenericConfigRec::Layout, &NewRecord<CGenericConfigRec>},
      {"GlobalConfig", &CGlobalConfigRec::Layout, &NewRecord<CGlobalConfigRec>},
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
      {"Material", &CMaterialRec::Layout, &NewRecord<CMaterialRec>},
      {"Materials", &CMaterialsRec::Layout, &NewRecord<CMaterialsRec>},
      {"OverStockVouch", &COverStockVouchRec::Layout, &NewRecord<COverStockVouchRec>},
      {"OverStockVouchs", &COverStockVouchsRec::Layout, &NewRecord<COverStockVouchsRec>},
      {"Period", &CPeriodRec::Layout, &NewRecord<CPeriodRec>},
      {"PrintConfig", &CPrintConfigRec::Layout, &NewRecord<CPrintConfigRec>},
      {"ProcedureDef", &CProcedureDefRec::Layout, &NewRecord<CProcedureDefRec>},
      {"ProcessDef", &CProcessDefRec::Layout, &NewRecord<CProcessDefRec>},
      {"ProcessDefs", &CProcessDefsRec::Layout, &NewRecord<CProcessDefsRec>},
      {"ProcessReg", &CProcessRegRec::Layout, &NewRecord<CProcessRegRec>},
      {"ProductStructure", &CProductStructureRec::Layout, &NewRecord<CProductStructureRec>},
      {"ProductStructures", &CProductStructuresRec::Layout, &NewRecord<CProductStructuresRec>},
      {"PurBill", &CPurBillRec::Layout, &NewRecord<CPurBillRec>},
      {"PurBills", &CPurBillsRec::Layout, &NewRecord<CPurBillsRec>},
      {"PurMoney", &CPurMoneyRec::Layout, &NewRecord<CPurMoneyRec>},
      {"PurMoneys", &CPurMoneysRec::Layout, &NewRecord<CPurMoneysRec>},
      {"PurPayable", &CPurPayableRec::Layout, &NewRecord<CPurPayableRec>},
      {"PurPayables", &CPurPayablesRec::Layout, &NewRecord<CPurPayablesRec>},
      {"PurPlan", &CPurPlanRec::Layout, &NewRecord<CPurPlanRec>},
      {"PurPlans", &CPurPlansRec::Layout, &NewRecord<CPurPlansRec>},
      {"PurQuote", &CPurQuoteRec::Layout, &NewRecord<CPurQuoteRec>},
      {"PurQuotes", &CPurQuotesRec::Layout, &NewRecord<CPurQuotesRec>},
      {"QualityCheck", &CQualityCheckRec::Layout, &NewRecord<CQualityCheckRec>},
      {"QualityChecks", &CQualityChecksRec::Layout, &NewRecord<CQualityChecksRec>},
      {"RebatePur", &CRebatePurRec::Layout, &NewRecord<CRebatePurRec>},
      {"RebatePurs", &CRebatePursRec::Layout, &NewRecord<CRebatePursRec>},
      {"RecordIn", &CRecordInRec::Layout, &NewRecord<CRecordInRec>},
      {"RecordIns", &CRecordInsRec::Layout, &NewRecord<CRecordInsRec>},
      {"RecordList", &CRecordListRec::Layout, &NewRecord<CRecordListRec>},
      {"RecordOut", &CRecordOutRec::Layout, &NewRecord<CRecordOutRec>},
      {"RecordOuts", &CRecordOutsRec::Layout, &NewRecord<CRecordOutsRec>},
      {"Report1", &CReport1Rec::Layout, &NewRecord<CReport1Rec>},
      {"Report2", &CReport2Rec::Layout, &NewRecord<CReport2Rec>},
      {"SortBy", &CSortByRec::Layout, &NewRecord<CSortByRec>},
      {"TransVouch", &CTransVouchRec::Layout, &NewRecord<CTransVouchRec>},
      {"TransVouchs", &CTransVouchsRec::Layout, &NewRecord<CTransVouchsRec>},
      {"UserInfo", &CUserInfoRec::Layout, &NewRecord<CUserInfoRec>},
      {"VendorProducts", &CVendorProductsRec::Layout, &NewRecord<CVendorProductsRec>},
      {"WTArrival", &CWTArrivalRec::Layout, &NewRecord<CWTArrivalRec>},
      {"WTArrivals", &CWTArrivalsRec::Layout, &NewRecord<CWTArrivalsRec>},
      {"WTMaterial", &CWTMaterialRec::Layout, &NewRecord<CWTMaterialRec>},
      {"WTMaterials", &CWTMaterialsRec::Layout, &NewRecord<CWTMaterialsRec>},
      {"WTOrder", &CWTOrderRec::Layout, &NewRecord<CWTOrderRec>},
      {"WTOrders", &CWTOrdersRec::Layout, &NewRecord<CWTOrdersRec>},
  };
  return kBuilt;
}
