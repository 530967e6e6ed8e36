#pragma once
// Statement-level rollback on a PostgreSQL connection, done by the layer
// instead of the driver (CDatabase connects with the driver's own turned
// off). Inside a transaction a failed statement leaves PostgreSQL refusing
// every later one until the transaction is rolled back to a savepoint or
// whole; the driver took a savepoint before every statement for that, one
// round trip each. The layer takes one only where a failure may be survived:
//  - before any statement while no savepoint of the program's own is open: a
//    read or selection between the requests of a pass, whose failure fails
//    that read alone;
//  - inside a savepoint of the program's (a request's), before a statement
//    that the program runs directly (ExecuteSQL, CRecordset::Open) while its
//    caller survives failures (SurviveFailures): it catches the error and
//    goes on in the same request.
// Any other statement inside a savepoint of the program's goes without: its
// failure fails the request, whose savepoint is rolled back.
// Like the driver, the layer releases its savepoint lazily, in the round trip
// that takes the next one, and takes none where nothing has run since the
// transaction or a savepoint began: a failure there is undone to that point.
// The program's savepoints cost no round trip of their own where that changes
// nothing the server does:
//  - one taken where nothing has run since the transaction began stands for
//    the transaction's start and is not sent: a rollback to it rolls the
//    transaction back (it held nothing before the savepoint), its release
//    sends nothing;
//  - the release of one that was sent waits for the next statement and goes
//    in its round trip, or goes with the transaction's end (a commit releases
//    every savepoint, a rollback undoes them). A transaction that a failed
//    statement left refusing gets the release at once, which fails as before.
// This class only decides what to send; CDatabase sends it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A savepoint command of the program's: SAVEPOINT, RELEASE [SAVEPOINT],
// ROLLBACK [WORK | TRANSACTION] TO [SAVEPOINT], and the savepoint's name.
struct SavepointCommand {
  enum class Verb { kSavepoint, kRelease, kRollbackTo };
  Verb verb;
  std::string name;  // as PostgreSQL folds it: lower case
};
std::optional<SavepointCommand> ParseSavepointCommand(std::string_view sql);

class CStatementRollback {
 public:
  static constexpr std::string_view kName = "tally_statement";

  // What to send for a statement: before it, a text of its own (none when
  // empty), then the statement's text, which a savepoint command may carry
  // releases in. A savepoint command of the program's may need nothing sent
  // (kSkip) or stand for a rollback of the whole transaction.
  struct Plan {
    enum class Action { kSend, kSkip, kRollBackTransaction };
    std::string before;
    std::string statement;
    Action action = Action::kSend;
  };
  // How a failed statement is undone.
  struct Undo {
    enum class Kind { kNone, kToSavepoint, kTransaction };
    Kind kind = Kind::kNone;
    std::string text;  // for kToSavepoint
  };

  void Begin();  // a transaction began
  void End();    // it ended: committed, rolled back, or the connection closed

  // A statement is about to run; direct: by ExecuteSQL or CRecordset::Open
  // (sql is then its text), else a prepared one.
  Plan Start(std::string_view sql, bool direct);
  // Plan::before failed: the statement does not run.
  void BeforeFailed();
  void Succeeded();
  // The statement failed: how to undo it (then Undone), if it can be.
  Undo Failed();
  void Undone();

  // Between SurviveFailures(true) and SurviveFailures(false) (they nest) the
  // statements run directly keep the layer's savepoint inside a savepoint of
  // the program's too.
  void SurviveFailures(bool on) { m_nSurviving += on ? 1 : -1; }

  // A statement failed in the transaction and nothing undid it: PostgreSQL
  // would turn its commit into a rollback.
  bool Aborted() const { return m_bAborted; }

 private:
  enum class Clean { kNo, kTransaction, kSavepoint };
  enum class Current { kOutside, kGuarded, kUnguarded, kCommand };
  // A savepoint of the program's; one not sent stands for the transaction's
  // start (those come first).
  struct ProgramSavepoint {
    std::string name;
    bool sent;
  };
  using Savepoints = std::vector<ProgramSavepoint>;
  void PlanCommand(Plan& plan);
  void PlanRelease(Plan& plan, Savepoints::iterator released);
  std::string TakePendingRelease();
  Savepoints::iterator Newest(const std::string& name);
  void Apply(const SavepointCommand& command);

  bool m_bInTransaction = false;
  int m_nSurviving = 0;
  Savepoints m_programSavepoints;  // open, oldest first
  // Releases of the program's savepoints that the server has yet to get:
  // they go with the next statement.
  std::string m_pendingRelease;
  bool m_bCommandSent = false;  // the current savepoint command reaches the server
  bool m_bHeld = false;         // the layer's savepoint is open, newer than every one of the program's
  // Where nothing has run since: a failure there is undone to it.
  Clean m_clean = Clean::kNo;
  std::string m_cleanSavepoint;
  bool m_bAborted = false;
  Current m_current = Current::kOutside;
  std::optional<SavepointCommand> m_command;
};
