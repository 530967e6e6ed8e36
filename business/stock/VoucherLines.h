#pragma once
// The removal of a stock voucher's stored lines: every line stored under the
// receipt's (issue's) code is taken back out of stock with the header given,
// then all of them are deleted, for a receipt also its open receipt lines
// (RecordList rows of its code). The lines are read whole before anything is
// written; on a data source they also go into the working copy of their table
// (db/WorkingCopy.h), and every line read is undone, also one that the copy's
// width check refused.
#include <string>

#include "business/stock/StockBooks.h"
#include "records/stock/CRecordInRec.h"
#include "records/stock/CRecordOutRec.h"

void RemoveReceiptLines(CRuleBooks& books, const CRecordInRec& header);
void RemoveIssueLines(CRuleBooks& books, const CRecordOutRec& header);

// The lines stored under a code whose header is not stored were written
// before it and posted nothing: they are deleted without an undo, with their
// marks of lines stored unposted (a receipt's open receipt lines with them).
void DropReceiptLinesNeverPosted(CRuleBooks& books, const std::string& code);
void DropIssueLinesNeverPosted(CRuleBooks& books, const std::string& code);
