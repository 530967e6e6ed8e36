#include "records/purchase/CPurPlansRec.h"

const RecordLayout& CPurPlansRec::Layout() {
  using R = CPurPlansRec;
  static const RecordLayout layout("PurPlans", {
      {&R::IDKey, "IDKey"},
      {&R::PPCode, "PPCode"},
      {&R::InvCode, "InvCode"},
      {&R::Unit, "Unit"},
      {&R::Qty, "Qty"},
      {&R::Price, "Price"},
      {&R::ArriDate, "ArriDate"},
      {&R::Purchaser, "Purchaser"},
      {&R::ProducerCode, "ProducerCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
