#pragma once
// A running server for tests and benchmarks: the engine on a free port of
// 127.0.0.1 and the main loop on a thread of its own, with the handlers and
// hooks that the test installs. Destroying it ends every connection, runs
// the notices they leave and stops the loop.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "net/MainLoop.h"
#include "net/ServerEngine.h"
#include "net/ServerSocket.h"

namespace testnet {

struct TestServerOptions {
  CRequestHandlers handlers;
  int32_t messageBlock = kDefaultMessageBlock;
  int32_t loginTimeoutMs = kDefaultLoginTimeoutMs;
  std::string programDir = ".";
  CMainLoop::OfflineRecorder offlineRecorder;
  CMainLoop::LogFileWriter logFileWriter;
};

class CTestServer {
 public:
  explicit CTestServer(TestServerOptions options);
  ~CTestServer();
  int32_t Port() const { return m_engine.Port(); }
  // Runs a function on the main thread and waits for it.
  void OnMainThread(const std::function<void()>& work);

 private:
  CServerEngine m_engine;
  std::thread m_mainThread;
};

// Waits until the condition holds, checking it now and then; false when it
// still does not hold after 10 seconds.
bool WaitUntil(const std::function<bool()>& condition);

}  // namespace testnet
