#include "db/AccountSetCopy.h"

#include <functional>

#include "db/AccountSetDb.h"
#include "db/ChangeNotice.h"
#include "records/BuiltRecords.h"
#include "records/Catalog.h"

namespace {

// Reads the whole table from the source and saves each row into the target.
void CopyTable(CAccountSetDb& target, CAccountSetStore& source, const BuiltRecord& built) {
  std::unique_ptr<CMsgHeader> record = built.make();
  const RecordLayout& layout = built.layout();
  std::unique_ptr<CRowCursor> rows = source.OpenRows({"select * from " + std::string(built.table) + " ", {}});
  for (; !rows->IsEOF(); rows->MoveNext()) {
    rows->Load(*record, layout);
    target.SaveRow(*record, layout);
  }
}

}  // namespace

int DeleteAllTables(CAccountSetDb& accountSet) {
  for (const TableEntry& table : CatalogTables()) {
    accountSet.Execute("delete * from " + std::string(table.name) + " ");
  }
  return 1;
}

int CopyAllTables(CAccountSetDb& target, CAccountSetDb& source, const std::string& exclusions) {
  CAccountSetStore& store = source.Store();
  for (const BuiltRecord& built : BuiltRecords()) {
    if (exclusions.find("," + std::string(built.table) + ",") != std::string::npos) continue;
    CopyTable(target, store, built);
  }
  return 1;
}

void BackupToFile(CAccountSetDb& set, const std::string& target, CAccountSetDb& templateSet,
                  CAccountSetDb& workSet) {
  if (set.Store().CopyToFile(target)) return;
  if (!templateSet.Store().CopyToFile(target)) throw CDbError("the template is not a database file");
  workSet.OpenDao(target);
  InOneTransaction(workSet, [&] {
    DeleteAllTables(workSet);
    CopyAllTables(workSet, set, "");
  });
}

void ImportFromFile(CAccountSetDb& set, const std::string& file, CAccountSetDb& workSet) {
  if (set.Store().ReplaceFromFile(file)) {
    set.LogOffEveryone();  // every user counts as logged off in the new content
    return;
  }
  workSet.OpenDao(file);
  InOneTransaction(set, [&] {
    DeleteAllTables(set);
    CopyAllTables(set, workSet, "");
  });
}

void ClearAllTables(CAccountSetDb& set) {
  InOneTransaction(set, [&] { DeleteAllTables(set); });
}
