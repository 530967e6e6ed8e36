#include "records/purchase/CPurPayableRec.h"

const RecordLayout& CPurPayableRec::Layout() {
  using R = CPurPayableRec;
  static const RecordLayout layout("PurPayable", {
      {&R::PPCode, "PPCode"},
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
      {&R::PPTotal, "PPTotal"},
      {&R::PPSum, "PPSum"},
      {&R::PPBill, "PPBill"},
      {&R::PPDiscount, "PPDiscount"},
      {&R::POCode, "POCode"},
      {&R::PACode, "PACode"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::PayDate, "PayDate"},
      {&R::Maker, "Maker"},
      {&R::Verifier, "Verifier"},
      {&R::Changer, "Changer"},
      {&R::ReferFlag, "ReferFlag"},
      {&R::Status, "Status"},
      {&R::ItemClass, "ItemClass"},
      {&R::ItemCode, "ItemCode"},
      {&R::HeadCode, "HeadCode"},
      {&R::DocCode, "DocCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
