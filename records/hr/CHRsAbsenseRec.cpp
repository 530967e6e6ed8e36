#include "records/hr/CHRsAbsenseRec.h"

const RecordLayout& CHRsAbsenseRec::Layout() {
  using R = CHRsAbsenseRec;
  static const RecordLayout layout("HRsAbsense", {
      {&R::PersonCode, "PersonCode"},
      {&R::CompCode, "CompCode"},
      {&R::sDate, "sDate"},
      {&R::sType, "sType"},
      {&R::sTurn, "sTurn"},
      {&R::sStart, "sStart"},
      {&R::sEnd, "sEnd"},
      {&R::sHours, "sHours"},
      {&R::sMoney, "sMoney"},
      {&R::sRemark, "sRemark"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
