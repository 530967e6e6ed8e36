#include "records/purchase/CPurBillsRec.h"

const RecordLayout& CPurBillsRec::Layout() {
  using R = CPurBillsRec;
  static const RecordLayout layout("PurBills", {
      {&R::IDKey, "IDKey"},
      {&R::PBCode, "PBCode"},
      {&R::InvCode, "InvCode"},
      {&R::InDate, "InDate"},
      {&R::Qty, "Qty"},
      {&R::OrigCost, "OrigCost"},
      {&R::OrigMoney, "OrigMoney"},
      {&R::OrigTaxPrice, "OrigTaxPrice"},
      {&R::OrigSum, "OrigSum"},
      {&R::NatCost, "NatCost"},
      {&R::NatMoney, "NatMoney"},
      {&R::NatTaxPrice, "NatTaxPrice"},
      {&R::NatSum, "NatSum"},
      {&R::ExMoney, "ExMoney"},
      {&R::LostQty, "LostQty"},
      {&R::LostMoney, "LostMoney"},
      {&R::NLostQty, "NLostQty"},
      {&R::NLostMoney, "NLostMoney"},
      {&R::OrigTotal, "OrigTotal"},
      {&R::NatTotal, "NatTotal"},
      {&R::DebitHead, "DebitHead"},
      {&R::TaxHead, "TaxHead"},
      {&R::SignDate, "SignDate"},
      {&R::Color, "Color"},
      {&R::Strength, "Strength"},
      {&R::Sizes, "Sizes"},
      {&R::ProducerCode, "ProducerCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
