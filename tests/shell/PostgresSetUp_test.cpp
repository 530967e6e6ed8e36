// The README's steps that make set 1 a PostgreSQL database, taken from its
// section "Set 1 on PostgreSQL" and run as they stand against the test
// server's cluster: every block but the one that starts Debian's cluster,
// each sequence in one bash shell, the password typed on the standard input
// of the values' block and the test's own host, port and names set after it,
// as a user edits them. Run by root where the user postgres exists, "runuser
// -u postgres" reaches the cluster over its socket as the steps have it;
// elsewhere a shell function that takes only those arguments stands in for
// it. The start runs scripts/run.sh from a directory that stands for the
// checkout, whose package and build steps do nothing and whose build/tallyhost
// is the tests' server; the set opens, takes the wizard at the console and
// serves a login. The password change runs on a settings file extended
// beyond the steps' lines, and the undo after it. unixODBC's files and the
// driver's logs are the test's own, so that neither the tester's data
// sources nor another process's logs take part.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/LoginRows.h"
#include "support/ServerProcess.h"

namespace {

using testshell::CServerProcess;
using testshell::ReadFile;
namespace fs = std::filesystem;

constexpr char kSection[] = "## Set 1 on PostgreSQL";
// The section's shell blocks, in order.
enum Block : std::size_t {
  kStartCluster,  // Debian's cluster: the test's own runs already
  kValues,
  kRoleAndDatabase,
  kDriver,
  kDataSource,
  kTryDataSource,
  kSettings,
  kStart,
  kReadNewPassword,
  kAlterRolePassword,
  kWriteNewPassword,
  kUndo,
  kSectionBlocks
};

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The shell blocks of the README's section, in order, each without the
// indentation of its fence (a block inside a list item is indented).
std::vector<std::string> SectionShellBlocks() {
  std::ifstream readme(TALLY_README);
  std::vector<std::string> blocks;
  std::optional<std::string> block;
  bool inSection = false;
  std::size_t indent = 0;
  for (std::string line; std::getline(readme, line);) {
    if (!block && line.starts_with("## ")) inSection = line == kSection;
    if (!inSection) continue;
    const std::size_t text = std::min(line.find_first_not_of(' '), line.size());
    const std::string rest = line.substr(text);
    if (!block) {
      if (rest == "```sh") block.emplace(), indent = text;
    } else if (rest == "```") {
      blocks.push_back(*block);
      block.reset();
    } else {
      block->append(line.substr(std::min(indent, text)) + "\n");
    }
  }
  return blocks;
}

// A word for the shell: between single quotes, each quote inside closed and reopened.
std::string ShellWord(const std::string& text) {
  std::string word = "'";
  for (char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

// The exit code of a shell command line.
int RunCommand(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// An environment variable set for the test's life, then given back its value.
class CScopedSetting {
 public:
  CScopedSetting(const char* name, const std::string& value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    setenv(name, value.c_str(), 1);
  }
  ~CScopedSetting() {
    if (m_old) setenv(m_name, m_old->c_str(), 1);
    else unsetenv(m_name);
  }

 private:
  const char* m_name;
  std::optional<std::string> m_old;
};

// A read of the terminal that lines follow in its block would take them,
// pasted without bracketed paste, for the password, and they would not run:
// each such read is the last line of its block.
TEST(PostgresSetUpSection, EachPasswordReadEndsItsBlock) {
  int reads = 0;
  for (const std::string& block : SectionShellBlocks()) {
    std::istringstream lines(block);
    for (std::string line; std::getline(lines, line);) {
      if (line.find("read -rsp") == std::string::npos) continue;
      ++reads;
      std::string rest((std::istreambuf_iterator<char>(lines)), std::istreambuf_iterator<char>());
      EXPECT_EQ(rest.find_first_not_of(" \n"), std::string::npos) << "lines after the read:\n" << block;
      break;
    }
  }
  EXPECT_EQ(reads, 2) << "step 2 and the password change read a password";
}

class PostgresSetUpSteps : public testing::Test {
 protected:
  void SetUp() override {
    if (Setting("TALLY_PG_PORT").empty())
      GTEST_SKIP() << "TALLY_PG_PORT not set: scripts/test.sh starts a PostgreSQL server";
    m_blocks = SectionShellBlocks();
    ASSERT_EQ(m_blocks.size(), kSectionBlocks) << "the section \"" << kSection << "\" of the README changed its steps";
    m_dir = testshell::MakeProgramDir("postgres-setup");
    // Private, as root's home is: a psql run as postgres from here would warn.
    fs::permissions(m_dir, fs::perms::owner_all);
    fs::create_directories(m_dir + "/etc");
    fs::create_directories(DriverLogDir());
    m_odbcSystem = std::make_unique<CScopedSetting>("ODBCSYSINI", m_dir + "/etc");
    // An empty file of the test's for the user's data sources: a
    // "TallyReadme" of the tester's own ~/.odbc.ini would be found first.
    testshell::WriteFile(m_dir + "/etc/user-odbc.ini", "");
    m_odbcUser = std::make_unique<CScopedSetting>("ODBCINI", m_dir + "/etc/user-odbc.ini");
    m_socketDir = SuperuserQuery("SHOW unix_socket_directories", "127.0.0.1");
    m_socketDir = m_socketDir.substr(0, m_socketDir.find(','));
    ASSERT_TRUE(m_socketDir.starts_with('/')) << "the cluster's socket directory: " << m_socketDir;
    m_realRunuser = geteuid() == 0 && getpwnam("postgres") != nullptr;
    if (m_realRunuser) {
      // Debian's clusters have the superuser postgres, whom peer login lets in
      // over the socket; the test's cluster lets any local user in.
      SuperuserQuery(
          "DO $$BEGIN CREATE ROLE postgres SUPERUSER LOGIN; "
          "EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END$$");
    }
    MakeCheckout();
    DropRoleAndDatabase();
  }
  void TearDown() override {
    m_server.reset();
    if (m_dir.empty()) return;
    DropRoleAndDatabase();
  }

  // The checkout that scripts/run.sh sees from the test's directory: the
  // script itself, package and build steps that do nothing (the tests run
  // after the build) and the tests' server as its build.
  void MakeCheckout() {
    const fs::path source = fs::path(TALLY_README).parent_path();
    testshell::MakeRunScriptCheckout(m_dir, source / "scripts/run.sh", "exit 0\n");
    fs::create_symlink(testshell::ServerBinary(), m_dir + "/build/tallyhost");
    m_path = std::make_unique<CScopedSetting>("PATH", m_dir + "/bin:" + Setting("PATH"));
  }

  // A statement run as the cluster's superuser (over its socket unless a
  // host is given); what it prints, without the last line end.
  std::string SuperuserQuery(const std::string& sql, const std::string& host = {}) const {
    const std::string command = "PGHOST=" + ShellWord(host.empty() ? m_socketDir : host) +
                                " PGPASSWORD=" + ShellWord(Setting("TALLY_PG_PASSWORD")) +
                                " psql -X -q -t -A -v ON_ERROR_STOP=1 -d postgres -p " +
                                ShellWord(Setting("TALLY_PG_PORT")) + " -U " + ShellWord(Setting("TALLY_PG_USER")) +
                                " -c " + ShellWord(sql) + " 2>&1";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[4096];
      for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
      pclose(pipe);
    }
    if (output.ends_with('\n')) output.pop_back();
    return output;
  }
  void DropRoleAndDatabase() const {
    SuperuserQuery("DROP DATABASE IF EXISTS " + m_role + " WITH (FORCE)");
    SuperuserQuery("DROP ROLE IF EXISTS " + m_role);
  }

  // Debian's entry of the driver has it log each connection
  // ("psqlodbc_<program>_<user><pid>.log"), until step 4 turns that off. The
  // driver writes into the directory that its entry's "Logdir" names, /tmp
  // without one: the test names a directory of its own, which only the
  // test's processes write to.
  std::string DriverLogDir() const { return m_dir + "/driver-logs"; }
  std::vector<fs::path> DriverLogs() const {
    std::vector<fs::path> logs;
    for (const auto& entry : fs::directory_iterator(DriverLogDir())) logs.push_back(entry.path());
    return logs;
  }

  // The driver's entry as Debian's package registers it in /etc/odbcinst.ini,
  // which step 4 then finds rather than registering it from the template.
  void RegisterDriverAsDebianDoes() const {
    testshell::WriteFile(m_dir + "/etc/odbcinst.ini",
                         "[PostgreSQL ANSI]\nDescription=PostgreSQL ODBC driver (ANSI version)\n"
                         "Driver=psqlodbca.so\nSetup=libodbcpsqlS.so\nDebug=0\nCommLog=1\nUsageCount=1\n");
  }

  // The blocks run in one bash shell from the test's directory: the values'
  // block, which reads the password from the input, the test's own values
  // after it, then the blocks given, step 4's followed by the test's log
  // directory put into the driver's entry. Its exit code; the script in
  // m_script, its output in m_output, which holds no warning of a psql run as
  // postgres from a directory that it may not enter.
  int RunSteps(const std::vector<Block>& steps, const std::string& input) {
    std::string script =
        "set -euo pipefail\numask 022\ncd " + ShellWord(m_dir) + "\nexport PGHOST=" + ShellWord(m_socketDir) + "\n";
    if (!m_realRunuser) {
      script +=
          "runuser() {\n  if [ $# -lt 3 ] || [ \"$1 $2 $3\" != '-u postgres --' ]; then\n"
          "    echo \"runuser: $*: only -u postgres -- is known here\" >&2; return 1\n  fi\n"
          "  shift 3; PGUSER=" +
          ShellWord(Setting("TALLY_PG_USER")) + " PGDATABASE=postgres \"$@\"\n}\n";
    }
    script += m_blocks[kValues] + "pg_host=127.0.0.1 pg_port=" + ShellWord(Setting("TALLY_PG_PORT")) +
              " role=" + m_role + " database=" + m_role + " dsn=" + kDsn + "\n";
    for (Block step : steps) {
      script += m_blocks[step];
      if (step == kDriver) {
        script += "sed -i " + ShellWord("/^\\[PostgreSQL ANSI\\]/a Logdir = " + DriverLogDir()) +
                  " \"$ODBCSYSINI/odbcinst.ini\"\n";
      }
    }
    const std::string file = m_dir + "/steps.sh", typed = m_dir + "/typed", log = m_dir + "/steps.log";
    testshell::WriteFile(file, script);
    testshell::WriteFile(typed, input);
    const int code = RunCommand("bash " + file + " <" + typed + " >" + log + " 2>&1");
    m_script = script;
    m_output = ReadFile(log);
    EXPECT_EQ(m_output.find("could not change directory"), std::string::npos) << m_output;
    return code;
  }

  // The database's owner and encoding, as "owner encoding".
  std::string OwnerAndEncoding() const {
    return SuperuserQuery(
        "SELECT pg_get_userbyid(datdba) || ' ' || pg_encoding_to_char(encoding) FROM pg_database "
        "WHERE datname = '" +
        m_role + "'");
  }
  bool DataSourceKnown() const {
    return RunCommand(std::string("odbcinst -q -s -n ") + kDsn + " >/dev/null 2>&1") == 0;
  }

  // The start block with a free port added, on a terminal, from the test's
  // stand-in for the checkout.
  void StartServer() {
    m_port = testshell::FreePort();
    std::string command = m_blocks[kStart];
    while (command.ends_with('\n')) command.pop_back();
    m_server = std::make_unique<CServerProcess>(
        m_dir, std::vector<std::string>{"-c", command + " --port " + std::to_string(m_port)}, true, false, "/bin/bash");
  }

  void Type(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) m_server->Type(line);
  }
  void TypePassword(const std::string& prompt) {
    ASSERT_TRUE(m_server->WaitFor(prompt)) << m_server->Output();
    m_server->Type(kAdminPassword);
  }

  // The reply that ends a login: "END", "N" or "M".
  std::string LogIn(const std::string& text) { return testnet::LoginOutcome(m_port, text); }

  static constexpr const char* kDsn = "TallyReadme";
  // Quotes, braces, ";", "=", a backslash and "$": each place that carries the password must keep it whole.
  static constexpr const char* kPassword = "it's;{a}=\"pw\"\\$x";
  // What a replacement text or a format would take for its own: "\", "&", "/", "%".
  static constexpr const char* kNewPassword = "new'{pw}\\1&/\"%s;$y";
  static constexpr const char* kAdminPassword = "s3cret";
  const std::string m_role = "readme_" + std::to_string(getpid());
  std::vector<std::string> m_blocks;
  std::string m_dir, m_socketDir, m_script, m_output;
  bool m_realRunuser = false;
  int m_port = 0;
  std::unique_ptr<CScopedSetting> m_odbcSystem, m_odbcUser, m_path;
  std::unique_ptr<CServerProcess> m_server;
};

TEST_F(PostgresSetUpSteps, MakeASetThatOpensTakesTheWizardAndServesALogin) {
  RegisterDriverAsDebianDoes();
  ASSERT_EQ(
      RunSteps({kRoleAndDatabase, kDriver, kDataSource, kTryDataSource, kSettings}, std::string(kPassword) + "\n"), 0)
      << m_script << m_output;
  // What the steps promise: the data source tried alone, the database as
  // step 3 makes it, the settings readable by their owner alone.
  EXPECT_NE(m_output.find("| " + m_role), std::string::npos) << m_output;
  EXPECT_EQ(OwnerAndEncoding(), m_role + " SQL_ASCII");
  EXPECT_EQ(fs::status(m_dir + "/run/Tallyhost.cfg").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(m_output.find("it's;"), std::string::npos) << "the password is never shown\n" << m_output;

  StartServer();
  ASSERT_TRUE(m_server->WaitFor(std::string("套账1: opened the data source ") + kDsn + ", its 234 tables created"))
      << m_server->Output();
  ASSERT_TRUE(m_server->WaitFor("输入命令号或名称")) << m_server->Output();
  EXPECT_EQ(LogIn("ADMIN.s3cret.1..001"), "M") << "not initialised yet";

  // The wizard as "A first login" tells it: step 1's fields, step 2's values kept.
  Type({"套账初始化", "套账1", "测试公司", "admin", "系统管理员"});
  TypePassword("管理员密码：");
  TypePassword("密码确认：");
  m_server->Type("1");
  ASSERT_TRUE(m_server->WaitFor("你确定要做套帐初始化？")) << m_server->Output();
  m_server->Type("Y");
  ASSERT_TRUE(m_server->WaitFor("-- 套账初始化第二步 --")) << m_server->Output();
  Type({"", "", "", "", "", "", "", "", "", "", "", "1"});
  ASSERT_TRUE(m_server->WaitFor("套账初始化完成")) << m_server->Output();

  EXPECT_EQ(LogIn("ADMIN.s3cret.1..001"), "END");
  EXPECT_EQ(LogIn("admin.s3cret.1..001"), "N") << "a data source compares the id as stored, in capitals";
  EXPECT_EQ(m_server->Output().find("it's;"), std::string::npos) << "the set's password is never shown";
  EXPECT_EQ(DriverLogs(), std::vector<fs::path>{}) << "the driver's entry logs connections";
}

// The settings file as an administrator extended it after step 7: a second
// set on a file, the frames' key, the flow-control window, the web flag
// turned on, comments (GBK, one naming PWD1), a tab for a blank and lines
// whose keys begin as PWD1's does. Every byte of it but PWD1's value is
// kept by the password change.
std::string ExtendedSettings(std::string stepSeven) {
  const auto replace = [&stepSeven](const std::string& line, const std::string& by) {
    const std::size_t at = stepSeven.find(line);
    EXPECT_NE(at, std::string::npos) << line << " in\n" << stepSeven;
    if (at != std::string::npos) stepSeven.replace(at, line.size(), by);
  };
  replace("DataCount 1\n", "# 套账1在PostgreSQL上，套账2是文件\nDataCount 2\n");
  replace("WebFlag N\n", "WebFlag Y\n");
  return stepSeven +
         "# PWD1 old: its password before the change\n"
         "DataServer2 Data/data2.mdb\n"
         "UID2 other\n"
         "PWD2 a\\b\"c'd&e/f\n"
         "PWD10 unused\n"
         "PWD1x not set 1's\n"
         "FrameKey A1b2C3d4\n"
         "MessageBlock\t3\n";
}

// The role's new password, tried and written into an extended settings file
// by the steps as the README has them, the set opened with it at the next
// start, then the steps undone.
TEST_F(PostgresSetUpSteps, ChangeThePasswordAndUndoTheSteps) {
  ASSERT_EQ(RunSteps({kRoleAndDatabase, kDriver, kDataSource, kSettings}, std::string(kPassword) + "\n"), 0)
      << m_script << m_output;
  const std::string settings = m_dir + "/run/Tallyhost.cfg";
  const std::string extended = ExtendedSettings(ReadFile(settings));
  testshell::WriteFile(settings, extended);
  // A mode other than step 7's, so that a change that made the file anew would show.
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(settings, mode);

  ASSERT_EQ(RunSteps({kReadNewPassword, kAlterRolePassword, kTryDataSource, kWriteNewPassword},
                     std::string(kPassword) + "\n" + kNewPassword + "\n"),
            0)
      << m_script << m_output;
  EXPECT_NE(m_output.find("| " + m_role), std::string::npos) << "the new password lets the role in\n" << m_output;
  std::string expected = extended;
  const std::string oldLine = std::string("\nPWD1 ") + kPassword + "\n";
  ASSERT_NE(expected.find(oldLine), std::string::npos) << expected;
  expected.replace(expected.find(oldLine), oldLine.size(), std::string("\nPWD1 ") + kNewPassword + "\n");
  EXPECT_EQ(ReadFile(settings), expected) << "PWD1's value alone changes";
  EXPECT_EQ(fs::status(settings).permissions(), mode);
  EXPECT_FALSE(fs::exists(settings + ".new"));
  EXPECT_EQ(m_output.find("new'{"), std::string::npos) << "the password is never shown\n" << m_output;

  // The next start opens both sets, set 1 with the new password; neither is
  // initialised yet, and a set that did not open would answer "N".
  StartServer();
  ASSERT_TRUE(m_server->WaitFor(std::string("套账1: opened the data source ") + kDsn + ", its 234 tables created"))
      << m_server->Output();
  ASSERT_TRUE(m_server->WaitFor("输入命令号或名称")) << m_server->Output();
  EXPECT_NE(m_server->Output().find("套账2: created the database file " + m_dir + "/run/Data/data2.mdb"),
            std::string::npos)
      << m_server->Output();
  EXPECT_EQ(LogIn("ADMIN.s3cret.1..001"), "M");
  EXPECT_EQ(LogIn("ADMIN.s3cret.2..001"), "M");
  EXPECT_EQ(m_server->Output().find("new'{"), std::string::npos) << "the set's password is never shown";
  m_server.reset();
  EXPECT_EQ(DriverLogs(), std::vector<fs::path>{}) << "the driver's entry logs connections";

  ASSERT_TRUE(DataSourceKnown());
  ASSERT_EQ(RunSteps({kUndo}, std::string(kNewPassword) + "\n"), 0) << m_script << m_output;
  EXPECT_FALSE(DataSourceKnown());
  EXPECT_EQ(SuperuserQuery("SELECT count(*) FROM pg_database WHERE datname = '" + m_role + "'"), "0");
  EXPECT_EQ(SuperuserQuery("SELECT count(*) FROM pg_roles WHERE rolname = '" + m_role + "'"), "0");
  EXPECT_FALSE(fs::exists(settings)) << "the next scripts/run.sh writes the file set's";
}

}  // namespace
