#include "db/RowAccess.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/Gbk.h"
#include "records/system/CGlobalConfigRec.h"

namespace {

bool IsText(const RecordColumn& c) { return c.column->type == ColumnType::Text; }

// A part of a walk (CAccountSetStore::OpenRowPart), whose first columns are
// the position of its row: each row moved past becomes the walk's last, and
// a part that ends short of its rows ends the walk.
class CRowPartCursor final : public CRowCursor {
 public:
  // thenUnpositioned: the walk's rows without a position come after the
  // last part of those with one.
  CRowPartCursor(std::unique_ptr<CRowCursor> rows, std::vector<ColumnType> position, std::size_t limit,
                 bool thenUnpositioned, RowPartWalk& walk)
      : m_rows(std::move(rows)),
        m_position(std::move(position)),
        m_nLimit(limit),
        m_bThenUnpositioned(thenUnpositioned),
        m_walk(walk) {
    if (m_rows->IsEOF()) EndPositioned();
  }
  bool IsEOF() const override { return m_rows->IsEOF(); }
  void MoveNext() override {
    m_walk.after.clear();
    for (std::size_t place = 0; place < m_position.size(); ++place) {
      m_walk.after.push_back(PositionValue(m_position[place], m_rows->ColumnText(place)));
    }
    ++m_nMoved;
    m_rows->MoveNext();
    if (m_rows->IsEOF() && m_nMoved < m_nLimit) EndPositioned();
  }
  void Load(CMsgHeader& record, const RecordLayout& layout) override { m_rows->Load(record, layout); }
  std::string ColumnText(std::size_t place) override { return m_rows->ColumnText(place); }

 private:
  // The value as the store wrote it: a text exactly (a blank where an ODBC
  // source stores an empty key part), a number as its text reads.
  static CDbValue PositionValue(ColumnType type, std::string text) {
    switch (type) {
      case ColumnType::Long: return CDbValue::Long(static_cast<int32_t>(std::stol(text)));
      case ColumnType::Double: return CDbValue::Double(std::strtod(text.c_str(), nullptr));
      case ColumnType::Bool: return CDbValue::Bool(text != "0" && !text.empty());
      case ColumnType::Text: break;
    }
    return CDbValue::Text(std::move(text));
  }

  void EndPositioned() {
    if (m_bThenUnpositioned) m_walk.unpositioned = true;
    else m_walk.ended = true;
  }

  std::unique_ptr<CRowCursor> m_rows;
  std::vector<ColumnType> m_position;
  std::size_t m_nLimit;
  bool m_bThenUnpositioned;
  std::size_t m_nMoved = 0;
  RowPartWalk& m_walk;
};

// The condition joined with more: "(condition) and more", or more alone.
std::string AndAlso(const std::string& condition, const std::string& more) {
  return condition.empty() ? more : "(" + condition + ") and " + more;
}

// "a, b" of the names, or of the placeholders.
template <typename Columns, typename Field>
std::string JoinedPosition(const Columns& position, Field field) {
  std::string joined;
  for (const auto& column : position) {
    if (!joined.empty()) joined += ", ";
    joined += column.*field;
  }
  return joined;
}

}  // namespace

std::vector<CAccountSetStore::RowPositionColumn> CAccountSetStore::SqliteRowPosition() {
  // Bound as its text: a rowid may pass what a bound whole number holds.
  return {{"rowid", "cast(? as integer)", ColumnType::Text, false}};
}

std::vector<CAccountSetStore::RowPositionColumn> CAccountSetStore::KeyRowPosition(const RecordLayout& layout) {
  std::vector<RowPositionColumn> position;
  for (const RecordColumn* column : layout.Key()) {
    position.push_back({column->column->name, "?", column->column->type, true});
  }
  return position;
}

std::unique_ptr<CRowCursor> CAccountSetStore::OpenRowPart(const RecordLayout& layout, const CBoundSql& condition,
                                                          std::size_t rows, RowPartWalk& walk) {
  const std::string table = layout.Table().name;
  const std::vector<RowPositionColumn> position = RowPositionOf(layout);
  if (position.empty()) {
    CBoundSql whole{"select * from " + table, condition.values};
    if (!condition.text.empty()) whole.text += " where " + condition.text;
    walk.ended = true;
    return OpenRows(whole);
  }
  std::string anyNull, noneNull;
  for (const RowPositionColumn& column : position) {
    if (!column.mayBeNull) continue;
    anyNull += (anyNull.empty() ? "" : " or ") + column.name + " is null";
    noneNull += (noneNull.empty() ? "" : " and ") + column.name + " is not null";
  }
  if (walk.unpositioned) {
    CBoundSql rest{"select * from " + table + " where " + AndAlso(condition.text, "(" + anyNull + ")"),
                   condition.values};
    walk.ended = true;
    return OpenRows(rest);
  }
  CBoundSql part{"select ", condition.values};
  std::vector<ColumnType> types;
  for (std::size_t place = 0; place < position.size(); ++place) {
    part.text += position[place].name + " as tally_position" + std::to_string(place) + ", ";
    types.push_back(position[place].type);
  }
  part.text += "* from " + table;
  std::string where = condition.text;
  if (!noneNull.empty()) where = AndAlso(where, noneNull);
  if (!walk.after.empty()) {
    const bool one = position.size() == 1;
    where =
        AndAlso(where, (one ? "" : "(") + JoinedPosition(position, &RowPositionColumn::name) + (one ? " > " : ") > (") +
                           JoinedPosition(position, &RowPositionColumn::placeholder) + (one ? "" : ")"));
    part.values.insert(part.values.end(), walk.after.begin(), walk.after.end());
  }
  if (!where.empty()) part.text += " where " + where;
  part.text += " order by " + JoinedPosition(position, &RowPositionColumn::name) + " limit ?";
  part.values.push_back(CDbValue::Long(static_cast<int32_t>(rows)));
  return std::make_unique<CRowPartCursor>(OpenRows(part), std::move(types), rows, !anyNull.empty(), walk);
}

std::vector<const RecordColumn*> KeyColumns(const RecordLayout& layout, RowKey key) {
  if (key == RowKey::Primary) return layout.Key();
  std::vector<const RecordColumn*> columns;
  const TableEntry& table = layout.Table();
  for (const char* name : key == RowKey::Second ? table.secondKey : table.shortNameKey) {
    columns.push_back(&layout.ColumnNamed(name));
  }
  return columns;
}

std::string& TextColumn(CMsgHeader& record, const RecordLayout& layout, std::string_view name) {
  return record_ops::TextOf(record, layout.ColumnNamed(name));
}

bool TakeKeysFrom(std::span<RowFind> finds, RowFind& find) {
  if (KeyColumns(*find.layout, find.key).empty()) return false;
  for (const KeyFromFind& from : find.keyFrom) {
    if (!finds[from.find].found) return false;
  }
  for (const KeyFromFind& from : find.keyFrom) {
    const RowFind& source = finds[from.find];
    TextColumn(*find.record, *find.layout, from.column) = TextColumn(*source.record, *source.layout, from.sourceColumn);
  }
  return true;
}

void CAccountSetStore::FindRows(std::span<RowFind> finds) {
  for (RowFind& find : finds) {
    find.found = TakeKeysFrom(finds, find) && FindRow(*find.record, *find.layout, find.key);
  }
}

// The places come back in the column nn of a settings record, which carries
// any whole number.
void MarkTablesHoldingRows(CAccountSetStore& store, const CBoundSql& statement, std::vector<bool>& holding) {
  const RecordLayout& layout = CGlobalConfigRec::Layout();
  CGlobalConfigRec place;
  for (std::unique_ptr<CRowCursor> rows = store.OpenRows(statement); !rows->IsEOF(); rows->MoveNext()) {
    rows->Load(place, layout);
    if (place.nn < 0 || static_cast<std::size_t>(place.nn) >= holding.size())
      throw CDbError("the check of the tables' rows gave an unknown place");
    holding[static_cast<std::size_t>(place.nn)] = true;
  }
}

// The most tables that one check of rows names: SQLite takes at most 500
// selections joined by "union all" in one statement.
constexpr std::size_t kTablesPerRowCheck = 250;

// A row per table that holds one, giving the table's place in the list.
// "exists (select 1 ...)" rather than "select *": SQLite then prepares the
// statement in half the time, as it expands no table's columns.
std::vector<bool> CAccountSetStore::TablesHoldingRows(const std::vector<const char*>& tables) {
  std::vector<bool> holding(tables.size(), false);
  for (std::size_t first = 0; first < tables.size(); first += kTablesPerRowCheck) {
    std::string sql;
    for (std::size_t n = first; n < std::min(tables.size(), first + kTablesPerRowCheck); ++n) {
      if (n > first) sql += " union all ";
      sql += "select " + std::to_string(n) + " as nn where exists (select 1 from " + tables[n] + ")";
    }
    MarkTablesHoldingRows(*this, {sql, {}}, holding);
  }
  return holding;
}

CBoundSql BuildKeySelect(const CMsgHeader& record, const RecordLayout& layout, RowKey key, bool odbc) {
  CBoundSql sql{"select * from " + std::string(layout.Table().name) + " where ", {}};
  bool first = true;
  for (const RecordColumn* c : KeyColumns(layout, key)) {
    if (!first) sql.text += " and ";
    first = false;
    const std::string name = odbc ? gbk::UpperAscii(c->column->name) : c->column->name;
    record_ops::AppendKeyCondition(sql.text, &sql.values, name, " = ", record_ops::StatementValue(record, *c, true));
  }
  return sql;
}

KeySelectValues KeySelectValuesOf(const CMsgHeader& record, const RecordLayout& layout, RowKey key) {
  KeySelectValues out{{&layout.Table(), key, 0}, {}};
  uint32_t part = 1;
  for (const RecordColumn* c : KeyColumns(layout, key)) {
    CDbValue value = record_ops::StatementValue(record, *c, true);
    if (value.kind == CDbValue::Kind::Text && value.text.empty()) out.shape.emptyTextParts |= part;
    else out.values.push_back(std::move(value));
    part <<= 1;
  }
  return out;
}

CBoundSql BuildKeyDelete(const CMsgHeader& record, const RecordLayout& layout) {
  CBoundSql sql{"delete  from " + std::string(layout.Table().name) + " where ", {}};
  bool first = true;
  for (const RecordColumn* c : layout.Key()) {
    sql.text += first ? " " : " and  ";
    first = false;
    record_ops::AppendKeyCondition(sql.text, &sql.values, gbk::UpperAscii(c->column->name), IsText(*c) ? " = " : " =  ",
                                   record_ops::StatementValue(record, *c, true));
  }
  return sql;
}

std::string& UpdateTimeOf(CMsgHeader& record, const RecordLayout& layout) {
  return record.*std::get<std::string CMsgHeader::*>(layout.ColumnNamed("updatetime").member);
}
