#pragma once
// The ledger commands of the request pipeline: a client runs one by writing
// a Report2 ("RB") row whose text1 names it (compared byte for byte), its
// arguments in text2 to text5. Report2's before-write rule runs the command
// on the connection's account set, inside the request's transaction, so a
// command that fails undoes all it wrote and the write is answered "N". A row
// too wide for its columns is refused before any command runs. "sum" answers
// its total in the reply's reject text and stores nothing; every other
// command lets the row be stored afterwards; a text1 that names no command
// just stores the row. The month-end stock works on the account set whose
// number text2 gives; a number that names no open set runs nothing.
#include "business/TableRules.h"

class CTableCache;

void InstallLedgerRules(CTableRules& rules, CTableCache& cache, AccountSetFinder openSet);
