/*
 * Carries each connection from the list to its deletion. Add lists and counts it and starts its
 * thread; at its end Remove takes it off the list, and Ended keeps the object until DeleteEnded
 * frees it. One lock guards who is listed, another the running count and the ended objects, and no
 * method here takes one while holding the other.
 */
#include "net/ThreadList.h"

#include "net/MainLoop.h"
#include "net/ServerSettings.h"
#include "net/ServerSocket.h"

CServerThreadList::CServerThreadList(CMainLoop& mainLoop, const CServerSettings& settings)
    : m_wakers(m_list, settings.wakerThreads),
      m_scheduler(m_list, m_wakers, mainLoop, settings),
      m_mainLoop(mainLoop) {}

CServerThreadList::~CServerThreadList() { DeleteEnded(); }

std::string CServerThreadList::Add(CScheduledConnection* connection) {
  {
    // Listed and counted before Start, since a thread that ends at once already needs both entries
    // for Remove and Ended.
    CLockGuard guard(m_list.lock);
    m_connections.push_back(connection);
    m_list.listed.insert(connection);
  }
  {
    CLockGuard guard(m_runningLock);
    ++m_nRunning;
  }
  std::string problem = connection->Start();
  if (problem.empty()) return problem;
  // The main thread may have seen it listed meanwhile.
  Remove(connection);
  connection->Socket().CloseConnection();
  Ended(connection);
  return problem;
}

void CServerThreadList::Remove(CScheduledConnection* connection) {
  CLockGuard guard(m_list.lock);
  m_connections.remove(connection);
  m_list.listed.erase(connection);
  m_scheduler.ListLockHeld();
  m_wakers.ListLockHeld();
  m_scheduler.Forget(connection);
  m_wakers.Forget(connection);
  const CPassSlot& slot = connection->Slot();
  // Forgotten above, the connection gets no new work; this waits out what is under way. On the
  // main thread it could wait for ever, as that thread ends the pass.
  while (slot.servedInPass || (m_scheduler.PassServing() && connection->IsLoggedIn()) || slot.wakesPending != 0) {
    m_list.leaveMayProceed.wait(m_list.lock);
  }
}

void CServerThreadList::ForEachConnected(const std::function<void(CServerSocket&)>& visit) {
  CLockGuard guard(m_list.lock);
  for (CScheduledConnection* connection : m_connections) {
    if (connection->IsConnected()) visit(connection->Socket());
  }
}

void CServerThreadList::EndAll() {
  {
    CLockGuard guard(m_list.lock);
    // The list lock must be free again before the wait below, because each ending thread takes it
    // in Remove.
    for (CScheduledConnection* connection : m_connections) connection->PostCommand("KK");
  }
  CLockGuard running(m_runningLock);
  while (m_nRunning != 0) m_allEnded.Wait(m_runningLock);
}

int32_t CServerThreadList::Count() {
  CLockGuard guard(m_list.lock);
  return static_cast<int32_t>(m_connections.size());
}

void CServerThreadList::Ended(CScheduledConnection* connection) {
  // What it held goes now; the object waits for the main thread.
  connection->ReleaseAfterEnd();
  {
    CLockGuard guard(m_runningLock);
    // From here the main thread may delete the object, so nothing below touches it.
    m_ended.push_back(connection);
  }
  // Before the count goes down: once no thread runs, the main loop may go.
  m_mainLoop.PostUiText(" ");
  CLockGuard guard(m_runningLock);
  if (--m_nRunning == 0) m_allEnded.SignalAll();
}

void CServerThreadList::DeleteEnded() {
  std::vector<CScheduledConnection*> ended;
  {
    CLockGuard guard(m_runningLock);
    if (m_ended.empty()) return;
    ended.swap(m_ended);
  }
  // Deleted outside the lock, so that ending threads need not wait for the destructors.
  for (CScheduledConnection* connection : ended) delete connection;
}

int32_t CServerThreadList::Running() {
  CLockGuard guard(m_runningLock);
  return m_nRunning;
}

std::size_t CServerThreadList::AwaitingDeletion() {
  CLockGuard guard(m_runningLock);
  return m_ended.size();
}
