#pragma once
// A service opportunity, keyed by OppCode; its two log tables carry the same OppCode.
// Table CRMServiceOpp, code "67".
#include <string>
#include <vector>

#include "records/crm/CustomerDocumentRecord.h"

class CCRMServiceOppRec : public CustomerAmountsRecord<CCRMServiceOppRec> {
 public:
  static constexpr const char* kTable = "CRMServiceOpp";
  static std::vector<ColumnBinding> OwnKey() { return {{&CCRMServiceOppRec::OppCode, "OppCode"}}; }
  static std::vector<ColumnBinding> OwnSubject() {
    using R = CCRMServiceOppRec;
    return {
        {&R::ServiceSubject, "ServiceSubject"},
        {&R::RelatedDoc, "RelatedDoc"},
        {&R::Urgent, "Urgent"},
    };
  }

  std::string OppCode;
  std::string ServiceSubject;
  std::string RelatedDoc;
  std::string Urgent;
};
