#include "records/account/CACBankMoneyRec.h"

const RecordLayout& CACBankMoneyRec::Layout() {
  using R = CACBankMoneyRec;
  static const RecordLayout layout("ACBankMoney", {
      {&R::BankCode, "BankCode"},
      {&R::CompCode, "CompCode"},
      {&R::ExchName, "ExchName"},
      {&R::BankAccount, "BankAccount"},
      {&R::Money, "Money"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
