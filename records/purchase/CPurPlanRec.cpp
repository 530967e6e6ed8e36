#include "records/purchase/CPurPlanRec.h"

const RecordLayout& CPurPlanRec::Layout() {
  using R = CPurPlanRec;
  static const RecordLayout layout("PurPlan", {
      {&R::PPCode, "PPCode"},
      {&R::Period, "Period"},
      {&R::CompCode, "CompCode"},
      {&R::DepCode, "DepCode"},
      {&R::StartDate, "StartDate"},
      {&R::EndDate, "EndDate"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Maker, "Maker"},
      {&R::Verifier, "Verifier"},
      {&R::Changer, "Changer"},
      {&R::ReferFlag, "ReferFlag"},
      {&R::Status, "Status"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
