#include "records/stock/CCurrentStockMonthRec.h"

const RecordLayout& CCurrentStockMonthRec::Layout() {
  using R = CCurrentStockMonthRec;
  static const RecordLayout layout("CurrentStockMonth", {
      {&R::Month, "Month"},
      {&R::WhCode, "WhCode"},
      {&R::InvCode, "InvCode"},
      {&R::InitialQty, "InitialQty"},
      {&R::InitialMoney, "InitialMoney"},
      {&R::InQty, "InQty"},
      {&R::InMoney, "InMoney"},
      {&R::OutQty, "OutQty"},
      {&R::OutMoney, "OutMoney"},
      {&R::EndQty, "EndQty"},
      {&R::EndMoney, "EndMoney"},
      {&R::OtherQty, "OtherQty"},
      {&R::OtherMoney, "OtherMoney"},
      {&R::Maker, "Maker"},
      {&R::Verifer, "Verifer"},
      {&R::Changer, "Changer"},
      {&R::Status, "Status"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
