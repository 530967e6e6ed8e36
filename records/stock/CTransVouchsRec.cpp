/*
 * Maps a transfer voucher line to table TransVouchs through one shared layout. The line has no
 * warehouse of its own: TVCode leads to the header, which names both. RIKey is a string, like the
 * other keys.
 */
#include "records/stock/CTransVouchsRec.h"

const RecordLayout& CTransVouchsRec::Layout() {
  using R = CTransVouchsRec;
  static const RecordLayout layout("TransVouchs", {
      {&R::IDKey, "IDKey"},
      {&R::TVCode, "TVCode"},
      {&R::InvCode, "InvCode"},
      {&R::Qty, "Qty"},
      {&R::RIKey, "RIKey"},
      {&R::ActlCost, "ActlCost"},
      {&R::ActlPrice, "ActlPrice"},
      {&R::PlanCost, "PlanCost"},
      {&R::PlanPrice, "PlanPrice"},
      {&R::Batch, "Batch"},
      {&R::ValidDate, "ValidDate"},
      {&R::Color, "Color"},
      {&R::Strength, "Strength"},
      {&R::Sizes, "Sizes"},
      {&R::Position, "Position"},
      {&R::ProducerCode, "ProducerCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
