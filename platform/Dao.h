#pragma once
// A DAO-like layer over SQLite: database files stand in for Jet files. Every
// statement of the Jet dialect passes through the literal-aware rewrite for
// SQLite first. Errors raise CDbError.
#include <string>
#include <string_view>
#include <vector>

#include "platform/DbTypes.h"

struct sqlite3;

enum class DaoOpenType { Snapshot, Dynaset, Table };

class CDaoDatabase {
 public:
  CDaoDatabase();
  ~CDaoDatabase();
  CDaoDatabase(const CDaoDatabase&) = delete;
  CDaoDatabase& operator=(const CDaoDatabase&) = delete;

  void Open(const std::string& path);
  void Close();
  bool IsOpen() const;
  const std::string& Path() const;

  // Runs one statement of the Jet dialect; a failing statement changes
  // nothing and raises CDbError. A text with two statements is refused.
  void Execute(std::string_view jetSql);

  void BeginTrans();
  void CommitTrans();
  void Rollback();

  // The table definitions: the names of the database's tables.
  std::vector<std::string> TableNames() const;
  bool HasTable(std::string_view name) const;

  sqlite3* Handle() const;

 private:
  struct Impl;
  Impl* m_pImpl;
};

class CDaoRecordset {
 public:
  explicit CDaoRecordset(CDaoDatabase* database);
  ~CDaoRecordset();
  CDaoRecordset(const CDaoRecordset&) = delete;
  CDaoRecordset& operator=(const CDaoRecordset&) = delete;

  // Snapshot and dynaset: a statement of the Jet dialect (or a table name);
  // Table: a table name, for SetCurrentIndex and Seek. A snapshot holds its
  // rows in memory from Open.
  void Open(DaoOpenType type, std::string_view sqlOrTable);
  void Close();
  bool IsOpen() const;

  bool IsBOF() const;
  bool IsEOF() const;
  void MoveFirst();
  void MoveNext();
  void MovePrev();
  void MoveLast();
  long GetRecordCount() const;

  int GetFieldCount() const;
  // Result column name; a name that two tables of a query share comes back
  // as "Table.Column".
  std::string GetFieldName(int position) const;
  CDbValue GetFieldValue(int position) const;
  CDbValue GetFieldValue(std::string_view name) const;
  // Sets a field of the row being added or edited; an unknown name raises.
  void SetFieldValue(std::string_view name, const CDbValue& value);

  void AddNew();
  void Edit();
  void Update();
  void Delete();

  // Table recordsets: "PrimaryKey" or the name of a second-key index.
  void SetCurrentIndex(std::string_view indexName);
  // Seek "=" with 1 to 6 key values in index order; true and on the row when found.
  bool Seek(std::string_view comparison, const std::vector<CDbValue>& keyValues);

 private:
  struct Impl;
  Impl* m_pImpl;
};
