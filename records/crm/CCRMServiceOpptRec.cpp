#include "records/crm/CCRMServiceOpptRec.h"

const RecordLayout& CCRMServiceOpptRec::Layout() {
  using R = CCRMServiceOpptRec;
  static const RecordLayout layout("CRMServiceOppt", {
      {&R::IDKey, "IDKey"},
      {&R::OppCode, "OppCode"},
      {&R::ExecuteLog, "ExecuteLog"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
