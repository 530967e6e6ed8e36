#pragma once
// What the ledger commands share for reading an account set's rows: the
// bound conditions of their selections and the reading itself, whole before
// anything is written, so that their own writes never disturb what they walk.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/AccountSetDb.h"
#include "db/TableCache.h"
#include "db/WorkingCopy.h"
#include "records/RecordPattern.h"

// Appends "COLUMN = ?" with the text bound, or the match of "" and " " for an
// empty text (a save through ODBC stores an empty text as one blank).
inline void AppendTextEquals(CBoundSql& sql, std::string_view column, const std::string& value) {
  record_ops::AppendKeyCondition(sql.text, &sql.values, column, " = ", CDbValue::Text(value));
}

// The selected rows, also copied into the working copy of their table
// (db/WorkingCopy.h). Every row read is given back, also one whose copy the
// template refused for its widths.
template <class Rec>
std::vector<Rec> ReadThroughWorkingCopy(CAccountSetDb& set, CTableCache& cache, const CBoundSql& selection) {
  std::vector<Rec> rows;
  for (std::unique_ptr<CMsgHeader>& row : ReadIntoWorkingCopy(cache, set, Rec::Layout(), selection)) {
    rows.push_back(static_cast<Rec&>(*row));
  }
  return rows;
}

// The selected rows: a database file's snapshot, or a data source's rows by
// way of the working copy.
template <class Rec>
std::vector<Rec> ReadLedgerRows(CAccountSetDb& set, CTableCache& cache, const CBoundSql& selection) {
  if (set.Store().OdbcFlag() == "Y") return ReadThroughWorkingCopy<Rec>(set, cache, selection);
  std::vector<Rec> rows;
  std::unique_ptr<CRowCursor> cursor = set.Store().OpenRows(selection);
  for (; !cursor->IsEOF(); cursor->MoveNext()) cursor->Load(rows.emplace_back(), Rec::Layout());
  return rows;
}
