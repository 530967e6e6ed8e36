#pragma once
// A statement of the program's own that writes (an insert of many rows of one
// table, say), kept prepared on a database file's connection and run again
// and again with other values bound: no statement text to build, hash or
// look up per row, and each value bound straight from where the caller
// keeps it.
#include <cstdint>
#include <string_view>

#include "platform/DaoKeptStatement.h"

class CDaoPreparedWrite : public CDaoKeptStatement {
 public:
  using CDaoKeptStatement::CDaoKeptStatement;

  int MarkerCount() const;

  // Binds the marker numbered index (from 1). A text is read where it is
  // when the statement runs: it must stay unchanged until then. A run reads
  // every marker, so the caller binds every one of them before each run: a
  // marker left from an earlier run would point at a text that is gone.
  void BindText(int index, std::string_view text);
  void BindWhole(int index, int32_t value);
  void BindReal(int index, double value);

  // Runs the statement to its end with the values bound: false when a
  // constraint of the table refused it (nothing written then); any other
  // failure raises CDbError. Either way the statement is ready for the next
  // run.
  bool RunUnlessRefused();
};
