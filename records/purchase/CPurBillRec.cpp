#include "records/purchase/CPurBillRec.h"

const RecordLayout& CPurBillRec::Layout() {
  using R = CPurBillRec;
  static const RecordLayout layout("PurBill", {
      {&R::PBCode, "PBCode"},
      {&R::VouchType, "VouchType"},
      {&R::BusType, "BusType"},
      {&R::PurType, "PurType"},
      {&R::ExtCode, "ExtCode"},
      {&R::VenCode, "VenCode"},
      {&R::CompCode, "CompCode"},
      {&R::DepCode, "DepCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::PayCode, "PayCode"},
      {&R::ExchName, "ExchName"},
      {&R::ExchRate, "ExchRate"},
      {&R::TaxRate, "TaxRate"},
      {&R::Memo, "Memo"},
      {&R::POCode, "POCode"},
      {&R::PACode, "PACode"},
      {&R::SetlDate, "SetlDate"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Maker, "Maker"},
      {&R::Verifier, "Verifier"},
      {&R::Changer, "Changer"},
      {&R::Status, "Status"},
      {&R::ItemClass, "ItemClass"},
      {&R::ItemCode, "ItemCode"},
      {&R::HeadCode, "HeadCode"},
      {&R::PBTotal, "PBTotal"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
