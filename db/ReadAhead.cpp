#include "db/ReadAhead.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "db/FieldAccess.h"
#include "db/PostgresValues.h"
#include "db/RecordIo.h"
#include "platform/Gbk.h"
#include "platform/Odbc.h"

namespace {

void AppendDouble(std::string& bytes, double value) {
  char digits[kPostgresDoubleTextSize];
  bytes += 'd';
  bytes.append(digits, WritePostgresDoubleText(value == 0 ? 0.0 : value, digits));
  bytes += '|';
}

void AppendWhole(std::string& bytes, long long value) { bytes += 'n' + std::to_string(value) + '|'; }

void AppendText(std::string& bytes, std::string_view text) {
  bytes += 't' + std::to_string(text.size()) + ':';
  bytes += text;
}

// The bound values of a key as bytes that equal exactly where the server
// holds the values equal; nullopt for a value that it compares otherwise (a
// NaN equals any NaN there).
std::optional<std::string> BoundKeyBytes(const std::vector<CDbValue>& values) {
  std::string bytes;
  for (const CDbValue& value : values) {
    switch (value.kind) {
      case CDbValue::Kind::Text: AppendText(bytes, value.text); break;
      case CDbValue::Kind::Long: AppendWhole(bytes, value.whole); break;
      case CDbValue::Kind::Double:
        if (std::isnan(value.real)) return std::nullopt;
        AppendDouble(bytes, value.real);
        break;
      case CDbValue::Kind::Bool:
      case CDbValue::Kind::Null: return std::nullopt;
    }
  }
  return bytes;
}

// A stored key part, as the text that a row load read, in the bytes of
// BoundKeyBytes; false where it cannot be the value of a key of the shape.
bool AppendStoredPart(std::string& bytes, const TableColumn& column, const std::string& text, bool emptyPart) {
  if (emptyPart) return column.type == ColumnType::Text && (text.empty() || text == " ");
  const char* end = text.data() + text.size();
  switch (column.type) {
    case ColumnType::Text: AppendText(bytes, text); return true;
    case ColumnType::Long:
    case ColumnType::Bool: {
      long long whole = 0;
      const auto [at, error] = std::from_chars(text.data(), end, whole);
      if (error != std::errc() || at != end) return false;
      AppendWhole(bytes, whole);
      return true;
    }
    case ColumnType::Double: {
      double real = 0;
      const auto [at, error] = std::from_chars(text.data(), end, real);
      if (error != std::errc() || at != end || std::isnan(real)) return false;
      AppendDouble(bytes, real);
      return true;
    }
  }
  return false;
}

// Each primary-key column's index among the layout's columns.
std::vector<std::size_t> KeyColumnIndexes(const RecordLayout& layout) {
  std::vector<std::size_t> indexes;
  const std::vector<RecordColumn>& columns = layout.Columns();
  for (const RecordColumn* key : layout.Key()) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (&columns[i] == key) indexes.push_back(i);
    }
  }
  return indexes;
}

// The key of a row read, in the bytes of BoundKeyBytes; nullopt where no key
// of the shape could select it.
std::optional<std::string> StoredKeyBytes(const RecordLayout& layout, const std::vector<int>& positions,
                                          const std::vector<std::string>& texts, uint32_t emptyTextParts) {
  const std::vector<std::size_t> indexes = KeyColumnIndexes(layout);
  if (indexes.size() != layout.Key().size()) return std::nullopt;
  std::string bytes;
  uint32_t part = 1;
  for (std::size_t index : indexes) {
    const int position = positions[index];
    if (position < 0 || static_cast<std::size_t>(position) >= texts.size()) return std::nullopt;
    if (!AppendStoredPart(bytes, *layout.Columns()[index].column, texts[position], (emptyTextParts & part) != 0)) {
      return std::nullopt;
    }
    part <<= 1;
  }
  return bytes;
}

// The find's condition of one key, as BuildKeySelect writes it on a source,
// its values appended to values.
std::string KeyCondition(const RecordLayout& layout, const KeySelectValues& key, std::vector<CDbValue>& values) {
  std::string condition;
  uint32_t part = 1;
  std::size_t next = 0;
  for (const RecordColumn* c : layout.Key()) {
    if (part != 1) condition += " and ";
    const CDbValue value = (key.shape.emptyTextParts & part) ? CDbValue::Text("") : key.values.at(next++);
    record_ops::AppendKeyCondition(condition, &values, gbk::UpperAscii(c->column->name), " = ", value);
    part <<= 1;
  }
  return condition;
}

// Whether a key's bound values can go in lists of texts (KeysAsLists):
// texts alone, none holding the lists' separator (an empty part is no
// bound value but part of the key's shape).
bool FitsTextLists(const KeySelectValues& key) {
  return std::all_of(key.values.begin(), key.values.end(), [](const CDbValue& value) {
    return value.kind == CDbValue::Kind::Text && batch_sql::FitsTextList(value.text);
  });
}

// The keys' bound values as one list per part (the texts joined), which the
// server splits into the keys' rows: "unnest(string_to_array(?, chr(1)),
// ...)", the lists appended to values.
std::string KeysAsLists(const std::vector<const KeySelectValues*>& keys, std::size_t parts,
                        std::vector<CDbValue>& values) {
  std::string lists;
  std::vector<const std::string*> texts(keys.size());
  for (std::size_t part = 0; part < parts; ++part) {
    for (std::size_t k = 0; k < keys.size(); ++k) texts[k] = &keys[k]->values[part].text;
    values.push_back(CDbValue::Text(batch_sql::JoinTextList(texts)));
    lists += std::string(part == 0 ? "" : ", ") + batch_sql::kTextListMarker;
  }
  return "unnest(" + lists + ")";
}

// The rows of several keys of one shape: the table joined to the list of
// the keys' values, each part compared as the find compares it (an empty
// text part matches '' and ' '). The list is a VALUES list of markers, or
// with asLists one list of texts per part (KeysAsLists), of any number of
// keys. A key alone in markers, or a shape without values, takes the find's
// own condition. (A condition per key joined by "or" would cost the server
// far more to plan than to run.)
CBoundSql SelectionOf(const RecordLayout& layout, const std::vector<const KeySelectValues*>& keys, bool asLists) {
  const std::string table = layout.Table().name;
  CBoundSql selection{"select " + table + ".* from " + table, {}};
  if ((keys.size() == 1 && !asLists) || keys.front()->values.empty()) {
    selection.text += " where " + KeyCondition(layout, *keys.front(), selection.values);
    return selection;
  }
  const uint32_t shape = keys.front()->shape.emptyTextParts;
  std::vector<const TableColumn*> bound;
  std::string names, on;
  uint32_t part = 1;
  for (const RecordColumn* c : layout.Key()) {
    const std::string column = table + "." + gbk::UpperAscii(c->column->name);
    on += on.empty() ? "" : " and ";
    if (shape & part) {
      on += column + std::string(record_ops::kEmptyTextMatch);
    } else {
      const std::string name = "tally_k" + std::to_string(bound.size());
      bound.push_back(c->column);
      names += (names.empty() ? "" : ", ") + name;
      on += column + " = tally_keys." + name;
    }
    part <<= 1;
  }
  if (asLists) {
    selection.text +=
        " join " + KeysAsLists(keys, bound.size(), selection.values) + " as tally_keys (" + names + ") on " + on;
    return selection;
  }
  selection.text +=
      " join (values " + batch_sql::MarkerRows(bound, keys.size()) + ") as tally_keys (" + names + ") on " + on;
  for (const KeySelectValues* key : keys) {
    selection.values.insert(selection.values.end(), key->values.begin(), key->values.end());
  }
  return selection;
}

// The texts that a find reads back of the saved record, at the positions of
// its layout's columns (the key's too when withKey); false where a value
// might not read back as sent.
bool WriteSavedTexts(const CMsgHeader& record, const RecordLayout& layout, const std::vector<int>& positions,
                     bool withKey, std::vector<std::string>& texts) {
  const std::vector<RecordColumn>& columns = layout.Columns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (positions[i] < 0 || (!withKey && columns[i].column->keyPart > 0)) continue;
    if (!PostgresReadBackText(record_ops::StatementValue(record, columns[i], false), texts[positions[i]])) {
      return false;
    }
  }
  return true;
}

}  // namespace

void COdbcReadAhead::End() {
  if (m_depth > 0 && --m_depth == 0) {
    Drop();
    m_comparedOtherwise.clear();
  }
}

// Keys already known or covered by the prefix read and repeated keys are
// read once; the keys of each shape go in few selections (ReadShape).
void COdbcReadAhead::Read(CDatabase& database, const RecordLayout& layout, const std::vector<const CMsgHeader*>& keys,
                          std::size_t prefixParts) {
  if (!Active() || layout.Key().empty() || keys.empty()) return;
  Table& table = m_tables[&layout.Table()];
  if (table.layout != &layout) {
    table = Table();
    table.layout = &layout;
  }
  if (prefixParts > 0 && prefixParts < layout.Key().size()) {
    try {
      ReadPrefix(database, table, keys, prefixParts);
    } catch (...) {
      m_tables.erase(&layout.Table());
      throw;
    }
  }
  std::unordered_map<uint32_t, std::vector<KeySelectValues>> wanted;
  std::unordered_map<uint32_t, std::unordered_map<std::string, bool>> seen;
  for (const CMsgHeader* key : keys) {
    KeySelectValues select = KeySelectValuesOf(*key, layout, RowKey::Primary);
    const std::optional<std::string> bytes = BoundKeyBytes(select.values);
    if (!bytes || table.shapes[select.shape.emptyTextParts].contains(*bytes) || Covers(table, select)) continue;
    if (!seen[select.shape.emptyTextParts].emplace(*bytes, true).second) continue;
    wanted[select.shape.emptyTextParts].push_back(std::move(select));
  }
  for (auto& [shape, selects] : wanted) {
    if (!ReadShape(database, table, shape, selects)) return;
  }
}

// The keys of one shape in selections of at most
// batch_sql::kMostMarkersPerStatement values; where they need more than
// one, those whose values go in lists of texts (FitsTextLists) go in one
// selection instead, whatever their number: each selection costs the
// client the markers' binding and the server a join to the table. False
// (the table read ahead no more) when a selection learnt nothing.
bool COdbcReadAhead::ReadShape(CDatabase& database, Table& table, uint32_t shape,
                               const std::vector<KeySelectValues>& selects) {
  const std::size_t perSelection = std::max<std::size_t>(
      1, batch_sql::kMostMarkersPerStatement / std::max<std::size_t>(1, selects.front().values.size()));
  std::vector<const KeySelectValues*> listed, marked;
  for (const KeySelectValues& select : selects) {
    (selects.size() > perSelection && FitsTextLists(select) ? listed : marked).push_back(&select);
  }
  auto read = [&](const std::vector<const KeySelectValues*>& keys, bool asLists) {
    try {
      if (ReadSelection(database, table, shape, keys, asLists)) return true;
    } catch (...) {
      m_tables.erase(&table.layout->Table());
      throw;
    }
    m_tables.erase(&table.layout->Table());
    return false;
  };
  if (!listed.empty() && !read(listed, true)) return false;
  for (std::size_t first = 0; first < marked.size(); first += perSelection) {
    const auto end = marked.begin() + static_cast<std::ptrdiff_t>(std::min(marked.size(), first + perSelection));
    if (!read({marked.begin() + static_cast<std::ptrdiff_t>(first), end}, false)) return false;
  }
  return true;
}

// One selection: every key first known to have no row, then each row read
// given to the key that claims it. False (nothing learnt) when a row is
// claimed by none or the key columns are not all read.
bool COdbcReadAhead::ReadSelection(CDatabase& database, Table& table, uint32_t shape,
                                   const std::vector<const KeySelectValues*>& keys, bool asLists) {
  const RecordLayout& layout = *table.layout;
  KnownKeys learnt;
  for (const KeySelectValues* key : keys) learnt.emplace(*BoundKeyBytes(key->values), Known{Known::State::kNoRow, {}});
  const CBoundSql selection = SelectionOf(layout, keys, asLists);
  CRecordset rows(&database);
  rows.Open(selection);
  TakeColumns(table, rows);
  for (; !rows.IsEOF(); rows.MoveNext()) {
    std::vector<std::string> texts(table.textCount);
    ReadOdbcRowStrings(rows, texts.data());
    const std::optional<std::string> bytes = StoredKeyBytes(layout, table.positions, texts, shape);
    auto claimed = bytes ? learnt.find(*bytes) : learnt.end();
    if (claimed == learnt.end()) return false;
    Known& known = claimed->second;
    known.state = known.state == Known::State::kNoRow ? Known::State::kRow : Known::State::kAsk;
    known.texts = std::move(texts);
  }
  table.shapes[shape].merge(learnt);
  return true;
}

// The columns of a result over the table; another result's columns than
// those of what is known make it read anew.
void COdbcReadAhead::TakeColumns(Table& table, CRecordset& rows) {
  TakeColumns(table, record_io::OdbcLayoutPositions(*table.layout, rows),
              static_cast<std::size_t>(std::min(rows.GetODBCFieldCount(), kOdbcRowTexts)));
}

void COdbcReadAhead::TakeColumns(Table& table, const std::vector<int>& positions, std::size_t textCount) {
  if (positions == table.positions && textCount == table.textCount) return;
  table.shapes.clear();
  table.prefixes.clear();
  table.positions = positions;
  table.textCount = textCount;
}

// Whether the server compares the key columns of the table as the
// read-ahead does, which a prefix read needs for the keys that it finds no
// row of: texts of no width to pad (no CHAR) in the database's collation,
// whole numbers and doubles of their own types. Asked once per table.
bool COdbcReadAhead::ComparesByBytes(CDatabase& database, Table& table) {
  if (table.byBytes != Table::ByBytes::kUnknown) return table.byBytes == Table::ByBytes::kYes;
  std::string name = table.layout->Table().name;
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  CRecordset columns(&database);
  columns.Open(
      CBoundSql{"select column_name, data_type, collation_name from information_schema.columns where "
                "table_schema = current_schema() and table_name = ?",
                {CDbValue::Text(name)}});
  std::unordered_map<std::string, std::pair<std::string, bool>> types;  // by name: type, own collation
  for (; !columns.IsEOF(); columns.MoveNext()) {
    std::string column, type, collation;
    columns.GetFieldText(0, column);
    columns.GetFieldText(1, type);
    for (char& c : column) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    types[column] = {type, columns.GetFieldText(2, collation)};
  }
  bool byBytes = true;
  for (const RecordColumn* c : table.layout->Key()) {
    std::string column = c->column->name;
    for (char& letter : column) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    auto found = types.find(column);
    if (found == types.end()) {
      byBytes = false;
      break;
    }
    const auto& [type, ownCollation] = found->second;
    switch (c->column->type) {
      case ColumnType::Text: byBytes = (type == "character varying" || type == "text") && !ownCollation; break;
      case ColumnType::Long:
      case ColumnType::Bool: byBytes = type == "integer" || type == "bigint" || type == "smallint"; break;
      case ColumnType::Double: byBytes = type == "double precision"; break;
    }
    if (!byBytes) break;
  }
  table.byBytes = byBytes ? Table::ByBytes::kYes : Table::ByBytes::kNo;
  return byBytes;
}

// Every row of the keys' shared prefix (their first parts, none an empty
// text) in one selection; a key of the prefix that no row has then has none.
// False where the keys share no such prefix or the server's comparison is
// not the read-ahead's: the keys are read one by one then.
bool COdbcReadAhead::ReadPrefix(CDatabase& database, Table& table, const std::vector<const CMsgHeader*>& keys,
                                std::size_t parts) {
  const RecordLayout& layout = *table.layout;
  const KeySelectValues first = KeySelectValuesOf(*keys.front(), layout, RowKey::Primary);
  if ((first.shape.emptyTextParts & ((uint32_t{1} << parts) - 1)) != 0) return false;
  const std::vector<CDbValue> prefix(first.values.begin(), first.values.begin() + parts);
  const std::optional<std::string> prefixBytes = BoundKeyBytes(prefix);
  if (!prefixBytes) return false;
  for (const CMsgHeader* key : keys) {
    const KeySelectValues select = KeySelectValuesOf(*key, layout, RowKey::Primary);
    if ((select.shape.emptyTextParts & ((uint32_t{1} << parts) - 1)) != 0) return false;
    if (BoundKeyBytes({select.values.begin(), select.values.begin() + parts}) != prefixBytes) return false;
  }
  if (!ComparesByBytes(database, table)) return false;
  for (const auto& [readParts, bytes] : table.prefixes) {
    if (readParts == parts && bytes == *prefixBytes) return true;
  }
  CBoundSql selection{"select * from " + std::string(layout.Table().name) + " where ", {}};
  for (std::size_t i = 0; i < parts; ++i) {
    if (i > 0) selection.text += " and ";
    record_ops::AppendKeyCondition(selection.text, &selection.values, gbk::UpperAscii(layout.Key()[i]->column->name),
                                   " = ", prefix[i]);
  }
  CRecordset rows(&database);
  rows.Open(selection);
  TakeColumns(table, rows);
  KnownKeys learnt;
  for (; !rows.IsEOF(); rows.MoveNext()) {
    std::vector<std::string> texts(table.textCount);
    ReadOdbcRowStrings(rows, texts.data());
    const std::optional<std::string> bytes = StoredKeyBytes(layout, table.positions, texts, 0);
    if (!bytes || !bytes->starts_with(*prefixBytes)) return false;
    auto [at, added] = learnt.try_emplace(*bytes, Known{Known::State::kRow, std::move(texts)});
    if (!added) at->second = Known{Known::State::kAsk, {}};
  }
  KnownKeys& known = table.shapes[0];
  std::erase_if(known, [&](const auto& entry) { return entry.first.starts_with(*prefixBytes); });
  known.merge(learnt);
  table.prefixes.emplace_back(parts, *prefixBytes);
  return true;
}

void COdbcReadAhead::Learn(std::vector<FoundByServer> finds) {
  if (!Active()) return;
  for (FoundByServer& find : finds) {
    const std::size_t textCount = std::min(find.texts.size(), static_cast<std::size_t>(kOdbcRowTexts));
    find.texts.resize(textCount);
    if (find.matched == 1 && StoredKeyBytes(*find.layout, find.positions, find.texts,
                                            find.select.shape.emptyTextParts) != BoundKeyBytes(find.select.values)) {
      m_comparedOtherwise.insert(&find.layout->Table());
      m_tables.erase(&find.layout->Table());
    }
  }
  for (FoundByServer& find : finds) {
    const RecordLayout& layout = *find.layout;
    const std::optional<std::string> bytes = BoundKeyBytes(find.select.values);
    if (find.select.shape.key != RowKey::Primary || layout.Key().empty() || !bytes ||
        m_comparedOtherwise.contains(&layout.Table())) {
      continue;
    }
    Table& table = m_tables[&layout.Table()];
    if (table.layout != &layout) {
      table = Table();
      table.layout = &layout;
    }
    TakeColumns(table, find.positions, find.texts.size());
    Known& known = table.shapes[find.select.shape.emptyTextParts][*bytes];
    if (find.matched == 1) known = Known{Known::State::kRow, std::move(find.texts)};
    else known = Known{find.matched == 0 ? Known::State::kNoRow : Known::State::kAsk, {}};
  }
}

const COdbcReadAhead::Known* COdbcReadAhead::KnownOf(const KeySelectValues& select) const {
  static const Known kCoveredNoRow{Known::State::kNoRow, {}};
  if (!Active() || select.shape.key != RowKey::Primary) return nullptr;
  auto table = m_tables.find(select.shape.table);
  if (table == m_tables.end()) return nullptr;
  const std::optional<std::string> bytes = BoundKeyBytes(select.values);
  if (!bytes) return nullptr;
  auto keys = table->second.shapes.find(select.shape.emptyTextParts);
  if (keys != table->second.shapes.end()) {
    auto known = keys->second.find(*bytes);
    if (known != keys->second.end()) return &known->second;
  }
  if (Covers(table->second, select)) return &kCoveredNoRow;
  return KnownOfWiderKey(table->second, select, *bytes);
}

// A key of a wider shape (a part empty there that is " " or "" here) selects
// every row that this key selects: none when it has none; when it has one,
// that row is this key's where its key columns hold this key's values as
// they stand (else the server is asked: a padded column takes "" for " ").
const COdbcReadAhead::Known* COdbcReadAhead::KnownOfWiderKey(const Table& table, const KeySelectValues& select,
                                                             const std::string& bytes) const {
  static const Known kNoRowOfWider{Known::State::kNoRow, {}};
  const uint32_t own = select.shape.emptyTextParts;
  const std::size_t parts = table.layout->Key().size();
  for (const auto& [shape, keys] : table.shapes) {
    if (shape == own || (own & ~shape) != 0) continue;
    std::vector<CDbValue> values;
    bool within = true;
    std::size_t next = 0;
    for (std::size_t i = 0; i < parts && within; ++i) {
      const uint32_t part = uint32_t{1} << i;
      if (own & part) continue;
      if (next >= select.values.size()) {
        within = false;
        break;
      }
      const CDbValue& value = select.values[next++];
      if (!(shape & part)) values.push_back(value);
      else within = value.kind == CDbValue::Kind::Text && (value.text.empty() || value.text == " ");
    }
    if (!within) continue;
    const std::optional<std::string> widerBytes = BoundKeyBytes(values);
    auto wider = widerBytes ? keys.find(*widerBytes) : keys.end();
    if (wider == keys.end() || wider->second.state == Known::State::kAsk) continue;
    if (wider->second.state == Known::State::kNoRow) return &kNoRowOfWider;
    if (StoredKeyBytes(*table.layout, table.positions, wider->second.texts, own) == bytes) return &wider->second;
  }
  return nullptr;
}

// A key of no empty part whose first parts are those of a prefix read.
bool COdbcReadAhead::Covers(const Table& table, const KeySelectValues& select) const {
  if (select.shape.emptyTextParts != 0) return false;
  for (const auto& [parts, bytes] : table.prefixes) {
    if (parts > select.values.size()) continue;
    const std::vector<CDbValue> prefix(select.values.begin(), select.values.begin() + parts);
    if (BoundKeyBytes(prefix) == bytes) return true;
  }
  return false;
}

COdbcReadAhead::Answer COdbcReadAhead::Find(CMsgHeader& record, const RecordLayout& layout,
                                            const KeySelectValues& select) const {
  const Known* known = KnownOf(select);
  if (known == nullptr || known->state == Known::State::kAsk) return Answer::kUnknown;
  const Table& table = m_tables.at(select.shape.table);
  if (table.layout != &layout) return Answer::kUnknown;
  ++m_answered;
  if (known->state == Known::State::kNoRow) return Answer::kMissing;
  record_io::LoadTextsAt(record, layout, table.positions, known->texts);
  return Answer::kFound;
}

bool COdbcReadAhead::KnowsMissing(const KeySelectValues& select) const {
  const Known* known = KnownOf(select);
  return known != nullptr && known->state == Known::State::kNoRow;
}

// A save or delete of a key touches the rows that its condition selects,
// and a save may insert one whose empty text parts are ' '. A key of another
// shape selects such a row only where each part that is empty in one shape
// and not in the other is ' ' in the other: at most one key of each other
// shape, which is no longer known, unless the one row that it is known to
// select is a row of this key: that row is saved (given saved, the record)
// or deleted, and stays the key's only row or goes.
COdbcReadAhead::KnownKeys* COdbcReadAhead::Touched(const KeySelectValues& select, const CMsgHeader* saved) {
  auto table = m_tables.find(select.shape.table);
  if (table == m_tables.end()) return nullptr;
  if (!BoundKeyBytes(select.values)) {
    m_tables.erase(table);
    return nullptr;
  }
  const uint32_t own = select.shape.emptyTextParts;
  const std::size_t parts = table->second.layout->Key().size();
  for (auto& [shape, keys] : table->second.shapes) {
    if (shape == own) continue;
    std::vector<CDbValue> values;
    bool meets = true;
    std::size_t next = 0;
    for (std::size_t i = 0; i < parts && meets; ++i) {
      const uint32_t part = uint32_t{1} << i;
      const bool emptyHere = (own & part) != 0;
      if (shape & part) {
        meets = emptyHere || (select.values[next].kind == CDbValue::Kind::Text && select.values[next].text == " ");
      } else {
        values.push_back(emptyHere ? CDbValue::Text(" ") : select.values[next]);
      }
      if (!emptyHere) ++next;
    }
    if (meets) TouchOtherShape(table->second, keys[*BoundKeyBytes(values)], select, saved);
  }
  return &table->second.shapes[own];
}

void COdbcReadAhead::TouchOtherShape(const Table& table, Known& other, const KeySelectValues& select,
                                     const CMsgHeader* saved) {
  const bool itsRowIsOurs = other.state == Known::State::kRow &&
                            StoredKeyBytes(*table.layout, table.positions, other.texts, select.shape.emptyTextParts) ==
                                BoundKeyBytes(select.values);
  if (!itsRowIsOurs) {
    other = Known{Known::State::kAsk, {}};
  } else if (saved == nullptr) {
    other = Known{Known::State::kNoRow, {}};
  } else if (!WriteSavedTexts(*saved, *table.layout, table.positions, false, other.texts)) {
    other = Known{Known::State::kAsk, {}};
  }
}

// A save updates every non-key column of the rows that its key selects, or
// inserts the row when it selects none; a key that selects more stays so.
void COdbcReadAhead::Saved(const CMsgHeader& record, const RecordLayout& layout, const KeySelectValues& select) {
  if (!Active() || !m_tables.contains(select.shape.table)) return;
  Table& table = m_tables.at(select.shape.table);
  if (table.layout != &layout) {
    m_tables.erase(select.shape.table);
    return;
  }
  KnownKeys* keys = Touched(select, &record);
  if (keys == nullptr) return;
  const std::string bytes = *BoundKeyBytes(select.values);
  auto known = keys->find(bytes);
  if (known == keys->end()) {
    if (!Covers(table, select)) return;
    known = keys->emplace(bytes, Known{Known::State::kNoRow, {}}).first;
  }
  if (known->second.state == Known::State::kAsk) return;
  Known& row = known->second;
  const bool inserted = row.state == Known::State::kNoRow;
  if (inserted) row.texts.assign(table.textCount, std::string());
  if (!WriteSavedTexts(record, layout, table.positions, inserted, row.texts)) {
    row = Known{Known::State::kAsk, {}};
    return;
  }
  row.state = Known::State::kRow;
}

void COdbcReadAhead::Deleted(const KeySelectValues& select) {
  if (!Active()) return;
  KnownKeys* keys = Touched(select, nullptr);
  if (keys == nullptr) return;
  (*keys)[*BoundKeyBytes(select.values)] = Known{Known::State::kNoRow, {}};
}
