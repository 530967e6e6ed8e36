#include "db/RowAccess.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>

#include "platform/Gbk.h"
#include "records/system/CGlobalConfigRec.h"

namespace {

bool IsText(const RecordColumn& c) { return c.column->type == ColumnType::Text; }

// The walk goes on with the next of the orders, or has ended after the last.
void EndOrderOfWalk(RowPartWalk& walk, std::size_t orders) {
  if (walk.order + 1 < orders) {
    ++walk.order;
    walk.after.clear();
  } else {
    walk.ended = true;
  }
}

// A part of a walk (CAccountSetStore::OpenRowPart) in one of the store's
// orders, whose first columns are the position of its row: each row moved
// past becomes the walk's last. Where the position's last column only tells
// apart the rows of one key, the part ends once it has the rows asked for
// and the next row has another key, the walk going on after that key; it
// ends at the last row but one of its statement, whose last row only tells
// whether the key goes on (then the walk goes on after the row, within the
// key). A part whose statement gave fewer rows than it asked for, all of
// them read, ends the order, and the walk goes on with the next one, if any.
class CRowPartCursor final : public CRowCursor {
 public:
  struct Shape {
    std::vector<ColumnType> position;
    bool lastTellsApart;
    std::size_t asked;  // rows
    std::size_t limit;  // of the statement
    std::size_t orders;
  };
  CRowPartCursor(std::unique_ptr<CRowCursor> rows, Shape shape, RowPartWalk& walk)
      : m_rows(std::move(rows)), m_shape(std::move(shape)), m_walk(walk) {
    if (m_rows->IsEOF()) EndOrder();
  }
  bool IsEOF() const override { return m_bPartEnded || m_rows->IsEOF(); }
  void MoveNext() override {
    std::vector<CDbValue> position = m_next.empty() ? Position() : std::move(m_next);
    m_next.clear();
    ++m_nMoved;
    m_rows->MoveNext();
    if (m_rows->IsEOF()) {
      m_walk.after = std::move(position);
      if (m_nMoved < m_shape.limit) EndOrder();
      return;
    }
    if (m_shape.lastTellsApart) {
      m_next = Position();
      if (!SameKey(position, m_next)) {
        position.pop_back();
        m_bPartEnded = m_nMoved >= m_shape.asked;
      }
      if (m_nMoved + 1 == m_shape.limit) m_bPartEnded = true;
    }
    m_walk.after = std::move(position);
  }
  void Load(CMsgHeader& record, const RecordLayout& layout) override { m_rows->Load(record, layout); }
  std::string ColumnText(std::size_t place) override { return m_rows->ColumnText(place); }

 private:
  // The current row's position, as the store wrote it: a text exactly (a
  // blank where an ODBC source stores an empty key part), a number as its
  // text reads.
  std::vector<CDbValue> Position() {
    std::vector<CDbValue> position;
    for (std::size_t place = 0; place < m_shape.position.size(); ++place) {
      std::string text = m_rows->ColumnText(place);
      switch (m_shape.position[place]) {
        case ColumnType::Long: position.push_back(CDbValue::Long(static_cast<int32_t>(std::stol(text)))); break;
        case ColumnType::Double: position.push_back(CDbValue::Double(std::strtod(text.c_str(), nullptr))); break;
        case ColumnType::Bool: position.push_back(CDbValue::Bool(text != "0" && !text.empty())); break;
        case ColumnType::Text: position.push_back(CDbValue::Text(std::move(text))); break;
      }
    }
    return position;
  }

  // Whether two positions have the same key: all columns but the last
  // equal, a number as a number (-0 as 0).
  static bool SameKey(const std::vector<CDbValue>& one, const std::vector<CDbValue>& other) {
    for (std::size_t place = 0; place + 1 < one.size(); ++place) {
      const CDbValue &a = one[place], &b = other[place];
      const bool same = a.kind == CDbValue::Kind::Text     ? a.text == b.text
                        : a.kind == CDbValue::Kind::Double ? a.real == b.real
                                                           : a.whole == b.whole && a.flag == b.flag;
      if (!same) return false;
    }
    return true;
  }

  void EndOrder() { EndOrderOfWalk(m_walk, m_shape.orders); }

  std::unique_ptr<CRowCursor> m_rows;
  Shape m_shape;
  RowPartWalk& m_walk;
  std::vector<CDbValue> m_next;  // the current row's position, where it was read to compare keys
  std::size_t m_nMoved = 0;
  bool m_bPartEnded = false;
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

std::vector<CAccountSetStore::RowOrder> CAccountSetStore::SqliteRowOrders() {
  // Bound as its text: a rowid may pass what a bound whole number holds.
  return {{"", {{"rowid", "cast(? as integer)", ColumnType::Text}}, false}};
}

std::unique_ptr<CRowCursor> CAccountSetStore::OpenRowPart(const RecordLayout& layout, const CBoundSql& condition,
                                                          std::size_t rows, RowPartWalk& walk) {
  const std::string table = layout.Table().name;
  std::vector<RowOrder> orders = RowOrdersOf(layout);
  if (orders.empty()) orders.push_back({});
  // A table whose indexes or columns changed since the walk's last part (a
  // change of the tables' definitions has the store ask of them again) may
  // have orders that its position no longer fits: it is left then.
  if (walk.order >= orders.size() || walk.after.size() > orders[walk.order].position.size()) {
    throw CDbError("the order of the rows of " + table + " changed during a walk over them");
  }
  const RowOrder& order = orders[walk.order];
  if (order.position.empty()) {
    CBoundSql whole{"select * from " + table, condition.values};
    const std::string where = order.rows.empty() ? condition.text : AndAlso(condition.text, order.rows);
    if (!where.empty()) whole.text += " where " + where;
    EndOrderOfWalk(walk, orders.size());
    return OpenRows(whole);
  }
  CBoundSql part{"select ", condition.values};
  std::vector<ColumnType> types;
  for (std::size_t place = 0; place < order.position.size(); ++place) {
    part.text += order.position[place].name + " as tally_position" + std::to_string(place) + ", ";
    types.push_back(order.position[place].type);
  }
  part.text += "* from " + table;
  std::string where = condition.text;
  if (!order.rows.empty()) where = AndAlso(where, order.rows);
  if (!walk.after.empty()) {
    const std::span<const RowPositionColumn> after(order.position.data(), walk.after.size());
    const bool one = after.size() == 1;
    where =
        AndAlso(where, (one ? "" : "(") + JoinedPosition(after, &RowPositionColumn::name) + (one ? " > " : ") > (") +
                           JoinedPosition(after, &RowPositionColumn::placeholder) + (one ? "" : ")"));
    part.values.insert(part.values.end(), walk.after.begin(), walk.after.end());
  }
  if (!where.empty()) part.text += " where " + where;
  part.text += " order by " + JoinedPosition(order.position, &RowPositionColumn::name) + " limit ?";
  // Where a key may go on past the rows asked for: up to twice as many, and
  // one more that tells whether the key of the last goes on.
  const std::size_t limit = order.lastTellsApart ? 2 * rows + 1 : rows;
  part.values.push_back(CDbValue::Long(static_cast<int32_t>(limit)));
  return std::make_unique<CRowPartCursor>(
      OpenRows(part), CRowPartCursor::Shape{std::move(types), order.lastTellsApart, rows, limit, orders.size()}, walk);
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
