#include "records/stock/CCheckVouchRec.h"

const RecordLayout& CCheckVouchRec::Layout() {
  using R = CCheckVouchRec;
  static const RecordLayout layout("CheckVouch", {
      {&R::CVCode, "CVCode"},
      {&R::CompCode, "CompCode"},
      {&R::DepCode, "DepCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::RICode, "RICode"},
      {&R::ROCode, "ROCode"},
      {&R::WhCode, "WhCode"},
      {&R::Batch, "Batch"},
      {&R::Memo, "Memo"},
      {&R::Accounter, "Accounter"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Maker, "Maker"},
      {&R::Verifier, "Verifier"},
      {&R::Changer, "Changer"},
      {&R::Status, "Status"},
      {&R::InitialFlag, "InitialFlag"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
