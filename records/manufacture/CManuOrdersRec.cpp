#include "records/manufacture/CManuOrdersRec.h"

const RecordLayout& CManuOrdersRec::Layout() {
  using R = CManuOrdersRec;
  static const RecordLayout layout("ManuOrders", {
      {&R::IDKey, "IDKey"},
      {&R::MOCode, "MOCode"},
      {&R::InvCode, "InvCode"},
      {&R::Qty, "Qty"},
      {&R::RecvQty, "RecvQty"},
      {&R::BadQty, "BadQty"},
      {&R::ProcessCode, "ProcessCode"},
      {&R::SubLabel1, "SubLabel1"},
      {&R::SubLabel2, "SubLabel2"},
      {&R::SubLabel3, "SubLabel3"},
      {&R::PlanLaborHour, "PlanLaborHour"},
      {&R::PlanLaborCost, "PlanLaborCost"},
      {&R::RealLaborHour, "RealLaborHour"},
      {&R::RealLaborCost, "RealLaborCost"},
      {&R::Memo1, "Memo1"},
      {&R::Color, "Color"},
      {&R::Strength, "Strength"},
      {&R::Sizes, "Sizes"},
      {&R::AUnit, "AUnit"},
      {&R::AQty, "AQty"},
      {&R::FreeA, "FreeA"},
      {&R::FreeB, "FreeB"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
