#pragma once
// A statement of the program's own kept prepared on a database file's
// connection by its user (a read or a write run again and again), not by the
// connection's cache: what the kept reads and writes share.
#include <string>

#include "platform/Dao.h"

class CDaoKeptStatement {
 public:
  // Prepares sql (as written, no rewrite) on the database's open connection;
  // CDbError when it does not prepare.
  CDaoKeptStatement(const CDaoDatabase& database, const std::string& sql);
  ~CDaoKeptStatement();
  CDaoKeptStatement(const CDaoKeptStatement&) = delete;
  CDaoKeptStatement& operator=(const CDaoKeptStatement&) = delete;

  // False once the database was closed, or opened again (on this or another
  // file): the statement belongs to a connection that is no longer its own.
  bool BelongsTo(const CDaoDatabase& database) const;

 protected:
  sqlite3_stmt* const m_statement;
};
