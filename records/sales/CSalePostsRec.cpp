/*
 * Maps a point-of-sale line onto the 25 columns of table SalePosts, using one shared layout.
 */
#include "records/sales/CSalePostsRec.h"

const RecordLayout& CSalePostsRec::Layout() {
  using R = CSalePostsRec;
  // Amounts come in the Nat group alone, with no Orig columns beside them, though the SalePost
  // header does carry ExchName and ExchRate. Batch1 is a string here, not the int32_t it is in
  // SaleBills.
  static const RecordLayout layout("SalePosts", {
      {&R::IDKey, "IDKey"},
      {&R::SPCode, "SPCode"},
      {&R::InvCode, "InvCode"},
      {&R::Qty, "Qty"},
      {&R::NatUnitPrice, "NatUnitPrice"},
      {&R::NatTaxUnitPrice, "NatTaxUnitPrice"},
      {&R::NatMoney, "NatMoney"},
      {&R::NatTax, "NatTax"},
      {&R::NatSum, "NatSum"},
      {&R::NatDiscount, "NatDiscount"},
      {&R::Batch1, "Batch1"},
      {&R::Batch2, "Batch2"},
      {&R::Memo1, "Memo1"},
      {&R::QuotedPrice, "QuotedPrice"},
      {&R::SalePrice, "SalePrice"},
      {&R::RefCost, "RefCost"},
      {&R::RefPrice, "RefPrice"},
      {&R::LeastPrice, "LeastPrice"},
      {&R::Color, "Color"},
      {&R::Strength, "Strength"},
      {&R::Sizes, "Sizes"},
      {&R::Position, "Position"},
      {&R::ValidDate, "ValidDate"},
      {&R::GiftFlag, "GiftFlag"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
