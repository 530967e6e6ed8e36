#include "db/AccountSetDb.h"

#include <algorithm>

#include "msg/LogView.h"  // CleanLogText
#include "msg/TextHelpers.h"
#include "platform/Gbk.h"
#include "platform/JetSql.h"

namespace {

// Every user of the set counts as logged off when the set is opened.
const char kLogOffEveryone[] = "Update UserInfo set UserInfo.active = \"N\" ";

}  // namespace

CReconnectBackoff::Clock::duration CReconnectBackoff::Failed(Clock::time_point now) {
  const Clock::duration wait = m_period;
  m_nextTry = now + wait;
  m_period = std::min(m_period * 2, kLongest);
  return wait;
}

void CReconnectBackoff::Reset() {
  m_period = kFirst;
  m_nextTry = {};
}

CAccountSetDb::CAccountSetDb(int32_t setNumber) : m_nSetNumber(setNumber) {}

CAccountSetDb::~CAccountSetDb() { Close(); }

// Recordsets go before the database they work on.
void CAccountSetDb::Close() {
  m_pDaoRecordset.reset();
  m_pDaoFindRecordset.reset();
  m_pDaoSaveRecordset.reset();
  m_pDaoDatabase.reset();
  m_pOdbcRecordset.reset();
  m_pOdbcFindRecordset.reset();
  m_pOdbcSaveRecordset.reset();
  m_pOdbcDatabase.reset();
  m_strDataSource.clear();
  m_strUser.clear();
  m_strPassword.clear();
  m_bReconnecting = false;
  m_reconnectBackoff.Reset();
}

int CAccountSetDb::OpenDao(const std::string& path) {
  Close();
  m_strOdbcFlag = "N";
  m_pDaoDatabase = std::make_unique<CDaoDatabase>();
  m_pDaoDatabase->Open(path);
  m_pDaoRecordset = std::make_unique<CDaoRecordset>(m_pDaoDatabase.get());
  m_pDaoFindRecordset = std::make_unique<CDaoRecordset>(m_pDaoDatabase.get());
  m_pDaoSaveRecordset = std::make_unique<CDaoRecordset>(m_pDaoDatabase.get());
  Execute(kLogOffEveryone);
  return 1;
}

int CAccountSetDb::OpenOdbc(const std::string& dataSource, const std::string& user, const std::string& password) {
  Close();
  m_strOdbcFlag = "Y";
  m_pOdbcDatabase = std::make_unique<CDatabase>();
  m_pOdbcDatabase->Open(dataSource, user, password);
  m_strDataSource = dataSource;
  m_strUser = user;
  m_strPassword = password;
  m_pOdbcRecordset = std::make_unique<CRecordset>(m_pOdbcDatabase.get());
  m_pOdbcFindRecordset = std::make_unique<CRecordset>(m_pOdbcDatabase.get());
  m_pOdbcSaveRecordset = std::make_unique<CRecordset>(m_pOdbcDatabase.get());
  Execute(kLogOffEveryone);
  return 1;
}

void CAccountSetDb::KeepConnected(CReconnectBackoff::Clock::time_point now) {
  if (!IsOdbc() || !m_pOdbcDatabase || m_pOdbcDatabase->InTransaction()) return;
  if (!m_bReconnecting) {
    if (!m_pOdbcDatabase->ConnectionLost()) return;
    m_bReconnecting = true;
    WriteConnectionNotice("连接中断，正在重新连接");
  }
  if (m_reconnectBackoff.Due(now)) Reconnect(now);
}

// Opening the same database object again keeps the set's recordsets valid
// and applies the session settings anew; the users' log-on marks are left
// alone (only the set's first open clears them).
void CAccountSetDb::Reconnect(CReconnectBackoff::Clock::time_point now) {
  try {
    m_pOdbcDatabase->Open(m_strDataSource, m_strUser, m_strPassword);
    m_bReconnecting = false;
    m_reconnectBackoff.Reset();
    WriteConnectionNotice("已重新连接");
  } catch (const CDbError& error) {
    auto wait = std::chrono::duration_cast<std::chrono::seconds>(m_reconnectBackoff.Failed(now));
    WriteConnectionNotice("重新连接失败，" + FormatInt(wait.count()) + "秒后再试: " + error.what());
  }
}

// The errors of a failed connect name the data source, never the password.
void CAccountSetDb::WriteConnectionNotice(const std::string& text) const {
  if (m_writeLog) m_writeLog(CleanLogText("套账" + FormatInt(m_nSetNumber) + " 数据源 " + m_strDataSource + " " + text));
}

CDaoDatabase& CAccountSetDb::DaoDatabase() {
  if (!m_pDaoDatabase) throw CDbError("account set has no database file open");
  return *m_pDaoDatabase;
}

CDatabase& CAccountSetDb::OdbcDatabase() {
  if (!m_pOdbcDatabase) throw CDbError("account set has no data source open");
  return *m_pOdbcDatabase;
}

int CAccountSetDb::Execute(const std::string& jetSql) {
  if (IsOdbc()) OdbcDatabase().ExecuteSQL(JetSqlToOdbc(jetSql));
  else DaoDatabase().Execute(jetSql);
  return 1;
}

int CAccountSetDb::Execute(const CBoundSql& statement) {
  if (IsOdbc()) OdbcDatabase().ExecuteSQL(statement);
  else DaoDatabase().Execute(statement);
  return 1;
}

int CAccountSetDb::ExecuteDao(const std::string& sql) {
  DaoDatabase().Execute(sql);
  return 1;
}

void CAccountSetDb::BeginTrans() {
  if (IsOdbc()) OdbcDatabase().BeginTrans();
  else DaoDatabase().BeginTrans();
}

void CAccountSetDb::CommitTrans() {
  if (IsOdbc()) OdbcDatabase().CommitTrans();
  else DaoDatabase().CommitTrans();
}

void CAccountSetDb::Rollback() {
  if (IsOdbc()) OdbcDatabase().Rollback();
  else DaoDatabase().Rollback();
}

int OpenAccountSetFromSettings(CAccountSetDb& accountSet, const SettingReader& setting) {
  const std::string n = std::to_string(accountSet.m_nSetNumber);
  if (setting("ODBCFlag" + n) == "Y") {
    return accountSet.OpenOdbc(setting("DataServer" + n), setting("UID" + n), setting("PWD" + n));
  }
  return accountSet.OpenDao(gbk::SlashSeparators(setting("DataServer" + n)));
}
