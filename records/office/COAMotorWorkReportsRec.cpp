#include "records/office/COAMotorWorkReportsRec.h"

const RecordLayout& COAMotorWorkReportsRec::Layout() {
  using R = COAMotorWorkReportsRec;
  static const RecordLayout layout("OAMotorWorkReports", {
      {&R::IDKey, "IDKey"},
      {&R::MWRCode, "MWRCode"},
      {&R::InvName, "InvName"},
      {&R::Qty, "Qty"},
      {&R::FromPlace, "FromPlace"},
      {&R::ToPlace, "ToPlace"},
      {&R::FreeA, "FreeA"},
      {&R::FreeB, "FreeB"},
      {&R::FreeC, "FreeC"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
