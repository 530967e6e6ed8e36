#pragma once
// Write statements kept prepared on a connection under a key (their text, or
// what decides it), so that the server parses and plans each once. They are
// at most a bound in number: past it they are all dropped and prepared again
// as they come. A statement that fails is dropped, to be prepared anew on
// its next use; one of a connection that was opened again since is too.
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Odbc.h"

class CKeptOdbcWrites {
 public:
  explicit CKeptOdbcWrites(std::size_t most) : m_most(most) {}

  // Runs the statement kept under key with values, prepared from makeSql()
  // when none is kept for this connection.
  template <class MakeSql>
  void Execute(CDatabase& database, const std::string& key, MakeSql&& makeSql, const std::vector<CDbValue>& values) {
    if (m_kept.size() >= m_most && !m_kept.contains(key)) m_kept.clear();
    std::unique_ptr<COdbcPreparedWrite>& statement = m_kept[key];
    try {
      if (statement == nullptr || !statement->BelongsTo(database)) {
        statement = std::make_unique<COdbcPreparedWrite>(&database, makeSql());
      }
      statement->Execute(values);
    } catch (...) {
      m_kept.erase(key);
      throw;
    }
  }

  void Forget() { m_kept.clear(); }

 private:
  std::size_t m_most;
  std::unordered_map<std::string, std::unique_ptr<COdbcPreparedWrite>> m_kept;
};
