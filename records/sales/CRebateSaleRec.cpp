#include "records/sales/CRebateSaleRec.h"

const RecordLayout& CRebateSaleRec::Layout() {
  using R = CRebateSaleRec;
  static const RecordLayout layout("RebateSale", {
      {&R::RSCode, "RSCode"},
      {&R::VouchType, "VouchType"},
      {&R::BusType, "BusType"},
      {&R::SaleType, "SaleType"},
      {&R::ExtCode, "ExtCode"},
      {&R::CusCode, "CusCode"},
      {&R::CompCode, "CompCode"},
      {&R::DepCode, "DepCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::PayCode, "PayCode"},
      {&R::TaxRateTop, "TaxRateTop"},
      {&R::RebateRateTop, "RebateRateTop"},
      {&R::MemoTop, "MemoTop"},
      {&R::SOCode, "SOCode"},
      {&R::SDCode, "SDCode"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Maker, "Maker"},
      {&R::Verifier, "Verifier"},
      {&R::Changer, "Changer"},
      {&R::Status, "Status"},
      {&R::RSTotal, "RSTotal"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
