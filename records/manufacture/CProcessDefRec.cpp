#include "records/manufacture/CProcessDefRec.h"

const RecordLayout& CProcessDefRec::Layout() {
  using R = CProcessDefRec;
  static const RecordLayout layout("ProcessDef", {
      {&R::ProcessCode, "ProcessCode"},
      {&R::CompCode, "CompCode"},
      {&R::ProcessName, "ProcessName"},
      {&R::DepCode, "DepCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::Prop, "Prop"},
      {&R::Memo, "Memo"},
      {&R::NeedTime, "NeedTime"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
