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
       ReadRowsWhole(cache, set, lineLayout, ByVoucherCode("select *", table, codeColumn, code))) {
    undo(*line);
  }
  set.Execute(ByVoucherCode("delete", table, codeColumn, code));
}
