#pragma once
// A customer feedback, keyed by FeedCode; its two line tables carry the same FeedCode.
// Table CRMFeedback, code "64".
#include <string>
#include <vector>

#include "records/crm/CustomerDocumentRecord.h"

class CCRMFeedbackRec : public CustomerDocumentRecord<CCRMFeedbackRec> {
 public:
  static constexpr const char* kTable = "CRMFeedback";
  static std::vector<ColumnBinding> OwnKey() { return {{&CCRMFeedbackRec::FeedCode, "FeedCode"}}; }
  static std::vector<ColumnBinding> OwnSubject() {
    using R = CCRMFeedbackRec;
    return {
        {&R::FeedSubject, "FeedSubject"},
        {&R::RelatedDoc, "RelatedDoc"},
    };
  }

  std::string FeedCode;
  std::string FeedSubject;
  std::string RelatedDoc;
};
