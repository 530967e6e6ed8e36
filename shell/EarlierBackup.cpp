#include "shell/EarlierBackup.h"

#include <algorithm>
#include <filesystem>

#include "db/AccountSetDb.h"
#include "db/AccountSets.h"
#include "shell/ProgramFiles.h"

namespace {

// Whether set 1's row of the set says that it was backed up: a ring number
// taken or a day kept. Read without reconnecting set 1; the row's target
// replaces the prefix where it has one.
bool RowSaysBackedUp(const CBackupHost& host, int32_t set, std::string& prefix) {
  CAccountSetDb* settings = host.sets.Status(1).open;
  if (!settings) return false;
  CGlobalConfigRec row = BackupTargetKey(set);
  try {
    if (settings->FindGlobalConfigByKey(row) != 1) return false;
  } catch (const std::exception&) {
    return false;
  }
  if (!IsBlankBackupTarget(row.content)) prefix = row.content;
  return row.nn >= 1 || !BackupRowDay(row.tt).empty();
}

// The ring file written last, by its time of change; "" where none is there.
std::string NewestRingFile(const std::string& prefix) {
  std::string newest;
  std::filesystem::file_time_type newestTime;
  for (int32_t number = 1; number <= kBackupRingFiles; ++number) {
    const std::string file = BackupFileName(BackupRingFile(prefix, number));
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) continue;
    const std::filesystem::file_time_type changed = std::filesystem::last_write_time(file, error);
    if (error) continue;
    if (newest.empty() || changed > newestTime) {
      newest = file;
      newestTime = changed;
    }
  }
  return newest;
}

}  // namespace

EarlierBackup FindEarlierBackup(const CBackupHost& host, int32_t set) {
  EarlierBackup earlier;
  if (set < 1 || set > kAutoBackupSets) return earlier;
  earlier.prefix = BackupTargetText(DefaultBackupPrefix(host.programDir, set));
  const bool rowSays = RowSaysBackedUp(host, set, earlier.prefix);
  earlier.newestFile = NewestRingFile(earlier.prefix);
  earlier.found = rowSays || !earlier.newestFile.empty();
  return earlier;
}
