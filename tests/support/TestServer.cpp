/*
 * Runs a server inside the test process. The constructor merges the test's handlers with those of
 * an optional request service, installs the hooks, starts the engine and only then gives the main
 * loop its thread. After that the test's thread reaches the main loop by posting commands to it,
 * to run work there or to hold it still while requests queue up. The destructor stops the engine,
 * then the loop, and unhooks the change notices last.
 */
#include "support/TestServer.h"

#include <unistd.h>

#include <iostream>
#include <memory>
#include <stdexcept>
#include <utility>

#include "db/AccountSets.h"
#include "net/ServerSettings.h"
#include "net/ServerThread.h"
#include "service/ClientState.h"
#include "shell/ServerApp.h"

namespace testnet {

namespace {

CServerSettings SettingsOf(const TestServerOptions& options) {
  CServerSettings settings;
  settings.messageBlock = options.messageBlock;
  settings.firstFrameTimeoutMs = options.firstFrameTimeoutMs;
  settings.streamPartBelowUnsentBytes = options.streamPartBelowUnsentBytes;
  settings.maxUnsentBytesForOthers = options.maxUnsentBytesForOthers;
  // The default programDir "." gives "./file".
  settings.fileFolder = options.programDir + "/file";
  return settings;
}

}  // namespace

CTestServer::CTestServer(TestServerOptions options) : m_engine(m_mainLoop, SettingsOf(options)) {
  CRequestHandlers handlers = std::move(options.handlers);
  // Must come before accountSets is moved into the service below; it replaces a recorder that the
  // test passed.
  if (options.accountSets && options.marksUsersOffline) {
    options.offlineRecorder = EngineOfflineRecorder(m_engine, options.accountSets,
                                                    [](std::string_view text) { std::cerr << text << std::flush; });
  }
  if (options.accountSets && !options.needSet) {
    // Captures its own copy of accountSets, because the original is moved away a few lines further
    // down.
    options.needSet = [accountSets = options.accountSets](int32_t set) -> CAccountSetDb& {
      if (CAccountSetDb* found = accountSets(set)) return *found;
      throw CSetNotOpenError(set, SetState::kNotNamed, "配置中没有这个套账");
    };
  }
  if (options.accountSets) {
    m_pServices = std::make_unique<CRequestService>(
        EngineServiceHost(m_engine, std::move(options.accountSets), std::move(options.needSet)),
        std::move(options.serviceSettings));
    CRequestHandlers served = m_pServices->Handlers();
    // Each handler is filled in separately, so a test can replace login and still get the
    // service's dispatch.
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
  // Port 0 lets the system pick a free port, which Port() then reports. A failed start throws
  // before the thread exists, so there is none to join.
  std::string error = m_engine.Start(0);
  if (!error.empty()) throw std::runtime_error(error);
  m_mainThread = std::thread([this] { m_mainLoop.Run(); });
}

CTestServer::~CTestServer() {
  m_engine.Stop();
  m_mainLoop.Quit();
  m_mainThread.join();
  // Only after the join, when the main thread can no longer be using these hooks. The notices
  // object belongs to the test and must outlive the server.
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
    // Notifying under the lock keeps the waiter from returning, and so destroying these locals,
    // before notify_one is done.
    std::lock_guard guard(lock);
    finished = true;
    done.notify_one();
  });
  std::unique_lock wait(lock);
  done.wait(wait, [&] { return finished; });
}

bool CTestServer::ServeInOnePass(const std::function<void()>& send, std::size_t requests) {
  struct Gate {
    std::mutex lock;
    std::condition_variable changed;
    bool holding = false, open = false;
  };
  // Shared with the posted command, which may still be waking up on the gate after this function
  // has returned.
  auto gate = std::make_shared<Gate>();
  m_mainLoop.PostConsoleCommand([gate] {
    std::unique_lock guard(gate->lock);
    gate->holding = true;
    gate->changed.notify_all();
    gate->changed.wait(guard, [&] { return gate->open; });
  });
  {
    std::unique_lock guard(gate->lock);
    // Nothing is sent until the main thread is held, or it could serve the first requests early.
    gate->changed.wait(guard, [&] { return gate->holding; });
  }
  send();
  const bool arrived = WaitUntil([&] {
    std::size_t queued = 0;
    Threads().ForEachConnected(
        [&](CServerSocket& socket) { queued += static_cast<CServerThread&>(*socket.Owner()).QueuedRequests(); });
    // The sum runs over all connections: two requests queued on one and one on another meet a
    // count of 3.
    return queued == requests;
  });
  std::lock_guard guard(gate->lock);
  // Opened even when the wait failed, so the main thread goes on.
  gate->open = true;
  gate->changed.notify_all();
  return arrived;
}

bool VisitConnectionOf(CServerThreadList& threads, const std::string& userId,
                       const std::function<void(CServerThread&)>& visit) {
  bool found = false;
  // Does not stop at the first match: a user with two connections is visited twice.
  threads.ForEachConnected([&](CServerSocket& socket) {
    if (!socket.IsLoggedIn() || LoginOf(std::as_const(socket)).userId != userId) return;
    visit(static_cast<CServerThread&>(*socket.Owner()));
    found = true;
  });
  return found;
}

std::optional<std::size_t> UnsentReplyBytesOf(CServerThreadList& threads, const std::string& userId) {
  std::optional<std::size_t> unsent;
  VisitConnectionOf(threads, userId, [&](CServerThread& thread) { unsent = thread.UnsentReplyBytes(); });
  return unsent;
}

bool WaitUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    ::usleep(5000);
  }
  // One last check, for a condition that came true during the final sleep.
  return condition();
}

}  // namespace testnet
