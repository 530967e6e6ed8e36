#pragma once
// The thread list: every connection of the engine, oldest first, with the
// pass scheduler that serves their requests and the reply wakers that send
// their queued replies. The main thread reaches the connections only through
// it, under its lock.
#include <cstdint>
#include <functional>
#include <list>
#include <string>

#include "net/PassScheduler.h"
#include "net/ReplyWakers.h"
#include "net/ScheduledConnection.h"

class CMainLoop;
struct CServerSettings;

class CServerThreadList {
 public:
  // Its scheduler posts to that main loop; both outlive the list.
  CServerThreadList(CMainLoop& mainLoop, const CServerSettings& settings);
  CServerThreadList(const CServerThreadList&) = delete;
  CServerThreadList& operator=(const CServerThreadList&) = delete;

  // Lists a new connection and starts its thread; a thread that cannot
  // start is deleted, which closes its connection at once, and why is
  // returned ("" when it runs).
  std::string Add(CScheduledConnection* connection);
  // Takes the connection out of the list; one not listed is ignored. Waits
  // while the current pass of the main thread has served it, or it is logged
  // in and a pass runs (the pass may hold change and instant messages for
  // any logged-in connection), until the pass has ended, and while a waker
  // is sending to it or waking it, so that afterwards neither the main
  // thread nor a waker reaches it. Never called on the main thread.
  void Remove(CScheduledConnection* connection);
  // Calls visit for the socket of every listed connection in status "W",
  // oldest first, with the list locked for the whole walk.
  void ForEachConnected(const std::function<void(CServerSocket&)>& visit);
  // Tells every listed connection "KK" and waits until every thread has ended.
  void EndAll();
  int32_t Count();
  // A connection thread has finished and its object is gone.
  void ThreadFinished();

  CPassScheduler& Scheduler() { return m_scheduler; }

 private:
  CListedConnections m_list;
  std::list<CScheduledConnection*> m_connections GUARDED_BY(m_list.lock);  // oldest first
  CReplyWakers m_wakers;
  CPassScheduler m_scheduler;
  CMutex m_runningLock;
  CCondVar m_allEnded;
  int32_t m_nRunning GUARDED_BY(m_runningLock) = 0;
};
