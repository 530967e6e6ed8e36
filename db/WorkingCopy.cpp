#include "db/WorkingCopy.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <thread>

#include "db/RecordIo.h"
#include "db/RowBlockQueue.h"
#include "platform/PackedRows.h"
#include "records/BuiltRecords.h"

namespace {

std::unique_ptr<CMsgHeader> NewRow(const RecordLayout& layout) { return BuiltRecordOf(layout.Table()).make(); }

// The most values of a walk's saves that wait for the walk's end: four times
// the store's own bound (db/OdbcRowWrites.cpp), some 17,000 balance rows, at
// most some 67 megabytes of values (64 bytes each) held, and about as much
// again while they are sent: a walk of any number of rows stays within a
// bounded amount.
constexpr std::size_t kMostHeldWalkValues = 4096 * 64 * 4;

// The rows that a walk copied, packed: a walk of a whole year's balances
// holds every row until its end, and as records they take a kilobyte each.
class CPackedRecords {
 public:
  explicit CPackedRecords(const RecordLayout& layout) : m_layout(layout) {}
  std::size_t Count() const { return m_rows.Count(); }
  void Keep(const CMsgHeader& row) {
    m_values.clear();
    for (const RecordColumn& c : m_layout.Columns()) m_values.push_back(record_io::ExactValue(row, c));
    m_rows.Append(m_values);
  }
  // A fresh record holding the row kept at position.
  std::unique_ptr<CMsgHeader> Take(std::size_t position) {
    m_rows.Unpack(position, m_values);
    std::unique_ptr<CMsgHeader> row = NewRow(m_layout);
    const std::vector<RecordColumn>& columns = m_layout.Columns();
    for (std::size_t i = 0; i < columns.size(); ++i) record_io::SetExactValue(*row, columns[i], m_values[i]);
    return row;
  }

 private:
  const RecordLayout& m_layout;
  CPackedRows m_rows;
  std::vector<CDbValue> m_values;  // one row's, their storage reused
};

// The rows of a copy, handed over one by one: the row, and whether the
// cache's save took it into the table.
using CopiedRow = std::function<void(std::unique_ptr<CMsgHeader> row, bool copied)>;

bool HoldsRows(CTableCache& cache, const std::string& table) {
  CDaoRecordset rows(&cache.Database());
  rows.Open(DaoOpenType::Snapshot, "select 1 from " + table + " limit 1");
  return !rows.IsEOF();
}

// Copies one row into the working table and hands it to keep.
void CopyRow(CTableCache& cache, const RecordLayout& layout, std::unique_ptr<CMsgHeader> row, const CopiedRow& keep) {
  const bool copied = cache.SaveNewRowAndNotify(*row, layout) != 0;
  keep(std::move(row), copied);
}

// A selection of more rows than this is read on a thread of its own past
// them, so that the set's rows are converted while this thread writes the
// working table; fewer cost no thread.
constexpr std::size_t kRowsCopiedBeforeReadingAlongside = 512;
constexpr std::size_t kAlongsideBlocks = 8;
constexpr std::size_t kAlongsideBlockRows = 256;

// The reading thread's side: the cursor's rows handed on in blocks until
// the cursor ends or the queue is closed; a failed read closes the queue
// with its error.
void ReadRowsIntoBlocks(CRowCursor& rows, const BuiltRecord& built, CRowBlockQueue& queue) {
  try {
    if (HandCursorRows(rows, built, queue)) queue.Finish();
  } catch (...) {
    queue.Close(std::current_exception());
  }
}

// The rest of the cursor's rows read alongside and copied here in their
// order. Until the reading thread ends, this thread leaves the set alone:
// the cursor and the set's rows as read are the reader's.
void CopyRowsReadAlongside(CTableCache& cache, CRowCursor& rows, const RecordLayout& layout, const CopiedRow& keep) {
  CRowBlockQueue queue(kAlongsideBlocks, kAlongsideBlockRows);
  std::thread reader(ReadRowsIntoBlocks, std::ref(rows), std::cref(BuiltRecordOf(layout.Table())), std::ref(queue));
  try {
    while (std::unique_ptr<RowBlock> block = queue.TakeFilled()) {
      for (std::size_t n = 0; n < block->count; ++n) CopyRow(cache, layout, std::move(block->rows[n]), keep);
      // The rows taken leave the block; those past them stay its storage.
      block->rows.erase(block->rows.begin(), block->rows.begin() + static_cast<std::ptrdiff_t>(block->count));
      queue.GiveBack(std::move(block));
    }
  } catch (...) {
    queue.Close(std::current_exception());
    reader.join();
    throw;
  }
  reader.join();
  queue.RaiseError();
}

// Copies each selected row into the emptied working table and hands the row
// to keep, which may take it.
void CopySelection(CTableCache& cache, CAccountSetDb& set, const RecordLayout& layout, const CBoundSql& selection,
                   const CopiedRow& keep, const CBoundSql* deletedFirst = nullptr,
                   SelectionSize size = SelectionSize::kFew) {
  if (deletedFirst == nullptr && size == SelectionSize::kMany && set.Store().ReadsManyRowsInParts()) {
    std::unique_ptr<CRowCursor> parts = set.Store().OpenManyRowsInParts(selection);
    return CopyRowsReadAlongside(cache, *parts, layout, keep);
  }
  std::unique_ptr<CRowCursor> rows = deletedFirst != nullptr
                                         ? set.Store().OpenRowsAfterDelete(layout, *deletedFirst, selection)
                                         : set.Store().OpenManyRows(selection);
  for (std::size_t n = 0; !rows->IsEOF(); rows->MoveNext(), ++n) {
    if (n == kRowsCopiedBeforeReadingAlongside) return CopyRowsReadAlongside(cache, *rows, layout, keep);
    std::unique_ptr<CMsgHeader> row = NewRow(layout);
    rows->Load(*row, layout);
    CopyRow(cache, layout, std::move(row), keep);
  }
}

// The working rows of one use of a table: the use copies them into the
// table inside a transaction of the template (a savepoint where one is open
// already), under the set's comparison, reads what it needs of them, and
// ends, which rolls them back, failed or not. So no working row outlives its
// use, not even one cut short by a crash: a row written under the set's
// comparison (byte for byte) that stayed would be read after a restart
// under the template's own, without case, where the unique index of a table
// that holds "d01" and "D01" is broken. Rolled back, a use costs the
// template no sync either. Rows that the table holds before (an earlier
// version's copies, say) are deleted first, for good.
class CWorkingRows {
 public:
  CWorkingRows(CTableCache& cache, const RecordLayout& layout, TextComparison comparison)
      : m_working(cache.Database()), m_bNested(m_working.InTransaction()) {
    const std::string table = cache.TemplateTableOf(layout.Table());
    // An empty table stays as it is: emptying it again would write its page
    // and sync the file for nothing.
    if (HoldsRows(cache, table)) cache.ExecuteDao("delete * from " + table + " ");
    if (m_bNested) m_working.Execute(kSavepoint);
    else m_working.BeginTrans();
    m_compared.emplace(cache, comparison);
  }
  ~CWorkingRows() {
    try {
      End();
    } catch (const CDbError&) {  // the use's own error, if any, is the one to report
    }
  }
  CWorkingRows(const CWorkingRows&) = delete;
  CWorkingRows& operator=(const CWorkingRows&) = delete;

  // Rolls the working rows back; the template compares as before the use.
  void End() {
    if (!m_compared) return;
    m_compared.reset();
    if (!m_bNested) return m_working.Rollback();
    m_working.Execute(kRollbackToSavepoint);
    m_working.Execute(kReleaseSavepoint);
  }

 private:
  static constexpr char kSavepoint[] = "SAVEPOINT working_copy";
  static constexpr char kRollbackToSavepoint[] = "ROLLBACK TO SAVEPOINT working_copy";
  static constexpr char kReleaseSavepoint[] = "RELEASE SAVEPOINT working_copy";

  CDaoDatabase& m_working;
  const bool m_bNested;
  std::optional<CTableCache::CComparisonScope> m_compared;
};

// Whether a row reads back from the working table as it stands: every
// number survives the file but a NaN, which the file keeps as NULL.
bool ReadsBackAsItIs(const CMsgHeader& row, const RecordLayout& layout) {
  for (const RecordColumn& c : layout.Columns()) {
    if (c.column->type == ColumnType::Double && std::isnan(record_ops::DoubleOf(row, c))) return false;
  }
  return true;
}

// The positions of the copied rows in the order of the walk, when the table
// holds exactly them: the walk's rowids are 1 to the number of rows copied
// (the emptied table numbers its new rows from 1, in the order they came),
// the table has every column of the layout and every row reads back
// unchanged (readBack). Otherwise nothing, and the walk reads the rows from
// the table.
std::optional<std::vector<std::size_t>> CopiedRowsInWalkOrder(CDaoRecordset& rowids, CDaoRecordset& columns,
                                                              const RecordLayout& layout, std::size_t copied,
                                                              bool readBack) {
  const std::vector<int> positions = record_io::DaoLayoutPositions(layout, columns);
  if (std::find(positions.begin(), positions.end(), -1) != positions.end() || !readBack) return std::nullopt;
  std::vector<std::size_t> ordered;
  ordered.reserve(copied);
  std::vector<bool> seen(copied, false);
  for (; !rowids.IsEOF(); rowids.MoveNext()) {
    const CDbValue rowid = rowids.GetFieldValue(0);
    if (rowid.kind != CDbValue::Kind::Long || rowid.whole < 1 || rowid.whole > static_cast<int64_t>(copied) ||
        seen[rowid.whole - 1]) {
      return std::nullopt;
    }
    seen[rowid.whole - 1] = true;
    ordered.push_back(static_cast<std::size_t>(rowid.whole - 1));
  }
  if (ordered.size() != copied) return std::nullopt;
  return ordered;
}

}  // namespace

std::vector<std::unique_ptr<CMsgHeader>> ReadIntoWorkingCopy(CTableCache& cache, CAccountSetDb& set,
                                                             const RecordLayout& layout, const CBoundSql& selection) {
  std::vector<std::unique_ptr<CMsgHeader>> read;
  const CWorkingRows working(cache, layout, set.Store().KeyComparison());
  CopySelection(cache, set, layout, selection,
                [&read](std::unique_ptr<CMsgHeader> row, bool) { read.push_back(std::move(row)); });
  return read;
}

int CopyIntoWorkingCopy(CTableCache& cache, CAccountSetDb& set, const RecordLayout& layout, const CBoundSql& selection,
                        const WorkingCopyWork& take) {
  int read = 0;
  const CWorkingRows working(cache, layout, set.Store().KeyComparison());
  CopySelection(
      cache, set, layout, selection,
      [&](std::unique_ptr<CMsgHeader> row, bool) {
        take(*row);
        ++read;
      },
      nullptr, SelectionSize::kMany);
  return read;
}

int WalkIntoWorkingCopy(CTableCache& cache, CAccountSetDb& set, const RecordLayout& layout, const CBoundSql& selection,
                        const WorkingCopyWork& work) {
  CPackedRecords read(layout);
  CWorkingRows working(cache, layout, set.Store().KeyComparison());
  CopySelection(cache, set, layout, selection, [&read](std::unique_ptr<CMsgHeader> row, bool) { read.Keep(*row); });
  working.End();
  for (std::size_t n = 0; n < read.Count(); ++n) work(*read.Take(n));
  return static_cast<int>(read.Count());
}

std::vector<std::unique_ptr<CMsgHeader>> ReadRowsWhole(CTableCache& cache, CAccountSetDb& set,
                                                       const RecordLayout& layout, const CBoundSql& selection) {
  if (set.Store().OdbcFlag() == "Y") return ReadIntoWorkingCopy(cache, set, layout, selection);
  return ReadStoredRows(set, layout, selection);
}

std::vector<std::unique_ptr<CMsgHeader>> ReadStoredRows(CAccountSetDb& set, const RecordLayout& layout,
                                                        const CBoundSql& selection) {
  std::vector<std::unique_ptr<CMsgHeader>> rows;
  std::unique_ptr<CRowCursor> cursor = set.Store().OpenRows(selection);
  for (; !cursor->IsEOF(); cursor->MoveNext()) {
    rows.push_back(NewRow(layout));
    cursor->Load(*rows.back(), layout);
  }
  return rows;
}

int WalkStoredRows(CAccountSetDb& set, const RecordLayout& layout, const CBoundSql& selection,
                   const WorkingCopyWork& work) {
  std::unique_ptr<CRowCursor> cursor = set.Store().OpenRows(selection);
  int walked = 0;
  for (; !cursor->IsEOF(); cursor->MoveNext(), ++walked) {
    std::unique_ptr<CMsgHeader> row = NewRow(layout);
    cursor->Load(*row, layout);
    work(*row);
  }
  return walked;
}

int WalkWorkingCopy(CTableCache& cache, CAccountSetDb& set, const RecordLayout& layout, const CBoundSql& selection,
                    std::string_view orderBy, const WorkingCopyWork& work, const CBoundSql* deletedFirst,
                    SelectionSize size) {
  const std::string table = cache.TemplateTableOf(layout.Table());
  // The set keeps the selected rows as it read them until the walk ends, so
  // that the work's saves of them write only the columns that it changed.
  CRowsAsRead rowsAsRead(set.Store());
  CPackedRecords copied(layout);
  bool copiedReadBack = true;
  // The copy, its finds and the walk's order compare the keys' texts as the
  // set does; the work runs once the walk's rows are read and rolled back.
  CWorkingRows working(cache, layout, set.Store().KeyComparison());
  CopySelection(
      cache, set, layout, selection,
      [&](std::unique_ptr<CMsgHeader> row, bool taken) {
        if (!taken) return;
        copiedReadBack = copiedReadBack && ReadsBackAsItIs(*row, layout);
        copied.Keep(*row);
      },
      deletedFirst, size);
  // Rows enter the emptied table with rising rowids, so the rowid order is
  // the order of the selection; a key-ordered walk would lose it.
  const std::string order = orderBy.empty() ? std::string("order by rowid") : std::string(orderBy);
  CDaoRecordset& walk = cache.GeneralRecordset();
  walk.Close();
  // The walk takes the copied rows themselves in the table's order where the
  // table holds just them, rather than reading each back.
  std::optional<std::vector<std::size_t>> inOrder;
  {
    CDaoRecordset columns(&cache.Database());
    columns.Open(DaoOpenType::Snapshot, "select * from " + table + " where 0 = 1");
    walk.Open(DaoOpenType::Snapshot, "select rowid from " + table + " " + order);
    inOrder = CopiedRowsInWalkOrder(walk, columns, layout, copied.Count(), copiedReadBack);
    walk.Close();
  }
  // A snapshot holds its rows from its open.
  if (!inOrder) walk.Open(DaoOpenType::Snapshot, "select * from " + table + " " + order);
  working.End();
  // The work's saves to the set go to it in batches, and wait for the whole
  // walk where they may (up to kMostHeldWalkValues): on PostgreSQL the saves
  // of a table that wait go in one statement, which the server joins to the
  // table by hashing every row of it, so that sent whenever the store's own
  // bound was reached (some 4,000 balance rows) a walk of many rows cost a
  // pass over the whole table per few thousand rows, and its time grew with
  // the square of the rows.
  CWriteBatch batch(set.Store());
  batch.HoldWaitingRows(layout, std::min(copied.Count(), kMostHeldWalkValues / layout.Columns().size()));
  int walked = 0;
  if (inOrder) {
    for (std::size_t position : *inOrder) {
      work(*copied.Take(position));
      ++walked;
    }
  } else {
    const std::vector<int> positions = record_io::DaoLayoutPositions(layout, walk);
    for (; !walk.IsEOF(); walk.MoveNext(), ++walked) {
      std::unique_ptr<CMsgHeader> row = NewRow(layout);
      record_io::LoadDaoAt(*row, layout, walk, positions);
      work(*row);
    }
  }
  batch.End();
  return walked;
}
