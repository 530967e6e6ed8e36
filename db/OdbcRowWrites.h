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
// many rows: the UPDATE of every stored row that one of them selects by key,
// then the INSERT of those that selected none, in their order; so a command
// that writes many rows pays a round trip per few hundred rows instead of
// one per row. The rows of a batch have keys of their own (a save of a key
// that waits sends the batch first), so that neither statement touches
// another waiting row's row and the rows end as saves one at a time leave
// them. Whatever else the store does first sends the
// waiting saves (SendWaiting), so that every statement and read sees them;
// a rollback drops them (DropWaiting). A save that fails in a batch raises
// its error when the batch is sent.
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_set>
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
  void SendWaiting();
  void DropWaiting();
  // Drops the prepared statements (and what waits): a reconnect or a change
  // of the tables' definitions.
  void Forget();

 private:
  struct Entry;
  Entry& Prepared(const KeySelectValues& select, const CMsgHeader& record, const RecordLayout& layout);
  COdbcPreparedWrite& BatchSave(Entry& entry, std::size_t rowCount);

  CDatabase& m_database;
  CKeySelectCache<Entry> m_cache;
  int m_batchDepth = 0;
  // The saves that wait, all of one key shape and layout: each row's values
  // in the INSERT's order, and their keys' bound values as bytes.
  KeySelectShape m_waitingShape{};
  const RecordLayout* m_waitingLayout = nullptr;
  std::vector<std::vector<CDbValue>> m_waiting;
  std::unordered_set<std::string> m_waitingKeys;
};
