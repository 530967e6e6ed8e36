// The automatic backup: once a day, in the configured hour, each of the
// account sets 1 to 10 whose backup is on is copied into the next file of
// its ring of eleven backup files. The settings are GlobalConfig rows of
// account set 1.
#include <iostream>

#include "msg/TextHelpers.h"
#include "shell/Backup.h"
#include "shell/MainFrame.h"
#include "shell/ServerApp.h"

namespace {

// A problem of the automatic backup, on the console and on stderr.
void ReportBackupFailure(CServerApp& app, const std::string& message) {
  app.Print(message + "\n");
  std::cerr << GbkToTerminal(message) << std::endl;
}

}  // namespace

// A database error is reported and start-up goes on: the server serves
// without the automatic backup's rows, as with set 1 closed.
void CMainFrame::EnsureAutoBackupSettings() {
  try {
    WriteDefaultBackupSettings();
  } catch (const std::exception& error) {
    ReportBackupFailure(m_app, std::string("自动备份设置写入失败: ") + error.what());
  }
}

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
  hour.Changer = "Y";
  SaveBackupSetting(m_app, hour);
  m_strBackupHour = hour.content;
}

void CMainFrame::CheckAutoBackup(std::string_view nowStamp) {
  std::string hour = SafeMid(nowStamp, 9, 2);
  std::string day = SafeMid(nowStamp, 0, 8);
  if (hour != m_strBackupHour || day == m_strLastBackupDay) return;
  m_strLastBackupDay = day;
  AutoBackupAll();
}

// A set whose backup fails, or whose settings row cannot be read, is
// reported on the console and stderr; the other sets are still backed up
// and the timer goes on.
void CMainFrame::AutoBackupAll() {
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    try {
      BackUpForTheDay(set);
    } catch (const std::exception& error) {
      ReportAutoBackupProblem(set, "失败", error.what());
    }
  }
}

void CMainFrame::ReportAutoBackupProblem(int32_t set, std::string_view outcome, std::string_view detail) {
  ReportBackupFailure(m_app, "自动备份" + std::string(outcome) + ": 套账" + FormatInt(set) + " " + std::string(detail));
}

// A set that is not open is backed up from its file in the "Data" folder
// when there is one. A target that the server has open is skipped (its
// number used up all the same): the copy would replace the file under the
// connection that holds it.
void CMainFrame::BackUpForTheDay(int32_t set) {
  CGlobalConfigRec target = BackupTargetKey(set);
  if (!FindBackupSetting(m_app, target) || target.Changer != "Y") return;
  target.nn = NextBackupNumber(target.nn);  // used up whether the copy succeeds or not
  SaveBackupSetting(m_app, target);
  const std::string file = target.content + "abu" + FormatInt(target.nn) + ".mdb";
  if (IsOpenDatabaseFile(m_app, file, SpareFile::kIncluded)) {
    ReportAutoBackupProblem(set, "跳过", "目标文件 " + file + " 是服务器打开的数据库");
    return;
  }
  int refused = BackupAccountSet(m_app, set, file, [&](std::string_view table, std::string_view key) {
    m_app.Print("自动备份 套账" + FormatInt(set) + " " + RefusedRowLine(table, key));
  });
  if (refused > 0) {
    m_app.Print("警告：自动备份 套账" + FormatInt(set) + " 有 " + FormatInt(refused) + " 行数据未能复制到 " + file +
                "\n");
  }
}
