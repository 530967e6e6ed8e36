#include "shell/ServerApp.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "msg/LogView.h"
#include "msg/TextHelpers.h"
#include "net/MainLoop.h"
#include "net/ServerEngine.h"
#include "net/ServerGlobals.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "service/RequestDispatcher.h"
#include "shell/MainFrame.h"

CServerApp theApp;
std::unique_ptr<CAccountSetDb> g_pWorkSet;
std::unique_ptr<CAccountSetDb> g_pTemplateDb;

namespace {

constexpr char kConfigFile[] = "Tallyhost.cfg";
constexpr char kLogFile[] = "LogOnRecord.txt";
constexpr char kTitle[] = "Tallyhost 服务器";
constexpr unsigned kBackupTimer = 6;
constexpr std::chrono::milliseconds kBackupTimerPeriod{60000};

CServerEngine g_engine;

// Opens a database file, creating it with the whole schema when it does not
// exist; tables that an older file lacks are added before the open marks
// its users logged off.
void OpenDatabaseFile(CAccountSetDb& connection, const std::string& path) {
  {
    CDaoDatabase database;
    if (std::filesystem::exists(path)) {
      database.Open(path);
    } else {
      std::filesystem::path folder = std::filesystem::path(path).parent_path();
      if (!folder.empty()) std::filesystem::create_directories(folder);
      database.Create(path);
    }
    CreateMissingTables(database, RecordSchemas());
  }
  connection.OpenDao(path);
}

void OpenDataSource(CAccountSetDb& connection, const std::string& source, const std::string& user,
                    const std::string& password) {
  {
    CDatabase database;
    database.Open(source, user, password);
    CreateMissingTables(database, RecordSchemas());
  }
  connection.OpenOdbc(source, user, password);
}

}  // namespace

std::string ProgramPath(std::string_view relative) { return g_strProgramDir + "/" + std::string(relative); }
std::string TemplatePath() { return ProgramPath("Data/SampleData.mdb"); }
std::string AccountSetFilePath(int32_t set) { return ProgramPath("Data/data" + FormatInt(set) + ".mdb"); }

int CServerApp::InitInstance(const StartOptions& options) {
  m_options = options;
  if (!options.headless) m_pConsole = std::make_unique<CConsole>(MakeTerminalIo(STDIN_FILENO, STDOUT_FILENO));
  TheLogView().SetChangeListener([this](const std::string& text) {
    std::string newest = text.substr(0, text.find("\r\n"));
    Print(newest + "\n");
  });
  g_nListenPort = options.port;
  g_pWorkSet = std::make_unique<CAccountSetDb>(0);
  std::error_code error;
  g_strProgramDir = std::filesystem::current_path(error).string();
  if (!StartServer()) return 1;
  g_mainFrame.EnsureAutoBackupSettings();
  return 0;
}

int CServerApp::StartServer() {
  if (!LoadConfigAndOpenLog()) return 0;
  g_strWebFlag = m_config.Get("WebFlag");
  g_nMessageBlock = MessageBlockFromSetting(ParseInt(m_config.Get("MessageBlock")));
  if (!OpenAccountSets()) return 0;
  InstallRequestHandlers();  // login, request dispatch and the change broadcast
  std::string frameKey = m_config.Get("FrameKey");
  std::string problem = g_engine.Start(g_nListenPort, frameKey.empty() ? kDefaultFrameKey : frameKey);
  if (!problem.empty()) {
    MessageBox(problem, BoxButtons::kOk);
    return 0;
  }
  g_pServerEngine = &g_engine;
  g_mainLoop.SetTimer(kBackupTimer, kBackupTimerPeriod);
  g_mainLoop.SetTimerHandler([](unsigned timerId) { g_mainFrame.OnTimer(timerId); });
  g_mainLoop.SetOfflineRecorder(
      [this](const std::string& userId, int32_t set) { return MarkUserOffline(userId, set); });
  g_mainLoop.SetLogFileWriter([this](std::string_view entry) { WriteLogFile(entry); });
  return 1;
}

int CServerApp::LoadConfigAndOpenLog() {
  m_config.Load(ProgramPath(kConfigFile));
  SetTitle(std::string(kTitle) + " (" + FormatInt(g_nListenPort) + ")");
  // The log file is held with an exclusive lock for the whole run: a second
  // server started in the same directory cannot take it and ends.
  m_hLogFile = ::open(ProgramPath(kLogFile).c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (m_hLogFile < 0 || ::flock(m_hLogFile, LOCK_EX | LOCK_NB) != 0) {
    MessageBox("服务器已经启动", BoxButtons::kOk);
    return 0;
  }
  OpenTemplate();
  return 1;
}

void CServerApp::OpenTemplate() {
  g_pTemplateDb = std::make_unique<CAccountSetDb>(0);
  try {
    OpenDatabaseFile(*g_pTemplateDb, TemplatePath());
  } catch (const CDbError& error) {
    Print(std::string("模板数据库打开失败: ") + error.what() + "\n");
  }
}

int CServerApp::OpenAccountSets() {
  CreateAccountSets();
  int32_t count = ParseInt(m_config.Get("DataCount"));
  g_nDataCount = count;
  if (count < 1 || count > kMaxAccountSets) {
    MessageBox("Init Database Failed", BoxButtons::kOk);
    return 0;
  }
  for (int32_t set = 1; set <= count; ++set) OpenOneAccountSet(set);
  return 1;
}

// A set that cannot be opened is reported and left closed; the server goes
// on with the others, and requests and commands for that set are refused.
void CServerApp::OpenOneAccountSet(int32_t set) {
  CAccountSetDb& connection = *theAccountSets[set];
  std::string n = FormatInt(set);
  try {
    if (m_config.Get("ODBCFlag" + n) == "Y") {
      OpenDataSource(connection, m_config.Get("DataServer" + n), m_config.Get("UID" + n), m_config.Get("PWD" + n));
    } else {
      std::string path = m_config.Get("DataServer" + n);
      for (char& c : path) c = c == '\\' ? '/' : c;
      if (path.empty()) throw CDbError("no database file is named by DataServer" + n);
      OpenDatabaseFile(connection, std::filesystem::path(path).is_absolute() ? path : ProgramPath(path));
    }
  } catch (const CDbError& error) {
    connection.Close();
    Print("套账" + n + "打开失败: " + error.what() + "\n");
  } catch (const std::filesystem::filesystem_error& error) {
    connection.Close();
    Print("套账" + n + "打开失败: " + error.what() + "\n");
  }
}

bool CServerApp::MarkUserOffline(const std::string& userId, int32_t set) {
  CAccountSetDb* connection = OpenAccountSet(set);
  if (!connection) return false;
  try {
    g_mainFrame.RecordUserOffline(*connection, userId);
  } catch (const std::exception& error) {
    Print(std::string("离线记录失败: ") + error.what() + "\n");
  }
  return true;
}

void CServerApp::Run() {
  if (m_pConsole) {
    g_mainFrame.ShowMenu();
    m_pConsole->Start([](const std::string& line) { g_mainFrame.OnConsoleLine(line); });
  }
  g_mainLoop.Run();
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
