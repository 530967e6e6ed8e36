#include "records/manufacture/CManuPlanRec.h"

const RecordLayout& CManuPlanRec::Layout() {
  using R = CManuPlanRec;
  static const RecordLayout layout("ManuPlan", {
      {&R::MPCode, "MPCode"},
      {&R::CompCode, "CompCode"},
      {&R::Period, "Period"},
      {&R::DepCode, "DepCode"},
      {&R::PlanPerson, "PlanPerson"},
      {&R::StartDate, "StartDate"},
      {&R::EndDate, "EndDate"},
      {&R::EnterDate, "EnterDate"},
      {&R::ChangeDate, "ChangeDate"},
      {&R::Maker, "Maker"},
      {&R::Verifer, "Verifer"},
      {&R::Changer, "Changer"},
      {&R::Status, "Status"},
      {&R::ReferFlag, "ReferFlag"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
