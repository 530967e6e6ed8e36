#include "business/TableRules.h"

// The posting rules, delete checks and routing rules of the domains register
// here as they are built; until then writes and deletes are carried out as sent.
void InstallBusinessRules(CTableRules& rules) { static_cast<void>(rules); }
