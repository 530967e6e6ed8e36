#pragma once
// The saves of a store kept on an ODBC data source: a row is updated by its
// primary key, or inserted when no row has that key, by statements prepared
// once per table and key shape (db/RowAccess.h: KeySelectShape). On
// PostgreSQL one statement does both (an UPDATE in a WITH clause, then an
// INSERT of the row when the UPDATE changed none), so that a save costs one
// round trip; elsewhere the UPDATE runs first and the INSERT after it when it
// changed no row.
//
// Between BeginBatch and EndBatch, saves on PostgreSQL wait and go to the
// server together, as few statements as the markers allow, each carrying
// many rows: per table the UPDATE of every stored row that one of them
// selects by key, then the INSERT of those that selected none, in their
// order; the waiting rows of several tables go as one statement (a WITH
// clause per table), so that a request that saves into a few tables pays one
// round trip for all of them; there the rows of a table with a unique index
// over exactly the key's columns, keys without an empty text part, go as one
// INSERT that updates a row holding the key instead (ON CONFLICT), which
// leaves the same rows for about half the server's work. The rows of a table that wait have keys of
// their own: a later save of a key that waits takes its place (the later
// save of a key wins anyway), so that neither statement touches another
// waiting row's row and the rows end as saves one at a time leave them.
// A read of a table whose saves wait, and whatever else the store does,
// first sends the waiting saves (SendWaiting), so that every statement and
// read sees them; a find of a table of which nothing waits cannot see them
// and leaves them waiting, and a find of a row whose save waits, where the
// save's key selects exactly the row found, is answered from the waiting
// save itself (FindWaiting). A rollback drops them (DropWaiting). A save that
// fails in a batch raises its error when the batch is sent. A statement of
// whole rows carries up to 32,768 of them, bound as one list per column (rows
// with a text that holds the lists' separator, byte 1, go with a marker per
// value, a few hundred a statement): the server joins its UPDATE to the table
// by hashing all of the table's rows, so a walk that sent every few thousand
// rows paid a pass over the whole table each time, and its time grew with
// the square of the rows. Up to 262,144 values wait before they are sent; a
// command that knows how many rows it saves may hold them all until it ends,
// and a working copy's walk holds up to four times as many. Such a
// statement is prepared anew every few executions, so that the server never
// keeps a plan made for a table before the command grew it.
//
// A delete by a whole primary key (no empty text, no double) waits in a batch
// too (WaitDelete), and the waiting deletes go before the saves: a later save
// of the same key takes the delete's place where the table's rows are the
// layout's columns and one at most per key (a unique index over the key's
// columns), for the save then leaves the row as the delete and the save
// would. A receipt line written again deletes its cost layers and saves them
// anew, so its writes still go as one statement. A delete that may meet any
// row of its table (WaitTableDelete: the purge of a stock issue's used-up
// cost layers) waits as well, before any save of its table, and every find
// of its table sends it first. Where no save of a waiting delete's table
// waits, the deletes go in the WITH clause of the statement of the saves:
// their rows are not the saves' rows, so the statement leaves the rows as
// the deletes and then the saves would.
//
// Between BeginRowsAsRead and EndRowsAsRead the store's cursors hand over the
// rows that they load whole (KeepRowAsRead), and a row whose values reload
// exactly what the server holds is kept as read until its next save. A save
// of a kept row that waits in a batch updates only the columns whose value
// differs from the row as read, which leaves the stored row as the update of
// every column would; the rows of a table that go so share one statement
// that sets the union of their changed columns, its values bound as one list
// per column that the server splits into the rows. Whatever else may change the
// stored rows drops the rows as read (ForgetRowsAsRead); a kept row that the
// update does not find (another connection deleted it) is saved whole.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "db/KeptOdbcStatements.h"
#include "db/KeyReads.h"

class CDatabase;
class COdbcPreparedWrite;

// Deletes by key as one statement, each but the last in a WITH clause: each
// deletes the rows of its own key, as it would alone.
CBoundSql DeletesAsOneStatement(const std::vector<const CBoundSql*>& deletes);

class COdbcRowWrites {
 public:
  explicit COdbcRowWrites(CDatabase& database);
  ~COdbcRowWrites();

  // Writes the record's row (update or insert), or queues it in a batch.
  void Save(const CMsgHeader& record, const RecordLayout& layout);

  // Batches nest: the outermost EndBatch sends what waits.
  void BeginBatch() { ++m_batchDepth; }
  bool InBatch() const { return m_batchDepth > 0; }
  void EndBatch();
  // The outermost batch ends without sending: what waits is dropped.
  void AbandonBatch();
  // Until the outermost batch ends, the saves that wait are sent once they
  // hold this many values (or their bytes, long texts included, pass what as
  // many values take), where that is more than the usual bound.
  void HoldWaitingValues(std::size_t values);

  bool HasWaiting() const { return !m_waiting.empty() || !m_waitingDeletes.empty(); }
  // Queues keyDelete, the delete of the record's primary key, where it may
  // wait: in a batch, its key whole, no waiting save that may meet its row;
  // false when the caller is to send it now.
  bool WaitDelete(const CBoundSql& keyDelete, const CMsgHeader& record, const RecordLayout& layout);
  // Queues deletion, a delete of rows of table that may meet any of them,
  // where it may wait: in a batch on PostgreSQL while no save or delete of
  // the table waits; false when the caller is to send it.
  bool WaitTableDelete(const CBoundSql& deletion, const TableEntry& table);
  // The deletes that wait, for tests.
  std::size_t WaitingDeletes() const { return m_waitingDeletes.size(); }
  // The values of the saves that wait, for tests of when they are sent.
  std::size_t WaitingValues() const { return m_waitingValues; }
  // What those values take, with the long texts that they hold: past what
  // the most waiting values take as values, the saves are sent too.
  std::size_t WaitingBytes() const;
  // Whether saves or deletes of the table wait.
  bool WaitsIn(const TableEntry& table) const;
  // A find by the primary key of a row whose save waits, when its key has
  // no empty text part (so that the save's key selects the very row that
  // the find loads): loads the row as the server would give it back, into
  // the columns that positions map (COdbcKeyReads), and gives true. False
  // when the find must go to the server.
  bool FindWaiting(CMsgHeader& record, const RecordLayout& layout, const KeySelectValues& select,
                   const std::vector<int>& positions) const;
  // Whether FindWaiting may answer the find, given its columns: a save of
  // its very key waits.
  bool WaitsForKey(const RecordLayout& layout, const KeySelectValues& select) const {
    return WaitingRowOf(layout, select) != nullptr;
  }
  // Whether a waiting save or delete may touch a row that the find selects:
  // the find is not by the primary key, or of another key shape than the
  // waiting rows of its table (an empty text part matches '' and ' ', which a
  // key of another shape may hold), or a waiting row has its key (or a NaN in
  // it, which the server holds equal to any NaN). Waiting rows with other
  // keys of the same shape touch only rows with their own keys.
  bool WaitingMayMeet(const KeySelectValues& select) const;
  void SendWaiting();
  // Whether SendWaiting would send what waits as one statement (or nothing).
  bool SendsWaitingInOneStatement() const;
  void DropWaiting();
  // Drops the prepared statements (and what waits): a reconnect or a change
  // of the tables' definitions.
  void Forget();

  // Rows as read are kept between these (they nest); the outermost end drops
  // them. Only on PostgreSQL, where saves wait in batches.
  void BeginRowsAsRead() { ++m_rowsAsReadDepth; }
  void EndRowsAsRead();
  bool KeepsRowsAsRead() const;
  // Changes with every write of the saves and with ForgetRowsAsRead: a cursor
  // hands over rows only while it is what it was when the cursor opened, so
  // that no row is kept as read that a write changed after the server
  // delivered it.
  std::uint64_t WriteGeneration() const { return m_writeGeneration; }
  // Keeps a row that a cursor loaded: every column of the layout from
  // rowTexts, at the positions given, where each value of the row saves back
  // exactly what the server holds and its primary key has no empty text.
  void KeepRowAsRead(const CMsgHeader& record, const RecordLayout& layout, const std::vector<int>& positions,
                     std::span<const std::string> rowTexts);
  // Something may have changed the stored rows: a statement, a transaction's end.
  void ForgetRowsAsRead();

  // What the server's catalogue tells of a layout's table (PostgreSQL),
  // asked once per connection and again after a change of the tables'
  // definitions: whether a save leaves a row as a new row would (its
  // columns are the layout's, one row at most per key); whether a unique
  // index holds one row at most per key (over some of the key's columns) or
  // is over exactly the key's columns; which of the key's columns cannot
  // hold NULL (NOT NULL, or a primary key's), in the key's order; and
  // whether its rows have places (ctid) of their own, as a table's have and
  // a view's have not.
  struct TableFacts {
    bool savesWholeRows = false;
    bool oneRowPerKey = false;
    bool uniqueIndexOverKey = false;
    std::vector<bool> keyPartNotNull;
    bool rowsHavePlaces = false;
  };
  const TableFacts& FactsOf(const RecordLayout& layout) const;

 private:
  struct Entry;
  // The saves of one table that wait, all of one key shape and layout: each
  // row's values in the INSERT's order, and the rows by their keys' bound
  // values as bytes; beside each row the row as read (PackedValues), or
  // nothing when it was not kept.
  struct WaitingTable {
    KeySelectShape shape;
    const RecordLayout* layout;
    std::vector<std::vector<CDbValue>> rows;
    std::unordered_map<std::string, std::size_t> rowOfKey;
    std::vector<std::string> asRead;
    // Whether some row was kept as read: its save updates its changed columns.
    bool HoldsRowsAsRead() const;
  };
  // A delete that waits: its key's shape and bound values as bytes, or,
  // with wholeTable, a delete that may meet any row of the shape's table.
  struct WaitingDelete {
    KeySelectShape shape;
    std::string key;
    CBoundSql statement;
    bool wholeTable = false;
  };
  // The rows as read of one table, of one layout, by their keys' bytes.
  struct TableAsRead {
    const RecordLayout* layout = nullptr;
    std::unordered_map<std::string, std::string> rowOfKey;
  };
  // The values of the waiting save of the find's key, where FindWaiting may answer from it.
  const std::vector<CDbValue>* WaitingRowOf(const RecordLayout& layout, const KeySelectValues& select) const;
  Entry& Prepared(const KeySelectValues& select, const CMsgHeader& record, const RecordLayout& layout);
  void Wait(const KeySelectValues& select, std::string key, const CMsgHeader& record, const RecordLayout& layout);
  WaitingTable* WaitingFor(const TableEntry& table);
  const WaitingTable* WaitingFor(const TableEntry& table) const;
  COdbcPreparedWrite& BatchSave(Entry& entry, const WaitingTable& waiting, std::size_t rowCount);
  COdbcPreparedWrite& ChangedSave(Entry& entry, const WaitingTable& waiting, const std::vector<bool>& changed);
  void SendWhole(Entry& entry, const WaitingTable& waiting, const std::vector<std::vector<CDbValue>*>& rows);
  void SendWholeAsLists(Entry& entry, const WaitingTable& waiting, const std::vector<std::vector<CDbValue>*>& rows);
  void SendChanged(Entry& entry, WaitingTable& waiting, const std::vector<std::size_t>& kept);
  // Frees the rows of tables sent, alongside where they are many.
  static void FreeSent(std::vector<WaitingTable>&& tables);
  void SendTable(WaitingTable& waiting);
  static bool SentTogether(const std::vector<WaitingTable>& tables);
  static bool DeletesGoWithSaves(const std::vector<WaitingDelete>& deletes, const std::vector<WaitingTable>& tables);
  bool SavesFewRowsByMerge(const std::vector<WaitingTable>& tables) const;
  std::string TakeRowAsRead(const RecordLayout& layout, const std::string& key);
  void SendTogether(std::vector<WaitingTable>& tables, const std::vector<WaitingDelete>& deletes);
  void SendDeletes(const std::vector<WaitingDelete>& deletes);
  bool DeleteMayMeet(const KeySelectValues& select) const;
  void DropDeleteReplacedBy(const KeySelectShape& shape, const std::string& key, const RecordLayout& layout);
  bool SavesWholeRows(const RecordLayout& layout) const;
  bool SavesByMerge(const WaitingTable& waiting) const;

  CDatabase& m_database;
  CKeySelectCache<Entry> m_cache;
  int m_batchDepth = 0;
  std::vector<WaitingTable> m_waiting;  // in the order of their tables' first saves
  std::size_t m_waitingValues = 0;      // of the rows in m_waiting
  std::size_t m_waitingTextBytes = 0;   // of their long texts (TextBytesBeyondValues)
  std::size_t m_mostWaitingValues;      // before they are sent, or their bytes as values
  // The statements that save the waiting rows of several tables at once (or
  // of one table, SavesFewRowsByMerge), by the tables' layouts, key shapes
  // and row counts; at most 256, far more than the combinations of tables
  // that a program's requests save into.
  CKeptOdbcWrites m_togetherSaves{256};
  std::vector<WaitingDelete> m_waitingDeletes;  // in their order
  CKeptOdbcWrites m_deletesTogether{64};
  // Per layout, asked of the server once per connection.
  mutable std::unordered_map<const RecordLayout*, TableFacts> m_tableFacts;
  int m_rowsAsReadDepth = 0;
  std::uint64_t m_writeGeneration = 0;
  std::unordered_map<const TableEntry*, TableAsRead> m_rowsAsRead;
};
