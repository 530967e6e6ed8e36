/*
 * Maps a line of a sales receivable onto the 29 columns of table SaleReceivables, with one layout
 * that is built on first use and then reused.
 */
#include "records/sales/CSaleReceivablesRec.h"

const RecordLayout& CSaleReceivablesRec::Layout() {
  using R = CSaleReceivablesRec;
  // Discount and money sum end in 1 here (OrigDiscount1, NatMoneySum1), while SaleBills has them
  // without the digit, so pairs can't be copied between the two lists unchanged. InvCode also
  // comes before WhCode here.
  static const RecordLayout layout("SaleReceivables", {
      {&R::IDKey, "IDKey"},
      {&R::SRCode, "SRCode"},
      {&R::InvCode, "InvCode"},
      {&R::WhCode, "WhCode"},
      {&R::ReturnFlag, "ReturnFlag"},
      {&R::QuotedPrice, "QuotedPrice"},
      {&R::Qty, "Qty"},
      {&R::OrigUnitPrice, "OrigUnitPrice"},
      {&R::OrigTaxUnitPrice, "OrigTaxUnitPrice"},
      {&R::OrigMoney, "OrigMoney"},
      {&R::OrigTax, "OrigTax"},
      {&R::OrigSum, "OrigSum"},
      {&R::OrigDiscount1, "OrigDiscount1"},
      {&R::OrigMoneySum1, "OrigMoneySum1"},
      {&R::NatUnitPrice, "NatUnitPrice"},
      {&R::NatTaxUnitPrice, "NatTaxUnitPrice"},
      {&R::NatMoney, "NatMoney"},
      {&R::NatTax, "NatTax"},
      {&R::NatSum, "NatSum"},
      {&R::NatDiscount1, "NatDiscount1"},
      {&R::NatMoneySum1, "NatMoneySum1"},
      {&R::IncomeSub, "IncomeSub"},
      {&R::TaxSub, "TaxSub"},
      {&R::SignDate, "SignDate"},
      {&R::Memo1, "Memo1"},
      {&R::Batch1, "Batch1"},
      {&R::Batch2, "Batch2"},
      {&R::ProducerCode, "ProducerCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
