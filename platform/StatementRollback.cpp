#include "platform/StatementRollback.h"

#include <algorithm>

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
    // A savepoint of the program's must not open inside the layer's, which
    // the next release of the layer's would release with it.
    if (m_command->verb == SavepointCommand::Verb::kSavepoint && m_bHeld) {
      plan.statement = Release(kName) + ";" + plan.statement;
      m_bHeld = false;
    }
    return plan;
  }
  if ((!direct || m_nSurviving == 0) && !m_programSavepoints.empty()) {
    m_current = Current::kUnguarded;
    m_clean = Clean::kNo;
    return plan;
  }
  m_current = Current::kGuarded;
  if (m_clean != Clean::kNo) return plan;
  plan.before = m_bHeld ? Release(kName) + ";" + Savepoint(kName) : Savepoint(kName);
  m_bHeld = true;
  m_clean = Clean::kSavepoint;
  m_cleanSavepoint = kName;
  return plan;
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
// a release of one or a rollback to one ends it as well.
void CStatementRollback::Apply(const SavepointCommand& command) {
  auto last = std::find(m_programSavepoints.rbegin(), m_programSavepoints.rend(), command.name);
  switch (command.verb) {
    case SavepointCommand::Verb::kSavepoint:
      m_programSavepoints.push_back(command.name);
      m_clean = Clean::kSavepoint;
      m_cleanSavepoint = command.name;
      break;
    case SavepointCommand::Verb::kRelease:
      if (last != m_programSavepoints.rend())
        m_programSavepoints.erase(std::next(last).base(), m_programSavepoints.end());
      m_bHeld = false;
      m_clean = Clean::kNo;
      break;
    case SavepointCommand::Verb::kRollbackTo:
      if (last != m_programSavepoints.rend()) m_programSavepoints.erase(last.base(), m_programSavepoints.end());
      m_bHeld = false;
      m_clean = Clean::kSavepoint;
      m_cleanSavepoint = command.name;
      m_bAborted = false;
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
