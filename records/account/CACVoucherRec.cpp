/*
 * Builds a single description of the ACVoucher table on the first call, pairing voucher header
 * members with column names, and shares it afterwards.
 */
#include "records/account/CACVoucherRec.h"

const RecordLayout& CACVoucherRec::Layout() {
  using R = CACVoucherRec;
  // The twenty pairs follow the member order of the class; a column name is plain text the
  // compiler cannot check.
  static const RecordLayout layout("ACVoucher", {
      {&R::ACVCode, "ACVCode"},
      {&R::CompCode, "CompCode"},
      {&R::VouchType, "VouchType"},
      {&R::ExtCode, "ExtCode"},
      {&R::ExtID, "ExtID"},
      {&R::Period, "Period"},
      {&R::Year, "Year"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Accountant, "Accountant"},
      {&R::Source, "Source"},
      {&R::Cashier, "Cashier"},
      {&R::Maker, "Maker"},
      {&R::Verifer, "Verifer"},
      {&R::Changer, "Changer"},
      {&R::Status, "Status"},
      {&R::Memo, "Memo"},
      {&R::BookFlag, "BookFlag"},
      {&R::Valid, "Valid"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
