#include "records/manufacture/CManuIMRsRec.h"

const RecordLayout& CManuIMRsRec::Layout() {
  using R = CManuIMRsRec;
  static const RecordLayout layout("ManuIMRs", {
      {&R::IDKey, "IDKey"},
      {&R::MICode, "MICode"},
      {&R::InvCode, "InvCode"},
      {&R::ProjectCode, "ProjectCode"},
      {&R::Unit, "Unit"},
      {&R::Qty, "Qty"},
      {&R::RequireDate, "RequireDate"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
