#pragma once
// A feedback log line of a customer feedback (CRMFeedback by FeedCode); FeedLog has no width.
// Table CRMFeedbacks, code "108".
#include <string>

#include "records/RecordPattern.h"

class CCRMFeedbacksRec : public CRecord<CCRMFeedbacksRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string FeedCode;
  std::string FeedLog;
  std::string updatetime;
};
