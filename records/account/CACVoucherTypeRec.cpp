/*
 * Describes the ACVoucherType table once, on the first call, and hands the same object to later
 * callers.
 */
#include "records/account/CACVoucherTypeRec.h"

const RecordLayout& CACVoucherTypeRec::Layout() {
  using R = CACVoucherTypeRec;
  static const RecordLayout layout("ACVoucherType", {
      {&R::ACVType, "ACVType"},
      {&R::CompCode, "CompCode"},
      {&R::ACVName, "ACVName"},
      {&R::ACVText, "ACVText"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
