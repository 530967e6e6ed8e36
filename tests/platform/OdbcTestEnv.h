#pragma once
// ODBC data sources for the tests, registered in a private directory of the
// test process (ODBCSYSINI and ODBCINI point there), so no system-wide ODBC
// set-up is needed:
//  - "TallySqlite": the SQLite ODBC driver on a file of that directory;
//  - "TallyPg": a database of its own for this process on the PostgreSQL
//    server that scripts/test.sh starts (TALLY_PG_PORT, TALLY_PG_USER,
//    TALLY_PG_PASSWORD); absent when those are not set;
//  - "TallyPgSilent", once asked for: a PostgreSQL source whose server takes
//    connections and never answers.
#include <arpa/inet.h>
#include <signal.h>
#include <glob.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Odbc.h"

// The first value of a query's first row, NULL as "".
inline std::string FirstValue(CDatabase& db, const std::string& sql) {
  CRecordset recordset(&db);
  recordset.Open(sql);
  std::string value;
  if (!recordset.IsEOF()) recordset.GetFieldText(0, value);
  return value;
}

class OdbcTestEnv {
 public:
  static OdbcTestEnv& Get() {
    static OdbcTestEnv env;
    return env;
  }

  const std::string& Dir() const { return m_dir; }

  // A fresh, empty SQLite database behind the DSN "TallySqlite".
  std::string FreshSqliteDsn() {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(m_dir + "/odbc.db" + suffix);
    return "TallySqlite";
  }

  bool HasPostgres() const { return !m_pgPort.empty(); }
  std::string PgUser() const { return Setting("TALLY_PG_USER"); }
  std::string PgPassword() const { return Setting("TALLY_PG_PASSWORD"); }

  // A DSN on an empty database of this process on the test server, in the
  // server encoding that the README recommends unless another is asked for.
  std::string FreshPostgresDsn(const std::string& encoding = "SQL_ASCII") {
    RunAsAdmin("DROP DATABASE IF EXISTS " + m_pgDatabase);
    RunAsAdmin("CREATE DATABASE " + m_pgDatabase + " ENCODING '" + encoding + "' TEMPLATE template0");
    m_pgCreated = true;
    return "TallyPg";
  }

  // The name of the database behind "TallyPg".
  const std::string& PgDatabase() const { return m_pgDatabase; }
  int PgPort() const { return std::stoi(m_pgPort); }

  // A further DSN "TallyPg_<name>" on the database of FreshPostgresDsn,
  // reached at a port of 127.0.0.1 (a relay's), with lines of its own added
  // (driver options).
  std::string PostgresDsnAt(const std::string& name, int port, const std::string& ownLines = "") {
    const std::string dsn = "TallyPg_" + name;
    std::ofstream(m_dir + "/odbc.ini", std::ios::app)
        << "[" << dsn << "]\nDriver=TallyPostgreSQL\nServername=127.0.0.1\nPort=" << port
        << "\nDatabase=" << m_pgDatabase << "\n"
        << ownLines << "\n";
    return dsn;
  }

  // Runs a statement on the test server's "postgres" database.
  void RunAsAdmin(const std::string& sql) {
    CDatabase admin;
    admin.Open("TallyPgAdmin", PgUser(), PgPassword());
    admin.ExecuteSQL(sql);
  }

  // Ends a session of the test server from a second connection, as the
  // server's restart would, and waits until it is gone.
  void EndPostgresSession(const std::string& backendPid) {
    RunAsAdmin("SELECT pg_terminate_backend(" + backendPid + ", 10000)");
  }

  // A query of a PostgreSQL session's settings: "<client_encoding>
  // <standard_conforming_strings> <lock_timeout> <tcp_keepalives_idle>
  // <tcp_user_timeout>".
  static constexpr const char* kPgSessionSettings =
      "SELECT current_setting('client_encoding') || ' ' || current_setting('standard_conforming_strings') || ' ' || "
      "current_setting('lock_timeout') || ' ' || current_setting('tcp_keepalives_idle') || ' ' || "
      "current_setting('tcp_user_timeout')";

  // The DSN of a server that accepts connections (the kernel completes them
  // for a listening socket) and never answers.
  std::string SilentServerDsn() {
    if (m_silentSocket < 0) {
      m_silentSocket = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      socklen_t length = sizeof address;
      if (m_silentSocket < 0 || bind(m_silentSocket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
          listen(m_silentSocket, 16) != 0 ||
          getsockname(m_silentSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("no listening socket for the silent server");
      }
      std::ofstream(m_dir + "/odbc.ini", std::ios::app)
          << "[TallyPgSilent]\nDriver=TallyPostgreSQL\nServername=127.0.0.1\nPort=" << ntohs(address.sin_port)
          << "\nDatabase=none\n\n";
    }
    return "TallyPgSilent";
  }

  // Data source, user and password of a fresh, empty database of either kind;
  // an empty data source when PostgreSQL was asked for and no server runs.
  struct Login {
    std::string dsn, user, password;
  };
  // The rows a statement selects on the login's source; -1 when it cannot be run.
  static long CountRows(const Login& login, const std::string& sql) {
    try {
      CDatabase database;
      database.Open(login.dsn, login.user, login.password);
      CRecordset rows(&database);
      rows.Open(sql);
      long count = 0;
      for (; !rows.IsEOF(); rows.MoveNext()) ++count;
      return count;
    } catch (const CDbError&) {
      return -1;
    }
  }

  Login FreshSource(bool postgres) {
    if (!postgres) return {FreshSqliteDsn(), "", ""};
    if (!HasPostgres()) return {};
    return {FreshPostgresDsn(), PgUser(), PgPassword()};
  }

  // A fresh, empty source of either kind under a DSN of its own ("TallySl_"
  // or "TallyPg_" and name: a file, or a database of the test server), for
  // benchmarks that keep several sources open for the whole run and so must not
  // share the one that FreshSource empties (a short name: the driver manager
  // takes data source names of at most 32 bytes). An empty data source when
  // PostgreSQL was asked for and no server runs.
  Login FreshNamedSource(bool postgres, const std::string& name) {
    if (postgres && !HasPostgres()) return {};
    const std::string dsn = (postgres ? "TallyPg_" : "TallySl_") + name;
    std::ofstream dsns(m_dir + "/odbc.ini", std::ios::app);
    if (!postgres) {
      const std::string file = m_dir + "/" + name + ".db";
      for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(file + suffix);
      dsns << "[" << dsn << "]\nDriver=TallySQLite3\nDatabase=" << file << "\n\n";
      return {dsn, "", ""};
    }
    const std::string database = m_pgDatabase + "_" + name;
    RunAsAdmin("DROP DATABASE IF EXISTS " + database);
    RunAsAdmin("CREATE DATABASE " + database + " ENCODING 'SQL_ASCII' TEMPLATE template0");
    dsns << "[" << dsn << "]\nDriver=TallyPostgreSQL\nServername=127.0.0.1\nPort=" << m_pgPort
         << "\nDatabase=" << database << "\n\n";
    return {dsn, PgUser(), PgPassword()};
  }

  // Drops the databases that processes which have ended left on the test
  // server ("tally_test_<pid>..."): a benchmark run keeps its databases until
  // it ends, and its connections live until the drivers are gone, so it
  // cannot drop them itself; the next run does. A database that cannot be
  // dropped is left.
  void DropDatabasesOfEndedProcesses() {
    if (!HasPostgres()) return;
    std::vector<std::string> ended;
    {
      CDatabase admin;
      admin.Open("TallyPgAdmin", PgUser(), PgPassword());
      CRecordset rows(&admin);
      rows.Open("select datname from pg_database where datname like 'tally_test_%'");
      for (std::string name; !rows.IsEOF(); rows.MoveNext()) {
        if (rows.GetFieldText(0, name) && !ProcessRuns(name.substr(std::string("tally_test_").size()))) {
          ended.push_back(name);
        }
      }
    }
    for (const std::string& name : ended) {
      try {
        RunAsAdmin("DROP DATABASE IF EXISTS " + name);
      } catch (const CDbError&) {
      }
    }
  }

  // Drops the database of FreshPostgresDsn once no connection uses it. Tests
  // call it from their TearDown: the drivers are gone at static destruction.
  void DropPostgresDatabase() {
    if (!m_pgCreated) return;
    m_pgCreated = false;
    RunAsAdmin("DROP DATABASE IF EXISTS " + m_pgDatabase);
  }

  ~OdbcTestEnv() {
    if (m_silentSocket >= 0) close(m_silentSocket);
    std::filesystem::remove_all(m_dir);
  }

 private:
  OdbcTestEnv() {
    char pattern[] = "/tmp/tally-odbc.XXXXXX";
    m_dir = mkdtemp(pattern);
    m_pgPort = Setting("TALLY_PG_PORT");
    m_pgDatabase = "tally_test_" + std::to_string(getpid());
    std::ofstream(m_dir + "/odbcinst.ini") << "[TallySQLite3]\nDriver=" << DriverPath("libsqlite3odbc.so")
                                           << "\n\n[TallyPostgreSQL]\nDriver=" << DriverPath("psqlodbca.so") << "\n";
    std::ofstream dsns(m_dir + "/odbc.ini");
    dsns << "[TallySqlite]\nDriver=TallySQLite3\nDatabase=" << m_dir << "/odbc.db\n\n";
    if (HasPostgres()) {
      for (auto [dsn, database] :
           {std::pair{"TallyPg", m_pgDatabase}, std::pair{"TallyPgAdmin", std::string("postgres")}}) {
        dsns << "[" << dsn << "]\nDriver=TallyPostgreSQL\nServername=127.0.0.1\nPort=" << m_pgPort
             << "\nDatabase=" << database << "\n\n";
      }
    }
    dsns.close();
    setenv("ODBCSYSINI", m_dir.c_str(), 1);
    setenv("ODBCINI", (m_dir + "/odbc.ini").c_str(), 1);
  }

  // Whether the process whose number begins the text (digits up to a "_")
  // still runs; true for a text that names no process.
  static bool ProcessRuns(const std::string& pidText) {
    const long pid = std::strtol(pidText.c_str(), nullptr, 10);
    return pid <= 0 || kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
  }

  static std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
  }

  static std::string DriverPath(const std::string& file) {
    std::string found = "/usr/lib/x86_64-linux-gnu/odbc/" + file;
    glob_t matches;
    if (glob(("/usr/lib/*/odbc/" + file).c_str(), 0, nullptr, &matches) == 0 && matches.gl_pathc > 0) {
      found = matches.gl_pathv[0];
    }
    globfree(&matches);
    return found;
  }

  std::string m_dir;
  std::string m_pgPort;
  std::string m_pgDatabase;
  bool m_pgCreated = false;
  int m_silentSocket = -1;
};
