#pragma once
// A sales history document, keyed by HistCode; its lines carry the same HistCode.
// Table CRMSaleHistory, code "110".
#include <string>
#include <vector>

#include "records/crm/CustomerDocumentRecord.h"

class CCRMSaleHistoryRec : public CustomerAmountsRecord<CCRMSaleHistoryRec> {
 public:
  static constexpr const char* kTable = "CRMSaleHistory";
  static std::vector<ColumnBinding> OwnKey() { return {{&CCRMSaleHistoryRec::HistCode, "HistCode"}}; }
  static std::vector<ColumnBinding> OwnSubject() {
    using R = CCRMSaleHistoryRec;
    return {
        {&R::SaleSubject, "SaleSubject"},
        {&R::RelatedDoc, "RelatedDoc"},
    };
  }

  std::string HistCode;
  std::string SaleSubject;
  std::string RelatedDoc;
};
