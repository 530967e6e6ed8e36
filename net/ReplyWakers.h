#pragma once
// The threads that, at the end of a pass, send each connection's queued
// replies in one write when its socket takes them at once, or wake its
// connection thread to send them, so that a change message to many
// connections costs the main thread no system call per connection.
#include <cstddef>
#include <thread>
#include <vector>

#include "net/ScheduledConnection.h"

class CReplyWakers {
 public:
  // At most count threads, started by the first hand-over.
  CReplyWakers(CListedConnections& list, std::size_t count) : m_list(list), m_nCount(count) {}
  // Ends the threads after the wake-ups handed to them.
  ~CReplyWakers();
  CReplyWakers(const CReplyWakers&) = delete;
  CReplyWakers& operator=(const CReplyWakers&) = delete;

  // Takes the connections due a wake-up, those of first before the others
  // (both are left empty, their buffers reused when nothing waits); each
  // counts a pending wake-up until it has gone out. Without a waker thread
  // they are woken from here.
  void HandOver(std::vector<CScheduledConnection*>& first, std::vector<CScheduledConnection*>& then)
      REQUIRES(m_list.lock);
  // A connection that is leaving: its wake-ups not yet taken are dropped.
  void Forget(CScheduledConnection* connection) REQUIRES(m_list.lock);
  // Tells the lock analysis that the caller, holding the list lock that it
  // shares with the wakers, holds theirs.
  void ListLockHeld() const ASSERT_CAPABILITY(m_list.lock) {}

 private:
  bool Start() REQUIRES(m_list.lock);
  // A waker thread: sends the replies of the connections handed to it, or
  // wakes them, until the wakers end.
  void Run();
  // A waker's share of the connections handed over; another waker is told
  // when some are left.
  void TakeShare(std::vector<CScheduledConnection*>& waking) REQUIRES(m_list.lock);

  CListedConnections& m_list;
  const std::size_t m_nCount;
  std::vector<CScheduledConnection*> m_handedOver GUARDED_BY(m_list.lock);
  std::condition_variable_any m_handed;
  bool m_bEnding GUARDED_BY(m_list.lock) = false;
  std::vector<std::thread> m_threads GUARDED_BY(m_list.lock);
};
