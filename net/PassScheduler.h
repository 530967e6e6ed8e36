#pragma once
// The pass scheduler: the main thread serves only the connections that its
// ready list names, a few requests of each in turn. A connection thread
// lists itself when requests of its connection wait to run. A pass whose
// handlers ask for it goes on to the connections that became ready while it
// ran, so that their requests share its end; after such a pass the threads
// of the few connections it served may poll their sockets awake for their
// clients' next requests. A reply queued in a pass wakes its thread only at
// the pass's end, through the reply wakers.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "net/ReplyWakers.h"
#include "net/ScheduledConnection.h"
#include "net/ServerSettings.h"

class CMainLoop;
struct CRequestHandlers;

class CPassScheduler {
 public:
  // Posts its wake-ups to that main loop, under those settings.
  CPassScheduler(CListedConnections& list, CReplyWakers& wakers, CMainLoop& mainLoop, const CServerSettings& settings);
  CPassScheduler(const CPassScheduler&) = delete;
  CPassScheduler& operator=(const CPassScheduler&) = delete;

  // Connection thread: requests of the connection may run; lists it in the
  // ready list and wakes the main thread unless it is listed.
  void MarkReady(CScheduledConnection* connection) EXCLUDES(m_readyLock);
  // A waker thread: as MarkReady, for a connection that may be leaving
  // meanwhile (its leaving takes it off the ready list only once).
  void MarkReadyUnlessLeaving(CScheduledConnection* connection);
  // Main thread: one pass over the connections of the ready list, each
  // running some of its queued requests, between the handlers' passBegun and
  // passEnded when the pass serves any. A connection with runnable requests
  // left is listed again, after those that became ready meanwhile. While the
  // handlers' passTakesMore says so, at most passMoreRounds times, the pass
  // goes on to the connections that became ready while it ran, so that their
  // requests share its end (one commit for the writes of all). True when
  // requests remain for another pass. The list is locked only to take the
  // ready connections, to mark each one served and to end the pass, never
  // while a request runs, so that a long request delays no accept and no
  // disconnect. Allocates nothing once its lists have grown.
  bool ProcessAllRequests(const CRequestHandlers& handlers);
  // Main thread: whether the last call's pass served requests and took more
  // (its replies waited for the handlers' passEnded, a commit).
  bool LastPassTookMore() {
    m_mainThread.Check();
    return m_bLastPassTookMore;
  }
  // Main thread: whether a reply is sent from the main thread when the socket
  // takes it at once. Not in a pass that serves many connections: sending
  // wakes the client's reading thread, which costs the main thread more than
  // the request did, while the wakers send side by side on other cores. But
  // at the end of a pass that took more (its replies were held for a commit):
  // the main thread would only wait for its clients' next requests, which
  // come sooner when it sends.
  bool RepliesGoStraightOut() const {
    return !m_bInPass || m_bEndingPassThatTookMore || m_passConnections.size() < m_settings.straightReplyConnections;
  }
  // Main thread: a reply was queued for the connection; its thread is woken
  // at once, or by a waker after the current pass when one runs (the
  // connections served in the pass first: their clients wait for a reply).
  void WakeForReplies(CScheduledConnection* connection);
  // How long a pass that takes more waits for the connections of the last
  // pass (the settings' waitForLastPassConnections unless set).
  void SetWaitForLastPassConnections(std::chrono::microseconds wait) {
    m_nWaitForLastPassUs.store(wait.count(), std::memory_order_relaxed);
  }

  // Connection thread: takes a place for the thread to poll its socket
  // awake (maxAwakePollingThreads at once), given only to a connection that
  // the last pass served (or the one running now), when that pass was one as
  // awakePollForNextRequest tells; false when there is none.
  // GiveBackAwakePollPlace frees it.
  bool TakeAwakePollPlace(const CScheduledConnection& connection);
  void GiveBackAwakePollPlace() { m_nAwakePolling.fetch_sub(1, std::memory_order_relaxed); }
  // Whether an awake poll pays for the connection; a poll ends when it no longer does.
  bool AwakePollPays(const CScheduledConnection& connection) const {
    const uint64_t pass = m_nAwakePollPass.load(std::memory_order_relaxed);
    return pass != 0 && connection.Slot().lastPassServed.load(std::memory_order_relaxed) >= pass;
  }
  // How long a thread polls awake (the settings' awakePollForNextRequest
  // unless set), and how many do now.
  std::chrono::microseconds AwakePollTime() const {
    return std::chrono::microseconds(m_nAwakePollUs.load(std::memory_order_relaxed));
  }
  void SetAwakePollTime(std::chrono::microseconds time) {
    m_nAwakePollUs.store(time.count(), std::memory_order_relaxed);
  }
  int AwakePolling() const { return m_nAwakePolling.load(std::memory_order_relaxed); }

  // A connection that is leaving: off the ready list and the lists of those
  // due a wake-up.
  void Forget(CScheduledConnection* connection) REQUIRES(m_list.lock) EXCLUDES(m_readyLock);
  // Whether the current pass has served a connection and not ended: the
  // pass may hold change and instant messages for any logged-in connection.
  bool PassServing() const REQUIRES(m_list.lock) { return m_bPassServing; }
  // Tells the lock analysis that the caller, holding the list lock that it
  // shares with the scheduler, holds the scheduler's.
  void ListLockHeld() const ASSERT_CAPABILITY(m_list.lock) {}

 private:
  // The connections a pass has served: all, and those the last pass served too.
  struct PassCount {
    std::size_t served = 0;
    std::size_t servedLastPassToo = 0;
  };

  // Moves the ready list into the pass list.
  void TakeReadyConnections() EXCLUDES(m_readyLock);
  // Appends the connections that became ready during the pass to the pass
  // list; false when there are none.
  bool TakeMoreReadyConnections() EXCLUDES(m_readyLock);
  // Serves the pass list's connections from first on; true when one of them
  // has requests left for another pass. begun tells whether passBegun has run.
  bool ServeFrom(std::size_t first, const CRequestHandlers& handlers, bool& begun, PassCount& count);
  // While connections that the last pass served have not been served in this
  // one, waits for a connection to become ready (in all, for as long as
  // SetWaitForLastPassConnections says, counted from the pass's first wait)
  // and takes the ready ones; false when none is missing or none came.
  bool AwaitConnectionsOfLastPass(const PassCount& count,
                                  std::optional<std::chrono::steady_clock::time_point>& waitUntil);
  // Lists the connection ready; true when it was not listed yet.
  bool ListReady(CScheduledConnection* connection) EXCLUDES(m_readyLock);
  // Lists a connection again unless it is leaving; false then.
  bool ListAgain(CScheduledConnection* connection);
  // Marks the connection as served in this pass when it is still listed and
  // connected; false when it has left or is ending meanwhile.
  bool BeginServing(CScheduledConnection* connection);
  // Hands the connections due a wake-up to the wakers and lets the served
  // connections leave.
  void EndPass();

  CListedConnections& m_list;
  CReplyWakers& m_wakers;
  CMainLoop& m_mainLoop;
  const CServerSettings& m_settings;
  // Due a wake-up at the end of the pass, those served in it apart.
  std::vector<CScheduledConnection*> m_wakeDueServed GUARDED_BY(m_list.lock);
  std::vector<CScheduledConnection*> m_wakeDue GUARDED_BY(m_list.lock);
  bool m_bPassServing GUARDED_BY(m_list.lock) = false;
  // A leaf lock: no other lock is taken while it is held.
  CMutex m_readyLock;
  // In the order they became ready.
  std::vector<CScheduledConnection*> m_ready GUARDED_BY(m_readyLock);
  std::atomic<bool> m_bAnyReady{false};  // set when a connection is listed ready, cleared when the list is taken
  // Main thread only (checked in debug builds): the connections of the
  // current pass, those not served set to nullptr (its buffer is swapped
  // with the ready list's), and the state of the passes.
  COwningThread m_mainThread;
  std::vector<CScheduledConnection*> m_passConnections;
  bool m_bInPass = false;
  bool m_bEndingPassThatTookMore = false;  // within passEnded
  bool m_bLastPassTookMore = false;
  uint64_t m_nPassNumber = 0;
  std::size_t m_nServedLastPass = 0;  // the connections the last pass served
  std::atomic<int64_t> m_nWaitForLastPassUs;
  // Written by the main thread at each pass's end: the pass's number when it
  // took more and served no more connections than may poll awake, else 0.
  std::atomic<uint64_t> m_nAwakePollPass{0};
  std::atomic<int> m_nAwakePolling{0};
  std::atomic<int64_t> m_nAwakePollUs;
};
