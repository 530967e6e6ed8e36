// The automatic backup: once a day, in the configured hour, each of the
// account sets 1 to 10 whose backup is on is copied into the next file of
// its ring of eleven backup files. The settings are GlobalConfig rows of
// account set 1.
#include <iostream>

#include "db/AccountSetDb.h"
#include "msg/TextHelpers.h"
#include "records/system/CGlobalConfigRec.h"
#include "shell/MainFrame.h"
#include "shell/ServerApp.h"

namespace {

constexpr int32_t kAutoBackupSets = 10;
constexpr char kCompany[] = "001";

CGlobalConfigRec SettingKey(const std::string& mainid, const std::string& subid) {
  CGlobalConfigRec row;
  row.mainid = mainid;
  row.subid = subid;
  row.CompCode = kCompany;
  return row;
}

CGlobalConfigRec HourKey() { return SettingKey("auto", "backuptime"); }
CGlobalConfigRec TargetKey(int32_t set) { return SettingKey("auto" + FormatInt(set), "backup" + FormatInt(set)); }

}  // namespace

bool CMainFrame::FindSetting(CGlobalConfigRec& row) {
  CAccountSetDb* settings = OpenAccountSet(1);
  return settings && settings->FindGlobalConfigByKey(row);
}

void CMainFrame::SaveSetting(CGlobalConfigRec& row) {
  CAccountSetDb* settings = OpenAccountSet(1);
  if (settings) settings->SaveGlobalConfig(row);
}

void CMainFrame::EnsureAutoBackupSettings() {
  CGlobalConfigRec hour = HourKey();
  if (FindSetting(hour) && !TrimWhiteSpace(hour.content).empty()) {
    m_strBackupHour = hour.content;
    return;
  }
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    CGlobalConfigRec target = TargetKey(set);
    target.content = m_app.ProgramPath("flowfile/data" + FormatInt(set));
    target.Changer = "Y";
    SaveSetting(target);
  }
  hour = HourKey();
  hour.content = "13";
  hour.Changer = "Y";
  SaveSetting(hour);
  m_strBackupHour = hour.content;
}

void CMainFrame::CheckAutoBackup(std::string_view nowStamp) {
  std::string hour = SafeMid(nowStamp, 9, 2);
  std::string day = SafeMid(nowStamp, 0, 8);
  if (hour != m_strBackupHour || day == m_strLastBackupDay) return;
  m_strLastBackupDay = day;
  AutoBackupAll();
}

// A set that was never opened is backed up from its file in the "Data"
// folder when there is one. A set whose backup fails is reported on the console and stderr; the other
// sets are still backed up.
void CMainFrame::AutoBackupAll() {
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    CGlobalConfigRec target = TargetKey(set);
    if (!FindSetting(target) || target.Changer != "Y") continue;
    target.nn = NextBackupNumber(target.nn);  // used up whether the copy succeeds or not
    SaveSetting(target);
    std::string file = target.content + "abu" + FormatInt(target.nn) + ".mdb";
    try {
      BackupAccountSet(set, file);
    } catch (const std::exception& error) {
      std::string message = "自动备份失败: 套账" + FormatInt(set) + " " + error.what();
      m_app.Print(message + "\n");
      std::cerr << GbkToTerminal(message) << std::endl;
    }
  }
}

void CMainFrame::OnAutoBackupSettings() {
  std::string hourText;
  std::string targets[kAutoBackupSets];
  std::string enabled[kAutoBackupSets];
  CGlobalConfigRec hour = HourKey();
  if (FindSetting(hour)) hourText = hour.content;
  std::vector<DialogField> fields;
  std::vector<std::string> hours;
  for (int h = 0; h < 24; ++h) hours.push_back((h < 10 ? "0" : "") + FormatInt(h));
  fields.push_back({"备份时间：", &hourText, hours});
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    CGlobalConfigRec target = TargetKey(set);
    enabled[set - 1] = "N";
    if (FindSetting(target)) {
      targets[set - 1] = target.content;
      enabled[set - 1] = target.Changer == "Y" ? "Y" : "N";
    }
    std::string label = "套帐" + FormatInt(set) + "：";
    fields.push_back({label + "目标文件：", &targets[set - 1], {}});
    fields.push_back({label + "是否起用", &enabled[set - 1], {}, true});
  }
  if (!RunDialog(*m_app.Console(), "自动备份设置", fields, [] { return true; })) return;
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    CGlobalConfigRec target = TargetKey(set);
    FindSetting(target);  // the other columns keep their stored values
    target.content = targets[set - 1];
    target.Changer = enabled[set - 1] == "Y" ? "Y" : "N";
    SaveSetting(target);
  }
  hour = HourKey();
  FindSetting(hour);
  hour.content = hourText.size() == 1 ? "0" + hourText : hourText;
  SaveSetting(hour);
  m_strBackupHour = hour.content;
}
