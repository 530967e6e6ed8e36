#pragma once
// What the automatic backup and the manual backup share: the copy of an
// account set into a backup file, and the backup's settings rows, which are
// GlobalConfig rows (company "001") of account set 1.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "db/AccountSetCopy.h"
#include "records/system/CGlobalConfigRec.h"

class CAccountSetDb;
class CAccountSets;

// What the backups are handed by the application that runs them, which
// outlives them: the account sets, the template, the spare connection, the
// program directory and the administrator's lines.
struct CBackupHost {
  CAccountSets& sets;
  CAccountSetDb& templateDb;
  // The spare connection through which a set on a data source fills its copy.
  CAccountSetDb& workSet;
  // The program directory, which start-up sets after the host is made.
  const std::string& programDir;
  // A line for the administrator, on the console and on stderr.
  std::function<void(std::string_view line)> report;

  std::string ProgramPath(std::string_view relative) const;
  std::string TemplatePath() const;
  std::string AccountSetFilePath(int32_t set) const;
};

// The automatic backup covers the account sets 1 to 10.
inline constexpr int32_t kAutoBackupSets = 10;
// Each set's ring of backup files is numbered 1 to 11.
inline constexpr int32_t kBackupRingFiles = 11;

// The next number of a set's ring of eleven backup files.
int32_t NextBackupNumber(int32_t stored);
// The file of ring number n of a set's target prefix.
std::string BackupRingFile(const std::string& prefix, int32_t number);
// The file-system name of a backup file whose path is a target's text (as
// typed, or kept in a row): the text converted from GBK (GbkToFileName),
// but the text's own bytes where only they lead to an existing folder, as a
// row written by an earlier version holds the program directory's bytes.
std::string BackupFileName(const std::string& gbkPath);
// The day that a backup row keeps in tt ("%Y%m%d", its first eight
// digits), "" where it keeps none.
std::string BackupRowDay(std::string_view tt);
// The text that a row keeps for a path of the file system: its GBK text
// where that leads back to the path, else the path's own bytes (a folder
// named with characters that GBK lacks).
std::string BackupTargetText(const std::string& path);
// Whether two paths name one file: by the file itself where it is there
// (links, hard links and other spellings of its path), else by the path once
// resolved, links followed.
bool IsSameFile(const std::string& path, const std::string& other);
// Whether two target prefixes (GBK text, as typed or kept in the rows) lead
// to one ring of files, however they are spelt ("//", "./", "..", a link to the folder or to a ring file): two sets
// that back up into it replace each other's copies.
bool IsSameBackupRing(const std::string& prefix, const std::string& other);
// A set's target as the backup's settings hold it: the prefix, and whether
// the set's backup is on.
struct BackupTarget {
  std::string prefix;
  bool enabled = false;
};
// For each of sets 1 to 10, the lower set whose ring its target leads to, 0
// where none. Each set claims the ring of its target, its backup on or off
// and whether it can be backed up now or not (a set not open, a folder not
// made yet), unless the target is blank or a lower set claimed that ring:
// two sets in one ring would replace each other's copies, and a set whose
// backup is off keeps its ring's files, which may be its only copies.
std::array<int32_t, kAutoBackupSets> RingOwners(const std::array<BackupTarget, kAutoBackupSets>& targets);
// Whether a target prefix names no file at all (empty or blanks), which
// would put the ring's files, named "abu1.mdb" and so on, in the current
// directory.
bool IsBlankBackupTarget(const std::string& prefix);

// The hours that the automatic backup can be set to: "00" to "23", the two
// characters that a time stamp's hour is compared with.
const std::vector<std::string>& BackupHourChoices();
bool IsBackupHour(const std::string& hour);
// Why the folder of a backup file (named as the file system names it)
// cannot take it (missing, no folder, not writable): "目标文件夹 <folder> 不能使用: <reason>",
// or a folder stands where the file goes: "目标文件 <file> 不能使用: Is a directory";
// GBK text; "" when it can. A file without a folder is in the current
// directory.
std::string BackupFolderProblem(const std::string& file);

// Why set n cannot be backed up now, for the backup dialog's box; "" when
// it can: it is open, or, where the configuration does not name it, its file
// in the "Data" folder exists (such a set is copied from that file). A named
// set that is not open is refused with why ("套账N未打开: " and why), and not
// backed up from another file: that file may hold older or other books. Any
// other set is refused as "请选择正确的数据源".
std::string BackupRefusal(const CBackupHost& host, int32_t set);
// Writes set n into the database file target. An open set is copied from
// its database; a set that the configuration does not name from its file in
// the "Data" folder where that file exists. A named set that is not open when
// the copy starts raises CSetNotOpenError (a CDbError: "套账N未打开: " and
// why), the target left as it stood; other database errors raise CDbError.
// Returns the rows that could not be copied (each told to onRefused).
int BackupAccountSet(const CBackupHost& host, int32_t set, const std::string& target,
                     const RefusedRowNotice& onRefused = {});

// Whether path names a file of a database that the server has open: the file
// of an open account set, the template, or (with SpareFile::kIncluded) the
// file that the spare connection holds, or the rollback journal, write-ahead
// log or its shared-memory index of any of them, the spare's included. A
// backup replaced such a file under its open connection (the rows logged
// there lost), and an import would copy a set onto itself or read a log as
// a database. The same file is the same file (std::filesystem::equivalent:
// links and other spellings of its path), or the same path once resolved,
// links followed, for a file not there.
enum class SpareFile { kIncluded, kExcluded };
bool IsOpenDatabaseFile(const CBackupHost& host, const std::string& path, SpareFile spare);

// The line that names a row a copy could not write: "未能复制：T (key)".
std::string RefusedRowLine(std::string_view table, std::string_view key);

// The keys of the settings rows: the backup hour, and the target of set n.
CGlobalConfigRec BackupHourKey();
CGlobalConfigRec BackupTargetKey(int32_t set);
// The settings row of that key, for showing it; false when there is none or
// set 1 is not open. A save asks for set 1 itself (CAccountSets::Need).
bool FindBackupSetting(const CBackupHost& host, CGlobalConfigRec& row);
