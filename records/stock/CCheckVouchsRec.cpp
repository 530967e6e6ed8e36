#include "records/stock/CCheckVouchsRec.h"

const RecordLayout& CCheckVouchsRec::Layout() {
  using R = CCheckVouchsRec;
  static const RecordLayout layout("CheckVouchs", {
      {&R::IDKey, "IDKey"},
      {&R::CVCode, "CVCode"},
      {&R::InvCode, "InvCode"},
      {&R::RIKey, "RIKey"},
      {&R::Qty, "Qty"},
      {&R::CQty, "CQty"},
      {&R::BadQty, "BadQty"},
      {&R::CBadQty, "CBadQty"},
      {&R::InitialQty, "InitialQty"},
      {&R::CInitialQty, "CInitialQty"},
      {&R::Batch1, "Batch1"},
      {&R::Reason, "Reason"},
      {&R::ValidDate, "ValidDate"},
      {&R::SalePrice, "SalePrice"},
      {&R::RefCost, "RefCost"},
      {&R::RefPrice, "RefPrice"},
      {&R::LeastPrice, "LeastPrice"},
      {&R::Color, "Color"},
      {&R::Strength, "Strength"},
      {&R::Sizes, "Sizes"},
      {&R::Position, "Position"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
