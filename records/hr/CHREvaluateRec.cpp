#include "records/hr/CHREvaluateRec.h"

const RecordLayout& CHREvaluateRec::Layout() {
  using R = CHREvaluateRec;
  static const RecordLayout layout("HREvaluate", {
      {&R::IDKey, "IDKey"},
      {&R::PersonCode, "PersonCode"},
      {&R::CompCode, "CompCode"},
      {&R::sTopicID, "sTopicID"},
      {&R::sEvaluateTopic, "sEvaluateTopic"},
      {&R::sEvaluateContent, "sEvaluateContent"},
      {&R::sEvaluateMan, "sEvaluateMan"},
      {&R::sEvaluateTime, "sEvaluateTime"},
      {&R::sEvaluateResult, "sEvaluateResult"},
      {&R::sMemo, "sMemo"},
      {&R::sOperator, "sOperator"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
