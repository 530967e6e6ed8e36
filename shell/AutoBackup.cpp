#include "shell/AutoBackup.h"

#include "db/AccountSetCopy.h"
#include "db/AccountSetDb.h"
#include "db/RequestTransaction.h"
#include "msg/LogView.h"
#include "msg/TextHelpers.h"
#include "shell/ServerApp.h"

namespace {

constexpr char kDefaultHour[] = "13";

bool IsBlank(const std::string& text) { return TrimWhiteSpace(text).empty(); }

}  // namespace

void CAutoBackup::Start() { m_bSettingsTaken = TakeSettings(true); }

// The settings count as taken once the hour's row has been read: writing
// the defaults after that is tried once, so that a set 1 that can be read
// but not written never brings the stored day back over this run's.
bool CAutoBackup::TakeSettings(bool tellFailure) {
  CAccountSetDb* settings = m_app.AccountSets().Open(1);
  if (!settings) return false;
  CGlobalConfigRec hour = BackupHourKey();
  bool found = false;
  try {
    found = settings->FindGlobalConfigByKey(hour) == 1;
  } catch (const std::exception& error) {
    if (tellFailure) Tell(std::string("自动备份设置读写失败: ") + error.what());
    return false;
  }
  // A stored day never replaces a later one that this run backed up on
  // ("%Y%m%d" compares as text) but could not store.
  if (found && hour.tt > m_strLastDay) {
    m_strLastDay = hour.tt;
    m_bStoredDayUntold = true;
  }
  if (found && !IsBlank(hour.content)) m_strHour = hour.content;
  else WriteDefaultRowsTold(*settings);
  if (!IsBackupHour(m_strHour)) {
    Tell("自动备份不会运行: 备份时间 \"" + m_strHour + "\" 不是00到23中的钟点，请在自动备份设置中改正");
  }
  return true;
}

void CAutoBackup::WriteDefaultRowsTold(CAccountSetDb& settings) {
  try {
    InOneTransaction(settings, [&] { WriteDefaultRows(); });
  } catch (const std::exception& error) {
    Tell(std::string("自动备份设置写入失败: ") + error.what());
  }
}

// The default rows carry this run's day of the last backup, so that a blank
// hour written again makes no second backup that day.
void CAutoBackup::WriteDefaultRows() {
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    CGlobalConfigRec target = BackupTargetKey(set);
    target.content = m_app.ProgramPath("flowfile/data" + FormatInt(set));
    target.Changer = "Y";
    SaveBackupSetting(m_app, target);
  }
  CGlobalConfigRec hour = BackupHourKey();
  hour.content = kDefaultHour;
  hour.tt = m_strLastDay;
  hour.Changer = "Y";
  SaveBackupSetting(m_app, hour);
  m_strHour = hour.content;
}

// At most one automatic backup a day, across restarts. Until start-up's
// reading of the hour and the stored day has succeeded (set 1 was away), each
// tick tries it again, a read that fails untold: the hour and day in use are
// only the defaults until then. A tick that cannot read set 1's rows backs
// up no set and leaves the day uncounted, so that a later tick of the hour
// that reads them makes the day's backups.
void CAutoBackup::Check(std::string_view nowStamp) {
  if (!m_bSettingsTaken) m_bSettingsTaken = TakeSettings(false);
  const std::string hour = SafeMid(nowStamp, 9, 2);
  const std::string day = SafeMid(nowStamp, 0, 8);
  if (hour != m_strHour) return;
  if (day == m_strLastDay) return TellSkippedOnce(day);
  AutoBackupRows rows;
  const std::string problem = ReadRows(rows);
  if (!problem.empty()) return TellUnreadable(day, problem);
  m_strLastDay = day;
  m_bStoredDayUntold = false;
  BackUpAll(rows, day);
  StoreLastDay();
}

void CAutoBackup::BackUpAll() {
  AutoBackupRows rows;
  const std::string problem = ReadRows(rows);
  if (!problem.empty()) return TellUnreadable(SafeMid(NowStamp(), 0, 8), problem);
  BackUpAll(rows, {});
}

std::string CAutoBackup::ReadRows(AutoBackupRows& rows) {
  CAccountSetDb* settings = m_app.AccountSets().Open(1);
  if (!settings) return "未打开";
  try {
    CGlobalConfigRec hour = BackupHourKey();
    if (settings->FindGlobalConfigByKey(hour) == 1) rows.hour = hour;
    for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
      CGlobalConfigRec target = BackupTargetKey(set);
      if (settings->FindGlobalConfigByKey(target) == 1) rows.targets[set - 1] = target;
    }
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}

// A set whose backup fails is told; the other sets are still backed up and
// the timer goes on. On a tick each set's target row keeps, once its backup
// has ended (failed too), the tick's day (tt): a start after a crash inside a
// later set's copy backs up only the sets that had not ended that day, so
// that restarts do not fill the rings of the others with copies of one day.
void CAutoBackup::BackUpAll(AutoBackupRows& rows, const std::string& day) {
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    std::optional<CGlobalConfigRec>& target = rows.targets[set - 1];
    if (!target || target->Changer != "Y") continue;
    if (!day.empty() && target->tt == day) continue;
    try {
      BackUpSet(set, *target);
    } catch (const std::exception& error) {
      TellOutcome(set, "失败", error.what());
    }
    if (!day.empty()) StoreSetDay(set, *target, day);
  }
}

void CAutoBackup::StoreSetDay(int32_t set, CGlobalConfigRec& target, const std::string& day) {
  target.tt = day;
  try {
    SaveBackupSetting(m_app, target);
  } catch (const std::exception& error) {
    Tell("自动备份日期保存失败: 套账" + FormatInt(set) + " " + error.what());
  }
}

// The ring number is used up whether the copy succeeds or not. A set that is
// not open is backed up from its file in the "Data" folder when there is
// one; a set without either has nothing to copy and says nothing. A target
// that the server has open is skipped: the copy would replace the file under
// the connection that holds it. Once the folder is known to be usable, what
// an earlier run's copy into the ring left unfinished (a crash inside it)
// goes. A backup that copied every row names its file.
void CAutoBackup::BackUpSet(int32_t set, CGlobalConfigRec& target) {
  target.nn = NextBackupNumber(target.nn);
  SaveRingNumber(set, target);
  if (!CanBackUp(m_app, set)) return;
  const std::string file = BackupRingFile(target.content, target.nn);
  if (IsOpenDatabaseFile(m_app, file, SpareFile::kIncluded)) {
    TellOutcome(set, "跳过", "目标文件 " + file + " 是服务器打开的数据库");
    return;
  }
  const std::string folderProblem = BackupFolderProblem(file);
  if (!folderProblem.empty()) {
    TellOutcome(set, "失败", file + ": " + folderProblem);
    return;
  }
  for (int32_t number = 1; number <= kBackupRingFiles; ++number) {
    RemoveUnfinishedBackup(BackupRingFile(target.content, number));
  }
  const std::string setName = "自动备份 套账" + FormatInt(set) + " ";
  const int refused = BackupAccountSet(m_app, set, file, [&](std::string_view table, std::string_view key) {
    std::string line = setName + RefusedRowLine(table, key);
    line.pop_back();  // the line break, taken off so that the cleaning keeps it
    m_app.Print(NowStamp() + " " + CleanLogText(line) + "\n");
  });
  if (refused > 0) {
    Tell("警告：" + setName + "有 " + FormatInt(refused) + " 行数据未能复制到 " + file);
    return;
  }
  TellOutcome(set, "成功", file);
}

void CAutoBackup::SaveRingNumber(int32_t set, CGlobalConfigRec& target) {
  try {
    SaveBackupSetting(m_app, target);
  } catch (const std::exception& error) {
    Tell("自动备份序号保存失败: 套账" + FormatInt(set) + " 的序号 " + FormatInt(target.nn) +
         " 未能存入套账1: " + error.what());
  }
}

// A day that cannot be stored is told; this run keeps it in memory.
void CAutoBackup::StoreLastDay() {
  try {
    CGlobalConfigRec hour = BackupHourKey();
    if (!FindBackupSetting(m_app, hour) || hour.tt == m_strLastDay) return;
    hour.tt = m_strLastDay;
    SaveBackupSetting(m_app, hour);
  } catch (const std::exception& error) {
    Tell(std::string("自动备份日期保存失败: ") + error.what());
  }
}

int CAutoBackup::KeepSettingsThrough(int32_t set, const std::function<int()>& work) {
  if (set != 1) return work();
  AutoBackupRows kept;
  const std::string problem = ReadRows(kept);
  if (!problem.empty()) Tell("自动备份设置读取失败: 套账1 " + problem);
  int result = 0;
  try {
    result = work();
  } catch (...) {
    if (problem.empty()) PutBack(kept, Defaults::kNotWritten);
    throw;
  }
  if (problem.empty()) PutBack(kept, Defaults::kWhereTheHourIsBlank);
  else PutDefaultsWhereTheHourIsBlank();
  return result;
}

// In one transaction: each row as it stood, a row that did not stand
// removed; then, after a command that ended, the defaults where the hour
// was missing or blank, as start-up writes them. A command that failed may
// have changed nothing: it leaves such rows as they were.
void CAutoBackup::PutBack(const AutoBackupRows& kept, Defaults defaults) {
  CAccountSetDb* settings = m_app.AccountSets().Open(1);
  if (!settings) return;
  auto putBack = [&](const std::optional<CGlobalConfigRec>& row, CGlobalConfigRec key) {
    if (!row) return void(settings->DeleteByKey(key));
    CGlobalConfigRec stood = *row;
    settings->SaveGlobalConfig(stood);
  };
  const bool writeDefaults = defaults == Defaults::kWhereTheHourIsBlank && (!kept.hour || IsBlank(kept.hour->content));
  try {
    InOneTransaction(*settings, [&] {
      for (int32_t set = 1; set <= kAutoBackupSets; ++set) putBack(kept.targets[set - 1], BackupTargetKey(set));
      putBack(kept.hour, BackupHourKey());
      if (writeDefaults) WriteDefaultRows();
    });
  } catch (const std::exception& error) {
    Tell(std::string("自动备份设置写入失败: ") + error.what());
  }
}

// Where the rows could not be read before the command, what the command left
// stands, with the defaults where it left no hour.
void CAutoBackup::PutDefaultsWhereTheHourIsBlank() {
  CAccountSetDb* settings = m_app.AccountSets().Open(1);
  if (!settings) return;
  CGlobalConfigRec hour = BackupHourKey();
  try {
    if (settings->FindGlobalConfigByKey(hour) == 1 && !IsBlank(hour.content)) {
      m_strHour = hour.content;
      return;
    }
  } catch (const std::exception& error) {
    Tell("自动备份设置读取失败: 套账1 " + std::string(error.what()));
    return;
  }
  WriteDefaultRowsTold(*settings);
}

void CAutoBackup::TellSkippedOnce(const std::string& day) {
  if (m_bStoredDayUntold) Tell("自动备份跳过: 今天(" + day + ")的自动备份已在这次启动前运行过");
  m_bStoredDayUntold = false;
}

void CAutoBackup::TellUnreadable(const std::string& day, const std::string& reason) {
  if (day == m_strUnreadableToldDay) return;
  m_strUnreadableToldDay = day;
  TellOutcome(1, "失败", reason + "，读不到自动备份设置，读到之前不备份任何套账");
}

void CAutoBackup::TellOutcome(int32_t set, std::string_view outcome, std::string_view detail) {
  Tell("自动备份" + std::string(outcome) + ": 套账" + FormatInt(set) + " " + std::string(detail));
}

// A database's error text may hold line breaks: the line stays one line.
void CAutoBackup::Tell(std::string_view line) { m_app.Report(NowStamp() + " " + CleanLogText(line)); }
