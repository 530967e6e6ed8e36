// Written by tools/gen_catalog.py from the record classes found under records/.
#include "records/BuiltRecords.h"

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
#include "records/stock/COverStockVouchRec.h"
#include "records/stock/COverStockVouchsRec.h"
#include "records/system/CPrintConfigRec.h"
#include "records/system/CProcessRegRec.h"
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

std::span<const BuiltRecord> BuiltRecords() {
  static const BuiltRecord kBuilt[] = {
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
      {"OverStockVouch", &COverStockVouchRec::Layout, &NewRecord<COverStockVouchRec>},
      {"OverStockVouchs", &COverStockVouchsRec::Layout, &NewRecord<COverStockVouchsRec>},
      {"PrintConfig", &CPrintConfigRec::Layout, &NewRecord<CPrintConfigRec>},
      {"ProcessReg", &CProcessRegRec::Layout, &NewRecord<CProcessRegRec>},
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
  };
  return kBuilt;
}
