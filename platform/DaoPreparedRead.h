#pragma once
// A query of the program's own kept prepared on a database file's connection
// and run again and again with other values bound: no statement text to
// build, parse or look up per read. It reads one row, the first of the
// result; the reader that maps its columns asks Version() whether SQLite
// prepared it anew (the schema changed), which can change the columns.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/DaoKeptStatement.h"

class CDaoPreparedRead : public CDaoKeptStatement {
 public:
  using CDaoKeptStatement::CDaoKeptStatement;

  // Binds the values to the markers in order and runs up to the first row;
  // true when there is one, which stays current until EndRead. A failure
  // ends the read and raises CDbError.
  bool ReadFirstRow(const std::vector<CDbValue>& values);
  // Ends the read: the statement holds no lock on the file until the next.
  void EndRead();

  int ColumnCount() const;
  std::string ColumnName(int position) const;
  // The table column that a result column reads, and its table; "" for a
  // result column that reads none (an expression).
  std::string ColumnOrigin(int position) const;
  std::string ColumnTable(int position) const;
  CDbValue Value(int position) const;  // of the current row
  int64_t Int64(int position) const;   // of the current row, a rowid whole
  // Counts the times SQLite prepared the statement again by itself.
  int Version() const;
};
