#include "records/manufacture/CManuStoreRec.h"

const RecordLayout& CManuStoreRec::Layout() {
  using R = CManuStoreRec;
  static const RecordLayout layout("ManuStore", {
      {&R::MSCode, "MSCode"},
      {&R::VouchType, "VouchType"},
      {&R::ManuType, "ManuType"},
      {&R::BusType, "BusType"},
      {&R::ExtCode, "ExtCode"},
      {&R::MOCode, "MOCode"},
      {&R::QCCode, "QCCode"},
      {&R::RDRCode, "RDRCode"},
      {&R::CompCode, "CompCode"},
      {&R::DepCode, "DepCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::Batch, "Batch"},
      {&R::Handler, "Handler"},
      {&R::Memo, "Memo"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Maker, "Maker"},
      {&R::Verifier, "Verifier"},
      {&R::Changer, "Changer"},
      {&R::Qualifier, "Qualifier"},
      {&R::Status, "Status"},
      {&R::DefineA, "DefineA"},
      {&R::DefineB, "DefineB"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
