// The README's steps that make set 1 a PostgreSQL database, run as they stand
// against the test server: every shell block of its section "Set 1 on
// PostgreSQL" but the first, whose values (host, port, role, database, data
// source, password) the test gives itself, with PostgreSQL's superuser
// reached through the test server's own login in place of Debian's postgres
// user, and unixODBC's files in a directory of the test's (ODBCSYSINI). The
// server then starts in the program directory that the steps wrote, as
// scripts/run.sh starts it, says that it created the set's tables, takes the
// wizard at its console and serves the administrator's login.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/LoginRows.h"
#include "support/ServerProcess.h"

namespace {

using testshell::CServerProcess;

constexpr char kSection[] = "## Set 1 on PostgreSQL";
// The section's shell blocks: the values, then steps 2 to 6.
constexpr std::size_t kSectionBlocks = 6;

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

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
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

class PostgresSetUpSteps : public testing::Test {
 protected:
  void SetUp() override {
    if (Setting("TALLY_PG_PORT").empty())
      GTEST_SKIP() << "TALLY_PG_PORT not set: scripts/test.sh starts a PostgreSQL server";
    m_started = std::filesystem::file_time_type::clock::now();
    m_dir = testshell::MakeProgramDir("postgres-setup");
    std::filesystem::create_directories(m_dir + "/etc");
    m_odbcSystem = std::make_unique<CScopedSetting>("ODBCSYSINI", m_dir + "/etc");
    m_odbcUser = std::make_unique<CScopedSetting>("ODBCINI", m_dir + "/etc/user-odbc.ini");
    RunShell(DropRoleAndDatabase());
  }
  void TearDown() override {
    m_server.reset();
    if (m_dir.empty()) return;
    RunShell(DropRoleAndDatabase());
    RemoveDriverLogs();
  }

  // Debian's entry of the driver, which the steps register, has it log each
  // connection into /tmp ("psqlodbc_<program>_<user><pid>.log"): those of
  // the steps' isql and of the server go with the test.
  void RemoveDriverLogs() const {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/tmp", error)) {
      const std::string name = entry.path().filename().string();
      const bool ours = name.starts_with("psqlodbc_isql_") || name.starts_with("psqlodbc_tallyhost_");
      if (ours && entry.last_write_time(error) >= m_started) std::filesystem::remove(entry.path(), error);
    }
  }

  // The values of step 1, and the test server's superuser in place of
  // Debian's postgres user: the superuser's commands of the steps run as
  // "runuser -u postgres -- COMMAND ...".
  std::string Preamble() const {
    return "set -euo pipefail\ncd " + ShellWord(m_dir) +
           "\npg_host=127.0.0.1 pg_port=" + ShellWord(Setting("TALLY_PG_PORT")) + " role=" + m_role +
           " database=" + m_role + " dsn=" + kDsn + "\npassword=" + ShellWord(kPassword) +
           "\nrunuser() { while [ \"$1\" != -- ]; do shift; done; shift; PGHOST=127.0.0.1 PGUSER=" +
           ShellWord(Setting("TALLY_PG_USER")) + " PGPASSWORD=" + ShellWord(Setting("TALLY_PG_PASSWORD")) +
           " PGDATABASE=postgres \"$@\"; }\n";
  }
  std::string DropRoleAndDatabase() const {
    return "runuser -u postgres -- psql -p \"$pg_port\" -q -c \"DROP DATABASE IF EXISTS $database WITH (FORCE)\" "
           "-c \"DROP ROLE IF EXISTS $role\"\n";
  }

  // Runs the script after the preamble; its exit code, its output in m_output.
  int RunShell(const std::string& script) {
    const std::string file = m_dir + "/steps.sh", log = m_dir + "/steps.log";
    std::ofstream(file) << Preamble() << script;
    const int status = std::system(("bash " + file + " </dev/null >" + log + " 2>&1").c_str());
    m_output = ReadFile(log);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
  static constexpr const char* kAdminPassword = "s3cret";
  const std::string m_role = "readme_" + std::to_string(getpid());
  std::filesystem::file_time_type m_started;
  std::string m_dir;
  std::string m_output;
  int m_port = 0;
  std::unique_ptr<CScopedSetting> m_odbcSystem, m_odbcUser;
  std::unique_ptr<CServerProcess> m_server;
};

TEST_F(PostgresSetUpSteps, MakeASetThatOpensTakesTheWizardAndServesALogin) {
  std::vector<std::string> blocks = SectionShellBlocks();
  ASSERT_EQ(blocks.size(), kSectionBlocks) << "the section \"" << kSection << "\" of the README changed its steps";
  std::string steps;
  for (std::size_t i = 1; i < blocks.size(); ++i) steps += blocks[i];
  ASSERT_EQ(RunShell(steps), 0) << steps << "\n" << m_output;
  // Step 5's try of the data source alone.
  EXPECT_NE(m_output.find("| " + m_role), std::string::npos) << m_output;
  EXPECT_EQ(m_output.find("it's;"), std::string::npos) << "the password is never shown\n" << m_output;

  m_port = testshell::FreePort();
  m_server = std::make_unique<CServerProcess>(m_dir + "/run",
                                              std::vector<std::string>{"--port", std::to_string(m_port)}, true);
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
}

}  // namespace
