#pragma once
// Where an account set keeps its tables: a database file (db/FileStore.h) or
// an ODBC data source (db/OdbcStore.h). Everything the program does with a
// set's rows goes through this interface, so that nothing above it asks which
// kind of store a set has. Database errors raise CDbError.
#include <condition_variable>  // the clocks (<chrono> itself does not compile under the GBK character set)
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/DbTypes.h"
#include "platform/GbkCollation.h"

class CMsgHeader;
class RecordLayout;

// What a connect to an ODBC data source names: the source and its login. The
// password is never shown.
struct DataSourceLogin {
  std::string dataSource, user, password;
};

// The keys by which a row is found: the primary key, the second key and the
// short-name key of the table's catalogue entry.
enum class RowKey { Primary, Second, ShortName };

// A text column of a find's key that takes, before the find, the value of a
// text column of the row that an earlier find of the same FindRows loaded.
struct KeyFromFind {
  const char* column;        // of the find's layout
  std::size_t find;          // the earlier find's place
  const char* sourceColumn;  // of that find's layout
};

// One find of several that a store reads at once (CAccountSetStore::FindRows).
// A find whose key takes a value of an earlier find that found no row finds
// none (its record unchanged); a find by a key that its table lacks neither.
struct RowFind {
  RowFind(CMsgHeader* record, const RecordLayout* layout, RowKey key, std::vector<KeyFromFind> keyFrom = {})
      : record(record), layout(layout), key(key), keyFrom(std::move(keyFrom)) {}
  CMsgHeader* record;
  const RecordLayout* layout;
  RowKey key;
  std::vector<KeyFromFind> keyFrom;
  bool found = false;
};

// A forward walk over the rows of one result, its first row current at once.
class CRowCursor {
 public:
  virtual ~CRowCursor() = default;
  virtual bool IsEOF() const = 0;
  virtual void MoveNext() = 0;
  // The current row into the record, column by column of its layout; a
  // column the result lacks keeps its value (but for a text that the table
  // list marks as emptied when a file's row lacks it).
  virtual void Load(CMsgHeader& record, const RecordLayout& layout) = 0;
  // The current row's value at that place of the result as text, where the
  // cursor tells it (a store's own cursors do); else empty.
  virtual std::string ColumnText(std::size_t) { return {}; }
};

// Where a walk over a table's rows a part at a time goes on
// (CAccountSetStore::OpenRowPart): in which of the store's orders of the
// table's rows, after the row at that position (the values of the order's
// position columns) or after every row of that key (the values of all but
// the last), none before the order's first part; and whether the walk has
// ended.
struct RowPartWalk {
  std::size_t order = 0;
  std::vector<CDbValue> after;
  bool ended = false;
};

// The most rows that a client's query yields, and the most bytes that the
// rows it reads may take, counted as a result held whole holds them: far
// beyond a client's lists and reports.
inline constexpr std::size_t kMaxClientQueryRows = 30000;
inline constexpr std::size_t kMaxClientQueryBytes = std::size_t{128} << 20;

class CAccountSetStore {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~CAccountSetStore() = default;

  // The set's ODBC flag for this kind of store: "Y" a data source, "N" a file.
  virtual std::string_view OdbcFlag() const = 0;
  // The path of the database file that the store is; empty for a data source.
  virtual const std::string& DatabaseFile() const = 0;
  // How the set's keys compare their texts: a file's without regard to the
  // case of ASCII letters, a data source's as it compares them. A copy of
  // the set's rows elsewhere (db/WorkingCopy.h) compares its keys so.
  virtual TextComparison KeyComparison() const = 0;
  // Whether a find by a key without an empty text part selects only rows
  // whose key texts hold its very bytes, so that keys of other bytes (of
  // another case, or with a trailing blank) never select one row; false
  // where the store cannot tell.
  virtual bool KeysMatchOnlyTheirBytes() const { return false; }

  // A statement of the Jet dialect, rewritten for the store.
  virtual void Execute(std::string_view jetSql) = 0;
  // A statement that the program built, its values bound.
  virtual void Execute(const CBoundSql& statement) = 0;
  // A client's statement: a file keeps it to that file; a data source keeps
  // it to its own database by the rights of its login.
  virtual void ExecuteClient(std::string_view jetSql) = 0;

  virtual void BeginTrans() = 0;
  // The transaction of a write pass (db/WritePass.h), whose requests run in
  // savepoints of it. A store may begin it on the server only at its first
  // write, and leave the saves that wait at a request's end (a write batch's,
  // released with the request's savepoint) waiting for the commit, which may
  // then send them alone where they are its only write: a save that fails
  // there fails the commit. Saves that waited so and are sent for
  // something else that the pass does on the store are sent first in the
  // transaction; should they fail, they are rolled back and the commit fails.
  virtual void BeginPassTrans() { BeginTrans(); }
  // Sends the saves of ended requests that wait in the pass's transaction,
  // and tells whether such saves failed since the transaction began or since
  // the last call: the transaction then holds none of its earlier writes and
  // goes on without them.
  virtual bool EarlierWritesLost() { return false; }
  // The request savepoint's release and rollback (the rollback followed by
  // the release), run as statements here.
  virtual void ReleaseRequestSavepoint(const CBoundSql& release) { Execute(release); }
  virtual void RollbackToRequestSavepoint(const CBoundSql& rollback, const CBoundSql& release) {
    Execute(rollback);
    Execute(release);
  }
  virtual void CommitTrans() = 0;
  virtual void Rollback() = 0;
  virtual bool InTransaction() const = 0;
  // Begins a transaction for reads to share, where reads gain from it (a
  // database file: alone, each read takes and frees the file's read locks,
  // which costs more than the read itself); false where they do not. The
  // transaction holds no write lock and must be committed before anything
  // is written in it.
  virtual bool BeginSharedReads() = 0;

  // Loads the row that the record's key of that kind selects; false (the
  // record unchanged) when there is none.
  virtual bool FindRow(CMsgHeader& record, const RecordLayout& layout, RowKey key) = 0;
  // Several finds at once, each as FindRow would do it in their order (found
  // tells its result); a store whose finds cost a round trip each reads them
  // in one. This one finds them one after the other.
  virtual void FindRows(std::span<RowFind> finds);
  // Whether FindRows reads several finds in one round trip; inside a
  // read-ahead (below) the rows that it found, or that it found missing,
  // then answer the finds of the same keys that follow.
  virtual bool ReadsFindsTogether() const { return false; }
  // Whether the store's server splits a text bound as one value into a list
  // (batch_sql::kTextListMarker), so that one statement may carry any number
  // of texts: a selection or an update of many rows by their keys then costs
  // one pass over the table instead of one per few thousand markers.
  virtual bool SplitsTextLists() const { return false; }
  // Whether a selection may end in "limit n": SQLite and PostgreSQL take it,
  // another data source may refuse the statement.
  virtual bool TakesLimit() const { return false; }
  // Inserts the record's row, or updates every other column of the row that
  // has its primary key.
  virtual void WriteRow(const CMsgHeader& record, const RecordLayout& layout) = 0;
  // WriteRow for a row whose key the table most likely lacks (a copy into a
  // table that it emptied): the same outcome; a store may insert the row
  // without looking for its key first where that cannot change it.
  virtual void WriteNewRow(const CMsgHeader& record, const RecordLayout& layout) { WriteRow(record, layout); }
  // Deletes every row that the record's primary key selects; keyDelete is
  // that delete (db/RowAccess.h: BuildKeyDelete).
  virtual void DeleteRows(const CBoundSql& keyDelete, const CMsgHeader&, const RecordLayout&) { Execute(keyDelete); }
  // DeleteRows of records each of a table of its own, run as one after the
  // other would run them; a store whose statements cost a round trip each
  // sends them as one.
  struct KeyDelete {
    CBoundSql keyDelete;
    const CMsgHeader* record;
    const RecordLayout* layout;
  };
  virtual void DeleteRowsOfTables(std::span<const KeyDelete> deletes) {
    for (const KeyDelete& deletion : deletes) DeleteRows(deletion.keyDelete, *deletion.record, *deletion.layout);
  }

  // Between BeginReadAhead and EndReadAhead (they nest) the rows of the
  // primary keys given to ReadAhead may be read together, so that the finds
  // by those keys are answered without a round trip each (db/ReadAhead.h);
  // a store whose finds cost none reads nothing ahead.
  virtual void BeginReadAhead() {}
  virtual void EndReadAhead() {}
  virtual void ReadAhead(const RecordLayout&, const std::vector<const CMsgHeader*>&, std::size_t) {}

  // Saves (WriteRow) between BeginWriteBatch and EndWriteBatch may wait and
  // reach the store together, in their order, when the batch ends or before
  // anything else is done on the store that may meet them; a save that
  // failed raises its error then. Batches nest. AbandonWriteBatch ends a batch dropping what waits
  // (the caller rolls back). A store whose saves cost no round trip writes
  // each at once.
  virtual void BeginWriteBatch() {}
  virtual void EndWriteBatch() {}
  virtual void AbandonWriteBatch() {}
  // Inside a write batch: the saves that wait may hold this many rows of the
  // layout before they are sent, where the store's own bound holds fewer, until
  // the outermost batch ends. A command that saves each of its rows more than
  // once (a save of a row that waits replaces it) then sends each row once,
  // instead of once per save whenever the bound is reached.
  virtual void HoldWaitingRows(const RecordLayout&, std::size_t) {}
  // Inside a write batch, nested or not: sends the saves that wait now,
  // whatever the batch's end would do with them. A command that saves its
  // rows a part at a time inside a request's batch, whose end sends nothing,
  // sends each part's saves before the next part, so that the next part's
  // saves wait alone (its finds then meet them, not rows sent in its middle)
  // within the bound that it holds.
  virtual void SendWaitingSaves() {}

  // Between BeginRowsAsRead and EndRowsAsRead (they nest) a store may keep
  // the rows that its cursors of OpenRows load, as they were read, so that
  // the saves of those rows in a write batch write only what changed. The
  // stored rows end as they would anyway.
  virtual void BeginRowsAsRead() {}
  virtual void EndRowsAsRead() {}

  // Statements between BeginSurvivedFailures and EndSurvivedFailures may fail
  // without failing the request that runs them: the caller catches their
  // error and goes on. A store whose failed statement spoils the rest of its
  // transaction (PostgreSQL) undoes such a failure alone.
  virtual void BeginSurvivedFailures() {}
  virtual void EndSurvivedFailures() {}

  // Which of the tables hold a row (true at their places), the rows waiting
  // in a write batch sent first: an empty table needs neither a copy nor a
  // delete, and a statement of its own would cost a round trip on a data
  // source. A store that can tell from its tables' storage that a table
  // holds none, without reading it, may also give true for a table that no
  // longer holds any. CDbError when a table is missing. This one asks with
  // one statement per 250 tables.
  virtual std::vector<bool> TablesHoldingRows(const std::vector<const char*>& tables);

  // The rows of a statement that the program built.
  virtual std::unique_ptr<CRowCursor> OpenRows(const CBoundSql& statement) = 0;
  // The rows of a selection of many whole rows of one table ("select * from
  // <table> ..."), the same and in the same order as OpenRows gives them, for
  // a store that reads many rows at less cost per row in another form.
  virtual std::unique_ptr<CRowCursor> OpenManyRows(const CBoundSql& selection) { return OpenRows(selection); }
  // OpenManyRows for a caller that hands the rows on to another thread as
  // they come: where ReadsManyRowsInParts, the store reads the result a part
  // at a time, so that the first rows come before the source has made the
  // last, and the caller's moves past a part wait for the next. While such a
  // cursor reads, nothing else may be done on the store.
  virtual bool ReadsManyRowsInParts() const { return false; }
  virtual std::unique_ptr<CRowCursor> OpenManyRowsInParts(const CBoundSql& selection) {
    return OpenManyRows(selection);
  }
  // The rows of selection after deletion has run, as Execute(deletion) and
  // OpenRows(selection) would give them, for a caller that knows that the
  // deletion deletes none of the rows selected; both are of the table of
  // layout and of no other. A store whose statements cost a round trip each
  // sends them as one, or lets the deletion wait in a write batch as saves
  // do, so that it goes with them.
  virtual std::unique_ptr<CRowCursor> OpenRowsAfterDelete(const RecordLayout&, const CBoundSql& deletion,
                                                          const CBoundSql& selection) {
    Execute(deletion);
    return OpenRows(selection);
  }
  // The next part of a walk over the whole rows of the layout's table that
  // the condition selects (an empty text: every row), read by a statement of
  // its own, so that nothing of the walk stays open on the store between its
  // parts and the store serves other work meanwhile. The rows come in the
  // orders of the store (RowOrdersOf), one after the other, each by a
  // position that a write of the row keeps, each part after the last row of
  // the part before: so a row that is neither deleted nor given another key
  // meanwhile comes exactly once, whatever is written beside the walk, in its
  // state when its part read it. A part holds at most rows rows; where the
  // position's last column only tells apart the rows of one key (which the
  // table may hold more than once), it goes on past them to the end of its
  // last row's key, up to twice as many (RowOrder). A row added meanwhile
  // comes when its position lies ahead of the walk, and one deleted
  // meanwhile when its part came before the delete. The statements' texts
  // are fixed per table, condition and order, their values (the position,
  // the rows) bound. The walk has ended once the cursor of the last order's
  // part has reached its end short of the rows that its statement asked
  // for. A store that has no order for a table reads every row in the first
  // part.
  virtual std::unique_ptr<CRowCursor> OpenRowPart(const RecordLayout& layout, const CBoundSql& condition,
                                                  std::size_t rows, RowPartWalk& walk);

  // The rows of a client's query, under the rules of ExecuteClient: at most
  // kMaxClientQueryRows, the first ones. Rows read that, held whole, would
  // take more than kMaxClientQueryBytes (HeldValueBytes) are refused as a
  // database error, on every store alike. A store whose driver would take
  // the whole result before its first row reads it a part at a time.
  virtual std::unique_ptr<CRowCursor> OpenClientRows(std::string_view jetSql) = 0;

  // Whether the store's connection was lost (its server restarted, the link
  // broke): every later use fails until the set connects anew
  // (db/AccountSets.h). A database file's store never loses it.
  virtual bool ConnectionLost() const = 0;
  // The login of the data source that the store is connected to, for a new
  // connection in place of a lost one; nullptr for a store that has none.
  virtual const DataSourceLogin* SourceLogin() const { return nullptr; }

  // A store that is one database file copies it whole to target (a
  // consistent state, even while in use) and gives true; any other gives
  // false and does nothing.
  virtual bool CopyToFile(const std::string& target) = 0;
  // The same into a new file at target that only the caller uses until it
  // puts the file in place (PutDatabaseFileInPlace, which syncs it): written
  // without a journal or a sync of its own, in the store's journal mode.
  virtual bool CopyToPrivateFile(const std::string& target) = 0;
  // A store that is one database file takes the content of the database
  // file at source in one step, then gets every table of the catalogue that
  // it lacks, and gives true; any other gives false and does nothing.
  virtual bool ReplaceFromFile(const std::string& source) = 0;

 protected:
  // A column of the position of a row by which a walk in parts orders its
  // table's rows and resumes after a row: the column (or an expression of
  // the row's columns) as the statement names it, the placeholder that its
  // value is bound at, and the kind of that value (read back as the
  // column's text).
  struct RowPositionColumn {
    std::string name;
    const char* placeholder;
    ColumnType type;
  };
  // An order of the table's rows that the condition rows selects (empty:
  // every row) by their position; without a position they are read in one
  // part. With lastTellsApart the last column of the position only orders
  // the rows whose other columns, their key, are the same, and a write may
  // change it: a part ends with the rows of its last key, and the next
  // begins after that key; only a key that goes on past twice the rows
  // asked for is split at its last row read, and the next part begins after
  // that row's place within the key (where a row of the key that a write
  // moved between the two parts may come twice or not at all).
  struct RowOrder {
    std::string rows;
    std::vector<RowPositionColumn> position;
    bool lastTellsApart = false;
  };
  // The orders of the table's rows, which together give each row once;
  // none where the store has none whose position a write keeps.
  virtual std::vector<RowOrder> RowOrdersOf(const RecordLayout&) const { return {}; }
  // An SQLite table's: its rowid, which an update keeps and in whose order a
  // plain selection reads its rows (the tables have no index that such a
  // selection would take).
  static std::vector<RowOrder> SqliteRowOrders();
};

// A state of a store (one of its Begin/End pairs, which nest) for the
// length of a scope.
template <void (CAccountSetStore::*Begin)(), void (CAccountSetStore::*End)()>
class CStoreScope {
 public:
  explicit CStoreScope(CAccountSetStore& store) : m_store(store) { (store.*Begin)(); }
  ~CStoreScope() { (m_store.*End)(); }
  CStoreScope(const CStoreScope&) = delete;
  CStoreScope& operator=(const CStoreScope&) = delete;

 protected:
  CAccountSetStore& m_store;
};

// Survived failures of a store for the length of a scope.
using CSurvivedFailures = CStoreScope<&CAccountSetStore::BeginSurvivedFailures, &CAccountSetStore::EndSurvivedFailures>;

// Rows kept as read by a store for the length of a scope.
using CRowsAsRead = CStoreScope<&CAccountSetStore::BeginRowsAsRead, &CAccountSetStore::EndRowsAsRead>;

// A write batch of a store for the length of a scope: End sends what waits
// (and raises a failed save's error); a scope left without End, by an
// exception, drops it.
class CWriteBatch {
 public:
  explicit CWriteBatch(CAccountSetStore& store) : m_store(store) { store.BeginWriteBatch(); }
  ~CWriteBatch() {
    if (!m_bEnded) m_store.AbandonWriteBatch();
  }
  CWriteBatch(const CWriteBatch&) = delete;
  CWriteBatch& operator=(const CWriteBatch&) = delete;
  void End() {
    m_bEnded = true;
    m_store.EndWriteBatch();
  }
  void HoldWaitingRows(const RecordLayout& layout, std::size_t rows) { m_store.HoldWaitingRows(layout, rows); }
  void SendWaitingSaves() { m_store.SendWaitingSaves(); }

 private:
  CAccountSetStore& m_store;
  bool m_bEnded = false;
};
