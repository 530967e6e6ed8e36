// A loadable SQLite module that registers the account sets' text collation,
// so that other SQLite tools (the sqlite3 shell's ".load") can write to the
// files' indexed text columns. It is built beside the server and never linked
// into it.
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

#include "platform/GbkCollation.h"

extern "C" int sqlite3_tallycollation_init(sqlite3* db, char**, const sqlite3_api_routines* api) {
  SQLITE_EXTENSION_INIT2(api);
  return sqlite3_create_collation_v2(db, kGbkCollationName, SQLITE_UTF8, nullptr, &CompareGbkNoCase, nullptr);
}
