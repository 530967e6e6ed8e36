#include "support/TestServer.h"

#include <unistd.h>

#include <stdexcept>

#include "net/ConnectionLog.h"
#include "net/ServerGlobals.h"
#include "net/ServerThread.h"

namespace testnet {

CTestServer::CTestServer(TestServerOptions options) {
  g_nMessageBlock = options.messageBlock;
  g_nLoginTimeoutMs = options.loginTimeoutMs;
  g_connectionLog.Reset();  // a report of an earlier test does not hold back this server's first one
  g_strFileFolder = options.programDir + "/file";
  SetRequestHandlers(std::move(options.handlers));
  g_mainLoop.SetOfflineRecorder(std::move(options.offlineRecorder));
  g_mainLoop.SetLogFileWriter(std::move(options.logFileWriter));
  std::string error = m_engine.Start(0);
  if (!error.empty()) throw std::runtime_error(error);
  g_pServerEngine = &m_engine;
  m_mainThread = std::thread([] { g_mainLoop.Run(); });
}

CTestServer::~CTestServer() {
  m_engine.Stop();
  g_mainLoop.Quit();
  m_mainThread.join();
  g_pServerEngine = nullptr;
  SetRequestHandlers({});
  g_mainLoop.SetOfflineRecorder(nullptr);
  g_mainLoop.SetLogFileWriter(nullptr);
  g_nMessageBlock = kDefaultMessageBlock;
  g_nLoginTimeoutMs = kDefaultLoginTimeoutMs;
  g_strFileFolder = "./file";
}

void CTestServer::OnMainThread(const std::function<void()>& work) {
  std::mutex lock;
  std::condition_variable done;
  bool finished = false;
  g_mainLoop.PostConsoleCommand([&] {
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
