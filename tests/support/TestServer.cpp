#include "support/TestServer.h"

#include <unistd.h>

#include <stdexcept>

#include "net/ServerSettings.h"
#include "shell/ServerApp.h"

namespace testnet {

namespace {

CServerSettings SettingsOf(const TestServerOptions& options) {
  CServerSettings settings;
  settings.messageBlock = options.messageBlock;
  settings.loginTimeoutMs = options.loginTimeoutMs;
  settings.fileFolder = options.programDir + "/file";
  return settings;
}

}  // namespace

CTestServer::CTestServer(TestServerOptions options) : m_engine(m_mainLoop, SettingsOf(options)) {
  CRequestHandlers handlers = std::move(options.handlers);
  if (options.accountSets) {
    m_pServices = std::make_unique<CRequestService>(EngineServiceHost(m_engine, std::move(options.accountSets)),
                                                    std::move(options.serviceSettings));
    CRequestHandlers served = m_pServices->Handlers();
    if (!handlers.login) handlers.login = std::move(served.login);
    if (!handlers.dispatch) handlers.dispatch = std::move(served.dispatch);
    if (!handlers.passBegun) handlers.passBegun = std::move(served.passBegun);
    if (!handlers.passEnded) handlers.passEnded = std::move(served.passEnded);
    if (!handlers.passTakesMore) handlers.passTakesMore = std::move(served.passTakesMore);
    m_pChangeNotices = options.changeNotices;
    if (m_pChangeNotices) {
      m_pChangeNotices->SetBroadcaster(m_pServices->Broadcaster(), ChangeReach::kClientsOnly);
      m_pChangeNotices->SetWritePass(&m_pServices->WritePass());
    }
  }
  m_engine.SetRequestHandlers(std::move(handlers));
  m_mainLoop.SetOfflineRecorder(std::move(options.offlineRecorder));
  m_mainLoop.SetLogFileWriter(std::move(options.logFileWriter));
  std::string error = m_engine.Start(0);
  if (!error.empty()) throw std::runtime_error(error);
  m_mainThread = std::thread([this] { m_mainLoop.Run(); });
}

CTestServer::~CTestServer() {
  m_engine.Stop();
  m_mainLoop.Quit();
  m_mainThread.join();
  if (m_pChangeNotices) {
    m_pChangeNotices->SetBroadcaster({});
    m_pChangeNotices->SetWritePass(nullptr);
  }
}

void CTestServer::OnMainThread(const std::function<void()>& work) {
  std::mutex lock;
  std::condition_variable done;
  bool finished = false;
  m_mainLoop.PostConsoleCommand([&] {
    work();
    std::lock_guard guard(lock);
    finished = true;
    done.notify_one();
  });
  std::unique_lock wait(lock);
  done.wait(wait, [&] { return finished; });
}

bool WaitUntil(const std::function<bool()>& condition) {
  for (int i = 0; i < 2000; ++i) {
    if (condition()) return true;
    ::usleep(5000);
  }
  return condition();
}

}  // namespace testnet
