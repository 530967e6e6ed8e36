/*
 * Takes the table and code column from the line layout and builds both the select and the delete
 * from the same condition, so they address the same code. Between the two it learns whether the
 * table has marks, reads ahead the marks of these lines, gives the caller its turn to read ahead,
 * and walks the lines. The caller's undo does the work on the balances.
 */
#include "business/VoucherLines.h"

#include <memory>
#include <vector>

#include "db/UnpostedLines.h"
#include "db/ReadAhead.h"
#include "db/WorkingCopy.h"
#include "platform/Gbk.h"
#include "records/BuiltRecords.h"

CBoundSql ByVoucherCode(std::string_view verb, std::string_view table, std::string_view codeColumn,
                        const std::string& code) {
  CBoundSql sql{std::string(verb) + " from " + std::string(table) + " where ", {}};
  AppendTextEquals(sql, gbk::UpperAscii(codeColumn), code);
  return sql;
}

const std::string& VoucherCodeOf(const CMsgHeader& header, const RecordLayout& headerLayout) {
  return record_ops::TextOf(header, headerLayout.Columns().front());
}

namespace {

void ReadUnpostedMarksAhead(CAccountSetDb& set, CReadAhead& readAhead, const RecordLayout& lineLayout,
                            const std::vector<std::unique_ptr<CMsgHeader>>& lines) {
  std::vector<CGenericConfigRec> marks;
  for (const std::unique_ptr<CMsgHeader>& line : lines) {
    if (auto mark = UnpostedLineMark(set, lineLayout.Table(), LineKeyOf(*line, lineLayout))) marks.push_back(*mark);
  }
  readAhead.Read(marks);
}

}  // namespace

void RemoveVoucherLines(CAccountSetDb& set, CTableCache& cache, const RecordLayout& lineLayout, const std::string& code,
                        const LineUndo& undo, const LinesRead& beforeUndos) {
  const char* table = lineLayout.Table().name;
  const char* codeColumn = lineLayout.Columns().at(1).column->name;
  const std::vector<std::unique_ptr<CMsgHeader>> lines =
      ReadRowsWhole(cache, set, lineLayout, ByVoucherCode("select *", table, codeColumn, code));
  // A voucher without lines skips this query, and without marks a voucher of 200 lines costs one
  // selection here instead of 200 finds.
  const bool marksToTell = !lines.empty() && HoldsUnpostedLines(set, lineLayout.Table());
  // Declared outside the condition so that it lives until the walk below has finished.
  CReadAhead readAhead(set.Store());
  if (marksToTell) ReadUnpostedMarksAhead(set, readAhead, lineLayout, lines);
  if (beforeUndos) beforeUndos(lines);
  for (const std::unique_ptr<CMsgHeader>& line : lines) {
    const std::string& key = LineKeyOf(*line, lineLayout);
    if (marksToTell && IsStoredUnposted(set, lineLayout.Table(), key)) {
      // The mark has to go with its line; left behind, it would make a later line under the same
      // key count as unposted.
      ForgetUnposted(set, lineLayout.Table(), key);  // never posted: nothing to undo
    } else {
      undo(*line);
    }
  }
  // Comes after the undos, so one that throws leaves the function before any line is deleted.
  set.Execute(ByVoucherCode("delete", table, codeColumn, code));
}
