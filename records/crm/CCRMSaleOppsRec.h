#pragma once
// An item line of a sales opportunity (CRMSaleOpp by OppCode). Table CRMSaleOpps, code "65".
#include <string>
#include <vector>

#include "records/crm/CustomerItemLineRecord.h"

class CCRMSaleOppsRec : public CustomerItemLineRecord<CCRMSaleOppsRec> {
 public:
  static constexpr const char* kTable = "CRMSaleOpps";
  static std::vector<ColumnBinding> OwnParent() { return {{&CCRMSaleOppsRec::OppCode, "OppCode"}}; }

  std::string OppCode;
};
