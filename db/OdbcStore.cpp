#include "db/OdbcStore.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <vector>

#include "db/ChangeNotice.h"
#include "db/FieldAccess.h"
#include "db/PostgresValues.h"
#include "db/RecordIo.h"
#include "db/RowAccess.h"
#include "msg/LogView.h"
#include "msg/TextHelpers.h"
#include "platform/Gbk.h"
#include "platform/JetSql.h"

namespace {

// Reads each row's texts once, however many records load from it, by one
// column map made when the result opened. With the store's saves, it hands
// them the rows that it loads while they keep rows as read and have written
// nothing since the result opened. With the names of a row's columns, each
// row of the result is one text that holds the whole row (PackedRowsSql).
// Read in parts, the rows come through a cursor of the server's, one FETCH
// a part (OpenInParts).
class COdbcCursor final : public CRowCursor {
 public:
  explicit COdbcCursor(CDatabase& database, COdbcRowWrites* rowWrites = nullptr,
                       std::vector<std::string> packedNames = {})
      : m_database(database),
        m_rows(&database),
        m_rowTexts(kOdbcRowTexts),
        m_rowWrites(rowWrites),
        m_writeGeneration(rowWrites != nullptr ? rowWrites->WriteGeneration() : 0),
        m_packedNames(std::move(packedNames)) {}
  ~COdbcCursor() override {
    if (m_kept != nullptr) m_kept->EndRead();
    if (m_bReadingParts) StopReadingParts();
  }
  COdbcCursor(const COdbcCursor&) = delete;
  COdbcCursor& operator=(const COdbcCursor&) = delete;

  template <class Statement>
  void Open(const Statement& statement) {
    m_rows.Open(statement);
  }
  // The rows of a statement kept prepared, which the cursor holds until it
  // ends; their columns' names are the result's.
  void Open(std::shared_ptr<COdbcPreparedRead> kept, const std::vector<CDbValue>& values) {
    m_bKeptEOF = !kept->ReadFirstRow(values);
    if (!m_bKeptEOF) m_packedNames = kept->ColumnNames();
    m_kept = std::move(kept);
  }

  // The rows of the statement, a part at a time: the server's cursor lives
  // in the transaction that is open, or in one that the cursor begins and
  // ends (its end, or its rollback when the reader stops early, frees the
  // server's cursor); in an open transaction the cursor is closed after its
  // last part, or when the reader stops early. The first part is small, so
  // that the first rows come soon; each next one twice as large, up to a
  // bound that keeps the wait for a part short.
  void OpenInParts(const CBoundSql& statement) {
    m_bOwnTransaction = !m_database.InTransaction();
    if (m_bOwnTransaction) m_database.BeginTrans();
    m_bReadingParts = true;
    m_database.ExecuteSQL(CBoundSql{std::string(kPartsCursor) + statement.text, statement.values});
    m_nPartRows = kFirstPartRows;
    ReadPart();
  }

  // Sends no close of the server's cursor, for a caller that ends the
  // transaction that it lives in once the reading ends (the end closes it).
  void LeaveCloseToTransactionEnd() { m_bClosedByTransactionEnd = true; }
  // Stops reading parts without a word to the server, for a caller that
  // ends the transaction or savepoint that the server's cursor lives in,
  // which closes it.
  void AbandonParts() {
    m_bReadingParts = false;
    m_rows.Close();
  }

  // The bytes that the current row's values would take in a result held
  // whole (HeldValueBytes), of the columns that a load reads.
  std::size_t RowValueBytes() {
    if (!m_bRowRead) ReadRowTexts();
    m_bRowRead = true;
    const int columns = m_kept != nullptr        ? m_kept->ColumnCount()
                        : !m_packedNames.empty() ? static_cast<int>(m_packedNames.size())
                                                 : m_rows.GetODBCFieldCount();
    std::size_t bytes = 0;
    for (int i = 0; i < std::min(columns, kOdbcRowTexts); ++i) bytes += HeldValueBytes(m_rowTexts[i]);
    return bytes;
  }

  bool IsEOF() const override { return m_kept != nullptr ? m_bKeptEOF : m_rows.IsEOF(); }
  void MoveNext() override {
    if (m_kept == nullptr) {
      m_rows.MoveNext();
      if (m_rows.IsEOF() && m_bReadingParts) ReadNextPart();
    } else if (m_bKeptEOF) {
      throw CDbError("no current record");
    } else {
      m_bKeptEOF = !m_kept->ReadNextRow();
    }
    m_bRowRead = false;
  }
  void Load(CMsgHeader& record, const RecordLayout& layout) override {
    if (!m_bRowRead) ReadRowTexts();
    m_bRowRead = true;
    const std::vector<int>& positions = m_positions.For(layout, [&] {
      return m_packedNames.empty() ? record_io::OdbcLayoutPositions(layout, m_rows)
                                   : record_io::OdbcLayoutPositions(layout, m_packedNames);
    });
    record_io::LoadTextsAt(record, layout, positions, m_rowTexts);
    if (m_rowWrites != nullptr && m_rowWrites->KeepsRowsAsRead() &&
        m_rowWrites->WriteGeneration() == m_writeGeneration) {
      m_rowWrites->KeepRowAsRead(record, layout, positions, m_rowTexts);
    }
  }
  std::string ColumnText(std::size_t place) override {
    if (!m_bRowRead) ReadRowTexts();
    m_bRowRead = true;
    return place < m_rowTexts.size() ? m_rowTexts[place] : std::string();
  }

 private:
  void ReadRowTexts() {
    if (m_kept != nullptr) return m_kept->ReadRowTexts(m_rowTexts);
    if (m_packedNames.empty()) {
      ReadOdbcRowStrings(m_rows, m_rowTexts.data());
      return;
    }
    m_rows.GetFieldText(0, m_packedRow);
    if (!SplitRowText(m_packedRow, m_rowTexts.data(), m_packedNames.size())) {
      throw CDbError("a row's text does not hold its " + std::to_string(m_packedNames.size()) + " columns");
    }
  }

  static constexpr const char* kPartsCursor = "declare tally_parts no scroll cursor for ";
  static constexpr const char* kClosePartsCursor = "close tally_parts";
  static constexpr long kFirstPartRows = 256;
  static constexpr long kMostPartRows = 1024;

  // A part shorter than asked for was the last; so is an empty one.
  void ReadNextPart() {
    if (m_rows.GetRecordCount() < m_nPartRows) return EndParts();
    m_nPartRows = std::min(m_nPartRows * 2, kMostPartRows);
    ReadPart();
  }
  void ReadPart() {
    m_rows.Open("fetch forward " + std::to_string(m_nPartRows) + " from tally_parts");
    if (m_rows.IsEOF()) EndParts();
  }
  void EndParts() {
    m_bReadingParts = false;
    if (m_bOwnTransaction) return m_database.CommitTrans();
    if (!m_bClosedByTransactionEnd) m_database.ExecuteSQL(kClosePartsCursor);
  }
  // A reader that stops before the last part (or a failed part) ends the
  // cursor's own transaction, or closes the cursor, at the cursor's end; a
  // failure leaves it to the connection's next use, which sees the loss, or
  // to the transaction's end, which the failure of the open one brings.
  void StopReadingParts() noexcept {
    m_bReadingParts = false;
    try {
      m_rows.Close();
      if (m_bOwnTransaction) m_database.Rollback();
      else if (!m_bClosedByTransactionEnd) m_database.ExecuteSQL(kClosePartsCursor);
    } catch (const CDbError&) {
    }
  }

  CDatabase& m_database;
  CRecordset m_rows;  // forward-only: closed with the cursor, so the source's statement ends
  CLayoutPositions m_positions;
  std::vector<std::string> m_rowTexts;
  bool m_bRowRead = false;
  COdbcRowWrites* m_rowWrites;
  std::uint64_t m_writeGeneration;
  // The names of a result read packed, or of the kept statement's result.
  std::vector<std::string> m_packedNames;
  std::string m_packedRow;
  std::shared_ptr<COdbcPreparedRead> m_kept;
  bool m_bKeptEOF = true;
  // Read in parts: the server's cursor is open, in a transaction of its own
  // or not, and the rows asked of the last part.
  bool m_bReadingParts = false;
  bool m_bOwnTransaction = false;
  bool m_bClosedByTransactionEnd = false;
  long m_nPartRows = 0;
};

// "select * from " and the table that a selection of whole rows of one table
// names next, else nothing: the table must be followed by its where clause,
// its order or nothing but spaces, so that no other table's columns join the
// rows.
constexpr std::string_view kWholeRows = "select * from ";
std::string WholeRowsTable(std::string_view sql) {
  if (sql.size() <= kWholeRows.size() || gbk::UpperAscii(sql.substr(0, kWholeRows.size())) != "SELECT * FROM ") {
    return {};
  }
  const std::size_t start = kWholeRows.size();
  std::size_t end = start;
  while (end < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[end])) || sql[end] == '_')) ++end;
  const std::string rest = gbk::UpperAscii(sql.substr(end, 10));
  const bool ends = sql.find_first_not_of(' ', end) == std::string_view::npos;
  const bool alone = ends || rest.starts_with(" WHERE ") || rest.starts_with(" ORDER BY ");
  if (end == start || !alone) return {};
  return std::string(sql.substr(start, end - start));
}

// The types whose values a row's text holds as the driver gives each value
// alone: texts, whole numbers and doubles (the server writes them with the
// same output and session settings).
bool PacksAsItsOwnText(const std::string& type) {
  return type == "text" || type.starts_with("character varying") || type == "double precision" || type == "integer" ||
         type == "smallint" || type == "bigint";
}

// The selection of whole rows with each row as one text of the named
// columns in their order: one value per row to the driver instead of one
// per column, which costs it far less for wide rows.
CBoundSql PackedRowsSql(const CBoundSql& selection, const std::vector<std::string>& names) {
  std::string sql = "select row(";
  for (std::size_t i = 0; i < names.size(); ++i) {
    sql += i == 0 ? "\"" : ", \"";
    for (char c : names[i]) sql += c == '"' ? std::string("\"\"") : std::string(1, c);
    sql += '"';
  }
  sql += ")::text from ";
  sql.append(selection.text, kWholeRows.size());
  return CBoundSql{std::move(sql), selection.values};
}

// Statements that would end or split the transaction that a client's
// statement runs in: on a source they would commit or undo the writes of
// other requests of the same pass.
bool IsTransactionControl(std::string_view sql) {
  static constexpr std::string_view kWords[] = {"BEGIN",    "START", "COMMIT",    "END",
                                                "ROLLBACK", "ABORT", "SAVEPOINT", "RELEASE"};
  const std::size_t start = sql.find_first_not_of(" \t\r\n(");
  if (start == std::string_view::npos) return false;
  std::size_t end = start;
  while (end < sql.size() && std::isalpha(static_cast<unsigned char>(sql[end]))) ++end;
  std::string word(sql.substr(start, end - start));
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords);
}

// A client's query inside an open transaction runs in a savepoint: on
// PostgreSQL a failed statement would otherwise spoil the whole transaction.
const char kQuerySavepoint[] = "SAVEPOINT tally_query";
const char kReleaseQuerySavepoint[] = "RELEASE SAVEPOINT tally_query";
const char kRollbackToQuerySavepoint[] = "ROLLBACK TO SAVEPOINT tally_query";

// A client's query: its rows count as a result held whole would hold them
// (HeldValueBytes), each row once, as it is first loaded; past maxBytes the
// query fails, as it does on a database file. On PostgreSQL it is read a part
// at a time through a cursor of the server's (COdbcCursor::OpenInParts): the
// driver would otherwise take the whole result before its first row, however
// few rows the reader keeps, and any client could make the server hold
// hundreds of MB. A reader that stops early leaves the rest unread on the
// server. Read so, the query runs in a savepoint of its own inside the open
// transaction, else in a transaction of its own that its end commits, as the
// statement would have committed alone; a part that fails undoes it.
class COdbcClientCursor final : public CRowCursor {
 public:
  // The rows of a cursor opened plainly, or, without one, of OpenInParts.
  COdbcClientCursor(CDatabase& database, std::size_t maxBytes, std::unique_ptr<COdbcCursor> opened = nullptr)
      : m_database(database), m_rows(std::move(opened)), m_nMaxBytes(maxBytes), m_bInParts(m_rows == nullptr) {}
  ~COdbcClientCursor() override { End(); }
  COdbcClientCursor(const COdbcClientCursor&) = delete;
  COdbcClientCursor& operator=(const COdbcClientCursor&) = delete;

  // False when the server does not take the statement as a cursor's (a
  // statement that writes, say, or one that fails): it is undone, and the
  // caller runs it plainly.
  bool OpenInParts(const std::string& sql) {
    m_bOwnTransaction = !m_database.InTransaction();
    if (m_bOwnTransaction) m_database.BeginTrans();
    // In a transaction of the query's own the savepoint stands for its start
    // and reaches the server never; either way it spares the parts the
    // layer's savepoint before each (platform/StatementRollback.h).
    try {
      m_database.ExecuteSQL(CBoundSql{kQuerySavepoint, {}});
    } catch (const CDbError&) {
      if (m_bOwnTransaction) m_database.Rollback();
      throw;
    }
    m_rows = std::make_unique<COdbcCursor>(m_database);
    if (m_bOwnTransaction) m_rows->LeaveCloseToTransactionEnd();
    try {
      m_rows->OpenInParts(CBoundSql{sql, {}});
    } catch (const CDbError&) {
      m_bFailed = true;
      End();
      return false;
    }
    return true;
  }

  bool IsEOF() const override { return m_rows->IsEOF(); }
  void MoveNext() override {
    try {
      m_rows->MoveNext();
    } catch (...) {
      m_bFailed = true;
      throw;
    }
    m_bCounted = false;
  }
  void Load(CMsgHeader& record, const RecordLayout& layout) override {
    if (!m_bCounted) CountRow();
    m_rows->Load(record, layout);
  }

 private:
  void CountRow() {
    m_nBytes += m_rows->RowValueBytes();
    m_bCounted = true;
    if (m_nBytes > m_nMaxBytes) {
      m_bFailed = true;
      throw CDbError("the query's result is too large to hold");
    }
  }

  // Read in parts: a transaction of the query's own takes the server's
  // cursor with it; in the open one the cursor is closed where the reader
  // stopped early. The savepoint is then released, or undone after a failure.
  void End() noexcept {
    if (m_rows == nullptr || !m_bInParts) return;
    try {
      if (m_bFailed) m_rows->AbandonParts();
      m_rows.reset();
      if (m_bFailed) return Undo();
      m_database.ExecuteSQL(CBoundSql{kReleaseQuerySavepoint, {}});  // goes with the next statement or the commit
      if (m_bOwnTransaction) m_database.CommitTrans();
    } catch (const CDbError&) {
      Undo();
    }
  }
  void Undo() noexcept {
    try {
      if (m_bOwnTransaction) return m_database.Rollback();
      m_database.ExecuteSQL(CBoundSql{kRollbackToQuerySavepoint, {}});
      m_database.ExecuteSQL(CBoundSql{kReleaseQuerySavepoint, {}});
    } catch (const CDbError&) {
    }
  }

  CDatabase& m_database;
  std::unique_ptr<COdbcCursor> m_rows;
  const std::size_t m_nMaxBytes;
  std::size_t m_nBytes = 0;
  bool m_bCounted = false;
  bool m_bFailed = false;
  const bool m_bInParts;
  bool m_bOwnTransaction = false;
};

// The key of a kept selection: a read that runs alone before the
// transaction's first write and one that may write differ in how they run.
std::string KeptSelectionKey(const std::string& sql, COdbcPreparedRead::Kind kind) {
  return (kind == COdbcPreparedRead::Kind::kReads ? "r " : "w ") + sql;
}

// Whether the source takes 'a' and 'A' for one text, asked once at the
// connect: its own comparison, which its keys follow. A source that cannot
// answer is taken to compare byte for byte: a copy that tells more keys
// apart than its source does merges none of the source's rows.
TextComparison AskedKeyComparison(CDatabase& database) {
  try {
    CRecordset answer(&database);
    answer.Open(CBoundSql{"select case when 'a' = 'A' then 1 else 0 end", {}});
    std::string same;
    if (!answer.IsEOF() && answer.GetFieldText(0, same) && same == "1") return TextComparison::kWithoutCase;
  } catch (const CDbError&) {
  }
  return TextComparison::kByBytes;
}

}  // namespace

COdbcStore::COdbcStore(DataSourceLogin login) : m_login(std::move(login)) {
  m_database.Open(m_login.dataSource, m_login.user, m_login.password);
  m_keyComparison = AskedKeyComparison(m_database);
}

// Every use of the store but a save and a find first sends the saves that
// wait, so that it sees them. A statement may change any row: the rows read
// ahead are dropped.
void COdbcStore::Execute(std::string_view jetSql) {
  m_readAhead.Drop();
  SendWaiting();
  m_rowWrites.ForgetRowsAsRead();
  if (ChangesSchema(jetSql)) {
    m_keyReads.Forget();
    m_rowWrites.Forget();
    m_packedColumns.clear();
    m_keptSelections.Forget();
  }
  m_database.ExecuteSQL(JetSqlToOdbc(jetSql));
}

void COdbcStore::Execute(const CBoundSql& statement) {
  m_readAhead.Drop();
  SendWaiting();
  m_rowWrites.ForgetRowsAsRead();
  m_database.ExecuteSQL(statement);
}

void COdbcStore::ExecuteClient(std::string_view jetSql) {
  if (IsTransactionControl(jetSql)) throw CDbError("transaction control is not allowed in a client's statement");
  Execute(jetSql);
}

void COdbcStore::BeginTrans() {
  SendWaiting();
  m_rowWrites.ForgetRowsAsRead();
  m_database.BeginTrans();
  m_bEndedSavesLost = false;
}

void COdbcStore::BeginPassTrans() {
  SendWaiting();
  m_rowWrites.ForgetRowsAsRead();
  m_database.BeginTransAtFirstWrite();
  m_bEndedSavesLost = false;
}

bool COdbcStore::EarlierWritesLost() {
  SendWaiting();
  return std::exchange(m_bEndedSavesLost, false);
}

// While the transaction has sent nothing, a request that ends leaves its
// saves waiting; the release of its savepoint, which was never sent, sends
// nothing either.
void COdbcStore::ReleaseRequestSavepoint(const CBoundSql& release) {
  if (!m_database.AwaitsFirstWrite() || !m_rowWrites.HasWaiting()) return Execute(release);
  m_database.ExecuteSQL(release);
  m_bEndedSavesWait = true;
}

// While the transaction has sent nothing, what waits is the request's own:
// the saves of requests that ended before it went when its savepoint was taken.
void COdbcStore::RollbackToRequestSavepoint(const CBoundSql& rollback, const CBoundSql& release) {
  if (!m_database.AwaitsFirstWrite()) return CAccountSetStore::RollbackToRequestSavepoint(rollback, release);
  m_readAhead.Drop();
  m_rowWrites.DropWaiting();
  m_rowWrites.ForgetRowsAsRead();
  m_database.ExecuteSQL(rollback);
  m_database.ExecuteSQL(release);
}

// Where the saves that wait are the transaction's only write and go in one
// statement, that statement runs alone and commits by itself: no BEGIN and
// no COMMIT. A failure of it, as of the commit, leaves nothing written.
void COdbcStore::CommitTrans() {
  m_bEndedSavesWait = false;
  if (std::exchange(m_bEndedSavesLost, false)) {
    Rollback();
    throw CDbError("commit failed: the saves of an ended request failed and were rolled back with the transaction");
  }
  if (m_database.AwaitsFirstWrite() && m_rowWrites.SendsWaitingInOneStatement()) {
    m_database.CommitTrans();
    m_rowWrites.SendWaiting();
    m_rowWrites.ForgetRowsAsRead();
    return;
  }
  m_rowWrites.SendWaiting();
  m_rowWrites.ForgetRowsAsRead();
  m_database.CommitTrans();
}

void COdbcStore::Rollback() {
  m_bEndedSavesWait = false;
  m_bEndedSavesLost = false;
  m_readAhead.Drop();
  m_rowWrites.DropWaiting();
  m_rowWrites.ForgetRowsAsRead();
  m_database.Rollback();
}

// The saves of ended requests are the first statement that the transaction
// sends. Their failure is theirs, not that of what sends them: they are
// rolled back with the transaction, which held nothing else, its commit
// will fail, and the pass goes on in it without them.
void COdbcStore::SendWaiting() {
  if (!std::exchange(m_bEndedSavesWait, false)) return m_rowWrites.SendWaiting();
  try {
    m_rowWrites.SendWaiting();
  } catch (const CDbError& error) {
    ReportDatabaseError(error);
    m_bEndedSavesLost = true;
    m_readAhead.Drop();
    m_rowWrites.ForgetRowsAsRead();
    m_database.Rollback();
    m_database.BeginTransAtFirstWrite();
  }
}

// A find of a row whose save waits is answered by the waiting save where that
// is what the server would give, else by the rows read ahead where they know
// the answer (they follow the saves, waiting or sent); a find that a waiting
// save may touch sends them first; any other leaves them waiting.
bool COdbcStore::FindRow(CMsgHeader& record, const RecordLayout& layout, RowKey key) {
  if (m_bEndedSavesWait) SendWaiting();  // a find answers from the saves of its own request only
  bool found = false;
  return AnsweredInMemory(record, layout, key, found) ? found : m_keyReads.Find(record, layout, key);
}

// Whether the waiting saves or the rows read ahead answer the find (found
// tells how); a find that a waiting save may touch sends them first.
bool COdbcStore::AnsweredInMemory(CMsgHeader& record, const RecordLayout& layout, RowKey key, bool& found) {
  if (!m_rowWrites.HasWaiting() && !m_readAhead.Active()) return false;
  const KeySelectValues select = KeySelectValuesOf(record, layout, key);
  if (m_rowWrites.HasWaiting()) {
    const std::vector<int>* positions = WaitingFindColumns(record, layout, key, select);
    if (positions != nullptr && m_rowWrites.FindWaiting(record, layout, select, *positions)) return found = true;
  }
  const COdbcReadAhead::Answer answer = m_readAhead.Find(record, layout, select);
  if (answer != COdbcReadAhead::Answer::kUnknown) {
    found = answer == COdbcReadAhead::Answer::kFound;
    return true;
  }
  if (m_rowWrites.WaitingMayMeet(select)) SendWaiting();
  return false;
}

// The columns that a find of the select's shape loads, which an answer
// from a waiting save takes: known once a find of that shape ran. Where none
// ran yet and a save of the find's very key waits, the find's statement runs
// first to tell them, its row unused; else the find would send the waiting
// saves, and each find of a row saved before it would go to the server.
const std::vector<int>* COdbcStore::WaitingFindColumns(const CMsgHeader& record, const RecordLayout& layout, RowKey key,
                                                       const KeySelectValues& select) {
  const std::vector<int>* positions = m_keyReads.LoadedPositions(select.shape);
  if (positions != nullptr || !m_rowWrites.WaitsForKey(layout, select)) return positions;
  return m_keyReads.LearnLoadedPositions(record, layout, key);
}

namespace {

// The key values that a find takes of the finds answered before the
// statement; false when one of them found no row.
bool TakeKeysFromAnswered(std::span<RowFind> finds, RowFind& find, const std::vector<std::size_t>& reads) {
  for (const KeyFromFind& from : find.keyFrom) {
    if (std::find(reads.begin(), reads.end(), from.find) != reads.end()) continue;
    const RowFind& source = finds[from.find];
    if (!source.found) return false;
    TextColumn(*find.record, *find.layout, from.column) = TextColumn(*source.record, *source.layout, from.sourceColumn);
  }
  return true;
}

}  // namespace

// A find whose key takes values of another waits for that one's row unless
// saves of its own table wait, which it might have to see first: then the
// finds go one after the other.
void COdbcStore::FindRows(std::span<RowFind> finds) {
  if (m_bEndedSavesWait) SendWaiting();
  const bool waitingMeetsKeyFrom = std::any_of(finds.begin(), finds.end(), [&](const RowFind& find) {
    return !find.keyFrom.empty() && m_rowWrites.WaitsIn(find.layout->Table());
  });
  if (!m_database.IsPostgres() || waitingMeetsKeyFrom) return CAccountSetStore::FindRows(finds);
  std::vector<std::size_t> reads;
  for (std::size_t n = 0; n < finds.size(); ++n) {
    RowFind& find = finds[n];
    find.found = false;
    if (KeyColumns(*find.layout, find.key).empty()) continue;
    const bool readsWithSource = std::any_of(find.keyFrom.begin(), find.keyFrom.end(), [&](const KeyFromFind& from) {
      return std::find(reads.begin(), reads.end(), from.find) != reads.end();
    });
    if (readsWithSource) {
      if (!TakeKeysFromAnswered(finds, find, reads)) continue;
    } else {
      if (!TakeKeysFrom(finds, find)) continue;
      if (AnsweredInMemory(*find.record, *find.layout, find.key, find.found)) continue;
    }
    reads.push_back(n);
  }
  if (reads.size() > 1) {
    if (!m_readAhead.Active()) return m_keyReads.FindTogether(finds, reads);
    // Inside a read-ahead what the statement found answers the finds of the same keys that follow.
    std::vector<COdbcReadAhead::FoundByServer> found;
    m_keyReads.FindTogether(finds, reads,
                            [&found](const RowFind& find, int matched, const std::vector<int>& positions,
                                     std::span<const std::string> texts) {
                              found.push_back({find.layout,
                                               KeySelectValuesOf(*find.record, *find.layout, find.key),
                                               matched,
                                               positions,
                                               {texts.begin(), texts.end()}});
                            });
    return m_readAhead.Learn(std::move(found));
  }
  for (std::size_t n : reads) finds[n].found = m_keyReads.Find(*finds[n].record, *finds[n].layout, finds[n].key);
}

// A delete in a write batch waits with the saves where it may
// (COdbcRowWrites::WaitDelete), but not where failures are survived: each of
// those statements goes alone in a savepoint of its own.
bool COdbcStore::DeleteWaits(const CBoundSql& keyDelete, const CMsgHeader& record, const RecordLayout& layout) {
  if (m_nSurviving > 0 || !m_rowWrites.WaitDelete(keyDelete, record, layout)) return false;
  if (m_readAhead.Active()) m_readAhead.Deleted(KeySelectValuesOf(record, layout, RowKey::Primary));
  return true;
}

void COdbcStore::DeleteRowsOfTables(std::span<const KeyDelete> deletes) {
  std::vector<const KeyDelete*> sent;
  for (const KeyDelete& deletion : deletes) {
    if (m_readAhead.Active() &&
        KnownToDeleteNothing(KeySelectValuesOf(*deletion.record, *deletion.layout, RowKey::Primary))) {
      continue;
    }
    if (!DeleteWaits(deletion.keyDelete, *deletion.record, *deletion.layout)) sent.push_back(&deletion);
  }
  if (!m_database.IsPostgres() || sent.size() < 2) {
    for (const KeyDelete* deletion : sent) DeleteRows(deletion->keyDelete, *deletion->record, *deletion->layout);
    return;
  }
  std::vector<const CBoundSql*> statements;
  for (const KeyDelete* deletion : sent) statements.push_back(&deletion->keyDelete);
  const CBoundSql together = DeletesAsOneStatement(statements);
  if (!m_readAhead.Active()) {
    m_readAhead.Drop();
    SendWaiting();
    m_rowWrites.ForgetRowsAsRead();
    return DeleteTogether(together);
  }
  for (const KeyDelete* deletion : sent) SendWaitingOfTable(*deletion->layout);
  DeleteTogether(together);
  for (const KeyDelete* deletion : sent) {
    m_readAhead.Deleted(KeySelectValuesOf(*deletion->record, *deletion->layout, RowKey::Primary));
  }
}

void COdbcStore::DeleteTogether(const CBoundSql& together) {
  if (m_nSurviving > 0) return m_database.ExecuteSQL(together);
  m_deletesTogether.Execute(
      m_database, together.text, [&] { return together.text; }, together.values);
}

// Saves that waited past their batch's end (BeginPassTrans) go before a
// batch of other requests' saves, and before a save that runs at once.
void COdbcStore::BeginWriteBatch() {
  if (m_bEndedSavesWait) SendWaiting();
  m_rowWrites.BeginBatch();
}

void COdbcStore::WriteRow(const CMsgHeader& record, const RecordLayout& layout) {
  if (!m_rowWrites.InBatch() && m_rowWrites.HasWaiting()) SendWaiting();
  m_rowWrites.Save(record, layout);
  if (m_readAhead.Active()) m_readAhead.Saved(record, layout, KeySelectValuesOf(record, layout, RowKey::Primary));
}

// A delete of a key that the rows read ahead know to have no row, which no
// waiting save may give one, would delete nothing: it is not sent.
bool COdbcStore::KnownToDeleteNothing(const KeySelectValues& select) {
  return m_readAhead.Active() && m_readAhead.KnowsMissing(select) && !m_rowWrites.WaitingMayMeet(select);
}

void COdbcStore::DeleteRows(const CBoundSql& keyDelete, const CMsgHeader& record, const RecordLayout& layout) {
  const KeySelectValues select = KeySelectValuesOf(record, layout, RowKey::Primary);
  if (KnownToDeleteNothing(select) || DeleteWaits(keyDelete, record, layout)) return;
  if (!m_readAhead.Active()) return Execute(keyDelete);
  SendWaitingOfTable(layout);
  m_database.ExecuteSQL(keyDelete);
  m_readAhead.Deleted(select);
}

// A delete by key inside a read-ahead meets only rows of its own table: the
// saves that wait in other tables may go after it, as the same rows result.
void COdbcStore::SendWaitingOfTable(const RecordLayout& layout) {
  if (m_rowWrites.WaitsIn(layout.Table())) SendWaiting();
}

// The selections see the saves that wait. A selection that fails fails
// nothing: what it would have read is left to the finds, which the server
// answers or fails as without it.
void COdbcStore::ReadAhead(const RecordLayout& layout, const std::vector<const CMsgHeader*>& keys,
                           std::size_t prefixParts) {
  if (!m_database.IsPostgres() || !m_readAhead.Active()) return;
  SendWaiting();
  CSurvivedFailures survived(*this);
  try {
    m_readAhead.Read(m_database, layout, keys, prefixParts);
  } catch (const CDbError&) {
    if (m_database.ConnectionLost()) throw;
  }
}

// A statement that looks into each of a set's tables has the server open and
// plan a scan of every one of them; the size of a table's file needs
// neither. The names go as one bound array; the cast to regclass raises an
// error for a table that the set lacks, as a selection from it would.
std::vector<bool> COdbcStore::TablesHoldingRows(const std::vector<const char*>& tables) {
  if (!m_database.IsPostgres()) return CAccountSetStore::TablesHoldingRows(tables);
  std::string names = "{";
  for (const char* table : tables) names += std::string(names.size() > 1 ? "," : "") + "\"" + table + "\"";
  names += "}";
  std::vector<bool> holding(tables.size(), false);
  MarkTablesHoldingRows(*this,
                        {"select t.n - 1 as nn from unnest(cast(? as text[])) with ordinality as t(name, n) join "
                         "pg_class c on c.oid = cast(t.name as regclass) where c.relkind <> 'r' or "
                         "pg_relation_size(c.oid) > 0",
                         {CDbValue::Text(names)}},
                        holding);
  return holding;
}

// On PostgreSQL the deletion goes in the selection's WITH clause: the
// selection sees the rows as they were before it, which the caller knows to
// be the same for the rows it selects. Inside a write batch the deletion
// waits instead, with the saves, and the selection reads alone: before the
// transaction's first write it runs outside the transaction, as the finds
// do, and the waiting deletion then goes with the saves, where the commit
// may send them as one statement that commits by itself (a stock issue's two
// walks of its cost layers cost a read each, and no BEGIN and COMMIT).
std::unique_ptr<CRowCursor> COdbcStore::OpenRowsAfterDelete(const RecordLayout& layout, const CBoundSql& deletion,
                                                            const CBoundSql& selection) {
  if (!m_database.IsPostgres()) return CAccountSetStore::OpenRowsAfterDelete(layout, deletion, selection);
  m_readAhead.Drop();
  if (DeletionWaits(layout, deletion)) return OpenKeptRows(selection, COdbcPreparedRead::Kind::kReads);
  SendWaiting();
  m_rowWrites.ForgetRowsAsRead();
  CBoundSql together{"with tally_delete as (" + deletion.text + ") " + selection.text, deletion.values};
  together.values.insert(together.values.end(), selection.values.begin(), selection.values.end());
  return OpenKeptRows(together, COdbcPreparedRead::Kind::kMayWrite);
}

// The saves and deletes of the table that wait go first, so that the
// deletion waits behind them and the selection sees them; those of other
// tables wait on. Where failures are survived each statement goes alone.
bool COdbcStore::DeletionWaits(const RecordLayout& layout, const CBoundSql& deletion) {
  if (m_nSurviving > 0 || !m_rowWrites.InBatch()) return false;
  if (m_bEndedSavesWait || m_rowWrites.WaitsIn(layout.Table())) SendWaiting();
  m_rowWrites.ForgetRowsAsRead();
  return m_rowWrites.WaitTableDelete(deletion, layout.Table());
}

std::unique_ptr<CRowCursor> COdbcStore::OpenKeptRows(const CBoundSql& statement, COdbcPreparedRead::Kind kind) {
  auto cursor = std::make_unique<COdbcCursor>(m_database, &m_rowWrites);
  std::shared_ptr<COdbcPreparedRead> kept = KeptSelection(statement.text, kind);
  if (kept == nullptr) {
    cursor->Open(statement);
    return cursor;
  }
  try {
    cursor->Open(kept, statement.values);
  } catch (...) {
    m_keptSelections.Drop(KeptSelectionKey(statement.text, kind));
    throw;
  }
  return cursor;
}

// A statement sent as text is parsed and planned anew each time: the
// selections of the cost layers that a stock issue drains, two a line. One
// that a cursor still reads is run as text beside it, and so is every one
// where failures are survived, which keeps the layer's savepoint before it.
std::shared_ptr<COdbcPreparedRead> COdbcStore::KeptSelection(const std::string& sql, COdbcPreparedRead::Kind kind) {
  if (m_nSurviving > 0) return nullptr;
  const std::shared_ptr<COdbcPreparedRead>& kept = m_keptSelections.Kept(m_database, KeptSelectionKey(sql, kind), [&] {
    return std::make_shared<COdbcPreparedRead>(&m_database, sql, kind);
  });
  return kept.use_count() > 1 ? nullptr : kept;
}

namespace {

// A key part's value told from NULL, which sorts and compares as no value
// of the part does: "n" for NULL, else "v" and the value's text.
std::string TextToldFromNull(const std::string& column) { return "coalesce('v' || " + column + ", 'n')"; }

}  // namespace

std::vector<CAccountSetStore::RowOrder> COdbcStore::RowOrdersOf(const RecordLayout& layout) const {
  if (m_database.IsSqlite()) return SqliteRowOrders();
  if (!m_database.IsPostgres()) return {};
  const COdbcRowWrites::TableFacts& facts = m_rowWrites.FactsOf(layout);
  const RowPositionColumn place{"ctid", "cast(? as tid)", ColumnType::Text};
  RowOrder withKey, withNullInKey;
  std::string anyNull;
  const std::vector<const RecordColumn*> key = layout.Key();
  for (std::size_t part = 0; part < key.size(); ++part) {
    const TableColumn& column = *key[part]->column;
    withKey.position.push_back({column.name, "?", column.type});
    if (facts.keyPartNotNull.at(part)) {
      withNullInKey.position.push_back({column.name, "?", column.type});
      continue;
    }
    withNullInKey.position.push_back({TextToldFromNull(column.name), "?", ColumnType::Text});
    withKey.rows += (withKey.rows.empty() ? "" : " and ") + std::string(column.name) + " is not null";
    anyNull += (anyNull.empty() ? "" : " or ") + std::string(column.name) + " is null";
  }
  if (!facts.oneRowPerKey && facts.rowsHavePlaces) {
    withKey.position.push_back(place);
    withKey.lastTellsApart = true;
  }
  if (anyNull.empty()) return {withKey};
  withNullInKey.rows = "(" + anyNull + ")";
  if (!facts.rowsHavePlaces) withNullInKey.position.clear();
  else {
    withNullInKey.position.push_back(place);
    withNullInKey.lastTellsApart = true;
  }
  return {withKey, withNullInKey};
}

std::unique_ptr<CRowCursor> COdbcStore::OpenRows(const CBoundSql& statement) {
  SendWaiting();
  auto cursor = std::make_unique<COdbcCursor>(m_database, &m_rowWrites);
  cursor->Open(statement);
  return cursor;
}

// On PostgreSQL a selection of whole rows of a table whose every column
// packs as its own text reads each row as one text. The row's text is split
// byte by byte at the server's quotes and escapes, which holds only where
// the session's texts arrive as the server wrote them.
std::unique_ptr<CRowCursor> COdbcStore::OpenManyRows(const CBoundSql& selection) {
  SendWaiting();
  CBoundSql packed;
  std::vector<std::string> names;
  if (!PackedSelection(selection, packed, names)) return OpenRows(selection);
  auto cursor = std::make_unique<COdbcCursor>(m_database, &m_rowWrites, std::move(names));
  cursor->Open(packed);
  return cursor;
}

std::unique_ptr<CRowCursor> COdbcStore::OpenManyRowsInParts(const CBoundSql& selection) {
  if (!ReadsManyRowsInParts()) return OpenManyRows(selection);
  SendWaiting();
  CBoundSql statement;
  std::vector<std::string> names;
  if (!PackedSelection(selection, statement, names)) statement = selection;
  auto cursor = std::make_unique<COdbcCursor>(m_database, &m_rowWrites, std::move(names));
  cursor->OpenInParts(statement);
  return cursor;
}

bool COdbcStore::PackedSelection(const CBoundSql& selection, CBoundSql& packed, std::vector<std::string>& names) {
  const bool packs = m_database.IsPostgres() && !m_database.ConvertsText();
  const std::string table = packs ? WholeRowsTable(selection.text) : std::string();
  if (table.empty()) return false;
  names = PackedColumnsOf(table);
  if (names.empty()) return false;
  packed = PackedRowsSql(selection, names);
  return true;
}

// The table's columns in their order, read once from the catalogue; none
// when the table is missing, a column's type does not pack as its own text,
// or the columns are more than a row load reads.
const std::vector<std::string>& COdbcStore::PackedColumnsOf(const std::string& table) {
  const std::string key = gbk::UpperAscii(table);
  auto found = m_packedColumns.find(key);
  if (found != m_packedColumns.end()) return found->second;
  std::vector<std::string> names;
  CRecordset columns(&m_database);
  columns.Open(
      CBoundSql{"select attname, format_type(atttypid, atttypmod) from pg_attribute where attrelid = "
                "to_regclass(CAST(? AS text)) and attnum > 0 and not attisdropped order by attnum",
                {CDbValue::Text(table)}});
  bool packs = true;
  for (std::string name, type; !columns.IsEOF(); columns.MoveNext()) {
    columns.GetFieldText(0, name);
    columns.GetFieldText(1, type);
    packs = packs && PacksAsItsOwnText(type);
    names.push_back(name);
  }
  if (!packs || names.size() > static_cast<std::size_t>(kOdbcRowTexts)) names.clear();
  return m_packedColumns.emplace(key, std::move(names)).first->second;
}

std::unique_ptr<CRowCursor> COdbcStore::OpenClientRows(std::string_view jetSql) {
  if (IsTransactionControl(jetSql)) throw CDbError("transaction control is not allowed in a client's statement");
  m_readAhead.Drop();  // a client's query may change rows too
  SendWaiting();
  m_rowWrites.ForgetRowsAsRead();  // a client's query may write
  const std::string sql = JetSqlToOdbc(jetSql);
  if (m_database.IsPostgres()) {
    auto inParts = std::make_unique<COdbcClientCursor>(m_database, kMaxClientQueryBytes);
    if (inParts->OpenInParts(sql)) return inParts;
  }
  auto cursor = std::make_unique<COdbcCursor>(m_database);
  if (!m_database.InTransaction()) {
    cursor->Open(sql);
    return std::make_unique<COdbcClientCursor>(m_database, kMaxClientQueryBytes, std::move(cursor));
  }
  Execute(CBoundSql{kQuerySavepoint, {}});
  try {
    cursor->Open(sql);
  } catch (const CDbError&) {
    Execute(CBoundSql{kRollbackToQuerySavepoint, {}});
    Execute(CBoundSql{kReleaseQuerySavepoint, {}});
    throw;
  }
  Execute(CBoundSql{kReleaseQuerySavepoint, {}});
  return std::make_unique<COdbcClientCursor>(m_database, kMaxClientQueryBytes, std::move(cursor));
}
