#include "shell/ServerApp.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <utility>
#include <vector>

#include "business/TableRules.h"
#include "db/SeedRows.h"
#include "msg/LogView.h"
#include "msg/TextHelpers.h"
#include "platform/Dao.h"
#include "platform/Gbk.h"
#include "platform/Odbc.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "records/system/CUserInfoRec.h"
#include "service/ClientState.h"
#include "shell/EarlierBackup.h"
#include "shell/ProgramFiles.h"
#include "shell/TemplateRows.h"

namespace {

constexpr char kConfigFile[] = "Tallyhost.cfg";
constexpr char kLogFile[] = "LogOnRecord.txt";
constexpr char kTitle[] = "Tallyhost 服务器";
constexpr unsigned kBackupTimer = 6;
constexpr std::chrono::milliseconds kBackupTimerPeriod{60000};
// How long start-up waits for the data sources that have not answered their
// connect: a source that answers within it opens before the first client is
// served, the others go on connecting while the server serves.
constexpr std::chrono::seconds kStartWaitForDataSources{2};
// How long it waits for a source that has answered to finish the set's open
// (its missing tables made, its users logged off): one that stalls then (its
// server slow, or stopped after it answered) opens beside.
constexpr std::chrono::seconds kStartWaitForAnsweredSources{30};

std::string SystemReason() { return std::strerror(errno); }

// Makes the folder that will hold a database file; a folder that cannot be
// made is a database error naming it.
void MakeParentFolder(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  if (error) throw CDbError(FileNameToGbk(folder.string()) + ": " + error.message());
}

// Makes the folder where it is missing; false, with the reason, when it
// cannot be made (a file in its place, a parent without write access).
bool MakeFolder(const std::string& folder, std::error_code& error) {
  std::filesystem::create_directories(folder, error);
  return !error;
}

// Whether the server may use the folder as the access mode (R_OK, W_OK,
// X_OK) says; false, with the reason, when it may not.
bool MayUseFolder(const std::string& folder, int mode, std::error_code& error) {
  if (::access(folder.c_str(), mode) == 0) return true;
  error.assign(errno, std::generic_category());
  return false;
}

// Whether standard error leads where standard output does (one terminal, or
// one file or pipe for both), where a second copy of a line only repeats it.
bool StderrIsStdout() {
  struct stat out {};
  struct stat err {};
  return ::fstat(STDOUT_FILENO, &out) == 0 && ::fstat(STDERR_FILENO, &err) == 0 && out.st_dev == err.st_dev &&
         out.st_ino == err.st_ino;
}

bool IsMissing(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) != 0 && errno == ENOENT;
}

// Opens a database file, creating it with the whole schema when it does not
// exist (or is empty); tables that an older file lacks are added before the
// open marks its users logged off. Returns the number of tables created.
int OpenDatabaseFile(CAccountSetDb& connection, const std::string& path) {
  MakeParentFolder(path);
  int created = 0;
  {
    CDaoDatabase database;
    database.Create(path);
    created = CreateMissingTables(database, RecordSchemas());
  }
  connection.OpenDao(path);
  return created;
}

// A descriptor of a set file, for its lock; a missing file is made here,
// empty, so that it is locked before anything is written to it.
int OpenSetFileDescriptor(const std::string& path, bool& created) {
  created = false;
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    MakeParentFolder(path);
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    created = fd >= 0;
    if (fd < 0 && errno == EEXIST) fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  }
  if (fd < 0) throw CDbError(FileNameToGbk(path) + ": " + SystemReason());
  return fd;
}

// Whether the connection carries the user's name in the set: the one that a
// later login of the user ends, and whose end logs the user off.
bool NamesUserInSet(const CServerSocket& socket, const std::string& userId, int32_t set) {
  const CClientLogin& login = LoginOf(socket);
  return login.name == userId && login.set == set;
}

// Whether the connection is logged in as the user of the row that a logout
// marks (company kLoggedOffCompany) in the set.
bool LoggedInAsRowsUser(const CServerSocket& socket, const std::string& storedUserId, int32_t set) {
  const CClientLogin& login = LoginOf(socket);
  return socket.IsLoggedIn() && login.set == set && login.compCode == CMainFrame::kLoggedOffCompany &&
         login.userId == storedUserId;
}

// Whether the logout that a connection of that name leaves at its end marks
// the row: its name finds that row in the set, as the set compares text.
bool NameFindsRow(CAccountSetDb& accountSet, const std::string& name, const std::string& storedUserId) {
  if (name == storedUserId) return true;
  CUserInfoRec row;
  row.userid = name;
  row.CompCode = CMainFrame::kLoggedOffCompany;
  return accountSet.FindUserInfoByKey(row) && row.userid == storedUserId;
}

}  // namespace

CServiceHost EngineServiceHost(CServerEngine& engine, std::function<CAccountSetDb*(int32_t set)> accountSet,
                               std::function<CAccountSetDb&(int32_t set)> needSet) {
  CServiceHost host;
  host.accountSet = std::move(accountSet);
  host.needSet = std::move(needSet);
  host.forEachClient = [&engine](const std::function<void(CServerSocket&)>& visit) {
    engine.Threads().ForEachConnected(visit);
  };
  host.kickUser = [&engine](const std::string& userId, int32_t set, const CServerSocket* keep) {
    engine.Threads().ForEachConnected([&](CServerSocket& socket) {
      if (&socket != keep && NamesUserInSet(socket, userId, set)) socket.Kick();
    });
  };
  host.writeLogLine = [&engine](std::string_view line) { engine.MainLoop().WriteLogLine(line); };
  // As the logout of a connection's end, in an event of its own once the
  // pass has handed out its replies: its lookups and its write may wait for
  // a set file that another program holds.
  host.recordUserOffline = [&engine](const std::string& userId, int32_t set) {
    engine.MainLoop().PostConsoleCommand([&engine, userId, set] { engine.MainLoop().RecordUserOffline(userId, set); });
  };
  return host;
}

bool EngineServesUser(CServerEngine& engine, CAccountSetDb& accountSet, const std::string& storedUserId, int32_t set) {
  // The names are gathered under the list's lock and looked up after it.
  std::vector<std::string> names;
  engine.Threads().ForEachConnected([&](CServerSocket& socket) {
    if (LoggedInAsRowsUser(socket, storedUserId, set)) names.push_back(LogoutNoticeUserId(LoginOf(socket).name));
  });
  for (const std::string& name : names) {
    if (NameFindsRow(accountSet, name, storedUserId)) return true;
  }
  return false;
}

CMainLoop::OfflineRecorder EngineOfflineRecorder(CServerEngine& engine,
                                                 std::function<CAccountSetDb*(int32_t set)> accountSet,
                                                 std::function<void(std::string_view text)> print) {
  return [&engine, accountSet, print](const std::string& userId, int32_t set) {
    CAccountSetDb* connection = accountSet(set);
    // A set that is not open now (it connects anew after a lost connection)
    // keeps the user's mark as it stands, told, as a save that fails does;
    // the logout is logged all the same.
    if (!connection) {
      print("离线记录失败: 套账" + FormatInt(set) + " 未打开\n");
      return true;
    }
    // The ended connection has left the engine's list before its logout was
    // posted, and one that a login moved is in its new set: a connection
    // found serving the user is another one. It is looked for by the row's
    // own user id, which a file may have found in another letter case. A
    // connection that no login with a user id named serves no one by name.
    auto servedElsewhere = [&](const CUserInfoRec& row) {
      return !userId.empty() && EngineServesUser(engine, *connection, row.userid, set);
    };
    try {
      CMainFrame::RecordUserOffline(*connection, userId, servedElsewhere);
    } catch (const std::exception& error) {
      print(std::string("离线记录失败: ") + error.what() + "\n");
    }
    return true;
  };
}

CServerApp::CServerApp() {
  m_workSet.ShareChangeNotices(m_changeNotices);
  m_templateDb.ShareChangeNotices(m_changeNotices);
}

std::string CServerApp::ProgramPath(std::string_view relative) const {
  return ProgramFilePath(m_settings.programDir, relative);
}
std::string CServerApp::TemplatePath() const { return TemplateFilePath(m_settings.programDir); }
std::string CServerApp::AccountSetFilePath(int32_t set) const { return AccountSetFile(m_settings.programDir, set); }

CBackupHost CServerApp::BackupHost() {
  return {m_accountSets, m_templateDb, m_workSet, m_settings.programDir,
          [this](std::string_view line) { Report(line); }};
}

int CServerApp::InitInstance(const StartOptions& options) {
  m_options = options;
  if (!options.headless) {
    m_pConsole = std::make_unique<CConsole>(MakeTerminalIo(STDIN_FILENO, STDOUT_FILENO), m_mainLoop);
  }
  m_mainLoop.LogView().SetChangeListener([this](const std::string& text) {
    std::string newest = text.substr(0, text.find("\r\n"));
    Print(newest + "\n");
  });
  m_settings.server.listenPort = options.port;
  std::error_code error;
  m_settings.programDir = std::filesystem::current_path(error).string();
  m_settings.server.fileFolder = ProgramPath("file");
  RaiseOpenFileLimit();
  if (!StartServer()) return 1;
  m_mainFrame.EnsureAutoBackupSettings();
  return 0;
}

int CServerApp::StartServer() {
  if (!LoadConfigAndOpenLog()) return 0;
  m_settings.service.webFlag = m_config.Get("WebFlag");
  m_settings.server.messageBlock = MessageBlockFromSetting(ParseInt(m_config.Get("MessageBlock")));
  m_pEngine = std::make_unique<CServerEngine>(m_mainLoop, m_settings.server);
  // The port is taken before any set is opened: opening a set marks its users
  // logged off, which a server that cannot serve must not do. Clients that
  // connect meanwhile wait in the listening queue until every set is open.
  std::string frameKey = m_config.Get("FrameKey");
  std::string problem = m_pEngine->Listen(m_settings.server.listenPort, frameKey.empty() ? kDefaultFrameKey : frameKey);
  if (!problem.empty()) {
    MessageBox(problem, BoxButtons::kOk);
    return 0;
  }
  if (!PrepareDataFolder()) return 0;
  PrepareProgramFolders();
  if (!OpenTemplate()) return 0;
  if (!OpenAccountSets()) return 0;
  InstallServices();
  m_mainLoop.SetTimer(kBackupTimer, kBackupTimerPeriod);
  m_mainLoop.SetTimerHandler([this](unsigned timerId) { m_mainFrame.OnTimer(timerId); });
  m_mainLoop.SetOfflineRecorder(EngineOfflineRecorder(
      *m_pEngine, [this](int32_t set) { return m_accountSets.Open(set); },
      [this](std::string_view text) { Print(text); }));
  m_mainLoop.SetLogFileWriter([this](std::string_view entry) { WriteLogFile(entry); });
  m_pEngine->StartAccepting();
  return 1;
}

void CServerApp::InstallServices() {
  m_pServices =
      std::make_unique<CRequestService>(EngineServiceHost(
                                            *m_pEngine, [this](int32_t set) { return m_accountSets.Open(set); },
                                            [this](int32_t set) -> CAccountSetDb& { return m_accountSets.Need(set); }),
                                        m_settings.service);
  InstallBusinessRules(m_pServices->Rules(), m_tableCache, NamedSetFinder(m_accountSets));
  m_pEngine->SetRequestHandlers(m_pServices->Handlers());
  m_changeNotices.SetBroadcaster(m_pServices->Broadcaster(), ChangeReach::kClientsOnly);
  m_changeNotices.SetWritePass(&m_pServices->WritePass());
}

int CServerApp::LoadConfigAndOpenLog() {
  errno = 0;
  if (!m_config.Load(ProgramPath(kConfigFile))) {
    m_strConfigProblem =
        FileNameToGbk(ProgramPath(kConfigFile)) + ": " + (errno != 0 ? SystemReason() : "cannot be read");
  }
  SetTitle(std::string(kTitle) + " (" + FormatInt(m_settings.server.listenPort) + ")");
  // The log file is held with an exclusive lock for the whole run: a second
  // server started in the same directory cannot take it and ends.
  const std::string logPath = ProgramPath(kLogFile);
  m_hLogFile = ::open(logPath.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (m_hLogFile < 0) {
    MessageBox("cannot create the log file " + FileNameToGbk(logPath) + ": " + SystemReason(), BoxButtons::kOk);
    return 0;
  }
  if (::flock(m_hLogFile, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    MessageBox(held ? std::string("服务器已经启动")
                    : "cannot lock the log file " + FileNameToGbk(logPath) + ": " + SystemReason(),
               BoxButtons::kOk);
    return 0;
  }
  return 1;
}

bool CServerApp::PrepareDataFolder() {
  const std::string folder = ProgramPath("Data");
  std::error_code error;
  if (MakeFolder(folder, error) && MayUseFolder(folder, R_OK | W_OK | X_OK, error)) return true;
  Report(NowStamp() + " 服务器不能启动: 服务器要在数据文件夹中读写，" + FileNameToGbk(folder) + ": " + error.message());
  return false;
}

void CServerApp::PrepareProgramFolders() {
  const std::pair<const char*, const char*> folders[] = {
      {"file", "clients' uploads and downloads are refused"},
      {"flowfile", "the automatic backups into it fail"},
  };
  for (const auto& [name, consequence] : folders) {
    const std::string folder = ProgramPath(name);
    std::error_code error;
    std::string problem;
    if (!MakeFolder(folder, error)) problem = "cannot make the folder ";
    else if (!MayUseFolder(folder, W_OK | X_OK, error)) problem = "cannot write in the folder ";
    if (!problem.empty()) Report(problem + FileNameToGbk(folder) + ": " + error.message() + " (" + consequence + ")");
  }
}

bool CServerApp::OpenTemplate() {
  const std::string path = TemplatePath();
  const bool missing = IsMissing(path);
  try {
    OpenDatabaseFile(m_templateDb, path);
    if (missing) Print("created the template database " + FileNameToGbk(path) + "\n");
    int seeded = FillMissingSeedRows(m_templateDb, ParseSeedRows(TemplateRowsText()));
    if (seeded > 0) {
      Print("the template database got " + FormatInt(seeded) + " rows of its chart of accounts and check items\n");
    }
    m_tableCache.Open(path);
    return true;
  } catch (const std::exception& error) {
    MessageBox("模板数据库打开失败: " + FileNameToGbk(path) + "\n" + error.what(), BoxButtons::kOk);
    return false;
  }
}

int CServerApp::OpenAccountSets() {
  int32_t count = ParseInt(m_config.Get("DataCount"));
  m_settings.service.dataCount = count;
  if (count < 1 || count > kMaxAccountSets) {
    MessageBox("Init Database Failed\n" + DataCountProblem(), BoxButtons::kOk);
    return 0;
  }
  m_accountSets.NameSets(count);
  for (int32_t set = 1; set <= count; ++set) OpenOneAccountSet(set);
  const auto now = CAccountSets::Clock::now();
  TellSetsStillConnecting(
      m_accountSets.AwaitConnects(now + kStartWaitForDataSources, now + kStartWaitForAnsweredSources));
  return 1;
}

std::string CServerApp::DataCountProblem() const {
  if (!m_strConfigProblem.empty()) return m_strConfigProblem;
  std::string value = m_config.Get("DataCount");
  std::string range = "a number of account sets from 1 to " + FormatInt(kMaxAccountSets);
  if (value.empty()) return std::string(kConfigFile) + ": no line \"DataCount n\" with " + range;
  return std::string(kConfigFile) + ": DataCount \"" + value + "\" is not " + range;
}

// A set file that cannot be opened is reported and left closed; the server
// goes on with the others, and requests and commands for that set are
// refused. A set on a data source connects beside the serving thread: start-up
// waits for it only as long as OpenAccountSets says, then serves the others.
void CServerApp::OpenOneAccountSet(int32_t set) {
  const std::string n = FormatInt(set);
  if (m_config.Get("ODBCFlag" + n) == "Y") {
    m_accountSets.ConnectDataSource(set,
                                    {m_config.Get("DataServer" + n), m_config.Get("UID" + n), m_config.Get("PWD" + n)});
    return;
  }
  try {
    std::string path = gbk::SlashSeparators(m_config.Get("DataServer" + n));
    if (path.empty()) throw CDbError("no database file is named by DataServer" + n);
    OpenSetFile(set, std::filesystem::path(path).is_absolute() ? path : ProgramPath(path));
  } catch (const std::exception& error) {
    m_accountSets.Connection(set).Close();
    // The reason may quote DataServerN, whose value may hold control bytes.
    const std::string reason = CleanLogText(error.what());
    m_accountSets.MarkClosed(set, reason);
    Report("套账" + n + "打开失败: " + reason);
  }
}

// A failed try was told by the registry as it was handed over; a try that
// ends after the wait is told when it is handed over later, once.
void CServerApp::TellSetsStillConnecting(const std::vector<StillConnecting>& still) {
  for (const StillConnecting& connecting : still) {
    const std::string n = FormatInt(connecting.set);
    const std::string source = "套账" + n + ": 数据源 " + m_config.Get("DataServer" + n);
    Print(CleanLogText(source +
                       (connecting.answered ? " 已应答，打开还没有完成，完成后打开" : " 还没有应答，连接好后打开")) +
          "\n");
  }
}

// A set file that is missing, or empty (0 bytes), is made as a new set only
// where the set was never backed up: one that was has lost its books, and an
// empty set made in its place would be backed up over the copies that hold
// them. It stays closed, and the line says what to restore it from.
void CServerApp::RefuseALostSetFile(int32_t set, const std::string& path) {
  struct stat info {};
  const bool missing = ::stat(path.c_str(), &info) != 0 && errno == ENOENT;
  if (!missing && !(S_ISREG(info.st_mode) && info.st_size == 0)) return;
  const EarlierBackup earlier = FindEarlierBackup(BackupHost(), set);
  if (!earlier.found) return;
  std::string reason = "the database file " + FileNameToGbk(path) + (missing ? " is missing" : " is empty (0 bytes)") +
                       ", but the set was backed up before: it is not made again as a new set and stays closed; ";
  if (earlier.newestFile.empty()) {
    reason += "no file of its backups (" + earlier.prefix + "abu1.mdb to abu" + FormatInt(kBackupRingFiles) +
              ".mdb) is there to restore it from";
  } else {
    reason += "restore it from its newest backup file " + FileNameToGbk(earlier.newestFile) + " (copy it to " +
              FileNameToGbk(path) + ") and start the server again";
  }
  throw CDbError(reason);
}

// The set file is locked before it is opened, so that a second server that
// names the same file refuses that set instead of marking its users logged
// off and writing beside the first. The lock (flock) is taken on the set file
// itself: it follows the file whatever path names it, and SQLite's own locks
// (POSIX locks) do not see it.
void CServerApp::OpenSetFile(int32_t set, const std::string& path) {
  RefuseALostSetFile(set, path);
  bool created = false;
  int& descriptor = m_setFileDescriptors[set];
  descriptor = OpenSetFileDescriptor(path, created);
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    throw CDbError(FileNameToGbk(path) + ": " +
                   (errno == EWOULDBLOCK ? "in use by another server, or by another set of this one" : SystemReason()));
  }
  int tablesCreated = 0;
  try {
    tablesCreated = OpenDatabaseFile(m_accountSets.Connection(set), path);
  } catch (...) {
    m_accountSets.Connection(set).Close();
    ::flock(descriptor, LOCK_UN);
    throw;
  }
  m_mainLoop.LogView().AppendLine(
      CleanLogText(SetOpenedLine(set, "the database file " + FileNameToGbk(path), created, tablesCreated)));
}

void CServerApp::Run() {
  if (m_pConsole) {
    m_mainFrame.ShowMenu();
    m_pConsole->Start([this](const std::string& line) { m_mainFrame.OnConsoleLine(line); });
  }
  m_mainLoop.Run();
}

// The engine's stop waits for each connection's end, which posts its logout
// as a notice; the one notice event that they share is run here, since the
// loop no longer runs. No connection is listed then, so none counts as
// serving a user elsewhere.
void CServerApp::EndClientConnections() {
  if (!m_pEngine) return;
  m_pEngine->Stop();
  m_mainLoop.OnUiMessage();
}

void CServerApp::CloseDatabases() {
  for (int32_t set = 1; set <= kMaxAccountSets; ++set) m_accountSets.Connection(set).Close();
  m_workSet.Close();
  m_tableCache.Close();
  m_templateDb.Close();
}

int CServerApp::MessageBox(std::string_view text, BoxButtons buttons) {
  if (m_pConsole) return m_pConsole->MessageBox(text, buttons);
  std::cerr << GbkToTerminal(text) << std::endl;
  return buttons == BoxButtons::kOk ? kIdOk : kIdYes;
}

void CServerApp::Print(std::string_view text) {
  if (m_pConsole) m_pConsole->Print(text);
  else std::cout << GbkToTerminal(text) << std::flush;
}

void CServerApp::Report(std::string_view line) {
  Print(std::string(line) + "\n");
  if (!StderrIsStdout()) std::cerr << GbkToTerminal(line) << std::endl;
}

void CServerApp::SetTitle(std::string_view title) {
  m_strTitle = title;
  if (m_pConsole) m_pConsole->SetTitle(title);
  else Print("== " + m_strTitle + " ==\n");
}

const std::string& CServerApp::Title() const { return m_strTitle; }

void CServerApp::WriteLogFile(std::string_view entry) {
  if (m_hLogFile >= 0 && ::write(m_hLogFile, entry.data(), entry.size()) < 0) {
    Print("log file write failed\n");
  }
}
