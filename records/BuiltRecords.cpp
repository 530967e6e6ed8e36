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
      {"Admin", &CAdminRec::Layout},
      {"AssemVouch", &CAssemVouchRec::Layout},
      {"AssemVouchs", &CAssemVouchsRec::Layout},
      {"CheckVouch", &CCheckVouchRec::Layout},
      {"CheckVouchs", &CCheckVouchsRec::Layout},
      {"CurrentStock", &CCurrentStockRec::Layout},
      {"CurrentStockMonth", &CCurrentStockMonthRec::Layout},
      {"CurrentStocks", &CCurrentStocksRec::Layout},
      {"FieldConfig", &CFieldConfigRec::Layout},
      {"FIFOCost", &CFIFOCostRec::Layout},
      {"FILOCost", &CFILOCostRec::Layout},
      {"GenericConfig", &CGenericConfigRec::Layout},
      {"GlobalConfig", &CGlobalConfigRec::Layout},
      {"OverStockVouch", &COverStockVouchRec::Layout},
      {"OverStockVouchs", &COverStockVouchsRec::Layout},
      {"PrintConfig", &CPrintConfigRec::Layout},
      {"ProcessReg", &CProcessRegRec::Layout},
      {"RecordIn", &CRecordInRec::Layout},
      {"RecordIns", &CRecordInsRec::Layout},
      {"RecordList", &CRecordListRec::Layout},
      {"RecordOut", &CRecordOutRec::Layout},
      {"RecordOuts", &CRecordOutsRec::Layout},
      {"Report1", &CReport1Rec::Layout},
      {"Report2", &CReport2Rec::Layout},
      {"SortBy", &CSortByRec::Layout},
      {"TransVouch", &CTransVouchRec::Layout},
      {"TransVouchs", &CTransVouchsRec::Layout},
      {"UserInfo", &CUserInfoRec::Layout},
  };
  return kBuilt;
}
