/*
 * Ties a vendor class's fields to table VendorClass, with Grade as an int32_t and EndFlag as one
 * byte.
 */
#include "records/base/CVendorClassRec.h"

const RecordLayout& CVendorClassRec::Layout() {
  using R = CVendorClassRec;
  static const RecordLayout layout("VendorClass", {
      {&R::VCCode, "VCCode"},
      {&R::CompCode, "CompCode"},
      {&R::VCName, "VCName"},
      {&R::Grade, "Grade"},
      {&R::EndFlag, "EndFlag"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
