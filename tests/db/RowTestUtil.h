#pragma once
// Helpers of the row-access and table-service tests: any record filled and
// compared through its layout, an account set of each kind holding every
// table of the catalogue, and the change messages that its saves announce.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "db/AccountSetDb.h"
#include "db/ChangeNotice.h"
#include "platform/Dao.h"
#include "platform/Odbc.h"
#include "platform/OdbcTestEnv.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"

namespace row_test {

// Column i of a record: texts "<seed><i>" for a key or second-key column,
// other texts cycling through "", "<seed>'<i>" (a quote to double) and " ";
// numbers from the seed and i. Texts are cut to their column's width.
inline void Fill(CMsgHeader& record, const RecordLayout& layout, const std::string& seed) {
  const TableEntry& table = layout.Table();
  auto inKey = [](std::span<const char* const> key, const char* name) {
    for (const char* part : key) {
      if (std::string_view(part) == name) return true;
    }
    return false;
  };
  int i = 0;
  for (const RecordColumn& c : layout.Columns()) {
    const char* name = c.column->name;
    const int n = static_cast<int>(seed.size()) * 10 + i;
    if (auto text = std::get_if<std::string CMsgHeader::*>(&c.member)) {
      const bool key = c.column->keyPart > 0 || inKey(table.secondKey, name) || inKey(table.shortNameKey, name);
      const std::string cycle[] = {"", seed + "'" + std::to_string(i), " "};
      std::string value = key ? seed + std::to_string(i) : cycle[i % 3];
      if (c.column->width > 0 && value.size() > static_cast<std::size_t>(c.column->width)) {
        value = value.substr(value.size() - c.column->width);
      }
      record.*(*text) = value;
    } else if (auto whole = std::get_if<int32_t CMsgHeader::*>(&c.member)) {
      record.*(*whole) = -(n + 1) * 7;
    } else if (auto flag = std::get_if<unsigned char CMsgHeader::*>(&c.member)) {
      record.*(*flag) = static_cast<unsigned char>(n % 2);
    } else {
      record.*std::get<double CMsgHeader::*>(c.member) = (n % 2 ? -1 : 1) * (n * 1.25 + 0.5);
    }
    ++i;
  }
}

// Copies the listed columns of one record into another of the same class.
inline void CopyColumns(CMsgHeader& to, const CMsgHeader& from, const std::vector<const RecordColumn*>& columns) {
  for (const RecordColumn* c : columns) {
    std::visit([&](auto member) { to.*member = from.*member; }, c->member);
  }
}

inline std::string BodyOf(const CMsgHeader& record, const RecordLayout& layout) {
  CMsgPacket packet;
  record_ops::Pack(record, layout, packet);
  return packet.socketmsg;
}

enum class Backend { SqliteFile, SqliteOdbc, Postgres };

inline std::string BackendName(const testing::TestParamInfo<Backend>& info) {
  switch (info.param) {
    case Backend::SqliteFile: return "SqliteFile";
    case Backend::SqliteOdbc: return "SqliteOdbc";
    case Backend::Postgres: return "Postgres";
  }
  return "";
}

inline const std::vector<const TableSchema*>& EveryTableSchema() {
  static const std::vector<TableSchema> schemas = [] {
    std::vector<TableSchema> all;
    for (const TableEntry& table : CatalogTables()) all.push_back(MakeTableSchema(table));
    return all;
  }();
  static const std::vector<const TableSchema*> pointers = [] {
    std::vector<const TableSchema*> all;
    for (const TableSchema& schema : schemas) all.push_back(&schema);
    return all;
  }();
  return pointers;
}

// Opens the connection on a new database file at the path (an earlier file
// there and its logs removed) that holds every table of the catalogue. The
// tables are made without waiting for the disk: on a disk that others keep
// busy, each flush may take seconds.
inline void OpenNewSetFile(CAccountSetDb& db, const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  CDaoDatabase file;
  file.Create(path);
  file.Execute("PRAGMA synchronous=OFF");
  CreateMissingTables(file, EveryTableSchema());
  file.Close();
  db.OpenDao(path);
}

struct Announced {
  CMsgPacket change;
  int32_t setNumber;
};

// An account set numbered 7 of the backend with every table of the catalogue;
// the change messages of its saves collect in m_announced.
class AccountSetFixture : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    OdbcTestEnv& env = OdbcTestEnv::Get();
    if (GetParam() == Backend::SqliteFile) {
      OpenNewSetFile(m_db, env.Dir() + "/rows.db");
    } else {
      m_bPostgres = GetParam() == Backend::Postgres;
      OdbcTestEnv::Login login = env.FreshSource(m_bPostgres);
      m_login = login;
      if (login.dsn.empty()) GTEST_SKIP() << "TALLY_PG_PORT not set: scripts/test.sh starts a PostgreSQL server";
      CDatabase source;
      source.Open(login.dsn, login.user, login.password);
      CreateMissingTables(source, EveryTableSchema());
      source.Close();
      m_db.OpenOdbc(login.dsn, login.user, login.password);
    }
    m_db.ChangeNotices().SetBroadcaster([this](const CMsgPacket& change, int32_t set) {
      m_announced.push_back({change, set});
    });
  }

  void TearDown() override {
    m_db.ChangeNotices().SetBroadcaster({});
    m_db.Close();
    if (m_bPostgres) OdbcTestEnv::Get().DropPostgresDatabase();
  }

  // The number of rows of a table, read through the connection's own store.
  long CountRows(const char* table) {
    std::unique_ptr<CRowCursor> rows = m_db.Store().OpenRows({std::string("select * from ") + table, {}});
    long count = 0;
    for (; !rows->IsEOF(); rows->MoveNext()) ++count;
    return count;
  }

  CAccountSetDb m_db{7};
  bool m_bPostgres = false;
  OdbcTestEnv::Login m_login;  // the ODBC source's, when the backend is one
  std::vector<Announced> m_announced;
};

}  // namespace row_test
