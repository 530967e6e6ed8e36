#include "records/sales/CMovingFeeRec.h"

const RecordLayout& CMovingFeeRec::Layout() {
  using R = CMovingFeeRec;
  static const RecordLayout layout("MovingFee", {
      {&R::MFCode, "MFCode"},
      {&R::VouchType, "VouchType"},
      {&R::BusType, "BusType"},
      {&R::SaleType, "SaleType"},
      {&R::PurType, "PurType"},
      {&R::ExtCode, "ExtCode"},
      {&R::CompCode, "CompCode"},
      {&R::DepCode, "DepCode"},
      {&R::SOCode, "SOCode"},
      {&R::SDCode, "SDCode"},
      {&R::POCode, "POCode"},
      {&R::PACode, "PACode"},
      {&R::CusCode, "CusCode"},
      {&R::VenCode, "VenCode"},
      {&R::PayCode, "PayCode"},
      {&R::TaxRate, "TaxRate"},
      {&R::FeeRate, "FeeRate"},
      {&R::FeeTotal, "FeeTotal"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Maker, "Maker"},
      {&R::Verifier, "Verifier"},
      {&R::Changer, "Changer"},
      {&R::Status, "Status"},
      {&R::Memo, "Memo"},
      {&R::ShippingInfo, "ShippingInfo"},
      {&R::UpDown, "UpDown"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
