#include "shell/commands/CommandHandlers.h"

#include <string>
#include <vector>

#include "msg/TextHelpers.h"
#include "shell/Backup.h"
#include "shell/Console.h"
#include "shell/ServerApp.h"

namespace {

std::vector<std::string> HourChoices() {
  std::vector<std::string> hours;
  for (int h = 0; h < 24; ++h) hours.push_back((h < 10 ? "0" : "") + FormatInt(h));
  return hours;
}

}  // namespace

namespace commands {

// Saving the settings keeps every other column of the rows, the ring
// numbers among them; the new hour takes effect at the next tick. The rows
// are kept in set 1: while it is not open, OK says that they cannot be saved
// and the dialog stays, the hour in use unchanged.
void OnAutoBackupSettings(CServerApp& app, CConsole& console) {
  std::string hourText;
  std::string targets[kAutoBackupSets];
  std::string enabled[kAutoBackupSets];
  CGlobalConfigRec hour = BackupHourKey();
  if (FindBackupSetting(app, hour)) hourText = hour.content;
  std::vector<DialogField> fields;
  fields.push_back({"备份时间：", &hourText, HourChoices()});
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
  const bool ok = RunDialog(console, "自动备份设置", fields, [&] {
    if (app.AccountSets().Open(1)) return true;
    console.MessageBox("套账1未打开，无法保存自动备份设置", BoxButtons::kOk);
    return false;
  });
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
  hour.content = hourText.size() == 1 ? "0" + hourText : hourText;
  SaveBackupSetting(app, hour);
  app.MainFrame().SetBackupHour(hour.content);
}

}  // namespace commands
