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
// round trip for all of them. The rows of a table that wait have keys of
// their own: a later save of a key that waits takes its place (the later
// save of a key wins anyway), so that neither statement touches another
// waiting row's row and the rows end as saves one at a time leave them.
// A read of a table whose saves wait, and whatever else the store does,
// first sends the waiting saves (SendWaiting), so that every statement and
// read sees them; a find of a table of which nothing waits cannot see them
// and leaves them waiting, and a find of a row whose save waits, where the
// save's key selects exactly the row found, is answered from the waiting
// save itself (FindWaiting). A rollback drops them (DropWaiting). A save that
// fails in a batch raises its error when the batch is sent.
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "db/KeyReads.h"

class CDatabase;
class COdbcPreparedWrite;

class COdbcRowWrites {
 public:
  explicit COdbcRowWrites(CDatabase& database);
  ~COdbcRowWrites();

  // Writes the record's row (update or insert), or queues it in a batch.
  void Save(const CMsgHeader& record, const RecordLayout& layout);

  // Batches nest: the outermost EndBatch sends what waits.
  void BeginBatch() { ++m_batchDepth; }
  void EndBatch();
  // The outermost batch ends without sending: what waits is dropped.
  void AbandonBatch();

  bool HasWaiting() const { return !m_waiting.empty(); }
  // Whether saves of the table wait.
  bool WaitsIn(const TableEntry& table) const { return WaitingFor(table) != nullptr; }
  // A find by the primary key of a row whose save waits, when its key has
  // no empty text part (so that the save's key selects the very row that
  // the find loads): loads the row as the server would give it back, into
  // the columns that positions map (COdbcKeyReads), and gives true. False
  // when the find must go to the server.
  bool FindWaiting(CMsgHeader& record, const RecordLayout& layout, const KeySelectValues& select,
                   const std::vector<int>& positions) const;
  // Whether a waiting save may touch a row that the find selects: the find
  // is not by the primary key, or of another key shape than the waiting rows
  // of its table (an empty text part matches '' and ' ', which a key of
  // another shape may hold), or a waiting row has its key (or a NaN in it,
  // which the server holds equal to any NaN). Waiting rows with other keys
  // of the same shape touch only rows with their own keys.
  bool WaitingMayMeet(const KeySelectValues& select) const;
  void SendWaiting();
  void DropWaiting();
  // Drops the prepared statements (and what waits): a reconnect or a change
  // of the tables' definitions.
  void Forget();

 private:
  struct Entry;
  // The saves of one table that wait, all of one key shape and layout: each
  // row's values in the INSERT's order, and the rows by their keys' bound
  // values as bytes.
  struct WaitingTable {
    KeySelectShape shape;
    const RecordLayout* layout;
    std::vector<std::vector<CDbValue>> rows;
    std::unordered_map<std::string, std::size_t> rowOfKey;
  };
  Entry& Prepared(const KeySelectValues& select, const CMsgHeader& record, const RecordLayout& layout);
  void Wait(const KeySelectValues& select, std::string key, const CMsgHeader& record, const RecordLayout& layout);
  WaitingTable* WaitingFor(const TableEntry& table);
  const WaitingTable* WaitingFor(const TableEntry& table) const;
  COdbcPreparedWrite& BatchSave(Entry& entry, const WaitingTable& waiting, std::size_t rowCount);
  void SendTable(WaitingTable& waiting);
  void SendTogether(std::vector<WaitingTable>& tables);

  CDatabase& m_database;
  CKeySelectCache<Entry> m_cache;
  int m_batchDepth = 0;
  std::vector<WaitingTable> m_waiting;  // in the order of their tables' first saves
  std::size_t m_waitingRows = 0;
  // The statements that save the waiting rows of several tables at once, by
  // the tables' layouts, key shapes and row counts.
  std::unordered_map<std::string, std::unique_ptr<COdbcPreparedWrite>> m_togetherSaves;
};
