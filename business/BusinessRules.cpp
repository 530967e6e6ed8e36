#include "business/TableRules.h"
#include "business/office/OfficeRules.h"
#include "business/stock/StockRules.h"

// The posting rules, delete checks and routing rules of the domains register
// here as they are built; tables without rules are written and deleted as sent.
void InstallBusinessRules(CTableRules& rules, CTableCache& cache) {
  InstallStockRules(rules, cache);
  InstallOfficeRules(rules);
}
