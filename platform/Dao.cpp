#include "platform/Dao.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <span>
#include <unordered_map>
#include <utility>

#include "platform/Charsets.h"
#include "platform/GbkCollation.h"
#include "platform/JetSql.h"
#include "platform/PackedRows.h"
#include "platform/SqlText.h"
#include "platform/SqliteValue.h"
#include "platform/WalWriteBatch.h"

namespace {

using sqlite_value::BindValue;
using sqlite_value::ColumnValue;

// Statements kept prepared per database; the layer's own statements are few
// per table, so the cache is simply emptied when it grows past this.
constexpr std::size_t kMaxCachedStatements = 512;

[[noreturn]] void Raise(sqlite3* db, std::string_view what) {
  std::string message(what);
  if (db != nullptr) message += std::string(": ") + sqlite3_errmsg(db);
  throw CDbError(message);
}

struct StatementGuard {
  sqlite3_stmt* statement = nullptr;
  ~StatementGuard() { sqlite3_finalize(statement); }
};

// Prepares exactly one statement; a text that holds a second one is refused
// before anything runs.
sqlite3_stmt* PrepareOne(sqlite3* db, const std::string& sql) {
  if (!HoldsOneStatement(sql)) throw CDbError("a text with more than one statement is refused");
  sqlite3_stmt* statement = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement, &tail) != SQLITE_OK) {
    Raise(db, "statement refused");
  }
  if (statement == nullptr) throw CDbError("empty statement");
  return statement;
}

// Runs the statement to its end; false when a constraint refused it (the
// statement then wrote nothing). Any other failure raises.
bool RunToEndUnlessRefused(sqlite3* db, sqlite3_stmt* statement) {
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  if (rc == SQLITE_DONE) return true;
  sqlite3_reset(statement);
  if ((rc & 0xff) == SQLITE_CONSTRAINT) return false;
  Raise(db, "statement failed");
}

void RunToEnd(sqlite3* db, sqlite3_stmt* statement) {
  if (!RunToEndUnlessRefused(db, statement)) Raise(db, "statement failed");
}

// The name of an index as the layer shows it: the part after the table
// prefix that the schema builder puts before it ("RecordIn__PrimaryKey"); the
// last "__", as a table's own name may hold one or end in "_".
std::string LayerIndexName(const std::string& sqliteName) {
  std::size_t cut = sqliteName.rfind("__");
  return cut == std::string::npos ? sqliteName : sqliteName.substr(cut + 2);
}

// A rewritten statement with its single-quoted literals taken out as values:
// the same statement with other values then reuses one prepared statement.
struct BoundLiterals {
  std::string text;
  std::vector<std::string> values;
};

bool BindLiterals(const std::string& sql, BoundLiterals& out) {
  std::size_t copied = 0;
  std::vector<bool> inLiteral = SqlLiteralMask(sql);
  for (std::size_t i = 0; i < sql.size(); ++i) {
    if (sql[i] == '?' && !inLiteral[i]) return false;  // the text has parameters of its own
  }
  for (const SqlLiteral& literal : FindSqlLiterals(sql)) {
    if (sql[literal.begin] != '\'') continue;
    out.text.append(sql, copied, literal.begin - copied).append("?");
    std::string value;
    for (std::size_t i = literal.begin + 1; i + 1 < literal.end; ++i) {
      value.push_back(sql[i]);
      if (sql[i] == '\'' && sql[i + 1] == '\'') ++i;
    }
    out.values.push_back(std::move(value));
    copied = literal.end;
  }
  out.text.append(sql, copied, std::string::npos);
  return true;
}

bool NamesHoldParameters(sqlite3_stmt* statement) {
  for (int i = 0; i < sqlite3_column_count(statement); ++i) {
    if (std::string_view(sqlite3_column_name(statement, i)).find('?') != std::string_view::npos) return true;
  }
  return false;
}

// Prepares a rewritten statement: its literals bound to a kept statement when
// that works and leaves the result names as written (a literal among the
// result columns names its column), else as written into owned. With quiet,
// a statement that does not prepare gives nullptr instead of raising.
sqlite3_stmt* PrepareRewritten(CDaoDatabase& database, const std::string& sql, StatementGuard& owned, bool quiet) {
  BoundLiterals bound;
  if (BindLiterals(sql, bound)) {
    sqlite3_stmt* statement = database.CachedStatement(bound.text, false);
    if (statement != nullptr && !NamesHoldParameters(statement)) {
      for (std::size_t i = 0; i < bound.values.size(); ++i) {
        BindValue(database.Handle(), statement, static_cast<int>(i + 1), CDbValue::Text(bound.values[i]));
      }
      return statement;
    }
  }
  sqlite3* db = database.Handle();
  if (!quiet) {
    owned.statement = PrepareOne(db, sql);
    return owned.statement;
  }
  const char* tail = nullptr;
  if (!HoldsOneStatement(sql) || sqlite3_prepare_v2(db, sql.c_str(), -1, &owned.statement, &tail) != SQLITE_OK) {
    sqlite3_finalize(owned.statement);
    owned.statement = nullptr;
  }
  return owned.statement;
}

// Resets a cached statement when the work with it ends, also on an error.
struct ResetGuard {
  sqlite3_stmt* statement;
  ~ResetGuard() { sqlite3_reset(statement); }
};

// Whether binding value to a marker that holds bound would store the same:
// a double by its bits, so that -0 and 0, or two NaNs, stay apart.
bool SameBoundValue(const CDbValue& bound, const CDbValue& value) {
  if (bound.kind != value.kind) return false;
  switch (value.kind) {
    case CDbValue::Kind::Null: return true;
    case CDbValue::Kind::Text: return bound.text == value.text;
    case CDbValue::Kind::Long: return bound.whole == value.whole;
    case CDbValue::Kind::Double: return std::memcmp(&bound.real, &value.real, sizeof value.real) == 0;
    case CDbValue::Kind::Bool: return bound.flag == value.flag;
  }
  return false;
}

// A program-built statement, kept prepared by its text, with its values bound.
// Without raise, a text that does not prepare gives nullptr.
// markersAfter: markers that follow the values, which the caller binds.
sqlite3_stmt* PrepareBound(CDaoDatabase& database, const CBoundSql& bound, bool raise = true, int markersAfter = 0,
                           sqlite_value::TextBinding texts = sqlite_value::TextBinding::Copied) {
  sqlite3_stmt* statement = database.CachedStatement(bound.text, raise);
  if (statement == nullptr) return nullptr;
  if (sqlite3_bind_parameter_count(statement) != static_cast<int>(bound.values.size()) + markersAfter) {
    throw CDbError("statement and values do not match");
  }
  for (std::size_t i = 0; i < bound.values.size(); ++i) {
    BindValue(database.Handle(), statement, static_cast<int>(i + 1), bound.values[i], texts);
  }
  return statement;
}

// A statement that writes runs to its end while the caller's values live:
// its texts are bound where they are, not copied (a copy of a whole set binds
// millions), and the bindings are cleared as the run ends, also on an error,
// so that the kept statement points at none of them afterwards.
struct WriteRun {
  WriteRun(CDaoDatabase& database, const CBoundSql& bound, int markersAfter = 0)
      : statement(PrepareBound(database, bound, true, markersAfter, sqlite_value::TextBinding::InPlace)) {}
  ~WriteRun() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
  WriteRun(const WriteRun&) = delete;
  WriteRun& operator=(const WriteRun&) = delete;
  sqlite3_stmt* statement;
};

}  // namespace

// ---------------------------------------------------------------- client statements

namespace {

// Pragmas that only read; their argument, when given, names a table or an index.
constexpr std::string_view kReadingPragmas[] = {
    "table_info", "table_xinfo",      "table_list",        "index_info",      "index_xinfo",
    "index_list", "foreign_key_list", "foreign_key_check", "integrity_check", "quick_check"};
// Pragmas that read without an argument and change a setting with one.
constexpr std::string_view kQueryOnlyPragmas[] = {
    "collation_list", "compile_options", "data_version", "encoding",    "freelist_count", "function_list",
    "module_list",    "page_count",      "page_size",    "pragma_list", "schema_version", "user_version"};

bool Listed(std::string_view name, std::span<const std::string_view> list) {
  return std::any_of(list.begin(), list.end(), [&](std::string_view entry) { return SameSqlName(entry, name); });
}

bool IsReadingPragma(const char* name, const char* argument) {
  if (name == nullptr) return false;
  return Listed(name, kReadingPragmas) || (argument == nullptr && Listed(name, kQueryOnlyPragmas));
}

// The connection's authorizer. While a client's statement is prepared or runs
// (*clientStatement), it refuses what reaches past the account set's file or
// changes the connection that every client of the set shares: ATTACH and
// DETACH (VACUUM too, which attaches its target when it runs), transaction
// control (the request's transaction frames the statement, and one left open
// would stop every later write of the set), pragmas other than reading ones,
// and the functions that load code. The program's own statements pass.
int AuthorizeClientStatement(void* clientStatement, int action, const char* detail1, const char* detail2, const char*,
                             const char*) {
  if (!*static_cast<const bool*>(clientStatement)) return SQLITE_OK;
  switch (action) {
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT: return SQLITE_DENY;
    case SQLITE_PRAGMA: return IsReadingPragma(detail1, detail2) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_FUNCTION:
      return SameSqlName(detail2, "load_extension") || SameSqlName(detail2, "fts3_tokenizer") ? SQLITE_DENY : SQLITE_OK;
    default: return SQLITE_OK;
  }
}

// Set on every connection when it opens: the authorizer above, no extension
// loading, no tokenizer pointers through fts3_tokenizer(), and the defensive
// flag (no writable_schema, journal_mode=OFF or other deliberate corruption,
// whoever asks).
void GuardClientStatements(sqlite3* db, bool* clientStatement) {
  sqlite3_set_authorizer(db, AuthorizeClientStatement, clientStatement);
  sqlite3_enable_load_extension(db, 0);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
}

// Marks what is prepared and run while it lives as a client's statement.
class ClientStatementScope {
 public:
  explicit ClientStatementScope(bool& clientStatement) : m_clientStatement(clientStatement) {
    m_clientStatement = true;
  }
  ~ClientStatementScope() { m_clientStatement = false; }
  ClientStatementScope(const ClientStatementScope&) = delete;
  ClientStatementScope& operator=(const ClientStatementScope&) = delete;

 private:
  bool& m_clientStatement;
};

// The first word of a statement, past white space and comments.
std::string_view FirstWord(std::string_view sql) {
  std::size_t pos = 0;
  while (pos < sql.size()) {
    if (sql[pos] == ' ' || sql[pos] == '\t' || sql[pos] == '\r' || sql[pos] == '\n' || sql[pos] == '\f') {
      ++pos;
    } else if (sql.substr(pos, 2) == "--") {
      pos = sql.find('\n', pos);
    } else if (sql.substr(pos, 2) == "/*") {
      std::size_t end = sql.find("*/", pos + 2);
      pos = end == std::string_view::npos ? end : end + 2;
    } else {
      break;
    }
  }
  if (pos >= sql.size()) return {};
  std::size_t end = pos;
  while (end < sql.size() && IsSqlNameByte(static_cast<unsigned char>(sql[end]))) ++end;
  return sql.substr(pos, end - pos);
}

// Prepares a client's statement (SQLite dialect), never kept for reuse: a
// statement kept from the program's own work would skip the authorizer. The
// authorizer sees VACUUM only as it runs, so it is refused by its word here,
// before anything is written. With readOnly, a statement that writes is refused.
sqlite3_stmt* PrepareClientStatement(sqlite3* db, const std::string& sql, bool readOnly) {
  if (SameSqlName(FirstWord(sql), "VACUUM")) throw CDbError("statement refused: VACUUM is not for clients");
  StatementGuard guard{PrepareOne(db, sql)};
  if (readOnly && !sqlite3_stmt_readonly(guard.statement)) {
    throw CDbError("statement refused: a query may only read");
  }
  return std::exchange(guard.statement, nullptr);
}

}  // namespace

// ---------------------------------------------------------------- database

struct CDaoDatabase::Impl {
  sqlite3* db = nullptr;
  std::string path;
  std::unordered_map<std::string, sqlite3_stmt*> statements;
  // The values bound to the markers of statements handed out to be bound
  // again (CachedStatementToRebind); dropped with their statements, so that
  // a statement prepared later at the same address holds none.
  std::unordered_map<sqlite3_stmt*, std::vector<CDbValue>> rebound;
  bool clientStatement = false;  // a client's statement is being prepared or run
  // How the collation of the text columns compares for the moment; the
  // connection's collation reads it at every comparison.
  TextComparison textComparison = TextComparison::kWithoutCase;

  void ClearStatements() {
    for (auto& entry : statements) sqlite3_finalize(entry.second);
    statements.clear();
    rebound.clear();
  }
};

CDaoDatabase::CDaoDatabase() : m_pImpl(new Impl) {}

CDaoDatabase::~CDaoDatabase() {
  Close();
  delete m_pImpl;
}

// Every page cache, also that of the small temporary table behind each
// "IN (...)" of a statement, grows page by page instead of starting with a
// bulk allocation of its own: the bulk blocks, allocated and freed many times
// per request, made the allocator hand memory back to the kernel and fetch it
// again each time, which cost far more than the statements themselves. Nor
// does it count its memory, which would take a process-wide lock at every
// allocation. Takes effect only before SQLite is first used in the process
// (else it is refused and the defaults stay).
static void ConfigureSqliteOnce() {
  static const bool configured = [] {
    const bool pageCache = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0) == SQLITE_OK;
    return sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK && pageCache;
  }();
  static_cast<void>(configured);
}

std::string SystemReasonForPath(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return {};
  if (errno != ENOENT) return std::strerror(errno);
  const std::string::size_type slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  if (::stat(folder.c_str(), &info) != 0) return std::strerror(errno);
  return {};
}

// Why a file's open failed: the system's reason where the system refuses
// the path; else SQLite's message.
static std::string OpenFailure(sqlite3* db, const std::string& path) {
  if (!db) return "out of memory";
  if ((sqlite3_errcode(db) & 0xff) == SQLITE_CANTOPEN) {
    const std::string reason = SystemReasonForPath(path);
    if (!reason.empty()) return reason;
  }
  return sqlite3_errmsg(db);
}

static sqlite3* OpenFile(const std::string& path, int flags, TextComparison* comparison) {
  ConfigureSqliteOnce();
  sqlite3* db = nullptr;
  // A connection is used by one thread at a time (the main thread's, or a
  // tool's own): without its own lock, which SQLite would otherwise take and
  // free at every call, a read of a row's every column among them.
  if (sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, BatchedWalVfsName()) != SQLITE_OK) {
    std::string message = "cannot open database " + FileNameToGbk(path) + ": " + OpenFailure(db, path);
    sqlite3_close_v2(db);
    throw CDbError(message);
  }
  sqlite3_busy_timeout(db, kLockWaitMilliseconds);
  if (sqlite3_create_collation_v2(db, kGbkCollationName, SQLITE_UTF8, comparison, &CompareGbkNoCase, nullptr) !=
      SQLITE_OK) {
    std::string message = "cannot open database " + FileNameToGbk(path) + ": " + sqlite3_errmsg(db);
    sqlite3_close_v2(db);
    throw CDbError(message);
  }
  const char* setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;";
  if (sqlite3_exec(db, setup, nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::string message = "cannot open database " + FileNameToGbk(path) + ": " + sqlite3_errmsg(db);
    sqlite3_close_v2(db);
    throw CDbError(message);
  }
  return db;
}

void CDaoDatabase::Open(const std::string& path) {
  Close();
  m_pImpl->textComparison = TextComparison::kWithoutCase;
  m_pImpl->db = OpenFile(path, SQLITE_OPEN_READWRITE, &m_pImpl->textComparison);
  GuardClientStatements(m_pImpl->db, &m_pImpl->clientStatement);
  m_pImpl->path = path;
}

void CDaoDatabase::Create(const std::string& path) {
  Close();
  m_pImpl->textComparison = TextComparison::kWithoutCase;
  m_pImpl->db = OpenFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &m_pImpl->textComparison);
  GuardClientStatements(m_pImpl->db, &m_pImpl->clientStatement);
  m_pImpl->path = path;
}

void CDaoDatabase::Close() {
  if (m_pImpl->db == nullptr) return;
  m_pImpl->ClearStatements();
  sqlite3_close_v2(m_pImpl->db);
  m_pImpl->db = nullptr;
}

bool CDaoDatabase::IsOpen() const { return m_pImpl->db != nullptr; }
const std::string& CDaoDatabase::Path() const { return m_pImpl->path; }

void CDaoDatabase::SetTextComparison(TextComparison comparison) { m_pImpl->textComparison = comparison; }
TextComparison CDaoDatabase::GetTextComparison() const { return m_pImpl->textComparison; }

sqlite3* CDaoDatabase::Handle() const {
  if (m_pImpl->db == nullptr) throw CDbError("database not open");
  return m_pImpl->db;
}

void CDaoDatabase::Execute(std::string_view jetSql) {
  StatementGuard owned;
  sqlite3_stmt* statement = PrepareRewritten(*this, JetSqlToSqlite(jetSql), owned, false);
  RunToEnd(Handle(), statement);
  sqlite3_reset(statement);
}

void CDaoDatabase::Execute(const CBoundSql& statement) {
  WriteRun run(*this, statement);
  RunToEnd(Handle(), run.statement);
}

bool CDaoDatabase::ExecuteUnlessRefused(const CBoundSql& statement) {
  WriteRun run(*this, statement);
  return RunToEndUnlessRefused(Handle(), run.statement);
}

void CDaoDatabase::ExecuteOnRow(const CBoundSql& statement, int64_t rowid) {
  WriteRun run(*this, statement, 1);
  sqlite3_bind_int64(run.statement, static_cast<int>(statement.values.size() + 1), rowid);
  RunToEnd(Handle(), run.statement);
}

void CDaoDatabase::ExecuteClient(std::string_view jetSql) {
  sqlite3* db = Handle();
  ClientStatementScope client(m_pImpl->clientStatement);
  StatementGuard statement{PrepareClientStatement(db, JetSqlToSqlite(jetSql), false)};
  RunToEnd(db, statement.statement);
}

// Transaction control runs from statements prepared once per connection, as
// every request and every pass begins and ends a transaction: parsing the
// text each time was a quarter of what these statements cost.
static void RunTransactionControl(CDaoDatabase& database, const char* sql, std::string_view failure) {
  sqlite3_stmt* statement = database.CachedStatement(sql);
  ResetGuard reset{statement};
  if (sqlite3_step(statement) != SQLITE_DONE) Raise(database.Handle(), failure);
}

void CDaoDatabase::Begin(const char* statement) {
  if (!sqlite3_get_autocommit(Handle())) throw CDbError("a transaction is already open");
  RunTransactionControl(*this, statement, "begin failed");
}

void CDaoDatabase::BeginTrans() { Begin("BEGIN IMMEDIATE"); }

void CDaoDatabase::BeginReads() { Begin("BEGIN"); }

void CDaoDatabase::CommitTrans() {
  sqlite3* db = Handle();
  if (sqlite3_get_autocommit(db)) throw CDbError("no transaction to commit");
  RunTransactionControl(*this, "COMMIT", "commit failed");
}

void CDaoDatabase::Rollback() {
  sqlite3* db = Handle();
  if (sqlite3_get_autocommit(db)) return;
  RunTransactionControl(*this, "ROLLBACK", "rollback failed");
}

bool CDaoDatabase::InTransaction() const { return m_pImpl->db != nullptr && !sqlite3_get_autocommit(m_pImpl->db); }

std::vector<std::string> CDaoDatabase::TableNames() const {
  sqlite3* db = Handle();
  StatementGuard guard{
      PrepareOne(db,
                 "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                 "ORDER BY rowid")};
  std::vector<std::string> names;
  while (sqlite3_step(guard.statement) == SQLITE_ROW) names.push_back(ColumnValue(guard.statement, 0).text);
  return names;
}

bool CDaoDatabase::HasTable(std::string_view name) const {
  for (const std::string& table : TableNames()) {
    if (SameSqlName(table, name)) return true;
  }
  return false;
}

std::vector<CDaoDatabase::IndexInfo> CDaoDatabase::Indexes(std::string_view table) const {
  sqlite3* db = Handle();
  StatementGuard list{
      PrepareOne(db,
                 "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL AND tbl_name = ?1 "
                 "COLLATE NOCASE ORDER BY rowid")};
  BindValue(db, list.statement, 1, CDbValue::Text(std::string(table)));
  std::vector<IndexInfo> indexes;
  while (sqlite3_step(list.statement) == SQLITE_ROW) {
    IndexInfo index;
    index.sqliteName = ColumnValue(list.statement, 0).text;
    index.name = LayerIndexName(index.sqliteName);
    StatementGuard columns{
        PrepareOne(db, "SELECT name, coll FROM pragma_index_xinfo(?1) WHERE key = 1 ORDER BY seqno")};
    BindValue(db, columns.statement, 1, CDbValue::Text(index.sqliteName));
    while (sqlite3_step(columns.statement) == SQLITE_ROW) {
      index.columns.push_back(ColumnValue(columns.statement, 0).text);
      index.collations.push_back(ColumnValue(columns.statement, 1).text);
    }
    StatementGuard unique{PrepareOne(db, "SELECT \"unique\" FROM pragma_index_list(?1) WHERE name = ?2")};
    BindValue(db, unique.statement, 1, CDbValue::Text(std::string(table)));
    BindValue(db, unique.statement, 2, CDbValue::Text(index.sqliteName));
    index.unique = sqlite3_step(unique.statement) == SQLITE_ROW && sqlite3_column_int(unique.statement, 0) != 0;
    indexes.push_back(std::move(index));
  }
  // The primary key's index stands first, as the table cache expects it at position 0.
  std::stable_partition(indexes.begin(), indexes.end(),
                        [](const IndexInfo& index) { return SameSqlName(index.name, "PrimaryKey"); });
  return indexes;
}

std::string CDaoDatabase::ColumnCollation(std::string_view table, std::string_view column) const {
  const char* collation = nullptr;
  if (sqlite3_table_column_metadata(Handle(), nullptr, std::string(table).c_str(), std::string(column).c_str(), nullptr,
                                    &collation, nullptr, nullptr, nullptr) != SQLITE_OK ||
      collation == nullptr) {
    return "";
  }
  return collation;
}

CDaoDatabase::RebindableStatement CDaoDatabase::CachedStatementToRebind(const std::string& sql) {
  auto found = m_pImpl->statements.find(sql);
  if (found == m_pImpl->statements.end()) {
    sqlite3_stmt* statement = CachedStatement(sql);
    return {statement, m_pImpl->rebound[statement]};
  }
  sqlite3_reset(found->second);
  return {found->second, m_pImpl->rebound[found->second]};
}

sqlite3_stmt* CDaoDatabase::CachedStatement(const std::string& sql, bool raise) {
  sqlite3* db = Handle();
  auto found = m_pImpl->statements.find(sql);
  if (found != m_pImpl->statements.end()) {
    sqlite3_reset(found->second);
    sqlite3_clear_bindings(found->second);
    m_pImpl->rebound.erase(found->second);  // its values are bound by the caller
    return found->second;
  }
  if (m_pImpl->statements.size() >= kMaxCachedStatements) m_pImpl->ClearStatements();
  sqlite3_stmt* statement = nullptr;
  if (raise) {
    statement = PrepareOne(db, sql);
  } else if (HoldsOneStatement(sql)) {
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement, &tail) != SQLITE_OK ||
        statement == nullptr) {
      sqlite3_finalize(statement);
      return nullptr;
    }
  } else {
    return nullptr;
  }
  m_pImpl->statements.emplace(sql, statement);
  return statement;
}

// ---------------------------------------------------------------- recordset

namespace {

enum class EditMode { None, Add, Edit };

}  // namespace

struct CDaoRecordset::Impl {
  explicit Impl(CDaoDatabase* owner) : database(owner) {}
  CDaoDatabase* database;
  DaoOpenType type = DaoOpenType::Snapshot;
  bool open = false;

  std::vector<std::string> names;        // result column names as the caller sees them
  std::vector<std::string> baseColumns;  // the base table's column of each result column
  std::string baseTable;                 // the table that writes go to; empty when read-only
  CPackedRows rows;
  std::vector<sqlite3_int64> rowids;
  // The row at unpackedPosition, unpacked for its fields to be read; -1
  // when it holds none.
  std::vector<CDbValue> unpacked;
  long unpackedPosition = -1;
  long position = 0;   // -1 before the first row, the number of rows after the last
  bool loaded = true;  // a table recordset reads its rows only when moved over

  std::vector<CDaoDatabase::IndexInfo> indexes;
  int currentIndex = -1;

  EditMode mode = EditMode::None;
  std::vector<CDbValue> buffer;
  std::vector<bool> changed;

  sqlite3* Db() const { return database->Handle(); }

  void Reset() {
    open = false;
    names.clear();
    baseColumns.clear();
    baseTable.clear();
    rows.Clear();
    rowids.clear();
    unpackedPosition = -1;
    position = 0;
    loaded = true;
    indexes.clear();
    currentIndex = -1;
    mode = EditMode::None;
    buffer.clear();
    changed.clear();
    insertText.clear();  // they name the table and columns of this open
    insertOrAbortText.clear();
    updateText.clear();
  }

  void RequireOpen() const {
    if (!open) throw CDbError("recordset not open");
  }

  void EnsureLoaded() {
    if (loaded) return;
    std::string sql = "SELECT rowid, * FROM " + QuotedSqlName(baseTable);
    if (currentIndex >= 0) {
      const auto& columns = indexes[currentIndex].columns;
      for (std::size_t i = 0; i < columns.size(); ++i)
        sql += (i == 0 ? " ORDER BY " : ", ") + QuotedSqlName(columns[i]);
    }
    ReadRows(database->CachedStatement(sql), true);
    position = 0;
    loaded = true;
  }

  // Reads the statement's rows, at most maxRows of them; past maxBytes of
  // values the read fails.
  void ReadRows(sqlite3_stmt* statement, bool withRowid, std::size_t maxRows = SIZE_MAX,
                std::size_t maxBytes = SIZE_MAX) {
    ResetGuard reset{statement};
    rows.Clear();
    rowids.clear();
    unpackedPosition = -1;
    const int first = withRowid ? 1 : 0;
    const int count = sqlite3_column_count(statement);
    std::size_t bytes = 0;
    int rc = SQLITE_DONE;
    std::vector<CDbValue> row;
    while (rows.Count() < maxRows && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
      if (withRowid) rowids.push_back(sqlite3_column_int64(statement, 0));
      row.clear();
      for (int i = first; i < count; ++i) {
        row.push_back(ColumnValue(statement, i));
        // A client's query is bounded by what its rows would take unpacked.
        bytes += HeldValueBytes(row.back().text);
      }
      if (bytes > maxBytes) throw CDbError("the query's result is too large to hold");
      rows.Append(row);
    }
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) Raise(Db(), "reading rows failed");
  }

  // The names and rows of a statement. A kept statement is compiled again by
  // its first step when the schema changed since it was prepared, and only
  // then shows the columns it now reads: its names and rows are then read
  // again, so that they belong together.
  void ReadResult(sqlite3_stmt* statement, bool withRowid, std::size_t maxRows = SIZE_MAX,
                  std::size_t maxBytes = SIZE_MAX) {
    const int first = withRowid ? 1 : 0;
    const int compiled = sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_REPREPARE, 0);
    ReadNames(statement, first);
    ReadRows(statement, withRowid, maxRows, maxBytes);
    if (sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_REPREPARE, 0) == compiled) return;
    names.clear();
    baseColumns.clear();
    ReadNames(statement, first);
    ReadRows(statement, withRowid, maxRows, maxBytes);
  }

  // Result names; a name that two tables of the query share comes back as
  // "Table.Column" (aliases keep their own names).
  void ReadNames(sqlite3_stmt* statement, int first) {
    const int count = sqlite3_column_count(statement);
    std::vector<std::string> plain;
    for (int i = first; i < count; ++i) plain.push_back(sqlite3_column_name(statement, i));
    for (int i = first; i < count; ++i) {
      const std::string& name = plain[i - first];
      const char* table = sqlite3_column_table_name(statement, i);
      const char* origin = sqlite3_column_origin_name(statement, i);
      int sharing = 0;
      for (const std::string& other : plain) sharing += SameSqlName(other, name) ? 1 : 0;
      bool qualify = sharing > 1 && table != nullptr && origin != nullptr && SameSqlName(origin, name);
      names.push_back(qualify ? std::string(table) + "." + origin : name);
      baseColumns.push_back(origin != nullptr ? origin : "");
    }
  }

  // A bare table name reads the whole table; anything else is a statement of the Jet dialect.
  static std::string QueryText(std::string_view sqlOrTable) {
    bool bareName = !sqlOrTable.empty() && std::all_of(sqlOrTable.begin(), sqlOrTable.end(), [](char c) {
      return IsSqlNameByte(static_cast<unsigned char>(c));
    });
    return bareName ? "SELECT * FROM " + QuotedSqlName(sqlOrTable) : JetSqlToSqlite(sqlOrTable);
  }

  void OpenQuery(std::string_view sqlOrTable, bool updatable) {
    const std::string sql = QueryText(sqlOrTable);
    if (updatable && OpenWithRowids(sql)) return;
    StatementGuard owned;
    ReadResult(PrepareRewritten(*database, sql, owned, false), false);
  }

  // A dynaset over one table reads each row's rowid first, by which its
  // rows are written back; false (nothing read) for any other statement.
  bool OpenWithRowids(const std::string& sql) {
    std::string withRowid = WithRowidColumn(sql);
    if (withRowid.empty()) return false;
    StatementGuard owned;
    return ReadWithRowids(PrepareRewritten(*database, withRowid, owned, true));
  }

  bool OpenBoundWithRowids(const CBoundSql& bound) {
    CBoundSql withRowid{WithRowidColumn(bound.text), bound.values};
    return !withRowid.text.empty() && ReadWithRowids(PrepareBound(*database, withRowid, false));
  }

  // The select with "rowid," put before its result columns; "" for a text
  // that is no select.
  static std::string WithRowidColumn(const std::string& sql) {
    std::size_t select = sql.find_first_not_of(" \t\r\n");
    if (select == std::string::npos || !SameSqlName(sql.substr(select, 6), "SELECT") || sql.size() <= select + 6 ||
        IsSqlNameByte(static_cast<unsigned char>(sql[select + 6]))) {
      return "";
    }
    return sql.substr(0, select + 6) + " rowid," + sql.substr(select + 6);
  }

  // Reads the rows of a statement whose first column is the rowid when all
  // its other columns come from one table; false (nothing read) otherwise.
  bool ReadWithRowids(sqlite3_stmt* statement) {
    if (statement == nullptr) return false;
    ResetGuard reset{statement};
    std::string table;
    for (int i = 1; i < sqlite3_column_count(statement); ++i) {
      const char* name = sqlite3_column_table_name(statement, i);
      if (name == nullptr || (!table.empty() && !SameSqlName(table, name))) return false;
      table = name;
    }
    if (table.empty()) return false;
    ReadResult(statement, true);
    baseTable = table;
    return true;
  }

  void OpenBound(const CBoundSql& bound, bool updatable) {
    if (updatable && OpenBoundWithRowids(bound)) return;
    ReadResult(PrepareBound(*database, bound), false);
  }

  void OpenTable(std::string_view table) {
    std::string name;
    for (const std::string& candidate : database->TableNames()) {
      if (SameSqlName(candidate, table)) name = candidate;
    }
    if (name.empty()) throw CDbError("no such table: " + std::string(table));
    baseTable = name;
    StatementGuard columns{PrepareOne(Db(), "SELECT name FROM pragma_table_info(?1) ORDER BY cid")};
    BindValue(Db(), columns.statement, 1, CDbValue::Text(name));
    while (sqlite3_step(columns.statement) == SQLITE_ROW) {
      names.push_back(ColumnValue(columns.statement, 0).text);
      baseColumns.push_back(names.back());
    }
    indexes = database->Indexes(name);
    loaded = false;
  }

  int FieldIndex(std::string_view name) const {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (SameSqlName(names[i], name)) return static_cast<int>(i);
    }
    return -1;
  }

  long RowCount() const { return static_cast<long>(rows.Count()); }

  const std::vector<CDbValue>& CurrentRow() {
    EnsureLoaded();
    if (position < 0 || position >= RowCount()) throw CDbError("no current record");
    if (unpackedPosition != position) {
      rows.Unpack(static_cast<std::size_t>(position), unpacked);
      unpackedPosition = position;
    }
    return unpacked;
  }

  void RequireWritable() const {
    RequireOpen();
    if (type == DaoOpenType::Snapshot || baseTable.empty()) throw CDbError("recordset is not updatable");
  }

  // The statement text for the fields marked changed, built again only
  // when another set of fields is written than the last time; with it the
  // same insert whose every constraint refuses (insertOrAbortText).
  const std::string& InsertText() {
    if (changed != insertFields || insertText.empty()) {
      std::string columns, marks;
      for (std::size_t i = 0; i < buffer.size(); ++i) {
        if (!changed[i]) continue;
        columns += (marks.empty() ? "" : ", ") + QuotedSqlName(baseColumns[i]);
        marks += marks.empty() ? "?" : ", ?";
      }
      const std::string into =
          "INTO " + QuotedSqlName(baseTable) +
          (marks.empty() ? std::string(" DEFAULT VALUES") : " (" + columns + ") VALUES (" + marks + ")");
      insertText = "INSERT " + into;
      insertOrAbortText = "INSERT OR ABORT " + into;
      insertFields = changed;
    }
    return insertText;
  }

  void BindChanged(sqlite3_stmt* statement) {
    int marker = 0;
    for (std::size_t i = 0; i < buffer.size(); ++i) {
      if (changed[i]) BindValue(Db(), statement, ++marker, buffer[i]);
    }
  }

  // BindChanged where the markers may hold values from the adds before: a
  // run of adds into a wide table binds again only the values that differ
  // from the add before, which in the rows of a balance table are few.
  void BindChangedAgain(const CDaoDatabase::RebindableStatement& insert) {
    std::vector<CDbValue>& bound = insert.bound;
    std::size_t marker = 0;
    try {
      for (std::size_t i = 0; i < buffer.size(); ++i) {
        if (!changed[i]) continue;
        const CDbValue& value = buffer[i];
        if (marker < bound.size() && SameBoundValue(bound[marker], value)) {
          ++marker;
          continue;
        }
        BindValue(Db(), insert.statement, static_cast<int>(marker + 1), value);
        if (marker < bound.size()) bound[marker] = value;
        else bound.push_back(value);
        ++marker;
      }
    } catch (...) {
      bound.clear();  // what the failed marker holds is not known
      throw;
    }
  }

  void Insert() {
    sqlite3_stmt* statement = database->CachedStatement(InsertText());
    ResetGuard reset{statement};
    BindChanged(statement);
    RunToEnd(Db(), statement);
    rows.Append(buffer);
    rowids.push_back(sqlite3_last_insert_rowid(Db()));
  }

  // The insert with every constraint of the table set to refuse (OR ABORT
  // overrides a table's own REPLACE or IGNORE): false when one refuses it,
  // and then the statement has written nothing. Else the recordset holds
  // the new row alone.
  bool InsertUnlessRefused() {
    InsertText();
    const CDaoDatabase::RebindableStatement insert = database->CachedStatementToRebind(insertOrAbortText);
    sqlite3_stmt* statement = insert.statement;
    ResetGuard reset{statement};
    BindChangedAgain(insert);
    if (!RunToEndUnlessRefused(Db(), statement)) return false;
    // The buffer takes the storage of the row unpacked before, so that the
    // next AddNew of a run of inserts (a working copy) fills it again rather
    // than a new block.
    rows.Clear();
    rows.Append(buffer);
    std::swap(unpacked, buffer);
    unpackedPosition = 0;
    rowids.assign(1, sqlite3_last_insert_rowid(Db()));
    position = 0;
    loaded = true;
    return true;
  }

  const std::string& UpdateText() {
    if (changed != updateFields || updateText.empty()) {
      std::string assignments;
      for (std::size_t i = 0; i < buffer.size(); ++i) {
        if (changed[i]) assignments += (assignments.empty() ? "" : ", ") + QuotedSqlName(baseColumns[i]) + " = ?";
      }
      updateText = assignments.empty()
                       ? std::string(" ")
                       : "UPDATE " + QuotedSqlName(baseTable) + " SET " + assignments + " WHERE rowid = ?";
      updateFields = changed;
    }
    return updateText;
  }

  void UpdateCurrent() {
    const std::string& text = UpdateText();
    if (text != " ") {
      sqlite3_stmt* statement = database->CachedStatement(text);
      ResetGuard reset{statement};
      int marker = 0;
      for (std::size_t i = 0; i < buffer.size(); ++i) {
        if (changed[i]) BindValue(Db(), statement, ++marker, buffer[i]);
      }
      sqlite3_bind_int64(statement, marker + 1, rowids[position]);
      RunToEnd(Db(), statement);
    }
    rows.Replace(static_cast<std::size_t>(position), buffer);
    std::swap(unpacked, buffer);
    unpackedPosition = position;
  }

  std::vector<bool> insertFields, updateFields;
  std::string insertText, insertOrAbortText, updateText;
};

CDaoRecordset::CDaoRecordset(CDaoDatabase* database) : m_pImpl(new Impl(database)) {}

CDaoRecordset::~CDaoRecordset() { delete m_pImpl; }

void CDaoRecordset::Open(DaoOpenType type, std::string_view sqlOrTable) {
  Close();
  m_pImpl->type = type;
  try {
    if (type == DaoOpenType::Table) m_pImpl->OpenTable(sqlOrTable);
    else m_pImpl->OpenQuery(sqlOrTable, type == DaoOpenType::Dynaset);
  } catch (...) {
    m_pImpl->Reset();
    throw;
  }
  m_pImpl->open = true;
}

void CDaoRecordset::Open(DaoOpenType type, const CBoundSql& statement) {
  Close();
  if (type == DaoOpenType::Table) throw CDbError("a table recordset opens by the table's name");
  m_pImpl->type = type;
  try {
    m_pImpl->OpenBound(statement, type == DaoOpenType::Dynaset);
  } catch (...) {
    m_pImpl->Reset();
    throw;
  }
  m_pImpl->open = true;
}

void CDaoRecordset::OpenClientQuery(std::string_view sqlOrTable, std::size_t maxRows, std::size_t maxBytes) {
  Close();
  m_pImpl->type = DaoOpenType::Snapshot;
  CDaoDatabase& database = *m_pImpl->database;
  ClientStatementScope client(database.m_pImpl->clientStatement);
  try {
    StatementGuard statement{PrepareClientStatement(database.Handle(), Impl::QueryText(sqlOrTable), true)};
    m_pImpl->ReadResult(statement.statement, false, maxRows, maxBytes);
  } catch (...) {
    m_pImpl->Reset();
    throw;
  }
  m_pImpl->open = true;
}

void CDaoRecordset::Close() { m_pImpl->Reset(); }
bool CDaoRecordset::IsOpen() const { return m_pImpl->open; }

bool CDaoRecordset::IsBOF() const {
  m_pImpl->RequireOpen();
  m_pImpl->EnsureLoaded();
  return m_pImpl->rows.IsEmpty() || m_pImpl->position < 0;
}

bool CDaoRecordset::IsEOF() const {
  m_pImpl->RequireOpen();
  m_pImpl->EnsureLoaded();
  return m_pImpl->rows.IsEmpty() || m_pImpl->position >= m_pImpl->RowCount();
}

void CDaoRecordset::MoveFirst() {
  m_pImpl->RequireOpen();
  m_pImpl->EnsureLoaded();
  m_pImpl->position = 0;
}

void CDaoRecordset::MoveLast() {
  m_pImpl->RequireOpen();
  m_pImpl->EnsureLoaded();
  m_pImpl->position = m_pImpl->rows.IsEmpty() ? 0 : m_pImpl->RowCount() - 1;
}

void CDaoRecordset::MoveNext() {
  if (IsEOF()) throw CDbError("no current record");
  ++m_pImpl->position;
}

void CDaoRecordset::MovePrev() {
  if (IsBOF()) throw CDbError("no current record");
  --m_pImpl->position;
}

long CDaoRecordset::GetRecordCount() const {
  m_pImpl->RequireOpen();
  if (m_pImpl->type != DaoOpenType::Table) return m_pImpl->RowCount();
  sqlite3_stmt* statement =
      m_pImpl->database->CachedStatement("SELECT count(*) FROM " + QuotedSqlName(m_pImpl->baseTable));
  ResetGuard reset{statement};
  if (sqlite3_step(statement) != SQLITE_ROW) Raise(m_pImpl->Db(), "counting rows failed");
  return static_cast<long>(sqlite3_column_int64(statement, 0));
}

int CDaoRecordset::GetFieldCount() const {
  m_pImpl->RequireOpen();
  return static_cast<int>(m_pImpl->names.size());
}

std::string CDaoRecordset::GetFieldName(int position) const {
  m_pImpl->RequireOpen();
  if (position < 0 || position >= static_cast<int>(m_pImpl->names.size()))
    throw CDbError("field position out of range");
  return m_pImpl->names[position];
}

CDbValue CDaoRecordset::GetFieldValue(int position) const {
  m_pImpl->RequireOpen();
  if (m_pImpl->mode != EditMode::None && position >= 0 && position < static_cast<int>(m_pImpl->buffer.size())) {
    return m_pImpl->buffer[position];
  }
  const auto& row = m_pImpl->CurrentRow();
  if (position < 0 || position >= static_cast<int>(row.size())) throw CDbError("field position out of range");
  return row[position];
}

CDbValue CDaoRecordset::GetFieldValue(std::string_view name) const {
  m_pImpl->RequireOpen();
  int position = m_pImpl->FieldIndex(name);
  if (position < 0) throw CDbError("no such field: " + std::string(name));
  return GetFieldValue(position);
}

void CDaoRecordset::SetFieldValue(std::string_view name, const CDbValue& value) {
  if (m_pImpl->mode == EditMode::None) throw CDbError("no AddNew or Edit under way");
  int position = m_pImpl->FieldIndex(name);
  if (position < 0 || m_pImpl->baseColumns[position].empty()) throw CDbError("no such field: " + std::string(name));
  m_pImpl->buffer[position] = value;
  m_pImpl->changed[position] = true;
}

int CDaoRecordset::WritableFieldPosition(std::string_view name) const {
  const int position = m_pImpl->FieldIndex(name);
  return position < 0 || m_pImpl->baseColumns[position].empty() ? -1 : position;
}

void CDaoRecordset::SetFieldValueAt(int position, CDbValue value) { FieldValueToSetAt(position) = std::move(value); }

CDbValue& CDaoRecordset::FieldValueToSetAt(int position) {
  if (m_pImpl->mode == EditMode::None) throw CDbError("no AddNew or Edit under way");
  if (position < 0 || position >= static_cast<int>(m_pImpl->buffer.size()) || m_pImpl->baseColumns[position].empty())
    throw CDbError("field position out of range");
  m_pImpl->changed[position] = true;
  return m_pImpl->buffer[position];
}

void CDaoRecordset::AddNew() {
  m_pImpl->RequireWritable();
  m_pImpl->EnsureLoaded();
  m_pImpl->buffer.assign(m_pImpl->names.size(), CDbValue::Null());
  m_pImpl->changed.assign(m_pImpl->names.size(), false);
  m_pImpl->mode = EditMode::Add;
}

void CDaoRecordset::Edit() {
  m_pImpl->RequireWritable();
  m_pImpl->buffer = m_pImpl->CurrentRow();
  m_pImpl->changed.assign(m_pImpl->names.size(), false);
  m_pImpl->mode = EditMode::Edit;
}

void CDaoRecordset::Update() {
  EditMode mode = m_pImpl->mode;
  if (mode == EditMode::None) throw CDbError("no AddNew or Edit under way");
  m_pImpl->mode = EditMode::None;  // a failed write ends the edit as well
  if (mode == EditMode::Add) m_pImpl->Insert();
  else m_pImpl->UpdateCurrent();
  m_pImpl->buffer.clear();
  m_pImpl->changed.clear();
}

bool CDaoRecordset::UpdateUnlessRefused() {
  if (m_pImpl->mode != EditMode::Add) throw CDbError("no AddNew under way");
  m_pImpl->mode = EditMode::None;
  const bool inserted = m_pImpl->InsertUnlessRefused();
  m_pImpl->buffer.clear();
  m_pImpl->changed.clear();
  return inserted;
}

void CDaoRecordset::Delete() {
  m_pImpl->RequireWritable();
  m_pImpl->CurrentRow();
  sqlite3_stmt* statement =
      m_pImpl->database->CachedStatement("DELETE FROM " + QuotedSqlName(m_pImpl->baseTable) + " WHERE rowid = ?");
  ResetGuard reset{statement};
  sqlite3_bind_int64(statement, 1, m_pImpl->rowids[m_pImpl->position]);
  RunToEnd(m_pImpl->Db(), statement);
  m_pImpl->rows.Erase(static_cast<std::size_t>(m_pImpl->position));
  m_pImpl->unpackedPosition = -1;
  m_pImpl->rowids.erase(m_pImpl->rowids.begin() + m_pImpl->position);
}

void CDaoRecordset::SetCurrentIndex(std::string_view indexName) {
  m_pImpl->RequireOpen();
  if (m_pImpl->type != DaoOpenType::Table) throw CDbError("only a table recordset has a current index");
  for (std::size_t i = 0; i < m_pImpl->indexes.size(); ++i) {
    if (SameSqlName(m_pImpl->indexes[i].name, indexName)) {
      m_pImpl->currentIndex = static_cast<int>(i);
      m_pImpl->loaded = false;
      return;
    }
  }
  throw CDbError("no such index: " + std::string(indexName));
}

std::string CDaoRecordset::GetCurrentIndex() const {
  m_pImpl->RequireOpen();
  return m_pImpl->currentIndex < 0 ? std::string() : m_pImpl->indexes[m_pImpl->currentIndex].name;
}

int CDaoRecordset::GetIndexCount() const {
  m_pImpl->RequireOpen();
  return static_cast<int>(m_pImpl->indexes.size());
}

std::string CDaoRecordset::GetIndexName(int position) const {
  m_pImpl->RequireOpen();
  if (position < 0 || position >= static_cast<int>(m_pImpl->indexes.size())) {
    throw CDbError("index position out of range");
  }
  return m_pImpl->indexes[position].name;
}

bool CDaoRecordset::Seek(std::string_view comparison, const std::vector<CDbValue>& keyValues) {
  m_pImpl->RequireOpen();
  if (m_pImpl->currentIndex < 0) throw CDbError("no current index");
  if (comparison != "=") throw CDbError("only the comparison \"=\" is supported");
  const auto& columns = m_pImpl->indexes[m_pImpl->currentIndex].columns;
  if (keyValues.empty() || keyValues.size() > 6 || keyValues.size() > columns.size()) {
    throw CDbError("wrong number of key values");
  }
  std::string sql = "SELECT rowid, * FROM " + QuotedSqlName(m_pImpl->baseTable) + " WHERE ";
  std::vector<const CDbValue*> bound;
  for (std::size_t i = 0; i < keyValues.size(); ++i) {
    const CDbValue& value = keyValues[i];
    sql += (i == 0 ? "" : " AND ") + QuotedSqlName(columns[i]);
    if (value.IsNull()) {
      sql += " IS NULL";
    } else if (value.kind == CDbValue::Kind::Text && value.text.empty()) {
      sql += " IN ('', ' ')";  // a save through ODBC stores an empty text as one blank
    } else {
      sql += " = ?";
      bound.push_back(&value);
    }
  }
  sql += " LIMIT 1";
  sqlite3_stmt* statement = m_pImpl->database->CachedStatement(sql);
  for (std::size_t i = 0; i < bound.size(); ++i)
    BindValue(m_pImpl->Db(), statement, static_cast<int>(i + 1), *bound[i]);
  m_pImpl->mode = EditMode::None;
  m_pImpl->ReadRows(statement, true);
  m_pImpl->position = 0;
  m_pImpl->loaded = true;
  return !m_pImpl->rows.IsEmpty();
}
