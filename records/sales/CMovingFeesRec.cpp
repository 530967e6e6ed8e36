#include "records/sales/CMovingFeesRec.h"

const RecordLayout& CMovingFeesRec::Layout() {
  using R = CMovingFeesRec;
  static const RecordLayout layout("MovingFees", {
      {&R::IDKey, "IDKey"},
      {&R::MFCode, "MFCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::InvCode, "InvCode"},
      {&R::Qty, "Qty"},
      {&R::UnitPrice, "UnitPrice"},
      {&R::SumPrice, "SumPrice"},
      {&R::Discount, "Discount"},
      {&R::UnitFee, "UnitFee"},
      {&R::SumFee, "SumFee"},
      {&R::Memo1, "Memo1"},
      {&R::Batch, "Batch"},
      {&R::Color, "Color"},
      {&R::Strength, "Strength"},
      {&R::Sizes, "Sizes"},
      {&R::WhCode, "WhCode"},
      {&R::AUnit, "AUnit"},
      {&R::AQty, "AQty"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
