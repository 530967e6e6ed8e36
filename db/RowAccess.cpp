#include "db/RowAccess.h"

#include <stdexcept>

#include "db/ChangeNotice.h"
#include "msg/TextHelpers.h"
#include "platform/Dao.h"
#include "platform/Gbk.h"
#include "platform/Odbc.h"

namespace {

const RecordColumn& ColumnNamed(const RecordLayout& layout, std::string_view name) {
  for (const RecordColumn& c : layout.Columns()) {
    if (name == c.column->name) return c;
  }
  throw std::logic_error(std::string("table ") + layout.Table().name + " has no column " + std::string(name));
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

CBoundSql BuildKeyDelete(const CMsgHeader& record, const RecordLayout& layout) {
  CBoundSql sql{"delete  from " + std::string(layout.Table().name) + " where ", {}};
  bool first = true;
  for (const RecordColumn* c : layout.Key()) {
    sql.text += first ? " " : " and  ";
    first = false;
    record_ops::AppendKeyCondition(sql.text, &sql.values, gbk::UpperAscii(c->column->name),
                                   IsText(*c) ? " = " : " =  ", record_ops::StatementValue(record, *c, true));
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
    CBoundSql statement;
    if (saved.GetRecordCount() < 1) {
      statement = record_ops::BindInsertSql(record, layout, table);  // the recordset stays open
    } else {
      saved.Close();
      statement = record_ops::BindUpdateSql(record, layout, table);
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
