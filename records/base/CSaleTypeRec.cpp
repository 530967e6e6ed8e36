/*
 * Ties a sale type's fields to table SaleType, where the first column has the table's own name.
 */
#include "records/base/CSaleTypeRec.h"

const RecordLayout& CSaleTypeRec::Layout() {
  using R = CSaleTypeRec;
  static const RecordLayout layout("SaleType", {
      {&R::SaleType, "SaleType"},
      {&R::CompCode, "CompCode"},
      {&R::SaleName, "SaleName"},
      {&R::Deflt, "Deflt"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
