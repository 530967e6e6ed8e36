#include "shell/Backup.h"

#include <algorithm>
#include <filesystem>
#include <vector>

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

std::filesystem::path ResolvedPath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error).lexically_normal();
  if (error) return std::filesystem::path(path).lexically_normal();
  std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
  return error ? absolute : resolved;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) || ResolvedPath(a) == ResolvedPath(b);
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

bool IsOpenDatabaseFile(CServerApp& app, const std::string& path, SpareFile spare) {
  std::vector<std::string> openFiles = {app.TemplatePath(), app.TemplateDb().DatabaseFile()};
  // Connection, not Open: a lost data source is not reconnected for this.
  for (int32_t set = 1; set <= kMaxAccountSets; ++set)
    openFiles.push_back(app.AccountSets().Connection(set).DatabaseFile());
  if (spare == SpareFile::kIncluded) openFiles.push_back(app.WorkSet().DatabaseFile());
  return std::any_of(openFiles.begin(), openFiles.end(),
                     [&](const std::string& open) { return !open.empty() && SameFile(open, path); });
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
