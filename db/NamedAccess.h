#pragma once
// The operations of the account-set connection under their tables' names,
// for the callers that name a table's operation: each is the one generic
// find or save of db/RowAccess.cpp for that table's record class (a record of
// another class does not compile). Find<Table>ByKey finds by the primary key,
// Find<Table>By<Columns> by the second key (by the short name for
// FindCustomerByCusShort and FindVendorByVenShort), Save<Table> saves.
// Tables whose callers name none of their operations use FindByKey, Save ...
// directly.
#include <concepts>

class CACBankRec;
class CACBankKeepingRec;
class CACBankMoneyRec;
class CACCheckRec;
class CAccountRec;
class CAccountLinkRec;
class CACLocalRec;
class CACLocalKeepingRec;
class CACLocalMoneyRec;
class CACSumRec;
class CACSumCheckRec;
class CACSumCustomerRec;
class CACSumDeptRec;
class CACSumDeptCheckRec;
class CACSumPersonRec;
class CACSumVendorRec;
class CACVoucherRec;
class CACVoucherTypeRec;
class CAssemVouchRec;
class CAssemVouchsRec;
class CBusTypeRec;
class CCheckVouchsRec;
class CCompanyRec;
class CCRMContactRec;
class CCRMFeedbackRec;
class CCRMSaleHistoryRec;
class CCRMSaleOppRec;
class CCRMServiceOppRec;
class CCurrentStockRec;
class CCurrentStockMonthRec;
class CCurrentStocksRec;
class CCustomerRec;
class CCustomerClassRec;
class CDefineColorRec;
class CDefineSizeRec;
class CDefineStrengthRec;
class CDepartmentRec;
class CExchangeRec;
class CExpenseRec;
class CFieldConfigRec;
class CFIFOCostRec;
class CFILOCostRec;
class CGenericConfigRec;
class CGenericDefineRec;
class CGlobalConfigRec;
class CHRBaseInfoRec;
class CHREmplyTrainRec;
class CHREvaluateRec;
class CHRPersonDefineRec;
class CHRPersonDetailRec;
class CHRPostChangeRec;
class CHRRelationShipRec;
class CHRRewPunRec;
class CHRsSuitRec;
class CHRsSuitItemRec;
class CHRWorkExpRec;
class CInventoryRec;
class CInventoryClassRec;
class CInventoryCustomerRec;
class CInventoryPropRec;
class CInventoryUnitRec;
class CInventoryVendorRec;
class CManuComputeRec;
class CManuOrderRec;
class CManuOrdersRec;
class CManuStoreRec;
class CManuTotalRec;
class CManuTypeRec;
class CMaterialRec;
class COAActionOpinionRec;
class COAEventsRec;
class COAEverythingRec;
class COAEverythingDoneRec;
class COAEverythingReaderRec;
class COAListDoneRec;
class COAListToDoRec;
class COAMeetingRec;
class COverStockVouchRec;
class COverStockVouchsRec;
class CPayConditionRec;
class CPeriodRec;
class CPersonRec;
class CPrintConfigRec;
class CProducerClassRec;
class CPurArrivalRec;
class CPurMoneyRec;
class CPurOrderRec;
class CPurOrdersRec;
class CPurPayableRec;
class CPurTypeRec;
class CQualityCheckRec;
class CRecordInRec;
class CRecordInsRec;
class CRecordListRec;
class CRecordOutRec;
class CRecordOutsRec;
class CReport1Rec;
class CReport2Rec;
class CSaleBillRec;
class CSaleDispatchRec;
class CSaleDispatchsRec;
class CSaleForecastsRec;
class CSaleMoneyRec;
class CSaleOrderRec;
class CSaleOrdersRec;
class CSalePostRec;
class CSalePostsRec;
class CSaleReceivableRec;
class CSaleTypeRec;
class CShippingRec;
class CShippingInfoRec;
class CSortByRec;
class CTradeCodeRec;
class CUserInfoRec;
class CVendorRec;
class CVendorClassRec;
class CWarehouseRec;
class CWarehousesRec;
class CWTArrivalRec;
class CWTMaterialRec;
class CWTOrderRec;
class CWTOrdersRec;

template <class Db>
class CNamedTableAccess {
 public:
  template <std::same_as<CACBankRec> Rec>
  int FindACBankByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CACBankRec> Rec>
  int SaveACBank(Rec& record) { return Self().Save(record); }
  template <std::same_as<CACBankKeepingRec> Rec>
  int FindACBankKeepingByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CACBankMoneyRec> Rec>
  int FindACBankMoneyByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CACBankMoneyRec> Rec>
  int SaveACBankMoney(Rec& record) { return Self().Save(record); }
  template <std::same_as<CACCheckRec> Rec>
  int FindACCheckByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CACCheckRec> Rec>
  int SaveACCheck(Rec& record) { return Self().Save(record); }
  template <std::same_as<CAccountRec> Rec>
  int FindAccountByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CAccountRec> Rec>
  int SaveAccount(Rec& record) { return Self().Save(record); }
  template <std::same_as<CAccountLinkRec> Rec>
  int FindAccountLinkByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CACLocalRec> Rec>
  int FindACLocalByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CACLocalKeepingRec> Rec>
  int FindACLocalKeepingByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CACLocalMoneyRec> Rec>
  int FindACLocalMoneyByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CACLocalMoneyRec> Rec>
  int SaveACLocalMoney(Rec& record) { return Self().Save(record); }
  template <std::same_as<CACSumRec> Rec>
  int SaveACSum(Rec& record) { return Self().Save(record); }
  template <std::same_as<CACSumCheckRec> Rec>
  int SaveACSumCheck(Rec& record) { return Self().Save(record); }
  template <std::same_as<CACSumCustomerRec> Rec>
  int SaveACSumCustomer(Rec& record) { return Self().Save(record); }
  template <std::same_as<CACSumDeptRec> Rec>
  int SaveACSumDept(Rec& record) { return Self().Save(record); }
  template <std::same_as<CACSumDeptCheckRec> Rec>
  int SaveACSumDeptCheck(Rec& record) { return Self().Save(record); }
  template <std::same_as<CACSumPersonRec> Rec>
  int SaveACSumPerson(Rec& record) { return Self().Save(record); }
  template <std::same_as<CACSumVendorRec> Rec>
  int SaveACSumVendor(Rec& record) { return Self().Save(record); }
  template <std::same_as<CACVoucherRec> Rec>
  int FindACVoucherByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CACVoucherTypeRec> Rec>
  int FindACVoucherTypeByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CACVoucherTypeRec> Rec>
  int SaveACVoucherType(Rec& record) { return Self().Save(record); }
  template <std::same_as<CAssemVouchRec> Rec>
  int FindAssemVouchByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CAssemVouchRec> Rec>
  int SaveAssemVouch(Rec& record) { return Self().Save(record); }
  template <std::same_as<CAssemVouchsRec> Rec>
  int FindAssemVouchsByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CAssemVouchsRec> Rec>
  int SaveAssemVouchs(Rec& record) { return Self().Save(record); }
  template <std::same_as<CBusTypeRec> Rec>
  int FindBusTypeByBusName(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CBusTypeRec> Rec>
  int FindBusTypeByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CBusTypeRec> Rec>
  int SaveBusType(Rec& record) { return Self().Save(record); }
  template <std::same_as<CCheckVouchsRec> Rec>
  int FindCheckVouchsByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CCheckVouchsRec> Rec>
  int SaveCheckVouchs(Rec& record) { return Self().Save(record); }
  template <std::same_as<CCompanyRec> Rec>
  int FindCompanyByCompName(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CCompanyRec> Rec>
  int FindCompanyByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CCompanyRec> Rec>
  int SaveCompany(Rec& record) { return Self().Save(record); }
  template <std::same_as<CCRMContactRec> Rec>
  int FindCRMContactByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CCRMFeedbackRec> Rec>
  int FindCRMFeedbackByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CCRMSaleHistoryRec> Rec>
  int FindCRMSaleHistoryByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CCRMSaleOppRec> Rec>
  int FindCRMSaleOppByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CCRMServiceOppRec> Rec>
  int FindCRMServiceOppByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CCurrentStockRec> Rec>
  int FindCurrentStockByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CCurrentStockRec> Rec>
  int SaveCurrentStock(Rec& record) { return Self().Save(record); }
  template <std::same_as<CCurrentStockMonthRec> Rec>
  int FindCurrentStockMonthByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CCurrentStockMonthRec> Rec>
  int SaveCurrentStockMonth(Rec& record) { return Self().Save(record); }
  template <std::same_as<CCurrentStocksRec> Rec>
  int FindCurrentStocksByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CCurrentStocksRec> Rec>
  int SaveCurrentStocks(Rec& record) { return Self().Save(record); }
  template <std::same_as<CCustomerRec> Rec>
  int FindCustomerByCusName(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CCustomerRec> Rec>
  int FindCustomerByCusShort(Rec& record) { return Self().FindByShortName(record); }
  template <std::same_as<CCustomerRec> Rec>
  int FindCustomerByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CCustomerRec> Rec>
  int SaveCustomer(Rec& record) { return Self().Save(record); }
  template <std::same_as<CCustomerClassRec> Rec>
  int SaveCustomerClass(Rec& record) { return Self().Save(record); }
  template <std::same_as<CDefineColorRec> Rec>
  int FindDefineColorByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CDefineColorRec> Rec>
  int SaveDefineColor(Rec& record) { return Self().Save(record); }
  template <std::same_as<CDefineSizeRec> Rec>
  int FindDefineSizeByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CDefineSizeRec> Rec>
  int SaveDefineSize(Rec& record) { return Self().Save(record); }
  template <std::same_as<CDefineStrengthRec> Rec>
  int FindDefineStrengthByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CDefineStrengthRec> Rec>
  int SaveDefineStrength(Rec& record) { return Self().Save(record); }
  template <std::same_as<CDepartmentRec> Rec>
  int FindDepartmentByDepName(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CDepartmentRec> Rec>
  int FindDepartmentByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CDepartmentRec> Rec>
  int SaveDepartment(Rec& record) { return Self().Save(record); }
  template <std::same_as<CExchangeRec> Rec>
  int FindExchangeByFName(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CExchangeRec> Rec>
  int FindExchangeByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CExchangeRec> Rec>
  int SaveExchange(Rec& record) { return Self().Save(record); }
  template <std::same_as<CExpenseRec> Rec>
  int FindExpenseByExpName(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CExpenseRec> Rec>
  int FindExpenseByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CExpenseRec> Rec>
  int SaveExpense(Rec& record) { return Self().Save(record); }
  template <std::same_as<CFieldConfigRec> Rec>
  int FindFieldConfigByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CFieldConfigRec> Rec>
  int SaveFieldConfig(Rec& record) { return Self().Save(record); }
  template <std::same_as<CFIFOCostRec> Rec>
  int SaveFIFOCost(Rec& record) { return Self().Save(record); }
  template <std::same_as<CFILOCostRec> Rec>
  int SaveFILOCost(Rec& record) { return Self().Save(record); }
  template <std::same_as<CGenericConfigRec> Rec>
  int FindGenericConfigByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CGenericConfigRec> Rec>
  int SaveGenericConfig(Rec& record) { return Self().Save(record); }
  template <std::same_as<CGenericDefineRec> Rec>
  int FindGenericDefineByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CGenericDefineRec> Rec>
  int SaveGenericDefine(Rec& record) { return Self().Save(record); }
  template <std::same_as<CGlobalConfigRec> Rec>
  int FindGlobalConfigByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CGlobalConfigRec> Rec>
  int SaveGlobalConfig(Rec& record) { return Self().Save(record); }
  template <std::same_as<CHRBaseInfoRec> Rec>
  int SaveHRBaseInfo(Rec& record) { return Self().Save(record); }
  template <std::same_as<CHREmplyTrainRec> Rec>
  int SaveHREmplyTrain(Rec& record) { return Self().Save(record); }
  template <std::same_as<CHREvaluateRec> Rec>
  int SaveHREvaluate(Rec& record) { return Self().Save(record); }
  template <std::same_as<CHRPersonDefineRec> Rec>
  int SaveHRPersonDefine(Rec& record) { return Self().Save(record); }
  template <std::same_as<CHRPersonDetailRec> Rec>
  int SaveHRPersonDetail(Rec& record) { return Self().Save(record); }
  template <std::same_as<CHRPostChangeRec> Rec>
  int SaveHRPostChange(Rec& record) { return Self().Save(record); }
  template <std::same_as<CHRRelationShipRec> Rec>
  int SaveHRRelationShip(Rec& record) { return Self().Save(record); }
  template <std::same_as<CHRRewPunRec> Rec>
  int SaveHRRewPun(Rec& record) { return Self().Save(record); }
  template <std::same_as<CHRsSuitRec> Rec>
  int SaveHRsSuit(Rec& record) { return Self().Save(record); }
  template <std::same_as<CHRsSuitItemRec> Rec>
  int SaveHRsSuitItem(Rec& record) { return Self().Save(record); }
  template <std::same_as<CHRWorkExpRec> Rec>
  int SaveHRWorkExp(Rec& record) { return Self().Save(record); }
  template <std::same_as<CInventoryRec> Rec>
  int FindInventoryByInvName(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CInventoryRec> Rec>
  int FindInventoryByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CInventoryRec> Rec>
  int SaveInventory(Rec& record) { return Self().Save(record); }
  template <std::same_as<CInventoryClassRec> Rec>
  int FindInventoryClassByInvCName(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CInventoryClassRec> Rec>
  int FindInventoryClassByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CInventoryClassRec> Rec>
  int SaveInventoryClass(Rec& record) { return Self().Save(record); }
  template <std::same_as<CInventoryCustomerRec> Rec>
  int FindInventoryCustomerByInvCusName(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CInventoryCustomerRec> Rec>
  int FindInventoryCustomerByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CInventoryCustomerRec> Rec>
  int SaveInventoryCustomer(Rec& record) { return Self().Save(record); }
  template <std::same_as<CInventoryPropRec> Rec>
  int FindInventoryPropByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CInventoryPropRec> Rec>
  int SaveInventoryProp(Rec& record) { return Self().Save(record); }
  template <std::same_as<CInventoryUnitRec> Rec>
  int FindInventoryUnitByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CInventoryUnitRec> Rec>
  int SaveInventoryUnit(Rec& record) { return Self().Save(record); }
  template <std::same_as<CInventoryVendorRec> Rec>
  int FindInventoryVendorByInvVenName(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CInventoryVendorRec> Rec>
  int FindInventoryVendorByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CInventoryVendorRec> Rec>
  int SaveInventoryVendor(Rec& record) { return Self().Save(record); }
  template <std::same_as<CManuComputeRec> Rec>
  int SaveManuCompute(Rec& record) { return Self().Save(record); }
  template <std::same_as<CManuOrderRec> Rec>
  int FindManuOrderByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CManuOrdersRec> Rec>
  int FindManuOrdersByMOCodeInvCodeColorStrengthSizes(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CManuOrdersRec> Rec>
  int SaveManuOrders(Rec& record) { return Self().Save(record); }
  template <std::same_as<CManuStoreRec> Rec>
  int FindManuStoreByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CManuTotalRec> Rec>
  int FindManuTotalByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CManuTotalRec> Rec>
  int SaveManuTotal(Rec& record) { return Self().Save(record); }
  template <std::same_as<CManuTypeRec> Rec>
  int FindManuTypeByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CManuTypeRec> Rec>
  int FindManuTypeByManuName(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CManuTypeRec> Rec>
  int SaveManuType(Rec& record) { return Self().Save(record); }
  template <std::same_as<CMaterialRec> Rec>
  int FindMaterialByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<COAActionOpinionRec> Rec>
  int SaveOAActionOpinion(Rec& record) { return Self().Save(record); }
  template <std::same_as<COAEventsRec> Rec>
  int SaveOAEvents(Rec& record) { return Self().Save(record); }
  template <std::same_as<COAEverythingRec> Rec>
  int FindOAEverythingByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<COAEverythingRec> Rec>
  int SaveOAEverything(Rec& record) { return Self().Save(record); }
  template <std::same_as<COAEverythingDoneRec> Rec>
  int SaveOAEverythingDone(Rec& record) { return Self().Save(record); }
  template <std::same_as<COAEverythingReaderRec> Rec>
  int SaveOAEverythingReader(Rec& record) { return Self().Save(record); }
  template <std::same_as<COAListDoneRec> Rec>
  int SaveOAListDone(Rec& record) { return Self().Save(record); }
  template <std::same_as<COAListToDoRec> Rec>
  int SaveOAListToDo(Rec& record) { return Self().Save(record); }
  template <std::same_as<COAMeetingRec> Rec>
  int FindOAMeetingByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<COverStockVouchRec> Rec>
  int FindOverStockVouchByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<COverStockVouchRec> Rec>
  int SaveOverStockVouch(Rec& record) { return Self().Save(record); }
  template <std::same_as<COverStockVouchsRec> Rec>
  int FindOverStockVouchsByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<COverStockVouchsRec> Rec>
  int SaveOverStockVouchs(Rec& record) { return Self().Save(record); }
  template <std::same_as<CPayConditionRec> Rec>
  int FindPayConditionByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CPayConditionRec> Rec>
  int FindPayConditionByPayName(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CPayConditionRec> Rec>
  int SavePayCondition(Rec& record) { return Self().Save(record); }
  template <std::same_as<CPeriodRec> Rec>
  int SavePeriod(Rec& record) { return Self().Save(record); }
  template <std::same_as<CPersonRec> Rec>
  int FindPersonByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CPersonRec> Rec>
  int FindPersonByPersonName(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CPersonRec> Rec>
  int SavePerson(Rec& record) { return Self().Save(record); }
  template <std::same_as<CPrintConfigRec> Rec>
  int FindPrintConfigByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CPrintConfigRec> Rec>
  int FindPrintConfigByPrintnameMainidText(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CPrintConfigRec> Rec>
  int SavePrintConfig(Rec& record) { return Self().Save(record); }
  template <std::same_as<CProducerClassRec> Rec>
  int FindProducerClassByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CProducerClassRec> Rec>
  int FindProducerClassByPCName(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CProducerClassRec> Rec>
  int SaveProducerClass(Rec& record) { return Self().Save(record); }
  template <std::same_as<CPurArrivalRec> Rec>
  int FindPurArrivalByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CPurMoneyRec> Rec>
  int FindPurMoneyByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CPurOrderRec> Rec>
  int FindPurOrderByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CPurOrdersRec> Rec>
  int FindPurOrdersByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CPurOrdersRec> Rec>
  int FindPurOrdersByPOCodeInvCodeColorStrengthSizes(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CPurOrdersRec> Rec>
  int SavePurOrders(Rec& record) { return Self().Save(record); }
  template <std::same_as<CPurPayableRec> Rec>
  int FindPurPayableByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CPurPayableRec> Rec>
  int SavePurPayable(Rec& record) { return Self().Save(record); }
  template <std::same_as<CPurTypeRec> Rec>
  int FindPurTypeByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CPurTypeRec> Rec>
  int FindPurTypeByPurName(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CPurTypeRec> Rec>
  int SavePurType(Rec& record) { return Self().Save(record); }
  template <std::same_as<CQualityCheckRec> Rec>
  int FindQualityCheckByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CRecordInRec> Rec>
  int FindRecordInByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CRecordInsRec> Rec>
  int FindRecordInsByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CRecordInsRec> Rec>
  int SaveRecordIns(Rec& record) { return Self().Save(record); }
  template <std::same_as<CRecordListRec> Rec>
  int FindRecordListByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CRecordListRec> Rec>
  int SaveRecordList(Rec& record) { return Self().Save(record); }
  template <std::same_as<CRecordOutRec> Rec>
  int FindRecordOutByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CRecordOutRec> Rec>
  int SaveRecordOut(Rec& record) { return Self().Save(record); }
  template <std::same_as<CRecordOutsRec> Rec>
  int FindRecordOutsByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CRecordOutsRec> Rec>
  int FindRecordOutsByROCodeWhCodeInvCodeColorStrengthSizes(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CRecordOutsRec> Rec>
  int SaveRecordOuts(Rec& record) { return Self().Save(record); }
  template <std::same_as<CReport1Rec> Rec>
  int FindReport1ByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CReport1Rec> Rec>
  int FindReport1ByText1Text2Text3Text4Text5(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CReport1Rec> Rec>
  int SaveReport1(Rec& record) { return Self().Save(record); }
  template <std::same_as<CReport2Rec> Rec>
  int FindReport2ByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CReport2Rec> Rec>
  int FindReport2ByText1Text2Text3Text4Text5(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CReport2Rec> Rec>
  int SaveReport2(Rec& record) { return Self().Save(record); }
  template <std::same_as<CSaleBillRec> Rec>
  int FindSaleBillByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CSaleDispatchRec> Rec>
  int FindSaleDispatchByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CSaleDispatchRec> Rec>
  int SaveSaleDispatch(Rec& record) { return Self().Save(record); }
  template <std::same_as<CSaleDispatchsRec> Rec>
  int FindSaleDispatchsByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CSaleDispatchsRec> Rec>
  int FindSaleDispatchsBySDCodeWhCodeInvCodeColorStrengthSizes(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CSaleDispatchsRec> Rec>
  int SaveSaleDispatchs(Rec& record) { return Self().Save(record); }
  template <std::same_as<CSaleForecastsRec> Rec>
  int FindSaleForecastsBySPCodeInvCode(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CSaleMoneyRec> Rec>
  int FindSaleMoneyByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CSaleOrderRec> Rec>
  int FindSaleOrderByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CSaleOrderRec> Rec>
  int SaveSaleOrder(Rec& record) { return Self().Save(record); }
  template <std::same_as<CSaleOrdersRec> Rec>
  int FindSaleOrdersByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CSaleOrdersRec> Rec>
  int FindSaleOrdersBySOCodeInvCodeColorStrengthSizes(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CSaleOrdersRec> Rec>
  int SaveSaleOrders(Rec& record) { return Self().Save(record); }
  template <std::same_as<CSalePostRec> Rec>
  int FindSalePostByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CSalePostsRec> Rec>
  int FindSalePostsByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CSalePostsRec> Rec>
  int SaveSalePosts(Rec& record) { return Self().Save(record); }
  template <std::same_as<CSaleReceivableRec> Rec>
  int FindSaleReceivableByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CSaleReceivableRec> Rec>
  int SaveSaleReceivable(Rec& record) { return Self().Save(record); }
  template <std::same_as<CSaleTypeRec> Rec>
  int FindSaleTypeByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CSaleTypeRec> Rec>
  int FindSaleTypeBySaleName(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CSaleTypeRec> Rec>
  int SaveSaleType(Rec& record) { return Self().Save(record); }
  template <std::same_as<CShippingRec> Rec>
  int FindShippingByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CShippingRec> Rec>
  int FindShippingByShipName(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CShippingRec> Rec>
  int SaveShipping(Rec& record) { return Self().Save(record); }
  template <std::same_as<CShippingInfoRec> Rec>
  int FindShippingInfoByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CSortByRec> Rec>
  int FindSortByByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CSortByRec> Rec>
  int SaveSortBy(Rec& record) { return Self().Save(record); }
  template <std::same_as<CTradeCodeRec> Rec>
  int FindTradeCodeByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CTradeCodeRec> Rec>
  int FindTradeCodeByTradeName(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CTradeCodeRec> Rec>
  int SaveTradeCode(Rec& record) { return Self().Save(record); }
  template <std::same_as<CUserInfoRec> Rec>
  int FindUserInfoByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CUserInfoRec> Rec>
  int FindUserInfoByUsername(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CUserInfoRec> Rec>
  int SaveUserInfo(Rec& record) { return Self().Save(record); }
  template <std::same_as<CVendorRec> Rec>
  int FindVendorByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CVendorRec> Rec>
  int FindVendorByVenName(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CVendorRec> Rec>
  int FindVendorByVenShort(Rec& record) { return Self().FindByShortName(record); }
  template <std::same_as<CVendorRec> Rec>
  int SaveVendor(Rec& record) { return Self().Save(record); }
  template <std::same_as<CVendorClassRec> Rec>
  int SaveVendorClass(Rec& record) { return Self().Save(record); }
  template <std::same_as<CWarehouseRec> Rec>
  int FindWarehouseByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CWarehouseRec> Rec>
  int FindWarehouseByWhName(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CWarehouseRec> Rec>
  int SaveWarehouse(Rec& record) { return Self().Save(record); }
  template <std::same_as<CWarehousesRec> Rec>
  int FindWarehousesByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CWarehousesRec> Rec>
  int SaveWarehouses(Rec& record) { return Self().Save(record); }
  template <std::same_as<CWTArrivalRec> Rec>
  int FindWTArrivalByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CWTMaterialRec> Rec>
  int FindWTMaterialByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CWTOrderRec> Rec>
  int FindWTOrderByKey(Rec& record) { return Self().FindByKey(record); }
  template <std::same_as<CWTOrdersRec> Rec>
  int FindWTOrdersByWOCodeInvCodeColorStrengthSizes(Rec& record) { return Self().FindBySecondKey(record); }
  template <std::same_as<CWTOrdersRec> Rec>
  int SaveWTOrders(Rec& record) { return Self().Save(record); }

 private:
  Db& Self() { return static_cast<Db&>(*this); }
};
