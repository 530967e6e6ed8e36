#include "records/manufacture/CManuRMRsRec.h"

const RecordLayout& CManuRMRsRec::Layout() {
  using R = CManuRMRsRec;
  static const RecordLayout layout("ManuRMRs", {
      {&R::IDKey, "IDKey"},
      {&R::MRCode, "MRCode"},
      {&R::InvCode, "InvCode"},
      {&R::ProjectCode, "ProjectCode"},
      {&R::Unit, "Unit"},
      {&R::Qty, "Qty"},
      {&R::RequireDate, "RequireDate"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
