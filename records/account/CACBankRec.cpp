#include "records/account/CACBankRec.h"

const RecordLayout& CACBankRec::Layout() {
  using R = CACBankRec;
  static const RecordLayout layout("ACBank", {
      {&R::BankCode, "BankCode"},
      {&R::CompCode, "CompCode"},
      {&R::BankName, "BankName"},
      {&R::Contact, "Contact"},
      {&R::Phone, "Phone"},
      {&R::Address, "Address"},
      {&R::ExchName, "ExchName"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
