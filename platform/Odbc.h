#pragma once
// A small layer over unixODBC standing in for the platform's ODBC classes:
// connect to a data source, execute, forward-only reading, column names,
// values as text with NULL told apart. Errors raise CDbError.
#include <string>
#include <string_view>

#include "platform/DbTypes.h"

class CDatabase {
 public:
  CDatabase();
  ~CDatabase();
  CDatabase(const CDatabase&) = delete;
  CDatabase& operator=(const CDatabase&) = delete;

  // Connects to the data source with UID and PWD (values brace-quoted).
  void Open(const std::string& dataSource, const std::string& user, const std::string& password);
  void Close();
  bool IsOpen() const;

  // Runs one statement as it stands; program-built values reach the source
  // unchanged. A failing statement raises CDbError.
  void ExecuteSQL(std::string_view sql);

  void BeginTrans();
  void CommitTrans();
  void Rollback();

  void* Handle() const;  // the SQLHDBC

 private:
  struct Impl;
  Impl* m_pImpl;
};

class CRecordset {
 public:
  explicit CRecordset(CDatabase* database);
  ~CRecordset();
  CRecordset(const CRecordset&) = delete;
  CRecordset& operator=(const CRecordset&) = delete;

  // Forward-only, read-only, on a statement as it stands.
  void Open(std::string_view sql);
  void Close();
  bool IsOpen() const;
  bool IsEOF() const;
  void MoveNext();
  long GetRecordCount() const;  // rows moved over so far, as a forward-only set knows it

  int GetODBCFieldCount() const;
  std::string GetColumnName(int position) const;
  // The current row's value of a column as text; false for NULL.
  bool GetFieldText(int position, std::string& text) const;

 private:
  struct Impl;
  Impl* m_pImpl;
};
