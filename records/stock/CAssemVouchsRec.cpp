#include "records/stock/CAssemVouchsRec.h"

const RecordLayout& CAssemVouchsRec::Layout() {
  using R = CAssemVouchsRec;
  static const RecordLayout layout("AssemVouchs", {
      {&R::IDKey, "IDKey"},
      {&R::ASVCode, "ASVCode"},
      {&R::Type, "Type"},
      {&R::WhCode, "WhCode"},
      {&R::InvCode, "InvCode"},
      {&R::RIKey, "RIKey"},
      {&R::Qty, "Qty"},
      {&R::ACost, "ACost"},
      {&R::APrice, "APrice"},
      {&R::PCost, "PCost"},
      {&R::PPrice, "PPrice"},
      {&R::Batch, "Batch"},
      {&R::Color, "Color"},
      {&R::Strength, "Strength"},
      {&R::Sizes, "Sizes"},
      {&R::ValidDate, "ValidDate"},
      {&R::Position, "Position"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
