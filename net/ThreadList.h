#pragma once
// The thread list: every connection of the engine, oldest first, with the
// pass scheduler that serves their requests and the reply wakers that send
// their queued replies. The main thread reaches the connections only through
// it, under its lock, and may keep what it found there until its event ends:
// the audience of a change message, the batch of a pass's messages, the
// connections that a pass holds messages for. So a connection whose thread
// has ended is not deleted by that thread but kept with the ended ones, and
// the main thread deletes those between its events, where it names none.
// What such a connection held (its descriptors, buffers and queued messages)
// is freed at its end; only the object waits, and the acceptor takes no
// client while too many wait (kMaxEndedAwaitingDeletion).
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "net/PassScheduler.h"
#include "net/ReplyWakers.h"
#include "net/ScheduledConnection.h"

class CMainLoop;
struct CServerSettings;

class CServerThreadList {
 public:
  // Its scheduler posts to that main loop; both outlive the list.
  CServerThreadList(CMainLoop& mainLoop, const CServerSettings& settings);
  // Deletes the ended connections left; every thread has ended by then.
  ~CServerThreadList();
  CServerThreadList(const CServerThreadList&) = delete;
  CServerThreadList& operator=(const CServerThreadList&) = delete;

  // Lists a new connection and starts its thread; a connection whose thread
  // cannot start is closed at once and ended, and why is returned ("" when
  // it runs).
  std::string Add(CScheduledConnection* connection);
  // Takes the connection out of the list; one not listed is ignored. Waits
  // while the current pass of the main thread has served it, or it is logged
  // in and a pass runs (the pass may hold change and instant messages for
  // any logged-in connection), until the pass has ended, and while a waker
  // is sending to it or waking it, so that afterwards neither a pass nor a
  // waker reaches it; the main thread may still hold it until its event
  // ends, and the connection is deleted only after that (Ended). Never
  // called on the main thread.
  void Remove(CScheduledConnection* connection);
  // Calls visit for the socket of every listed connection in status "W",
  // oldest first, with the list locked for the whole walk.
  void ForEachConnected(const std::function<void(CServerSocket&)>& visit);
  // Tells every listed connection "KK" and waits until every thread has ended.
  void EndAll();
  int32_t Count();
  // The connection's thread has finished (it has left the list and closed
  // its socket): what it held is released (ReleaseAfterEnd), the object is
  // kept with the ended ones, and the main loop is woken to delete it. The
  // caller touches it no more.
  void Ended(CScheduledConnection* connection);
  // Main thread, between its events (or any thread once no main loop runs):
  // deletes the ended connections.
  void DeleteEnded();
  // The connections whose threads run, and the ended ones not yet deleted.
  int32_t Running();
  std::size_t AwaitingDeletion();

  CPassScheduler& Scheduler() { return m_scheduler; }

 private:
  CListedConnections m_list;
  std::list<CScheduledConnection*> m_connections GUARDED_BY(m_list.lock);  // oldest first
  CReplyWakers m_wakers;
  CPassScheduler m_scheduler;
  CMainLoop& m_mainLoop;
  CMutex m_runningLock;
  CCondVar m_allEnded;
  int32_t m_nRunning GUARDED_BY(m_runningLock) = 0;
  std::vector<CScheduledConnection*> m_ended GUARDED_BY(m_runningLock);
};
