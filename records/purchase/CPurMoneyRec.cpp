#include "records/purchase/CPurMoneyRec.h"

const RecordLayout& CPurMoneyRec::Layout() {
  using R = CPurMoneyRec;
  static const RecordLayout layout("PurMoney", {
      {&R::PMCode, "PMCode"},
      {&R::VouchType, "VouchType"},
      {&R::BusType, "BusType"},
      {&R::PurType, "PurType"},
      {&R::ExtCode, "ExtCode"},
      {&R::VenCode, "VenCode"},
      {&R::CompCode, "CompCode"},
      {&R::DepCode, "DepCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::ExchName, "ExchName"},
      {&R::ExchRate, "ExchRate"},
      {&R::TaxRate, "TaxRate"},
      {&R::Memo, "Memo"},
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
