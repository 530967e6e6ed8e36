#pragma once
// The application: start-up, the program-wide objects it creates, the log
// file that doubles as the guard against a second server, and the main loop.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "db/AccountSetDb.h"
#include "shell/ConfigTable.h"
#include "shell/Console.h"

struct StartOptions {
  int32_t port = 40018;
  bool headless = false;  // no console: log lines go to stdout
};

class CServerApp {
 public:
  // Runs start-up; 0 when the server is up, else the process's exit code.
  int InitInstance(const StartOptions& options);
  int StartServer();
  int LoadConfigAndOpenLog();
  // The folder "Data" of the template and the default set files, made when
  // missing; false (with its path and the reason shown) when it is unusable.
  bool PrepareDataFolder();
  int OpenAccountSets();
  // Runs the main loop until shut-down.
  void Run();

  // A message box: on the console, or on stderr without one (answered OK,
  // or Yes for a question, as a confirmed shut-down is in headless mode).
  int MessageBox(std::string_view text, BoxButtons buttons);
  void Print(std::string_view text);
  CConsole* Console() { return m_pConsole.get(); }
  void SetTitle(std::string_view title);
  const std::string& Title() const;

  // One whole entry of the log file, written with one write.
  void WriteLogFile(std::string_view entry);
  const CConfigTable& Config() const { return m_config; }

 private:
  void OpenTemplate();
  void OpenOneAccountSet(int32_t set);
  void OpenSetFile(int32_t set, const std::string& path);
  // What is wrong with the "DataCount" setting, for the administrator.
  std::string DataCountProblem() const;
  bool MarkUserOffline(const std::string& userId, int32_t set);

  StartOptions m_options;
  CConfigTable m_config;
  std::string m_strConfigProblem;  // why Tallyhost.cfg could not be read; "" when it was
  std::unique_ptr<CConsole> m_pConsole;
  std::string m_strTitle;
  int m_hLogFile = -1;
  // A descriptor of each set file, which holds the file's lock while the set
  // is open. None is ever closed: SQLite's locks on a file end when the
  // process closes any descriptor of it, and another set (naming the same
  // file) or the template may have that file open.
  std::array<int, kMaxAccountSets + 1> m_setFileDescriptors{};
};

extern CServerApp theApp;
// The program directory: the current directory at start-up, where the
// configuration, the log file, the account-set files and the file-transfer
// folder are.
extern std::string g_strProgramDir;
// The spare connection that the backup, import and initialisation commands
// open on backup, import and template files; it belongs to no account set.
extern std::unique_ptr<CAccountSetDb> g_pWorkSet;
// The template database, kept open for the whole run.
extern std::unique_ptr<CAccountSetDb> g_pTemplateDb;

// Paths under the program directory.
std::string ProgramPath(std::string_view relative);
std::string TemplatePath();
std::string AccountSetFilePath(int32_t set);  // "Data/data%d.mdb"
