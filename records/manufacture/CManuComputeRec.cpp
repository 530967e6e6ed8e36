#include "records/manufacture/CManuComputeRec.h"

const RecordLayout& CManuComputeRec::Layout() {
  using R = CManuComputeRec;
  static const RecordLayout layout("ManuCompute", {
      {&R::Levela, "Levela"},
      {&R::InvCode, "InvCode"},
      {&R::Qty, "Qty"},
      {&R::EnterDate, "EnterDate"},
      {&R::CompCode, "CompCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
