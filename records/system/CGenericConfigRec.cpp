#include "records/system/CGenericConfigRec.h"

const RecordLayout& CGenericConfigRec::Layout() {
  using R = CGenericConfigRec;
  static const RecordLayout layout("GenericConfig", {
      {&R::mainid, "mainid"},
      {&R::subid, "subid"},
      {&R::content, "content"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
