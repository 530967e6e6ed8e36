#include "records/account/CACLocalMoneyRec.h"

const RecordLayout& CACLocalMoneyRec::Layout() {
  using R = CACLocalMoneyRec;
  static const RecordLayout layout("ACLocalMoney", {
      {&R::LocalCode, "LocalCode"},
      {&R::CompCode, "CompCode"},
      {&R::ExchName, "ExchName"},
      {&R::Money, "Money"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
