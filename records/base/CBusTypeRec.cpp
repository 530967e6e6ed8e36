#include "records/base/CBusTypeRec.h"

const RecordLayout& CBusTypeRec::Layout() {
  using R = CBusTypeRec;
  static const RecordLayout layout("BusType", {
      {&R::BusType, "BusType"},
      {&R::CompCode, "CompCode"},
      {&R::BusName, "BusName"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
