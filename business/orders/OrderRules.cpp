#include "business/orders/OrderRules.h"

#include "business/VoucherLines.h"
#include "business/orders/Fulfilment.h"
#include "business/orders/OpenOrders.h"
#include "records/purchase/CQualityCheckRec.h"
#include "records/purchase/CQualityChecksRec.h"

namespace {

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

  rules.AddLineRemover("28", VoucherLineRemover(&UndoSaleOrderLine));
  rules.AddLineRemover("18", VoucherLineRemover(&UndoPurOrderLine));
  rules.AddLineRemover("WT1", VoucherLineRemover(&UndoWTOrderLine));
  rules.AddLineRemover("60", VoucherLineRemover(&UndoManuOrderLine));
  rules.AddLineRemover("01", VoucherLineRemover(&UndoPurArrivalLine));
  rules.AddLineRemover("WT3", VoucherLineRemover(&UndoWTArrivalLine));
  rules.AddLineRemover("08", VoucherLineRemover(&UndoSaleDispatchLine));
  rules.AddLineRemover("118", VoucherLineRemover(&UndoManuStoreLine));
  rules.AddLineRemover("12K", VoucherLineRemover(&UndoQualityCheckLine));
}
