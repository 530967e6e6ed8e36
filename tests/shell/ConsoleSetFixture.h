#pragma once
// The real server program at its console, on a free port, whose set 1 is a
// database file or a PostgreSQL data source (no other set is open), for the
// tests that type the administrator's commands on one set and then read the
// set from outside. Set-up waits for the menu and for the settings rows that
// a new set is given.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Dao.h"
#include "platform/Odbc.h"
#include "platform/OdbcTestEnv.h"
#include "support/ServerProcess.h"
#include "support/TestServer.h"

namespace testshell {

enum class SetSource { File, Postgres };

inline std::string SetSourceName(const testing::TestParamInfo<SetSource>& info) {
  return info.param == SetSource::Postgres ? "Postgres" : "File";
}

class ConsoleSetTest : public testing::TestWithParam<SetSource> {
 protected:
  void SetUp() override {
    m_dir = MakeProgramDir(testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string config = "DataCount 1\nDataServer1 Data/data1.mdb\n";
    if (GetParam() == SetSource::Postgres) {
      m_login = OdbcTestEnv::Get().FreshSource(true);
      if (m_login.dsn.empty()) GTEST_SKIP() << "TALLY_PG_PORT not set: scripts/test.sh starts a PostgreSQL server";
      config = "DataCount 1\nODBCFlag1 Y\nDataServer1 " + m_login.dsn + "\nUID1 " + m_login.user + "\nPWD1 " +
               m_login.password + "\n";
    }
    WriteFile(m_dir + "/Tallyhost.cfg", config);
    m_port = FreePort();
    m_server =
        std::make_unique<CServerProcess>(m_dir, std::vector<std::string>{"--port", std::to_string(m_port)}, true);
    ASSERT_TRUE(m_server->WaitFor("输入命令号或名称")) << m_server->Output();
    ASSERT_TRUE(testnet::WaitUntil([&] { return Rows("select * from GlobalConfig") == 11; }));
  }
  void TearDown() override {
    m_server.reset();
    if (GetParam() == SetSource::Postgres) OdbcTestEnv::Get().DropPostgresDatabase();
  }

  // The rows the statement selects from set 1.
  long Rows(const std::string& sql) {
    if (GetParam() == SetSource::Postgres) return OdbcTestEnv::CountRows(m_login, sql);
    return CountRows(m_dir + "/Data/data1.mdb", sql);
  }
  // Runs the statement on set 1, beside the server.
  void Execute(const std::string& sql) {
    if (GetParam() == SetSource::Postgres) {
      CDatabase database;
      database.Open(m_login.dsn, m_login.user, m_login.password);
      database.ExecuteSQL(sql);
      return;
    }
    CDaoDatabase database;
    database.Open(m_dir + "/Data/data1.mdb");
    database.Execute(sql);
  }

  std::string m_dir;
  int m_port = 0;
  OdbcTestEnv::Login m_login;
  std::unique_ptr<CServerProcess> m_server;
};

}  // namespace testshell
