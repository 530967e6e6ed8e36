#include "records/manufacture/CProcessDefsRec.h"

const RecordLayout& CProcessDefsRec::Layout() {
  using R = CProcessDefsRec;
  static const RecordLayout layout("ProcessDefs", {
      {&R::ProcessCode, "ProcessCode"},
      {&R::CompCode, "CompCode"},
      {&R::ProcedureCode, "ProcedureCode"},
      {&R::Note, "Note"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
