#include "db/PostgresValues.h"

#include <cmath>

#include "platform/Odbc.h"

bool PostgresReadBackText(const CDbValue& value, std::string& text) {
  switch (value.kind) {
    case CDbValue::Kind::Text: text = value.text; return true;
    case CDbValue::Kind::Long: text = std::to_string(value.whole); return true;
    case CDbValue::Kind::Double: {
      if (!std::isfinite(value.real)) return false;
      char digits[kPostgresDoubleTextSize];
      text.assign(digits, WritePostgresDoubleText(value.real, digits));
      return true;
    }
    case CDbValue::Kind::Bool:
    case CDbValue::Kind::Null: return false;
  }
  return false;
}

const char* PostgresListValueType(const TableColumn& column) {
  switch (column.type) {
    case ColumnType::Text: return "TEXT";
    case ColumnType::Double: return "DOUBLE PRECISION";
    case ColumnType::Long:
    case ColumnType::Bool: return "INTEGER";
  }
  return "TEXT";
}

std::string batch_sql::Markers(std::size_t count) {
  std::string markers;
  for (std::size_t i = 0; i < count; ++i) markers += i == 0 ? "?" : ", ?";
  return markers;
}

std::string batch_sql::MarkerRows(const std::vector<const TableColumn*>& columns, std::size_t count) {
  std::string rows = "(";
  for (std::size_t c = 0; c < columns.size(); ++c) {
    rows += std::string(c == 0 ? "" : ", ") + "CAST(? AS " + PostgresListValueType(*columns[c]) + ")";
  }
  rows += ")";
  const std::string others = ", (" + Markers(columns.size()) + ")";
  for (std::size_t row = 1; row < count; ++row) rows += others;
  return rows;
}
