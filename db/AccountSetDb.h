#pragma once
// The connection to one account set: its store (a database file or an ODBC
// data source, db/AccountSetStore.h), its number and its ODBC flag. Every
// operation goes to the store of the kind that the flag names. Database
// errors (CDbError) reach the caller.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "db/AccountSetStore.h"
#include "db/ChangeNotice.h"
#include "db/NamedAccess.h"

class CMsgHeader;
class RecordLayout;

class CAccountSetDb : public CNamedTableAccess<CAccountSetDb> {
 public:
  explicit CAccountSetDb(int32_t setNumber = 0);
  ~CAccountSetDb();
  CAccountSetDb(const CAccountSetDb&) = delete;
  CAccountSetDb& operator=(const CAccountSetDb&) = delete;

  // Each open replaces what the connection held, then marks every user of
  // the set logged off. Return 1.
  int OpenDao(const std::string& path);
  int OpenOdbc(const std::string& dataSource, const std::string& user, const std::string& password);

  // Marks every user of the set logged off (UserInfo's "active" "N" in
  // every row). Returns 1.
  int LogOffEveryone();
  // The same on a store that no connection holds yet (one connected beside
  // the serving thread, before it is handed over).
  static void LogOffEveryoneIn(CAccountSetStore& store);

  // Takes a store connected elsewhere (db/AccountSets.h) in place of what
  // the connection held, its users' log-on marks as the store holds them.
  void AdoptStore(std::unique_ptr<CAccountSetStore> store);
  // Gives up the store, which the caller then owns; the set is closed.
  std::unique_ptr<CAccountSetStore> ReleaseStore() { return std::move(m_pStore); }

  // Runs one statement of the Jet dialect, rewritten for the kind of
  // store. Returns 1.
  int Execute(const std::string& jetSql);
  // Runs a statement that the program built, its values bound. Returns 1.
  int Execute(const CBoundSql& statement);
  // Runs one statement on the database file whatever the flag says; a set
  // on a data source has none and raises CDbError. Returns 1.
  int ExecuteDao(const std::string& sql);

  // One transaction on the store: a request's writes commit together or not at all.
  void BeginTrans();
  // The transaction of a write pass (CAccountSetStore::BeginPassTrans).
  void BeginPassTrans() { Store().BeginPassTrans(); }
  void CommitTrans();
  void Rollback();
  bool InTransaction();
  // A transaction for reads to share, where the store reads faster so
  // (CAccountSetStore::BeginSharedReads); false where it does not.
  bool BeginSharedReads() { return Store().BeginSharedReads(); }
  // A savepoint inside the open transaction: the writes since it are kept
  // by ReleaseSavepoint or undone alone by RollbackToSavepoint, which leaves
  // the transaction open and usable (also on PostgreSQL after an error).
  // One at a time.
  void Savepoint();
  void ReleaseSavepoint();
  void RollbackToSavepoint();

  // A store of either kind is open.
  bool IsOpen() const { return m_pStore != nullptr; }
  // The open store lost its connection, and no transaction is open on it:
  // what it held is gone, and nothing waits for its end.
  bool LostOutsideTransaction() const { return m_pStore && m_pStore->ConnectionLost() && !m_pStore->InTransaction(); }
  // The path of the database file that the connection has open; empty when
  // it has none (closed, or on a data source).
  std::string DatabaseFile() const { return m_pStore ? m_pStore->DatabaseFile() : std::string(); }

  // Row access, one implementation for every table (db/RowAccess.h); the
  // named operations of the tables (FindCustomerByKey, SaveCurrentStock ...)
  // are these. 1 when a row was found and loaded into the record, else 0
  // with the record unchanged; a table without such a key finds nothing.
  template <class Rec>
  int FindByKey(Rec& record) {
    return FindRow(record, Rec::Layout(), RowKey::Primary);
  }
  template <class Rec>
  int FindBySecondKey(Rec& record) {
    return FindRow(record, Rec::Layout(), RowKey::Second);
  }
  template <class Rec>
  int FindByShortName(Rec& record) {
    return FindRow(record, Rec::Layout(), RowKey::ShortName);
  }
  // 0 when a text is longer than its column (nothing written or announced);
  // else stamps updatetime, inserts or updates the row with the record's key,
  // announces the row where its notices want it (db/ChangeNotice.h:
  // CChangeNotices::Wants) and gives 1.
  template <class Rec>
  int Save(Rec& record) {
    return SaveRow(record, Rec::Layout());
  }
  // Deletes every row with the record's primary key; 1.
  template <class Rec>
  int DeleteByKey(const Rec& record) {
    return DeleteRows(record, Rec::Layout());
  }

  int FindRow(CMsgHeader& record, const RecordLayout& layout, RowKey key);
  // Several finds, each as FindRow would do it, in one round trip where the
  // store can (CAccountSetStore::FindRows).
  void FindRows(std::span<RowFind> finds);
  int SaveRow(CMsgHeader& record, const RecordLayout& layout);
  // SaveRow for a row whose key the table most likely lacks (a copy into a
  // table that it emptied), written as the store writes such a row
  // (CAccountSetStore::WriteNewRow); with RowNotice::kNone it is not
  // announced, for a copy into a file that nobody has open.
  enum class RowNotice { kAnnounced, kNone };
  int SaveNewRow(CMsgHeader& record, const RecordLayout& layout, RowNotice notice);
  // The checks and the stamp of SaveNewRow without its write and its
  // notice, for a copy that writes the row on another thread (WriteNewRow of
  // the store): false when a text is longer than its column.
  bool ReadyNewRow(CMsgHeader& record, const RecordLayout& layout);
  int DeleteRows(const CMsgHeader& record, const RecordLayout& layout);
  // DeleteRows for records of tables of their own, in one round trip where
  // the store can (CAccountSetStore::DeleteRowsOfTables). Returns 1.
  struct KeyedRow {
    const CMsgHeader* record;
    const RecordLayout* layout;
  };
  int DeleteRowsOfTables(std::initializer_list<KeyedRow> rows);

  // Releases the store (the connections of the account sets stay open for
  // the whole run).
  void Close();

  // The store of the kind that the flag names: "Y" the data source, any
  // other text the database file. A set that has no store of that kind open
  // raises CDbError, which a request sees as a database error.
  CAccountSetStore& Store();

  // While set, shown every row that a save is about to write: what it throws
  // reaches the save's caller, nothing written (a client's write whose rules
  // run checks the figures that it leaves through it). An empty one checks
  // nothing.
  using SaveCheck = std::function<void(const CMsgHeader& record, const RecordLayout& layout)>;
  void SetSaveCheck(SaveCheck check) { m_checkSave = std::move(check); }

  // Where the saves of this connection announce their rows: notices of its
  // own, unless the application makes it share the application's.
  CChangeNotices& ChangeNotices() { return *m_pChangeNotices; }
  void ShareChangeNotices(CChangeNotices& notices) { m_pChangeNotices = &notices; }
  // A line for the administrator's log view.
  using LogWriter = std::function<void(std::string_view line)>;

  std::string m_strOdbcFlag;
  int32_t m_nSetNumber;

 private:
  CAccountSetStore& StoreOfKind(bool dataSource);
  // The store that a save writes to, the record checked and stamped;
  // nullptr when a text is longer than its column.
  CAccountSetStore* StoreForSave(CMsgHeader& record, const RecordLayout& layout);
  bool PassesSaveChecks(CMsgHeader& record, const RecordLayout& layout);
  void AnnounceSaved(const CMsgHeader& record, const RecordLayout& layout);

  std::unique_ptr<CAccountSetStore> m_pStore;
  void AnnounceChange(CMsgPacket&& change, int32_t setNumber) {
    m_pChangeNotices->Announce(std::move(change), setNumber);
  }

  CChangeNotices m_ownChangeNotices;
  CChangeNotices* m_pChangeNotices = &m_ownChangeNotices;
  SaveCheck m_checkSave;
};

// Opens account set n from the settings: over ODBC with "DataServer%d",
// "UID%d" and "PWD%d" when "ODBCFlag%d" is "Y", otherwise the database file
// named by "DataServer%d" (a "\" path written with "/"). Returns 1.
using SettingReader = std::function<std::string(const std::string& key)>;
int OpenAccountSetFromSettings(CAccountSetDb& accountSet, const SettingReader& setting);
