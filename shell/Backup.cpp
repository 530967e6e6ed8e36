#include "shell/Backup.h"

#include <filesystem>

#include "db/AccountSetCopy.h"
#include "db/AccountSetDb.h"
#include "msg/TextHelpers.h"
#include "platform/DaoFileCopy.h"
#include "shell/ServerApp.h"

namespace {

constexpr char kCompany[] = "001";

CGlobalConfigRec SettingKey(const std::string& mainid, const std::string& subid) {
  CGlobalConfigRec row;
  row.mainid = mainid;
  row.subid = subid;
  row.CompCode = kCompany;
  return row;
}

}  // namespace

int32_t NextBackupNumber(int32_t stored) { return (stored >= 1 && stored <= 10) ? stored + 1 : 1; }

bool CanBackUp(CServerApp& app, int32_t set) {
  return app.AccountSets().Open(set) || std::filesystem::exists(app.AccountSetFilePath(set));
}

int BackupAccountSet(CServerApp& app, int32_t set, const std::string& target, const RefusedRowNotice& onRefused) {
  if (CAccountSetDb* open = app.AccountSets().Open(set)) {
    return BackupToFile(*open, target, app.TemplateDb(), app.WorkSet(), onRefused);
  }
  if (!std::filesystem::exists(app.AccountSetFilePath(set))) return 0;
  CDaoDatabase file;
  file.Open(app.AccountSetFilePath(set));
  CopyDatabaseToFile(file, target);
  return 0;
}

std::string RefusedRowLine(std::string_view table, std::string_view key) {
  return "未能复制：" + std::string(table) + " (" + std::string(key) + ")\n";
}

CGlobalConfigRec BackupHourKey() { return SettingKey("auto", "backuptime"); }

CGlobalConfigRec BackupTargetKey(int32_t set) { return SettingKey("auto" + FormatInt(set), "backup" + FormatInt(set)); }

bool FindBackupSetting(CServerApp& app, CGlobalConfigRec& row) {
  CAccountSetDb* settings = app.AccountSets().Open(1);
  return settings && settings->FindGlobalConfigByKey(row);
}

void SaveBackupSetting(CServerApp& app, CGlobalConfigRec& row) {
  CAccountSetDb* settings = app.AccountSets().Open(1);
  if (settings) settings->SaveGlobalConfig(row);
}
