#pragma once
// A running server for tests and benchmarks: a main loop and an engine of its
// own, the engine on a free port of 127.0.0.1 and the main loop on a thread of
// its own, with the handlers and hooks that the test installs or the request
// service on the test's account sets. Destroying it ends every connection,
// runs the notices they leave and stops the loop.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "db/ChangeNotice.h"
#include "net/MainLoop.h"
#include "net/ServerEngine.h"
#include "net/ServerSocket.h"
#include "service/RequestService.h"

class CServerThread;

namespace testnet {

struct TestServerOptions {
  CRequestHandlers handlers;
  // When set, the server runs the request service on these account sets: its
  // login and dispatch serve where handlers leave one unset, and its
  // broadcast takes the changes of changeNotices when that is given.
  std::function<CAccountSetDb*(int32_t set)> accountSets;
  // With accountSets: the sets for the requests that work on them, which
  // raise the error of a set that is not open; without it, a set that
  // accountSets does not find is refused as one that no configuration names.
  std::function<CAccountSetDb&(int32_t set)> needSet;
  CChangeNotices* changeNotices = nullptr;
  CServiceSettings serviceSettings;
  int32_t messageBlock = kDefaultMessageBlock;
  int32_t firstFrameTimeoutMs = kDefaultFirstFrameTimeoutMs;
  std::size_t streamPartBelowUnsentBytes = kStreamPartBelowUnsentBytes;
  std::size_t maxUnsentBytesForOthers = kMaxUnsentBytesForOthers;
  std::string programDir = ".";
  CMainLoop::OfflineRecorder offlineRecorder;
  // With accountSets: the ends of connections mark their users logged off
  // in those sets as the server program does (EngineOfflineRecorder), in
  // place of offlineRecorder; a save that fails is told on stderr.
  bool marksUsersOffline = false;
  CMainLoop::LogFileWriter logFileWriter;
};

class CTestServer {
 public:
  explicit CTestServer(TestServerOptions options);
  ~CTestServer();
  int32_t Port() const { return m_engine.Port(); }
  // Runs a function on the main thread and waits for it.
  void OnMainThread(const std::function<void()>& work);
  // Holds the main thread while send sends requests (on any connections),
  // until that many wait in the connections' queues, so that one pass
  // serves them all (when they are no more than a pass takes of each).
  // False when they did not all arrive.
  bool ServeInOnePass(const std::function<void()>& send, std::size_t requests);

  CMainLoop& MainLoop() { return m_mainLoop; }
  CServerThreadList& Threads() { return m_engine.Threads(); }
  // The request service; only with TestServerOptions::accountSets.
  CRequestService& Services() { return *m_pServices; }

 private:
  CMainLoop m_mainLoop;
  CServerEngine m_engine;
  std::unique_ptr<CRequestService> m_pServices;
  CChangeNotices* m_pChangeNotices = nullptr;
  std::thread m_mainThread;
};

// Visits the connection logged in as the user, under the list's lock; false
// when no connection of that user is in the list.
bool VisitConnectionOf(CServerThreadList& threads, const std::string& userId,
                       const std::function<void(CServerThread&)>& visit);
// The bytes of replies that the connection logged in as the user holds
// unsent; nullopt when no connection of that user is in the list.
std::optional<std::size_t> UnsentReplyBytesOf(CServerThreadList& threads, const std::string& userId);

// Waits until the condition holds, checking it now and then; false when it
// still does not hold after a minute. Only a failure waits that long: the
// ceiling is wide so that a busy machine (a sanitizer's build beside other
// work) still reaches what the tests wait for.
bool WaitUntil(const std::function<bool()>& condition);

}  // namespace testnet
