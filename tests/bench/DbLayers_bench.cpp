// Point read by key and single-row save through the DAO layer, against the
// same work on SQLite's C API with prepared statements.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "msg/TextHelpers.h"
#include "platform/Dao.h"
#include "platform/Schema.h"
#include "db/FieldAccess.h"

namespace {

// Keys run from K0 to K9999. Key() wraps at this count, so a larger number still names a seeded
// row.
constexpr int kRows = 10000;

// The column order matters twice: the seeding insert names no columns, and the direct LoadRow
// reads by position, so moving a column here means changing both.
const TableSchema kItem{"Item",
                        {{"Code", ColumnType::Text, 16},
                         {"Name", ColumnType::Text, 30},
                         {"Model", ColumnType::Text, 30},
                         {"Unit", ColumnType::Text, 8},
                         {"Qty", ColumnType::Double, 0},
                         {"Price", ColumnType::Double, 0},
                         {"Level", ColumnType::Long, 0},
                         {"Done", ColumnType::Bool, 0},
                         {"updatetime", ColumnType::Text, 20}},
                        {"Code"},
                        {{"Name"}}};

// The wrap spreads a stride over the table: steps of 7919 give K0, K7919, K5838 (15838 % 10000),
// K3757. As 7919 and 10000 share no factor, the first 10,000 steps touch each row once, in
// scattered order.
std::string Key(int n) { return "K" + std::to_string(n % kRows); }

// One file per process with kRows rows, opened through the layer.
struct BenchFile {
  BenchFile() {
    // The process id keeps two runs at the same time off each other's file.
    path = (std::filesystem::temp_directory_path() / ("tally-bench-" + std::to_string(getpid()) + ".mdb")).string();
    db.Create(path);
    CreateMissingTables(db, {&kItem});
    // One transaction around the seeding, since otherwise each of the 10,000 inserts would commit
    // on its own.
    db.BeginTrans();
    for (int i = 0; i < kRows; ++i) {
      db.Execute("insert into Item values ('" + Key(i) +
                 "', 'name', 'model', 'pc', 1.5, 2.25, 3, 1, '20240101-00:00:00')");
    }
    db.CommitTrans();
  }
  ~BenchFile() {
    // Closed by hand because the member's own destructor runs only after this body, when the files
    // should already be gone. Removing a side file that does not exist is no error.
    db.Close();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  }
  std::string path;
  CDaoDatabase db;
};

// Built and seeded on the first call and kept until the process ends, so the benchmarks share one
// file and rows changed by a save stay changed for those run later. Each benchmark calls it before
// its loop, which keeps the seeding out of the timing.
BenchFile& File() {
  static BenchFile file;
  return file;
}

struct Row {
  std::string code, name, model, unit, updatetime;
  double qty = 0, price = 0;
  int32_t level = 0;
  bool done = false;
};

// What a record's load does: the column map, then each column found in it.
void LoadRow(CDaoRecordset& recordset, Row& row) {
  // Built again for each row, so its cost is part of both layer reads.
  std::string map = BuildDaoColumnMap(recordset);
  // Finds the upper-case name in the map and parses the three characters after it as the column's
  // index. The comma and hyphen in the search text keep a name from matching inside a longer one.
  auto at = [&](const char* name) {
    return ParseInt(SafeMid(map, static_cast<int>(map.find(name) + std::strlen(name)), 3));
  };
  row.code = GetFieldString(recordset, at(",CODE-"));
  row.name = GetFieldString(recordset, at(",NAME-"));
  row.model = GetFieldString(recordset, at(",MODEL-"));
  row.unit = GetFieldString(recordset, at(",UNIT-"));
  row.qty = GetFieldDouble(recordset, at(",QTY-"));
  row.price = GetFieldDouble(recordset, at(",PRICE-"));
  row.level = GetFieldLong(recordset, at(",LEVEL-"));
  row.done = GetFieldBool(recordset, at(",DONE-"));
  row.updatetime = GetFieldString(recordset, at(",UPDATETIME-"));
}

void LoadRow(sqlite3_stmt* statement, Row& row) {
  auto text = [&](int i) {
    // The text is fetched before its byte count, so the count is that of the UTF-8 form. NULL
    // gives a null pointer and becomes an empty string.
    const char* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
    return value ? std::string(value, sqlite3_column_bytes(statement, i)) : std::string();
  };
  row.code = text(0);
  row.name = text(1);
  row.model = text(2);
  row.unit = text(3);
  row.qty = sqlite3_column_double(statement, 4);
  row.price = sqlite3_column_double(statement, 5);
  row.level = sqlite3_column_int(statement, 6);
  row.done = sqlite3_column_int(statement, 7) != 0;
  row.updatetime = text(8);
}

// ------------------------------------------------------------ point read

void BM_PointRead_LayerSnapshot(benchmark::State& state) {
  // The object is reused, but opening the query, with new SQL text for each key, and closing it
  // are both timed.
  CDaoRecordset recordset(&File().db);
  Row row;
  int n = 0;
  for (auto _ : state) {
    recordset.Open(DaoOpenType::Snapshot, "select * from Item where Code = '" + Key(n++ * 7919) + "'");
    if (recordset.GetRecordCount() >= 1) LoadRow(recordset, row);
    recordset.Close();
    benchmark::DoNotOptimize(row);
  }
}
BENCHMARK(BM_PointRead_LayerSnapshot);

void BM_PointRead_LayerSeek(benchmark::State& state) {
  CDaoRecordset table(&File().db);
  // Opened once outside the loop, so an iteration pays only for the seek and the load. The index
  // has to be chosen before the first Seek.
  table.Open(DaoOpenType::Table, "Item");
  table.SetCurrentIndex("PrimaryKey");
  Row row;
  int n = 0;
  for (auto _ : state) {
    if (table.Seek("=", {CDbValue::Text(Key(n++ * 7919))})) LoadRow(table, row);
    benchmark::DoNotOptimize(row);
  }
}
BENCHMARK(BM_PointRead_LayerSeek);

void BM_PointRead_DirectSqlite(benchmark::State& state) {
  // The layer's own connection, so both sides run on the same file with the same settings.
  sqlite3* db = File().db.Handle();
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(db, "SELECT * FROM Item WHERE Code = ?", -1, &select, nullptr);
  Row row;
  int n = 0;
  for (auto _ : state) {
    std::string key = Key(n++ * 7919);
    sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(select) == SQLITE_ROW) LoadRow(select, row);
    // A statement that has been stepped must be reset before its parameter can be bound again.
    sqlite3_reset(select);
    benchmark::DoNotOptimize(row);
  }
  sqlite3_finalize(select);
}
BENCHMARK(BM_PointRead_DirectSqlite);

// ------------------------------------------------------------ single-row save
// Argument 1: each save commits on its own (WAL, synchronous=FULL); 0: all
// saves of a run share one transaction, which shows the layer's own cost.

// What a record's PutNonKeyFields does for the benchmark's row.
void PutSavedValues(CDaoRecordset& recordset, int n) {
  SetFieldString(recordset, "Name", "saved name");
  SetFieldString(recordset, "Model", "model");
  SetFieldString(recordset, "Unit", "pc");
  // Quantity and level follow n, so the saved values differ from one iteration to the next.
  SetFieldDouble(recordset, "Qty", n * 0.5);
  SetFieldDouble(recordset, "Price", 3.75);
  SetFieldLong(recordset, "Level", n);
  SetFieldBool(recordset, "Done", 1);
  SetFieldString(recordset, "updatetime", "20240102-10:00:00");
}

// Declared ahead of the recordset in the layer benchmarks, so it is destroyed after it and the
// shared transaction commits last. With commitEach it does nothing, and each write commits by
// itself.
struct SaveScope {
  SaveScope(CDaoDatabase& db, bool commitEach) : db(db), batch(!commitEach) {
    if (batch) db.BeginTrans();
  }
  ~SaveScope() {
    if (batch) db.CommitTrans();
  }
  CDaoDatabase& db;
  bool batch;
};

void BM_Save_LayerDynaset(benchmark::State& state) {
  CDaoDatabase& db = File().db;
  SaveScope scope(db, state.range(0) != 0);
  CDaoRecordset recordset(&db);
  int n = 0;
  for (auto _ : state) {
    std::string key = Key(n++ * 7919);
    recordset.Open(DaoOpenType::Dynaset, "select * from Item where Code = '" + key + "'");
    // AddNew or Edit must come before any field is set, and Update then writes the row. Only a new
    // row gets its key here, as PutSavedValues leaves Code out.
    if (recordset.GetRecordCount() < 1) {
      recordset.AddNew();
      SetFieldString(recordset, "Code", key);
    } else {
      recordset.Edit();
    }
    // n has already moved on, so the first save puts quantity 0.5 and level 1 into K0. The other
    // two save benchmarks do the same.
    PutSavedValues(recordset, n);
    recordset.Update();
    recordset.Close();
  }
}
BENCHMARK(BM_Save_LayerDynaset)->Arg(1)->Arg(0);

void BM_Save_LayerSeek(benchmark::State& state) {
  CDaoDatabase& db = File().db;
  SaveScope scope(db, state.range(0) != 0);
  CDaoRecordset table(&db);
  table.Open(DaoOpenType::Table, "Item");
  table.SetCurrentIndex("PrimaryKey");
  int n = 0;
  for (auto _ : state) {
    std::string key = Key(n++ * 7919);
    if (table.Seek("=", {CDbValue::Text(key)})) {
      table.Edit();
    } else {
      table.AddNew();
      SetFieldString(table, "Code", key);
    }
    PutSavedValues(table, n);
    table.Update();
  }
}
BENCHMARK(BM_Save_LayerSeek)->Arg(1)->Arg(0);

void BM_Save_DirectSqlite(benchmark::State& state) {
  CDaoDatabase& db = File().db;
  SaveScope scope(db, state.range(0) != 0);
  sqlite3* handle = db.Handle();
  sqlite3_stmt* find = nullptr;
  sqlite3_stmt* update = nullptr;
  sqlite3_stmt* insert = nullptr;
  // A lookup followed by a write, like the layer's find and edit, rather than a single upsert.
  sqlite3_prepare_v2(handle, "SELECT rowid FROM Item WHERE Code = ?", -1, &find, nullptr);
  sqlite3_prepare_v2(handle,
                     "UPDATE Item SET Name = ?, Model = ?, Unit = ?, Qty = ?, Price = ?, Level = ?, Done = ?, "
                     "updatetime = ? WHERE rowid = ?",
                     -1, &update, nullptr);
  sqlite3_prepare_v2(handle, "INSERT INTO Item VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &insert, nullptr);
  int n = 0;
  for (auto _ : state) {
    std::string key = Key(n++ * 7919);
    sqlite3_bind_text(find, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    bool found = sqlite3_step(find) == SQLITE_ROW;
    // Copied out before the reset, after which the column value is no longer available.
    sqlite3_int64 rowid = found ? sqlite3_column_int64(find, 0) : 0;
    sqlite3_reset(find);
    sqlite3_stmt* write = found ? update : insert;
    // The insert has Code as parameter 1, so its Name is 2; the update starts with Name at 1. The
    // eight shared values thus fill 2 to 9 or 1 to 8, and the update's ninth is the rowid.
    int first = found ? 1 : 2;
    if (!found) sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(write, first, "saved name", -1, SQLITE_STATIC);
    sqlite3_bind_text(write, first + 1, "model", -1, SQLITE_STATIC);
    sqlite3_bind_text(write, first + 2, "pc", -1, SQLITE_STATIC);
    sqlite3_bind_double(write, first + 3, n * 0.5);
    sqlite3_bind_double(write, first + 4, 3.75);
    sqlite3_bind_int(write, first + 5, n);
    sqlite3_bind_int(write, first + 6, 1);
    sqlite3_bind_text(write, first + 7, "20240102-10:00:00", -1, SQLITE_STATIC);
    if (found) sqlite3_bind_int64(update, 9, rowid);
    sqlite3_step(write);
    sqlite3_reset(write);
  }
  // Finalized here, before the scope's destructor commits a shared transaction.
  sqlite3_finalize(find);
  sqlite3_finalize(update);
  sqlite3_finalize(insert);
}
BENCHMARK(BM_Save_DirectSqlite)->Arg(1)->Arg(0);

}  // namespace
