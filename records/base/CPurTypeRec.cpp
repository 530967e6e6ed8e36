/*
 * Ties a purchase type's fields to table PurType, with RdCode between the name and the Deflt byte.
 */
#include "records/base/CPurTypeRec.h"

const RecordLayout& CPurTypeRec::Layout() {
  using R = CPurTypeRec;
  static const RecordLayout layout("PurType", {
      {&R::PurType, "PurType"},
      {&R::CompCode, "CompCode"},
      {&R::PurName, "PurName"},
      {&R::RdCode, "RdCode"},
      {&R::Deflt, "Deflt"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
