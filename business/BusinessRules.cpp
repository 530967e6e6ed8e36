#include "business/TableRules.h"
#include "business/deletes/DeleteChecks.h"
#include "business/ledger/LedgerRules.h"
#include "business/money/MoneyRules.h"
#include "business/office/OfficeRules.h"
#include "business/orders/OrderRules.h"
#include "business/rewrite/RewriteRules.h"
#include "business/stock/StockRules.h"

AccountSetFinder NamedSetFinder(CAccountSets& sets) {
  return [&sets](int32_t set) -> CAccountSetDb* {
    if (sets.Status(set).state == SetState::kNotNamed) return nullptr;
    return &sets.Need(set);
  };
}

// The posting rules, delete checks and routing rules of the domains register
// here; tables without rules are written and deleted as sent.
void InstallBusinessRules(CTableRules& rules, CTableCache& cache, AccountSetFinder openSet) {
  InstallDeleteChecks(rules, cache);
  InstallStockRules(rules, cache);
  InstallOrderRules(rules);
  InstallMoneyRules(rules);
  InstallRewriteRules(rules, cache);
  InstallOfficeRules(rules);
  InstallLedgerRules(rules, cache, std::move(openSet));
}
