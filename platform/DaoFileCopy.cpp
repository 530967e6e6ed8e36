#include "platform/DaoFileCopy.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Charsets.h"
#include "platform/GbkCollation.h"

namespace {

struct SqliteFile {
  sqlite3* handle = nullptr;
  ~SqliteFile() { sqlite3_close_v2(handle); }
};

void RaiseIf(int result, sqlite3* handle, const std::string& what) {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  std::string reason = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(result);
  throw CDbError(what + ": " + reason);
}

// The same for an open of the file at path: a file that the system refuses
// is told in the system's words ("File name too long"), where SQLite says
// only "unable to open database file".
void RaiseIfCannotOpen(int result, sqlite3* handle, const std::string& path, const std::string& what) {
  if ((result & 0xff) == SQLITE_CANTOPEN) {
    const std::string reason = SystemReasonForPath(path);
    if (!reason.empty()) throw CDbError(what + ": " + reason);
  }
  RaiseIf(result, handle, what);
}

// Copies every page of source into destination in one step.
void Backup(sqlite3* destination, sqlite3* source, const std::string& what) {
  sqlite3_backup* backup = sqlite3_backup_init(destination, "main", source, "main");
  if (!backup) RaiseIf(sqlite3_errcode(destination), destination, what);
  sqlite3_backup_step(backup, -1);
  RaiseIf(sqlite3_backup_finish(backup), destination, what);
}

// Writes the file's content through to the disk, so that the rename that
// follows cannot put an incomplete file in place.
void SyncFile(const std::string& path, const std::string& what) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) throw CDbError(what);
  const bool synced = ::fsync(descriptor) == 0;
  ::close(descriptor);
  if (!synced) throw CDbError(what);
}

// Writes the database's content into a new file at path. Nobody sees that
// file before the caller puts it in place: a crash leaves it behind to be
// removed by the next copy, so its writes need no journal and no sync of
// their own, only the one sync of the whole file when it is put in place.
// With oneFile, a copy of a database in WAL mode is folded into the one file
// (which reads the copy's schema); without, the copy keeps the source's
// journal mode. A failed copy leaves nothing at path. The file at path, where
// there is one, is written as it stands (an empty one is a new database).
void CopyIntoFile(sqlite3* source, const std::string& path, bool oneFile, const std::string& what) {
  SqliteFile target;
  RaiseIfCannotOpen(sqlite3_open_v2(path.c_str(), &target.handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                    target.handle, path, what);
  try {
    RaiseIf(sqlite3_exec(target.handle, "PRAGMA journal_mode=OFF", nullptr, nullptr, nullptr), target.handle, what);
    RaiseIf(sqlite3_exec(target.handle, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr), target.handle, what);
    Backup(target.handle, source, what);
    if (oneFile) {
      RaiseIf(sqlite3_exec(target.handle, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr), target.handle,
              what);
    }
    RaiseIf(sqlite3_close_v2(target.handle), nullptr, what);
    target.handle = nullptr;
  } catch (...) {
    sqlite3_close_v2(target.handle);
    target.handle = nullptr;
    std::remove(path.c_str());
    throw;
  }
}

// The same into a file made anew at path.
void CopyIntoNewFile(const CDaoDatabase& source, const std::string& path, bool oneFile, const std::string& what) {
  std::remove(path.c_str());
  CopyIntoFile(source.Handle(), path, oneFile, what);
}

// Has the kernel start writing the file's pages to the disk without waiting
// for them: the caller goes on filling the file meanwhile, and the one sync
// when the file is put in place waits only for the pages written since. Only
// a head start: the sync at the end is what makes the file durable, so a
// failure here changes nothing.
void StartWritingBack(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
  ::close(descriptor);
}

// The check's entry for the first damage it finds, without the line that
// names the database ("*** in database main ***") before it; never empty.
std::string WithoutDatabaseLine(std::string entry) {
  constexpr std::string_view kDatabaseLine = "*** in database ";
  const std::size_t end = entry.find('\n');
  if (entry.starts_with(kDatabaseLine) && end != std::string::npos && end + 1 < entry.size()) entry.erase(0, end + 1);
  return entry;
}

// Whether SQLite's error is its own for pages that it cannot read as a
// database's.
bool IsDamageError(int result) {
  const int primary = result & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// SQLite's check of every page of the open database, stopped at the first
// damage it finds: quick_check, which reads each b-tree, its cells and the
// free pages, costs less than the copy itself (on a set of a million lines,
// 0.35 s beside the copy's 0.45 to 0.55 s), where integrity_check, which
// also looks up every row in each of its indexes, cost ten times the copy. A
// check that itself meets damaged pages (its schema's among them) stops with
// SQLite's error for them; any other error is not the file's damage and
// raises.
std::string FirstDamage(sqlite3* handle, const std::string& what) {
  sqlite3_stmt* check = nullptr;
  int result = sqlite3_prepare_v2(handle, "PRAGMA quick_check(1)", -1, &check, nullptr);
  std::string entry;
  if (result == SQLITE_OK) {
    result = sqlite3_step(check);
    if (result == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
      entry = text ? text : "";
    }
  }
  const std::string error = sqlite3_errmsg(handle);
  sqlite3_finalize(check);
  if (result == SQLITE_ROW) return entry == "ok" ? "" : WithoutDatabaseLine(entry);
  if (IsDamageError(result)) return error;
  throw CDbError(what + ": " + error);
}

// Removes the closed copy at path and raises when it fails the check
// (CDamagedCopyError) or cannot be checked (CDbError).
void RemoveUnlessWhole(const std::string& path) {
  std::string damage;
  try {
    damage = DatabaseFileDamage(path);
  } catch (...) {
    std::remove(path.c_str());
    throw;
  }
  if (damage.empty()) return;
  std::remove(path.c_str());
  throw CDamagedCopyError(damage +
                          ": the database file is damaged inside its pages; its copy fails the check and "
                          "was not kept");
}

// Why the system cannot open the file to read it (its own words: "No such
// file or directory", "File name too long", "Permission denied"); "" when it
// can. SQLite's own message for each of them is "unable to open database file".
std::string UnreadableReason(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::strerror(errno);
  ::close(descriptor);
  return {};
}

// Whether a write-ahead log with frames in it stands beside the file: the
// rows of a writer that did not close (a crash), which a read must take.
bool HasLogBeside(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path + "-wal", error);
  return !error && size > 0;
}

// The file's URI with SQLite's immutable flag: read without locks and
// without the log's index, so that nothing is made beside the file. "%", "?"
// and "#" of the path are escaped, as a URI's path needs them.
std::string ImmutableUri(const std::string& path) {
  std::string uri = path.starts_with('/') ? "file://" : "file:";
  for (const char byte : path) {
    if (byte == '%' || byte == '?' || byte == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(byte));
      uri += escaped;
    } else {
      uri += byte;
    }
  }
  return uri + "?immutable=1";
}

// Opens a database file that is only read. Where the server may write the
// file and its folder it is opened to write, though nothing is written: only
// a connection that may write can, as the file's last one, fold a WAL-mode
// file's log back into it at its close and remove the log and its index. A
// file or folder that may only be read (a read-only copy, a folder of
// another user's) is opened read-only, as immutable where no log with rows
// stands beside it, since a read-only reader of a WAL-mode file would make
// (or fail to make) the log's index beside it. Reading the schema proves the
// file is a database before anything changes.
void OpenToRead(SqliteFile& source, const std::string& path, const std::string& what) {
  const std::string unreadable = UnreadableReason(path);
  if (!unreadable.empty()) throw CDbError(what + ": " + unreadable);
  int result = SQLITE_OK;
  if (MayWriteWhereItIs(path)) {
    result = sqlite3_open_v2(path.c_str(), &source.handle, SQLITE_OPEN_READWRITE, nullptr);
  } else if (HasLogBeside(path)) {
    result = sqlite3_open_v2(path.c_str(), &source.handle, SQLITE_OPEN_READONLY, nullptr);
  } else {
    result =
        sqlite3_open_v2(ImmutableUri(path).c_str(), &source.handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  }
  RaiseIf(result, source.handle, what);
  RaiseIf(sqlite3_exec(source.handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr), source.handle,
          what);
}

}  // namespace

void CopyDatabaseToFile(const CDaoDatabase& source, const std::string& targetPath) {
  const std::string partial = PartialCopyPath(targetPath);
  CopyIntoNewFile(source, partial, true, "cannot copy the database to " + FileNameToGbk(targetPath));
  RemoveUnlessWhole(partial);
  PutDatabaseFileInPlace(partial, targetPath);
}

std::string PartialCopyPath(const std::string& targetPath) { return targetPath + ".part"; }

std::string DatabaseFileDamage(const std::string& path) {
  const std::string what = "cannot check the database " + FileNameToGbk(path);
  SqliteFile file;
  RaiseIf(sqlite3_open_v2(path.c_str(), &file.handle, SQLITE_OPEN_READONLY, nullptr), file.handle, what);
  // The indexes of text columns order by the files' own collation: without
  // it the check does not prepare.
  RaiseIf(sqlite3_create_collation_v2(file.handle, kGbkCollationName, SQLITE_UTF8, nullptr, &CompareGbkNoCase, nullptr),
          file.handle, what);
  return FirstDamage(file.handle, what);
}

void CopyDatabaseToPrivateFile(const CDaoDatabase& source, const std::string& path) {
  CopyIntoNewFile(source, path, false, "cannot copy the database to " + FileNameToGbk(path));
  StartWritingBack(path);
}

void PutDatabaseFileInPlace(const std::string& path, const std::string& targetPath) {
  const std::string what = "cannot put the database in place at " + FileNameToGbk(targetPath);
  try {
    SyncFile(path, what);
  } catch (...) {
    std::remove(path.c_str());
    throw;
  }
  if (std::rename(path.c_str(), targetPath.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    std::remove(path.c_str());
    throw CDbError(what + ": " + reason);
  }
}

bool MayWriteWhereItIs(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return ::access(path.c_str(), W_OK) == 0 && ::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0;
}

void ReplaceDatabaseFromFile(CDaoDatabase& target, const std::string& sourcePath) {
  const std::string what = "cannot read the database " + FileNameToGbk(sourcePath);
  SqliteFile source;
  OpenToRead(source, sourcePath, what);
  Backup(target.Handle(), source.handle, what);
}

void CopyDatabaseFileToPrivateFile(const std::string& sourcePath, const std::string& path) {
  SqliteFile source;
  OpenToRead(source, sourcePath, "cannot read the database " + FileNameToGbk(sourcePath));
  // The file that the caller made for the copy is written as it stands, never
  // removed and made again under its name, which in a folder that others
  // write another could take.
  CopyIntoFile(source.handle, path, true, "cannot copy the database to " + FileNameToGbk(path));
}

bool RunOnClosedFile(const std::string& path, const std::string& sql, const std::vector<std::string>& texts) {
  const std::string what = "cannot read the database " + FileNameToGbk(path);
  SqliteFile file;
  OpenToRead(file, path, what);
  // The keys of text columns compare by the files' own collation.
  RaiseIf(sqlite3_create_collation_v2(file.handle, kGbkCollationName, SQLITE_UTF8, nullptr, &CompareGbkNoCase, nullptr),
          file.handle, what);
  sqlite3_stmt* statement = nullptr;
  RaiseIf(sqlite3_prepare_v2(file.handle, sql.c_str(), -1, &statement, nullptr), file.handle, what);
  int result = SQLITE_OK;
  for (std::size_t n = 0; n < texts.size() && result == SQLITE_OK; ++n) {
    result = sqlite3_bind_text(statement, static_cast<int>(n + 1), texts[n].data(), static_cast<int>(texts[n].size()),
                               SQLITE_TRANSIENT);
  }
  if (result == SQLITE_OK) result = sqlite3_step(statement);
  const bool readOrChanged = result == SQLITE_ROW || (result == SQLITE_DONE && sqlite3_changes(file.handle) > 0);
  sqlite3_finalize(statement);
  if (result != SQLITE_ROW) RaiseIf(result, file.handle, what);
  return readOrChanged;
}
