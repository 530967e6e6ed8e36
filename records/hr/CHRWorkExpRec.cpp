#include "records/hr/CHRWorkExpRec.h"

const RecordLayout& CHRWorkExpRec::Layout() {
  using R = CHRWorkExpRec;
  static const RecordLayout layout("HRWorkExp", {
      {&R::IDKey, "IDKey"},
      {&R::PersonCode, "PersonCode"},
      {&R::CompCode, "CompCode"},
      {&R::sBeginDate, "sBeginDate"},
      {&R::sEndDate, "sEndDate"},
      {&R::sWorkCorp, "sWorkCorp"},
      {&R::sTitle, "sTitle"},
      {&R::sDept, "sDept"},
      {&R::sRank, "sRank"},
      {&R::sMemo, "sMemo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
