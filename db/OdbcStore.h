#pragma once
// An account set kept in an ODBC data source. A connection that the source
// lost (its server restarted, say) is replaced by a new store, connected
// beside the serving thread (db/AccountSets.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "db/AccountSetStore.h"
#include "db/KeptOdbcStatements.h"
#include "db/KeyReads.h"
#include "db/OdbcRowWrites.h"
#include "db/ReadAhead.h"
#include "platform/Odbc.h"

class COdbcStore final : public CAccountSetStore {
 public:
  // Connects to the data source; CDbError when it cannot.
  explicit COdbcStore(DataSourceLogin login);

  std::string_view OdbcFlag() const override { return "Y"; }
  const std::string& DatabaseFile() const override {
    static const std::string kNone;
    return kNone;
  }
  // As the source answered at the connect whether 'a' = 'A': byte for byte
  // where it did not say so (PostgreSQL, SQLite), or could not answer.
  TextComparison KeyComparison() const override { return m_keyComparison; }
  // On PostgreSQL comparing texts byte for byte, as its waiting saves take
  // it (a waiting save of another key of the same shape touches only the
  // rows of its own key, db/OdbcRowWrites.h); elsewhere a source may also
  // hold 'a' and 'a ' equal.
  bool KeysMatchOnlyTheirBytes() const override {
    return m_database.IsPostgres() && m_keyComparison == TextComparison::kByBytes;
  }
  void Execute(std::string_view jetSql) override;
  void Execute(const CBoundSql& statement) override;
  void ExecuteClient(std::string_view jetSql) override;
  void BeginTrans() override;
  // On PostgreSQL the transaction reaches the server with its first write
  // (CDatabase::BeginTransAtFirstWrite), and a commit whose only write is
  // the saves that wait, in one statement, sends them alone.
  void BeginPassTrans() override;
  bool EarlierWritesLost() override;
  void ReleaseRequestSavepoint(const CBoundSql& release) override;
  void RollbackToRequestSavepoint(const CBoundSql& rollback, const CBoundSql& release) override;
  void CommitTrans() override;
  void Rollback() override;
  bool InTransaction() const override { return m_database.InTransaction(); }
  // A failed statement would end a PostgreSQL transaction, and the writes of
  // the other requests in it; each read runs alone.
  bool BeginSharedReads() override { return false; }
  bool FindRow(CMsgHeader& record, const RecordLayout& layout, RowKey key) override;
  // On PostgreSQL the finds that the waiting saves do not answer go in one statement.
  void FindRows(std::span<RowFind> finds) override;
  // On PostgreSQL one statement, the deletes before the last in its WITH
  // clause: their tables differ, so none sees a row that another deletes.
  void DeleteRowsOfTables(std::span<const KeyDelete> deletes) override;
  void WriteRow(const CMsgHeader& record, const RecordLayout& layout) override;
  void DeleteRows(const CBoundSql& keyDelete, const CMsgHeader& record, const RecordLayout& layout) override;
  // Reads ahead on PostgreSQL only: there the rows are compared as the
  // read-ahead compares them.
  void BeginReadAhead() override { m_readAhead.Begin(); }
  void EndReadAhead() override { m_readAhead.End(); }
  void ReadAhead(const RecordLayout& layout, const std::vector<const CMsgHeader*>& keys,
                 std::size_t prefixParts) override;
  void BeginWriteBatch() override;
  void EndWriteBatch() override { m_rowWrites.EndBatch(); }
  void AbandonWriteBatch() override { m_rowWrites.AbandonBatch(); }
  void HoldWaitingRows(const RecordLayout& layout, std::size_t rows) override {
    m_rowWrites.HoldWaitingValues(rows * layout.Columns().size());
  }
  void SendWaitingSaves() override { SendWaiting(); }
  void BeginRowsAsRead() override { m_rowWrites.BeginRowsAsRead(); }
  void EndRowsAsRead() override { m_rowWrites.EndRowsAsRead(); }
  void BeginSurvivedFailures() override {
    m_database.BeginSurvivedFailures();
    ++m_nSurviving;
  }
  void EndSurvivedFailures() override {
    m_database.EndSurvivedFailures();
    --m_nSurviving;
  }
  // On PostgreSQL by the size of each table's file, in one statement that
  // reads no table: a table whose file has no page holds no row (one whose
  // rows were deleted may still have pages), and a relation that is not a
  // plain table counts as holding rows.
  std::vector<bool> TablesHoldingRows(const std::vector<const char*>& tables) override;
  std::unique_ptr<CRowCursor> OpenRows(const CBoundSql& statement) override;
  std::unique_ptr<CRowCursor> OpenManyRows(const CBoundSql& selection) override;
  // On PostgreSQL: the server reads and sends the whole result of a
  // statement before its first row reaches the layer; a cursor of the
  // server's, in the open transaction or in one of the cursor's own, hands it
  // over part by part.
  bool ReadsManyRowsInParts() const override { return m_database.IsPostgres(); }
  std::unique_ptr<CRowCursor> OpenManyRowsInParts(const CBoundSql& selection) override;
  // On PostgreSQL inside a write batch the deletion waits with the saves and
  // the selection reads alone where nothing of the table waits.
  std::unique_ptr<CRowCursor> OpenRowsAfterDelete(const RecordLayout& layout, const CBoundSql& deletion,
                                                  const CBoundSql& selection) override;
  bool ReadsFindsTogether() const override { return m_database.IsPostgres(); }
  bool SplitsTextLists() const override { return m_database.IsPostgres(); }
  bool TakesLimit() const override { return m_database.IsPostgres() || m_database.IsSqlite(); }
  // On PostgreSQL a cursor of the server's hands the rows over a part at a
  // time, in a savepoint of the query's own or in a transaction of its own; a
  // reader that stops early (at the row cap) ends the cursor after the part
  // that it read last, so the server sends no more. A statement that the
  // server takes for no cursor's runs as it stands.
  std::unique_ptr<CRowCursor> OpenClientRows(std::string_view jetSql) override;
  bool ConnectionLost() const override { return m_database.ConnectionLost(); }
  const DataSourceLogin* SourceLogin() const override { return &m_login; }
  bool CopyToFile(const std::string&) override { return false; }
  bool CopyToPrivateFile(const std::string&) override { return false; }
  bool ReplaceFromFile(const std::string&) override { return false; }

  // The source's connection, for tools and tests that work below the store.
  CDatabase& Database() { return m_database; }
  // The finds' statements kept prepared, for tests of when they are dropped.
  const COdbcKeyReads& KeyReads() const { return m_keyReads; }
  // The saves' statements and the saves that wait, for tests of when they are sent.
  const COdbcRowWrites& RowWrites() const { return m_rowWrites; }
  // The rows read ahead, for tests of what they answer.
  const COdbcReadAhead& ReadAheadRows() const { return m_readAhead; }

 protected:
  // On SQLite a row's rowid. On PostgreSQL first the rows whose key has no
  // NULL part, by their key where a unique index holds one row at most per
  // key, else by their key and then their place (ctid); then, where a key
  // column may hold NULL, the rows with a NULL key part, by their key parts
  // each told from NULL and then their place. A row's place alone is no
  // position: an update writes the row's new version wherever the table has
  // room, often on a page that a walk by the places has passed; within a
  // key it only tells apart rows that no write in between moved, as a part
  // that ends with its key's rows needs. Rows without places of their own
  // (a view's) by their key alone, those with a NULL key part in one
  // selection. None on any other source.
  std::vector<RowOrder> RowOrdersOf(const RecordLayout& layout) const override;

 private:
  // A find that the waiting saves or the rows read ahead answer; one that the
  // waiting saves may meet sends them first.
  bool AnsweredInMemory(CMsgHeader& record, const RecordLayout& layout, RowKey key, bool& found);
  const std::vector<int>* WaitingFindColumns(const CMsgHeader& record, const RecordLayout& layout, RowKey key,
                                             const KeySelectValues& select);
  bool KnownToDeleteNothing(const KeySelectValues& select);
  bool DeleteWaits(const CBoundSql& keyDelete, const CMsgHeader& record, const RecordLayout& layout);
  // Sends the saves that wait, first those of ended requests (BeginPassTrans).
  void SendWaiting();
  void SendWaitingOfTable(const RecordLayout& layout);
  // Runs the delete of several tables' rows in one statement, prepared once
  // per text and kept: sent as text, it was parsed and planned anew each
  // time (the undo of every stock line written again). Where failures are
  // survived it goes as text, which keeps the layer's savepoint before it.
  void DeleteTogether(const CBoundSql& together);
  const std::vector<std::string>& PackedColumnsOf(const std::string& table);
  // The packed form of a selection of whole rows where the table's rows
  // pack (PackedRowsSql), with their columns' names; else none.
  bool PackedSelection(const CBoundSql& selection, CBoundSql& packed, std::vector<std::string>& names);
  // The selection kept prepared for the text and kind, prepared now where
  // none is; nullptr where it goes as text.
  std::shared_ptr<COdbcPreparedRead> KeptSelection(const std::string& sql, COdbcPreparedRead::Kind kind);
  // The rows of a statement through its kept selection, or as text.
  std::unique_ptr<CRowCursor> OpenKeptRows(const CBoundSql& statement, COdbcPreparedRead::Kind kind);
  // Whether the deletion of OpenRowsAfterDelete waits in the write batch.
  bool DeletionWaits(const RecordLayout& layout, const CBoundSql& deletion);

  CDatabase m_database;
  // The finds' statements, kept prepared.
  COdbcKeyReads m_keyReads{m_database};
  // The saves' statements kept prepared, and the saves of a batch that wait.
  COdbcRowWrites m_rowWrites{m_database};
  // The rows that a command read ahead, while it runs.
  COdbcReadAhead m_readAhead;
  // The columns of the tables whose rows OpenManyRows read packed, by the
  // tables' names in capitals; none for a table that is read as it stands.
  std::unordered_map<std::string, std::vector<std::string>> m_packedColumns;
  // The login of the source, kept for a new connection in place of a lost
  // one; never shown.
  DataSourceLogin m_login;
  int m_nSurviving = 0;  // the survived failures' scopes open
  // The saves that wait are those of requests that ended, in a transaction
  // that has sent nothing yet; and such saves failed since it began.
  bool m_bEndedSavesWait = false;
  bool m_bEndedSavesLost = false;
  // The deletes of DeleteTogether, by their text; emptied when they grow past a bound.
  CKeptOdbcWrites m_deletesTogether{16};
  // The selections after a delete of OpenRowsAfterDelete, by their text;
  // emptied when they grow past the bound.
  CKeptOdbcStatements<COdbcPreparedRead> m_keptSelections{16};
  TextComparison m_keyComparison = TextComparison::kByBytes;
};
