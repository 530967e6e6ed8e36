#include "records/manufacture/CMaterialRec.h"

const RecordLayout& CMaterialRec::Layout() {
  using R = CMaterialRec;
  static const RecordLayout layout("Material", {
      {&R::MatCode, "MatCode"},
      {&R::VouchType, "VouchType"},
      {&R::BusType, "BusType"},
      {&R::ExtCode, "ExtCode"},
      {&R::OrderCode, "OrderCode"},
      {&R::RDRCode, "RDRCode"},
      {&R::CompCode, "CompCode"},
      {&R::DepCode, "DepCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::PSPCode, "PSPCode"},
      {&R::Batch1, "Batch1"},
      {&R::Handler, "Handler"},
      {&R::Memo, "Memo"},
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
