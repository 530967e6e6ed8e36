#include "business/VoucherLines.h"

#include <memory>
#include <vector>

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

void RemoveVoucherLines(CAccountSetDb& set, CTableCache& cache, const RecordLayout& lineLayout, const std::string& code,
                        const LineUndo& undo, const LinesRead& beforeUndos) {
  const char* table = lineLayout.Table().name;
  const char* codeColumn = lineLayout.Columns().at(1).column->name;
  const std::vector<std::unique_ptr<CMsgHeader>> lines =
      ReadRowsWhole(cache, set, lineLayout, ByVoucherCode("select *", table, codeColumn, code));
  if (beforeUndos) beforeUndos(lines);
  for (const std::unique_ptr<CMsgHeader>& line : lines) undo(*line);
  set.Execute(ByVoucherCode("delete", table, codeColumn, code));
}
