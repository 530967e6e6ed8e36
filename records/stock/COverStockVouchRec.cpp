/*
 * Maps the overstock voucher header to table OverStockVouch through one layout built on first use.
 * The warehouse is held here and not on the lines, so a voucher covers a single WhCode.
 */
#include "records/stock/COverStockVouchRec.h"

const RecordLayout& COverStockVouchRec::Layout() {
  using R = COverStockVouchRec;
  static const RecordLayout layout("OverStockVouch", {
      {&R::OSVCode, "OSVCode"},
      {&R::CompCode, "CompCode"},
      {&R::DepCode, "DepCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::WhCode, "WhCode"},
      {&R::Memo, "Memo"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Maker, "Maker"},
      {&R::Verifier, "Verifier"},
      {&R::Changer, "Changer"},
      {&R::Accounter, "Accounter"},
      {&R::Status, "Status"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
