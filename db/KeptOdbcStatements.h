#pragma once
// Statements kept prepared on a connection under a key (their text, or what
// decides it), so that the server parses and plans each once. They are at
// most a bound in number: past it they are all dropped and prepared again as
// they come. One of a connection that was opened again since is prepared
// anew; its user drops one that fails, to be prepared anew on its next use.
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Odbc.h"

template <class Statement>
class CKeptOdbcStatements {
 public:
  explicit CKeptOdbcStatements(std::size_t most) : m_most(most) {}

  // The statement kept under key for this connection, made by make() when
  // none is. A cursor that reads a kept statement holds it too.
  template <class Make>
  std::shared_ptr<Statement>& Kept(CDatabase& database, const std::string& key, Make&& make) {
    if (m_kept.size() >= m_most && !m_kept.contains(key)) m_kept.clear();
    std::shared_ptr<Statement>& statement = m_kept[key];
    if (statement == nullptr || !statement->BelongsTo(database)) {
      statement.reset();
      statement = make();
    }
    return statement;
  }

  void Drop(const std::string& key) { m_kept.erase(key); }
  void Forget() { m_kept.clear(); }

 private:
  std::size_t m_most;
  std::unordered_map<std::string, std::shared_ptr<Statement>> m_kept;
};

// Write statements kept so: one that fails is dropped.
class CKeptOdbcWrites {
 public:
  explicit CKeptOdbcWrites(std::size_t most) : m_kept(most) {}

  // Runs the statement kept under key with values, prepared from makeSql()
  // when none is kept for this connection.
  template <class MakeSql>
  void Execute(CDatabase& database, const std::string& key, MakeSql&& makeSql, const std::vector<CDbValue>& values) {
    try {
      m_kept.Kept(database, key, [&] { return std::make_shared<COdbcPreparedWrite>(&database, makeSql()); })
          ->Execute(values);
    } catch (...) {
      m_kept.Drop(key);
      throw;
    }
  }

  void Forget() { m_kept.Forget(); }

 private:
  CKeptOdbcStatements<COdbcPreparedWrite> m_kept;
};
