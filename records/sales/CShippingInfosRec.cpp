/*
 * Maps a shipment line onto table ShippingInfos, with ShipInfoCode naming its header and SDCode
 * the document it carries.
 */
#include "records/sales/CShippingInfosRec.h"

const RecordLayout& CShippingInfosRec::Layout() {
  using R = CShippingInfosRec;
  static const RecordLayout layout("ShippingInfos", {
      {&R::IDKey, "IDKey"},
      {&R::ShipInfoCode, "ShipInfoCode"},
      {&R::VouchType, "VouchType"},
      {&R::SDCode, "SDCode"},
      {&R::Memo1, "Memo1"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
