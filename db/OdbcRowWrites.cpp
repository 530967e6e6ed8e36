#include "db/OdbcRowWrites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "db/FieldAccess.h"
#include "db/PostgresValues.h"
#include "platform/Gbk.h"
#include "platform/Odbc.h"
#include "platform/SqlText.h"

namespace {

// The most saves that wait before they are sent: the values of a batch are
// held in memory twice while it is sent. Room for a few thousand rows, since
// a command that saves the same rows again and again (the undo of many lines
// of a few hundred items) sends them all each time this is reached, and on
// PostgreSQL each update of a row inside a transaction leaves a version that
// the later updates and finds of the row walk past.
constexpr std::size_t kMostWaiting = 4096;
// The most values that one statement of a sent batch binds (the server takes
// at most 65,535 markers in a statement, and the PostgreSQL driver loses
// its way in a description of the markers longer than 32 KB: 8,000 markers).
constexpr std::size_t kMostMarkersPerStatement = 4096;
// The most statements kept that save several tables' rows at once: far more
// than the combinations of tables that a program's requests save into.
constexpr std::size_t kMostTogetherSaves = 256;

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
      case CDbValue::Kind::Double: {
        // Every digit that tells the double apart: keys that differ past the
        // sixth decimal are two keys.
        char digits[kPostgresDoubleTextSize];
        bytes.append(digits, WritePostgresDoubleText(value.real == 0 ? 0.0 : value.real, digits));
        break;
      }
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

// The parts of a statement that saves rowCount rows of one key shape on
// PostgreSQL: the rows' values (every column, in the INSERT's order) as a
// numbered list, the UPDATE of every stored row that one of them selects by
// key, and the INSERT, in the list's order, of those that selected none. The
// key conditions are the single save's: a key part that is an empty text
// matches '' or ' '. The parts' names end in suffix, so that the parts of
// several tables make one statement.
struct BatchSaveParts {
  std::string lists;   // "tally_rows... AS (VALUES ...), tally_updated... AS (UPDATE ...)"
  std::string insert;  // "INSERT INTO ... SELECT ... FROM tally_rows..."
};

BatchSaveParts BatchSaveSqlParts(const RecordLayout& layout, const KeySelectShape& shape, std::size_t rowCount,
                                 const std::string& suffix) {
  const std::string table = layout.Table().name;
  const std::string rowsName = "tally_rows" + suffix;
  const std::string updatedName = "tally_updated" + suffix;
  std::string names;
  for (const RecordColumn& c : layout.Columns()) names += ", " + gbk::UpperAscii(c.column->name);
  std::string sql = rowsName + " (tally_n" + names + ") AS (VALUES (0";
  // The first row's types are the list's: the markers of the others take them.
  for (const RecordColumn& c : layout.Columns())
    sql += std::string(", CAST(? AS ") + PostgresListValueType(*c.column) + ")";
  sql += ")";
  const std::string markers = ", " + Markers(layout.Columns().size()) + ")";
  for (std::size_t row = 1; row < rowCount; ++row) sql += ", (" + std::to_string(row) + markers;
  sql += "), " + updatedName + " AS (UPDATE " + table + " SET ";
  bool first = true;
  for (const RecordColumn& c : layout.Columns()) {
    if (c.column->keyPart > 0) continue;
    const std::string name = gbk::UpperAscii(c.column->name);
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
  const std::string insert = "INSERT INTO " + table + " (" + names.substr(2) + ") SELECT " + names.substr(2) +
                             " FROM " + rowsName + " WHERE NOT EXISTS (SELECT 1 FROM " + updatedName + " WHERE " +
                             updatedName + ".tally_n = " + rowsName + ".tally_n) ORDER BY tally_n";
  return {std::move(sql), insert};
}

std::string BatchSaveSql(const RecordLayout& layout, const KeySelectShape& shape, std::size_t rowCount) {
  const BatchSaveParts parts = BatchSaveSqlParts(layout, shape, rowCount, "");
  return "WITH " + parts.lists + " " + parts.insert;
}

// What a statement that saves the waiting rows of several tables depends on.
std::string TogetherSaveSignature(const std::vector<const RecordLayout*>& layouts,
                                  const std::vector<KeySelectShape>& shapes, const std::vector<std::size_t>& counts) {
  std::string signature;
  for (std::size_t t = 0; t < layouts.size(); ++t) {
    signature += std::to_string(reinterpret_cast<std::uintptr_t>(layouts[t])) + "/" +
                 std::to_string(static_cast<int>(shapes[t].key)) + "/" + std::to_string(shapes[t].emptyTextParts) +
                 "/" + std::to_string(counts[t]) + ";";
  }
  return signature;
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
  Entry& entry = Prepared(select, record, layout);
  try {
    if (entry.upsert && m_batchDepth > 0) {
      Wait(select, KeyBytes(select.values), record, layout);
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
  if (waiting == nullptr) waiting = &m_waiting.emplace_back(WaitingTable{select.shape, &layout, {}, {}});
  std::vector<CDbValue> row;
  row.reserve(layout.Columns().size());
  AppendInsertValues(row, record, layout);
  auto [at, added] = waiting->rowOfKey.try_emplace(std::move(key), waiting->rows.size());
  if (!added) {
    waiting->rows[at->second] = std::move(row);
    return;
  }
  waiting->rows.push_back(std::move(row));
  if (++m_waitingRows >= kMostWaiting) SendWaiting();
}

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
bool COdbcRowWrites::FindWaiting(CMsgHeader& record, const RecordLayout& layout, const KeySelectValues& select,
                                 const std::vector<int>& positions) const {
  if (select.shape.key != RowKey::Primary || select.shape.emptyTextParts != 0) return false;
  const WaitingTable* waiting = WaitingFor(*select.shape.table);
  if (waiting == nullptr || !(waiting->shape == select.shape) || waiting->layout != &layout) return false;
  auto found = waiting->rowOfKey.find(KeyBytes(select.values));
  if (found == waiting->rowOfKey.end()) return false;
  const std::vector<CDbValue>& row = waiting->rows[found->second];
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

bool COdbcRowWrites::WaitingMayMeet(const KeySelectValues& select) const {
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
    if (rows == rowCount) return *statement;
  }
  // One statement for the full size and one for the last part of a batch
  // are kept; a batch of another size replaces the latter.
  if (entry.batchSaves.size() >= 2) entry.batchSaves.pop_back();
  auto statement =
      std::make_unique<COdbcPreparedWrite>(&m_database, BatchSaveSql(*waiting.layout, waiting.shape, rowCount));
  return *entry.batchSaves.emplace_back(rowCount, std::move(statement)).second;
}

// The waiting rows of one table go as few statements as the markers allow,
// in their order.
void COdbcRowWrites::SendTable(WaitingTable& waiting) {
  std::vector<std::vector<CDbValue>>& rows = waiting.rows;
  Entry* entry = m_cache.Find(waiting.shape);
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
      BatchSave(*entry, waiting, count).Execute(values);
    }
  } catch (...) {
    m_cache.Drop(waiting.shape);
    throw;
  }
}

// The waiting rows of several tables as one statement: each table's list
// and UPDATE, its INSERT in a WITH clause of its own but the last table's,
// which is the statement's. Different tables, so that no part sees or
// touches another's rows.
void COdbcRowWrites::SendTogether(std::vector<WaitingTable>& tables) {
  std::vector<const RecordLayout*> layouts;
  std::vector<KeySelectShape> shapes;
  std::vector<std::size_t> counts;
  std::vector<CDbValue> values;
  for (WaitingTable& waiting : tables) {
    layouts.push_back(waiting.layout);
    shapes.push_back(waiting.shape);
    counts.push_back(waiting.rows.size());
    for (std::vector<CDbValue>& row : waiting.rows) {
      for (CDbValue& value : row) values.push_back(std::move(value));
    }
  }
  const std::string signature = TogetherSaveSignature(layouts, shapes, counts);
  if (m_togetherSaves.size() >= kMostTogetherSaves && !m_togetherSaves.contains(signature)) m_togetherSaves.clear();
  std::unique_ptr<COdbcPreparedWrite>& statement = m_togetherSaves[signature];
  try {
    if (statement == nullptr || !statement->BelongsTo(m_database)) {
      std::string sql = "WITH ";
      for (std::size_t t = 0; t < tables.size(); ++t) {
        const std::string suffix = std::to_string(t);
        const BatchSaveParts parts = BatchSaveSqlParts(*layouts[t], shapes[t], counts[t], suffix);
        sql += parts.lists;
        sql +=
            t + 1 < tables.size() ? ", tally_inserted" + suffix + " AS (" + parts.insert + "), " : " " + parts.insert;
      }
      statement = std::make_unique<COdbcPreparedWrite>(&m_database, sql);
    }
    statement->Execute(values);
  } catch (...) {
    m_togetherSaves.erase(signature);  // prepared anew on the next use
    throw;
  }
}

// What waits goes as one statement when the markers allow, else table by
// table.
void COdbcRowWrites::SendWaiting() {
  if (m_waiting.empty()) return;
  std::vector<WaitingTable> tables = std::move(m_waiting);
  DropWaiting();
  std::size_t markers = 0;
  for (const WaitingTable& waiting : tables) markers += waiting.rows.size() * waiting.layout->Columns().size();
  if (tables.size() > 1 && markers <= kMostMarkersPerStatement) {
    SendTogether(tables);
    return;
  }
  for (WaitingTable& waiting : tables) SendTable(waiting);
}

void COdbcRowWrites::DropWaiting() {
  m_waiting.clear();
  m_waitingRows = 0;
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
  m_togetherSaves.clear();
}
