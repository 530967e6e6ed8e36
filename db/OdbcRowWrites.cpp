#include "db/OdbcRowWrites.h"

#include <string>

#include "platform/Gbk.h"
#include "platform/Odbc.h"
#include "platform/SqlText.h"

namespace {

// The most saves that wait before they are sent: the values of a batch are
// held in memory twice while it is sent.
constexpr std::size_t kMostWaiting = 1000;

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

}  // namespace

struct COdbcRowWrites::Entry {
  // PostgreSQL: the one statement that updates or inserts, and for batches
  // the INSERT of a row whose key no row has (the UPDATE is update's).
  std::unique_ptr<COdbcPreparedWrite> upsert, insertMissing;
  // Elsewhere: the UPDATE, then the INSERT when it changed no row.
  std::unique_ptr<COdbcPreparedWrite> update, insert;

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
    made->insertMissing = std::make_unique<COdbcPreparedWrite>(
        &m_database, InsertHead(layout, table) + "SELECT " + Markers(layout.Columns().size()) + " WHERE NOT EXISTS (" +
                         BuildKeySelect(record, layout, RowKey::Primary, true).text + ")");
    made->update = std::make_unique<COdbcPreparedWrite>(&m_database, update);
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
  if (HasWaiting() && (!(select.shape == m_waitingShape) || m_waitingKeys.contains(key))) SendWaiting();
  Entry& entry = Prepared(select, record, layout);
  std::vector<CDbValue> values = UpdateValues(record, layout);
  try {
    if (entry.upsert && m_batchDepth > 0) {
      std::vector<CDbValue> inserted;
      inserted.reserve(layout.Columns().size() + select.values.size());
      AppendInsertValues(inserted, record, layout);
      inserted.insert(inserted.end(), select.values.begin(), select.values.end());
      m_waitingShape = select.shape;
      m_waiting.push_back(std::move(values));
      m_waitingInserts.push_back(std::move(inserted));
      m_waitingKeys.insert(std::move(key));
      if (m_waiting.size() >= kMostWaiting) SendWaiting();
      return;
    }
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

void COdbcRowWrites::SendWaiting() {
  if (m_waiting.empty()) return;
  std::vector<std::vector<CDbValue>> updates = std::move(m_waiting);
  std::vector<std::vector<CDbValue>> inserts = std::move(m_waitingInserts);
  DropWaiting();
  Entry* entry = m_cache.Find(m_waitingShape);
  if (entry == nullptr || !entry->BelongsTo(m_database)) throw CDbError("the waiting saves lost their statement");
  try {
    entry->update->ExecuteRows(updates);
    entry->insertMissing->ExecuteRows(inserts);
  } catch (...) {
    m_cache.Drop(m_waitingShape);
    throw;
  }
}

void COdbcRowWrites::DropWaiting() {
  m_waiting.clear();
  m_waitingInserts.clear();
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
