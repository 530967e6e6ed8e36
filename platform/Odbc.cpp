#include "platform/Odbc.h"

#include <odbcinst.h>
#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "platform/SqlText.h"
#include "platform/StatementRollback.h"

namespace {

// SQLSTATEs of a connection that is gone: class 08 (communication), and
// PostgreSQL's 57P01-57P05, with which the server ends a session (shutdown,
// crash of another backend, start-up, database dropped, idle timeout).
// psqlodbc reports 57P01, or 08S01 "server closed the connection
// unexpectedly", for the statement that meets the loss and 08S01 after it;
// the SQLite driver reports HY000 for every error (its file cannot drop).
bool IsConnectionLoss(const char* state) {
  std::string_view code(state);
  return code.starts_with("08") || code.starts_with("57P");
}

// Collects the diagnostic records of a handle into one text; connectionLost,
// when given, becomes true if one of them reports a lost connection.
std::string Diagnostics(SQLSMALLINT handleType, SQLHANDLE handle, bool* connectionLost = nullptr) {
  std::string text;
  SQLCHAR state[6];
  SQLCHAR message[1024];
  SQLINTEGER nativeError = 0;
  SQLSMALLINT length = 0;
  for (SQLSMALLINT record = 1;
       SQLGetDiagRec(handleType, handle, record, state, &nativeError, message, sizeof message, &length) == SQL_SUCCESS;
       ++record) {
    if (!text.empty()) text += "; ";
    text += std::string(reinterpret_cast<char*>(state)) + " " + reinterpret_cast<char*>(message);
    if (connectionLost && IsConnectionLoss(reinterpret_cast<char*>(state))) *connectionLost = true;
  }
  return text;
}

bool Succeeded(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// Calls on a connection check through CDatabase::Impl::Check, which also
// remembers a lost connection.
void Check(SQLRETURN rc, SQLSMALLINT handleType, SQLHANDLE handle, std::string_view what,
           bool* connectionLost = nullptr) {
  if (Succeeded(rc)) return;
  throw CDbError(std::string(what) + ": " + Diagnostics(handleType, handle, connectionLost));
}

// A connect-string value between braces, a closing brace inside doubled, so
// that ";" or "=" in a password cannot add attributes.
std::string BraceQuoted(const std::string& value) {
  std::string out = "{";
  for (char c : value) {
    if (c == '}') out.push_back('}');
    out.push_back(c);
  }
  return out + "}";
}

// The user id goes between braces only when it needs them: the PostgreSQL
// driver takes braces around a user id as part of the name.
std::string UserValue(const std::string& user) {
  bool plain =
      user.find_first_of(";{}=") == std::string::npos && (user.empty() || (user.front() != ' ' && user.back() != ' '));
  return plain ? user : BraceQuoted(user);
}

const SQLINTEGER kOne = 1, kZero = 0;  // the values of bound flags

// The PostgreSQL driver would wrap every statement in a transaction in a
// savepoint of its own, one round trip each; with this attribute it does
// nothing on an error, and the layer takes savepoints only where a failure
// may be survived (platform/StatementRollback.h). Other drivers ignore an
// attribute that they do not know.
constexpr const char* kNoDriverRollback = "Protocol=7.4-0;";

// A server whose host stops answering (switched off, cut off) sends nothing
// more, not even a reset: TCP alone retransmits for about 15 minutes before
// it gives the connection up, and a statement that waits for its result
// waits without end. With these libpq settings the client's kernel probes a
// connection that has been silent for 10 s every 5 s and gives it up once
// 25 s pass without an answer, as it does with data sent and not
// acknowledged (tcp_user_timeout; keepalives_count, which comes to the same
// 25 s, where the system lacks it). A live server's kernel answers the
// probes, so a statement that runs for minutes is not cut. The server's end
// of the connection gets the same settings (SessionBoundsSql).
constexpr int kKeepaliveIdleSeconds = 10;
constexpr int kKeepaliveIntervalSeconds = 5;
constexpr int kKeepaliveProbes = 3;
constexpr int kUnacknowledgedMilliseconds = 25000;

std::string DeadPeerSettings() {
  return "keepalives=1 keepalives_idle=" + std::to_string(kKeepaliveIdleSeconds) +
         " keepalives_interval=" + std::to_string(kKeepaliveIntervalSeconds) +
         " keepalives_count=" + std::to_string(kKeepaliveProbes) +
         " tcp_user_timeout=" + std::to_string(kUnacknowledgedMilliseconds);
}

// A session's settings on the server: it waits for a lock that another
// session holds (a table that another program locked) at most as long as a
// set file waits for its file, then its statement fails as a database error
// (a statement that waits for no lock is not cut: there is no statement
// timeout); and the server's end probes a silent client as the client's end
// probes the server, so that a session whose link is gone ends within the
// same bound instead of keeping its locks and its place among the role's
// connections: an idle one at its next read, one that runs a statement at
// the next look at its connection (client_connection_check_interval), not
// only once the statement has ended. A setting that the server lacks
// (tcp_user_timeout came with version 12, the connection check with 14) is
// left out, and one that the data source sets itself (pqopt "options=-c
// name=value", which the server takes as the client's) stays.
// Sets each named setting that the server has and the data source does not
// set itself.
std::string SetSessionSettingsSql(std::span<const std::pair<const char*, int>> settings) {
  std::string wanted;
  for (const auto& [name, value] : settings) {
    wanted += std::string(wanted.empty() ? "" : ", ") + "('" + name + "', '" + std::to_string(value) + "')";
  }
  return "SELECT count(set_config(name, wanted.value, false)) FROM (VALUES " + wanted +
         ") AS wanted(name, value) JOIN pg_settings USING (name) WHERE pg_settings.source <> 'client'";
}

std::string SessionBoundsSql() {
  const std::pair<const char*, int> settings[] = {
      {"lock_timeout", kLockWaitMilliseconds},
      {"tcp_keepalives_idle", kKeepaliveIdleSeconds},
      {"tcp_keepalives_interval", kKeepaliveIntervalSeconds},
      {"tcp_keepalives_count", kKeepaliveProbes},
      {"tcp_user_timeout", kUnacknowledgedMilliseconds},
  };
  return SetSessionSettingsSql(settings);
}

// Apart from the others: a server on a platform that cannot look at a
// connection (Windows, say) refuses any value but 0, and its sessions go
// without the check.
std::string ConnectionCheckSql() {
  const std::pair<const char*, int> settings[] = {
      {"client_connection_check_interval", kKeepaliveIntervalSeconds * 1000}};
  return SetSessionSettingsSql(settings);
}

// The PostgreSQL driver passes its pqopt attribute on to libpq; other
// drivers ignore it. The attribute in the connect string replaces the data
// source's own, so that one follows the settings above: libpq takes the last
// value of a keyword, and a value that the data source sets wins.
std::string DeadPeerAttribute(const std::string& dataSource) {
  char own[4096] = "";
  SQLGetPrivateProfileString(dataSource.c_str(), "pqopt", "", own, sizeof own, "odbc.ini");
  std::string options = DeadPeerSettings();
  if (own[0] != '\0') options += std::string(" ") + own;
  return "pqopt=" + BraceQuoted(options) + ";";
}

std::string OdbcStatementText(std::string_view sql) {
  if (!HoldsOneStatement(sql)) throw CDbError("a text with more than one statement is refused");
  return MatchBlankForEmptyText(StripSetQualifiers(sql));
}

// What bound values point to while their statement runs: the lengths, and
// on PostgreSQL the doubles as texts.
struct BoundValues {
  std::vector<SQLLEN> lengths;
  std::vector<std::array<char, kPostgresDoubleTextSize>> numbers;
};

// Binds each value to the marker of its position. The values and bound stay
// in place until the statement has run. On PostgreSQL a double goes as the
// shortest text that reads back as the same double: the server stores what
// the driver's own conversion (all seventeen digits) would give it, and the
// driver's formatting costs more than the rest of a save.
void BindValues(SQLHSTMT statement, const std::vector<CDbValue>& values, BoundValues& bound, bool postgres) {
  bound.lengths.assign(values.size(), 0);
  bound.numbers.clear();
  bound.numbers.reserve(values.size());
  std::vector<SQLLEN>& lengths = bound.lengths;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const CDbValue& value = values[i];
    SQLSMALLINT cType = SQL_C_CHAR, sqlType = SQL_VARCHAR;
    SQLULEN size = 0;
    SQLPOINTER data = nullptr;
    SQLLEN bufferLength = 0;
    switch (value.kind) {
      case CDbValue::Kind::Null:
        lengths[i] = SQL_NULL_DATA;
        size = 1;
        break;
      case CDbValue::Kind::Text:
        data = (SQLPOINTER)value.text.data();
        lengths[i] = bufferLength = static_cast<SQLLEN>(value.text.size());
        size = value.text.empty() ? 1 : value.text.size();
        break;
      case CDbValue::Kind::Long:
        cType = SQL_C_SLONG, sqlType = SQL_INTEGER;
        data = (SQLPOINTER)&value.whole;
        break;
      case CDbValue::Kind::Bool:
        cType = SQL_C_SLONG, sqlType = SQL_INTEGER;
        data = (SQLPOINTER)(value.flag ? &kOne : &kZero);
        break;
      case CDbValue::Kind::Double:
        sqlType = SQL_DOUBLE;
        if (postgres) {
          std::array<char, kPostgresDoubleTextSize>& text = bound.numbers.emplace_back();
          data = text.data();
          lengths[i] = bufferLength = static_cast<SQLLEN>(WritePostgresDoubleText(value.real, text.data()));
          size = static_cast<SQLULEN>(bufferLength);
        } else {
          cType = SQL_C_DOUBLE;
          data = (SQLPOINTER)&value.real;
        }
        break;
    }
    Check(SQLBindParameter(statement, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, cType, sqlType, size, 0, data,
                           bufferLength, &lengths[i]),
          SQL_HANDLE_STMT, statement, "value refused");
  }
}

// Binds the values and runs the statement in one call: a driver that
// prepares on the server then needs no round trip of its own for the prepare.
SQLRETURN ExecuteWithValues(SQLHSTMT statement, const std::string& text, const std::vector<CDbValue>& values,
                            bool postgres) {
  BoundValues bound;
  BindValues(statement, values, bound, postgres);
  return SQLExecDirect(statement, (SQLCHAR*)text.c_str(), static_cast<SQLINTEGER>(text.size()));
}

// A forward-only, read-only cursor: what every reading statement asks for.
void SetReadOnlyCursor(SQLHSTMT statement) {
  SQLSetStmtAttr(statement, SQL_ATTR_CURSOR_TYPE, (SQLPOINTER)SQL_CURSOR_FORWARD_ONLY, 0);
  SQLSetStmtAttr(statement, SQL_ATTR_CONCURRENCY, (SQLPOINTER)SQL_CONCUR_READ_ONLY, 0);
}

// A result column as the driver describes it: its name, and its size (the
// most characters of a text, the digits of a number).
struct ResultColumn {
  std::string name;
  SQLULEN size = 0;
};

std::vector<ResultColumn> DescribeResult(SQLHSTMT statement, bool* connectionLost) {
  SQLSMALLINT count = 0;
  Check(SQLNumResultCols(statement, &count), SQL_HANDLE_STMT, statement, "result columns", connectionLost);
  std::vector<ResultColumn> columns;
  for (SQLSMALLINT i = 1; i <= count; ++i) {
    SQLCHAR name[256];
    SQLSMALLINT nameLength = 0, dataType = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    Check(SQLDescribeCol(statement, i, name, sizeof name, &nameLength, &dataType, &size, &digits, &nullable),
          SQL_HANDLE_STMT, statement, "column description", connectionLost);
    columns.push_back({reinterpret_cast<char*>(name), size});
  }
  return columns;
}

std::vector<std::string> ResultNames(SQLHSTMT statement, bool* connectionLost) {
  std::vector<std::string> names;
  for (ResultColumn& column : DescribeResult(statement, connectionLost)) names.push_back(std::move(column.name));
  return names;
}

// A column of the current row as text; nullopt for NULL.
std::optional<std::string> ReadColumnText(SQLHSTMT statement, SQLUSMALLINT column, bool* connectionLost) {
  std::string value;
  char chunk[4096];
  for (;;) {
    SQLLEN indicator = 0;
    SQLRETURN rc = SQLGetData(statement, column, SQL_C_CHAR, chunk, sizeof chunk, &indicator);
    if (rc == SQL_NO_DATA) break;
    Check(rc, SQL_HANDLE_STMT, statement, "reading a value", connectionLost);
    if (indicator == SQL_NULL_DATA) return std::nullopt;
    if (indicator != SQL_NO_TOTAL && indicator < static_cast<SQLLEN>(sizeof chunk)) {
      value.append(chunk, indicator);
      break;
    }
    value.append(chunk, sizeof chunk - 1);  // a longer value comes in pieces, each closed by a zero byte
  }
  return value;
}

// How a reader takes a result's values from the driver. Bound columns
// come with the fetch, as text in buffers of a width fit for most values; a
// longer value is read whole by SQLGetData. In blocks of rows only where the
// driver can read such a value of any row of the block (SQL_GD_BLOCK, after
// SQLSetPos): the PostgreSQL driver can; the SQLite driver's SQLGetData after
// a block reads the block's last row whatever row is positioned, so there a
// row is fetched at a time. A driver that cannot read a bound column by
// SQLGetData at all has every value read by SQLGetData.
enum class FetchMode { ValueByValue, BoundRows, BoundBlocks };

FetchMode FetchModeOf(SQLUINTEGER getDataExtensions) {
  if (!(getDataExtensions & SQL_GD_BOUND)) return FetchMode::ValueByValue;
  return getDataExtensions & SQL_GD_BLOCK ? FetchMode::BoundBlocks : FetchMode::BoundRows;
}

// A number's text fits in the least width whatever the size its column
// tells; a text may take two bytes a character (GBK); a longer text than the
// most width is read by SQLGetData.
constexpr SQLLEN kLeastWidth = 32;
constexpr SQLLEN kMostWidth = 256;
// The rows of a block, and the most bytes that a block's buffers take.
constexpr SQLULEN kMostBlockRows = 256;
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

SQLLEN BufferWidth(SQLULEN columnSize) {
  const SQLULEN wanted = std::min<SQLULEN>(columnSize, kMostWidth) * 2 + 1;
  return std::clamp(static_cast<SQLLEN>(wanted), kLeastWidth, kMostWidth);
}

// A result's columns bound as SQL_C_CHAR, column by column, to buffers of
// a block of rows. The buffers stay in place until the statement is freed
// or bound anew.
class BoundColumns {
 public:
  // Binds every column, for as many rows as maxRows and the block's bytes
  // allow (one at least); a failed bind leaves no column bound.
  void Bind(SQLHSTMT statement, const std::vector<ResultColumn>& columns, SQLULEN maxRows, bool* connectionLost) {
    Clear();
    std::size_t rowBytes = 0;
    for (const ResultColumn& column : columns) {
      m_widths.push_back(BufferWidth(column.size));
      rowBytes += static_cast<std::size_t>(m_widths.back()) + sizeof(SQLLEN);
    }
    m_rows = std::clamp<SQLULEN>(kBlockBytes / std::max<std::size_t>(rowBytes, 1), 1, maxRows);
    std::size_t bytes = 0;
    for (SQLLEN width : m_widths) {
      m_offsets.push_back(bytes);
      bytes += static_cast<std::size_t>(width) * m_rows;
    }
    // Not cleared: the driver writes what a fetch brings.
    m_values = std::make_unique_for_overwrite<char[]>(std::max<std::size_t>(bytes, 1));
    m_lengths = std::make_unique_for_overwrite<SQLLEN[]>(std::max<std::size_t>(m_widths.size() * m_rows, 1));
    for (std::size_t c = 0; c < m_widths.size(); ++c) {
      const SQLRETURN rc = SQLBindCol(statement, static_cast<SQLUSMALLINT>(c + 1), SQL_C_CHAR,
                                      m_values.get() + m_offsets[c], m_widths[c], &m_lengths[c * m_rows]);
      if (Succeeded(rc)) continue;
      const std::string diagnostics = Diagnostics(SQL_HANDLE_STMT, statement, connectionLost);
      SQLFreeStmt(statement, SQL_UNBIND);
      Clear();
      throw CDbError("binding a column: " + diagnostics);
    }
  }
  void Clear() {
    m_widths.clear();
    m_offsets.clear();
    m_values.reset();
    m_lengths.reset();
    m_rows = 0;
  }
  std::size_t Count() const { return m_widths.size(); }
  SQLULEN Rows() const { return m_rows; }

  // False when the value did not fit in its buffer (or the driver did not tell its length).
  bool Fits(std::size_t column, SQLULEN row) const {
    const SQLLEN length = Length(column, row);
    return length != SQL_NO_TOTAL && length < m_widths[column];
  }
  bool IsNull(std::size_t column, SQLULEN row) const { return Length(column, row) == SQL_NULL_DATA; }
  std::string_view Text(std::size_t column, SQLULEN row) const {
    return {m_values.get() + m_offsets[column] + row * m_widths[column], static_cast<std::size_t>(Length(column, row))};
  }

 private:
  SQLLEN Length(std::size_t column, SQLULEN row) const { return m_lengths[column * m_rows + row]; }

  std::vector<SQLLEN> m_widths;
  std::vector<std::size_t> m_offsets;
  std::unique_ptr<char[]> m_values;
  std::unique_ptr<SQLLEN[]> m_lengths;
  SQLULEN m_rows = 0;
};

struct StatementHandle {
  SQLHSTMT handle = SQL_NULL_HSTMT;
  ~StatementHandle() {
    if (handle != SQL_NULL_HSTMT) SQLFreeHandle(SQL_HANDLE_STMT, handle);
  }
};

}  // namespace

std::size_t WritePostgresDoubleText(double value, char* text) {
  return static_cast<std::size_t>(std::to_chars(text, text + kPostgresDoubleTextSize, value).ptr - text);
}

// ---------------------------------------------------------------- database

struct CDatabase::Impl {
  SQLHENV env = SQL_NULL_HENV;
  SQLHDBC dbc = SQL_NULL_HDBC;
  bool connected = false;
  bool inTransaction = false;
  // The transaction was begun for the program but not yet on the server
  // (BeginTransAtFirstWrite): autocommit is still on.
  bool awaitsFirstWrite = false;
  bool postgres = false;
  bool sqlite = false;
  // The session's texts are converted between GBK and the server's encoding.
  bool convertsText = false;
  bool lost = false;
  FetchMode fetchMode = FetchMode::ValueByValue;
  unsigned loginTimeout = 10;
  CStatementRollback statementRollback;  // PostgreSQL only
  // Changes with every close, so that a recordset never frees a statement
  // that the disconnect already freed.
  unsigned generation = 0;

  void Check(SQLRETURN rc, SQLSMALLINT handleType, SQLHANDLE handle, std::string_view what) {
    ::Check(rc, handleType, handle, what, &lost);
  }

  SQLHSTMT NewStatement() {
    if (!connected) throw CDbError("data source not open");
    SQLHSTMT statement = SQL_NULL_HSTMT;
    Check(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &statement), SQL_HANDLE_DBC, dbc, "statement handle");
    return statement;
  }

  // A statement of the program's prepared on the source (the rules of
  // ExecuteSQL applied), its cursor read-only when it reads.
  SQLHSTMT Prepare(const std::string& sql, bool reads) {
    const std::string text = OdbcStatementText(sql);
    StatementHandle statement{NewStatement()};
    if (reads) SetReadOnlyCursor(statement.handle);
    Check(SQLPrepare(statement.handle, (SQLCHAR*)text.c_str(), static_cast<SQLINTEGER>(text.size())), SQL_HANDLE_STMT,
          statement.handle, "statement refused");
    return std::exchange(statement.handle, SQLHSTMT{SQL_NULL_HSTMT});
  }

  void Run(const std::string& sql, const std::vector<CDbValue>& values = {}) {
    StatementHandle statement{NewStatement()};
    SQLRETURN rc = ExecuteWithValues(statement.handle, sql, values, postgres);
    if (rc != SQL_NO_DATA) Check(rc, SQL_HANDLE_STMT, statement.handle, "statement failed");
  }

  // The statement's own error is the one that reaches the caller: an undo
  // that fails leaves the transaction refusing, and its commit fails.
  void UndoFailedStatement() noexcept {
    const CStatementRollback::Undo undo = statementRollback.Failed();
    try {
      if (undo.kind == CStatementRollback::Undo::Kind::kToSavepoint) Run(undo.text);
      else if (undo.kind == CStatementRollback::Undo::Kind::kTransaction)
        Check(SQLEndTran(SQL_HANDLE_DBC, dbc, SQL_ROLLBACK), SQL_HANDLE_DBC, dbc, "rollback failed");
      else return;
      statementRollback.Undone();
    } catch (...) {
    }
  }

  class StatementRun;

  void SetAutocommit(bool on) {
    Check(SQLSetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT, (SQLPOINTER)(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), 0),
          SQL_HANDLE_DBC, dbc, "autocommit");
  }

  // The driver sends BEGIN before the next statement.
  void BeginOnServer() {
    SetAutocommit(false);
    awaitsFirstWrite = false;
  }

  // A failure's diagnostics are read before the autocommit call replaces them.
  // A commit that fails may leave the transaction open in the driver (SQLite
  // keeps it when a deferred constraint fails): it is rolled back, or its
  // writes would be committed later with someone else's.
  void EndTransaction(SQLSMALLINT completion) {
    inTransaction = false;
    statementRollback.End();
    if (std::exchange(awaitsFirstWrite, false)) return;  // nothing reached the server
    SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, dbc, completion);
    try {
      Check(rc, SQL_HANDLE_DBC, dbc, completion == SQL_COMMIT ? "commit failed" : "rollback failed");
    } catch (const CDbError&) {
      if (completion == SQL_COMMIT) SQLEndTran(SQL_HANDLE_DBC, dbc, SQL_ROLLBACK);
      SQLSetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT, (SQLPOINTER)SQL_AUTOCOMMIT_ON, 0);
      throw;
    }
    SetAutocommit(true);
  }
};

// One statement's run under the layer's statement-level rollback
// (platform/StatementRollback.h) on PostgreSQL, for the length of a scope: a
// scope left by an exception undoes the statement. Elsewhere the statement
// runs as it stands.
class CDatabase::Impl::StatementRun {
 public:
  // direct: ExecuteSQL or CRecordset::Open, sql their text; else a prepared
  // statement. A read before a transaction's first write runs alone: its
  // failure leaves nothing to undo.
  enum class Kind { kMayWrite, kReads };
  StatementRun(Impl& impl, std::string_view sql, bool direct, Kind kind = Kind::kMayWrite)
      : m_impl(impl), m_exceptions(std::uncaught_exceptions()) {
    if (!impl.postgres || (impl.awaitsFirstWrite && kind == Kind::kReads)) {
      m_text = sql;
      return;
    }
    CStatementRollback::Plan plan = impl.statementRollback.Start(sql, direct);
    try {
      if (impl.awaitsFirstWrite) BeginOnServerFor(plan);
      if (!plan.before.empty()) impl.Run(plan.before);
      if (plan.action == CStatementRollback::Plan::Action::kRollBackTransaction)
        impl.Check(SQLEndTran(SQL_HANDLE_DBC, impl.dbc, SQL_ROLLBACK), SQL_HANDLE_DBC, impl.dbc, "rollback failed");
    } catch (const CDbError&) {
      impl.statementRollback.BeforeFailed();
      throw;
    }
    m_text = std::move(plan.statement);
    m_bSends = plan.action == CStatementRollback::Plan::Action::kSend;
    m_bWatching = true;
  }
  ~StatementRun() {
    if (!m_bWatching) return;
    if (std::uncaught_exceptions() > m_exceptions) m_impl.UndoFailedStatement();
    else m_impl.statementRollback.Succeeded();
  }
  StatementRun(const StatementRun&) = delete;
  StatementRun& operator=(const StatementRun&) = delete;

  // The text to send for a direct statement.
  const std::string& Text() const { return m_text; }
  // False for a savepoint command that the server need not see (the layer
  // did what it stands for, if anything).
  bool Sends() const { return m_bSends; }

 private:
  // Before the transaction's first statement on the server: one that sends
  // anything begins it there; a rollback of the whole transaction has
  // nothing to undo.
  void BeginOnServerFor(CStatementRollback::Plan& plan) {
    if (plan.action == CStatementRollback::Plan::Action::kRollBackTransaction)
      plan.action = CStatementRollback::Plan::Action::kSkip;
    else if (plan.action == CStatementRollback::Plan::Action::kSend || !plan.before.empty()) m_impl.BeginOnServer();
  }

  Impl& m_impl;
  int m_exceptions;
  std::string m_text;
  bool m_bSends = true;
  bool m_bWatching = false;
};

CDatabase::CDatabase() : m_pImpl(new Impl) {}

CDatabase::~CDatabase() {
  Close();
  delete m_pImpl;
}

void CDatabase::Open(const std::string& dataSource, const std::string& user, const std::string& password) {
  Close();
  Impl& impl = *m_pImpl;
  if (!Succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &impl.env))) throw CDbError("ODBC environment");
  SQLSetEnvAttr(impl.env, SQL_ATTR_ODBC_VERSION, (SQLPOINTER)SQL_OV_ODBC3, 0);
  Check(SQLAllocHandle(SQL_HANDLE_DBC, impl.env, &impl.dbc), SQL_HANDLE_ENV, impl.env, "ODBC connection handle");
  // Without it a server that takes the connection but never answers would
  // hold the caller (a set's connect thread, a tool) for good.
  SQLSetConnectAttr(impl.dbc, SQL_ATTR_LOGIN_TIMEOUT, (SQLPOINTER)(SQLULEN)impl.loginTimeout, 0);
  // Drivers look the data source name up as written, so it cannot be quoted;
  // one that would add attributes is refused instead.
  if (dataSource.find_first_of(";{}") != std::string::npos) throw CDbError("invalid data source name " + dataSource);
  std::string connect = "DSN=" + dataSource + ";UID=" + UserValue(user) + ";PWD=" + BraceQuoted(password) + ";" +
                        kNoDriverRollback + DeadPeerAttribute(dataSource);
  SQLCHAR completed[1024];
  SQLSMALLINT completedLength = 0;
  SQLRETURN rc =
      SQLDriverConnect(impl.dbc, nullptr, (SQLCHAR*)connect.c_str(), static_cast<SQLSMALLINT>(connect.size()),
                       completed, sizeof completed, &completedLength, SQL_DRIVER_NOPROMPT);
  // The error names the data source, never the connect string with its password.
  if (!Succeeded(rc)) throw CDbError("cannot connect to " + dataSource + ": " + Diagnostics(SQL_HANDLE_DBC, impl.dbc));
  impl.connected = true;

  SQLCHAR dbms[128] = {0};
  SQLSMALLINT dbmsLength = 0;
  SQLGetInfo(impl.dbc, SQL_DBMS_NAME, dbms, sizeof dbms, &dbmsLength);
  impl.postgres = std::string(reinterpret_cast<char*>(dbms)).find("PostgreSQL") != std::string::npos;
  impl.sqlite = std::string(reinterpret_cast<char*>(dbms)).find("SQLite") != std::string::npos;
  SQLUINTEGER getDataExtensions = 0;
  if (Succeeded(SQLGetInfo(impl.dbc, SQL_GETDATA_EXTENSIONS, &getDataExtensions, sizeof getDataExtensions, nullptr)))
    impl.fetchMode = FetchModeOf(getDataExtensions);
  if (impl.postgres) {
    // Text is GBK bytes throughout; literals are written with doubled quotes
    // only. A SQL_ASCII database keeps bytes as they come, so its sessions
    // convert nothing and every GBK code is stored unchanged (the server
    // refuses any byte above 0x7F from a GBK session there). Other databases
    // convert from GBK, which refuses the codes without a Unicode mapping.
    // A session without its settings would garble text: it is not kept.
    try {
      CRecordset encoding(this);
      encoding.Open(
          "SELECT set_config('client_encoding', CASE current_setting('server_encoding') "
          "WHEN 'SQL_ASCII' THEN 'SQL_ASCII' ELSE 'GBK' END, false)");
      std::string chosen;
      encoding.GetFieldText(0, chosen);
      impl.convertsText = chosen != "SQL_ASCII";
      impl.Run("SET standard_conforming_strings TO on");
      CRecordset bounds(this);
      bounds.Open(SessionBoundsSql());
    } catch (const CDbError&) {
      Close();
      throw;
    }
    try {
      CRecordset check(this);
      check.Open(ConnectionCheckSql());
    } catch (const CDbError&) {
      // Refused where the server cannot look at its connections: the session
      // serves without the look, as on a server that lacks the setting.
    }
  }
}

void CDatabase::Close() {
  Impl& impl = *m_pImpl;
  if (impl.connected) {
    if (impl.inTransaction) SQLEndTran(SQL_HANDLE_DBC, impl.dbc, SQL_ROLLBACK);
    SQLDisconnect(impl.dbc);
  }
  if (impl.dbc != SQL_NULL_HDBC) SQLFreeHandle(SQL_HANDLE_DBC, impl.dbc);
  if (impl.env != SQL_NULL_HENV) SQLFreeHandle(SQL_HANDLE_ENV, impl.env);
  impl.dbc = SQL_NULL_HDBC;
  impl.env = SQL_NULL_HENV;
  impl.connected = false;
  impl.inTransaction = false;
  impl.awaitsFirstWrite = false;
  impl.statementRollback.End();
  impl.postgres = false;
  impl.sqlite = false;
  impl.lost = false;
  impl.fetchMode = FetchMode::ValueByValue;
  ++impl.generation;
}

bool CDatabase::IsOpen() const { return m_pImpl->connected; }
bool CDatabase::IsPostgres() const { return m_pImpl->postgres; }

bool CDatabase::IsSqlite() const { return m_pImpl->sqlite; }
bool CDatabase::ConvertsText() const { return m_pImpl->convertsText; }
void CDatabase::SetLoginTimeout(unsigned seconds) { m_pImpl->loginTimeout = seconds; }
bool CDatabase::ConnectionLost() const { return m_pImpl->lost; }
void* CDatabase::Handle() const { return m_pImpl->dbc; }

void CDatabase::ExecuteSQL(std::string_view sql) {
  Impl::StatementRun run(*m_pImpl, OdbcStatementText(sql), true);
  if (run.Sends()) m_pImpl->Run(run.Text());
}

void CDatabase::ExecuteSQL(const CBoundSql& statement) {
  Impl::StatementRun run(*m_pImpl, OdbcStatementText(statement.text), true);
  if (run.Sends()) m_pImpl->Run(run.Text(), statement.values);
}

void CDatabase::BeginTrans() {
  if (!m_pImpl->connected) throw CDbError("data source not open");
  if (m_pImpl->inTransaction) throw CDbError("a transaction is already open");
  m_pImpl->SetAutocommit(false);
  m_pImpl->inTransaction = true;
  m_pImpl->statementRollback.Begin();
}

void CDatabase::BeginTransAtFirstWrite() {
  if (!m_pImpl->postgres) return BeginTrans();
  if (!m_pImpl->connected) throw CDbError("data source not open");
  if (m_pImpl->inTransaction) throw CDbError("a transaction is already open");
  m_pImpl->inTransaction = true;
  m_pImpl->awaitsFirstWrite = true;
  m_pImpl->statementRollback.Begin();
}

bool CDatabase::AwaitsFirstWrite() const { return m_pImpl->awaitsFirstWrite; }

// PostgreSQL answers the commit of a transaction that a failed statement
// left refusing with a rollback, and no error: the layer reports it.
void CDatabase::CommitTrans() {
  if (!m_pImpl->inTransaction) throw CDbError("no transaction to commit");
  if (m_pImpl->statementRollback.Aborted()) {
    m_pImpl->EndTransaction(SQL_ROLLBACK);
    throw CDbError("commit failed: a statement of the transaction failed and was not undone; rolled back");
  }
  m_pImpl->EndTransaction(SQL_COMMIT);
}

void CDatabase::Rollback() {
  if (!m_pImpl->inTransaction) return;
  m_pImpl->EndTransaction(SQL_ROLLBACK);
}

void CDatabase::BeginSurvivedFailures() { m_pImpl->statementRollback.SurviveFailures(true); }
void CDatabase::EndSurvivedFailures() { m_pImpl->statementRollback.SurviveFailures(false); }

bool CDatabase::InTransaction() const { return m_pImpl->inTransaction; }

std::vector<std::string> CDatabase::TableNames() {
  StatementHandle statement{m_pImpl->NewStatement()};
  Impl::StatementRun run(*m_pImpl, {}, false);
  m_pImpl->Check(
      SQLTables(statement.handle, nullptr, 0, nullptr, 0, (SQLCHAR*)"%", SQL_NTS, (SQLCHAR*)"TABLE", SQL_NTS),
      SQL_HANDLE_STMT, statement.handle, "listing tables");
  std::vector<std::string> names;
  SQLCHAR name[256];
  SQLLEN length = 0;
  while (Succeeded(SQLFetch(statement.handle))) {
    if (Succeeded(SQLGetData(statement.handle, 3, SQL_C_CHAR, name, sizeof name, &length)) && length > 0) {
      names.emplace_back(reinterpret_cast<char*>(name));
    }
  }
  return names;
}

// ---------------------------------------------------------------- recordset

struct CRecordset::Impl {
  explicit Impl(CDatabase* owner) : database(owner) {}
  CDatabase* database;
  SQLHSTMT statement = SQL_NULL_HSTMT;
  unsigned generation = 0;
  bool eof = true;
  long fetched = 0;
  std::vector<std::string> names;
  FetchMode mode = FetchMode::ValueByValue;
  BoundColumns bound;
  // The rows of the block that the last fetch brought, and which of them is current.
  SQLULEN blockRows = 0, current = 0;
  std::vector<SQLUSMALLINT> rowStatus;
  std::string rowErrors;  // what the driver told of the block's failed rows
  // The current row's values that SQLGetData read (all of them when nothing is bound).
  std::vector<std::optional<std::string>> readValues;

  bool* Lost() const { return &database->m_pImpl->lost; }
  void Check(SQLRETURN rc, std::string_view what) { ::Check(rc, SQL_HANDLE_STMT, statement, what, Lost()); }

  void RequireOpen() const {
    if (statement == SQL_NULL_HSTMT) throw CDbError("recordset not open");
  }

  bool ReadsByGetData(std::size_t column) const {
    return mode == FetchMode::ValueByValue || !bound.Fits(column, current);
  }

  void StartReading(const std::vector<ResultColumn>& columns) {
    mode = database->m_pImpl->fetchMode;
    readValues.assign(columns.size(), std::nullopt);
    if (mode == FetchMode::ValueByValue) return;
    bound.Bind(statement, columns, mode == FetchMode::BoundBlocks ? kMostBlockRows : 1, Lost());
    rowStatus.assign(bound.Rows(), SQL_ROW_NOROW);
    Check(SQLSetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE, (SQLPOINTER)bound.Rows(), 0), "block of rows");
    Check(SQLSetStmtAttr(statement, SQL_ATTR_ROWS_FETCHED_PTR, &blockRows, 0), "block of rows");
    Check(SQLSetStmtAttr(statement, SQL_ATTR_ROW_STATUS_PTR, rowStatus.data(), 0), "block of rows");
  }

  // To the next row: the next of the block, or the first of the next block.
  void Fetch() {
    if (mode != FetchMode::ValueByValue && current + 1 < blockRows) {
      ++current;
      return TakeRow();
    }
    SQLRETURN rc = SQLFetch(statement);
    if (rc != SQL_NO_DATA) Check(rc, "fetching a row");
    if (mode == FetchMode::ValueByValue) blockRows = rc == SQL_NO_DATA ? 0 : 1;
    current = 0;
    if (rc == SQL_NO_DATA || blockRows == 0) {
      eof = true;
      blockRows = 0;
      return;
    }
    rowErrors.clear();
    if (rc == SQL_SUCCESS_WITH_INFO && mode != FetchMode::ValueByValue &&
        std::find(rowStatus.begin(), rowStatus.begin() + blockRows, SQL_ROW_ERROR) != rowStatus.begin() + blockRows)
      rowErrors = Diagnostics(SQL_HANDLE_STMT, statement, Lost());
    TakeRow();
  }

  // Makes the current row of the block the recordset's, reading the values that need SQLGetData.
  void TakeRow() {
    if (mode != FetchMode::ValueByValue && rowStatus[current] == SQL_ROW_ERROR)
      throw CDbError("fetching a row: " + rowErrors);
    bool positioned = mode != FetchMode::BoundBlocks;
    for (std::size_t c = 0; c < names.size(); ++c) {
      if (!ReadsByGetData(c)) continue;
      if (!positioned) {
        Check(SQLSetPos(statement, static_cast<SQLSETPOSIROW>(current + 1), SQL_POSITION, SQL_LOCK_NO_CHANGE),
              "reading a value");
        positioned = true;
      }
      readValues[c] = ReadColumnText(statement, static_cast<SQLUSMALLINT>(c + 1), Lost());
    }
    eof = false;
    ++fetched;
  }

  // handleLive: false when the connection closed since the open, which freed the statement.
  void Free(bool handleLive) {
    if (statement != SQL_NULL_HSTMT && handleLive) SQLFreeHandle(SQL_HANDLE_STMT, statement);
    statement = SQL_NULL_HSTMT;
    eof = true;
    fetched = 0;
    names.clear();
    bound.Clear();
    blockRows = current = 0;
    rowStatus.clear();
    rowErrors.clear();
    readValues.clear();
  }
};

CRecordset::CRecordset(CDatabase* database) : m_pImpl(new Impl(database)) {}

CRecordset::~CRecordset() {
  Close();
  delete m_pImpl;
}

void CRecordset::Open(std::string_view sql) { Open(CBoundSql{std::string(sql), {}}); }

void CRecordset::Open(const CBoundSql& bound) {
  Close();
  Impl& impl = *m_pImpl;
  std::string text = OdbcStatementText(bound.text);
  impl.statement = impl.database->m_pImpl->NewStatement();
  impl.generation = impl.database->m_pImpl->generation;
  try {
    SetReadOnlyCursor(impl.statement);
    CDatabase::Impl::StatementRun run(*impl.database->m_pImpl, text, true);
    if (!run.Sends()) return;  // a savepoint command that needed no round trip: no result
    SQLRETURN rc = ExecuteWithValues(impl.statement, run.Text(), bound.values, impl.database->m_pImpl->postgres);
    if (rc != SQL_NO_DATA) impl.Check(rc, "statement failed");
    const std::vector<ResultColumn> columns = DescribeResult(impl.statement, impl.Lost());
    for (const ResultColumn& column : columns) impl.names.push_back(column.name);
    if (!impl.names.empty()) {
      impl.StartReading(columns);
      impl.Fetch();
    }
  } catch (...) {
    impl.Free(true);
    throw;
  }
}

void CRecordset::Close() {
  m_pImpl->Free(m_pImpl->database->IsOpen() && m_pImpl->generation == m_pImpl->database->m_pImpl->generation);
}
bool CRecordset::IsOpen() const { return m_pImpl->statement != SQL_NULL_HSTMT; }

bool CRecordset::IsEOF() const {
  m_pImpl->RequireOpen();
  return m_pImpl->eof;
}

void CRecordset::MoveNext() {
  m_pImpl->RequireOpen();
  if (m_pImpl->eof) throw CDbError("no current record");
  m_pImpl->Fetch();
}

long CRecordset::GetRecordCount() const {
  m_pImpl->RequireOpen();
  return m_pImpl->fetched;
}

int CRecordset::GetODBCFieldCount() const {
  m_pImpl->RequireOpen();
  return static_cast<int>(m_pImpl->names.size());
}

std::string CRecordset::GetColumnName(int position) const {
  m_pImpl->RequireOpen();
  if (position < 0 || position >= static_cast<int>(m_pImpl->names.size())) throw CDbError("column out of range");
  return m_pImpl->names[position];
}

bool CRecordset::GetFieldText(int position, std::string& text) const {
  const Impl& impl = *m_pImpl;
  impl.RequireOpen();
  if (impl.eof) throw CDbError("no current record");
  if (position < 0 || position >= static_cast<int>(impl.names.size())) throw CDbError("column out of range");
  const auto column = static_cast<std::size_t>(position);
  if (impl.ReadsByGetData(column)) {
    const std::optional<std::string>& value = impl.readValues[column];
    text = value.value_or(std::string());
    return value.has_value();
  }
  if (impl.bound.IsNull(column, impl.current)) {
    text.clear();
    return false;
  }
  text.assign(impl.bound.Text(column, impl.current));
  return true;
}

// ---------------------------------------------------------------- prepared read

struct COdbcPreparedRead::Impl {
  CDatabase* database;
  SQLHSTMT statement = SQL_NULL_HSTMT;
  unsigned generation = 0;
  CDatabase::Impl::StatementRun::Kind kind;
  int columns = 0;
  // The result's columns bound once, for one row, where the driver reads a
  // long value of a bound column by SQLGetData; bound again when the result
  // comes with another number of columns.
  BoundColumns bound;

  bool* Lost() const { return &database->m_pImpl->lost; }
  bool Live() const { return database->IsOpen() && generation == database->m_pImpl->generation; }

  void BindResult() {
    if (database->m_pImpl->fetchMode == FetchMode::ValueByValue || bound.Count() == static_cast<std::size_t>(columns))
      return;
    const std::vector<ResultColumn> described = DescribeResult(statement, Lost());
    SQLFreeStmt(statement, SQL_UNBIND);
    bound.Bind(statement, described, 1, Lost());
  }
};

COdbcPreparedRead::COdbcPreparedRead(CDatabase* database, const std::string& sql, Kind kind)
    : m_pImpl(new Impl{database,
                       database->m_pImpl->Prepare(sql, true),
                       database->m_pImpl->generation,
                       kind == Kind::kReads ? CDatabase::Impl::StatementRun::Kind::kReads
                                            : CDatabase::Impl::StatementRun::Kind::kMayWrite,
                       0,
                       {}}) {}

// A statement of a connection that closed since was freed with it.
COdbcPreparedRead::~COdbcPreparedRead() {
  if (m_pImpl->Live()) SQLFreeHandle(SQL_HANDLE_STMT, m_pImpl->statement);
  delete m_pImpl;
}

bool COdbcPreparedRead::BelongsTo(const CDatabase& database) const {
  return &database == m_pImpl->database && m_pImpl->Live();
}

bool COdbcPreparedRead::ReadFirstRow(const std::vector<CDbValue>& values) {
  Impl& impl = *m_pImpl;
  if (!impl.Live()) throw CDbError("the prepared statement's connection was closed");
  CDatabase::Impl::StatementRun run(*impl.database->m_pImpl, {}, false, impl.kind);
  try {
    BoundValues bound;
    BindValues(impl.statement, values, bound, impl.database->IsPostgres());
    SQLRETURN rc = SQLExecute(impl.statement);
    if (rc != SQL_NO_DATA) Check(rc, SQL_HANDLE_STMT, impl.statement, "statement failed", impl.Lost());
    SQLSMALLINT count = 0;
    Check(SQLNumResultCols(impl.statement, &count), SQL_HANDLE_STMT, impl.statement, "result columns", impl.Lost());
    impl.columns = count;
    if (count > 0) {
      impl.BindResult();
      rc = SQLFetch(impl.statement);
      if (rc != SQL_NO_DATA) {
        Check(rc, SQL_HANDLE_STMT, impl.statement, "fetching a row", impl.Lost());
        return true;
      }
    }
  } catch (...) {
    EndRead();
    throw;
  }
  EndRead();
  return false;
}

bool COdbcPreparedRead::ReadNextRow() {
  Impl& impl = *m_pImpl;
  if (!impl.Live()) throw CDbError("the prepared statement's connection was closed");
  const SQLRETURN rc = SQLFetch(impl.statement);
  if (rc == SQL_NO_DATA) return false;
  Check(rc, SQL_HANDLE_STMT, impl.statement, "fetching a row", impl.Lost());
  return true;
}

void COdbcPreparedRead::EndRead() {
  if (m_pImpl->Live()) SQLFreeStmt(m_pImpl->statement, SQL_CLOSE);
}

int COdbcPreparedRead::ColumnCount() const { return m_pImpl->columns; }

std::vector<std::string> COdbcPreparedRead::ColumnNames() const {
  return ResultNames(m_pImpl->statement, m_pImpl->Lost());
}

void COdbcPreparedRead::ReadRowTexts(std::vector<std::string>& texts) const {
  const Impl& impl = *m_pImpl;
  const std::size_t count = std::min(texts.size(), static_cast<std::size_t>(impl.columns));
  for (std::size_t i = 0; i < count; ++i) {
    if (i < impl.bound.Count() && impl.bound.Fits(i, 0)) {
      if (impl.bound.IsNull(i, 0)) texts[i].clear();
      else texts[i].assign(impl.bound.Text(i, 0));
    } else {
      texts[i] = ReadColumnText(impl.statement, static_cast<SQLUSMALLINT>(i + 1), impl.Lost()).value_or("");
    }
  }
}

// ---------------------------------------------------------------- prepared write

struct COdbcPreparedWrite::Impl {
  CDatabase* database;
  SQLHSTMT statement = SQL_NULL_HSTMT;
  unsigned generation = 0;

  bool* Lost() const { return &database->m_pImpl->lost; }
  bool Live() const { return database->IsOpen() && generation == database->m_pImpl->generation; }
  void RequireLive() const {
    if (!Live()) throw CDbError("the prepared statement's connection was closed");
  }
  void Check(SQLRETURN rc, std::string_view what) const {
    if (rc != SQL_NO_DATA) ::Check(rc, SQL_HANDLE_STMT, statement, what, Lost());
  }
};

COdbcPreparedWrite::COdbcPreparedWrite(CDatabase* database, const std::string& sql)
    : m_pImpl(new Impl{database, database->m_pImpl->Prepare(sql, false), database->m_pImpl->generation}) {}

COdbcPreparedWrite::~COdbcPreparedWrite() {
  if (m_pImpl->Live()) SQLFreeHandle(SQL_HANDLE_STMT, m_pImpl->statement);
  delete m_pImpl;
}

bool COdbcPreparedWrite::BelongsTo(const CDatabase& database) const {
  return &database == m_pImpl->database && m_pImpl->Live();
}

long COdbcPreparedWrite::Execute(const std::vector<CDbValue>& values) {
  Impl& impl = *m_pImpl;
  impl.RequireLive();
  CDatabase::Impl::StatementRun run(*impl.database->m_pImpl, {}, false);
  BoundValues bound;
  BindValues(impl.statement, values, bound, impl.database->IsPostgres());
  const SQLRETURN rc = SQLExecute(impl.statement);
  impl.Check(rc, "statement failed");
  SQLLEN changed = 0;
  if (rc != SQL_NO_DATA) impl.Check(SQLRowCount(impl.statement, &changed), "rows changed");
  SQLFreeStmt(impl.statement, SQL_CLOSE);
  return static_cast<long>(changed);
}
