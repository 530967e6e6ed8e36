#pragma once
// A database file damaged inside its pages, as a failing disk leaves one:
// its header and its schema whole, so that it opens and most of its tables
// read, but the pages of one table of many rows overwritten halfway.
#include <sqlite3.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/Dao.h"

namespace testdb {

// Adds to the database file at path (closed) a table of a few thousand rows,
// then overwrites the second half of that table's root page, where its cells
// lie, with 0xFF bytes: the child page numbers they hold lead past the file's
// end. The file's other pages are left as they were.
inline void DamageInsidePages(const std::string& path) {
  int pageSize = 0;
  int rootPage = 0;
  {
    CDaoDatabase database;
    database.Open(path);
    sqlite3* handle = database.Handle();
    const char* fill =
        "create table DamagedRows (n integer primary key, line text);"
        "with recursive r(n) as (select 1 union all select n + 1 from r where n < 4000)"
        " insert into DamagedRows select n, hex(randomblob(60)) from r;";
    if (sqlite3_exec(handle, fill, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error("cannot fill");
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(handle,
                       "select (select page_size from pragma_page_size),"
                       " (select rootpage from sqlite_master where name = 'DamagedRows')",
                       -1, &read, nullptr);
    if (sqlite3_step(read) == SQLITE_ROW) {
      pageSize = sqlite3_column_int(read, 0);
      rootPage = sqlite3_column_int(read, 1);
    }
    sqlite3_finalize(read);
  }  // the last close folds the write-ahead log into the file
  if (pageSize == 0 || rootPage == 0) throw std::runtime_error("no root page");
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(static_cast<std::streamoff>(rootPage - 1) * pageSize + pageSize / 2);
  file << std::string(static_cast<std::size_t>(pageSize / 2), '\xFF');
  if (!file.flush()) throw std::runtime_error("cannot damage " + path);
}

}  // namespace testdb
