#include "records/purchase/CPurPayablesRec.h"

const RecordLayout& CPurPayablesRec::Layout() {
  using R = CPurPayablesRec;
  static const RecordLayout layout("PurPayables", {
      {&R::IDKey, "IDKey"},
      {&R::PPCode, "PPCode"},
      {&R::InvCode, "InvCode"},
      {&R::ReturnFlag, "ReturnFlag"},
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
      {&R::OrigTotal1, "OrigTotal1"},
      {&R::NatTotal1, "NatTotal1"},
      {&R::DebitHead, "DebitHead"},
      {&R::TaxHead, "TaxHead"},
      {&R::SignDate, "SignDate"},
      {&R::ProducerCode, "ProducerCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
