#include "records/manufacture/CProcedureDefRec.h"

const RecordLayout& CProcedureDefRec::Layout() {
  using R = CProcedureDefRec;
  static const RecordLayout layout("ProcedureDef", {
      {&R::ProcedureCode, "ProcedureCode"},
      {&R::CompCode, "CompCode"},
      {&R::ProcedureName, "ProcedureName"},
      {&R::DepCode, "DepCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::Prop, "Prop"},
      {&R::Memo, "Memo"},
      {&R::NeedTime, "NeedTime"},
      {&R::Cost, "Cost"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
