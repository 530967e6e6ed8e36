#pragma once
// The stock rules of the request pipeline (business/TableRules.h):
// - RecordIn ("23") and RecordOut ("2A") before write: a header written again
//   first has its stored lines undone and deleted (VoucherLines.h), with the
//   header as stored (its Verifier standing for the approval), or the one
//   sent when none is stored. A code shorter than 2 bytes once trimmed is
//   refused; so are the office clients' poll codes on RecordIn, which never
//   store a receipt and get their answer in reject (office/NoticePoll.h).
// - SaleDispatchs ("09") before write: a line naming "FIFO" or "FILO" is
//   saved with its layer cost in RefCost, as eight decimals carry it.
// - RecordIns ("24") and RecordOuts ("2B") before write: a stored line is
//   undone with its stored header, but for a line sent again with the values
//   that its posting read (PostsAsStored), which keeps the stored snapshot.
// - RecordIns ("24") and RecordOuts ("2B") after write: the saved line is
//   posted (StockPosting.h), but for a line sent again so; the write stands
//   whatever the posting finds.
// - The line removers of RecordIn and RecordOut (VoucherLines.h), for the
//   delete checks.
#include "business/TableRules.h"

class CTableCache;

void InstallStockRules(CTableRules& rules, CTableCache& cache);
