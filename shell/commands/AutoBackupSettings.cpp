#include "shell/commands/CommandHandlers.h"

#include <string>
#include <vector>

#include "msg/TextHelpers.h"
#include "shell/Backup.h"
#include "shell/Console.h"
#include "shell/ServerApp.h"
#include "shell/commands/DialogSupport.h"

namespace {

// Why OK cannot save the dialog's values: set 1 is not open, the hour is none
// of the list's (after a one-byte hour got its "0"), or the folder of a
// target whose backup is on cannot take its files; "" when it can.
std::string SettingsRefusal(CServerApp& app, std::string& hourText, const std::string (&targets)[kAutoBackupSets],
                            const std::string (&enabled)[kAutoBackupSets]) {
  if (!app.AccountSets().Open(1)) return "套账1未打开，无法保存自动备份设置";
  if (hourText.size() == 1) hourText = "0" + hourText;
  if (!IsBackupHour(hourText)) return "备份时间只能是00到23中的钟点";
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    if (enabled[set - 1] != "Y") continue;
    const std::string problem = BackupFolderProblem(BackupRingFile(targets[set - 1], 1));
    if (!problem.empty()) return "套帐" + FormatInt(set) + "：" + problem;
  }
  return {};
}

}  // namespace

namespace commands {

// Saving the settings keeps every other column of the rows, the ring
// numbers among them; the new hour takes effect at the next tick. The rows
// are kept in set 1: while it is not open, OK says that they cannot be saved
// and the dialog stays, the hour in use unchanged. So does an hour that no
// clock reaches, and a target of a set whose backup is on in a folder that
// cannot take its files.
void OnAutoBackupSettings(CServerApp& app, CConsole& console) {
  std::string hourText;
  std::string targets[kAutoBackupSets];
  std::string enabled[kAutoBackupSets];
  CGlobalConfigRec hour = BackupHourKey();
  if (FindBackupSetting(app, hour)) hourText = hour.content;
  std::vector<DialogField> fields;
  fields.push_back({"备份时间：", &hourText, BackupHourChoices()});
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    CGlobalConfigRec target = BackupTargetKey(set);
    enabled[set - 1] = "N";
    if (FindBackupSetting(app, target)) {
      targets[set - 1] = target.content;
      enabled[set - 1] = target.Changer == "Y" ? "Y" : "N";
    }
    std::string label = "套帐" + FormatInt(set) + "：";
    fields.push_back({label + "目标文件：", &targets[set - 1], {}});
    fields.push_back({label + "是否起用", &enabled[set - 1], {}, true});
  }
  const bool ok = RunDialog(console, "自动备份设置", fields,
                            [&] { return !Refused(console, SettingsRefusal(app, hourText, targets, enabled)); });
  if (!ok) return;
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    CGlobalConfigRec target = BackupTargetKey(set);
    FindBackupSetting(app, target);  // the other columns keep their stored values
    target.content = targets[set - 1];
    target.Changer = enabled[set - 1] == "Y" ? "Y" : "N";
    SaveBackupSetting(app, target);
  }
  hour = BackupHourKey();
  FindBackupSetting(app, hour);
  hour.content = hourText;
  SaveBackupSetting(app, hour);
  app.MainFrame().AutoBackup().SetHour(hour.content);
}

}  // namespace commands
