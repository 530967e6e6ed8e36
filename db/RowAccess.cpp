#include "db/RowAccess.h"

#include <stdexcept>

#include "db/ChangeNotice.h"
#include "msg/TextHelpers.h"
#include "platform/Dao.h"
#include "platform/Odbc.h"

namespace {

const RecordColumn& ColumnNamed(const RecordLayout& layout, std::string_view name) {
  for (const RecordColumn& c : layout.Columns()) {
    if (name == c.column->name) return c;
  }
  throw std::logic_error(std::string("table ") + layout.Table().name + " has no column " + std::string(name));
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// The value of a key part: quoted text, or a number as the statements of the
// saves write it.
void AppendKeyValue(std::string& sql, const CMsgHeader& record, const RecordColumn& c) {
  if (auto text = std::get_if<std::string CMsgHeader::*>(&c.member)) {
    sql.push_back('\'');
    for (char ch : record.*(*text)) {
      if (ch == '\'') sql.push_back('\'');
      sql.push_back(ch);
    }
    sql.push_back('\'');
  } else if (auto whole = std::get_if<int32_t CMsgHeader::*>(&c.member)) {
    sql += FormatInt(record.*(*whole));
  } else if (auto flag = std::get_if<unsigned char CMsgHeader::*>(&c.member)) {
    sql += FormatInt(record.*(*flag) ? 1 : 0);
  } else {
    sql += FormatFixed(record.*std::get<double CMsgHeader::*>(c.member), 10, 20);
  }
}

bool IsText(const RecordColumn& c) { return c.column->type == ColumnType::Text; }

// The recordset of the path that the flag selects; a set that was never
// opened on that path has none, which a request sees as a database error.
template <class Recordset>
Recordset& Opened(const std::unique_ptr<Recordset>& recordset) {
  if (!recordset) throw CDbError("account set not open");
  return *recordset;
}

}  // namespace

std::vector<const RecordColumn*> KeyColumns(const RecordLayout& layout, RowKey key) {
  if (key == RowKey::Primary) return layout.Key();
  std::vector<const RecordColumn*> columns;
  const TableEntry& table = layout.Table();
  for (const char* name : key == RowKey::Second ? table.secondKey : table.shortNameKey) {
    columns.push_back(&ColumnNamed(layout, name));
  }
  return columns;
}

std::string BuildKeySelect(const CMsgHeader& record, const RecordLayout& layout, RowKey key, bool odbc) {
  std::string sql = "select * from ";
  sql += layout.Table().name;
  sql += " where ";
  bool first = true;
  for (const RecordColumn* c : KeyColumns(layout, key)) {
    if (!first) sql += " and ";
    first = false;
    sql += odbc ? UpperCase(c->column->name) : std::string(c->column->name);
    sql += " = ";
    AppendKeyValue(sql, record, *c);
  }
  return sql;
}

std::string BuildKeyDelete(const CMsgHeader& record, const RecordLayout& layout) {
  std::string sql = "delete  from ";
  sql += layout.Table().name;
  sql += " where ";
  bool first = true;
  for (const RecordColumn* c : layout.Key()) {
    sql += first ? " " : " and  ";
    first = false;
    sql += UpperCase(c->column->name);
    sql += IsText(*c) ? " = " : " =  ";
    AppendKeyValue(sql, record, *c);
  }
  return sql;
}

std::string& UpdateTimeOf(CMsgHeader& record, const RecordLayout& layout) {
  return record.*std::get<std::string CMsgHeader::*>(ColumnNamed(layout, "updatetime").member);
}

// ------------------------------------------------------- the connection's side

int CAccountSetDb::FindRow(CMsgHeader& record, const RecordLayout& layout, RowKey key) {
  if (KeyColumns(layout, key).empty()) return 0;
  if (IsOdbc()) {
    CRecordset& found = Opened(m_pOdbcFindRecordset);
    if (found.IsOpen()) found.Close();
    found.Open(BuildKeySelect(record, layout, key, true));
    if (found.GetRecordCount() < 1) return 0;  // left open on the empty result
    record_ops::LoadOdbc(record, layout, found);
    found.Close();
    return 1;
  }
  CDaoRecordset& found = Opened(m_pDaoFindRecordset);
  if (found.IsOpen()) found.Close();
  found.Open(DaoOpenType::Snapshot, BuildKeySelect(record, layout, key, false));
  if (found.GetRecordCount() < 1) return 0;
  record_ops::LoadDao(record, layout, found);
  found.Close();
  return 1;
}

int CAccountSetDb::SaveRow(CMsgHeader& record, const RecordLayout& layout) {
  if (!record_ops::CheckLengths(record, layout)) return 0;
  const char* table = layout.Table().name;
  if (IsOdbc()) {
    CRecordset& saved = Opened(m_pOdbcSaveRecordset);
    if (saved.IsOpen()) saved.Close();
    UpdateTimeOf(record, layout) = NowStamp();
    saved.Open(BuildKeySelect(record, layout, RowKey::Primary, true));
    std::string statement;
    if (saved.GetRecordCount() < 1) {
      statement = record_ops::BuildInsertSql(record, layout, table);  // the recordset stays open
    } else {
      saved.Close();
      statement = record_ops::BuildUpdateSql(record, layout, table);
    }
    Execute(statement);
  } else {
    CDaoRecordset& saved = Opened(m_pDaoSaveRecordset);
    if (saved.IsOpen()) saved.Close();
    UpdateTimeOf(record, layout) = NowStamp();
    saved.Open(DaoOpenType::Dynaset, BuildKeySelect(record, layout, RowKey::Primary, false));
    const bool insert = saved.GetRecordCount() < 1;
    if (insert) saved.AddNew();
    else saved.Edit();
    record_ops::PutFields(record, layout, saved, insert);
    saved.Update();
    saved.Close();
  }
  CMsgPacket change;
  record_ops::Pack(record, layout, change);
  change.msgtype = layout.Table().code;
  change.msgcode = "TS";
  change.sendto = " ";
  change.sendroute = "FIRM";
  change.logtime = "0";
  AnnounceChange(change, m_nSetNumber);
  return 1;
}

int CAccountSetDb::DeleteRows(const CMsgHeader& record, const RecordLayout& layout) {
  Execute(BuildKeyDelete(record, layout));
  return 1;
}
