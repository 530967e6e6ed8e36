#include "business/stock/VoucherLines.h"

#include <memory>
#include <string>
#include <vector>

#include "business/stock/StockPosting.h"
#include "db/WorkingCopy.h"
#include "records/stock/CRecordInsRec.h"
#include "records/stock/CRecordOutsRec.h"

namespace {

// "<verb> from <table> where <codeColumn> = ?" with the code bound (an empty
// code matches "" and " ").
CBoundSql ByVoucherCode(const char* verb, const char* table, const char* codeColumn, const std::string& code) {
  CBoundSql sql{std::string(verb) + " from " + table + " where ", {}};
  AppendTextCondition(sql, codeColumn, code);
  return sql;
}

// The voucher's stored lines, read whole: a file's snapshot, or a data
// source's rows by way of the working copy.
template <class Line>
std::vector<Line> ReadVoucherLines(CStockBooks& books, const char* codeColumn, const std::string& code) {
  const RecordLayout& layout = Line::Layout();
  const CBoundSql selection = ByVoucherCode("select *", layout.Table().name, codeColumn, code);
  std::vector<Line> lines;
  if (books.OnDataSource()) {
    for (std::unique_ptr<CMsgHeader>& row : ReadIntoWorkingCopy(books.cache, books.set, layout, selection)) {
      lines.push_back(static_cast<Line&>(*row));
    }
    return lines;
  }
  std::unique_ptr<CRowCursor> rows = books.set.Store().OpenRows(selection);
  for (; !rows->IsEOF(); rows->MoveNext()) {
    rows->Load(lines.emplace_back(), layout);
  }
  return lines;
}

}  // namespace

void RemoveReceiptLines(CStockBooks& books, const CRecordInRec& header) {
  for (const CRecordInsRec& line : ReadVoucherLines<CRecordInsRec>(books, "RICODE", header.RICode)) {
    UndoReceiptLine(books, header, line);
  }
  books.set.Execute(ByVoucherCode("delete", "RecordIns", "RICODE", header.RICode));
  books.set.Execute(ByVoucherCode("delete", "RecordList", "RICODE", header.RICode));
}

void RemoveIssueLines(CStockBooks& books, const CRecordOutRec& header) {
  for (const CRecordOutsRec& line : ReadVoucherLines<CRecordOutsRec>(books, "ROCODE", header.ROCode)) {
    UndoIssueLine(books, header, line);
  }
  books.set.Execute(ByVoucherCode("delete", "RecordOuts", "ROCODE", header.ROCode));
}
