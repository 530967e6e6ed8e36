#include "records/hr/CHRRewPunRec.h"

const RecordLayout& CHRRewPunRec::Layout() {
  using R = CHRRewPunRec;
  static const RecordLayout layout("HRRewPun", {
      {&R::IDKey, "IDKey"},
      {&R::PersonCode, "PersonCode"},
      {&R::CompCode, "CompCode"},
      {&R::sFlag, "sFlag"},
      {&R::sStateFlag, "sStateFlag"},
      {&R::sName, "sName"},
      {&R::sContent, "sContent"},
      {&R::sReason, "sReason"},
      {&R::sApprover, "sApprover"},
      {&R::sApproveDept, "sApproveDept"},
      {&R::sApproveTime, "sApproveTime"},
      {&R::sEffectTime, "sEffectTime"},
      {&R::sMemo, "sMemo"},
      {&R::sCancelTime, "sCancelTime"},
      {&R::sCancelReason, "sCancelReason"},
      {&R::sOperator, "sOperator"},
      {&R::sOperateTime, "sOperateTime"},
      {&R::sMoney, "sMoney"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
