#include "db/WorkingCopy.h"

#include <memory>

#include "db/RecordIo.h"
#include "records/BuiltRecords.h"

namespace {

std::unique_ptr<CMsgHeader> NewRow(const RecordLayout& layout) { return BuiltRecordOf(layout.Table()).make(); }

// Empties the working table, then copies each selected row into it and hands
// the row to keep, which may take it.
void CopyRows(CTableCache& cache, CAccountSetDb& set, const RecordLayout& layout, const CBoundSql& selection,
              const std::function<void(std::unique_ptr<CMsgHeader> row)>& keep) {
  cache.ExecuteDao("delete * from " + cache.TemplateTableOf(layout.Table()) + " ");
  std::unique_ptr<CRowCursor> rows = set.Store().OpenRows(selection);
  for (; !rows->IsEOF(); rows->MoveNext()) {
    std::unique_ptr<CMsgHeader> row = NewRow(layout);
    rows->Load(*row, layout);
    cache.SaveRowAndNotify(*row, layout);
    keep(std::move(row));
  }
}

// The copy as one transaction of the template, unless it runs inside one
// already: a commit per row would make the file sync once per row. A copy
// that fails commits what it copied, which the table then holds.
void CopySelection(CTableCache& cache, CAccountSetDb& set, const RecordLayout& layout, const CBoundSql& selection,
                   const std::function<void(std::unique_ptr<CMsgHeader> row)>& keep) {
  CDaoDatabase& working = cache.Database();
  if (working.InTransaction()) return CopyRows(cache, set, layout, selection, keep);
  working.BeginTrans();
  try {
    CopyRows(cache, set, layout, selection, keep);
  } catch (...) {
    try {
      working.CommitTrans();
    } catch (const CDbError&) {  // the copy's own error is the one to report
    }
    throw;
  }
  working.CommitTrans();
}

}  // namespace

std::vector<std::unique_ptr<CMsgHeader>> ReadIntoWorkingCopy(CTableCache& cache, CAccountSetDb& set,
                                                             const RecordLayout& layout, const CBoundSql& selection) {
  std::vector<std::unique_ptr<CMsgHeader>> read;
  CopySelection(cache, set, layout, selection,
                [&read](std::unique_ptr<CMsgHeader> row) { read.push_back(std::move(row)); });
  return read;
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

int WalkWorkingCopy(CTableCache& cache, CAccountSetDb& set, const RecordLayout& layout, const CBoundSql& selection,
                    std::string_view orderBy, const WorkingCopyWork& work) {
  const std::string table = cache.TemplateTableOf(layout.Table());
  CopySelection(cache, set, layout, selection, [](std::unique_ptr<CMsgHeader>) {});
  // Rows enter the emptied table with rising rowids, so the rowid order is
  // the order of the selection; a key-ordered walk would lose it.
  CDaoRecordset& walk = cache.GeneralRecordset();
  walk.Close();
  walk.Open(DaoOpenType::Snapshot,
            "select * from " + table + " " + (orderBy.empty() ? std::string("order by rowid") : std::string(orderBy)));
  // The work's saves to the set go to it in batches.
  CWriteBatch batch(set.Store());
  int walked = 0;
  for (; !walk.IsEOF(); walk.MoveNext(), ++walked) {
    std::unique_ptr<CMsgHeader> row = NewRow(layout);
    record_io::LoadDao(*row, layout, walk);
    work(*row);
  }
  batch.End();
  return walked;
}
