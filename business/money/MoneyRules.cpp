/*
 * Ties the money postings to the table rules: the code of each line table gets the function that
 * posts one written line, and each undo function is registered to take the lines of a voucher
 * back. Posting and undo belong together, since a line posted without its undo would stay in the
 * balances after its voucher is gone.
 */
#include "business/money/MoneyRules.h"

#include "business/VoucherLines.h"
#include "business/money/MoneyPosting.h"

void InstallMoneyRules(CTableRules& rules) {
  rules.Add("84", RulePhase::kAfterWrite, LinePosting(&PostBankJournalLine));
  rules.Add("91", RulePhase::kAfterWrite, LinePosting(&PostCashJournalLine));
  rules.Add("27", RulePhase::kAfterWrite, LinePosting(&PostSaleBillLine));
  rules.Add("17", RulePhase::kAfterWrite, LinePosting(&PostPurBillLine));
  rules.Add("79", RulePhase::kAfterWrite, LinePosting(&PostSaleMoneyLine));
  rules.Add("75", RulePhase::kAfterWrite, LinePosting(&PostPurMoneyLine));
  rules.Add("81", RulePhase::kAfterWrite, LinePosting(&PostSaleReceivableLine));
  rules.Add("83", RulePhase::kAfterWrite, LinePosting(&PostPurPayableLine));
  rules.Add("313", RulePhase::kAfterWrite, LinePosting(&PostSalePostLine));

  AddPostedVoucher(rules, &UndoBankJournalLine);
  AddPostedVoucher(rules, &UndoCashJournalLine);
  AddPostedVoucher(rules, &UndoSaleBillLine);
  // This and the next four vouchers post even when no header is stored; the Post functions of the
  // other four return false then.
  AddPostedVoucher(rules, &UndoPurBillLine, HeaderNeed::kPostsWithoutHeader);
  AddPostedVoucher(rules, &UndoSaleMoneyLine, HeaderNeed::kPostsWithoutHeader);
  AddPostedVoucher(rules, &UndoPurMoneyLine, HeaderNeed::kPostsWithoutHeader);
  AddPostedVoucher(rules, &UndoSaleReceivableLine, HeaderNeed::kPostsWithoutHeader);
  AddPostedVoucher(rules, &UndoPurPayableLine, HeaderNeed::kPostsWithoutHeader);
  AddPostedVoucher(rules, &UndoSalePostLine);
}
