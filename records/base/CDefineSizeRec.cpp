/*
 * Ties a size record's fields to table DefineSize; the third column is Sizes, in the plural.
 */
#include "records/base/CDefineSizeRec.h"

const RecordLayout& CDefineSizeRec::Layout() {
  using R = CDefineSizeRec;
  static const RecordLayout layout("DefineSize", {
      {&R::InvCode, "InvCode"},
      {&R::CompCode, "CompCode"},
      {&R::Sizes, "Sizes"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
