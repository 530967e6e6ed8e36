#include "records/hr/CHRsSuitRec.h"

const RecordLayout& CHRsSuitRec::Layout() {
  using R = CHRsSuitRec;
  static const RecordLayout layout("HRsSuit", {
      {&R::CompCode, "CompCode"},
      {&R::sSuitNo, "sSuitNo"},
      {&R::sSuitName, "sSuitName"},
      {&R::sflag, "sflag"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
