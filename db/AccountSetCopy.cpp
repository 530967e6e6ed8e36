#include "db/AccountSetCopy.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "db/AccountSetDb.h"
#include "db/RequestTransaction.h"
#include "db/RowBlockQueue.h"
#include "db/UnpostedLines.h"
#include "msg/TextHelpers.h"
#include "platform/Charsets.h"
#include "platform/DaoFileCopy.h"
#include "records/BuiltRecords.h"
#include "records/Catalog.h"

namespace {

// The base-data tables, in the order in which they are copied.
const char* const kBaseTables[] = {
    "ACBank",         "ACCheck",       "Account",         "AccountLink",   "ACLocal",          "BusType",
    "Company",        "CurrentStock",  "Customer",        "CustomerClass", "DefineColor",      "DefineSize",
    "DefineStrength", "Department",    "DistrictCode",    "Exchange",      "Expense",          "FAAddCode",
    "FAAssetClass",   "FADepartment",  "FADeprMethod",    "FADisposeCode", "FAStatusCode",     "GenericConfig",
    "GenericDefine",  "GlobalConfig",  "HRBaseInfo",      "Inventory",     "InventoryClass",   "InventoryCustomer",
    "InventoryProp",  "InventoryUnit", "InventoryVendor", "ManuType",      "OAActionCode",     "OAMotor",
    "OAMotorDriver",  "OAMotorUnit",   "PayCondition",    "Period",        "Person",           "ProcedureDef",
    "ProcessDef",     "ProcessDefs",   "Producer",        "ProducerClass", "ProductStructure", "ProductStructures",
    "PurType",        "SaleType",      "Shipping",        "TradeCode",     "UserInfo",         "Vendor",
    "VendorClass",    "Warehouse",     "Warehouses",
};

// The personnel tables that a base-data copy takes as well.
const char* const kPersonnelTables[] = {"HRPersonDetail", "HRBaseInfo",     "HRPersonDefine",
                                        "HREmplyTrain",   "HREvaluate",     "HRWorkExp",
                                        "HRPostChange",   "HRRelationShip", "HRRewPun"};

std::string ColumnText(const CMsgHeader& record, const RecordColumn& c) {
  switch (c.column->type) {
    case ColumnType::Text: return record_ops::TextOf(record, c);
    case ColumnType::Long: return FormatInt(record_ops::LongOf(record, c));
    case ColumnType::Double: return FormatFixed(record_ops::DoubleOf(record, c), 2);
    case ColumnType::Bool: return FormatInt(record_ops::FlagOf(record, c));
  }
  return "";
}

// "Col=value, Col=value" over the table's primary key.
std::string DescribeKey(const CMsgHeader& record, const RecordLayout& layout) {
  std::string key;
  for (const RecordColumn* c : layout.Key()) {
    if (!key.empty()) key += ", ";
    key += std::string(c->column->name) + "=" + ColumnText(record, *c);
  }
  return key;
}

using RowNotice = CAccountSetDb::RowNotice;

// Every row of the table, in a selection that a store may read as many rows
// (CAccountSetStore::OpenManyRows).
CBoundSql WholeTable(const BuiltRecord& built) { return {"select * from " + std::string(built.table) + " ", {}}; }

// Reads the whole table from the source (as many rows, which a PostgreSQL
// source sends as one text each, a part at a time: held whole, a table of a
// million rows took a gigabyte) and saves each row into the target as a row
// new to it; the rows the target refuses are counted and told. The source
// is another store than the target, which the part's reads leave alone.
int CopyTable(CAccountSetDb& target, CAccountSetStore& source, const BuiltRecord& built,
              const RefusedRowNotice& onRefused, RowNotice notice) {
  std::unique_ptr<CMsgHeader> record = built.make();
  const RecordLayout& layout = built.layout();
  std::unique_ptr<CRowCursor> rows = source.OpenManyRowsInParts(WholeTable(built));
  int refused = 0;
  for (; !rows->IsEOF(); rows->MoveNext()) {
    rows->Load(*record, layout);
    if (target.SaveNewRow(*record, layout, notice)) continue;
    ++refused;
    if (onRefused) onRefused(built.table, DescribeKey(*record, layout));
  }
  return refused;
}

bool Excluded(const std::string& exclusions, const char* table) {
  return exclusions.find("," + std::string(table) + ",") != std::string::npos;
}

std::vector<bool> TablesHoldingRows(CAccountSetStore& source, const std::vector<const BuiltRecord*>& copied) {
  std::vector<const char*> tables;
  for (const BuiltRecord* built : copied) tables.push_back(built->table);
  return source.TablesHoldingRows(tables);
}

// Copies the tables in their order, each that the source holds rows of.
// The target's saves wait in a write batch: the rows that a save refuses
// are told at once (their texts do not fit), and a database error, which
// stops the copy and its transaction anyway, is raised when the rows that
// wait are sent.
int CopyListedTables(CAccountSetDb& target, CAccountSetDb& source, const std::vector<const BuiltRecord*>& copied,
                     const RefusedRowNotice& onRefused, RowNotice notice = RowNotice::kAnnounced) {
  CAccountSetStore& store = source.Store();
  const std::vector<bool> holding = TablesHoldingRows(store, copied);
  CWriteBatch batch(target.Store());
  int refused = 0;
  for (std::size_t n = 0; n < copied.size(); ++n) {
    if (holding[n]) refused += CopyTable(target, store, *copied[n], onRefused, notice);
  }
  batch.End();
  return refused;
}

// The blocks of a copy alongside: a few hundred rows each, and enough of
// them to keep the file's thread busy while the reader waits for the
// source's next part.
constexpr std::size_t kAlongsideBlocks = 8;
constexpr std::size_t kAlongsideBlockRows = 256;

// The file's side of a copy alongside: saves the rows of each block in their
// order until the reader has finished or the queue is closed; a failed save
// closes the queue with its error.
void WriteHandedRows(CAccountSetDb& targetSet, const std::function<void()>& prepare, CRowBlockQueue& queue) {
  try {
    if (prepare) prepare();
    CAccountSetStore& target = targetSet.Store();
    while (std::unique_ptr<RowBlock> block = queue.TakeFilled()) {
      const RecordLayout& layout = block->built->layout();
      for (std::size_t n = 0; n < block->count; ++n) target.WriteNewRow(*block->rows[n], layout);
      queue.GiveBack(std::move(block));
    }
  } catch (...) {
    queue.Close(std::current_exception());
  }
}

// The reader's side for one table: its rows read from the source into
// blocks, each full block handed on; the rows that the target refuses are
// counted and told. False when the queue was closed (the file's side failed).
bool HandTable(CAccountSetDb& target, CAccountSetStore& source, const BuiltRecord& built, CRowBlockQueue& queue,
               const RefusedRowNotice& onRefused, int& refused) {
  const RecordLayout& layout = built.layout();
  std::unique_ptr<CRowCursor> rows = source.OpenManyRowsInParts(WholeTable(built));
  return HandCursorRows(*rows, built, queue, [&](CMsgHeader& record) {
    if (target.ReadyNewRow(record, layout)) return true;
    ++refused;
    if (onRefused) onRefused(built.table, DescribeKey(record, layout));
    return false;
  });
}

template <class Tables>
int CopyNamedTables(CAccountSetDb& target, CAccountSetDb& source, const Tables& tables, const std::string& exclusions,
                    const RefusedRowNotice& onRefused) {
  std::vector<const BuiltRecord*> copied;
  for (const char* table : tables) {
    if (Excluded(exclusions, table)) continue;
    const BuiltRecord* built = FindBuiltRecordByName(table);
    if (!built) throw std::logic_error(std::string("no record class for table ") + table);
    copied.push_back(built);
  }
  return CopyListedTables(target, source, copied, onRefused);
}

std::vector<const BuiltRecord*> BuiltRecordsBut(const std::string& exclusions) {
  std::vector<const BuiltRecord*> copied;
  for (const BuiltRecord& built : BuiltRecords()) {
    if (!Excluded(exclusions, built.table)) copied.push_back(&built);
  }
  return copied;
}

// Where a backup of a set on a data source fills its copy of the template.
std::string FillingPath(const std::string& target) { return target + ".filling"; }

// What names a database file and the files that SQLite keeps beside it.
constexpr const char* kDatabaseFileSuffixes[] = {"", "-wal", "-shm", "-journal"};

// The database file at path and the files that SQLite keeps beside it.
void RemoveDatabaseFiles(const std::string& path) {
  for (const char* suffix : kDatabaseFileSuffixes) std::filesystem::remove(path + suffix);
}

// What a copied set must not inherit: the accounting status starts afresh,
// and partners and warehouses carry no money, discount or credit.
void ResetCopiedBalances(CAccountSetDb& target) {
  target.Execute("Update GlobalConfig set content = \"1\"  where mainid = \"account\" and subid = \"status\" ");
  target.Execute("Update Customer set ARMoney = 0, DisRate = 0, CreLine = 0, LastMoney = 0, LRMoney = 0 ");
  target.Execute("Update Vendor set APMoney = 0, DisRate = 0, CreLine = 0, LastMoney = 0, LRMoney = 0 ");
  target.Execute("Update Warehouse set FundQuota = 0 ");
}

std::vector<const char*> CatalogTableNames() {
  std::vector<const char*> tables;
  for (const TableEntry& table : CatalogTables()) tables.push_back(table.name);
  return tables;
}

// Empties the tables that hold rows (true at their places).
void DeleteTablesHoldingRows(CAccountSetDb& accountSet, const std::vector<const char*>& tables,
                             const std::vector<bool>& holding) {
  for (std::size_t n = 0; n < tables.size(); ++n) {
    if (holding[n]) accountSet.Execute("delete * from " + std::string(tables[n]) + " ");
  }
}

// Opens the set on a new database file that is the caller's alone until it
// is put in place: its journal can stay in memory (a failed fill still rolls
// back) and its writes need no sync of their own, only the one of the whole
// file at the end. The filled pages stay in memory until the commit writes
// each once, rather than spilling to the file while the fill goes on.
void OpenPrivateFile(CAccountSetDb& accountSet, const std::string& path) {
  accountSet.OpenDao(path);
  accountSet.ExecuteDao("PRAGMA synchronous=OFF");
  accountSet.ExecuteDao("PRAGMA journal_mode=MEMORY");
  accountSet.ExecuteDao("PRAGMA cache_size=-65536");
}

// Copies the template into the new file at path and tells which of the
// tables hold rows in the copy. The check asks the template's own connection,
// which has read the template's schema and keeps the check's statement, where
// the fresh copy's connection would read and prepare both anew; it runs in the
// same read as the copy, so that both see the same content.
std::vector<bool> CopyTemplate(CAccountSetStore& templateStore, const std::string& path,
                               const std::vector<const char*>& tables) {
  const bool ownRead = !templateStore.InTransaction() && templateStore.BeginSharedReads();
  try {
    std::vector<bool> holding = templateStore.TablesHoldingRows(tables);
    if (!templateStore.CopyToPrivateFile(path)) throw CDbError("the template is not a database file");
    if (ownRead) templateStore.CommitTrans();
    return holding;
  } catch (...) {
    if (ownRead) templateStore.Rollback();
    throw;
  }
}

}  // namespace

int DeleteAllTables(CAccountSetDb& accountSet) {
  const std::vector<const char*> tables = CatalogTableNames();
  DeleteTablesHoldingRows(accountSet, tables, accountSet.Store().TablesHoldingRows(tables));
  return 1;
}

int CopyAllTables(CAccountSetDb& target, CAccountSetDb& source, const std::string& exclusions,
                  const RefusedRowNotice& onRefused) {
  const int refused = CopyListedTables(target, source, BuiltRecordsBut(exclusions), onRefused);
  if (!exclusions.empty()) DropMarksOfMissingLines(target);
  return refused;
}

int CopyAllTablesAlongside(CAccountSetDb& target, CAccountSetDb& source, const RefusedRowNotice& onRefused,
                           const std::function<void()>& prepareTarget) {
  CRowBlockQueue queue(kAlongsideBlocks, kAlongsideBlockRows);
  std::thread writer(WriteHandedRows, std::ref(target), std::cref(prepareTarget), std::ref(queue));
  int refused = 0;
  try {
    const std::vector<const BuiltRecord*> copied = BuiltRecordsBut("");
    CAccountSetStore& store = source.Store();
    const std::vector<bool> holding = TablesHoldingRows(store, copied);
    bool open = true;
    for (std::size_t n = 0; open && n < copied.size(); ++n) {
      if (holding[n]) open = HandTable(target, store, *copied[n], queue, onRefused, refused);
    }
    queue.Finish();
  } catch (...) {
    queue.Close(std::current_exception());
  }
  writer.join();
  queue.RaiseError();
  return refused;
}

int CopyBaseTables(CAccountSetDb& target, CAccountSetDb& source, const std::string& exclusions,
                   const RefusedRowNotice& onRefused) {
  const int refused = CopyNamedTables(target, source, kBaseTables, exclusions, onRefused);
  DropMarksOfMissingLines(target);
  return refused;
}

int BackupToFile(CAccountSetDb& set, const std::string& target, CAccountSetDb& templateSet, CAccountSetDb& workSet,
                 const RefusedRowNotice& onRefused) {
  if (set.Store().CopyToFile(target)) return 0;
  const std::string filling = FillingPath(target);
  RemoveDatabaseFiles(filling);
  try {
    // The copy is synced once, filled, when it is put in place.
    const std::vector<const char*> tables = CatalogTableNames();
    int refused = 0;
    if (set.Store().ReadsManyRowsInParts()) {
      // The template's copy and the file's open go on the file's thread,
      // beside the set's first reads: nothing else uses the template's
      // connection until the copy ends. A failure closes the file, which
      // rolls its transaction back.
      refused = CopyAllTablesAlongside(workSet, set, onRefused, [&] {
        const std::vector<bool> templateHolding = CopyTemplate(templateSet.Store(), filling, tables);
        OpenPrivateFile(workSet, filling);
        workSet.BeginTrans();
        DeleteTablesHoldingRows(workSet, tables, templateHolding);
      });
      workSet.CommitTrans();
    } else {
      const std::vector<bool> templateHolding = CopyTemplate(templateSet.Store(), filling, tables);
      OpenPrivateFile(workSet, filling);
      InOneTransaction(workSet, [&] {
        DeleteTablesHoldingRows(workSet, tables, templateHolding);
        // Nobody has the file open until it is put in place: its saves have nobody to tell.
        refused = CopyListedTables(workSet, set, BuiltRecordsBut(""), onRefused, RowNotice::kNone);
      });
    }
    workSet.Close();
    PutDatabaseFileInPlace(filling, target);
    return refused;
  } catch (...) {
    workSet.Close();
    RemoveDatabaseFiles(filling);
    throw;
  }
}

// A file that cannot be removed stays: the backup that follows replaces or
// reports what matters, its own target.
void RemoveUnfinishedBackup(const std::string& target) {
  std::error_code ignored;
  for (const std::string& copy : {PartialCopyPath(target), FillingPath(target)}) {
    for (const char* suffix : kDatabaseFileSuffixes) std::filesystem::remove(copy + suffix, ignored);
  }
}

namespace {

// A private copy of an import's source that the server may not write where
// it is: the spare connection's open writes to its file (every user logged
// off) and keeps its log beside it. The copy is made in the system's folder
// for temporary files and removed, the spare connection closed on it, when
// the import ends.
class CPrivateSourceCopy {
 public:
  CPrivateSourceCopy(const std::string& source, CAccountSetDb& workSet) : m_workSet(workSet) {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "tallyhost-import-XXXXXX.mdb").string();
    const int descriptor = ::mkstemps(pattern.data(), 4);
    if (descriptor < 0) {
      throw CDbError("cannot make a private copy of " + FileNameToGbk(source) + ": " + std::strerror(errno));
    }
    ::close(descriptor);
    m_strPath = pattern;
    try {
      CopyDatabaseFileToPrivateFile(source, m_strPath);
    } catch (...) {
      std::remove(m_strPath.c_str());
      throw;
    }
  }
  ~CPrivateSourceCopy() {
    if (m_workSet.DatabaseFile() == m_strPath) m_workSet.Close();
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::remove((m_strPath + suffix).c_str());
  }
  CPrivateSourceCopy(const CPrivateSourceCopy&) = delete;
  CPrivateSourceCopy& operator=(const CPrivateSourceCopy&) = delete;

  const std::string& Path() const { return m_strPath; }

 private:
  CAccountSetDb& m_workSet;
  std::string m_strPath;
};

}  // namespace

int ImportFromFile(CAccountSetDb& set, const std::string& file, CAccountSetDb& workSet,
                   const RefusedRowNotice& onRefused) {
  if (set.Store().ReplaceFromFile(file)) {
    set.LogOffEveryone();  // every user counts as logged off in the new content
    return 0;
  }
  std::optional<CPrivateSourceCopy> copy;
  if (!MayWriteWhereItIs(file)) copy.emplace(file, workSet);
  workSet.OpenDao(copy ? copy->Path() : file);
  int refused = 0;
  InOneTransaction(set, [&] {
    DeleteAllTables(set);
    refused = CopyAllTables(set, workSet, "", onRefused);
  });
  return refused;
}

void ClearAllTables(CAccountSetDb& set) {
  InOneTransaction(set, [&] { DeleteAllTables(set); });
}

int CopyBaseData(CAccountSetDb& target, CAccountSetDb& source, const RefusedRowNotice& onRefused) {
  // A source that is not open, or cannot be read, stops the command before
  // the target is emptied.
  source.Store().OpenRows({"select * from ACBank ", {}});
  int refused = 0;
  InOneTransaction(target, [&] {
    DeleteAllTables(target);
    refused = CopyBaseTables(target, source, ",CurrentStock,", onRefused);
    ResetCopiedBalances(target);
    refused += CopyNamedTables(target, source, kPersonnelTables, "", onRefused);
  });
  return refused;
}
