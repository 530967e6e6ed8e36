#pragma once
// Before a document header or master row is written, what its stored version
// left is removed, so that the lines written after a header are the
// document's only lines and a voucher stored again in full is posted once:
// - posted vouchers (the header codes with a line remover, see
//   TableRules.h; receipt and issue headers have rules of their own in
//   business/stock): the old lines are undone and deleted, undone with the
//   header as stored (its posting's company, order codes and partners). A
//   header written while none is stored deletes the lines written before it
//   without undoing them, since they posted nothing; for the types whose
//   lines post without their header they are undone with a header of the
//   code alone, as they were posted. A point-of-sale header with
//   RetFlag set removes nothing; a purchase invoice header of VouchType "03"
//   or "06" has its lines deleted without undo. Both tests read the header
//   being written;
// - other documents: their lines are deleted (customer-relations
//   opportunities and feedback from both of their line tables; product
//   structures only those of the header's company);
// - accounting master and balance rows: the stored row of the key is deleted.
// Whatever a rule removed is rolled back with the request when the save of
// the record then refuses it.
#include "business/TableRules.h"

class CTableCache;

void InstallRewriteRules(CTableRules& rules, CTableCache& cache);
