#include "records/crm/CCRMFeedbacksRec.h"

const RecordLayout& CCRMFeedbacksRec::Layout() {
  using R = CCRMFeedbacksRec;
  static const RecordLayout layout("CRMFeedbacks", {
      {&R::IDKey, "IDKey"},
      {&R::FeedCode, "FeedCode"},
      {&R::FeedLog, "FeedLog"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
