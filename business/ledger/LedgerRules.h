#pragma once
// The ledger commands of the request pipeline: a client runs one by writing
// a Report2 ("RB") row whose text1 names it (compared byte for byte), its
// arguments in text2 to text5. Report2's before-write rule runs the command
// on the connection's account set, inside the request's transaction, so a
// command that fails undoes all it wrote and the write is answered "N". A row
// too wide for its columns is refused before any command runs, but for "sum",
// which answers its total in the reply's reject text and stores nothing,
// whatever the row's widths; every other
// command lets the row be stored afterwards; a text1 that names no command
// just stores the row. The month-end stock works on the account set whose
// number text2 gives; a number that names no open set runs nothing. On
// another set than the request's it runs in a transaction of that set, whose
// commit keeps its rows and announces them whatever becomes of the request.
#include "business/TableRules.h"

class CTableCache;

void InstallLedgerRules(CTableRules& rules, CTableCache& cache, AccountSetFinder openSet);
