/*
 * Carries out the account set's store operations on one database file. Statements and transactions
 * go straight to m_database, while finds and saves by key go through m_keyReads, which keeps
 * prepared statements for that same database. Those statements depend on the tables, so they are
 * forgotten before a schema change or a replacement of the content. Queries return a cursor that
 * owns its recordset and is opened before the caller gets it.
 */
#include "db/FileStore.h"

#include "db/RecordIo.h"
#include "db/RowAccess.h"
#include "platform/DaoFileCopy.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"

namespace {

class CFileCursor final : public CRowCursor {
 public:
  explicit CFileCursor(CDaoDatabase& database) : m_rows(&database) {}
  CDaoRecordset& Rows() { return m_rows; }

  bool IsEOF() const override { return m_rows.IsEOF(); }
  void MoveNext() override { m_rows.MoveNext(); }
  void Load(CMsgHeader& record, const RecordLayout& layout) override {
    record_io::LoadDaoAt(record, layout, m_rows,
                         m_positions.For(layout, [&] { return record_io::DaoLayoutPositions(layout, m_rows); }));
  }
  std::string ColumnText(std::size_t place) override {
    const CDbValue value = m_rows.GetFieldValue(static_cast<int>(place));
    // A Long is written out in digits here; other kinds give the value's text member as it stands.
    if (value.kind == CDbValue::Kind::Long) return std::to_string(value.whole);
    return value.text;
  }

 private:
  CDaoRecordset m_rows;  // a snapshot: the whole result is read at its open
  CLayoutPositions m_positions;
};

}  // namespace

CFileStore::CFileStore(const std::string& path) { m_database.Open(path); }

void CFileStore::Execute(std::string_view jetSql) {
  // Judged by the statement's first word: "ALTER TABLE" forgets, "UPDATE" does not. Forgetting
  // comes first, so it holds even if the statement then fails.
  if (ChangesSchema(jetSql)) m_keyReads.Forget();
  m_database.Execute(jetSql);
}

void CFileStore::Execute(const CBoundSql& statement) { m_database.Execute(statement); }

void CFileStore::ExecuteClient(std::string_view jetSql) {
  if (ChangesSchema(jetSql)) m_keyReads.Forget();
  m_database.ExecuteClient(jetSql);
}

void CFileStore::BeginTrans() { m_database.BeginTrans(); }

bool CFileStore::BeginSharedReads() {
  m_database.BeginReads();
  return true;
}

void CFileStore::CommitTrans() { m_database.CommitTrans(); }

void CFileStore::Rollback() { m_database.Rollback(); }

bool CFileStore::FindRow(CMsgHeader& record, const RecordLayout& layout, RowKey key) {
  // When no row matches, the result is false and the record keeps its values.
  return m_keyReads.Find(record, layout, key);
}

void CFileStore::WriteRow(const CMsgHeader& record, const RecordLayout& layout) { m_keyReads.Save(record, layout); }

void CFileStore::WriteNewRow(const CMsgHeader& record, const RecordLayout& layout) {
  // A key that turns out to be taken is no error: SaveNew falls back on Save, which updates that
  // row.
  m_keyReads.SaveNew(record, layout);
}

std::unique_ptr<CRowCursor> CFileStore::OpenRows(const CBoundSql& statement) {
  auto cursor = std::make_unique<CFileCursor>(m_database);
  // If the open throws, the unique_ptr frees the cursor and the caller gets none.
  cursor->Rows().Open(DaoOpenType::Snapshot, statement);
  return cursor;
}

std::unique_ptr<CRowCursor> CFileStore::OpenClientRows(std::string_view jetSql) {
  auto cursor = std::make_unique<CFileCursor>(m_database);
  cursor->Rows().OpenClientQuery(jetSql, kMaxClientQueryRows, kMaxClientQueryBytes);
  return cursor;
}

bool CFileStore::CopyToFile(const std::string& target) {
  CopyDatabaseToFile(m_database, target);
  return true;
}

bool CFileStore::CopyToPrivateFile(const std::string& target) {
  CopyDatabaseToPrivateFile(m_database, target);
  return true;
}

// The finds' statements were prepared for the tables that the content
// brings along: they go with it.
bool CFileStore::ReplaceFromFile(const std::string& source) {
  m_keyReads.Forget();
  ReplaceDatabaseFromFile(m_database, source);
  // Must follow the replacement, because the tables to look for are those of the new content.
  CreateMissingTables(m_database, RecordSchemas());
  return true;
}
