#include "db/PostgresValues.h"

#include <algorithm>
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

namespace {

// Reads a quoted value from just past its opening quote: a doubled quote or
// a backslash before a byte stands for that byte. Gives the position past
// the closing quote, or npos when the text ends first.
std::size_t ReadQuotedValue(std::string_view row, std::size_t at, std::string& value) {
  for (;;) {
    const std::size_t special = row.find_first_of("\"\\", at);
    if (special == std::string_view::npos) return std::string_view::npos;
    value.append(row, at, special - at);
    const bool escapes = row[special] == '\\' || (special + 1 < row.size() && row[special + 1] == '"');
    if (!escapes) return special + 1;
    if (special + 1 >= row.size()) return std::string_view::npos;
    value.push_back(row[special + 1]);
    at = special + 2;
  }
}

}  // namespace

bool SplitRowText(std::string_view row, std::string* values, std::size_t count) {
  if (count == 0 || row.size() < 2 || row.front() != '(' || row.back() != ')') return false;
  const std::size_t end = row.size() - 1;  // the closing parenthesis
  std::size_t at = 1;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) {
      if (at >= end || row[at] != ',') return false;
      ++at;
    }
    std::string& value = values[i];
    value.clear();
    if (at < end && row[at] == '"') {
      at = ReadQuotedValue(row.substr(0, end), at + 1, value);
      if (at == std::string_view::npos) return false;
      continue;
    }
    // An unquoted value holds no comma, quote, backslash or parenthesis; it
    // is short (a number, mostly one digit), so a plain walk to its end
    // costs less than a search.
    std::size_t stop = at;
    while (stop < end && row[stop] != ',') ++stop;
    value.assign(row.data() + at, stop - at);
    at = stop;
  }
  return at == end;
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

bool batch_sql::FitsTextList(std::string_view text) {
  return !text.empty() && text.find(kTextListSeparator) == std::string_view::npos;
}

std::string batch_sql::JoinTextList(const std::vector<const std::string*>& texts) {
  std::size_t size = texts.size();
  for (const std::string* text : texts) size += text->size();
  std::string list;
  list.reserve(size);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) list.push_back(kTextListSeparator);
    list += *texts[i];
  }
  return list;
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
