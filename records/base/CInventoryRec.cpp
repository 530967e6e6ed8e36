/*
 * Ties an item's fields to the columns of table Inventory by 28 pairs, in the order in which the
 * class declares its members. The member pointers are of four types: string for the codes and
 * texts, double for quantities, weight and volume, and unsigned char or int32_t for the rest.
 */
#include "records/base/CInventoryRec.h"

const RecordLayout& CInventoryRec::Layout() {
  using R = CInventoryRec;
  static const RecordLayout layout("Inventory", {
      {&R::InvCode, "InvCode"},
      {&R::CompCode, "CompCode"},
      {&R::InvName, "InvName"},
      {&R::InvCCode, "InvCCode"},
      {&R::InvCusCode, "InvCusCode"},
      {&R::InvVenCode, "InvVenCode"},
      {&R::Label, "Label"},
      {&R::Model, "Model"},
      {&R::MUnit, "MUnit"},
      {&R::AUnit, "AUnit"},
      {&R::BUnit, "BUnit"},
      {&R::MQty, "MQty"},
      {&R::AQty, "AQty"},
      {&R::BQty, "BQty"},
      {&R::Weight, "Weight"},
      {&R::Volume, "Volume"},
      {&R::ReplaceItem, "ReplaceItem"},
      {&R::Sale, "Sale"},
      {&R::Purchase, "Purchase"},
      {&R::Self, "Self"},
      {&R::Comsume, "Comsume"},
      {&R::Producing, "Producing"},
      {&R::Service, "Service"},
      {&R::Accessary, "Accessary"},
      {&R::LevelNum, "LevelNum"},
      {&R::Status, "Status"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
