#include "records/manufacture/CManuTotalRec.h"

const RecordLayout& CManuTotalRec::Layout() {
  using R = CManuTotalRec;
  static const RecordLayout layout("ManuTotal", {
      {&R::MTCode, "MTCode"},
      {&R::VouchType, "VouchType"},
      {&R::ManuType, "ManuType"},
      {&R::BusType, "BusType"},
      {&R::InvCode, "InvCode"},
      {&R::Qty, "Qty"},
      {&R::MaterialCost, "MaterialCost"},
      {&R::MakingCost, "MakingCost"},
      {&R::OtherCost, "OtherCost"},
      {&R::TotalCost, "TotalCost"},
      {&R::ProcessCode, "ProcessCode"},
      {&R::WhCode, "WhCode"},
      {&R::ExtCode, "ExtCode"},
      {&R::MOCode, "MOCode"},
      {&R::QCCode, "QCCode"},
      {&R::RDRCodeIn, "RDRCodeIn"},
      {&R::RDRCodeOut, "RDRCodeOut"},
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
