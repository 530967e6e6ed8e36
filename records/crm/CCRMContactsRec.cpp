#include "records/crm/CCRMContactsRec.h"

const RecordLayout& CCRMContactsRec::Layout() {
  using R = CCRMContactsRec;
  static const RecordLayout layout("CRMContacts", {
      {&R::IDKey, "IDKey"},
      {&R::ContCode, "ContCode"},
      {&R::ContLog, "ContLog"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
