#include "records/manufacture/CManuCallsRec.h"

const RecordLayout& CManuCallsRec::Layout() {
  using R = CManuCallsRec;
  static const RecordLayout layout("ManuCalls", {
      {&R::IDKey, "IDKey"},
      {&R::MCCode, "MCCode"},
      {&R::InvCode, "InvCode"},
      {&R::ProcessCode, "ProcessCode"},
      {&R::ProcedureCode, "ProcedureCode"},
      {&R::PersonCode, "PersonCode"},
      {&R::StartDate, "StartDate"},
      {&R::FinishDate, "FinishDate"},
      {&R::PlanQty, "PlanQty"},
      {&R::Qty, "Qty"},
      {&R::BadQty, "BadQty"},
      {&R::UnitCost, "UnitCost"},
      {&R::TotalCost, "TotalCost"},
      {&R::OtherCost, "OtherCost"},
      {&R::LaborHour, "LaborHour"},
      {&R::Batch1, "Batch1"},
      {&R::Memo1, "Memo1"},
      {&R::Color, "Color"},
      {&R::Strength, "Strength"},
      {&R::Sizes, "Sizes"},
      {&R::Position, "Position"},
      {&R::ValidDate, "ValidDate"},
      {&R::FreeA, "FreeA"},
      {&R::FreeB, "FreeB"},
      {&R::FreeC, "FreeC"},
      {&R::FreeD, "FreeD"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
