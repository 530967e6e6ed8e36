#pragma once
// The application, the one context of the program: it owns the settings,
// the account sets with their change notices, the template, the work set, the
// main loop, the server engine with its connections, the request service and
// the main window, and wires them at start-up: the services get the account
// set numbered n, the clients, the kicking of a user and the log through the
// host it hands them; the engine gets the services' handlers; the account
// sets' change notices get the services' broadcast. It also keeps the log file
// that doubles as the guard against a second server.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/AccountSets.h"
#include "db/TableCache.h"
#include "net/MainLoop.h"
#include "net/ServerEngine.h"
#include "net/ServerSettings.h"
#include "service/RequestService.h"
#include "service/ServiceSettings.h"
#include "shell/ConfigTable.h"
#include "shell/Console.h"
#include "shell/MainFrame.h"

// The host of the engine's connections and main loop, with the account sets
// that accountSet finds (for the login) and needSet hands to the requests
// that work on them.
CServiceHost EngineServiceHost(CServerEngine& engine, std::function<CAccountSetDb*(int32_t set)> accountSet,
                               std::function<CAccountSetDb&(int32_t set)> needSet);
// Whether a connection of the engine keeps the user's row that a logout
// marks in the set (CMainFrame::RecordUserOffline) logged on: one logged in
// whose current login is that row's user id (as stored) of company
// CMainFrame::kLoggedOffCompany there, and whose name finds that row in the
// set, so that its own end logs the row off. A connection logged in as the
// user under another name does not count: its end logs off the row of its
// name, and the row would read "Y" for good. Main thread.
bool EngineServesUser(CServerEngine& engine, CAccountSetDb& accountSet, const std::string& storedUserId, int32_t set);
// What the main loop does with the logout of an ended connection (its user
// id and set), over the engine's connections and the account sets that
// accountSet finds. A set that is not open (connecting anew) leaves the row
// as it stands, told through print. Otherwise the user's row
// is marked logged off (CMainFrame::RecordUserOffline) unless another
// connection still serves the user in the set, as after a later login of the
// user that ended this one: that row stays as the later login wrote it. A
// lookup or save that fails is told through print; true either way.
CMainLoop::OfflineRecorder EngineOfflineRecorder(CServerEngine& engine,
                                                 std::function<CAccountSetDb*(int32_t set)> accountSet,
                                                 std::function<void(std::string_view text)> print);

struct StartOptions {
  int32_t port = 40018;
  bool headless = false;  // no console: log lines go to stdout
};

// The settings of the whole program, filled at start-up from the options and
// the configuration; the engine and the services get their parts when they
// are made.
struct CAppSettings {
  CServerSettings server;
  CServiceSettings service;
  // The program directory: the current directory at start-up, where the
  // configuration, the log file, the account-set files and the file-transfer
  // folder are.
  std::string programDir = ".";
};

class CServerApp {
 public:
  CServerApp();
  CServerApp(const CServerApp&) = delete;
  CServerApp& operator=(const CServerApp&) = delete;

  // Runs start-up; 0 when the server is up, else the process's exit code.
  int InitInstance(const StartOptions& options);
  int StartServer();
  int LoadConfigAndOpenLog();
  // The folder "Data" of the template and the default set files, made when
  // missing; false when it is unusable, told on a stamped line that says
  // that the server cannot start, with the folder and the reason.
  bool PrepareDataFolder();
  // The folders that the defaults name beside "Data": "file" (the clients'
  // uploads and downloads) and "flowfile" (the default automatic-backup
  // targets), made when missing. One that cannot be made or written is told
  // (Report) and start-up goes on: only what needs it fails.
  void PrepareProgramFolders();
  int OpenAccountSets();
  // Runs the main loop until shut-down.
  void Run();
  // After the main loop has ended: ends every client connection and records
  // the logouts that their ends leave, as a client's own end is recorded (the
  // user's mark cleared, the logout line in the log view and the log file),
  // so that no user reads logged on after the stop.
  void EndClientConnections();
  // Closes every database connection of the program after the main loop has
  // ended: SQLite moves the write-ahead log of a file into the file when its
  // last connection closes and removes the log, so that each file holds all
  // its rows by itself once the server has stopped.
  void CloseDatabases();

  // A message box: on the console, or on stderr without one (answered OK,
  // or Yes for a question, as a confirmed shut-down is in headless mode).
  int MessageBox(std::string_view text, BoxButtons buttons);
  void Print(std::string_view text);
  // A line for the administrator that is also kept where the system keeps
  // errors: on the console (or standard output) and on stderr.
  void Report(std::string_view line);
  CConsole* Console() { return m_pConsole.get(); }
  void SetTitle(std::string_view title);
  const std::string& Title() const;

  // One whole entry of the log file, written with one write.
  void WriteLogFile(std::string_view entry);
  const CConfigTable& Config() const { return m_config; }

  CAppSettings& Settings() { return m_settings; }
  CMainLoop& MainLoop() { return m_mainLoop; }
  CMainFrame& MainFrame() { return m_mainFrame; }
  CAccountSets& AccountSets() { return m_accountSets; }
  // The spare connection that the backup, import and initialisation commands
  // open on backup, import and template files; it belongs to no account set.
  CAccountSetDb& WorkSet() { return m_workSet; }
  // The template database, kept open for the whole run once start-up opened it.
  CAccountSetDb& TemplateDb() { return m_templateDb; }
  // The indexed table cache over the template, opened at start-up beside it.
  CTableCache& TableCache() { return m_tableCache; }

  // Paths under the program directory.
  std::string ProgramPath(std::string_view relative) const;
  std::string TemplatePath() const;
  std::string AccountSetFilePath(int32_t set) const;  // "Data/data%d.mdb"
  // What the backups work with: the sets, the template, the spare
  // connection, the program directory and Report.
  CBackupHost BackupHost();

 private:
  // The login, the request dispatch and the change broadcast, wired to the
  // engine and the account sets.
  void InstallServices();
  // Opens the template and the table cache over it, creating the file when
  // it is missing and giving it the rows of TemplateRowsText() that it lacks;
  // false (with the file named) when neither works.
  bool OpenTemplate();
  // Opens a set file, or starts the connect of a set on a data source.
  void OpenOneAccountSet(int32_t set);
  // Tells, once start-up's wait has ended, each set on a data source whose
  // try is still under way: its source has not answered yet, or answered and
  // the set's open has not ended.
  void TellSetsStillConnecting(const std::vector<StillConnecting>& still);
  void OpenSetFile(int32_t set, const std::string& path);
  // Raises why a set file that is missing or empty is not made anew: the
  // set was backed up before (FindEarlierBackup).
  void RefuseALostSetFile(int32_t set, const std::string& path);
  // What is wrong with the "DataCount" setting, for the administrator.
  std::string DataCountProblem() const;

  // First made and last ended: the console, the engine and the main window post to it.
  CMainLoop m_mainLoop;
  StartOptions m_options;
  CAppSettings m_settings;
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
  // Every connection of the program announces its saves here.
  CChangeNotices m_changeNotices;
  CAccountSets m_accountSets{&m_changeNotices, [this](std::string_view line) { m_mainLoop.LogView().AppendLine(line); },
                             [this](std::function<void()> task) { m_mainLoop.PostConsoleCommand(std::move(task)); }};
  CAccountSetDb m_workSet{0};
  CAccountSetDb m_templateDb{0};
  CTableCache m_tableCache{m_changeNotices};
  // Made at start-up, once the settings are read.
  std::unique_ptr<CServerEngine> m_pEngine;
  std::unique_ptr<CRequestService> m_pServices;
  CMainFrame m_mainFrame{*this};
};
