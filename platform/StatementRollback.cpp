#include "platform/StatementRollback.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The words of a statement, split at blanks, a closing ";" dropped, in lower case.
std::vector<std::string> LowerWords(std::string_view sql) {
  while (!sql.empty() &&
         (sql.back() == ';' || sql.back() == ' ' || sql.back() == '\t' || sql.back() == '\r' || sql.back() == '\n')) {
    sql.remove_suffix(1);
  }
  std::vector<std::string> words;
  std::string word;
  for (char c : sql) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

bool PlainName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::string Savepoint(std::string_view name) { return "SAVEPOINT " + std::string(name); }
std::string Release(std::string_view name) { return "RELEASE SAVEPOINT " + std::string(name); }

// Two texts sent as one, either of them possibly empty.
std::string Joined(std::string first, const std::string& second) {
  if (!first.empty() && !second.empty()) first += ";";
  return first + second;
}

}  // namespace

std::optional<SavepointCommand> ParseSavepointCommand(std::string_view sql) {
  const std::vector<std::string> words = LowerWords(sql);
  std::size_t at = 0;
  auto next = [&](std::string_view word) {
    if (at < words.size() && words[at] == word) return ++at, true;
    return false;
  };
  SavepointCommand command{SavepointCommand::Verb::kSavepoint, {}};
  if (next("savepoint")) {
  } else if (next("release")) {
    command.verb = SavepointCommand::Verb::kRelease;
    next("savepoint");
  } else if (next("rollback")) {
    command.verb = SavepointCommand::Verb::kRollbackTo;
    if (!next("work")) next("transaction");
    if (!next("to")) return std::nullopt;
    next("savepoint");
  } else {
    return std::nullopt;
  }
  if (at + 1 != words.size() || !PlainName(words[at])) return std::nullopt;
  command.name = words[at];
  return command;
}

void CStatementRollback::Begin() {
  End();
  m_bInTransaction = true;
  m_clean = Clean::kTransaction;
}

void CStatementRollback::End() { *this = CStatementRollback(); }

CStatementRollback::Plan CStatementRollback::Start(std::string_view sql, bool direct) {
  Plan plan{{}, std::string(sql)};
  m_command.reset();
  if (!m_bInTransaction) {
    m_current = Current::kOutside;
    return plan;
  }
  if (direct && (m_command = ParseSavepointCommand(sql))) {
    m_current = Current::kCommand;
    PlanCommand(plan);
    return plan;
  }
  plan.before = TakePendingRelease();
  if ((!direct || m_nSurviving == 0) && !m_programSavepoints.empty()) {
    m_current = Current::kUnguarded;
    m_clean = Clean::kNo;
    return plan;
  }
  m_current = Current::kGuarded;
  if (m_clean != Clean::kNo) return plan;
  plan.before = Joined(plan.before, m_bHeld ? Release(kName) + ";" + Savepoint(kName) : Savepoint(kName));
  m_bHeld = true;
  m_clean = Clean::kSavepoint;
  m_cleanSavepoint = kName;
  return plan;
}

void CStatementRollback::PlanCommand(Plan& plan) {
  const SavepointCommand& command = *m_command;
  const auto named = Newest(command.name);
  const bool known = named != m_programSavepoints.end();
  m_bCommandSent = true;
  if (command.verb == SavepointCommand::Verb::kRelease && known) return PlanRelease(plan, named);
  if (command.verb == SavepointCommand::Verb::kRollbackTo && known && !named->sent) {
    m_pendingRelease.clear();  // the rollback ends every savepoint
    plan.action = Plan::Action::kRollBackTransaction;
    return;
  }
  if (command.verb == SavepointCommand::Verb::kSavepoint && m_clean == Clean::kTransaction && !m_bHeld &&
      m_pendingRelease.empty()) {
    m_bCommandSent = false;
    plan.action = Plan::Action::kSkip;
    return;
  }
  std::string releases = TakePendingRelease();
  // A savepoint of the program's must not open inside the layer's, which
  // the next release of the layer's would release with it.
  if (command.verb == SavepointCommand::Verb::kSavepoint && m_bHeld) {
    releases = Joined(releases, Release(kName));
    m_bHeld = false;
  }
  plan.statement = Joined(releases, plan.statement);
}

// Each sent savepoint from the newest down to the released one is released
// by name, newest first: a release ends the newest savepoint of its name.
void CStatementRollback::PlanRelease(Plan& plan, Savepoints::iterator released) {
  std::string releases;
  for (auto newer = m_programSavepoints.end(); newer != released;) {
    --newer;
    if (newer->sent) releases = Joined(releases, Release(newer->name));
  }
  if (releases.empty() || !m_bAborted) {
    m_pendingRelease = Joined(m_pendingRelease, releases);
    plan.action = Plan::Action::kSkip;
    return;
  }
  plan.statement = Joined(TakePendingRelease(), releases);
}

std::string CStatementRollback::TakePendingRelease() { return std::exchange(m_pendingRelease, {}); }

CStatementRollback::Savepoints::iterator CStatementRollback::Newest(const std::string& name) {
  auto newest = std::find_if(m_programSavepoints.rbegin(), m_programSavepoints.rend(),
                             [&](const ProgramSavepoint& savepoint) { return savepoint.name == name; });
  return newest == m_programSavepoints.rend() ? m_programSavepoints.end() : std::prev(newest.base());
}

void CStatementRollback::BeforeFailed() {
  m_bHeld = false;
  m_clean = Clean::kNo;
  m_bAborted = m_bInTransaction;
  m_current = Current::kOutside;
}

void CStatementRollback::Succeeded() {
  if (m_current == Current::kCommand) Apply(*m_command);
  else if (m_current != Current::kOutside) m_clean = Clean::kNo;
  m_current = Current::kOutside;
}

// The layer's savepoint is newer than every savepoint of the program's, so
// a release of one or a rollback to one ends it as well; one that was never
// sent ends nothing on the server but by a rollback, which ends the
// transaction's every savepoint.
void CStatementRollback::Apply(const SavepointCommand& command) {
  const auto named = Newest(command.name);
  const bool known = named != m_programSavepoints.end();
  switch (command.verb) {
    case SavepointCommand::Verb::kSavepoint:
      m_programSavepoints.push_back({command.name, m_bCommandSent});
      if (!m_bCommandSent) break;  // nothing has run since the transaction began, as before
      m_clean = Clean::kSavepoint;
      m_cleanSavepoint = command.name;
      break;
    case SavepointCommand::Verb::kRelease: {
      const bool sent = !known || std::any_of(named, m_programSavepoints.end(),
                                              [](const ProgramSavepoint& savepoint) { return savepoint.sent; });
      if (known) m_programSavepoints.erase(named, m_programSavepoints.end());
      if (!sent) break;
      m_bHeld = false;
      m_clean = Clean::kNo;
      break;
    }
    case SavepointCommand::Verb::kRollbackTo:
      if (known) m_programSavepoints.erase(std::next(named), m_programSavepoints.end());
      m_bHeld = false;
      m_bAborted = false;
      if (known && !named->sent) {
        m_clean = Clean::kTransaction;
        break;
      }
      m_clean = Clean::kSavepoint;
      m_cleanSavepoint = command.name;
      break;
  }
}

CStatementRollback::Undo CStatementRollback::Failed() {
  const Current current = m_current;
  m_current = Current::kOutside;
  if (current == Current::kOutside) return {};
  m_bAborted = true;
  if (current != Current::kGuarded) {
    m_clean = Clean::kNo;
    return {};
  }
  if (m_clean == Clean::kTransaction) return {Undo::Kind::kTransaction, {}};
  return {Undo::Kind::kToSavepoint, "ROLLBACK TO SAVEPOINT " + m_cleanSavepoint};
}

// The connection is as it was where nothing had run yet: m_clean stays.
void CStatementRollback::Undone() { m_bAborted = false; }
