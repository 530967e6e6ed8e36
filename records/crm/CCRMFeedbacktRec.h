#pragma once
// Written by tools/gen_catalog.py from records/tables.json; edit the list, not this file.
// An execution log line of a customer feedback (CRMFeedback by FeedCode); ExecuteLog has no width.
// Table CRMFeedbackt, code "109".
#include <cstdint>
#include <string>

#include "records/RecordPattern.h"

class CCRMFeedbacktRec : public CRecord<CCRMFeedbacktRec> {
 public:
  static const RecordLayout& Layout();

  std::string IDKey;
  std::string FeedCode;
  std::string ExecuteLog;
  std::string updatetime;
};
