#pragma once
// The server engine: listens on one TCP port and gives every client that
// connects a connection thread of its own, listed in its thread list. The
// connections hand their requests to the main loop that the engine serves;
// each is handed the engine's connection context (its settings, frame key,
// request handlers, thread list, log and main loop), never the engine.
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>

#include "net/ConnectionContext.h"
#include "net/ConnectionLog.h"
#include "net/RequestHandlers.h"
#include "net/ServerSettings.h"
#include "net/ThreadList.h"

class CMainLoop;

class CServerEngine {
 public:
  // Feeds the main loop the requests of its connections; made before the
  // loop runs. The program exits (std::_Exit) with the engine still running,
  // its threads and connections ending with the process; the destructor
  // runs Stop, which ends the connections of an engine that goes away before
  // the process does (the tests').
  explicit CServerEngine(CMainLoop& mainLoop, CServerSettings settings = {});
  ~CServerEngine();
  CServerEngine(const CServerEngine&) = delete;
  CServerEngine& operator=(const CServerEngine&) = delete;

  // Listens on the port on every local address (port 0: one that the system
  // picks); clients that connect wait until StartAccepting. Returns "" on
  // success, otherwise why the server cannot serve, for the shell to show
  // before it exits.
  std::string Listen(int32_t port, std::string_view frameKey = kDefaultFrameKey);
  // Takes the waiting clients and every later one.
  void StartAccepting();
  // Listen and StartAccepting in one.
  std::string Start(int32_t port, std::string_view frameKey = kDefaultFrameKey);
  // Every timer of the main window comes here; the engine has none of its own.
  int OnTimer(unsigned) { return 1; }
  // The port listened on.
  int32_t Port() const { return m_nPort; }
  // Stops accepting and ends every connection after its queued replies.
  void Stop();

  // Installed before StartAccepting; read on the main thread.
  void SetRequestHandlers(CRequestHandlers handlers) { m_handlers = std::move(handlers); }
  const CRequestHandlers& Handlers() const { return m_handlers; }
  const CServerSettings& Settings() const { return m_settings; }
  const std::string& FrameKey() const { return m_strFrameKey; }
  CServerThreadList& Threads() { return m_threads; }
  CThrottledLog& ConnectionLog() { return m_connectionLog; }
  CMainLoop& MainLoop() { return m_mainLoop; }

 private:
  void AcceptClients();
  // Waits, in steps, while kMaxEndedAwaitingDeletion ended connections
  // await deletion, or until the engine stops.
  void AwaitDeletionOfEnded();
  void TakeClient(int client, const std::string& address);
  void RefuseForLackOfDescriptors();

  CMainLoop& m_mainLoop;
  const CServerSettings m_settings;
  CRequestHandlers m_handlers;
  CServerThreadList m_threads;
  CThrottledLog m_connectionLog;
  int32_t m_nPort = 0;
  std::string m_strFrameKey;
  const CConnectionContext m_context;
  int m_hListen = -1;
  // A descriptor held in reserve: when the process has no descriptor left,
  // giving it up lets the acceptor take a waiting client and close it at
  // once instead of leaving it hanging in the queue.
  int m_hSpare = -1;
  std::atomic<bool> m_bStopping{false};
  std::thread m_acceptor;
};

// Raises the soft limit of open descriptors to the hard limit (each
// connection needs two); returns the soft limit in force afterwards.
int64_t RaiseOpenFileLimit();
