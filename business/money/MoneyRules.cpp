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

  rules.AddLineRemover("85", VoucherLineRemover(&UndoBankJournalLine));
  rules.AddLineRemover("92", VoucherLineRemover(&UndoCashJournalLine));
  rules.AddLineRemover("26", VoucherLineRemover(&UndoSaleBillLine));
  rules.AddLineRemover("16", VoucherLineRemover(&UndoPurBillLine));
  rules.AddLineRemover("78", VoucherLineRemover(&UndoSaleMoneyLine));
  rules.AddLineRemover("74", VoucherLineRemover(&UndoPurMoneyLine));
  rules.AddLineRemover("80", VoucherLineRemover(&UndoSaleReceivableLine));
  rules.AddLineRemover("82", VoucherLineRemover(&UndoPurPayableLine));
  rules.AddLineRemover("312", VoucherLineRemover(&UndoSalePostLine));
}
