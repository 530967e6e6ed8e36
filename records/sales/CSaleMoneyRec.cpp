/*
 * Maps a header of money received onto the 20 columns of table SaleMoney through one layout built
 * on first use.
 */
#include "records/sales/CSaleMoneyRec.h"

const RecordLayout& CSaleMoneyRec::Layout() {
  using R = CSaleMoneyRec;
  // TaxRate is bound as an int32_t here, unlike the double ExchRate beside it, so it holds whole
  // numbers.
  static const RecordLayout layout("SaleMoney", {
      {&R::SMCode, "SMCode"},
      {&R::VouchType, "VouchType"},
      {&R::BusType, "BusType"},
      {&R::SaleType, "SaleType"},
      {&R::ExtCode, "ExtCode"},
      {&R::CusCode, "CusCode"},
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
