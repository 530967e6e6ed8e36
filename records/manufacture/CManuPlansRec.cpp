#include "records/manufacture/CManuPlansRec.h"

const RecordLayout& CManuPlansRec::Layout() {
  using R = CManuPlansRec;
  static const RecordLayout layout("ManuPlans", {
      {&R::IDKey, "IDKey"},
      {&R::MPCode, "MPCode"},
      {&R::InvCode, "InvCode"},
      {&R::ProjectCode, "ProjectCode"},
      {&R::Unit, "Unit"},
      {&R::Qty, "Qty"},
      {&R::StartDate1, "StartDate1"},
      {&R::FinishDate, "FinishDate"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
