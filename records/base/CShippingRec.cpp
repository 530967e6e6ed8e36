/*
 * Ties a shipping method's fields to table Shipping, four string columns in one shared layout.
 */
#include "records/base/CShippingRec.h"

const RecordLayout& CShippingRec::Layout() {
  using R = CShippingRec;
  static const RecordLayout layout("Shipping", {
      {&R::ShipCode, "ShipCode"},
      {&R::CompCode, "CompCode"},
      {&R::ShipName, "ShipName"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
