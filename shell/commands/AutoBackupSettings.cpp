#include "shell/commands/CommandHandlers.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "db/AccountSetDb.h"
#include "db/AccountSets.h"
#include "db/RequestTransaction.h"
#include "msg/TextHelpers.h"
#include "shell/Backup.h"
#include "shell/Console.h"
#include "shell/ServerApp.h"
#include "shell/commands/DialogSupport.h"

namespace {

std::string DialogSetName(int32_t set) { return "套帐" + FormatInt(set); }

// Why a target of a set whose backup is on cannot take its files: blank, a
// folder that cannot take them, or a ring that a lower set claims (owner),
// which the two backups would replace each other's copies in; "" when it can.
std::string TargetRefusal(int32_t set, const std::string& target, int32_t owner) {
  if (IsBlankBackupTarget(target)) return DialogSetName(set) + "：目标文件为空";
  const std::string problem = BackupFolderProblem(BackupFileName(BackupRingFile(target, 1)));
  if (!problem.empty()) return DialogSetName(set) + "：" + problem;
  if (owner != 0) {
    return DialogSetName(set) + "：目标文件与" + DialogSetName(owner) + "的相同，两个套帐的备份会互相替换";
  }
  return {};
}

// The bytes that a row keeps of a target: the width of GlobalConfig's
// content column, past which a save refuses the row.
std::size_t TargetColumnWidth() {
  for (const RecordColumn& column : CGlobalConfigRec::Layout().Columns()) {
    if (std::string_view(column.column->name) == "content") return static_cast<std::size_t>(column.column->width);
  }
  return 0;
}

// Why a target (GBK text) cannot be kept in its row, whatever the set's
// backup: longer than the column holds; "" when it fits.
std::string TargetWidthRefusal(int32_t set, const std::string& target) {
  const std::size_t width = TargetColumnWidth();
  if (width == 0 || target.size() <= width) return {};
  return DialogSetName(set) + "：目标文件长" + FormatInt(static_cast<int32_t>(target.size())) + "字节，最多只能保存" +
         FormatInt(static_cast<int32_t>(width)) + "字节";
}

// Why OK cannot save the dialog's values: set 1 is not open, the hour is none
// of the list's (after a one-byte hour got its "0"), a target is longer
// than its row holds, or a target whose backup is on cannot take its files;
// "" when it can. The rings are claimed as the hour's backup claims them.
std::string SettingsRefusal(CServerApp& app, std::string& hourText, const std::string (&targets)[kAutoBackupSets],
                            const std::string (&enabled)[kAutoBackupSets]) {
  if (!app.AccountSets().Open(1)) return "套账1未打开，无法保存自动备份设置";
  if (hourText.size() == 1) hourText = "0" + hourText;
  if (!IsBackupHour(hourText)) return "备份时间只能是00到23中的钟点";
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    const std::string refusal = TargetWidthRefusal(set, targets[set - 1]);
    if (!refusal.empty()) return refusal;
  }
  std::array<BackupTarget, kAutoBackupSets> chosen;
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) chosen[set - 1] = {targets[set - 1], enabled[set - 1] == "Y"};
  const std::array<int32_t, kAutoBackupSets> owners = RingOwners(chosen);
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    if (!chosen[set - 1].enabled) continue;
    const std::string refusal = TargetRefusal(set, targets[set - 1], owners[set - 1]);
    if (!refusal.empty()) return refusal;
  }
  return {};
}

}  // namespace

namespace commands {

// Saving the settings keeps every other column of the rows, the ring
// numbers among them; the new hour takes effect at the next tick. The rows
// are kept in set 1: while it is not open the dialog is not shown, the
// command failing with why; where it closes while the dialog is shown, OK
// says that they cannot be saved and the dialog stays, the hour in use
// unchanged. So does an hour that no clock reaches, a target longer than its
// row holds, and a target of a set whose backup is on in a folder that
// cannot take its files. The eleven rows are saved in one transaction, so
// that a failure leaves them all as they were.
void OnAutoBackupSettings(CServerApp& app, CConsole& console) {
  // Without set 1 there are no settings to show: the dialog would show them
  // blank. Its need raises why it is not open, which the command tells.
  app.AccountSets().Need(1);
  const CBackupHost host = app.BackupHost();
  std::string hourText;
  std::string targets[kAutoBackupSets];
  std::string enabled[kAutoBackupSets];
  CGlobalConfigRec hour = BackupHourKey();
  if (FindBackupSetting(host, hour)) hourText = hour.content;
  std::vector<DialogField> fields;
  fields.push_back({"备份时间：", &hourText, BackupHourChoices()});
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    CGlobalConfigRec target = BackupTargetKey(set);
    enabled[set - 1] = "N";
    if (FindBackupSetting(host, target)) {
      targets[set - 1] = target.content;
      enabled[set - 1] = target.Changer == "Y" ? "Y" : "N";
    }
    std::string label = DialogSetName(set) + "：";
    fields.push_back(PathField(label + "目标文件：", &targets[set - 1], DialogSetName(set)));
    fields.push_back({label + "是否起用", &enabled[set - 1], {}, true});
  }
  const bool ok = RunDialog(console, "自动备份设置", fields,
                            [&] { return !Refused(console, SettingsRefusal(app, hourText, targets, enabled)); });
  if (!ok) return;
  // A set 1 that stopped being open since OK's check fails the command with
  // why (CSetNotOpenError), nothing saved, the hour in use unchanged.
  CAccountSetDb& settings = app.AccountSets().Need(1);
  InOneTransaction(settings, [&] {
    for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
      CGlobalConfigRec target = BackupTargetKey(set);
      settings.FindGlobalConfigByKey(target);  // the other columns keep their stored values
      target.content = targets[set - 1];
      target.Changer = enabled[set - 1] == "Y" ? "Y" : "N";
      settings.SaveGlobalConfig(target);
    }
    hour = BackupHourKey();
    settings.FindGlobalConfigByKey(hour);
    hour.content = hourText;
    settings.SaveGlobalConfig(hour);
  });
  app.MainFrame().AutoBackup().SetHour(hour.content);
}

}  // namespace commands
