/*
 * Maps a shipment header onto the 19 columns of table ShippingInfo, using one shared layout.
 */
#include "records/sales/CShippingInfoRec.h"

const RecordLayout& CShippingInfoRec::Layout() {
  using R = CShippingInfoRec;
  // Status is bound as a std::string, not as the int32_t of the other headers such as SaleQuote,
  // so code that compares it with a number won't compile.
  static const RecordLayout layout("ShippingInfo", {
      {&R::ShipInfoCode, "ShipInfoCode"},
      {&R::CompCode, "CompCode"},
      {&R::DepCode, "DepCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::ShipCode, "ShipCode"},
      {&R::ShipDate, "ShipDate"},
      {&R::ShipNum, "ShipNum"},
      {&R::ShipAddress, "ShipAddress"},
      {&R::ShipExpense, "ShipExpense"},
      {&R::ArriveDate, "ArriveDate"},
      {&R::Memo, "Memo"},
      {&R::Driver, "Driver"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Maker, "Maker"},
      {&R::Verifier, "Verifier"},
      {&R::Changer, "Changer"},
      {&R::Status, "Status"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
