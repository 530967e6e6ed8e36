#include "records/purchase/CRebatePurRec.h"

const RecordLayout& CRebatePurRec::Layout() {
  using R = CRebatePurRec;
  static const RecordLayout layout("RebatePur", {
      {&R::RPCode, "RPCode"},
      {&R::VouchType, "VouchType"},
      {&R::BusType, "BusType"},
      {&R::PurType, "PurType"},
      {&R::ExtCode, "ExtCode"},
      {&R::VenCode, "VenCode"},
      {&R::CompCode, "CompCode"},
      {&R::DepCode, "DepCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::PayCode, "PayCode"},
      {&R::TaxRateTop, "TaxRateTop"},
      {&R::RebateRateTop, "RebateRateTop"},
      {&R::MemoTop, "MemoTop"},
      {&R::POCode, "POCode"},
      {&R::PACode, "PACode"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Maker, "Maker"},
      {&R::Verifier, "Verifier"},
      {&R::Changer, "Changer"},
      {&R::Status, "Status"},
      {&R::RPTotal, "RPTotal"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
