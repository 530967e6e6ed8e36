#include "records/manufacture/CManuReportRec.h"

const RecordLayout& CManuReportRec::Layout() {
  using R = CManuReportRec;
  static const RecordLayout layout("ManuReport", {
      {&R::MRCode, "MRCode"},
      {&R::VouchType, "VouchType"},
      {&R::ManuType, "ManuType"},
      {&R::BusType, "BusType"},
      {&R::ExtCode, "ExtCode"},
      {&R::MOCode, "MOCode"},
      {&R::CompCode, "CompCode"},
      {&R::DepCode, "DepCode"},
      {&R::Batch, "Batch"},
      {&R::Memo, "Memo"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Maker, "Maker"},
      {&R::Verifier, "Verifier"},
      {&R::Changer, "Changer"},
      {&R::Status, "Status"},
      {&R::DefineA, "DefineA"},
      {&R::DefineB, "DefineB"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
