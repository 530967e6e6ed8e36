#pragma once
// A small layer over unixODBC standing in for the platform's ODBC classes:
// connect to a data source, execute, forward-only reading, column names,
// values as text with NULL told apart. Errors raise CDbError.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DbTypes.h"

// The text in which a double goes to PostgreSQL: the shortest that reads
// back as the same double, which the server stores and gives back as it is.
// Written into text, which holds kPostgresDoubleTextSize bytes; its length.
inline constexpr std::size_t kPostgresDoubleTextSize = 32;
std::size_t WritePostgresDoubleText(double value, char* text);

class CDatabase {
 public:
  CDatabase();
  ~CDatabase();
  CDatabase(const CDatabase&) = delete;
  CDatabase& operator=(const CDatabase&) = delete;

  // Connects to the data source with UID and PWD (values brace-quoted),
  // waiting at most the login timeout for the server. On PostgreSQL the
  // session takes GBK text (a SQL_ASCII database: bytes unconverted) and
  // standard-conforming strings, and the driver's own savepoint before every
  // statement is turned off ("Protocol=7.4-0" added to the connect string):
  // it cost a round trip per statement, and the program takes one itself
  // only where it goes on after a failed statement (BeginSurvivedFailures).
  // A PostgreSQL connection whose server stops answering (its host switched
  // off or cut off) is given up within about 25 s: the call that waits for
  // it fails as a lost connection. A statement that runs long on a server
  // that answers is not cut. Opening again reconnects.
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
  // BeginTrans where the transaction reaches a PostgreSQL server only with
  // its first statement that may write (elsewhere BeginTrans): the reads
  // before it (COdbcPreparedRead) run alone, as the server's READ COMMITTED
  // transaction would run them (each sees what was committed before it, and
  // a read holds no lock), and a transaction that writes nothing ends
  // without a round trip. Savepoint commands before that write need none.
  void BeginTransAtFirstWrite();
  // The transaction of BeginTransAtFirstWrite has run nothing on the server
  // yet: a statement run now outside it would commit alone.
  bool AwaitsFirstWrite() const;
  void CommitTrans();
  void Rollback();
  bool InTransaction() const;
  // Statements run directly between these (they nest) may fail without
  // failing what runs around them, inside a savepoint of the program's too:
  // the caller catches their error and goes on in the same transaction.
  void BeginSurvivedFailures();
  void EndSurvivedFailures();

  // The names of the source's tables, as the source spells them.
  std::vector<std::string> TableNames();
  bool IsPostgres() const;
  // Whether the source is an SQLite database (the SQLite ODBC driver).
  bool IsSqlite() const;
  // Whether the server converts this session's texts from and to its own
  // encoding (a PostgreSQL database other than SQL_ASCII). What the server
  // writes as text is then converted after it is written: a GBK code whose
  // second byte is 0x5C then arrives as a backslash that the server neither
  // wrote nor escaped as one.
  bool ConvertsText() const;

  void* Handle() const;  // the SQLHDBC

 private:
  friend class CRecordset;
  friend class COdbcPreparedRead;
  friend class COdbcPreparedWrite;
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
  // text rule of ExecuteSQL); the first row is fetched at once. The driver
  // delivers the rows in blocks where it can (PostgreSQL), the values of a
  // block held until the rows past it are reached.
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

// A query of the program's own prepared once on the source (SQLPrepare) and
// run again and again with other values bound (SQLBindParameter, SQLExecute):
// no statement text to build or send per read. It reads one row, the first
// of the result, as texts. The connection's close frees it on the source: a
// reconnect leaves it belonging to no connection (BelongsTo).
class COdbcPreparedRead {
 public:
  // Prepares sql (the empty-text rule of ExecuteSQL applied) on the open
  // connection; CDbError when it does not prepare. A query that may write
  // (a WITH clause that deletes) runs as a write does in a transaction.
  enum class Kind { kReads, kMayWrite };
  COdbcPreparedRead(CDatabase* database, const std::string& sql, Kind kind = Kind::kReads);
  ~COdbcPreparedRead();
  COdbcPreparedRead(const COdbcPreparedRead&) = delete;
  COdbcPreparedRead& operator=(const COdbcPreparedRead&) = delete;

  // False once the connection was closed or opened again since the prepare.
  bool BelongsTo(const CDatabase& database) const;

  // Binds the values to the markers in order, runs the statement and
  // fetches the first row; true when there is one, which stays current until
  // EndRead. A failure ends the read and raises CDbError.
  bool ReadFirstRow(const std::vector<CDbValue>& values);
  // The result's next row; false past the last. A failure raises CDbError.
  bool ReadNextRow();
  // Closes the result: the source's cursor ends.
  void EndRead();

  // The result's columns, as the last ReadFirstRow found them.
  int ColumnCount() const;
  std::vector<std::string> ColumnNames() const;
  // The current row's columns from the first into texts, as many as both
  // have, NULL as "".
  void ReadRowTexts(std::vector<std::string>& texts) const;

 private:
  struct Impl;
  Impl* m_pImpl;
};

// A statement of the program's own that writes, prepared once on the source
// and run again with other values bound. Like COdbcPreparedRead, it belongs
// to the connection that it was prepared on.
class COdbcPreparedWrite {
 public:
  // Prepares sql (the rules of ExecuteSQL for program-built statements
  // applied); CDbError when it does not prepare.
  COdbcPreparedWrite(CDatabase* database, const std::string& sql);
  ~COdbcPreparedWrite();
  COdbcPreparedWrite(const COdbcPreparedWrite&) = delete;
  COdbcPreparedWrite& operator=(const COdbcPreparedWrite&) = delete;

  bool BelongsTo(const CDatabase& database) const;

  // Runs the statement with the values bound to its markers in order; the
  // number of rows that it changed. A failure raises CDbError.
  long Execute(const std::vector<CDbValue>& values);

 private:
  struct Impl;
  Impl* m_pImpl;
};
