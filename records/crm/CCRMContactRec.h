#pragma once
// A contact with a customer, keyed by ContCode; its log lines carry the same ContCode.
// Table CRMContact, code "63".
#include <string>
#include <vector>

#include "records/crm/CustomerDocumentRecord.h"

class CCRMContactRec : public CustomerDocumentRecord<CCRMContactRec> {
 public:
  static constexpr const char* kTable = "CRMContact";
  static std::vector<ColumnBinding> OwnKey() { return {{&CCRMContactRec::ContCode, "ContCode"}}; }
  static std::vector<ColumnBinding> OwnSubject() {
    using R = CCRMContactRec;
    return {
        {&R::ContSubject, "ContSubject"},
        {&R::RelatedDoc, "RelatedDoc"},
    };
  }

  std::string ContCode;
  std::string ContSubject;
  std::string RelatedDoc;
};
