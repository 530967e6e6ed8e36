/*
 * Ties the members of a voucher line to the columns of ACVouchers in a layout built on first use.
 */
#include "records/account/CACVouchersRec.h"

const RecordLayout& CACVouchersRec::Layout() {
  using R = CACVouchersRec;
  // There is no CompCode here; the company of a line is found through the ACVoucher row with its
  // ACVCode.
  static const RecordLayout layout("ACVouchers", {
      {&R::IDKey, "IDKey"},
      {&R::ACVCode, "ACVCode"},
      {&R::Description, "Description"},
      {&R::AccountCode, "AccountCode"},
      {&R::AccountContra, "AccountContra"},
      {&R::CheckCode, "CheckCode"},
      {&R::DepCode, "DepCode"},
      {&R::CusCode, "CusCode"},
      {&R::VenCode, "VenCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::Dr, "Dr"},
      {&R::Cr, "Cr"},
      {&R::RecordFlag, "RecordFlag"},
      {&R::Memo1, "Memo1"},
      {&R::ExchName, "ExchName"},
      {&R::ExchRate, "ExchRate"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
