#pragma once
// A connection as the thread list, the pass scheduler and the reply wakers
// see it: something that runs its queued requests on the main thread, sends
// its queued replies or is woken to, and carries the scheduling fields that
// they keep for it. The connection thread implements it; they know no more
// of it.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/Locking.h"

class CServerSocket;
class CScheduledConnection;

// The scheduling fields of one connection. Their locks belong to the
// scheduler and the list, so each field tells which one it is under.
struct CPassSlot {
  bool ready = false;         // under the scheduler's ready lock: listed in its ready list
  bool servedInPass = false;  // under the list lock: served in the current pass
  bool wakeDeferred = false;  // main thread only: due a wake-up at the end of the pass
  // The number of the last pass that served it: written by the main thread,
  // read by the connection thread for its awake polls.
  std::atomic<uint64_t> lastPassServed{0};
  int32_t wakesPending = 0;  // under the list lock: wake-ups handed to the wakers, not yet posted
};

class CScheduledConnection {
 public:
  virtual ~CScheduledConnection() = default;

  // Runs the connection's thread, which hands the object to the thread list
  // when the connection ends. "" when it runs, else why not.
  virtual std::string Start() = 0;
  // Main thread, inside a pass: runs a few queued requests; true when more
  // wait that may run.
  virtual bool ProcessRequests() = 0;
  // Stores a command ("KK" ends the connection) and wakes the thread; a
  // text of one character or less only wakes it.
  virtual void PostCommand(std::string_view command) = 0;
  // A waker thread: sends the queued replies when the socket takes them at
  // once, else wakes the thread to send them.
  virtual void SendQueuedRepliesOrWake() = 0;
  // The connection has ended: it has left the list and its socket is
  // closed. Frees its descriptors, frame buffers and queued messages, while
  // the object itself waits for the main thread, which may still name it
  // until its event ends: what reaches it afterwards finds nothing to send
  // and nothing to wake, and does nothing.
  virtual void ReleaseAfterEnd() = 0;
  // Not ending (status "W").
  virtual bool IsConnected() = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual CServerSocket& Socket() = 0;

  CPassSlot& Slot() { return m_slot; }
  const CPassSlot& Slot() const { return m_slot; }

 private:
  CPassSlot m_slot;
};

// The lock that the thread list, the pass scheduler and the reply wakers
// share, with what it guards of the list itself. Recursive: a visit of the
// connections under it may queue replies, which defers wake-ups under it.
struct CListedConnections {
  CRecursiveMutex lock;
  // The listed connections, to look up whether one is still there.
  std::unordered_set<CScheduledConnection*> listed GUARDED_BY(lock);
  // Told when a pass ends and when wake-ups have gone out: a connection
  // waiting to leave looks again.
  std::condition_variable_any leaveMayProceed;
};
