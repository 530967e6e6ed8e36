#pragma once
// A DAO-like layer over SQLite: database files stand in for Jet files. Every
// statement of the Jet dialect passes through the literal-aware rewrite for
// SQLite first. Errors raise CDbError.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DbTypes.h"
#include "platform/GbkCollation.h"

struct sqlite3;
struct sqlite3_stmt;

enum class DaoOpenType { Snapshot, Dynaset, Table };

class CDaoDatabase {
 public:
  CDaoDatabase();
  ~CDaoDatabase();
  CDaoDatabase(const CDaoDatabase&) = delete;
  CDaoDatabase& operator=(const CDaoDatabase&) = delete;

  // Opens an existing database file; a missing file raises. Files run in WAL
  // mode with synchronous=FULL, so a committed write survives a crash. Text
  // columns compare by the collation GBKNOCASE, registered on every
  // connection (platform/GbkCollation.h).
  void Open(const std::string& path);
  // Opens the file, creating an empty database when it is missing.
  void Create(const std::string& path);
  void Close();
  bool IsOpen() const;
  const std::string& Path() const;

  // How the text columns compare from now on: without regard to case, as
  // opened, or byte for byte (platform/GbkCollation.h). An index orders its
  // rows by the comparison under which they were written: its later finds
  // and writes must compare the same way.
  void SetTextComparison(TextComparison comparison);
  TextComparison GetTextComparison() const;

  // Runs one statement of the Jet dialect; a failing statement changes
  // nothing and raises CDbError. A text with two statements is refused.
  void Execute(std::string_view jetSql);
  // Runs one statement that the program built, as written, with its values
  // bound; no rewrite applies.
  void Execute(const CBoundSql& statement);
  // The same for a statement that a constraint of the table may refuse (an
  // "INSERT OR ABORT" of a key that a unique index holds already): false
  // then, nothing written. Any other failure raises CDbError.
  bool ExecuteUnlessRefused(const CBoundSql& statement);
  // The same for a statement on one row: rowid is bound to the marker after
  // the statement's values.
  void ExecuteOnRow(const CBoundSql& statement, int64_t rowid);

  // Runs one statement that a client sent, as Execute does, under the rules
  // that keep it inside this file and off the shared connection: ATTACH,
  // DETACH, VACUUM, transaction control, pragmas other than reading ones and
  // extension loading are refused (CDbError) before anything changes. The
  // program's own statements go through Execute and are not restricted.
  void ExecuteClient(std::string_view jetSql);

  // One transaction at a time; a second BeginTrans before the end raises.
  // Rollback without a transaction does nothing. BeginTrans takes the
  // file's write lock at once; BeginReads begins a transaction that takes
  // only read locks, at its first read, and must end before anything is
  // written: another connection may write meanwhile, and SQLite refuses a
  // write from a snapshot older than that.
  void BeginTrans();
  void BeginReads();
  void CommitTrans();
  void Rollback();
  bool InTransaction() const;

  // The table definitions: the names of the database's tables.
  std::vector<std::string> TableNames() const;
  bool HasTable(std::string_view name) const;
  // The table's indexes by their names in the layer ("PrimaryKey" first),
  // each with its columns in index order. An unknown table has none.
  // Each column with the collation by which the index orders and compares it.
  struct IndexInfo {
    std::string name;
    std::string sqliteName;
    std::vector<std::string> columns;
    std::vector<std::string> collations;
    bool unique = false;
  };
  std::vector<IndexInfo> Indexes(std::string_view table) const;
  // The collation by which "column = value" compares the column's texts;
  // "" for a column or table that is not there.
  std::string ColumnCollation(std::string_view table, std::string_view column) const;

  // A prepared statement kept for reuse (texts whose values are bound, not
  // written in); reset and cleared when handed out. A statement that does not
  // prepare raises, or gives nullptr when raise is false.
  sqlite3_stmt* CachedStatement(const std::string& sql, bool raise = true);
  // The same, its values left as they were bound, for a caller that binds
  // every marker again: the clearing of a wide row's markers costs as much
  // as binding them. bound holds the values of the markers that such callers
  // bound, from the first, since the statement was last handed out
  // otherwise (empty then): a caller skips a marker that holds its value
  // already and keeps bound up to date as it binds.
  struct RebindableStatement {
    sqlite3_stmt* statement;
    std::vector<CDbValue>& bound;
  };
  RebindableStatement CachedStatementToRebind(const std::string& sql);

  sqlite3* Handle() const;

 private:
  friend class CDaoRecordset;  // opens clients' queries under the client rules
  // Runs a statement that begins a transaction when none is open.
  void Begin(const char* statement);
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
  // rows in memory from Open, packed (platform/PackedRows.h).
  void Open(DaoOpenType type, std::string_view sqlOrTable);
  // Snapshot or dynaset over a statement that the program built, as written,
  // with its values bound.
  void Open(DaoOpenType type, const CBoundSql& statement);

  // A snapshot of a query that a client sent, under the rules of
  // CDaoDatabase::ExecuteClient; a statement that would write is refused too.
  // It holds at most maxRows rows, the first ones of the result; a result
  // whose rows would hold more than maxBytes raises a database error, so
  // that no query makes the snapshot grow without bound.
  void OpenClientQuery(std::string_view sqlOrTable, std::size_t maxRows, std::size_t maxBytes);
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
  // The position of the field that SetFieldValue(name, ...) writes, or -1
  // where it would refuse the name; and the write by that position, for a
  // caller that writes many rows of the same fields.
  int WritableFieldPosition(std::string_view name) const;
  void SetFieldValueAt(int position, CDbValue value);
  // The field at that position of the row being added or edited, marked
  // written, for the caller to fill in place (a row of many fields written
  // again and again keeps the storage of its texts).
  CDbValue& FieldValueToSetAt(int position);

  void AddNew();
  void Edit();
  void Update();
  // For an AddNew under way: inserts the row as Update does, unless a
  // constraint of the table refuses it (a unique index that holds its values
  // already): then nothing is written and false. A constraint that would
  // replace or skip a row refuses as well. Either way the add ends; after an
  // insert the recordset holds the new row alone, as after a Seek that found
  // nothing and the add.
  bool UpdateUnlessRefused();
  void Delete();

  // Table recordsets: "PrimaryKey" or the name of a second-key index.
  void SetCurrentIndex(std::string_view indexName);
  // The name of the current index; "" before one is set.
  std::string GetCurrentIndex() const;
  // The table's indexes in order, position 0 being the primary key's.
  int GetIndexCount() const;
  std::string GetIndexName(int position) const;
  // Seek "=" with 1 to 6 key values in index order; true and on the row when
  // found (the recordset then holds that row alone). An empty text value also
  // finds a row that holds one blank.
  bool Seek(std::string_view comparison, const std::vector<CDbValue>& keyValues);

 private:
  struct Impl;
  Impl* m_pImpl;
};

// Why the system refuses a database file that SQLite could not open, in the
// system's words ("File name too long", "Permission denied", "Not a
// directory"), where SQLite says only "unable to open database file"; "" when
// the system finds nothing wrong with the path (a file that is still to be
// made, whose folder is there).
std::string SystemReasonForPath(const std::string& path);
