#include "db/OdbcRowWrites.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/Gbk.h"
#include "platform/Odbc.h"
#include "platform/SqlText.h"

namespace {

// The most saves that wait before they are sent: the values of a batch are
// held in memory twice while it is sent.
constexpr std::size_t kMostWaiting = 1000;
// The most values that one statement of a sent batch binds (the server takes
// at most 65,535 markers in a statement, and the PostgreSQL driver loses
// its way in a description of the markers longer than 32 KB: 8,000 markers).
constexpr std::size_t kMostMarkersPerStatement = 4096;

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
  for (const RecordColumn& c : layout.Columns()) values.push_back(record_ops::StatementValue(record, c, false));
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
  std::string bytes;
  for (const CDbValue& value : keyValues) {
    bytes += static_cast<char>(value.kind);
    switch (value.kind) {
      case CDbValue::Kind::Text: bytes += std::to_string(value.text.size()) + ":" + value.text; break;
      case CDbValue::Kind::Long: bytes += std::to_string(value.whole); break;
      case CDbValue::Kind::Double: bytes += std::to_string(value.real == 0 ? 0.0 : value.real); break;
      case CDbValue::Kind::Bool: bytes += value.flag ? '1' : '0'; break;
      case CDbValue::Kind::Null: break;
    }
    bytes += '|';
  }
  return bytes;
}

std::string Markers(std::size_t count) {
  std::string markers;
  for (std::size_t i = 0; i < count; ++i) markers += i == 0 ? "?" : ", ?";
  return markers;
}

// The type that a value of the column takes in the rows of a sent batch:
// the column's own type, but a text without its width, so that a text too
// wide for its column fails as the single save fails instead of being cut.
const char* BatchValueType(const TableColumn& column) {
  switch (column.type) {
    case ColumnType::Text: return "TEXT";
    case ColumnType::Double: return "DOUBLE PRECISION";
    case ColumnType::Long:
    case ColumnType::Bool: return "INTEGER";
  }
  return "TEXT";
}

// One statement that saves rowCount rows of one key shape on PostgreSQL: the
// rows' values (every column, in the INSERT's order) as a numbered list, the
// UPDATE of every stored row that one of them selects by key, and the INSERT,
// in the list's order, of those that selected none. The key conditions are
// the single save's: a key part that is an empty text matches '' or ' '.
std::string BatchSaveSql(const RecordLayout& layout, const KeySelectShape& shape, std::size_t rowCount) {
  const std::string table = layout.Table().name;
  std::string names;
  for (const RecordColumn& c : layout.Columns()) names += ", " + gbk::UpperAscii(c.column->name);
  std::string sql = "WITH tally_rows (tally_n" + names + ") AS (VALUES (0";
  // The first row's types are the list's: the markers of the others take them.
  for (const RecordColumn& c : layout.Columns()) sql += std::string(", CAST(? AS ") + BatchValueType(*c.column) + ")";
  sql += ")";
  const std::string markers = ", " + Markers(layout.Columns().size()) + ")";
  for (std::size_t row = 1; row < rowCount; ++row) sql += ", (" + std::to_string(row) + markers;
  sql += "), tally_updated AS (UPDATE " + table + " SET ";
  bool first = true;
  for (const RecordColumn& c : layout.Columns()) {
    if (c.column->keyPart > 0) continue;
    const std::string name = gbk::UpperAscii(c.column->name);
    sql += (first ? "" : ", ") + name + " = tally_rows." + name;
    first = false;
  }
  sql += " FROM tally_rows WHERE ";
  uint32_t part = 1;
  first = true;
  for (const RecordColumn* c : layout.Key()) {
    const std::string name = table + "." + gbk::UpperAscii(c->column->name);
    sql += first ? "" : " AND ";
    first = false;
    if (shape.emptyTextParts & part) sql += name + " IN ('', ' ')";
    else sql += name + " = tally_rows." + gbk::UpperAscii(c->column->name);
    part <<= 1;
  }
  sql += " RETURNING tally_rows.tally_n) INSERT INTO " + table + " (" + names.substr(2) + ") SELECT " +
         names.substr(2) +
         " FROM tally_rows WHERE NOT EXISTS (SELECT 1 FROM tally_updated WHERE tally_updated.tally_n = "
         "tally_rows.tally_n) ORDER BY tally_n";
  return sql;
}

}  // namespace

struct COdbcRowWrites::Entry {
  // PostgreSQL: the one statement that updates or inserts.
  std::unique_ptr<COdbcPreparedWrite> upsert;
  // Elsewhere: the UPDATE, then the INSERT when it changed no row.
  std::unique_ptr<COdbcPreparedWrite> update, insert;
  // PostgreSQL: the statements that save a sent batch, by their number of
  // rows (a full statement's, and the last one's of a batch).
  std::vector<std::pair<std::size_t, std::unique_ptr<COdbcPreparedWrite>>> batchSaves;

  bool BelongsTo(const CDatabase& database) const { return (upsert ? upsert : update)->BelongsTo(database); }
};

COdbcRowWrites::COdbcRowWrites(CDatabase& database) : m_database(database) {}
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
  std::string key;
  if (m_batchDepth > 0) key = KeyBytes(select.values);
  if (HasWaiting() && (!(select.shape == m_waitingShape) || &layout != m_waitingLayout || m_waitingKeys.contains(key)))
    SendWaiting();
  Entry& entry = Prepared(select, record, layout);
  try {
    if (entry.upsert && m_batchDepth > 0) {
      std::vector<CDbValue> row;
      row.reserve(layout.Columns().size());
      AppendInsertValues(row, record, layout);
      m_waitingShape = select.shape;
      m_waitingLayout = &layout;
      m_waiting.push_back(std::move(row));
      m_waitingKeys.insert(std::move(key));
      if (m_waiting.size() >= kMostWaiting) SendWaiting();
      return;
    }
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

COdbcPreparedWrite& COdbcRowWrites::BatchSave(Entry& entry, std::size_t rowCount) {
  for (auto& [rows, statement] : entry.batchSaves) {
    if (rows == rowCount) return *statement;
  }
  // One statement for the full size and one for the last part of a batch
  // are kept; a batch of another size replaces the latter.
  if (entry.batchSaves.size() >= 2) entry.batchSaves.pop_back();
  auto statement =
      std::make_unique<COdbcPreparedWrite>(&m_database, BatchSaveSql(*m_waitingLayout, m_waitingShape, rowCount));
  return *entry.batchSaves.emplace_back(rowCount, std::move(statement)).second;
}

// The waiting rows go as few statements as the markers allow, in their order.
void COdbcRowWrites::SendWaiting() {
  if (m_waiting.empty()) return;
  std::vector<std::vector<CDbValue>> rows = std::move(m_waiting);
  DropWaiting();
  Entry* entry = m_cache.Find(m_waitingShape);
  if (entry == nullptr || !entry->BelongsTo(m_database)) throw CDbError("the waiting saves lost their statement");
  const std::size_t perStatement = std::max<std::size_t>(1, kMostMarkersPerStatement / rows.front().size());
  std::vector<CDbValue> values;
  try {
    for (std::size_t first = 0; first < rows.size(); first += perStatement) {
      const std::size_t count = std::min(perStatement, rows.size() - first);
      values.clear();
      for (std::size_t r = first; r < first + count; ++r) {
        for (CDbValue& value : rows[r]) values.push_back(std::move(value));
      }
      BatchSave(*entry, count).Execute(values);
    }
  } catch (...) {
    m_cache.Drop(m_waitingShape);
    throw;
  }
}

void COdbcRowWrites::DropWaiting() {
  m_waiting.clear();
  m_waitingKeys.clear();
}

void COdbcRowWrites::EndBatch() {
  if (m_batchDepth > 0 && --m_batchDepth == 0) SendWaiting();
}

void COdbcRowWrites::AbandonBatch() {
  if (m_batchDepth > 0 && --m_batchDepth == 0) DropWaiting();
}

void COdbcRowWrites::Forget() {
  DropWaiting();
  m_cache.Clear();
}
