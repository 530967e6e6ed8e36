#include "shell/Backup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "db/AccountSetCopy.h"
#include "db/AccountSetDb.h"
#include "db/AccountSets.h"
#include "msg/TextHelpers.h"
#include "platform/DaoFileCopy.h"
#include "shell/Console.h"
#include "shell/ProgramFiles.h"

namespace {

constexpr char kCompany[] = "001";

CGlobalConfigRec SettingKey(const std::string& mainid, const std::string& subid) {
  CGlobalConfigRec row;
  row.mainid = mainid;
  row.subid = subid;
  row.CompCode = kCompany;
  return row;
}

// The most links followed one after another, as the system follows them.
constexpr int kMostLinksFollowed = 40;

// The absolute path with every link followed, a last link too whose file is
// not there (yet), which weakly_canonical leaves as it stands.
std::filesystem::path ResolvedPath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error).lexically_normal();
  if (error) return std::filesystem::path(path).lexically_normal();
  std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
  if (error) return absolute;
  for (int links = 0; links < kMostLinksFollowed && std::filesystem::is_symlink(resolved, error); ++links) {
    const std::filesystem::path linked = std::filesystem::read_symlink(resolved, error);
    if (error) break;
    std::filesystem::path next = std::filesystem::weakly_canonical(resolved.parent_path() / linked, error);
    if (error) break;
    resolved = std::move(next);
  }
  return resolved;
}

// SQLite keeps an open database's rollback journal, write-ahead log and the
// log's shared-memory index beside the file that the database's path leads
// to (links followed), named after that file. A copy renamed over one of
// them, or one opened as a database, cuts the open connections off from the
// rows that they logged there.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

// Appends the files of the open database file: its companions, and itself
// with withItself. Nothing for a database that is not a file.
void AppendFilesOfDatabase(std::vector<std::string>& files, const std::string& database, bool withItself) {
  if (database.empty()) return;
  if (withItself) files.push_back(database);
  const std::string resolved = ResolvedPath(database).string();
  for (const char* suffix : kCompanionSuffixes) files.push_back(resolved + suffix);
}

}  // namespace

std::string BackupRowDay(std::string_view tt) {
  const bool day =
      tt.size() >= 8 && std::all_of(tt.begin(), tt.begin() + 8, [](char c) { return c >= '0' && c <= '9'; });
  return day ? std::string(tt.substr(0, 8)) : std::string();
}

std::string CBackupHost::ProgramPath(std::string_view relative) const { return ProgramFilePath(programDir, relative); }
std::string CBackupHost::TemplatePath() const { return TemplateFilePath(programDir); }
std::string CBackupHost::AccountSetFilePath(int32_t set) const { return AccountSetFile(programDir, set); }

int32_t NextBackupNumber(int32_t stored) { return (stored >= 1 && stored < kBackupRingFiles) ? stored + 1 : 1; }

std::string BackupRingFile(const std::string& prefix, int32_t number) {
  return prefix + "abu" + FormatInt(number) + ".mdb";
}

namespace {

bool FolderExists(const std::string& file) {
  std::filesystem::path folder = std::filesystem::path(file).parent_path();
  std::error_code error;
  return std::filesystem::is_directory(folder.empty() ? "." : folder, error);
}

}  // namespace

std::string BackupFileName(const std::string& gbkPath) {
  const std::string converted = GbkToFileName(gbkPath);
  if (converted == gbkPath || FolderExists(converted) || !FolderExists(gbkPath)) return converted;
  return gbkPath;
}

std::string BackupTargetText(const std::string& path) {
  const std::string gbk = FileNameToGbk(path);
  return GbkToFileName(gbk) == path ? gbk : path;
}

bool IsSameFile(const std::string& path, const std::string& other) {
  std::error_code error;
  return std::filesystem::equivalent(path, other, error) || ResolvedPath(path) == ResolvedPath(other);
}

bool IsSameBackupRing(const std::string& prefix, const std::string& other) {
  return IsSameFile(BackupFileName(BackupRingFile(prefix, 1)), BackupFileName(BackupRingFile(other, 1)));
}

bool IsBlankBackupTarget(const std::string& prefix) { return TrimWhiteSpace(prefix).empty(); }

std::array<int32_t, kAutoBackupSets> RingOwners(const std::array<BackupTarget, kAutoBackupSets>& targets) {
  std::array<int32_t, kAutoBackupSets> owners{};
  std::vector<int32_t> claimants;
  for (int32_t set = 1; set <= kAutoBackupSets; ++set) {
    const BackupTarget& target = targets[set - 1];
    if (IsBlankBackupTarget(target.prefix)) continue;
    for (int32_t claimant : claimants) {
      if (IsSameBackupRing(targets[claimant - 1].prefix, target.prefix)) {
        owners[set - 1] = claimant;
        break;
      }
    }
    if (owners[set - 1] == 0) claimants.push_back(set);
  }
  return owners;
}

const std::vector<std::string>& BackupHourChoices() {
  static const std::vector<std::string> hours = [] {
    std::vector<std::string> all;
    for (int hour = 0; hour < 24; ++hour) all.push_back((hour < 10 ? "0" : "") + FormatInt(hour));
    return all;
  }();
  return hours;
}

bool IsBackupHour(const std::string& hour) {
  const std::vector<std::string>& hours = BackupHourChoices();
  return std::find(hours.begin(), hours.end(), hour) != hours.end();
}

// Root may write in any folder whatever its mode, and access() says so; a
// folder on a read-only file system is refused for root too.
std::string BackupFolderProblem(const std::string& file) {
  std::filesystem::path folder = std::filesystem::path(file).parent_path();
  if (folder.empty()) folder = ".";
  std::error_code error;
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) error.assign(errno, std::generic_category());
  else if (!S_ISDIR(info.st_mode)) error = std::make_error_code(std::errc::not_a_directory);
  else if (::access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (error) return "目标文件夹 " + FileNameToGbk(folder.string()) + " 不能使用: " + error.message();
  // A folder standing where the file goes takes no file: the copy's rename
  // over it fails.
  if (::stat(file.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    return "目标文件 " + FileNameToGbk(file) +
           " 不能使用: " + std::make_error_code(std::errc::is_a_directory).message();
  }
  return {};
}

namespace {

// A named set that is not open has nothing to be backed up from; one that
// the configuration does not name is backed up from its file in "Data".
bool MayCopyTheDataFile(const CBackupHost& host, int32_t set) {
  return host.sets.Status(set).state == SetState::kNotNamed && std::filesystem::exists(host.AccountSetFilePath(set));
}

}  // namespace

std::string BackupRefusal(const CBackupHost& host, int32_t set) {
  const SetStatus status = host.sets.Status(set);
  if (status.open) return {};
  if (status.state != SetState::kNotNamed) return CSetNotOpenError(set, status.state, status.reason).what();
  return std::filesystem::exists(host.AccountSetFilePath(set)) ? "" : "请选择正确的数据源";
}

// The set's connection is asked for when the copy starts, not taken from the
// check before the question: a set that stopped being open meanwhile
// (connecting anew after a lost connection) fails the backup with its
// reason, the target untouched.
int BackupAccountSet(const CBackupHost& host, int32_t set, const std::string& target,
                     const RefusedRowNotice& onRefused) {
  if (MayCopyTheDataFile(host, set)) {
    CDaoDatabase file;
    file.Open(host.AccountSetFilePath(set));
    CopyDatabaseToFile(file, target);
    return 0;
  }
  return BackupToFile(host.sets.Need(set), target, host.templateDb, host.workSet, onRefused);
}

bool IsOpenDatabaseFile(const CBackupHost& host, const std::string& path, SpareFile spare) {
  std::vector<std::string> databases = {host.TemplatePath(), host.templateDb.DatabaseFile()};
  // Connection, not Open: a lost data source is not reconnected for this.
  for (int32_t set = 1; set <= kMaxAccountSets; ++set) databases.push_back(host.sets.Connection(set).DatabaseFile());
  std::vector<std::string> openFiles;
  for (const std::string& database : databases) AppendFilesOfDatabase(openFiles, database, true);
  AppendFilesOfDatabase(openFiles, host.workSet.DatabaseFile(), spare == SpareFile::kIncluded);
  return std::any_of(openFiles.begin(), openFiles.end(),
                     [&](const std::string& open) { return IsSameFile(open, path); });
}

std::string RefusedRowLine(std::string_view table, std::string_view key) {
  return "未能复制：" + std::string(table) + " (" + std::string(key) + ")\n";
}

CGlobalConfigRec BackupHourKey() { return SettingKey("auto", "backuptime"); }

CGlobalConfigRec BackupTargetKey(int32_t set) { return SettingKey("auto" + FormatInt(set), "backup" + FormatInt(set)); }

bool FindBackupSetting(const CBackupHost& host, CGlobalConfigRec& row) {
  CAccountSetDb* settings = host.sets.Open(1);
  return settings && settings->FindGlobalConfigByKey(row);
}
