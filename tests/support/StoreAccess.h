#pragma once
// The database beneath an account set's store, for tests that prepare or
// check rows below the row access: the file's database when the set is kept
// in a file, the source's connection when it is on a data source, else
// nullptr.
#include "db/AccountSetDb.h"
#include "db/FileStore.h"
#include "db/OdbcStore.h"

inline CDaoDatabase* FileDatabaseOf(CAccountSetDb& set) {
  auto* file = dynamic_cast<CFileStore*>(&set.Store());
  return file != nullptr ? &file->Database() : nullptr;
}

inline CDatabase* SourceDatabaseOf(CAccountSetDb& set) {
  auto* source = dynamic_cast<COdbcStore*>(&set.Store());
  return source != nullptr ? &source->Database() : nullptr;
}
