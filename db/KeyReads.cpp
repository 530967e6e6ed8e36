#include "db/KeyReads.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "db/FieldAccess.h"
#include "db/InsertFirst.h"
#include "db/RecordIo.h"
#include "msg/TextHelpers.h"
#include "platform/DaoPreparedRead.h"
#include "platform/DaoPreparedWrite.h"
#include "platform/Gbk.h"
#include "platform/Odbc.h"
#include "platform/SqlText.h"

namespace {

void LoadDaoValue(CMsgHeader& record, const RecordColumn& c, const CDbValue& value) {
  switch (c.column->type) {
    case ColumnType::Text: record_ops::TextOf(record, c) = FieldText(value); break;
    case ColumnType::Long: record_ops::LongOf(record, c) = FieldLong(value); break;
    case ColumnType::Bool: record_ops::FlagOf(record, c) = FieldBool(value); break;
    case ColumnType::Double: record_ops::DoubleOf(record, c) = FieldDouble(value); break;
  }
}

bool StartsWithWord(std::string_view sql, std::size_t at, std::string_view word) {
  if (sql.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = sql[at + i];
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != word[i]) return false;
  }
  return at + word.size() == sql.size() || !IsSqlNameByte(static_cast<unsigned char>(sql[at + word.size()]));
}

}  // namespace

std::size_t KeySelectShapeHash::operator()(const KeySelectShape& shape) const {
  const std::size_t table = std::hash<const void*>()(shape.table);
  return table ^ (static_cast<std::size_t>(shape.key) << 8) ^ (static_cast<std::size_t>(shape.emptyTextParts) << 16);
}

bool ChangesSchema(std::string_view sql) {
  const std::size_t at = sql.find_first_not_of(" \t\r\n(");
  if (at == std::string_view::npos) return false;
  return StartsWithWord(sql, at, "CREATE") || StartsWithWord(sql, at, "DROP") || StartsWithWord(sql, at, "ALTER");
}

// ---------------------------------------------------------------- file

struct CFileKeyReads::Entry {
  Entry(const CDaoDatabase& database, const std::string& sql) : read(database, sql) {}
  CDaoPreparedRead read;
  std::vector<int> positions;  // per layout column
  int mappedVersion = -1;      // the statement's version that positions were found for
};

CFileKeyReads::CFileKeyReads(CDaoDatabase& database) : m_database(database) {}
CFileKeyReads::~CFileKeyReads() = default;
void CFileKeyReads::Forget() {
  m_cache.Clear();
  m_saves.Clear();
}

CFileKeyReads::Entry& CFileKeyReads::Prepared(const KeySelectValues& select, const CMsgHeader& record,
                                              const RecordLayout& layout) {
  if (Entry* kept = m_cache.Find(select.shape)) {
    if (kept->read.BelongsTo(m_database)) return *kept;
    m_cache.Clear();  // the database was opened again: none of them is its own
  }
  const std::string sql = BuildKeySelect(record, layout, select.shape.key, false).text;
  return m_cache.Keep(select.shape, std::make_unique<Entry>(m_database, sql));
}

bool CFileKeyReads::Find(CMsgHeader& record, const RecordLayout& layout, RowKey key) {
  const KeySelectValues select = KeySelectValuesOf(record, layout, key);
  Entry& entry = Prepared(select, record, layout);
  try {
    if (!entry.read.ReadFirstRow(select.values)) return false;
    if (entry.read.Version() != entry.mappedVersion) {
      std::vector<std::string> names;
      for (int i = 0; i < entry.read.ColumnCount(); ++i) names.push_back(entry.read.ColumnName(i));
      entry.positions = record_io::LayoutPositions(layout, names, true);
      entry.mappedVersion = entry.read.Version();
    }
    const std::vector<RecordColumn>& columns = layout.Columns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const RecordColumn& c = columns[i];
      if (entry.positions[i] >= 0) LoadDaoValue(record, c, entry.read.Value(entry.positions[i]));
      else if (c.column->emptiedByDaoLoadWhenMissing) record_ops::TextOf(record, c).clear();
    }
    entry.read.EndRead();
  } catch (...) {
    m_cache.Drop(select.shape);  // prepared anew on the next find
    throw;
  }
  return true;
}

// The save's select finds the row's rowid; the columns it writes are those
// of the record that a dynaset over the select would take, in the select's
// order, with the statements' texts built once per mapping.
struct CFileKeyReads::SaveEntry {
  SaveEntry(const CDaoDatabase& database, const std::string& sql) : read(database, sql) {}
  CDaoPreparedRead read;
  std::vector<std::size_t> inserted;  // layout columns, in the table's order
  std::vector<std::size_t> updated;   // the same without the key's
  std::string insertSql;
  std::string updateSql;  // empty when no column but the key's is written
  // The insert that a taken key refuses (overriding a table's own REPLACE
  // or IGNORE), and whether it may run before the find: the table refuses
  // a taken key exactly when the find would find it.
  std::string insertUnlessTakenSql;
  bool insertsFirst = false;
  int mappedVersion = -1;

  void Map(const RecordLayout& layout, const CDaoDatabase& database);
  // Runs insertUnlessTakenSql for the record: false when the table holds its
  // key already (nothing written).
  bool InsertUnlessTaken(const CMsgHeader& record, const RecordLayout& layout, const CDaoDatabase& database);
  const CBoundSql& Written(const CMsgHeader& record, const RecordLayout& layout,
                           const std::vector<std::size_t>& columns, const std::string& sql);

 private:
  // The last write's statement, filled anew for the next: its values keep
  // their storage from row to row.
  CBoundSql m_write;
  // insertUnlessTakenSql, prepared at its first run after a mapping: the
  // inserts of a copy run it for each row, bound from the record itself.
  std::unique_ptr<CDaoPreparedWrite> m_insertUnlessTaken;
};

const CBoundSql& CFileKeyReads::SaveEntry::Written(const CMsgHeader& record, const RecordLayout& layout,
                                                   const std::vector<std::size_t>& columns, const std::string& sql) {
  if (m_write.text != sql) m_write.text = sql;
  m_write.values.resize(columns.size());
  for (std::size_t i = 0; i < columns.size(); ++i)
    record_io::PutStoredValue(m_write.values[i], record, layout.Columns()[columns[i]]);
  return m_write;
}

void CFileKeyReads::SaveEntry::Map(const RecordLayout& layout, const CDaoDatabase& database) {
  // Result column 0 is the rowid. A record column goes to the first result
  // column of its name (capitals aside) when that reads a table column.
  const int count = read.ColumnCount();
  std::vector<std::string> names;
  for (int i = 1; i < count; ++i) names.push_back(read.ColumnName(i));
  std::vector<std::pair<int, std::size_t>> written;  // result column, layout column
  const std::vector<RecordColumn>& columns = layout.Columns();
  for (std::size_t c = 0; c < columns.size(); ++c) {
    auto found = std::find_if(names.begin(), names.end(),
                              [&](const std::string& name) { return SameSqlName(name, columns[c].column->name); });
    // A value is never dropped unsaid: a save of a column that the table lacks fails.
    if (found == names.end()) throw record_io::MissingColumnError(layout, *columns[c].column);
    const int position = static_cast<int>(found - names.begin()) + 1;
    if (!read.ColumnOrigin(position).empty()) written.emplace_back(position, c);
  }
  std::sort(written.begin(), written.end());
  const std::string tableName = count > 1 ? read.ColumnTable(1) : layout.Table().name;
  const std::string table = QuotedSqlName(tableName);
  std::string insertColumns, marks, assignments;
  std::vector<std::string> keyColumns;
  inserted.clear();
  updated.clear();
  for (const auto& [position, c] : written) {
    const std::string name = QuotedSqlName(read.ColumnOrigin(position));
    insertColumns += (inserted.empty() ? "" : ", ") + name;
    marks += inserted.empty() ? "?" : ", ?";
    inserted.push_back(c);
    if (columns[c].column->keyPart > 0) {
      keyColumns.push_back(read.ColumnOrigin(position));
      continue;
    }
    assignments += (updated.empty() ? "" : ", ") + name + " = ?";
    updated.push_back(c);
  }
  const std::string into =
      "INTO " + table +
      (inserted.empty() ? std::string(" DEFAULT VALUES") : " (" + insertColumns + ") VALUES (" + marks + ")");
  insertSql = "INSERT " + into;
  insertUnlessTakenSql = "INSERT OR ABORT " + into;
  updateSql = updated.empty() ? std::string() : "UPDATE " + table + " SET " + assignments + " WHERE rowid = ?";
  m_insertUnlessTaken.reset();
  // Every key column must be written, or the insert would not store the key sought.
  insertsFirst =
      keyColumns.size() == layout.Key().size() && insert_first::TableRefusesTakenKeys(database, tableName, keyColumns);
  mappedVersion = read.Version();
}

CFileKeyReads::SaveEntry& CFileKeyReads::PreparedSave(const KeySelectValues& select, const CMsgHeader& record,
                                                      const RecordLayout& layout) {
  if (SaveEntry* kept = m_saves.Find(select.shape)) {
    if (kept->read.BelongsTo(m_database)) return *kept;
    m_saves.Clear();  // the database was opened again: none of them is its own
  }
  // "select * from ..." reading the rowid first, as a dynaset over it does.
  const std::string sql = "select rowid," + BuildKeySelect(record, layout, RowKey::Primary, false).text.substr(6);
  return m_saves.Keep(select.shape, std::make_unique<SaveEntry>(m_database, sql));
}

void CFileKeyReads::Save(const CMsgHeader& record, const RecordLayout& layout) {
  const KeySelectValues select = KeySelectValuesOf(record, layout, RowKey::Primary);
  SaveEntry& entry = PreparedSave(select, record, layout);
  bool found = false;
  int64_t rowid = 0;
  try {
    found = entry.read.ReadFirstRow(select.values);
    if (found) rowid = entry.read.Int64(0);
    // A schema change prepares the select again: the columns are mapped anew.
    if (entry.read.Version() != entry.mappedVersion) entry.Map(layout, m_database);
    entry.read.EndRead();
  } catch (...) {
    m_saves.Drop(select.shape);  // prepared anew on the next save
    throw;
  }
  if (!found) {
    m_database.Execute(entry.Written(record, layout, entry.inserted, entry.insertSql));
  } else if (!entry.updateSql.empty()) {
    m_database.ExecuteOnRow(entry.Written(record, layout, entry.updated, entry.updateSql), rowid);
  }
}

namespace {

// Whether the save's find of the record's primary key is an "=" on every
// part that seeks the key as an insert stores it: no empty text (which the
// find takes as '' or ' '), and doubles that the find's rounding to 10
// places leaves as they are (which NaN, that "=" never matches, is not).
bool FindSeeksKeyAsStored(const CMsgHeader& record, const RecordLayout& layout) {
  for (const RecordColumn* c : layout.Key()) {
    if (c->column->type == ColumnType::Text && record_ops::TextOf(record, *c).empty()) return false;
    if (c->column->type != ColumnType::Double) continue;
    const double value = record_ops::DoubleOf(record, *c);
    if (RoundedToFixed(value, 10) != value) return false;
  }
  return true;
}

// Binds the column's value as record_io::PutStoredValue holds it for a save.
void BindStoredValue(CDaoPreparedWrite& write, int marker, const CMsgHeader& record, const RecordColumn& c) {
  switch (c.column->type) {
    case ColumnType::Text: return write.BindText(marker, record_ops::TextOf(record, c));
    case ColumnType::Long: return write.BindWhole(marker, record_ops::LongOf(record, c));
    case ColumnType::Bool: return write.BindWhole(marker, record_ops::FlagOf(record, c) != 0 ? 1 : 0);
    case ColumnType::Double: return write.BindReal(marker, record_io::StoredDouble(record, c));
  }
}

}  // namespace

bool CFileKeyReads::SaveEntry::InsertUnlessTaken(const CMsgHeader& record, const RecordLayout& layout,
                                                 const CDaoDatabase& database) {
  if (!m_insertUnlessTaken) {
    auto prepared = std::make_unique<CDaoPreparedWrite>(database, insertUnlessTakenSql);
    if (prepared->MarkerCount() != static_cast<int>(inserted.size()))
      throw CDbError("statement and values do not match");
    m_insertUnlessTaken = std::move(prepared);
  }
  // Every marker is bound anew: the texts of the row before are gone.
  const std::vector<RecordColumn>& columns = layout.Columns();
  for (std::size_t i = 0; i < inserted.size(); ++i)
    BindStoredValue(*m_insertUnlessTaken, static_cast<int>(i + 1), record, columns[inserted[i]]);
  return m_insertUnlessTaken->RunUnlessRefused();
}

// The entry whose insert may run before the find: the table's saves were
// mapped (by a save's find) for the statement as it is prepared now, and the
// table refuses a taken key exactly when the find would find it.
CFileKeyReads::SaveEntry* CFileKeyReads::InsertingFirst(const CMsgHeader& record, const RecordLayout& layout) {
  if (!FindSeeksKeyAsStored(record, layout)) return nullptr;
  SaveEntry* entry = m_saves.Find(KeySelectShape{&layout.Table(), RowKey::Primary, 0});
  if (entry == nullptr || !entry->insertsFirst || !entry->read.BelongsTo(m_database) ||
      entry->mappedVersion != entry->read.Version())
    return nullptr;
  return entry;
}

// The table's first save maps its columns (and finds whether the table
// refuses a taken key) by the find; the saves after it insert first where
// they may, and fall back on the find when the insert is refused.
void CFileKeyReads::SaveNew(const CMsgHeader& record, const RecordLayout& layout) {
  SaveEntry* entry = InsertingFirst(record, layout);
  if (entry != nullptr && entry->InsertUnlessTaken(record, layout, m_database)) return;
  Save(record, layout);
}

// ---------------------------------------------------------------- ODBC

struct COdbcKeyReads::Entry {
  Entry(CDatabase& database, const std::string& sql) : read(&database, sql) {}
  COdbcPreparedRead read;
  std::vector<int> positions;  // per layout column
  int mappedColumns = -1;      // the result's column count that positions were found for
};

COdbcKeyReads::COdbcKeyReads(CDatabase& database) : m_database(database) {}
COdbcKeyReads::~COdbcKeyReads() = default;
void COdbcKeyReads::Forget() {
  m_cache.Clear();
  m_together.clear();
  m_togetherPositions.clear();
  m_learntPositions.clear();
}

// Runs the key select of that kind; on its first row, work(entry) before the
// read ends. A failed statement is not kept.
template <class Work>
bool COdbcKeyReads::Read(const CMsgHeader& record, const RecordLayout& layout, RowKey key, Work work) {
  const KeySelectValues select = KeySelectValuesOf(record, layout, key);
  Entry* entry = m_cache.Find(select.shape);
  if (entry != nullptr && !entry->read.BelongsTo(m_database)) {
    m_cache.Clear();  // the connection was opened again: none of them is its own
    entry = nullptr;
  }
  if (entry == nullptr) {
    const std::string sql = BuildKeySelect(record, layout, key, true).text;
    entry = &m_cache.Keep(select.shape, std::make_unique<Entry>(m_database, sql));
  }
  ++m_findsSent;
  try {
    if (!entry->read.ReadFirstRow(select.values)) return false;
    work(*entry);
    entry->read.EndRead();
  } catch (...) {
    m_cache.Drop(select.shape);
    throw;
  }
  return true;
}

bool COdbcKeyReads::Find(CMsgHeader& record, const RecordLayout& layout, RowKey key) {
  return Read(record, layout, key, [&](Entry& entry) {
    const int count = entry.read.ColumnCount();
    if (count != entry.mappedColumns) {
      entry.positions = record_io::LayoutPositions(layout, entry.read.ColumnNames(), false);
      for (int& position : entry.positions) {
        if (position >= kOdbcRowTexts) position = -1;  // past the texts that a row load reads
      }
      entry.mappedColumns = count;
    }
    m_rowTexts.resize(std::min(count, kOdbcRowTexts));
    entry.read.ReadRowTexts(m_rowTexts);
    record_io::LoadTextsAt(record, layout, entry.positions, m_rowTexts);
  });
}

// The find's own statement, opened for its result's columns alone (a
// prepared find tells them only with a row); the record stays as it is.
const std::vector<int>* COdbcKeyReads::LearnLoadedPositions(const CMsgHeader& record, const RecordLayout& layout,
                                                            RowKey key) {
  const KeySelectShape shape = KeySelectValuesOf(record, layout, key).shape;
  if (const std::vector<int>* known = LoadedPositions(shape)) return known;
  CRecordset result(&m_database);
  ++m_findsSent;
  result.Open(BuildKeySelect(record, layout, key, true));
  return &(m_learntPositions[shape] = record_io::OdbcLayoutPositions(layout, result));
}

const std::vector<int>* COdbcKeyReads::LoadedPositions(const KeySelectShape& shape) {
  const Entry* entry = m_cache.Find(shape);
  if (entry != nullptr && entry->mappedColumns >= 0 && entry->read.BelongsTo(m_database)) return &entry->positions;
  auto together = m_togetherPositions.find(shape);
  if (together != m_togetherPositions.end()) return &together->second;
  auto learnt = m_learntPositions.find(shape);
  return learnt == m_learntPositions.end() ? nullptr : &learnt->second;
}

// The row of finds read together: per find a column "tally_found<n>" (the
// number of rows that its select matches, NULL when none), then the columns
// of its table.
struct COdbcKeyReads::TogetherEntry {
  TogetherEntry(CDatabase& database, const std::string& sql) : read(&database, sql) {}
  COdbcPreparedRead read;
  std::vector<int> markers;                 // per find, the position of its column "tally_found<n>"
  std::vector<std::vector<int>> positions;  // per find, its layout's columns from the column after its marker
  int mappedColumns = -1;

  void Map(std::span<RowFind> finds, const std::vector<std::size_t>& reads) {
    const std::vector<std::string> names = read.ColumnNames();
    markers.clear();
    positions.clear();
    for (std::size_t n = 0; n < reads.size(); ++n) {
      const std::string marker = "tally_found" + std::to_string(n);
      const auto at = std::find(names.begin(), names.end(), marker);
      if (at == names.end()) throw CDbError("the finds read together lack the column " + marker);
      markers.push_back(static_cast<int>(at - names.begin()));
    }
    for (std::size_t n = 0; n < reads.size(); ++n) {
      const auto first = names.begin() + markers[n] + 1;
      const auto last = n + 1 < reads.size() ? names.begin() + markers[n + 1] : names.end();
      std::vector<int>& found = positions.emplace_back(
          record_io::LayoutPositions(*finds[reads[n]].layout, std::vector<std::string>(first, last), false));
      for (int& position : found) {
        if (position >= kOdbcRowTexts) position = -1;  // past the texts that a row load reads
      }
    }
    mappedColumns = read.ColumnCount();
  }
};

namespace {

// More sequences of finds than the rules ever read together.
constexpr std::size_t kMostTogetherStatements = 256;

// Where a find of the statement takes the value of a key part: the place
// in the statement of the find whose row gives it, and that row's column.
struct KeySource {
  std::size_t read;
  const char* column;
};

std::optional<KeySource> SourceOf(const RowFind& find, const RecordColumn& c, const std::vector<std::size_t>& reads) {
  for (const KeyFromFind& from : find.keyFrom) {
    const auto read = std::find(reads.begin(), reads.end(), from.find);
    if (read != reads.end() && SameSqlName(from.column, c.column->name))
      return KeySource{static_cast<std::size_t>(read - reads.begin()), from.sourceColumn};
  }
  return std::nullopt;
}

// A key part compared with a column of an earlier find's row where the find
// of its loaded value would compare with that value: an empty text (or
// NULL, which loads as one) matches "" and " ", any other exactly; a row
// that the earlier find did not find matches nothing.
std::string KeyPartFromRow(const std::string& name, const KeySource& source) {
  const std::string find = "tally_find" + std::to_string(source.read);
  const std::string value = find + "." + gbk::UpperAscii(source.column);
  const std::string empty = "length(coalesce(" + value + ", '')) = 0";
  return find + ".tally_found" + std::to_string(source.read) + " = 1 and " + name + " IN (" + value + ", CASE WHEN " +
         empty + " THEN '' END, CASE WHEN " + empty + " THEN ' ' END)";
}

// The text and values of the statement, and its signature: what differs
// between statements of the same finds (their shapes and key sources).
struct TogetherStatement {
  CBoundSql sql;
  std::string signature;
};

TogetherStatement BuildTogether(std::span<RowFind> finds, const std::vector<std::size_t>& reads) {
  TogetherStatement out{{"select * from (select 1) tally_one", {}}, {}};
  for (std::size_t n = 0; n < reads.size(); ++n) {
    const RowFind& find = finds[reads[n]];
    const std::string number = std::to_string(n);
    const std::string table = find.layout->Table().name;
    out.sql.text += " left join lateral (select count(*) over () as tally_found" + number + ", " + table + ".* from " +
                    table + " where ";
    out.signature += table + "/" + std::to_string(static_cast<int>(find.key)) + ":";
    bool first = true;
    for (const RecordColumn* c : KeyColumns(*find.layout, find.key)) {
      if (!first) out.sql.text += " and ";
      first = false;
      const std::string name = gbk::UpperAscii(c->column->name);
      if (std::optional<KeySource> source = SourceOf(find, *c, reads)) {
        out.sql.text += KeyPartFromRow(name, *source);
        out.signature += "<" + std::to_string(source->read) + source->column;
        continue;
      }
      CDbValue value = record_ops::StatementValue(*find.record, *c, true);
      out.signature += value.kind == CDbValue::Kind::Text && value.text.empty() ? "e" : "v";
      record_ops::AppendKeyCondition(out.sql.text, &out.sql.values, name, " = ", std::move(value));
    }
    out.sql.text += " limit 1) tally_find" + number + " on true";
    out.signature += ";";
  }
  return out;
}

}  // namespace

COdbcKeyReads::TogetherEntry& COdbcKeyReads::PreparedTogether(const CBoundSql& sql, const std::string& signature) {
  if (m_together.size() >= kMostTogetherStatements && !m_together.contains(signature)) m_together.clear();
  std::unique_ptr<TogetherEntry>& kept = m_together[signature];
  if (kept && !kept->read.BelongsTo(m_database)) {
    m_together.clear();  // the connection was opened again: none of them is its own
    return PreparedTogether(sql, signature);
  }
  if (!kept) kept = std::make_unique<TogetherEntry>(m_database, sql.text);
  return *kept;
}

void COdbcKeyReads::FindTogether(std::span<RowFind> finds, const std::vector<std::size_t>& reads,
                                 const TogetherRowRead& rowRead) {
  const TogetherStatement statement = BuildTogether(finds, reads);
  TogetherEntry& entry = PreparedTogether(statement.sql, statement.signature);
  ++m_findsSent;
  try {
    if (!entry.read.ReadFirstRow(statement.sql.values)) throw CDbError("the finds read together gave no row");
    if (entry.read.ColumnCount() != entry.mappedColumns) entry.Map(finds, reads);
    m_rowTexts.resize(static_cast<std::size_t>(entry.mappedColumns));
    entry.read.ReadRowTexts(m_rowTexts);
    entry.read.EndRead();
  } catch (...) {
    m_together.erase(statement.signature);
    throw;
  }
  const std::span<const std::string> texts(m_rowTexts);
  for (std::size_t n = 0; n < reads.size(); ++n) {
    RowFind& find = finds[reads[n]];
    const std::string& matched = m_rowTexts[entry.markers[n]];
    find.found = !matched.empty();
    // A find takes the values of its sources when they were found (one that
    // found its row must have had them), as Find's key would hold them.
    const bool keyWhole = find.keyFrom.empty() || TakeKeysFrom(finds, find);
    if (find.found && !keyWhole) throw CDbError("a find read together lost the row of its key");
    const std::size_t first = static_cast<std::size_t>(entry.markers[n]) + 1;
    const std::size_t end = n + 1 < reads.size() ? static_cast<std::size_t>(entry.markers[n + 1]) : texts.size();
    // Told while the record holds the key that it was found by, not the row's.
    if (keyWhole && rowRead) {
      rowRead(find,
              matched.empty()  ? 0
              : matched == "1" ? 1
                               : 2,
              entry.positions[n], texts.subspan(first, end - first));
    }
    if (!find.found) continue;
    record_io::LoadTextsAt(*find.record, *find.layout, entry.positions[n], texts.subspan(first));
    m_togetherPositions[KeySelectValuesOf(*find.record, *find.layout, find.key).shape] = entry.positions[n];
  }
}
