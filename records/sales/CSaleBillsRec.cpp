/*
 * Binds the fields of an invoice line to the columns of table SaleBills, through a layout that is
 * built once and then shared by every caller.
 */
#include "records/sales/CSaleBillsRec.h"

const RecordLayout& CSaleBillsRec::Layout() {
  using R = CSaleBillsRec;
  // Each of the 31 pairs joins a member pointer to a column name; the compiler checks the pointer
  // but not the text, so a misspelt name still builds. Batch1 is an int32_t, while Batch2 is a
  // string.
  static const RecordLayout layout("SaleBills", {
      {&R::IDKey, "IDKey"},
      {&R::SBCode, "SBCode"},
      {&R::WhCode, "WhCode"},
      {&R::InvCode, "InvCode"},
      {&R::QuotedPrice, "QuotedPrice"},
      {&R::Qty, "Qty"},
      {&R::OrigUnitPrice, "OrigUnitPrice"},
      {&R::OrigTaxUnitPrice, "OrigTaxUnitPrice"},
      {&R::OrigMoney, "OrigMoney"},
      {&R::OrigTax, "OrigTax"},
      {&R::OrigSum, "OrigSum"},
      {&R::OrigDiscount, "OrigDiscount"},
      {&R::OrigMoneySum, "OrigMoneySum"},
      {&R::NatUnitPrice, "NatUnitPrice"},
      {&R::NatTaxUnitPrice, "NatTaxUnitPrice"},
      {&R::NatMoney, "NatMoney"},
      {&R::NatTax, "NatTax"},
      {&R::NatSum, "NatSum"},
      {&R::NatDiscount, "NatDiscount"},
      {&R::NatMoneySum, "NatMoneySum"},
      {&R::IncomeSub, "IncomeSub"},
      {&R::TaxSub, "TaxSub"},
      {&R::SignDate, "SignDate"},
      {&R::Memo1, "Memo1"},
      {&R::Batch1, "Batch1"},
      {&R::Batch2, "Batch2"},
      {&R::Color, "Color"},
      {&R::Strength, "Strength"},
      {&R::Sizes, "Sizes"},
      {&R::ProducerCode, "ProducerCode"},
      {&R::updatetime, "updatetime"},
  });
  return layout;
}
