#pragma once
// An item line of a sales history document (CRMSaleHistory by HistCode).
// Table CRMSaleHistorys, code "111".
#include <string>
#include <vector>

#include "records/crm/CustomerItemLineRecord.h"

class CCRMSaleHistorysRec : public CustomerItemLineRecord<CCRMSaleHistorysRec> {
 public:
  static constexpr const char* kTable = "CRMSaleHistorys";
  static std::vector<ColumnBinding> OwnParent() { return {{&CCRMSaleHistorysRec::HistCode, "HistCode"}}; }

  std::string HistCode;
};
