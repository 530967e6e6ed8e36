#include "records/hr/CHRsEmplySuitRec.h"

const RecordLayout& CHRsEmplySuitRec::Layout() {
  using R = CHRsEmplySuitRec;
  static const RecordLayout layout("HRsEmplySuit", {
      {&R::PersonCode, "PersonCode"},
      {&R::CompCode, "CompCode"},
      {&R::sSuitNo, "sSuitNo"},
      {&R::sSalaryDegree, "sSalaryDegree"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
