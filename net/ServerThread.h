#pragma once
// Connection threads and the thread list. Each client has a thread of its
// own that moves bytes: it cuts frames, queues the received message texts for
// the main thread and sends the replies that the main thread queues for it,
// under flow control. The main thread reaches the threads only through the
// thread list, under its lock.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "net/ServerSocket.h"

class CServerEngine;

// The main thread runs at most this many requests of one connection in a
// pass over the connections, so that one busy client cannot hold up the others.
inline constexpr std::size_t kRequestsPerPass = 4;
// A connection thread stops reading while this many requests wait for the
// main thread, and reads again once half of them have run: a client that
// sends faster than it is served is then held back by TCP itself.
inline constexpr std::size_t kMaxQueuedRequests = 1000;
// The main thread runs no request of a connection that holds this many
// bytes of replies not yet sent (a client that does not take its replies);
// the connection thread reads on meanwhile, so the client's "AnswerReturn"
// still comes through.
inline constexpr std::size_t kMaxUnsentReplyBytes = 4u << 20;

class CServerThread {
 public:
  // A thread for a connection that the engine accepted from that address,
  // under the engine's settings; status "W" from the start.
  CServerThread(CServerEngine& engine, int connectedSocket, std::string peerAddress);
  ~CServerThread();
  CServerThread(const CServerThread&) = delete;
  CServerThread& operator=(const CServerThread&) = delete;

  // Runs the thread; the object deletes itself when the connection ends.
  // "" when it runs, else why not (the caller then deletes the object).
  std::string Start();

  std::string GetStatus();
  void SetStatus(std::string status);
  void SetMode(std::string mode);
  CServerSocket& Socket() { return m_socket; }
  CServerEngine& Engine() const { return m_engine; }

  // Connection thread: a received message text ("AnswerReturn" releases held replies instead).
  void QueueRequest(std::string text);
  // Main thread, inside a pass over the thread list: runs up to
  // kRequestsPerPass queued requests. True when more wait that may run.
  bool ProcessRequests();
  // Main thread: queues a reply; a size other than -100 becomes -200.
  void QueueReply(CMsgPacket& packet);
  // Main thread: stores a command ("KK") and wakes the thread; a text of
  // one character or less only wakes it.
  void PostCommand(std::string_view command);

  // What waits: received requests, and the bytes of replies not yet sent.
  std::size_t QueuedRequests();
  std::size_t UnsentReplyBytes();

 private:
  void Run();
  void WaitForEvents(bool& commandPosted, bool& dataArrived, bool& peerGone);
  bool ReadingAllowed();
  bool HasRunnableRequests();
  int PollTimeoutMs() const;
  bool LoginOverdue() const;
  void OnCommand();
  void FlushReplies();
  void EndConnection();

  CServerEngine& m_engine;
  std::mutex m_lock;
  std::deque<std::string> m_requests;
  std::deque<std::string> m_replies;
  int32_t m_nSent = 0;  // connection thread only
  const int32_t m_nWindow;
  std::string m_strCommands;
  int32_t m_nPosted = 0;
  std::string m_strStatus = "W";
  std::string m_strMode;
  bool m_bReadingPaused = false;
  std::size_t m_nUnsentReplyBytes = 0;
  int m_hWake = -1;  // eventfd: the thread's command signal
  int m_nWakeError = 0;
  const int64_t m_nLoginDeadlineMs;
  bool m_bEnded = false;
  CServerSocket m_socket;
};

class CServerThreadList {
 public:
  // Lists a thread for a new connection and starts it; a thread that cannot
  // start is deleted, which closes its connection at once, and why is
  // returned ("" when it runs).
  std::string Add(CServerThread* thread);
  // Takes the thread out of the list; a thread not listed is ignored. Waits
  // while the main thread serves the thread's requests and, for a thread that
  // the running pass served or that is logged in, until the pass has ended,
  // so that afterwards the main thread no longer reaches it. Never called on
  // the main thread.
  void Remove(CServerThread* thread);
  // Sends "KK" to every listed thread whose connection carries that name
  // (byte for byte) in that account set.
  void KickUser(std::string_view userId, int32_t set);
  // Main thread: one pass over the connected threads, each running some of
  // its queued requests. True when requests remain for another pass. The
  // list is locked only to take the threads of the pass and to mark the one
  // being served, never while a request runs, so that a long request delays
  // no accept and no disconnect.
  bool ProcessAllRequests();
  // Calls visit for every listed thread in status "W", oldest first, with
  // the list locked for the whole walk.
  void ForEachConnected(const std::function<void(CServerThread&)>& visit);
  // Tells every listed thread "KK" and waits until every thread has ended.
  void EndAll();
  int32_t Count();

  // A connection thread has finished and its object is gone.
  void ThreadFinished();

 private:
  std::vector<CServerThread*> ConnectedThreads();
  // Marks the thread as being served when it is still listed and connected;
  // false when it has left or is ending meanwhile.
  bool BeginServing(CServerThread* thread);
  void EndServing();
  // The pass has ended: threads that leave no longer wait.
  void EndPass();

  std::recursive_mutex m_lock;
  std::list<CServerThread*> m_threads;           // oldest first
  std::unordered_set<CServerThread*> m_listed;  // the same threads, to look up
  CServerThread* m_pServing = nullptr;          // whose requests the main thread runs
  bool m_bPassRunning = false;                  // a pass has served a thread and not ended
  std::unordered_set<CServerThread*> m_passServed;  // the threads that the running pass served
  std::condition_variable_any m_servingEnded;
  std::mutex m_runningLock;
  std::condition_variable m_allEnded;
  int32_t m_nRunning = 0;
};
