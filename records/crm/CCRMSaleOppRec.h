#pragma once
// A sales opportunity, keyed by OppCode; its log and item lines carry the same OppCode.
// Table CRMSaleOpp, code "66".
#include <string>
#include <vector>

#include "records/crm/CustomerDocumentRecord.h"

class CCRMSaleOppRec : public CustomerAmountsRecord<CCRMSaleOppRec> {
 public:
  static constexpr const char* kTable = "CRMSaleOpp";
  static std::vector<ColumnBinding> OwnKey() { return {{&CCRMSaleOppRec::OppCode, "OppCode"}}; }
  static std::vector<ColumnBinding> OwnSubject() {
    using R = CCRMSaleOppRec;
    return {
        {&R::SaleSubject, "SaleSubject"},
        {&R::RelatedDoc, "RelatedDoc"},
    };
  }

  std::string OppCode;
  std::string SaleSubject;
  std::string RelatedDoc;
};
