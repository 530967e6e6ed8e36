#include "business/VoucherLines.h"

#include <memory>
#include <vector>

#include "db/WorkingCopy.h"
#include "records/BuiltRecords.h"

namespace {

std::string Capitals(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// The voucher's stored lines, read whole: a file's snapshot, or a data
// source's rows by way of the working copy.
std::vector<std::unique_ptr<CMsgHeader>> ReadVoucherLines(CAccountSetDb& set, CTableCache& cache,
                                                          const RecordLayout& layout, const CBoundSql& selection) {
  if (set.Store().OdbcFlag() == "Y") return ReadIntoWorkingCopy(cache, set, layout, selection);
  std::vector<std::unique_ptr<CMsgHeader>> lines;
  std::unique_ptr<CRowCursor> rows = set.Store().OpenRows(selection);
  for (; !rows->IsEOF(); rows->MoveNext()) {
    lines.push_back(BuiltRecordOf(layout.Table()).make());
    rows->Load(*lines.back(), layout);
  }
  return lines;
}

}  // namespace

CBoundSql ByVoucherCode(std::string_view verb, std::string_view table, std::string_view codeColumn,
                        const std::string& code) {
  CBoundSql sql{std::string(verb) + " from " + std::string(table) + " where ", {}};
  record_ops::AppendKeyCondition(sql.text, &sql.values, Capitals(codeColumn), " = ", CDbValue::Text(code));
  return sql;
}

const std::string& VoucherCodeOf(const CMsgHeader& header, const RecordLayout& headerLayout) {
  return record_ops::TextOf(header, headerLayout.Columns().front());
}

void RemoveVoucherLines(CAccountSetDb& set, CTableCache& cache, const RecordLayout& lineLayout,
                        const std::string& code, const LineUndo& undo) {
  const char* table = lineLayout.Table().name;
  const char* codeColumn = lineLayout.Columns().at(1).column->name;
  for (const std::unique_ptr<CMsgHeader>& line :
       ReadVoucherLines(set, cache, lineLayout, ByVoucherCode("select *", table, codeColumn, code))) {
    undo(*line);
  }
  set.Execute(ByVoucherCode("delete", table, codeColumn, code));
}
