#include "records/hr/CHRPostChangeRec.h"

const RecordLayout& CHRPostChangeRec::Layout() {
  using R = CHRPostChangeRec;
  static const RecordLayout layout("HRPostChange", {
      {&R::IDKey, "IDKey"},
      {&R::PersonCode, "PersonCode"},
      {&R::CompCode, "CompCode"},
      {&R::sChangeType, "sChangeType"},
      {&R::sPriorDeptNo, "sPriorDeptNo"},
      {&R::sPriorDept, "sPriorDept"},
      {&R::sPriorTitle, "sPriorTitle"},
      {&R::sDeptNo, "sDeptNo"},
      {&R::sDept, "sDept"},
      {&R::sTitle, "sTitle"},
      {&R::sTime, "sTime"},
      {&R::sReason, "sReason"},
      {&R::sHandleMan, "sHandleMan"},
      {&R::sMemo, "sMemo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
