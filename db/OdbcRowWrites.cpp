#include "db/OdbcRowWrites.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "db/FieldAccess.h"
#include "db/PostgresValues.h"
#include "platform/DisposeAlongside.h"
#include "platform/Gbk.h"
#include "platform/Odbc.h"
#include "platform/SqlText.h"

namespace {

using batch_sql::kMostMarkersPerStatement;
using batch_sql::Markers;

// The most values of saves that wait before they are sent (4,096 rows of 64
// columns): the values of a batch are held in memory twice while it is sent.
// Counted in values rather than rows, so that a command over a narrow table
// keeps more of its rows waiting: one that saves the same rows again and
// again (the undo of many lines of a few hundred items) sends them all each
// time this is reached, and on PostgreSQL each update of a row inside a
// transaction leaves a version that the later updates and finds of the row
// walk past. A command that knows how many rows it saves may hold them all
// (HoldWaitingValues).
constexpr std::size_t kMostWaitingValues = 4096 * 64;

// The bytes of the long texts (memos, logs: beyond the widths of the other
// columns) that a row's values hold beside the values themselves. Rows of
// long texts are sent before the waiting values and those texts take more
// than the bound's values would, so that a batch holds a bounded amount
// whatever its rows hold; rows of texts of the usual widths wait as many
// as ever.
constexpr std::size_t kLongTextBytes = 256;

std::size_t TextBytesBeyondValues(const std::vector<CDbValue>& row) {
  std::size_t bytes = 0;
  for (const CDbValue& value : row) {
    if (value.text.size() > kLongTextBytes) bytes += value.text.capacity();
  }
  return bytes;
}
// The values of the UPDATE's markers: every column but the key's, then the
// key's parts that are not empty texts (those are written into the text).
std::vector<CDbValue> UpdateValues(const CMsgHeader& record, const RecordLayout& layout) {
  std::vector<CDbValue> values;
  values.reserve(layout.Columns().size());
  for (const RecordColumn& c : layout.Columns()) {
    if (c.column->keyPart == 0) values.push_back(record_ops::StatementValue(record, c, false));
  }
  for (const RecordColumn* c : layout.Key()) {
    CDbValue value = record_ops::StatementValue(record, *c, true);
    if (value.kind != CDbValue::Kind::Text || !value.text.empty()) values.push_back(std::move(value));
  }
  return values;
}

// The values of the INSERT's markers: every column in the table's order.
void AppendInsertValues(std::vector<CDbValue>& values, const CMsgHeader& record, const RecordLayout& layout) {
  for (const RecordColumn& c : layout.Columns()) record_ops::AddStatementValue(values, record, c, false);
}

// "INSERT INTO T (A, B, ...) " with the columns named in capitals, as the
// UPDATE names them.
std::string InsertHead(const RecordLayout& layout, const char* table) {
  std::string sql = std::string("INSERT INTO ") + table + " (";
  bool first = true;
  for (const RecordColumn& c : layout.Columns()) {
    if (!first) sql += ", ";
    first = false;
    sql += gbk::UpperAscii(c.column->name);
  }
  return sql + ") ";
}

// The bound key values as bytes: two rows of one key shape select the same
// row exactly when these are equal (PostgreSQL compares texts, whole numbers
// and the rounded doubles by their bytes).
std::string KeyBytes(const std::vector<CDbValue>& keyValues) {
  // Appended piece by piece: a save and a row as read each build one, and
  // joined temporaries would cost them a heap block per part.
  std::string bytes;
  std::size_t size = 0;
  for (const CDbValue& value : keyValues) size += value.text.size() + 2 * sizeof(double) + 3;
  bytes.reserve(size);
  char digits[24];
  const auto appendNumber = [&bytes, &digits](auto number) {
    bytes.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
  };
  for (const CDbValue& value : keyValues) {
    bytes += static_cast<char>(value.kind);
    switch (value.kind) {
      case CDbValue::Kind::Text:
        appendNumber(value.text.size());
        bytes += ':';
        bytes += value.text;
        break;
      case CDbValue::Kind::Long: appendNumber(value.whole); break;
      case CDbValue::Kind::Double: {
        // Every bit, so that keys that differ anywhere stay apart; -0 is 0
        // and every NaN one, as the server holds them.
        double real = value.real == 0 ? 0.0 : value.real;
        if (std::isnan(real)) real = std::numeric_limits<double>::quiet_NaN();
        bytes.append(reinterpret_cast<const char*>(&real), sizeof real);
        break;
      }
      case CDbValue::Kind::Bool: bytes += value.flag ? '1' : '0'; break;
      case CDbValue::Kind::Null: break;
    }
    bytes += '|';
  }
  return bytes;
}

// The two parts of a statement on PostgreSQL that saves numbered rows of one
// key shape: the WITH clause's lists, and the INSERT that follows them.
struct BatchSaveParts {
  std::string lists;   // "... tally_updated... AS (UPDATE ...)"
  std::string insert;  // "INSERT INTO ... SELECT ... FROM tally_rows..."
};

// The UPDATE of every stored row that one of the numbered rows of rowsName
// selects by key (named updatedName), and the INSERT, in the rows' order, of
// those that selected none. A key part that is an empty text matches '' or
// ' ', as the single save's key condition does.
BatchSaveParts SaveFromNumberedRows(const RecordLayout& layout, const KeySelectShape& shape,
                                    const std::string& rowsName, const std::string& updatedName) {
  const std::string table = layout.Table().name;
  std::string names;
  std::string sql = updatedName + " AS (UPDATE " + table + " SET ";
  bool first = true;
  for (const RecordColumn& c : layout.Columns()) {
    const std::string name = gbk::UpperAscii(c.column->name);
    names += (names.empty() ? "" : ", ") + name;
    if (c.column->keyPart > 0) continue;
    sql += (first ? "" : ", ") + name + " = " + rowsName + "." + name;
    first = false;
  }
  sql += " FROM " + rowsName + " WHERE ";
  uint32_t part = 1;
  first = true;
  for (const RecordColumn* c : layout.Key()) {
    const std::string name = table + "." + gbk::UpperAscii(c->column->name);
    sql += first ? "" : " AND ";
    first = false;
    if (shape.emptyTextParts & part) sql += name + " IN ('', ' ')";
    else sql += name + " = " + rowsName + "." + gbk::UpperAscii(c->column->name);
    part <<= 1;
  }
  sql += " RETURNING " + rowsName + ".tally_n)";
  const std::string insert = "INSERT INTO " + table + " (" + names + ") SELECT " + names + " FROM " + rowsName +
                             " WHERE NOT EXISTS (SELECT 1 FROM " + updatedName + " WHERE " + updatedName +
                             ".tally_n = " + rowsName + ".tally_n) ORDER BY tally_n";
  return {std::move(sql), insert};
}

// The parts of a statement that saves rowCount rows: the rows' values (every
// column, in the INSERT's order) as a numbered list of markers, then
// SaveFromNumberedRows. The parts' names end in suffix, so that the parts of
// several tables make one statement.
// The INSERT of the numbered rows of rowsName in their order that updates
// instead every column but the key's of a row that holds a row's key: on a
// table whose unique index over the key's columns refuses a key exactly when
// a row holds it, the rows end as the UPDATE and INSERT of
// SaveFromNumberedRows leave them, which costs the server about twice as much.
std::string MergeFromNumberedRows(const RecordLayout& layout, const std::string& rowsName) {
  std::string names, keys, sets;
  for (const RecordColumn& c : layout.Columns()) {
    const std::string name = gbk::UpperAscii(c.column->name);
    names += (names.empty() ? "" : ", ") + name;
    if (c.column->keyPart > 0) continue;
    sets += (sets.empty() ? "" : ", ") + name + " = EXCLUDED." + name;
  }
  for (const RecordColumn* c : layout.Key()) keys += (keys.empty() ? "" : ", ") + gbk::UpperAscii(c->column->name);
  return "INSERT INTO " + std::string(layout.Table().name) + " (" + names + ") SELECT " + names + " FROM " + rowsName +
         " ORDER BY tally_n ON CONFLICT (" + keys + ") DO UPDATE SET " + sets;
}

BatchSaveParts BatchSaveSqlParts(const RecordLayout& layout, const KeySelectShape& shape, std::size_t rowCount,
                                 const std::string& suffix, bool merged = false) {
  const std::string rowsName = "tally_rows" + suffix;
  std::string names;
  for (const RecordColumn& c : layout.Columns()) names += ", " + gbk::UpperAscii(c.column->name);
  std::string sql = rowsName + " (tally_n" + names + ") AS (VALUES (0";
  // The first row's types are the list's: the markers of the others take them.
  for (const RecordColumn& c : layout.Columns())
    sql += std::string(", CAST(? AS ") + PostgresListValueType(*c.column) + ")";
  sql += ")";
  const std::string markers = ", " + Markers(layout.Columns().size()) + ")";
  for (std::size_t row = 1; row < rowCount; ++row) sql += ", (" + std::to_string(row) + markers;
  if (merged) return {sql + ")", MergeFromNumberedRows(layout, rowsName)};
  BatchSaveParts save = SaveFromNumberedRows(layout, shape, rowsName, "tally_updated" + suffix);
  return {sql + "), " + save.lists, std::move(save.insert)};
}

std::string BatchSaveSql(const RecordLayout& layout, const KeySelectShape& shape, std::size_t rowCount) {
  const BatchSaveParts parts = BatchSaveSqlParts(layout, shape, rowCount, "");
  return "WITH " + parts.lists + " " + parts.insert;
}

// The layout's columns that a save of rows as read binds, per row: the key's
// in its order, then those changed.
std::vector<std::size_t> ChangedSaveColumns(const RecordLayout& layout, const std::vector<bool>& changed) {
  std::vector<std::size_t> written;
  const RecordColumn* first = layout.Columns().data();
  for (const RecordColumn* c : layout.Key()) written.push_back(static_cast<std::size_t>(c - first));
  for (std::size_t i = 0; i < changed.size(); ++i) {
    if (changed[i]) written.push_back(i);
  }
  return written;
}

// The separator of the texts of a column's list in a save of rows as read:
// a byte that no character of a multi-byte text holds.
constexpr char kListSeparator = '\x01';

// The marker of a column's list, as the server splits it into the values:
// texts joined by kListSeparator, numbers as an array.
std::string ListMarker(const TableColumn& column) {
  if (column.type == ColumnType::Text) return "string_to_array(?, chr(1))";
  return std::string("CAST(? AS ") + PostgresListValueType(column) + "[])";
}

// The UPDATE of stored rows, each selected by its whole key (no empty text
// part), of the columns marked changed, from one list per column bound
// (ChangedSaveColumns: the texts joined by kListSeparator, the numbers as an
// array), which the server splits into the rows. It inserts nothing: its
// count of rows updated tells whether each row was there.
std::string ChangedSaveSql(const RecordLayout& layout, const std::vector<bool>& changed) {
  const std::string table = layout.Table().name;
  const std::vector<RecordColumn>& columns = layout.Columns();
  std::string set, lists, names;
  for (std::size_t i : ChangedSaveColumns(layout, changed)) {
    const TableColumn& column = *columns[i].column;
    const std::string name = gbk::UpperAscii(column.name);
    names += (names.empty() ? "" : ", ") + name;
    lists += (lists.empty() ? "" : ", ") + ListMarker(column);
    if (column.keyPart > 0) continue;
    set += (set.empty() ? "" : ", ") + name + " = tally_rows." + name;
  }
  std::string sql =
      "UPDATE " + table + " SET " + set + " FROM unnest(" + lists + ") AS tally_rows (" + names + ") WHERE ";
  bool first = true;
  for (const RecordColumn* c : layout.Key()) {
    const std::string name = gbk::UpperAscii(c->column->name);
    sql += (first ? "" : " AND ") + table + "." + name + " = tally_rows." + name;
    first = false;
  }
  return sql;
}

// Whether the row's values can go in the lists of a save of rows as read:
// no NULL, no text that is empty (which would split into no element at all)
// or holds the separator.
bool FitsColumnLists(const std::vector<CDbValue>& row) {
  for (const CDbValue& value : row) {
    if (value.kind == CDbValue::Kind::Null) return false;
    if (value.kind == CDbValue::Kind::Text &&
        (value.text.empty() || value.text.find(kListSeparator) != std::string::npos)) {
      return false;
    }
  }
  return true;
}

// Appends a value to its column's list: a text after the separator, a
// number after a comma, as the single save binds it (a double as the
// shortest text that reads back as the same double).
void AppendToList(std::string& list, const CDbValue& value, bool first) {
  switch (value.kind) {
    case CDbValue::Kind::Text:
      if (!first) list.push_back(kListSeparator);
      list += value.text;
      return;
    case CDbValue::Kind::Long: list += (first ? "" : ",") + std::to_string(value.whole); return;
    case CDbValue::Kind::Bool:
      list += first ? "" : ",";
      list += value.flag ? '1' : '0';
      return;
    case CDbValue::Kind::Double: {
      if (!first) list.push_back(',');
      char digits[kPostgresDoubleTextSize];
      list.append(digits, WritePostgresDoubleText(value.real, digits));
      return;
    }
    case CDbValue::Kind::Null: return;
  }
}

// The bound lists of the layout's columns at indexes of rows (each every
// column, in the INSERT's order), which the server splits into the rows;
// built in one walk over the rows: a walk per column would go over all the
// rows, each a block of its own in memory, once for every column.
std::vector<CDbValue> ColumnLists(const RecordLayout& layout, const std::vector<std::size_t>& indexes,
                                  const std::vector<std::vector<CDbValue>*>& rows) {
  std::vector<std::string> lists(indexes.size());
  auto isText = [&](std::size_t k) { return layout.Columns()[indexes[k]].column->type == ColumnType::Text; };
  for (std::size_t k = 0; k < indexes.size(); ++k) {
    if (!isText(k)) lists[k] = "{";
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t k = 0; k < indexes.size(); ++k) AppendToList(lists[k], (*rows[r])[indexes[k]], r == 0);
  }
  std::vector<CDbValue> bound;
  bound.reserve(lists.size());
  for (std::size_t k = 0; k < lists.size(); ++k) {
    if (!isText(k)) lists[k] += "}";
    bound.push_back(CDbValue::Text(std::move(lists[k])));
  }
  return bound;
}

// The save of many whole rows of one key shape from one list per column
// (ColumnLists), of any number of rows: the rows numbered in their order,
// then SaveFromNumberedRows, as the statement of a list of markers per row
// (BatchSaveSqlParts).
std::string ListSaveSql(const RecordLayout& layout, const KeySelectShape& shape) {
  std::string names, lists;
  for (const RecordColumn& c : layout.Columns()) {
    names += (names.empty() ? "" : ", ") + gbk::UpperAscii(c.column->name);
    lists += (lists.empty() ? "" : ", ") + ListMarker(*c.column);
  }
  const BatchSaveParts save = SaveFromNumberedRows(layout, shape, "tally_rows", "tally_updated");
  return "WITH tally_rows AS (SELECT * FROM unnest(" + lists + ") WITH ORDINALITY AS tally_rows (" + names +
         ", tally_n)), " + save.lists + " " + save.insert;
}

// Whether a cursor loaded a column as the server holds it, given the
// server's text of the value (NULL as ""): a text as it came (an empty one,
// which may have been NULL, is never what a save binds, so a save always
// writes it); a whole number or flag whose text is the number's own; a
// double given as a number. The server gives a double as the shortest text
// that reads back as the same double, which the load reads exactly; a
// decimal with a trailing zero comes only from a column of another type,
// whose text a save might not reproduce.
bool LoadedAsStored(const CMsgHeader& record, const RecordColumn& c, const std::string& stored) {
  switch (c.column->type) {
    case ColumnType::Text: return true;
    case ColumnType::Long: return stored == std::to_string(record_ops::LongOf(record, c));
    case ColumnType::Bool: return stored == (record_ops::FlagOf(record, c) ? "1" : "0");
    case ColumnType::Double: {
      const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
      if (stored.empty() || !(isDigit(stored[0]) || (stored[0] == '-' && stored.size() > 1 && isDigit(stored[1])))) {
        return false;
      }
      return stored.find('.') == std::string::npos || stored.back() != '0';
    }
  }
  return false;
}

// Whether a save's key selects the row that the key column was loaded from:
// a double that the save's rounding leaves as it is (a text or number
// loaded as stored is bound as it is).
bool SavedKeyAsLoaded(const CMsgHeader& record, const RecordColumn& c) {
  if (c.column->type != ColumnType::Double) return true;
  const double loaded = record_ops::DoubleOf(record, c);
  const CDbValue saved = record_ops::StatementValue(record, c, true);
  return std::memcmp(&saved.real, &loaded, sizeof loaded) == 0;
}

// A row as read packs the loaded values of the columns but the key's, in the
// layout's order, in the kinds that a save binds: a kind byte, then a text's
// length and bytes, a whole number's (a flag as 0 or 1) or a double's bytes;
// a double whose bits are all zero (most amounts of a balance row) is its
// own kind byte alone, so that a walk of a million rows keeps them in some
// hundred megabytes. The row's size is counted first and its bytes written
// in place, into one block of that size rather than appended value by value.
constexpr char kZeroBitsDouble = 0x7f;

bool HasZeroBits(double value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits == 0;
}

std::size_t PackedSize(const CMsgHeader& record, const RecordColumn& c) {
  switch (c.column->type) {
    case ColumnType::Text: return 1 + sizeof(uint32_t) + record_ops::TextOf(record, c).size();
    case ColumnType::Long:
    case ColumnType::Bool: return 1 + sizeof(int32_t);
    case ColumnType::Double: return HasZeroBits(record_ops::DoubleOf(record, c)) ? 1 : 1 + sizeof(double);
  }
  return 0;
}

template <class Value>
char* PackBytes(char* at, CDbValue::Kind kind, const Value& value) {
  *at++ = static_cast<char>(kind);
  std::memcpy(at, &value, sizeof value);
  return at + sizeof value;
}

char* PackLoadedValue(char* at, const CMsgHeader& record, const RecordColumn& c) {
  switch (c.column->type) {
    case ColumnType::Text: {
      const std::string& text = record_ops::TextOf(record, c);
      at = PackBytes(at, CDbValue::Kind::Text, static_cast<uint32_t>(text.size()));
      std::memcpy(at, text.data(), text.size());
      return at + text.size();
    }
    case ColumnType::Long:
      return PackBytes(at, CDbValue::Kind::Long, static_cast<int32_t>(record_ops::LongOf(record, c)));
    case ColumnType::Bool:
      return PackBytes(at, CDbValue::Kind::Long, static_cast<int32_t>(record_ops::FlagOf(record, c) ? 1 : 0));
    case ColumnType::Double: {
      const double value = record_ops::DoubleOf(record, c);
      if (!HasZeroBits(value)) return PackBytes(at, CDbValue::Kind::Double, value);
      *at++ = kZeroBitsDouble;
      return at;
    }
  }
  return at;
}

// Takes the bytes of a value from the front of packed; false, and nothing
// left, when too few are there.
bool TakePacked(std::string_view& packed, std::size_t length, std::string_view& bytes) {
  if (packed.size() < length) {
    packed = {};
    return false;
  }
  bytes = packed.substr(0, length);
  packed.remove_prefix(length);
  return true;
}

// Whether the value is the one packed at the front of packed, which it then
// leaves: a double by its bytes, so that the save binds the very double that
// the server holds. Where packed does not hold a value of the kind, nothing
// is the same and nothing is left.
bool TakeSameAsPacked(const CDbValue& value, std::string_view& packed) {
  std::string_view bytes;
  if (!TakePacked(packed, 1, bytes)) return false;
  if (bytes[0] == kZeroBitsDouble && value.kind == CDbValue::Kind::Double) return HasZeroBits(value.real);
  if (bytes[0] != static_cast<char>(value.kind)) {
    packed = {};
    return false;
  }
  switch (value.kind) {
    case CDbValue::Kind::Text: {
      uint32_t size = 0;
      if (!TakePacked(packed, sizeof size, bytes)) return false;
      std::memcpy(&size, bytes.data(), sizeof size);
      return TakePacked(packed, size, bytes) && bytes == value.text;
    }
    case CDbValue::Kind::Long:
      return TakePacked(packed, sizeof value.whole, bytes) &&
             std::memcmp(bytes.data(), &value.whole, sizeof value.whole) == 0;
    case CDbValue::Kind::Double:
      return TakePacked(packed, sizeof value.real, bytes) &&
             std::memcmp(bytes.data(), &value.real, sizeof value.real) == 0;
    case CDbValue::Kind::Bool: return TakePacked(packed, 1, bytes) && bytes[0] == (value.flag ? '1' : '0');
    case CDbValue::Kind::Null: return true;
  }
  return false;
}

// Marks in changed each column but the key's whose value in row (every
// column, in the INSERT's order) differs from the row as read; every one
// where the row as read does not fit the row.
void MarkChangedColumns(const std::vector<RecordColumn>& columns, const std::vector<CDbValue>& row,
                        std::string_view asRead, std::vector<bool>& changed) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].column->keyPart > 0) continue;
    if (TakeSameAsPacked(row[i], asRead)) continue;
    changed[i] = true;
    if (asRead.empty()) {
      for (std::size_t j = i; j < columns.size(); ++j) changed[j] = columns[j].column->keyPart == 0;
      return;
    }
  }
}

// What a statement that saves the waiting rows of several tables depends on.
std::string TogetherSaveSignature(const std::vector<const RecordLayout*>& layouts,
                                  const std::vector<KeySelectShape>& shapes, const std::vector<std::size_t>& counts,
                                  const std::vector<bool>& merged) {
  std::string signature;
  for (std::size_t t = 0; t < layouts.size(); ++t) {
    signature += std::to_string(reinterpret_cast<std::uintptr_t>(layouts[t])) + "/" +
                 std::to_string(static_cast<int>(shapes[t].key)) + "/" + std::to_string(shapes[t].emptyTextParts) +
                 "/" + std::to_string(counts[t]) + (merged[t] ? "m;" : ";");
  }
  return signature;
}

}  // namespace

CBoundSql DeletesAsOneStatement(const std::vector<const CBoundSql*>& deletes) {
  CBoundSql together;
  auto append = [&together](const CBoundSql& deletion) {
    together.text += deletion.text;
    together.values.insert(together.values.end(), deletion.values.begin(), deletion.values.end());
  };
  for (std::size_t n = 0; n + 1 < deletes.size(); ++n) {
    together.text += (n == 0 ? "with tally_delete" : ", tally_delete") + std::to_string(n) + " as (";
    append(*deletes[n]);
    together.text += ")";
  }
  together.text += " ";
  append(*deletes.back());
  return together;
}

namespace {

// The most deletes that wait: past them the waiting deletes and saves are
// sent, so that a statement of deletes stays short.
constexpr std::size_t kMostWaitingDeletes = 32;

// Whether a delete by the key may wait: the key selects the rows that hold
// its very values (no empty text part, which selects '' and ' ' alike), and
// a save of the same key then stores the key as the delete found it (no
// double, of which the server holds -0 and 0 equal).
bool DeletesWholeKey(const KeySelectValues& select) {
  if (select.shape.key != RowKey::Primary || select.shape.emptyTextParts != 0) return false;
  return std::none_of(select.values.begin(), select.values.end(),
                      [](const CDbValue& value) { return value.kind == CDbValue::Kind::Double; });
}

// The table's kind (a row "k": "r" a table, "v" a view, ...), its columns
// (a row "c" each, "n" for one that cannot hold NULL) and the columns of
// each of its unique indexes over plain columns (a row named after the
// index each).
constexpr const char* kTableColumnsAndUniqueKeys =
    "select 'k', cast(relkind as text) from pg_class where oid = to_regclass(CAST(? AS text)) union all select case "
    "when attnotnull then 'n' else 'c' end, upper(attname) from pg_attribute where attrelid = to_regclass(CAST(? AS "
    "text)) and attnum > 0 and not attisdropped union all select cast(i.indexrelid as text), upper(a.attname) from "
    "pg_index i join pg_attribute a on a.attrelid = i.indrelid and a.attnum = any(i.indkey) where i.indrelid = "
    "to_regclass(CAST(? AS text)) and i.indisunique and i.indimmediate and i.indisvalid and i.indpred is null and "
    "i.indexprs is null";

}  // namespace

namespace {

// A statement of many rows that the server plans anew every few executions.
// PostgreSQL may keep a generic plan for a prepared statement from its sixth
// execution on, planned for the tables' sizes then; a command that grows a
// table in its transaction outgrows it (the UPDATE of a few hundred rows
// then scans a table of a hundred thousand, and the command's time grows
// with the square of its rows). A statement prepared anew is planned for its
// values and the tables as they are.
class CReplannedWrite {
 public:
  CReplannedWrite(CDatabase& database, std::string sql) : m_database(database), m_sql(std::move(sql)) {}

  COdbcPreparedWrite& Statement() {
    if (m_statement == nullptr || m_executions == kExecutionsPerPlan) {
      m_statement.reset();
      m_statement = std::make_unique<COdbcPreparedWrite>(&m_database, m_sql);
      m_executions = 0;
    }
    ++m_executions;
    return *m_statement;
  }

 private:
  // Fewer than the five custom plans after which the server may go generic.
  static constexpr int kExecutionsPerPlan = 4;

  CDatabase& m_database;
  std::string m_sql;
  std::unique_ptr<COdbcPreparedWrite> m_statement;
  int m_executions = 0;
};

}  // namespace

struct COdbcRowWrites::Entry {
  // PostgreSQL: the one statement that updates or inserts.
  std::unique_ptr<COdbcPreparedWrite> upsert;
  // Elsewhere: the UPDATE, then the INSERT when it changed no row.
  std::unique_ptr<COdbcPreparedWrite> update, insert;
  // PostgreSQL: the statements that save a sent batch, by their number of
  // rows (a full statement's, and the last one's of a batch).
  std::vector<std::pair<std::size_t, std::unique_ptr<CReplannedWrite>>> batchSaves;
  // PostgreSQL: the statement that saves whole rows from a list per column.
  std::unique_ptr<CReplannedWrite> listSave;
  // PostgreSQL: the statements that update rows as read, by the columns that
  // they set, the latest last.
  std::vector<std::pair<std::vector<bool>, std::unique_ptr<CReplannedWrite>>> changedSaves;

  bool BelongsTo(const CDatabase& database) const { return (upsert ? upsert : update)->BelongsTo(database); }
};

COdbcRowWrites::COdbcRowWrites(CDatabase& database) : m_database(database), m_mostWaitingValues(kMostWaitingValues) {}
COdbcRowWrites::~COdbcRowWrites() = default;

COdbcRowWrites::Entry& COdbcRowWrites::Prepared(const KeySelectValues& select, const CMsgHeader& record,
                                                const RecordLayout& layout) {
  Entry* entry = m_cache.Find(select.shape);
  if (entry != nullptr && !entry->BelongsTo(m_database)) {
    m_cache.Clear();  // the connection was opened again: none of them is its own
    entry = nullptr;
  }
  if (entry != nullptr) return *entry;
  const char* table = layout.Table().name;
  const std::string update = StripSetQualifiers(record_ops::BindUpdateSql(record, layout, table).text);
  auto made = std::make_unique<Entry>();
  if (m_database.IsPostgres()) {
    const std::string sql = "WITH tally_updated AS (" + update + " RETURNING 1) " + InsertHead(layout, table) +
                            "SELECT " + Markers(layout.Columns().size()) +
                            " WHERE NOT EXISTS (SELECT 1 FROM tally_updated)";
    made->upsert = std::make_unique<COdbcPreparedWrite>(&m_database, sql);
  } else {
    made->update = std::make_unique<COdbcPreparedWrite>(&m_database, update);
    made->insert =
        std::make_unique<COdbcPreparedWrite>(&m_database, record_ops::BindInsertSql(record, layout, table).text);
  }
  return m_cache.Keep(select.shape, std::move(made));
}

void COdbcRowWrites::Save(const CMsgHeader& record, const RecordLayout& layout) {
  const KeySelectValues select = KeySelectValuesOf(record, layout, RowKey::Primary);
  Entry& entry = Prepared(select, record, layout);
  try {
    if (entry.upsert && m_batchDepth > 0) {
      Wait(select, KeyBytes(select.values), record, layout);
      return;
    }
    if (!m_rowsAsRead.empty()) TakeRowAsRead(layout, KeyBytes(select.values));  // no longer as stored
    ++m_writeGeneration;
    std::vector<CDbValue> values = UpdateValues(record, layout);
    if (entry.upsert) {
      AppendInsertValues(values, record, layout);
      entry.upsert->Execute(values);
      return;
    }
    if (entry.update->Execute(values) > 0) return;
    values.clear();
    AppendInsertValues(values, record, layout);
    entry.insert->Execute(values);
  } catch (...) {
    m_cache.Drop(select.shape);  // prepared anew on the next save
    throw;
  }
}

// A table waits under one key shape and layout: a save of another sends
// what waits first. A save of a key that waits takes the place of the
// earlier one, which nothing has read from the server since.
void COdbcRowWrites::Wait(const KeySelectValues& select, std::string key, const CMsgHeader& record,
                          const RecordLayout& layout) {
  WaitingTable* waiting = WaitingFor(layout.Table());
  if (waiting != nullptr && (!(waiting->shape == select.shape) || waiting->layout != &layout)) {
    SendWaiting();
    waiting = nullptr;
  }
  if (!m_waitingDeletes.empty()) DropDeleteReplacedBy(select.shape, key, layout);
  if (waiting == nullptr) waiting = &m_waiting.emplace_back(WaitingTable{select.shape, &layout, {}, {}, {}});
  std::vector<CDbValue> row;
  row.reserve(layout.Columns().size());
  AppendInsertValues(row, record, layout);
  auto [at, added] = waiting->rowOfKey.try_emplace(std::move(key), waiting->rows.size());
  m_waitingTextBytes += TextBytesBeyondValues(row);
  if (!added) {
    std::vector<CDbValue>& replaced = waiting->rows[at->second];
    m_waitingTextBytes -= TextBytesBeyondValues(replaced);
    replaced = std::move(row);
  } else {
    m_waitingValues += row.size();
    waiting->rows.push_back(std::move(row));
    waiting->asRead.push_back(m_rowsAsRead.empty() ? std::string() : TakeRowAsRead(layout, at->first));
  }
  if (m_waitingValues > m_mostWaitingValues || WaitingBytes() > m_mostWaitingValues * sizeof(CDbValue)) SendWaiting();
}

std::size_t COdbcRowWrites::WaitingBytes() const { return m_waitingValues * sizeof(CDbValue) + m_waitingTextBytes; }

COdbcRowWrites::WaitingTable* COdbcRowWrites::WaitingFor(const TableEntry& table) {
  for (WaitingTable& waiting : m_waiting) {
    if (waiting.shape.table == &table) return &waiting;
  }
  return nullptr;
}

const COdbcRowWrites::WaitingTable* COdbcRowWrites::WaitingFor(const TableEntry& table) const {
  return const_cast<COdbcRowWrites*>(this)->WaitingFor(table);
}

// The waiting row is what the save stores in every row that its key
// selects; without an empty text part (which selects '' and ' ' alike) the
// key's texts, numbers and doubles select only rows that hold the very same
// key values, so any row that the find may load holds the waiting row's
// values, read back as PostgresReadBackText gives them.
const std::vector<CDbValue>* COdbcRowWrites::WaitingRowOf(const RecordLayout& layout,
                                                          const KeySelectValues& select) const {
  if (select.shape.key != RowKey::Primary || select.shape.emptyTextParts != 0) return nullptr;
  const WaitingTable* waiting = WaitingFor(*select.shape.table);
  if (waiting == nullptr || !(waiting->shape == select.shape) || waiting->layout != &layout) return nullptr;
  auto found = waiting->rowOfKey.find(KeyBytes(select.values));
  return found == waiting->rowOfKey.end() ? nullptr : &waiting->rows[found->second];
}

bool COdbcRowWrites::FindWaiting(CMsgHeader& record, const RecordLayout& layout, const KeySelectValues& select,
                                 const std::vector<int>& positions) const {
  const std::vector<CDbValue>* waitingRow = WaitingRowOf(layout, select);
  if (waitingRow == nullptr) return false;
  const std::vector<CDbValue>& row = *waitingRow;
  const std::vector<RecordColumn>& columns = layout.Columns();
  if (positions.size() != columns.size() || row.size() != columns.size()) return false;
  std::vector<std::string> texts(columns.size());
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (positions[i] >= 0 && !PostgresReadBackText(row[i], texts[i])) return false;
  }
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (positions[i] >= 0) record_ops::LoadText(record, columns[i], texts[i]);
  }
  return true;
}

bool COdbcRowWrites::WaitsIn(const TableEntry& table) const {
  return WaitingFor(table) != nullptr ||
         std::any_of(m_waitingDeletes.begin(), m_waitingDeletes.end(),
                     [&](const WaitingDelete& deletion) { return deletion.shape.table == &table; });
}

bool COdbcRowWrites::DeleteMayMeet(const KeySelectValues& select) const {
  std::optional<std::string> key;
  for (const WaitingDelete& deletion : m_waitingDeletes) {
    if (deletion.shape.table != select.shape.table) continue;
    if (deletion.wholeTable) return true;
    if (select.shape.key != RowKey::Primary || !(deletion.shape == select.shape)) return true;
    if (!key) key = KeyBytes(select.values);
    if (deletion.key == *key) return true;
  }
  return false;
}

bool COdbcRowWrites::WaitingMayMeet(const KeySelectValues& select) const {
  if (DeleteMayMeet(select)) return true;
  const WaitingTable* waiting = WaitingFor(*select.shape.table);
  if (waiting == nullptr) return false;
  if (select.shape.key != RowKey::Primary || !(waiting->shape == select.shape)) return true;
  for (const CDbValue& value : select.values) {
    if (value.kind == CDbValue::Kind::Double && std::isnan(value.real)) return true;
  }
  return waiting->rowOfKey.contains(KeyBytes(select.values));
}

COdbcPreparedWrite& COdbcRowWrites::BatchSave(Entry& entry, const WaitingTable& waiting, std::size_t rowCount) {
  for (auto& [rows, statement] : entry.batchSaves) {
    if (rows == rowCount) return statement->Statement();
  }
  // One statement for the full size and one for the last part of a batch
  // are kept; a batch of another size replaces the latter.
  if (entry.batchSaves.size() >= 2) entry.batchSaves.pop_back();
  auto statement =
      std::make_unique<CReplannedWrite>(m_database, BatchSaveSql(*waiting.layout, waiting.shape, rowCount));
  return entry.batchSaves.emplace_back(rowCount, std::move(statement)).second->Statement();
}

COdbcPreparedWrite& COdbcRowWrites::ChangedSave(Entry& entry, const WaitingTable& waiting,
                                                const std::vector<bool>& changed) {
  for (auto& [columns, statement] : entry.changedSaves) {
    if (columns == changed) return statement->Statement();
  }
  // A few sets of columns are kept: a command's rows change the same ones.
  if (entry.changedSaves.size() >= 4) entry.changedSaves.erase(entry.changedSaves.begin());
  auto statement = std::make_unique<CReplannedWrite>(m_database, ChangedSaveSql(*waiting.layout, changed));
  return entry.changedSaves.emplace_back(changed, std::move(statement)).second->Statement();
}

// The most rows of a statement that saves whole rows from lists: many, for
// the server joins the statement's UPDATE to the table by hashing all of the
// table's rows, and a copy into a table of many rows paid that pass for
// every few thousand rows it saved; the month rows of one key shape that a
// part of the month-end stock saves (up to some 31,000) go as one.
constexpr std::size_t kMostRowsPerListSave = 32768;

// Rows saved whole go in their order, a statement per kMostRowsPerListSave
// rows from a list per column (a bound value per column rather than per
// value, which the driver and the server handle far faster), or as few
// statements of a marker per value as the markers allow where a value does
// not fit the lists.
void COdbcRowWrites::SendWhole(Entry& entry, const WaitingTable& waiting,
                               const std::vector<std::vector<CDbValue>*>& rows) {
  const bool fitLists =
      std::all_of(rows.begin(), rows.end(), [](const std::vector<CDbValue>* row) { return FitsColumnLists(*row); });
  if (fitLists) return SendWholeAsLists(entry, waiting, rows);
  const std::size_t perStatement = std::max<std::size_t>(1, kMostMarkersPerStatement / rows.front()->size());
  std::vector<CDbValue> values;
  for (std::size_t first = 0; first < rows.size(); first += perStatement) {
    const std::size_t count = std::min(perStatement, rows.size() - first);
    values.clear();
    for (std::size_t r = first; r < first + count; ++r) {
      for (CDbValue& value : *rows[r]) values.push_back(std::move(value));
    }
    ++m_writeGeneration;
    BatchSave(entry, waiting, count).Execute(values);
  }
}

void COdbcRowWrites::SendWholeAsLists(Entry& entry, const WaitingTable& waiting,
                                      const std::vector<std::vector<CDbValue>*>& rows) {
  if (entry.listSave == nullptr) {
    entry.listSave = std::make_unique<CReplannedWrite>(m_database, ListSaveSql(*waiting.layout, waiting.shape));
  }
  std::vector<std::size_t> every(waiting.layout->Columns().size());
  std::iota(every.begin(), every.end(), 0);
  for (std::size_t first = 0; first < rows.size(); first += kMostRowsPerListSave) {
    const std::size_t count = std::min(kMostRowsPerListSave, rows.size() - first);
    const std::vector<std::vector<CDbValue>*> part(rows.begin() + first, rows.begin() + first + count);
    ++m_writeGeneration;
    entry.listSave->Statement().Execute(ColumnLists(*waiting.layout, every, part));
  }
}

// The rows kept as read update the union of their changed columns in one
// statement, a list per column; should it not find each of its rows, they
// go again whole.
void COdbcRowWrites::SendChanged(Entry& entry, WaitingTable& waiting, const std::vector<std::size_t>& kept) {
  const std::vector<RecordColumn>& columns = waiting.layout->Columns();
  std::vector<bool> changed(columns.size(), false);
  for (std::size_t r : kept) MarkChangedColumns(columns, waiting.rows[r], waiting.asRead[r], changed);
  if (std::find(changed.begin(), changed.end(), true) == changed.end()) {
    // One column written as it is, so that the update still counts the rows that it finds.
    for (std::size_t i = 0; i < columns.size() && !changed[i]; ++i) changed[i] = columns[i].column->keyPart == 0;
  }
  std::vector<std::vector<CDbValue>*> keptRows;
  for (std::size_t r : kept) keptRows.push_back(&waiting.rows[r]);
  const std::vector<CDbValue> lists =
      ColumnLists(*waiting.layout, ChangedSaveColumns(*waiting.layout, changed), keptRows);
  ++m_writeGeneration;
  if (ChangedSave(entry, waiting, changed).Execute(lists) == static_cast<long>(kept.size())) return;
  SendWhole(entry, waiting, keptRows);
}

// The waiting rows of one table: those kept as read by their changed
// columns, then the others whole, in their order. The two touch different
// rows: their keys differ and have no empty text part.
void COdbcRowWrites::SendTable(WaitingTable& waiting) {
  Entry* entry = m_cache.Find(waiting.shape);
  if (entry == nullptr || !entry->BelongsTo(m_database)) throw CDbError("the waiting saves lost their statement");
  std::vector<std::size_t> kept;
  std::vector<std::vector<CDbValue>*> whole;
  for (std::size_t r = 0; r < waiting.rows.size(); ++r) {
    if (waiting.asRead[r].empty() || !FitsColumnLists(waiting.rows[r])) whole.push_back(&waiting.rows[r]);
    else kept.push_back(r);
  }
  try {
    if (!kept.empty()) SendChanged(*entry, waiting, kept);
    if (!whole.empty()) SendWhole(*entry, waiting, whole);
  } catch (...) {
    m_cache.Drop(waiting.shape);
    throw;
  }
}

// The waiting rows of one or several tables as one statement: each table's list
// and UPDATE (or none, where the INSERT merges), its INSERT in a WITH clause
// of its own but the last table's, which is the statement's; the deletes
// given go first in the WITH clause. Different tables, so that no part sees
// or touches another's rows.
void COdbcRowWrites::SendTogether(std::vector<WaitingTable>& tables, const std::vector<WaitingDelete>& deletes) {
  std::vector<const RecordLayout*> layouts;
  std::vector<KeySelectShape> shapes;
  std::vector<std::size_t> counts;
  std::vector<bool> merged;
  std::vector<CDbValue> values;
  std::string signature;
  for (const WaitingDelete& deletion : deletes) {
    signature += deletion.statement.text + ";";
    values.insert(values.end(), deletion.statement.values.begin(), deletion.statement.values.end());
  }
  for (WaitingTable& waiting : tables) {
    layouts.push_back(waiting.layout);
    shapes.push_back(waiting.shape);
    counts.push_back(waiting.rows.size());
    merged.push_back(SavesByMerge(waiting));
    for (std::vector<CDbValue>& row : waiting.rows) {
      for (CDbValue& value : row) values.push_back(std::move(value));
    }
  }
  signature += TogetherSaveSignature(layouts, shapes, counts, merged);
  ++m_writeGeneration;
  auto together = [&] {
    std::string sql = "WITH ";
    for (std::size_t d = 0; d < deletes.size(); ++d) {
      sql += "tally_delete" + std::to_string(d) + " AS (" + deletes[d].statement.text + "), ";
    }
    for (std::size_t t = 0; t < tables.size(); ++t) {
      const std::string suffix = std::to_string(t);
      const BatchSaveParts parts = BatchSaveSqlParts(*layouts[t], shapes[t], counts[t], suffix, merged[t]);
      sql += parts.lists;
      sql += t + 1 < tables.size() ? ", tally_inserted" + suffix + " AS (" + parts.insert + "), " : " " + parts.insert;
    }
    return sql;
  };
  try {
    m_togetherSaves.Execute(m_database, signature, together, values);
  } catch (const CDbError&) {
    m_tableFacts.clear();  // asked again: another connection may have changed a table's indexes
    throw;
  }
}

namespace {

// Whether the waiting saves, with extraMarkers more, fit one statement of
// markers, and no row as read asks for an update of its changes.
template <class Tables>
bool SavesFitOneStatement(const Tables& tables, std::size_t extraMarkers) {
  std::size_t markers = extraMarkers;
  for (const auto& waiting : tables) {
    if (waiting.HoldsRowsAsRead()) return false;
    markers += waiting.rows.size() * waiting.layout->Columns().size();
  }
  return markers <= kMostMarkersPerStatement;
}

}  // namespace

bool COdbcRowWrites::WaitingTable::HoldsRowsAsRead() const {
  return std::any_of(asRead.begin(), asRead.end(), [](const std::string& row) { return !row.empty(); });
}

// Whether the waiting saves of several tables go as one statement.
bool COdbcRowWrites::SentTogether(const std::vector<WaitingTable>& tables) {
  return tables.size() > 1 && SavesFitOneStatement(tables, 0);
}

// Whether the waiting deletes go in the statement of the saves: no save of
// a table that a delete may meet waits, so the statement's parts touch
// different rows, and the saves of several tables, or one row, go as one
// statement with the deletes' markers besides (the rows of one table go from
// a list per column instead, which costs the driver less than a marker per
// value).
bool COdbcRowWrites::DeletesGoWithSaves(const std::vector<WaitingDelete>& deletes,
                                        const std::vector<WaitingTable>& tables) {
  if (deletes.empty() || tables.empty() || (tables.size() == 1 && tables.front().rows.size() > 1)) return false;
  std::size_t markers = 0;
  for (const WaitingDelete& deletion : deletes) {
    markers += deletion.statement.values.size();
    const bool meetsSaves = std::any_of(tables.begin(), tables.end(), [&](const WaitingTable& waiting) {
      return waiting.shape.table == deletion.shape.table;
    });
    if (meetsSaves) return false;
  }
  return SavesFitOneStatement(tables, markers);
}

bool COdbcRowWrites::WaitTableDelete(const CBoundSql& deletion, const TableEntry& table) {
  if (m_batchDepth == 0 || !m_database.IsPostgres() || WaitsIn(table)) return false;
  if (m_waitingDeletes.size() >= kMostWaitingDeletes) SendWaiting();
  ++m_writeGeneration;  // the cursors that read on no longer read rows as stored
  m_waitingDeletes.push_back({KeySelectShape{&table, RowKey::Primary, 0}, std::string(), deletion, true});
  return true;
}

// The most rows of one table that go as a statement of a marker per value:
// beyond a few, a list per column costs the driver and the server less.
constexpr std::size_t kMostRowsSavedByKeptMerge = 8;

// Whether one table's waiting saves go as the statement of several tables'
// does, which stays prepared: a few whole rows that its INSERT merges. Such
// an INSERT reaches the table only through the key's unique index, so no
// plan that the server keeps for it can outgrow the table; the statements
// that save by UPDATE are prepared anew every few executions for that, and
// planning a statement on each execution was most of what a single save
// cost the server.
bool COdbcRowWrites::SavesFewRowsByMerge(const std::vector<WaitingTable>& tables) const {
  if (tables.size() != 1) return false;
  const WaitingTable& waiting = tables.front();
  return !waiting.HoldsRowsAsRead() && waiting.rows.size() <= kMostRowsSavedByKeptMerge && SavesByMerge(waiting);
}

bool COdbcRowWrites::WaitDelete(const CBoundSql& keyDelete, const CMsgHeader& record, const RecordLayout& layout) {
  if (m_batchDepth == 0 || !m_database.IsPostgres()) return false;
  const KeySelectValues select = KeySelectValuesOf(record, layout, RowKey::Primary);
  if (!DeletesWholeKey(select) || WaitingMayMeet(select)) return false;
  if (m_waitingDeletes.size() >= kMostWaitingDeletes) SendWaiting();
  std::string key = KeyBytes(select.values);
  // The row is no longer as stored, nor are the rows that a cursor reads on.
  if (!m_rowsAsRead.empty()) TakeRowAsRead(layout, key);
  ++m_writeGeneration;
  m_waitingDeletes.push_back({select.shape, std::move(key), keyDelete});
  return true;
}

// A save of a key whose delete waits takes the delete's place where it
// leaves the row as the delete and then the save would.
void COdbcRowWrites::DropDeleteReplacedBy(const KeySelectShape& shape, const std::string& key,
                                          const RecordLayout& layout) {
  const auto deletion = std::find_if(m_waitingDeletes.begin(), m_waitingDeletes.end(), [&](const WaitingDelete& d) {
    return !d.wholeTable && d.shape == shape && d.key == key;
  });
  if (deletion != m_waitingDeletes.end() && SavesWholeRows(layout)) m_waitingDeletes.erase(deletion);
}

// A save sets every column of the layout: the row that it updates ends as a
// row newly inserted would, where the table has no column besides them and
// holds one row at most per key (a unique index over some of its columns).
bool COdbcRowWrites::SavesWholeRows(const RecordLayout& layout) const { return FactsOf(layout).savesWholeRows; }

// Rows whose keys have no empty text part (which selects '' and ' ' alike)
// of a table with a unique index over exactly the key's columns, and some
// column besides the key's to set.
bool COdbcRowWrites::SavesByMerge(const WaitingTable& waiting) const {
  const std::vector<RecordColumn>& columns = waiting.layout->Columns();
  const bool setsAColumn =
      std::any_of(columns.begin(), columns.end(), [](const RecordColumn& c) { return c.column->keyPart == 0; });
  return waiting.shape.emptyTextParts == 0 && setsAColumn && FactsOf(*waiting.layout).uniqueIndexOverKey;
}

const COdbcRowWrites::TableFacts& COdbcRowWrites::FactsOf(const RecordLayout& layout) const {
  const auto known = m_tableFacts.find(&layout);
  if (known != m_tableFacts.end()) return known->second;
  const CDbValue table = CDbValue::Text(layout.Table().name);
  COdbcPreparedRead read(&m_database, kTableColumnsAndUniqueKeys, COdbcPreparedRead::Kind::kReads);
  std::set<std::string> tableColumns, notNullColumns;
  std::map<std::string, std::set<std::string>> uniqueIndexes;
  std::vector<std::string> texts(2);
  TableFacts facts;
  for (bool row = read.ReadFirstRow({table, table, table}); row; row = read.ReadNextRow()) {
    read.ReadRowTexts(texts);
    if (texts[0] == "k") {
      // Tables, their partitioned kind and materialized views store rows in places of their own.
      facts.rowsHavePlaces = texts[1] == "r" || texts[1] == "p" || texts[1] == "m";
      continue;
    }
    const bool column = texts[0] == "c" || texts[0] == "n";
    (column ? tableColumns : uniqueIndexes[texts[0]]).insert(texts[1]);
    if (texts[0] == "n") notNullColumns.insert(texts[1]);
  }
  read.EndRead();
  std::set<std::string> layoutColumns, keyColumns;
  for (const RecordColumn& c : layout.Columns()) layoutColumns.insert(gbk::UpperAscii(c.column->name));
  for (const RecordColumn* c : layout.Key()) {
    const std::string name = gbk::UpperAscii(c->column->name);
    keyColumns.insert(name);
    facts.keyPartNotNull.push_back(notNullColumns.count(name) > 0);
  }
  facts.oneRowPerKey = std::any_of(uniqueIndexes.begin(), uniqueIndexes.end(), [&](const auto& index) {
    return std::includes(keyColumns.begin(), keyColumns.end(), index.second.begin(), index.second.end());
  });
  facts.savesWholeRows =
      !tableColumns.empty() && facts.oneRowPerKey &&
      std::includes(layoutColumns.begin(), layoutColumns.end(), tableColumns.begin(), tableColumns.end());
  facts.uniqueIndexOverKey = std::any_of(uniqueIndexes.begin(), uniqueIndexes.end(),
                                         [&](const auto& index) { return index.second == keyColumns; });
  return m_tableFacts[&layout] = facts;
}

void COdbcRowWrites::SendDeletes(const std::vector<WaitingDelete>& deletes) {
  std::vector<const CBoundSql*> statements;
  for (const WaitingDelete& deletion : deletes) statements.push_back(&deletion.statement);
  const CBoundSql together = DeletesAsOneStatement(statements);
  ++m_writeGeneration;
  m_deletesTogether.Execute(
      m_database, together.text, [&] { return together.text; }, together.values);
}

// The deletes that wait go first, as one statement, or in the WITH clause of
// the saves' statement where they touch none of the saves' rows; then the
// saves, as one statement when the markers allow, else table by table. The
// deletes touch none of the saves' rows: a delete waits only while no save
// that may meet its row waits, and a later save of its key takes its place
// or follows it.
// The tables that hold rows as read go last, each by itself: they update
// their changed columns, and the others' rows still go as one statement.
void COdbcRowWrites::SendWaiting() {
  if (!HasWaiting()) return;
  std::vector<WaitingDelete> deletes = std::move(m_waitingDeletes);
  std::vector<WaitingTable> tables = std::move(m_waiting);
  DropWaiting();
  const auto firstAsRead = std::stable_partition(
      tables.begin(), tables.end(), [](const WaitingTable& waiting) { return !waiting.HoldsRowsAsRead(); });
  std::vector<WaitingTable> asRead(std::make_move_iterator(firstAsRead), std::make_move_iterator(tables.end()));
  tables.erase(firstAsRead, tables.end());
  if (DeletesGoWithSaves(deletes, tables)) {
    SendTogether(tables, deletes);
  } else {
    if (!deletes.empty()) SendDeletes(deletes);
    if (SentTogether(tables) || SavesFewRowsByMerge(tables)) {
      SendTogether(tables, {});
    } else {
      for (WaitingTable& waiting : tables) SendTable(waiting);
    }
  }
  for (WaitingTable& waiting : asRead) SendTable(waiting);
  FreeSent(std::move(tables));
  FreeSent(std::move(asRead));
}

// Many rows of sent saves (those of a walk of many rows) are freed alongside,
// while the caller goes on.
void COdbcRowWrites::FreeSent(std::vector<WaitingTable>&& tables) {
  std::size_t rows = 0;
  for (const WaitingTable& waiting : tables) rows += waiting.rows.size();
  DisposeAlongsideIfLarge(std::move(tables), rows);
}

// One table's one row whole is one statement, whichever form SendWhole gives
// it, and so are a few whole rows of one table that merge.
bool COdbcRowWrites::SendsWaitingInOneStatement() const {
  if (!m_waitingDeletes.empty()) return m_waiting.empty() || DeletesGoWithSaves(m_waitingDeletes, m_waiting);
  if (m_waiting.size() != 1) return m_waiting.empty() || SentTogether(m_waiting);
  const WaitingTable& waiting = m_waiting.front();
  return (waiting.rows.size() == 1 && waiting.asRead.front().empty()) || SavesFewRowsByMerge(m_waiting);
}

void COdbcRowWrites::DropWaiting() {
  m_waiting.clear();
  m_waitingDeletes.clear();
  m_waitingValues = 0;
  m_waitingTextBytes = 0;
}

// In a transaction that has sent nothing yet, what waits may wait for its
// commit (COdbcStore::BeginPassTrans); anything else first sends it.
void COdbcRowWrites::EndBatch() {
  if (m_batchDepth == 0 || --m_batchDepth > 0) return;
  m_mostWaitingValues = kMostWaitingValues;
  if (!m_database.AwaitsFirstWrite()) SendWaiting();
}

void COdbcRowWrites::AbandonBatch() {
  if (m_batchDepth == 0 || --m_batchDepth > 0) return;
  m_mostWaitingValues = kMostWaitingValues;
  DropWaiting();
}

void COdbcRowWrites::HoldWaitingValues(std::size_t values) {
  if (m_batchDepth > 0) m_mostWaitingValues = std::max(m_mostWaitingValues, values);
}

void COdbcRowWrites::Forget() {
  DropWaiting();
  ForgetRowsAsRead();
  m_cache.Clear();
  m_togetherSaves.Forget();
  m_deletesTogether.Forget();
  m_tableFacts.clear();
}

bool COdbcRowWrites::KeepsRowsAsRead() const { return m_rowsAsReadDepth > 0 && m_database.IsPostgres(); }

void COdbcRowWrites::EndRowsAsRead() {
  if (m_rowsAsReadDepth > 0 && --m_rowsAsReadDepth == 0) m_rowsAsRead.clear();
}

void COdbcRowWrites::ForgetRowsAsRead() {
  m_rowsAsRead.clear();
  ++m_writeGeneration;
}

void COdbcRowWrites::KeepRowAsRead(const CMsgHeader& record, const RecordLayout& layout,
                                   const std::vector<int>& positions, std::span<const std::string> rowTexts) {
  const std::vector<RecordColumn>& columns = layout.Columns();
  if (positions.size() != columns.size()) return;
  std::size_t size = 0;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const int position = positions[i];
    if (position < 0 || static_cast<std::size_t>(position) >= rowTexts.size()) return;
    const RecordColumn& c = columns[i];
    if (!LoadedAsStored(record, c, rowTexts[position])) return;
    if (c.column->keyPart == 0) size += PackedSize(record, c);
    else if (!SavedKeyAsLoaded(record, c)) return;
  }
  std::string packed(size, '\0');
  char* at = packed.data();
  for (const RecordColumn& c : columns) {
    if (c.column->keyPart == 0) at = PackLoadedValue(at, record, c);
  }
  const KeySelectValues select = KeySelectValuesOf(record, layout, RowKey::Primary);
  if (select.shape.emptyTextParts != 0) return;
  TableAsRead& table = m_rowsAsRead[&layout.Table()];
  if (table.layout != &layout) {
    table.rowOfKey.clear();
    table.layout = &layout;
  }
  table.rowOfKey[KeyBytes(select.values)] = std::move(packed);
}

// A row as read leaves the rows kept when its save comes: of another layout
// of the table it is dropped.
std::string COdbcRowWrites::TakeRowAsRead(const RecordLayout& layout, const std::string& key) {
  auto table = m_rowsAsRead.find(&layout.Table());
  if (table == m_rowsAsRead.end()) return {};
  auto row = table->second.rowOfKey.find(key);
  if (row == table->second.rowOfKey.end()) return {};
  std::string packed = table->second.layout == &layout ? std::move(row->second) : std::string();
  table->second.rowOfKey.erase(row);
  return packed;
}
