// Sanitizer runs: address
#include "platform/WalWriteBatch.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// A connection to the file, through the batching file system or SQLite's own.
class Connection {
 public:
  Connection(const std::string& path, bool batched) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.c_str(), &m_db, flags, batched ? BatchedWalVfsName() : nullptr) != SQLITE_OK) {
      ADD_FAILURE() << "cannot open " << path;
    }
    sqlite3_busy_timeout(m_db, 5000);
  }
  ~Connection() { sqlite3_close_v2(m_db); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void Run(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << (error ? error : "");
    }
    sqlite3_free(error);
  }
  // The first column of the first row, as text; "" when there is none.
  std::string Text(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    std::string text;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(m_db);
      return text;
    }
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
      const unsigned char* value = sqlite3_column_text(statement, 0);
      text = value ? reinterpret_cast<const char*>(value) : "";
    } else if (rc != SQLITE_DONE) {
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(m_db);
    }
    sqlite3_finalize(statement);
    return text;
  }

 private:
  sqlite3* m_db = nullptr;
};

std::string Insert(int id, int bytes) {
  return "INSERT INTO t VALUES (" + std::to_string(id) + ", printf('%0" + std::to_string(bytes) + "d', " +
         std::to_string(id) + "))";
}

class WalWriteBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = std::filesystem::temp_directory_path() / ("tally-wal-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    m_path = (m_dir / "batched.db").string();
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  std::filesystem::path m_dir;
  std::string m_path;
};

// Another connection, through SQLite's own file system, reads every commit
// at once, whether or not the commit syncs the log: the held frames are in
// the file before SQLite lets other connections see the commit.
TEST_F(WalWriteBatchTest, AnotherConnectionReadsEachCommitAtOnce) {
  for (const char* synchronous : {"FULL", "NORMAL", "OFF"}) {
    SCOPED_TRACE(synchronous);
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(m_path + suffix);
    Connection writer(m_path, true);
    writer.Run(std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=") + synchronous +
               "; CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)");
    Connection reader(m_path, false);
    long expectedBytes = 0;
    for (int id = 1; id <= 120; ++id) {
      const int bytes = 500 + (id * 397) % 6000;  // commits of one page to several
      writer.Run(Insert(id, bytes));
      expectedBytes += bytes;
      ASSERT_EQ(reader.Text("SELECT count(*) || ',' || sum(length(v)) FROM t"),
                std::to_string(id) + "," + std::to_string(expectedBytes));
    }
    EXPECT_EQ(reader.Text("PRAGMA integrity_check"), "ok");
  }
}

std::string Padded(int id, int bytes) {
  const std::string digits = std::to_string(id);
  return std::string(bytes - digits.size(), '0') + digits;
}

// A commit larger than is held at once goes out in pieces; a transaction
// larger than the page cache spills pages to the log and reads them back
// before its commit; checkpoints copy the log into the file and start it
// again. What the file holds in the end, read by SQLite's own file system
// after both connections closed, is every row whole.
TEST_F(WalWriteBatchTest, LargeCommitsSpilledPagesAndCheckpointsKeepEveryRow) {
  constexpr int kRows = 400;
  constexpr int kBytes = 1500;
  {
    Connection writer(m_path, true);
    writer.Run("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)");
    writer.Run("BEGIN");
    for (int id = 1; id <= kRows; ++id) writer.Run(Insert(id, kBytes));
    writer.Run("COMMIT");
    writer.Run("PRAGMA cache_size=8");
    writer.Run("BEGIN");
    for (int id = kRows + 1; id <= 2 * kRows; ++id) {
      writer.Run(Insert(id, kBytes));
      // The rows of the pages spilled last.
      for (int back = id - 40; id % 50 == 0 && back < id; ++back) {
        ASSERT_EQ(writer.Text("SELECT v FROM t WHERE id = " + std::to_string(back)), Padded(back, kBytes));
      }
    }
    writer.Run("COMMIT");
    Connection reader(m_path, false);
    EXPECT_EQ(reader.Text("SELECT count(*) FROM t"), std::to_string(2 * kRows));
    writer.Run("PRAGMA wal_checkpoint(RESTART)");
    for (int id = 2 * kRows + 1; id <= 3 * kRows; ++id) writer.Run(Insert(id, kBytes));
    writer.Run("PRAGMA wal_checkpoint(TRUNCATE)");
    for (int id = 3 * kRows + 1; id <= 4 * kRows; ++id) writer.Run(Insert(id, kBytes));
    EXPECT_EQ(reader.Text("SELECT count(*) FROM t"), std::to_string(4 * kRows));
  }
  Connection after(m_path, false);
  EXPECT_EQ(after.Text("PRAGMA integrity_check"), "ok");
  EXPECT_EQ(after.Text("SELECT count(*) || ',' || sum(v = printf('%0" + std::to_string(kBytes) + "d', id)) FROM t"),
            std::to_string(4 * kRows) + "," + std::to_string(4 * kRows));
}

}  // namespace
