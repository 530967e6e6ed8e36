#pragma once
// Whether an account set whose file is missing or empty at a start was
// backed up before, and what to restore it from: such a set is not made
// again as a new, empty set, whose backups would then replace the copies of
// its books.
#include <cstdint>
#include <string>

#include "shell/Backup.h"

struct EarlierBackup {
  // The set was backed up before: its row in set 1 took a ring number or
  // kept a day, or a file of its ring is on disk.
  bool found = false;
  // The target prefix of its ring (GBK text): the row's, or the default
  // where set 1's rows cannot be read (set 1 not open, or missing itself).
  std::string prefix;
  // The newest file of the ring on disk (as the file system names it), ""
  // where none is there.
  std::string newestFile;
};

// What set n's backups tell of it; nothing for a set that the automatic
// backup does not cover. A row that cannot be read counts as none.
EarlierBackup FindEarlierBackup(const CBackupHost& host, int32_t set);
