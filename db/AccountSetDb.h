#pragma once
// The connection to one account set: a database file reached through the DAO
// layer, or an ODBC data source. Opening fills one family (the database and
// its three working recordsets); every operation takes the ODBC path exactly
// when m_strOdbcFlag is "Y". Database errors (CDbError) reach the caller.
#include <condition_variable>  // the clocks (<chrono> itself does not compile under the GBK character set)
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "db/ChangeNotice.h"
#include "db/NamedAccess.h"
#include "platform/Dao.h"
#include "platform/Odbc.h"

class CMsgHeader;
class RecordLayout;

// The keys by which a row is found: the primary key, the second key and the
// short-name key of the table's catalogue entry.
enum class RowKey { Primary, Second, ShortName };

// When a lost connection is tried again: the first try is due at once; each
// failed try puts the next one a period later, the period doubling from the
// first to the longest.
class CReconnectBackoff {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kFirst = std::chrono::seconds(1);
  static constexpr Clock::duration kLongest = std::chrono::seconds(60);

  bool Due(Clock::time_point now) const { return now >= m_nextTry; }
  // Records a failed try at now; gives the wait until the next one.
  Clock::duration Failed(Clock::time_point now);
  // The connection works again: a later loss starts at the first period.
  void Reset();

 private:
  Clock::duration m_period = kFirst;
  Clock::time_point m_nextTry{};
};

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

  // An ODBC set whose connection was lost (its server restarted, say)
  // connects again here, on its next use: at once, then after a failed try
  // not before the back-off allows, never inside a transaction. The request
  // that met the loss has failed; the users' log-on marks stay as they are.
  // The loss, each failed try and the return are written to the log view.
  void KeepConnected(CReconnectBackoff::Clock::time_point now = CReconnectBackoff::Clock::now());

  // Runs one statement of the Jet dialect: rewritten for the source on the
  // ODBC path, through the DAO layer's rewrite otherwise. Returns 1.
  int Execute(const std::string& jetSql);
  // Runs a statement that the program built, its values bound. Returns 1.
  int Execute(const CBoundSql& statement);
  // Runs one statement on the DAO database whatever the flag says. Returns 1.
  int ExecuteDao(const std::string& sql);

  // One transaction on the open family: a request's writes commit together or not at all.
  void BeginTrans();
  void CommitTrans();
  void Rollback();

  bool IsOdbc() const { return m_strOdbcFlag == "Y"; }
  // A database of either family is open.
  bool IsOpen() const { return m_pDaoDatabase || m_pOdbcDatabase; }

  // Row access, one implementation for every table (db/RowAccess.cpp); the
  // named operations of the tables (FindCustomerByKey, SaveCurrentStock ...)
  // are these. 1 when a row was found and loaded into the record, else 0
  // with the record unchanged; a table without such a key finds nothing.
  template <class Rec>
  int FindByKey(Rec& record) { return FindRow(record, Rec::Layout(), RowKey::Primary); }
  template <class Rec>
  int FindBySecondKey(Rec& record) { return FindRow(record, Rec::Layout(), RowKey::Second); }
  template <class Rec>
  int FindByShortName(Rec& record) { return FindRow(record, Rec::Layout(), RowKey::ShortName); }
  // 0 when a text is longer than its column (nothing written or announced);
  // else stamps updatetime, inserts or updates the row with the record's key,
  // announces the row (db/ChangeNotice.h) and gives 1.
  template <class Rec>
  int Save(Rec& record) { return SaveRow(record, Rec::Layout()); }
  // Deletes every row with the record's primary key; 1.
  template <class Rec>
  int DeleteByKey(const Rec& record) { return DeleteRows(record, Rec::Layout()); }

  int FindRow(CMsgHeader& record, const RecordLayout& layout, RowKey key);
  int SaveRow(CMsgHeader& record, const RecordLayout& layout);
  int DeleteRows(const CMsgHeader& record, const RecordLayout& layout);

  // Releases the recordsets and the database of either family (the
  // connections of the account sets stay open for the whole run).
  void Close();

  // Where the saves of this connection announce their rows: notices of its
  // own, unless the application makes it share the application's.
  CChangeNotices& ChangeNotices() { return *m_pChangeNotices; }
  void ShareChangeNotices(CChangeNotices& notices) { m_pChangeNotices = &notices; }
  // Where the connection writes its notices for the administrator (lost,
  // tried again, back): the application's log view; without a writer they
  // are dropped.
  using LogWriter = std::function<void(std::string_view line)>;
  void SetLogWriter(LogWriter writer) { m_writeLog = std::move(writer); }

  std::unique_ptr<CDaoDatabase> m_pDaoDatabase;
  std::unique_ptr<CDaoRecordset> m_pDaoRecordset;
  std::unique_ptr<CDaoRecordset> m_pDaoFindRecordset;
  std::unique_ptr<CDaoRecordset> m_pDaoSaveRecordset;
  std::unique_ptr<CDatabase> m_pOdbcDatabase;
  std::unique_ptr<CRecordset> m_pOdbcRecordset;
  std::unique_ptr<CRecordset> m_pOdbcFindRecordset;
  std::unique_ptr<CRecordset> m_pOdbcSaveRecordset;
  std::string m_strOdbcFlag;
  int32_t m_nSetNumber;

 private:
  CDaoDatabase& DaoDatabase();
  CDatabase& OdbcDatabase();
  void Reconnect(CReconnectBackoff::Clock::time_point now);
  void WriteConnectionNotice(const std::string& text) const;
  void AnnounceChange(const CMsgPacket& change, int32_t setNumber) { m_pChangeNotices->Announce(change, setNumber); }

  // The login of the open data source, kept for reconnecting; never shown.
  std::string m_strDataSource, m_strUser, m_strPassword;
  bool m_bReconnecting = false;
  CReconnectBackoff m_reconnectBackoff;
  CChangeNotices m_ownChangeNotices;
  CChangeNotices* m_pChangeNotices = &m_ownChangeNotices;
  LogWriter m_writeLog;
};

// Opens account set n from the settings: over ODBC with "DataServer%d",
// "UID%d" and "PWD%d" when "ODBCFlag%d" is "Y", otherwise the database file
// named by "DataServer%d" (a "\" path written with "/"). Returns 1.
using SettingReader = std::function<std::string(const std::string& key)>;
int OpenAccountSetFromSettings(CAccountSetDb& accountSet, const SettingReader& setting);
