/*
 * Ties a manufacturing type's fields to table ManuType, with CompCode third, after the name, not
 * second.
 */
#include "records/base/CManuTypeRec.h"

const RecordLayout& CManuTypeRec::Layout() {
  using R = CManuTypeRec;
  static const RecordLayout layout("ManuType", {
      {&R::ManuType, "ManuType"},
      {&R::ManuName, "ManuName"},
      {&R::CompCode, "CompCode"},
      {&R::Deflt, "Deflt"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
