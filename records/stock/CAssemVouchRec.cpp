#include "records/stock/CAssemVouchRec.h"

const RecordLayout& CAssemVouchRec::Layout() {
  using R = CAssemVouchRec;
  static const RecordLayout layout("AssemVouch", {
      {&R::ASVCode, "ASVCode"},
      {&R::VouchType, "VouchType"},
      {&R::PSCode, "PSCode"},
      {&R::CompCode, "CompCode"},
      {&R::DepCode, "DepCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::RICode, "RICode"},
      {&R::ROCode, "ROCode"},
      {&R::Expense, "Expense"},
      {&R::Memo, "Memo"},
      {&R::Accounter, "Accounter"},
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
