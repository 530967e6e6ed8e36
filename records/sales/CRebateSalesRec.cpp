#include "records/sales/CRebateSalesRec.h"

const RecordLayout& CRebateSalesRec::Layout() {
  using R = CRebateSalesRec;
  static const RecordLayout layout("RebateSales", {
      {&R::IDKey, "IDKey"},
      {&R::RSCode, "RSCode"},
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
