#pragma once
// The working copy: a rule that walks a selection of an account set's rows
// while it writes to that set walks a copy of them instead, in the template
// table of the same name (db/TableCache.h). One use empties that table, copies
// the selected rows into it through the cache's save with notice, then walks
// the copy and hands each row to the rule's work, which writes to the set.
// No copy outlives its use: the use's rows are rolled back once it has read
// them, before its work runs, so the template keeps none of a set's rows nor
// any row written under a set's comparison. One table serves every set and
// every rule, which is sound because the main thread runs one request at a
// time.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/AccountSetDb.h"
#include "db/TableCache.h"

// The work for one row of the walk; the record is a fresh one of the table's
// class holding the copied row.
using WorkingCopyWork = std::function<void(CMsgHeader& row)>;

// How many rows a use's selection is likely to give: kMany for a pass over
// a whole table's rows of a company (a period's balances), which a store that
// reads such results a part at a time (CAccountSetStore::ReadsManyRowsInParts)
// reads so on a thread of its own, while the copy takes the parts that came;
// kFew reads the result in one go, which costs a round trip less.
enum class SelectionSize { kFew, kMany };

// One use for the table of layout. selection is read from the set (a file or
// a data source alike); a row that the cache's save refuses (a text wider than
// its column) is not copied and so not walked. The walk takes the rows in the
// order of orderBy ("order by ..." on the template table) or, when it is empty,
// in the order in which the selection delivered them. Database errors reach
// the caller; the table then holds none of the copies. The set keeps the
// selected rows as it read them for the length of the walk (CRowsAsRead), so
// that the work's saves of them may write only what changed. Returns the
// number of rows walked. With deletedFirst, that deletion runs on the set
// as if just before the selection is read (CAccountSetStore::OpenRowsAfterDelete:
// it must delete none of the rows selected; in a write batch it may wait
// and go with the saves).
int WalkWorkingCopy(CTableCache& cache, CAccountSetDb& set, const RecordLayout& layout, const CBoundSql& selection,
                    std::string_view orderBy, const WorkingCopyWork& work, const CBoundSql* deletedFirst = nullptr,
                    SelectionSize size = SelectionSize::kFew);

// A use whose walk is the caller's: empties the table, reads the selection
// from the set and copies each row into the table, and gives back every row
// read, in the selection's order, also those that the cache's save refused.
// For rules that must handle every selected row (a refused copy would be
// silently skipped by a walk of the table) yet read them by way of the copy,
// compared as the set compares them, as the other uses do.
std::vector<std::unique_ptr<CMsgHeader>> ReadIntoWorkingCopy(CTableCache& cache, CAccountSetDb& set,
                                                             const RecordLayout& layout, const CBoundSql& selection);

// ReadIntoWorkingCopy with each row read handed to take as it is copied, in
// the selection's order, none of them kept: a selection of many rows, read
// a part at a time where the store reads such rows so. Meanwhile the set may
// be read on a thread of the copy's own, so take must not use the set.
// Returns the number of rows read.
int CopyIntoWorkingCopy(CTableCache& cache, CAccountSetDb& set, const RecordLayout& layout, const CBoundSql& selection,
                        const WorkingCopyWork& take);

// ReadIntoWorkingCopy with each row read handed to work, in the selection's
// order, once all are copied: the rows wait packed rather than as records.
// Returns the number of rows read.
int WalkIntoWorkingCopy(CTableCache& cache, CAccountSetDb& set, const RecordLayout& layout, const CBoundSql& selection,
                        const WorkingCopyWork& work);

// The selected rows read whole before the caller writes anything, so that its
// own writes never disturb what it walks: a database file's rows straight,
// a data source's rows by way of ReadIntoWorkingCopy.
std::vector<std::unique_ptr<CMsgHeader>> ReadRowsWhole(CTableCache& cache, CAccountSetDb& set,
                                                       const RecordLayout& layout, const CBoundSql& selection);

// The selected rows as the store delivers them, read whole (no working copy).
std::vector<std::unique_ptr<CMsgHeader>> ReadStoredRows(CAccountSetDb& set, const RecordLayout& layout,
                                                        const CBoundSql& selection);

// The selected rows as the store delivers them, each handed to work in a
// fresh record as the walk reaches it instead of all of them read into
// records first. The cursor of a database file holds its whole result from
// its open, so there the work may write to the set meanwhile. Returns the
// number of rows walked.
int WalkStoredRows(CAccountSetDb& set, const RecordLayout& layout, const CBoundSql& selection,
                   const WorkingCopyWork& work);

// The same for a record class.
template <class Rec>
std::vector<Rec> ReadStoredRows(CAccountSetDb& set, const CBoundSql& selection) {
  std::vector<Rec> rows;
  std::unique_ptr<CRowCursor> cursor = set.Store().OpenRows(selection);
  for (; !cursor->IsEOF(); cursor->MoveNext()) cursor->Load(rows.emplace_back(), Rec::Layout());
  return rows;
}

// ReadIntoWorkingCopy and ReadRowsWhole for a record class.
template <class Rec>
std::vector<Rec> ReadIntoWorkingCopy(CTableCache& cache, CAccountSetDb& set, const CBoundSql& selection) {
  std::vector<Rec> rows;
  for (std::unique_ptr<CMsgHeader>& row : ReadIntoWorkingCopy(cache, set, Rec::Layout(), selection)) {
    rows.push_back(static_cast<Rec&>(*row));
  }
  return rows;
}

template <class Rec>
std::vector<Rec> ReadRowsWhole(CTableCache& cache, CAccountSetDb& set, const CBoundSql& selection) {
  if (set.Store().OdbcFlag() == "Y") return ReadIntoWorkingCopy<Rec>(cache, set, selection);
  return ReadStoredRows<Rec>(set, selection);
}

// Each row that ReadRowsWhole would give, handed to work: a database file's
// as its walk reaches it (WalkStoredRows), a data source's once all are read
// (WalkIntoWorkingCopy).
template <class Rec>
void WalkRowsWhole(CTableCache& cache, CAccountSetDb& set, const CBoundSql& selection,
                   const std::function<void(Rec& row)>& work) {
  const WorkingCopyWork workOnRecord = [&work](CMsgHeader& row) { work(static_cast<Rec&>(row)); };
  if (set.Store().OdbcFlag() == "Y") WalkIntoWorkingCopy(cache, set, Rec::Layout(), selection, workOnRecord);
  else WalkStoredRows(set, Rec::Layout(), selection, workOnRecord);
}

// The same for a record class, its work taking the class's record.
template <class Rec>
int WalkWorkingCopy(CTableCache& cache, CAccountSetDb& set, const CBoundSql& selection, std::string_view orderBy,
                    const std::function<void(Rec& row)>& work, const CBoundSql* deletedFirst = nullptr) {
  return WalkWorkingCopy(
      cache, set, Rec::Layout(), selection, orderBy, [&work](CMsgHeader& row) { work(static_cast<Rec&>(row)); },
      deletedFirst);
}
