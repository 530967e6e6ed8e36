#include "records/sales/CPriceChangesRec.h"

const RecordLayout& CPriceChangesRec::Layout() {
  using R = CPriceChangesRec;
  static const RecordLayout layout("PriceChanges", {
      {&R::IDKey, "IDKey"},
      {&R::PCCode, "PCCode"},
      {&R::InvCode, "InvCode"},
      {&R::SalePrice1, "SalePrice1"},
      {&R::SalePrice2, "SalePrice2"},
      {&R::SalePrice3, "SalePrice3"},
      {&R::SalePrice4, "SalePrice4"},
      {&R::SalePrice5, "SalePrice5"},
      {&R::SalePrice, "SalePrice"},
      {&R::RefCost, "RefCost"},
      {&R::RefPrice, "RefPrice"},
      {&R::LeastPrice, "LeastPrice"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
