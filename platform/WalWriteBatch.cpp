/*
 * Registers a copy of the system's SQLite file system whose only replaced entry is the open call.
 * Log files opened through it become a LogFile that gathers consecutive writes in a buffer, while
 * any other file goes straight to the system. Write adds to the buffer, and WriteHeld is the one
 * place that empties it. Read, Truncate, Sync, FileSize, FileControl and Close call WriteHeld
 * first, so the system's file is up to date before they touch it. The buffer's state belongs to
 * one open file and has no lock of its own here.
 */
#include "platform/WalWriteBatch.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace {

constexpr const char* kVfsName = "tally-batched-wal";
// A log frame's header, written on its own before the frame's page. Bytes 4
// to 7 (big-endian) hold the database's size in pages after the commit in
// a commit frame, 0 in any other frame.
constexpr int kFrameHeaderBytes = 24;
// The system's file system writes at most 128 KB in one call.
constexpr int kMaxHeldBytes = 64 * 1024;

// The file SQLite allocates for a log opened through this file system: the
// system's own file follows it in the same allocation.
struct LogFile {
  // Has to stay the first member: SQLite knows the allocation only as a sqlite3_file, and Log()
  // casts that pointer back to the whole struct.
  sqlite3_file base;
  // Points into this same allocation, RealFileOffset() bytes on, so it is closed but never freed
  // by itself.
  sqlite3_file* real;
  // Null until the first write that is to be held; Close frees it.
  unsigned char* held;     // sqlite3_malloc'd
  // Means something only while heldBytes is above 0; Write sets it again when it starts an empty
  // buffer.
  sqlite3_int64 heldFrom;  // the file offset of held[0]
  int heldBytes;
  bool commitFrameHeaderHeld;  // the next write is the page that ends a commit
};

// Set by Register before the new file system is made known to SQLite, so Open can rely on it.
const sqlite3_vfs* g_pSystemVfs = nullptr;
// SQLite keeps the address it is registered by, so it needs to live as long as the process.
sqlite3_vfs g_vfs;

// Valid only for files that Open set up as logs; no other file carries kLogMethods.
LogFile* Log(sqlite3_file* file) { return reinterpret_cast<LogFile*>(file); }
const sqlite3_io_methods& Real(LogFile* log) { return *log->real->pMethods; }

// Rounds the size of LogFile up to the strictest alignment, since the system's file object that
// starts there may hold any type. With a 40-byte LogFile and an alignment of 16, the result is 48.
constexpr int RealFileOffset() {
  return static_cast<int>((sizeof(LogFile) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
                          alignof(std::max_align_t));
}

// The length alone tells a header from a page, as SQLite's smallest page is 512 bytes. Or-ing the
// four bytes tests the size for zero without decoding it: 0, 0, 0, 3 (three pages) gives true,
// four zeros give false.
bool IsCommitFrameHeader(const void* data, int amount) {
  if (amount != kFrameHeaderBytes) return false;
  const auto* bytes = static_cast<const unsigned char*>(data);
  return (bytes[4] | bytes[5] | bytes[6] | bytes[7]) != 0;
}

// Sends the buffer out as one write at the offset where it began; with nothing held it succeeds
// without a system call.
int WriteHeld(LogFile* log) {
  if (log->heldBytes == 0) return SQLITE_OK;
  const int bytes = log->heldBytes;
  // Emptied before the write, so that a failed write is reported once and the same bytes are not
  // sent again by a later call, such as Close.
  log->heldBytes = 0;
  log->commitFrameHeaderHeld = false;
  return Real(log).xWrite(log->real, log->held, bytes, log->heldFrom);
}

// The buffer is taken whole at the first write.
bool HasBuffer(LogFile* log) {
  // A failed allocation leaves the pointer null, so the next write tries again.
  if (log->held == nullptr) log->held = static_cast<unsigned char*>(sqlite3_malloc(kMaxHeldBytes));
  return log->held != nullptr;
}

// Takes the place of the system's write for a log: adds the data to the buffer where it can, and
// otherwise passes it on. Success may therefore mean only that the bytes are held; an error from
// sending them comes out of a later call.
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  LogFile* log = Log(file);
  // With 24 bytes held from offset 32, a write at offset 56 follows and joins them; one at any
  // other offset sends them out first, since the buffer can stand for only one unbroken range.
  const bool follows = log->heldBytes > 0 && offset == log->heldFrom + log->heldBytes;
  if (!follows || log->heldBytes + amount > kMaxHeldBytes) {
    if (int rc = WriteHeld(log); rc != SQLITE_OK) return rc;
  }
  // Nothing is held at this point if either condition is true, so the direct write cannot overtake
  // earlier bytes. Running out of memory costs the gathering, not the write.
  if (amount > kMaxHeldBytes || !HasBuffer(log)) {
    return Real(log).xWrite(log->real, data, amount, offset);
  }
  const bool endsCommit = log->commitFrameHeaderHeld;
  if (log->heldBytes == 0) log->heldFrom = offset;
  std::memcpy(log->held + log->heldBytes, data, amount);
  log->heldBytes += amount;
  log->commitFrameHeaderHeld = IsCommitFrameHeader(data, amount);
  return endsCommit ? WriteHeld(log) : SQLITE_OK;
}

// Closes the system's file and frees the buffer even when the last write fails, so nothing leaks;
// that write's error is returned ahead of the close's own, because it means that log bytes did not
// reach the file.
int Close(sqlite3_file* file) {
  LogFile* log = Log(file);
  const int written = WriteHeld(log);
  sqlite3_free(log->held);
  log->held = nullptr;
  const int closed = Real(log).xClose(log->real);
  return written != SQLITE_OK ? written : closed;
}

// Held bytes are not in the system's file yet, so a read without sending them could return old
// content or come up short.
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
  LogFile* log = Log(file);
  if (int rc = WriteHeld(log); rc != SQLITE_OK) return rc;
  return Real(log).xRead(log->real, data, amount, offset);
}

// Sent first, or bytes held from before the cut would be written after it and make the file grow
// again.
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  LogFile* log = Log(file);
  if (int rc = WriteHeld(log); rc != SQLITE_OK) return rc;
  return Real(log).xTruncate(log->real, size);
}

// A sync covers only what the system has been given, so held bytes have to go out before it.
int Sync(sqlite3_file* file, int flags) {
  LogFile* log = Log(file);
  if (int rc = WriteHeld(log); rc != SQLITE_OK) return rc;
  return Real(log).xSync(log->real, flags);
}

// Without the write, the size would leave out the bytes still held.
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  LogFile* log = Log(file);
  if (int rc = WriteHeld(log); rc != SQLITE_OK) return rc;
  return Real(log).xFileSize(log->real, size);
}

// The lock calls and the two device queries below go straight through: they neither read nor
// change the file's content, so held bytes may stay held.
int Lock(sqlite3_file* file, int level) { return Real(Log(file)).xLock(Log(file)->real, level); }
int Unlock(sqlite3_file* file, int level) { return Real(Log(file)).xUnlock(Log(file)->real, level); }
int CheckReservedLock(sqlite3_file* file, int* out) { return Real(Log(file)).xCheckReservedLock(Log(file)->real, out); }

// The operation is not looked at; since some act on the file itself, the bytes go out before every
// one.
int FileControl(sqlite3_file* file, int op, void* arg) {
  LogFile* log = Log(file);
  if (int rc = WriteHeld(log); rc != SQLITE_OK) return rc;
  return Real(log).xFileControl(log->real, op, arg);
}

int SectorSize(sqlite3_file* file) { return Real(Log(file)).xSectorSize(Log(file)->real); }
int DeviceCharacteristics(sqlite3_file* file) { return Real(Log(file)).xDeviceCharacteristics(Log(file)->real); }

// A log has no shared memory and no memory map of its own; SQLite never asks.
const sqlite3_io_methods kLogMethods = {1,
                                        Close,
                                        Read,
                                        Write,
                                        Truncate,
                                        Sync,
                                        FileSize,
                                        Lock,
                                        Unlock,
                                        CheckReservedLock,
                                        FileControl,
                                        SectorSize,
                                        DeviceCharacteristics,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};

// For a log, builds the LogFile in the room SQLite gave and opens the system's file behind it with
// the same name and flags.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  sqlite3_vfs* system = const_cast<sqlite3_vfs*>(g_pSystemVfs);
  // Any other file is the system's own, in the room SQLite gave.
  if ((flags & SQLITE_OPEN_WAL) == 0) return system->xOpen(system, name, file, flags, outFlags);
  LogFile* log = Log(file);
  // SQLite calls xClose after a failed open if the methods are set, so they stay null until the
  // system's open has succeeded.
  log->base.pMethods = nullptr;
  log->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + RealFileOffset());
  log->held = nullptr;
  log->heldFrom = 0;
  log->heldBytes = 0;
  log->commitFrameHeaderHeld = false;
  const int rc = system->xOpen(system, name, log->real, flags, outFlags);
  if (rc == SQLITE_OK) log->base.pMethods = &kLogMethods;
  return rc;
}

// Runs once, from BatchedWalVfsName; false when SQLite has no default file system or refuses the
// registration.
bool Register() {
  g_pSystemVfs = sqlite3_vfs_find(nullptr);
  if (g_pSystemVfs == nullptr) return false;
  // The copy keeps the system's other entries and its private data pointer, so deleting, path and
  // time calls work as they do there.
  g_vfs = *g_pSystemVfs;
  // The link belongs to SQLite's own list of file systems; the copied value would point into that
  // list.
  g_vfs.pNext = nullptr;
  g_vfs.zName = kVfsName;
  // SQLite allocates this much for every file, so it covers a LogFile followed by the system's
  // object; files other than logs use only the start of it.
  g_vfs.szOsFile = RealFileOffset() + g_pSystemVfs->szOsFile;
  g_vfs.xOpen = Open;
  // The 0 keeps the system's file system as the default, so only connections that ask for this one
  // by name get it.
  return sqlite3_vfs_register(&g_vfs, 0) == SQLITE_OK;
}

}  // namespace

// The static is initialised once even with several threads calling. A failed registration is
// remembered too, so every later call throws as well.
const char* BatchedWalVfsName() {
  static const bool registered = Register();
  if (!registered) throw std::runtime_error("cannot register the SQLite file system " + std::string(kVfsName));
  return kVfsName;
}
