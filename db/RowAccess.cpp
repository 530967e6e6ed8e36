#include "db/RowAccess.h"

#include <algorithm>

#include "platform/Gbk.h"
#include "records/system/CGlobalConfigRec.h"

namespace {

bool IsText(const RecordColumn& c) { return c.column->type == ColumnType::Text; }

}  // namespace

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
