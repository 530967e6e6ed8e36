#include "net/PassScheduler.h"

#include "net/MainLoop.h"
#include "net/RequestHandlers.h"

CPassScheduler::CPassScheduler(CListedConnections& list, CReplyWakers& wakers, CMainLoop& mainLoop,
                               const CServerSettings& settings)
    : m_list(list),
      m_wakers(wakers),
      m_mainLoop(mainLoop),
      m_settings(settings),
      m_nWaitForLastPassUs(settings.waitForLastPassConnections.count()),
      m_nAwakePollUs(settings.awakePollForNextRequest.count()) {}

void CPassScheduler::MarkReady(CScheduledConnection* connection) {
  // A connection already listed has had its wake-up sent; one listed again
  // by the main thread's pass is served in the pass that the loop posts.
  if (ListReady(connection)) m_mainLoop.PostUiText(" ");
}

void CPassScheduler::MarkReadyUnlessLeaving(CScheduledConnection* connection) {
  if (ListAgain(connection)) m_mainLoop.PostUiText(" ");
}

bool CPassScheduler::ListReady(CScheduledConnection* connection) {
  CLockGuard ready(m_readyLock);
  CPassSlot& slot = connection->Slot();
  if (slot.ready) return false;
  slot.ready = true;
  m_ready.push_back(connection);
  m_bAnyReady.store(true, std::memory_order_release);
  return true;
}

bool CPassScheduler::ListAgain(CScheduledConnection* connection) {
  // Under the list lock, so that a connection whose leaving has begun (and
  // taken it off the ready list) is not listed again behind its back.
  CLockGuard guard(m_list.lock);
  if (!m_list.listed.contains(connection)) return false;
  ListReady(connection);
  return true;
}

bool CPassScheduler::ProcessAllRequests(const CRequestHandlers& handlers) {
  m_mainThread.Check();
  m_bInPass = true;
  TakeReadyConnections();
  // The pass ends also when something in it throws: connections waiting to leave must not wait forever.
  struct PassEnd {
    CPassScheduler& scheduler;
    ~PassEnd() { scheduler.EndPass(); }
  } passEnd{*this};
  ++m_nPassNumber;
  PassCount count;
  bool more = false;
  bool begun = false;
  std::size_t served = 0;
  std::optional<std::chrono::steady_clock::time_point> waitUntil;
  int moreRounds = 0;
  bool takesMore = false;
  do {
    more = ServeFrom(served, handlers, begun, count) || more;
    served = m_passConnections.size();
    takesMore = begun && handlers.passTakesMore && handlers.passTakesMore();
  } while (takesMore && moreRounds++ < m_settings.passMoreRounds &&
           (TakeMoreReadyConnections() || AwaitConnectionsOfLastPass(count, waitUntil)));
  m_nServedLastPass = count.served;
  m_bEndingPassThatTookMore = takesMore;
  m_bLastPassTookMore = takesMore;
  if (begun) {
    const bool awakePollsPay = takesMore && count.served <= static_cast<std::size_t>(m_settings.maxAwakePollingThreads);
    m_nAwakePollPass.store(awakePollsPay ? m_nPassNumber : 0, std::memory_order_relaxed);
  }
  if (begun && handlers.passEnded) handlers.passEnded();
  return more;
}

bool CPassScheduler::ServeFrom(std::size_t first, const CRequestHandlers& handlers, bool& begun, PassCount& count) {
  bool more = false;
  // By index: a later round of the pass appends to the list.
  for (std::size_t i = first; i < m_passConnections.size(); ++i) {
    CScheduledConnection* connection = m_passConnections[i];
    if (!BeginServing(connection)) {
      m_passConnections[i] = nullptr;
      continue;
    }
    if (!begun && handlers.passBegun) handlers.passBegun();
    begun = true;
    std::atomic<uint64_t>& lastPassServed = connection->Slot().lastPassServed;
    const uint64_t lastServed = lastPassServed.load(std::memory_order_relaxed);
    if (lastServed != m_nPassNumber) {
      ++count.served;
      if (lastServed + 1 == m_nPassNumber) ++count.servedLastPassToo;
      lastPassServed.store(m_nPassNumber, std::memory_order_relaxed);
    }
    if (connection->ProcessRequests()) more = ListAgain(connection) || more;
  }
  return more;
}

bool CPassScheduler::AwaitConnectionsOfLastPass(const PassCount& count,
                                                std::optional<std::chrono::steady_clock::time_point>& waitUntil) {
  // Connections answered at the end of the last pass and not yet back are
  // most likely sending their next requests: a short wait lets them share
  // this pass's end instead of making a pass (and a commit) of their own.
  if (count.servedLastPassToo >= m_nServedLastPass) return false;
  if (!waitUntil) {
    waitUntil = std::chrono::steady_clock::now() +
                std::chrono::microseconds(m_nWaitForLastPassUs.load(std::memory_order_relaxed));
  }
  if (!SpinUntil(*waitUntil, [this] { return m_bAnyReady.load(std::memory_order_acquire); })) return false;
  return TakeMoreReadyConnections();
}

bool CPassScheduler::TakeAwakePollPlace(const CScheduledConnection& connection) {
  if (!AwakePollPays(connection)) return false;
  if (m_nAwakePolling.fetch_add(1, std::memory_order_relaxed) < m_settings.maxAwakePollingThreads) return true;
  GiveBackAwakePollPlace();
  return false;
}

void CPassScheduler::TakeReadyConnections() {
  m_passConnections.clear();
  CLockGuard ready(m_readyLock);
  m_passConnections.swap(m_ready);
  for (CScheduledConnection* connection : m_passConnections) connection->Slot().ready = false;
  m_bAnyReady.store(false, std::memory_order_relaxed);
}

bool CPassScheduler::TakeMoreReadyConnections() {
  CLockGuard ready(m_readyLock);
  if (m_ready.empty()) return false;
  for (CScheduledConnection* connection : m_ready) connection->Slot().ready = false;
  m_passConnections.insert(m_passConnections.end(), m_ready.begin(), m_ready.end());
  m_ready.clear();
  m_bAnyReady.store(false, std::memory_order_relaxed);
  return true;
}

bool CPassScheduler::BeginServing(CScheduledConnection* connection) {
  CLockGuard guard(m_list.lock);
  // A connection that has left since it was listed ready is passed over
  // (it is deleted only between passes, so it is still there to look up).
  if (!m_list.listed.contains(connection) || !connection->IsConnected()) return false;
  connection->Slot().servedInPass = true;
  m_bPassServing = true;
  return true;
}

void CPassScheduler::WakeForReplies(CScheduledConnection* connection) {
  m_mainThread.Check();
  if (!m_bInPass) {
    connection->PostCommand(" ");
    return;
  }
  CPassSlot& slot = connection->Slot();
  if (slot.wakeDeferred) return;
  CLockGuard guard(m_list.lock);
  // A connection that is leaving needs no wake-up, and its leaving has taken
  // it off the lists of those due one.
  if (!m_list.listed.contains(connection)) return;
  slot.wakeDeferred = true;
  (slot.servedInPass ? m_wakeDueServed : m_wakeDue).push_back(connection);
}

void CPassScheduler::EndPass() {
  m_bEndingPassThatTookMore = false;
  {
    CLockGuard guard(m_list.lock);
    m_bInPass = false;
    m_bPassServing = false;
    if (!m_wakeDueServed.empty() || !m_wakeDue.empty()) {
      for (CScheduledConnection* connection : m_wakeDueServed) connection->Slot().wakeDeferred = false;
      for (CScheduledConnection* connection : m_wakeDue) connection->Slot().wakeDeferred = false;
      m_wakers.ListLockHeld();
      m_wakers.HandOver(m_wakeDueServed, m_wakeDue);
    }
    for (CScheduledConnection* connection : m_passConnections) {
      if (connection) connection->Slot().servedInPass = false;
    }
  }
  m_list.leaveMayProceed.notify_all();
}

void CPassScheduler::Forget(CScheduledConnection* connection) {
  std::erase(m_wakeDueServed, connection);
  std::erase(m_wakeDue, connection);
  CLockGuard ready(m_readyLock);
  CPassSlot& slot = connection->Slot();
  if (slot.ready) std::erase(m_ready, connection);
  slot.ready = false;
}
