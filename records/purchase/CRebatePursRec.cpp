#include "records/purchase/CRebatePursRec.h"

const RecordLayout& CRebatePursRec::Layout() {
  using R = CRebatePursRec;
  static const RecordLayout layout("RebatePurs", {
      {&R::IDKey, "IDKey"},
      {&R::RPCode, "RPCode"},
      {&R::InvCode, "InvCode"},
      {&R::Qty, "Qty"},
      {&R::CostUnit, "CostUnit"},
      {&R::CostSum, "CostSum"},
      {&R::CostTotal, "CostTotal"},
      {&R::TaxRate, "TaxRate"},
      {&R::TaxSum, "TaxSum"},
      {&R::DiscountRate, "DiscountRate"},
      {&R::DiscountSum, "DiscountSum"},
      {&R::RebateUnit, "RebateUnit"},
      {&R::RebateSum, "RebateSum"},
      {&R::LostQty, "LostQty"},
      {&R::Color, "Color"},
      {&R::Strength, "Strength"},
      {&R::Sizes, "Sizes"},
      {&R::AUnit, "AUnit"},
      {&R::AQty, "AQty"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
