#include "records/office/COAEverythingsRec.h"

const RecordLayout& COAEverythingsRec::Layout() {
  using R = COAEverythingsRec;
  static const RecordLayout layout("OAEverythings", {
      {&R::IDKey, "IDKey"},
      {&R::EveryCode, "EveryCode"},
      {&R::EveryLog, "EveryLog"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
