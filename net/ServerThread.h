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

#include "net/ServerSocket.h"

class CServerThread {
 public:
  // A thread for an accepted connection; status "W" from the start.
  CServerThread(int connectedSocket, std::string_view frameKey);
  ~CServerThread();
  CServerThread(const CServerThread&) = delete;
  CServerThread& operator=(const CServerThread&) = delete;

  // Runs the thread; the object deletes itself when the connection ends.
  void Start();

  std::string GetStatus();
  void SetStatus(std::string status);
  void SetMode(std::string mode);
  CServerSocket& Socket() { return m_socket; }

  // Connection thread: a received message text ("AnswerReturn" releases held replies instead).
  void QueueRequest(std::string text);
  // Main thread, inside a pass over the thread list: runs the queued requests.
  void ProcessRequests();
  // Main thread: queues a reply; a size other than -100 becomes -200.
  void QueueReply(CMsgPacket& packet);
  // Main thread: stores a command ("KK") and wakes the thread; a text of
  // one character or less only wakes it.
  void PostCommand(std::string_view command);

 private:
  void Run();
  void WaitForEvents(bool& commandPosted, bool& dataArrived);
  void OnCommand();
  void FlushReplies();
  void EndConnection();

  std::mutex m_lock;
  std::deque<std::string> m_requests;
  std::deque<std::string> m_replies;
  int32_t m_nSent = 0;  // connection thread only
  const int32_t m_nWindow;
  std::string m_strCommands;
  int32_t m_nPosted = 0;
  std::string m_strStatus = "W";
  std::string m_strMode;
  int m_hWake = -1;  // eventfd: the thread's command signal
  bool m_bEnded = false;
  CServerSocket m_socket;
};

class CServerThreadList {
 public:
  // Lists a thread for a new connection and starts it.
  void Add(CServerThread* thread);
  // Takes the thread out of the list; a thread not listed is ignored.
  void Remove(CServerThread* thread);
  // Sends "KK" to every listed thread whose connection carries that name
  // (byte for byte) in that account set.
  void KickUser(std::string_view userId, int32_t set);
  // Main thread: runs the queued requests of every connected thread.
  void ProcessAllRequests();
  // Calls visit for every listed thread in status "W", oldest first, with
  // the list locked for the whole walk.
  void ForEachConnected(const std::function<void(CServerThread&)>& visit);
  // Tells every listed thread "KK" and waits until every thread has ended.
  void EndAll();
  int32_t Count();

  // A connection thread has finished and its object is gone.
  void ThreadFinished();

 private:
  std::recursive_mutex m_lock;
  std::list<CServerThread*> m_threads;
  std::mutex m_runningLock;
  std::condition_variable m_allEnded;
  int32_t m_nRunning = 0;
};

extern CServerThreadList g_threadList;
