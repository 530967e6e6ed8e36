#include "records/purchase/CQualityCheckRec.h"

const RecordLayout& CQualityCheckRec::Layout() {
  using R = CQualityCheckRec;
  static const RecordLayout layout("QualityCheck", {
      {&R::QCCode, "QCCode"},
      {&R::VouchType, "VouchType"},
      {&R::BusType, "BusType"},
      {&R::ExtCode, "ExtCode"},
      {&R::POCode, "POCode"},
      {&R::MOCode, "MOCode"},
      {&R::QRCode, "QRCode"},
      {&R::VenCode, "VenCode"},
      {&R::CompCode, "CompCode"},
      {&R::DepCode, "DepCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::MotorCode, "MotorCode"},
      {&R::QVDate, "QVDate"},
      {&R::Memo, "Memo"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Maker, "Maker"},
      {&R::Verifier, "Verifier"},
      {&R::Changer, "Changer"},
      {&R::Qualifier, "Qualifier"},
      {&R::Status, "Status"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
