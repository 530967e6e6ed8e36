#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// A feedback log line of a customer feedback (CRMFeedback by FeedCode); FeedLog has no width.
// Table CRMFeedbacks, code "108".
#include <cstdint>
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
