#include "records/purchase/CPurOrderRec.h"

const RecordLayout& CPurOrderRec::Layout() {
  using R = CPurOrderRec;
  static const RecordLayout layout("PurOrder", {
      {&R::POCode, "POCode"},
      {&R::PurType, "PurType"},
      {&R::BusType, "BusType"},
      {&R::ExtCode, "ExtCode"},
      {&R::ContactPerson, "ContactPerson"},
      {&R::VenCode, "VenCode"},
      {&R::CompCode, "CompCode"},
      {&R::DepCode, "DepCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::ShipCode, "ShipCode"},
      {&R::ShipAddress, "ShipAddress"},
      {&R::ShipCost, "ShipCost"},
      {&R::PayCode, "PayCode"},
      {&R::ExchName, "ExchName"},
      {&R::ExchRate, "ExchRate"},
      {&R::TaxRate, "TaxRate"},
      {&R::Deposit, "Deposit"},
      {&R::Memo, "Memo"},
      {&R::Period, "Period"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::ArriDate, "ArriDate"},
      {&R::Maker, "Maker"},
      {&R::Verifier, "Verifier"},
      {&R::Changer, "Changer"},
      {&R::Status, "Status"},
      {&R::Inside, "Inside"},
      {&R::CanReturn, "CanReturn"},
      {&R::DocCode, "DocCode"},
      {&R::POTotal, "POTotal"},
      {&R::ReferFlag, "ReferFlag"},
      {&R::DefineA, "DefineA"},
      {&R::DefineB, "DefineB"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
