/*
 * Maps a point-of-sale voucher header onto the 24 columns of table SalePost, using one shared
 * layout.
 */
#include "records/sales/CSalePostRec.h"

const RecordLayout& CSalePostRec::Layout() {
  using R = CSalePostRec;
  // The five flags from CanReturn to StockFlag are all unsigned char fields, so two of them bound
  // to each other's column names would still compile; check each pair by eye.
  static const RecordLayout layout("SalePost", {
      {&R::SPCode, "SPCode"},
      {&R::MachineID, "MachineID"},
      {&R::SuitID, "SuitID"},
      {&R::CheckoutID, "CheckoutID"},
      {&R::CompCode, "CompCode"},
      {&R::WhCode, "WhCode"},
      {&R::CusCode, "CusCode"},
      {&R::Address, "Address"},
      {&R::Phone, "Phone"},
      {&R::PayCode, "PayCode"},
      {&R::DepCode, "DepCode"},
      {&R::ExchName, "ExchName"},
      {&R::ExchRate, "ExchRate"},
      {&R::TaxRate, "TaxRate"},
      {&R::CanReturn, "CanReturn"},
      {&R::RetFlag, "RetFlag"},
      {&R::ClearFlag, "ClearFlag"},
      {&R::SaveFlag, "SaveFlag"},
      {&R::StockFlag, "StockFlag"},
      {&R::Memo, "Memo"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Status, "Status"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
