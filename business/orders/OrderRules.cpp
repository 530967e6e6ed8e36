/*
 * Connects the posting and undo functions of orders and fulfilments to the rule table. Postings
 * are tied to the codes of line tables and run after the write; undos are handed over for the
 * removal of a voucher's lines. A posting added here needs its undo as well, or removed lines
 * would leave their figures behind.
 */
#include "business/orders/OrderRules.h"

#include "business/VoucherLines.h"
#include "business/orders/Fulfilment.h"
#include "business/orders/OpenOrders.h"
#include "records/purchase/CQualityCheckRec.h"
#include "records/purchase/CQualityChecksRec.h"

namespace {

// Does nothing on purpose: it only gives VoucherLineRemover the header and line types to work
// with.
void UndoQualityCheckLine(CAccountSetDb&, const CQualityCheckRec&, const CQualityChecksRec&) {}

}  // namespace

void InstallOrderRules(CTableRules& rules) {
  rules.Add("29", RulePhase::kAfterWrite, LinePosting(&PostSaleOrderLine));
  rules.Add("19", RulePhase::kAfterWrite, LinePosting(&PostPurOrderLine));
  rules.Add("WT2", RulePhase::kAfterWrite, LinePosting(&PostWTOrderLine));
  rules.Add("61", RulePhase::kAfterWrite, LinePosting(&PostManuOrderLine));
  rules.Add("02", RulePhase::kAfterWrite, LinePosting(&PostPurArrivalLine));
  rules.Add("WT4", RulePhase::kAfterWrite, LinePosting(&PostWTArrivalLine));
  rules.Add("09", RulePhase::kAfterWrite, LinePosting(&PostSaleDispatchLine));
  rules.Add("119", RulePhase::kAfterWrite, LinePosting(&PostManuStoreLine));

  // No code is passed: the parameter types of the undo tell which voucher is meant.
  AddPostedVoucher(rules, &UndoSaleOrderLine);
  AddPostedVoucher(rules, &UndoPurOrderLine);
  AddPostedVoucher(rules, &UndoWTOrderLine);
  AddPostedVoucher(rules, &UndoManuOrderLine);
  AddPostedVoucher(rules, &UndoPurArrivalLine);
  AddPostedVoucher(rules, &UndoWTArrivalLine);
  AddPostedVoucher(rules, &UndoSaleDispatchLine);
  AddPostedVoucher(rules, &UndoManuStoreLine);
  rules.AddLineRemover("12K", VoucherLineRemover(&UndoQualityCheckLine));
}
