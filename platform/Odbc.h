#pragma once
// A small layer over unixODBC standing in for the platform's ODBC classes:
// connect to a data source, execute, forward-only reading, column names,
// values as text with NULL told apart. Errors raise CDbError.
#include <string>
#include <string_view>
#include <vector>

#include "platform/DbTypes.h"

class CDatabase {
 public:
  CDatabase();
  ~CDatabase();
  CDatabase(const CDatabase&) = delete;
  CDatabase& operator=(const CDatabase&) = delete;

  // Connects to the data source with UID and PWD (values brace-quoted),
  // waiting at most the login timeout for the server. On PostgreSQL the
  // session takes GBK text (a SQL_ASCII database: bytes unconverted) and
  // standard-conforming strings. Opening again reconnects.
  void Open(const std::string& dataSource, const std::string& user, const std::string& password);
  void Close();
  bool IsOpen() const;
  // Seconds that Open waits for the server (10 unless set; 0 waits forever).
  void SetLoginTimeout(unsigned seconds);
  // A call on this connection or its recordsets met a lost connection (the
  // server ended the session or the link broke) since the last Open; every
  // later call will fail until Open connects again.
  bool ConnectionLost() const;

  // Runs one statement; program-built values reach the source unchanged.
  // The layer only drops the table qualifier of SET targets and lets an empty
  // text compared in a WHERE match one blank. A failing statement raises
  // CDbError; a text with two statements is refused.
  void ExecuteSQL(std::string_view sql);
  // Runs a statement that the program built, its values bound to its markers
  // (only the table qualifier of SET targets is dropped from the text).
  void ExecuteSQL(const CBoundSql& statement);

  // One transaction at a time; a second BeginTrans before the end raises.
  // Rollback without a transaction does nothing. After a failed statement
  // PostgreSQL refuses the rest of the transaction: the caller rolls back.
  void BeginTrans();
  void CommitTrans();
  void Rollback();
  bool InTransaction() const;

  // The names of the source's tables, as the source spells them.
  std::vector<std::string> TableNames();
  bool IsPostgres() const;

  void* Handle() const;  // the SQLHDBC

 private:
  friend class CRecordset;
  struct Impl;
  Impl* m_pImpl;
};

class CRecordset {
 public:
  explicit CRecordset(CDatabase* database);
  ~CRecordset();
  CRecordset(const CRecordset&) = delete;
  CRecordset& operator=(const CRecordset&) = delete;

  // Forward-only, read-only, on a statement as it stands (but for the empty
  // text rule of ExecuteSQL); the first row is fetched at once.
  void Open(std::string_view sql);
  // The same over a program-built statement with its values bound.
  void Open(const CBoundSql& statement);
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
