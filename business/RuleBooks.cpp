/*
 * Builds one delete statement with the codes bound; table and column names go into the SQL text
 * itself, so callers pass fixed names.
 */
#include "business/RuleBooks.h"

#include "records/RecordPattern.h"

void DeleteRowsWithCode(CAccountSetDb& set, std::string_view table, std::string_view codeColumn,
                        const std::string& code, const std::string* compCode) {
  CBoundSql statement{"delete from " + std::string(table) + " where ", {}};
  AppendTextEquals(statement, codeColumn, code);
  if (compCode != nullptr) {
    statement.text += " and ";
    AppendTextEquals(statement, "CompCode", *compCode);
  }
  set.Execute(statement);
}
