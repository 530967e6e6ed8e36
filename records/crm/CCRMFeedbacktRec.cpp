#include "records/crm/CCRMFeedbacktRec.h"

const RecordLayout& CCRMFeedbacktRec::Layout() {
  using R = CCRMFeedbacktRec;
  static const RecordLayout layout("CRMFeedbackt", {
      {&R::IDKey, "IDKey"},
      {&R::FeedCode, "FeedCode"},
      {&R::ExecuteLog, "ExecuteLog"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
