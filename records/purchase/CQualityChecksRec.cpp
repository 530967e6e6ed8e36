#include "records/purchase/CQualityChecksRec.h"

const RecordLayout& CQualityChecksRec::Layout() {
  using R = CQualityChecksRec;
  static const RecordLayout layout("QualityChecks", {
      {&R::IDKey, "IDKey"},
      {&R::QCCode, "QCCode"},
      {&R::WhCode, "WhCode"},
      {&R::InvCode, "InvCode"},
      {&R::ExtInvCode, "ExtInvCode"},
      {&R::Qty, "Qty"},
      {&R::BadQty, "BadQty"},
      {&R::RecvQty, "RecvQty"},
      {&R::QVQty, "QVQty"},
      {&R::QVMemo, "QVMemo"},
      {&R::RetQty, "RetQty"},
      {&R::UnitCost, "UnitCost"},
      {&R::Price, "Price"},
      {&R::ExchPrice, "ExchPrice"},
      {&R::Memo1, "Memo1"},
      {&R::Batch, "Batch"},
      {&R::Color, "Color"},
      {&R::Strength, "Strength"},
      {&R::Sizes, "Sizes"},
      {&R::Position, "Position"},
      {&R::ValidDate, "ValidDate"},
      {&R::ProducerCode, "ProducerCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
