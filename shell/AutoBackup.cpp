// The automatic backup: once a day, in the configured hour, each of the
// account sets 1 to 10 whose backup is on is copied into the next file of
// its ring of eleven backup files. The settings are GlobalConfig rows of
// account set 1.
#include "msg/TextHelpers.h"
#include "shell/Backup.h"
#include "shell/MainFrame.h"
#include "shell/ServerApp.h"

// A database error is reported and start-up goes on: the server serves
// without the automatic backup's rows, as with set 1 closed. The stored day
// is read first: a blank hour's defaults keep it.
void CMainFrame::EnsureAutoBackupSettings() {
  try {
    TakeStoredBackupDay();
    WriteDefaultBackupSettings();
  } catch (const std::exception& error) {
    ReportSettingsNotWritten(error);
  }
}

// The rows that set 1 holds now may carry another day than this run's (an
// import of an older backup, or of another server's set): this run's day,
// which start-up read from the rows then stored, replaces it.
void CMainFrame::OnAccountSetReplaced(int32_t set) {
  if (set != 1) return;
  try {
    WriteDefaultBackupSettings();
  } catch (const std::exception& error) {
    ReportSettingsNotWritten(error);
  }
  StoreLastBackupDay();
}

void CMainFrame::ReportSettingsNotWritten(const std::exception& error) {
  m_app.Report(std::string("自动备份设置写入失败: ") + error.what());
}

// The default rows carry this run's day of the last backup.
void CMainFrame::WriteDefaultBackupSettings() {
  CGlobalConfigRec hour = BackupHourKey();
  if (FindBackupSetting(m_app, hour) && !TrimWhiteSpace(hour.content).empty()) {
    m_strBackupHour = hour.content;
    return;
  }
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    CGlobalConfigRec target = BackupTargetKey(set);
    target.content = m_app.ProgramPath("flowfile/data" + FormatInt(set));
    target.Changer = "Y";
    SaveBackupSetting(m_app, target);
  }
  hour = BackupHourKey();
  hour.content = "13";
  hour.tt = m_strLastBackupDay;
  hour.Changer = "Y";
  SaveBackupSetting(m_app, hour);
  m_strBackupHour = hour.content;
}

void CMainFrame::TakeStoredBackupDay() {
  CGlobalConfigRec hour = BackupHourKey();
  if (!FindBackupSetting(m_app, hour) || hour.tt.empty()) return;
  m_strLastBackupDay = hour.tt;
  m_bStoredDayUntold = true;
}

// At most one automatic backup a day, across restarts: the day is stored
// before the backup runs, so that a start later that day (the backup hour
// again, or another hour that an administrator sets) finds it.
void CMainFrame::CheckAutoBackup(std::string_view nowStamp) {
  std::string hour = SafeMid(nowStamp, 9, 2);
  std::string day = SafeMid(nowStamp, 0, 8);
  if (hour != m_strBackupHour) return;
  if (day == m_strLastBackupDay) {
    if (m_bStoredDayUntold) m_app.Report("自动备份跳过: 今天(" + day + ")的自动备份已在这次启动前运行过");
    m_bStoredDayUntold = false;
    return;
  }
  m_strLastBackupDay = day;
  m_bStoredDayUntold = false;
  StoreLastBackupDay();
  AutoBackupAll();
}

// A day that cannot be stored is reported; the backup runs all the same, and
// this run keeps the day in memory.
void CMainFrame::StoreLastBackupDay() {
  try {
    CGlobalConfigRec hour = BackupHourKey();
    if (!FindBackupSetting(m_app, hour) || hour.tt == m_strLastBackupDay) return;
    hour.tt = m_strLastBackupDay;
    SaveBackupSetting(m_app, hour);
  } catch (const std::exception& error) {
    m_app.Report(std::string("自动备份日期保存失败: ") + error.what());
  }
}

// A set whose backup fails, or whose settings row cannot be read, is
// reported on the console and stderr; the other sets are still backed up
// and the timer goes on.
void CMainFrame::AutoBackupAll() {
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    try {
      BackUpForTheDay(set);
    } catch (const std::exception& error) {
      ReportAutoBackup(set, "失败", error.what());
    }
  }
}

void CMainFrame::ReportAutoBackup(int32_t set, std::string_view outcome, std::string_view detail) {
  m_app.Report("自动备份" + std::string(outcome) + ": 套账" + FormatInt(set) + " " + std::string(detail));
}

// A set that is not open is backed up from its file in the "Data" folder
// when there is one; a set without either has nothing to copy and says
// nothing, its number used up. A target that the server has open is skipped
// (its number used up all the same): the copy would replace the file under
// the connection that holds it. A backup that copied every row names its
// file.
void CMainFrame::BackUpForTheDay(int32_t set) {
  CGlobalConfigRec target = BackupTargetKey(set);
  if (!FindBackupSetting(m_app, target) || target.Changer != "Y") return;
  target.nn = NextBackupNumber(target.nn);  // used up whether the copy succeeds or not
  SaveBackupSetting(m_app, target);
  if (!CanBackUp(m_app, set)) return;
  const std::string file = target.content + "abu" + FormatInt(target.nn) + ".mdb";
  if (IsOpenDatabaseFile(m_app, file, SpareFile::kIncluded)) {
    ReportAutoBackup(set, "跳过", "目标文件 " + file + " 是服务器打开的数据库");
    return;
  }
  int refused = BackupAccountSet(m_app, set, file, [&](std::string_view table, std::string_view key) {
    m_app.Print("自动备份 套账" + FormatInt(set) + " " + RefusedRowLine(table, key));
  });
  if (refused > 0) {
    m_app.Print("警告：自动备份 套账" + FormatInt(set) + " 有 " + FormatInt(refused) + " 行数据未能复制到 " + file +
                "\n");
    return;
  }
  ReportAutoBackup(set, "成功", file);
}
