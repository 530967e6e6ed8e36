/*
 * Takes a voucher's stored lines away in two ways: the Remove functions give RemoveVoucherLines a
 * callback that undoes a line with the caller's header, while the Drop functions delete by code
 * alone and undo nothing. The receipt versions also clear RecordList by RICode.
 */
#include "business/stock/VoucherLines.h"

#include "business/VoucherLines.h"
#include "business/stock/StockPosting.h"
#include "db/UnpostedLines.h"
#include "records/stock/CRecordInsRec.h"
#include "records/stock/CRecordOutsRec.h"

// The rows that the undos find and delete are read ahead once the lines are read.
void RemoveReceiptLines(CRuleBooks& books, const CRecordInRec& header) {
  // Stays in scope until the function returns, so it spans the undos and the RecordList delete.
  CReadAhead readAhead(books.set.Store());
  auto readUndosAhead = [&](const std::vector<std::unique_ptr<CMsgHeader>>& lines) {
    std::vector<const CRecordInsRec*> receiptLines;
    for (const std::unique_ptr<CMsgHeader>& line : lines) {
      // The cast relies on the CRecordInsRec layout passed below; change both together.
      receiptLines.push_back(static_cast<const CRecordInsRec*>(line.get()));
    }
    ReadReceiptUndosAhead(books, readAhead, header, receiptLines);
  };
  RemoveVoucherLines(
      books.set, books.cache, CRecordInsRec::Layout(), header.RICode,
      [&](const CMsgHeader& line) { UndoReceiptLine(books, header, static_cast<const CRecordInsRec&>(line)); },
      readUndosAhead);
  // An exception leaving RemoveVoucherLines skips this delete.
  books.set.Execute(ByVoucherCode("delete", "RecordList", "RICode", header.RICode));
}

void RemoveIssueLines(CRuleBooks& books, const CRecordOutRec& header) {
  // Unlike the receipt side, no read-ahead callback is passed.
  RemoveVoucherLines(books.set, books.cache, CRecordOutsRec::Layout(), header.ROCode, [&](const CMsgHeader& line) {
    UndoIssueLine(books, header, static_cast<const CRecordOutsRec&>(line));
  });
}

void DropReceiptLinesNeverPosted(CRuleBooks& books, const std::string& code) {
  DeleteLinesUnderCode(books.set, CRecordInsRec::Layout(), code);
  books.set.Execute(ByVoucherCode("delete", "RecordList", "RICode", code));
}

void DropIssueLinesNeverPosted(CRuleBooks& books, const std::string& code) {
  DeleteLinesUnderCode(books.set, CRecordOutsRec::Layout(), code);
}
