/*
 * Routes the work of one account set to the single store it owns, either a database file or an
 * ODBC data source. Opening or adopting a store sets both the flag and the pointer, and nearly
 * every later call passes through a check that the two agree, so a closed or mismatched set raises
 * CDbError before any statement runs. Saves go through length check, save hook, time stamp, write
 * and then notice, and stop at the first step that refuses. Transactions and savepoints are
 * forwarded, with no state of them kept here.
 */
#include "db/AccountSetDb.h"

#include "db/FileStore.h"
#include "db/OdbcStore.h"
#include "db/RowAccess.h"
#include "msg/TextHelpers.h"
#include "platform/Gbk.h"

namespace {

// The one savepoint of a request inside a longer transaction.
const char kSavepoint[] = "SAVEPOINT tally_request";
// The savepoint name is the same in all three statements and must be changed in all of them
// together.
const char kReleaseSavepoint[] = "RELEASE SAVEPOINT tally_request";
const char kRollbackToSavepoint[] = "ROLLBACK TO SAVEPOINT tally_request";

// Every user of the set counts as logged off when the set is opened.
const char kLogOffEveryone[] = "Update UserInfo set UserInfo.active = \"N\" ";

}  // namespace

CAccountSetDb::CAccountSetDb(int32_t setNumber) : m_nSetNumber(setNumber) {}

CAccountSetDb::~CAccountSetDb() { Close(); }

// The flag keeps its last value, so Store() raises CDbError after a close until another store is
// opened or adopted.
void CAccountSetDb::Close() { m_pStore.reset(); }

int CAccountSetDb::OpenDao(const std::string& path) {
  Close();
  // Set before LogOffEveryone, whose statement goes through Store() and would be refused if the
  // flag still named the other kind. If connecting throws, the old store is already gone and the
  // set stays closed.
  m_strOdbcFlag = "N";
  m_pStore = std::make_unique<CFileStore>(path);
  return LogOffEveryone();
}

int CAccountSetDb::OpenOdbc(const std::string& dataSource, const std::string& user, const std::string& password) {
  Close();
  m_strOdbcFlag = "Y";
  m_pStore = std::make_unique<COdbcStore>(DataSourceLogin{dataSource, user, password});
  return LogOffEveryone();
}

int CAccountSetDb::LogOffEveryone() { return Execute(kLogOffEveryone); }

void CAccountSetDb::LogOffEveryoneIn(CAccountSetStore& store) { store.Execute(kLogOffEveryone); }

// The store must not be null: its flag is read before the pointer is moved. Unlike the two opens,
// this runs no log-off statement.
void CAccountSetDb::AdoptStore(std::unique_ptr<CAccountSetStore> store) {
  Close();
  m_strOdbcFlag = std::string(store->OdbcFlag());
  m_pStore = std::move(store);
}

CAccountSetStore& CAccountSetDb::Store() { return StoreOfKind(m_strOdbcFlag == "Y"); }

// The flag and the open store agree unless a caller changed the flag; the
// set then has no store of the kind that the flag names.
CAccountSetStore& CAccountSetDb::StoreOfKind(bool dataSource) {
  // With a data source open and the flag changed to "N", dataSource is false while the store's own
  // test is true, so the call throws instead of running on the wrong kind.
  if (!m_pStore || (m_pStore->OdbcFlag() == "Y") != dataSource) {
    throw CDbError(dataSource ? "account set has no data source open" : "account set has no database file open");
  }
  return *m_pStore;
}

int CAccountSetDb::Execute(const std::string& jetSql) {
  Store().Execute(jetSql);
  return 1;
}

int CAccountSetDb::Execute(const CBoundSql& statement) {
  Store().Execute(statement);
  return 1;
}

int CAccountSetDb::ExecuteDao(const std::string& sql) {
  StoreOfKind(false).Execute(sql);
  return 1;
}

void CAccountSetDb::BeginTrans() { Store().BeginTrans(); }

void CAccountSetDb::CommitTrans() { Store().CommitTrans(); }

void CAccountSetDb::Rollback() { Store().Rollback(); }

bool CAccountSetDb::InTransaction() { return Store().InTransaction(); }

void CAccountSetDb::Savepoint() { Store().Execute(CBoundSql{kSavepoint, {}}); }

void CAccountSetDb::ReleaseSavepoint() { Store().ReleaseRequestSavepoint(CBoundSql{kReleaseSavepoint, {}}); }

// Rolling back to a savepoint keeps it; it is released as well so that the
// next request's savepoint does not nest inside it.
void CAccountSetDb::RollbackToSavepoint() {
  Store().RollbackToRequestSavepoint(CBoundSql{kRollbackToSavepoint, {}}, CBoundSql{kReleaseSavepoint, {}});
}

int CAccountSetDb::FindRow(CMsgHeader& record, const RecordLayout& layout, RowKey key) {
  // A table without this key gives 0 before Store() is asked, so even a closed set raises no error
  // here.
  if (KeyColumns(layout, key).empty()) return 0;
  return Store().FindRow(record, layout, key) ? 1 : 0;
}

void CAccountSetDb::FindRows(std::span<RowFind> finds) { Store().FindRows(finds); }

bool CAccountSetDb::PassesSaveChecks(CMsgHeader& record, const RecordLayout& layout) {
  if (!record_ops::CheckLengths(record, layout)) return false;
  // The hook returns nothing and can refuse a row only by throwing, which happens before the stamp
  // and the write.
  if (m_checkSave) m_checkSave(record, layout);
  return true;
}

CAccountSetStore* CAccountSetDb::StoreForSave(CMsgHeader& record, const RecordLayout& layout) {
  if (!PassesSaveChecks(record, layout)) return nullptr;
  // Fetched before the stamp, so a closed set throws with the record's update time untouched.
  CAccountSetStore& store = Store();
  UpdateTimeOf(record, layout) = NowStamp();
  return &store;
}

bool CAccountSetDb::ReadyNewRow(CMsgHeader& record, const RecordLayout& layout) {
  if (!PassesSaveChecks(record, layout)) return false;
  UpdateTimeOf(record, layout) = NowStamp();
  return true;
}

void CAccountSetDb::AnnounceSaved(const CMsgHeader& record, const RecordLayout& layout) {
  // Asked first, so that no message is built for a row that no notice wants.
  if (!m_pChangeNotices->Wants(layout, m_nSetNumber)) return;
  CMsgPacket change = MakeChangeMessage(record, layout);
  change.logtime = "0";
  AnnounceChange(std::move(change), m_nSetNumber);
}

int CAccountSetDb::SaveRow(CMsgHeader& record, const RecordLayout& layout) {
  CAccountSetStore* store = StoreForSave(record, layout);
  if (store == nullptr) return 0;
  store->WriteRow(record, layout);
  // Reached only if WriteRow did not throw; inside a write batch the row may still be waiting in
  // the store at this point.
  AnnounceSaved(record, layout);
  return 1;
}

int CAccountSetDb::SaveNewRow(CMsgHeader& record, const RecordLayout& layout, RowNotice notice) {
  CAccountSetStore* store = StoreForSave(record, layout);
  if (store == nullptr) return 0;
  store->WriteNewRow(record, layout);
  if (notice == RowNotice::kAnnounced) AnnounceSaved(record, layout);
  return 1;
}

int CAccountSetDb::DeleteRows(const CMsgHeader& record, const RecordLayout& layout) {
  Store().DeleteRows(BuildKeyDelete(record, layout), record, layout);
  return 1;
}

int CAccountSetDb::DeleteRowsOfTables(std::initializer_list<KeyedRow> rows) {
  // The entries keep pointers to the caller's records and layouts, which must live until the store
  // call returns.
  std::vector<CAccountSetStore::KeyDelete> deletes;
  for (const KeyedRow& row : rows)
    deletes.push_back({BuildKeyDelete(*row.record, *row.layout), row.record, row.layout});
  Store().DeleteRowsOfTables(deletes);
  return 1;
}

int OpenAccountSetFromSettings(CAccountSetDb& accountSet, const SettingReader& setting) {
  const std::string n = std::to_string(accountSet.m_nSetNumber);
  // For set 2 the key is "ODBCFlag2". Only an exact "Y" selects ODBC; "y" or an empty text opens a
  // file.
  if (setting("ODBCFlag" + n) == "Y") {
    return accountSet.OpenOdbc(setting("DataServer" + n), setting("UID" + n), setting("PWD" + n));
  }
  return accountSet.OpenDao(gbk::SlashSeparators(setting("DataServer" + n)));
}
