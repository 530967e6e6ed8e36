#include "records/crm/CCRMServiceOppsRec.h"

const RecordLayout& CCRMServiceOppsRec::Layout() {
  using R = CCRMServiceOppsRec;
  static const RecordLayout layout("CRMServiceOpps", {
      {&R::IDKey, "IDKey"},
      {&R::OppCode, "OppCode"},
      {&R::ServiceLog, "ServiceLog"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
