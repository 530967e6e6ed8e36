#include "records/manufacture/CManuOrderRec.h"

const RecordLayout& CManuOrderRec::Layout() {
  using R = CManuOrderRec;
  static const RecordLayout layout("ManuOrder", {
      {&R::MOCode, "MOCode"},
      {&R::ManuType, "ManuType"},
      {&R::BusType, "BusType"},
      {&R::ExtCode, "ExtCode"},
      {&R::DepCode, "DepCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::Memo, "Memo"},
      {&R::Period, "Period"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::StartDate, "StartDate"},
      {&R::FinishDate, "FinishDate"},
      {&R::Maker, "Maker"},
      {&R::Verifier, "Verifier"},
      {&R::Changer, "Changer"},
      {&R::Status, "Status"},
      {&R::DefineA, "DefineA"},
      {&R::DefineB, "DefineB"},
      {&R::CompCode, "CompCode"},
      {&R::ReferFlag, "ReferFlag"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
