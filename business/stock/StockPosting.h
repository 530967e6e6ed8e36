#pragma once
// Receipt and issue lines in stock: a saved line is posted into the balance
// of its item per company and warehouse (CurrentStock, with the moving-average
// RefCost for receipts) and per colour, strength and size (CurrentStocks),
// marks its warehouse as in use, gets a snapshot of the resulting cost and
// quantity (PlanUnitCost, PlanPrice), feeds or drains the cost layers, and an
// issue books its quantity against its source receipt line (SumQty and the
// open receipt lines of RecordList). The undo takes a stored line's posting
// back before the line is deleted. The stock key is the header's company with
// the line's warehouse and item.
//
// On PostgreSQL a posted receipt line costs 2 round trips: its finds in one
// statement (CTableRules::AddFindsWithStored), and its saves of every table
// in one statement that commits by itself (db/OdbcRowWrites.h); one written
// again with other values the same 2, the deletes of its undo's two cost
// layers giving way to the layers saved anew. An issue line costs 4, one
// written again with other values 5: the purge of the used-up cost layers
// waits in the write batch with the saves, and the selection of the layers
// that the issue drains reads alone, prepared once per text. These counts
// include the driver's BEGIN and the COMMIT where a line sends them.
#include <memory>
#include <vector>

#include "business/TableRules.h"
#include "business/stock/StockBooks.h"
#include "db/ReadAhead.h"
#include "records/stock/CRecordInRec.h"
#include "records/stock/CRecordInsRec.h"
#include "records/stock/CRecordOutRec.h"
#include "records/stock/CRecordOutsRec.h"

// Posts the saved receipt line and saves it again with its snapshot. A line
// whose header (RecordIn of its RICode) is not stored stays as it is. A line
// with ValidDate "cv" asks only for the current cost and quantity: it gets the
// snapshot and nothing else changes. A held receipt (IsHeldVoucher, "QTRK",
// letter "E", the header's Verifier) leaves the balances alone; its snapshot
// and layers are still made.
void PostReceiptLine(CRuleBooks& books, CRecordInsRec& line);

// The same for an issue line (RecordOut of its ROCode, "QTCK", letter "F"),
// which lowers the balances (RefCost stays), adds its Qty to the SumQty of
// the receipt line that its RIKey names (when warehouse and item agree), keeps
// that receipt line's RecordList row (created while the receipt line is not
// fully issued, deleted once it is) and drains the layers.
void PostIssueLine(CRuleBooks& books, CRecordOutsRec& line);

// The finds of what the posting of a receipt (issue) line will read, its
// header and the rows that it posts into, to go with the find of the line's
// stored row (CTableRules::AddFindsWithStored). The undo of a stored row
// finds its rows itself: the joined statement would cost the server more to
// plan, for every line, than it saves the lines written again.
std::unique_ptr<CRowsFoundWithStored> AddReceiptLinePostingFinds(const CMsgHeader& line, std::vector<RowFind>& finds);
std::unique_ptr<CRowsFoundWithStored> AddIssueLinePostingFinds(const CMsgHeader& line, std::vector<RowFind>& finds);

// Whether a line written over stored would be posted as stored was: stored
// was posted (no value query) and the line holds the same values in every
// column that its posting and its undo read (keys, codes, quantities, unit
// cost, source line). Such a line is already in the books: undoing and
// posting it again would cancel out everywhere but in the cost layers, which
// an undo leaves drained (issue) or replaces whole (receipt).
bool PostsAsStored(const CRecordInsRec& line, const CRecordInsRec& stored);
bool PostsAsStored(const CRecordOutsRec& line, const CRecordOutsRec& stored);

// Gives line the snapshot (PlanUnitCost, PlanPrice) that the posting of stored wrote.
void KeepSnapshot(CRecordInsRec& line, const CRecordInsRec& stored);
void KeepSnapshot(CRecordOutsRec& line, const CRecordOutsRec& stored);

// A value-query line ("cv") was never posted and is not undone.
//
// Takes a stored receipt line back out of the balances (the inverse of the
// moving average) and deletes its layers. header is the receipt header the
// line is undone with; its Changer stands for the approval of the hold test.
void UndoReceiptLine(CRuleBooks& books, const CRecordInRec& header, const CRecordInsRec& line);
// Reads ahead the rows that the undos of these lines with header find or
// delete: their stock rows of both kinds and their layers.
void ReadReceiptUndosAhead(CRuleBooks& books, CReadAhead& readAhead, const CRecordInRec& header,
                           const std::vector<const CRecordInsRec*>& lines);

// Puts a stored issue line back into the balances and takes its Qty off its
// source receipt line's SumQty and RecordList row; the layers keep what the
// issue took.
void UndoIssueLine(CRuleBooks& books, const CRecordOutRec& header, const CRecordOutsRec& line);
