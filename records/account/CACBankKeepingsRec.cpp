#include "records/account/CACBankKeepingsRec.h"

const RecordLayout& CACBankKeepingsRec::Layout() {
  using R = CACBankKeepingsRec;
  static const RecordLayout layout("ACBankKeepings", {
      {&R::IDKey, "IDKey"},
      {&R::ABKCode, "ABKCode"},
      {&R::Description, "Description"},
      {&R::BankCode, "BankCode"},
      {&R::BankAccount, "BankAccount"},
      {&R::ExchName, "ExchName"},
      {&R::ExchRate, "ExchRate"},
      {&R::Dr, "Dr"},
      {&R::Cr, "Cr"},
      {&R::Memo, "Memo"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
