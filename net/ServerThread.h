#pragma once
// Connection threads and the thread list. Each client has a thread of its
// own that moves bytes: it cuts frames, queues the received message texts for
// the main thread and sends the replies that the main thread queues for it,
// under flow control. The main thread reaches the threads only through the
// thread list, under its lock, and serves only the connections that the
// list's ready list names: a thread lists itself when requests of its
// connection wait to run. A reply goes straight to the socket from the main
// thread when nothing else waits for that connection and the socket takes it
// at once; otherwise it is queued, and at the end of the pass the thread
// list's waker threads send each connection's queued replies in one write
// when the socket takes them at once, or wake its thread to send them, so
// that a change message to many connections costs the main thread no system
// call per connection.
#include <poll.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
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
// A connection that holds this many bytes not yet sent when a message of
// another client's request (a change message, an instant message) is to be
// queued to it has a client that stopped reading: it is ended, so that what
// others write cannot pile up for it without end. Far above what a reading
// client holds: its own requests stop at kMaxUnsentReplyBytes.
inline constexpr std::size_t kMaxUnsentBytesForOthers = 64u << 20;
// A pass over this many connections or more leaves the sending of its
// replies to the connection threads.
inline constexpr std::size_t kStraightReplyConnections = 4;
// How many times a pass whose handlers ask for it goes on to the connections
// that became ready while it ran: enough for the clients answered by the
// previous pass to join it, few enough that the first requests of the pass
// do not wait long for its end.
inline constexpr int kPassMoreRounds = 8;
// How long a pass that takes more waits for connections that the previous
// pass answered to send their next requests.
inline constexpr std::chrono::microseconds kWaitForLastPassConnections{150};
// After a pass that took more (its clients waited for its commit) and served
// at most kMaxAwakePollingThreads connections, the threads of those
// connections poll their sockets awake this long before they sleep: a
// client's next request comes about a round trip after its reply, and a
// thread that slept through the commit wakes late for it. After a pass of
// more connections the polls would take the cores that their clients and
// the main thread work on; other connections have no client waiting.
inline constexpr std::chrono::microseconds kAwakePollForNextRequest{400};
// How many connection threads poll awake at once; the others sleep, so that
// the clients and the main thread keep their cores.
inline constexpr int kMaxAwakePollingThreads = 2;
// How many threads send the replies queued in a pass (or wake the connection
// threads to send them). One thread sending every reply is slower than the
// connection threads woken side by side; three share the sends without
// taking the cores of the clients and the main thread.
inline constexpr std::size_t kWakerThreads = 3;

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

  // Connection thread: a received message text, read into its packet here
  // so that the main thread does not ("AnswerReturn" releases held replies
  // instead).
  void QueueRequest(std::string_view text);
  // Main thread, inside a pass over the thread list: runs up to
  // kRequestsPerPass queued requests. True when more wait that may run.
  bool ProcessRequests();
  // Main thread: sends a reply, or queues it for the thread; a size other
  // than -100 becomes -200. Replies keep their order and the flow-control
  // window either way.
  void QueueReply(CMsgPacket& packet);
  // Main thread: queues an encoded reply for the thread to send, behind
  // what waits; never sent at once.
  void QueueEncodedReply(const CEncodedReply& reply);
  // Main thread: an encoded reply, sent or queued as QueueReply does.
  void SendEncodedReply(const CEncodedReply& reply);
  // Main thread: encoded replies in order, all in one write when the socket
  // and the window take them all at once, else each as SendEncodedReply
  // sends it.
  void SendEncodedReplies(std::span<const CEncodedReply> replies);
  // Main thread: stores a command ("KK") and wakes the thread; a text of
  // one character or less only wakes it.
  void PostCommand(std::string_view command);

  // Main thread: whether messages of other clients' requests may be queued
  // to the connection; false once it holds kMaxUnsentBytesForOthers unsent,
  // and the connection is then ended (said once on the connection log) and
  // its user marked off as at any disconnect.
  bool TakesOthersMessages();

  // What waits: received requests, and the bytes of replies not yet sent.
  std::size_t QueuedRequests();
  std::size_t UnsentReplyBytes();

 private:
  void Run();
  void WaitForEvents(bool& commandPosted, bool& dataArrived, bool& peerGone);
  // Polls the events without sleeping for a while when the list gives a
  // place for it; true when one came meanwhile.
  bool PollAwake(pollfd (&events)[2]);
  bool ReadingAllowed();
  bool HasRunnableRequests();
  int PollTimeoutMs() const;
  bool LoginOverdue() const;
  void OnCommand();
  // Sends the queued replies that the window allows, after the rest of a
  // frame that the main thread could not send whole; windowReturned: the
  // client's "AnswerReturn" has opened the window again.
  void FlushReplies(bool windowReturned);
  // Main thread: sends the replies at once when nothing waits before them,
  // the window allows them and they fit one write; false when they are to
  // be queued instead.
  bool SendAtOnce(std::span<const CEncodedReply> replies);
  // Main thread: the thread is to send queued replies.
  void WakeForReplies();
  // A waker thread: sends the queued replies in one write when the socket,
  // the window and the send lock let it at once; else, or for the rest of a
  // frame the socket did not take, wakes the thread to send them.
  void SendQueuedRepliesOrWake();
  // Under the send lock: takes the queued replies when they may go out in
  // one write now (batch left empty when none wait); false when they are
  // the connection thread's to send.
  bool TakeRepliesForOneWrite(std::vector<CEncodedReply>& batch);
  // Under m_lock: takes room in the window for count replies sent at once
  // (always there without one); false when it lacks the room.
  bool TakeWindowFor(int32_t count);
  // Under m_lock: takes the bytes sent off the unsent reply bytes and adds
  // those begun and still unsent; true when requests held back while the
  // replies piled up may run again.
  bool CountSentReplyBytes(std::size_t sent, std::size_t stillUnsent);
  void EndConnection();

  friend class CServerThreadList;

  CServerEngine& m_engine;
  std::mutex m_lock;
  std::deque<CMsgPacket> m_requests;
  std::vector<CMsgPacket> m_takenRequests;  // main thread only: the requests of one pass, kept for its buffer
  std::deque<CEncodedReply> m_replies;
  // Under the socket's send lock: the replies sent in the current window,
  // and the bytes of a frame that the main thread began to send and the
  // socket did not take.
  int32_t m_nSent = 0;
  std::string m_strUnsentTail;
  const int32_t m_nWindow;
  std::string m_strCommands;
  int32_t m_nPosted = 0;
  std::string m_strStatus = "W";
  std::string m_strMode;
  bool m_bReadingPaused = false;
  bool m_bEndingUnread = false;  // under m_lock: ended for the bytes it did not take
  std::size_t m_nUnsentReplyBytes = 0;
  int m_hWake = -1;  // eventfd: the thread's command signal
  int m_nWakeError = 0;
  const int64_t m_nLoginDeadlineMs;
  bool m_bEnded = false;
  CServerSocket m_socket;
  // Kept by the thread list: listed in its ready list (under its ready
  // lock), served in the current pass (under its lock), due a wake-up at
  // the end of the pass (main thread only), and the wake-ups handed to the
  // wakers and not yet posted (under its lock).
  bool m_bReady = false;
  bool m_bServedInPass = false;
  bool m_bWakeDeferred = false;
  // The number of the last pass that served it: written by the main thread,
  // read by the connection thread for its awake polls.
  std::atomic<uint64_t> m_nLastPassServed{0};
  int32_t m_nWakesPending = 0;
};

class CServerThreadList {
 public:
  CServerThreadList() = default;
  // Ends the waker threads after the wake-ups handed to them.
  ~CServerThreadList();
  CServerThreadList(const CServerThreadList&) = delete;
  CServerThreadList& operator=(const CServerThreadList&) = delete;

  // Lists a thread for a new connection and starts it; a thread that cannot
  // start is deleted, which closes its connection at once, and why is
  // returned ("" when it runs).
  std::string Add(CServerThread* thread);
  // Takes the thread out of the list; a thread not listed is ignored. Waits
  // while the current pass of the main thread has served the thread, or the
  // thread is logged in and a pass runs (the pass may hold change and instant
  // messages for any logged-in connection), until the pass has ended, and
  // while a waker is sending to it or waking it, so that afterwards neither
  // the main thread nor a waker reaches it. Never called on the main
  // thread.
  void Remove(CServerThread* thread);
  // Sends "KK" to every listed thread whose connection carries that name
  // (byte for byte) in that account set.
  void KickUser(std::string_view userId, int32_t set);
  // Connection thread: requests of the thread's connection may run; lists
  // it in the ready list and wakes the main thread unless it is listed.
  void MarkReady(CServerThread* thread);
  // A waker thread: as MarkReady, for a thread that may be leaving meanwhile
  // (its Remove takes it off the ready list only once).
  void MarkReadyUnlessLeaving(CServerThread* thread);
  // Main thread: one pass over the connections of the ready list, each
  // running some of its queued requests, between the handlers' passBegun and
  // passEnded when the pass serves any. A connection with runnable requests
  // left is listed again, after those that became ready meanwhile. While the
  // handlers' passTakesMore says so, at most kPassMoreRounds times, the pass
  // goes on to the connections that became ready while it ran, so that their
  // requests share its end (one commit for the writes of all). True when
  // requests remain for another pass. The list is locked only to take the
  // ready threads, to mark each one served and to end the pass, never while
  // a request runs, so that a long request delays no accept and no
  // disconnect. Allocates nothing once its lists have grown.
  bool ProcessAllRequests(const CRequestHandlers& handlers);
  // Main thread: whether the last call's pass served requests and took more
  // (its replies waited for the handlers' passEnded, a commit).
  bool LastPassTookMore() const { return m_bLastPassTookMore; }
  // Main thread: whether a reply is sent from the main thread when the socket
  // takes it at once. Not in a pass that serves many connections: sending
  // wakes the client's reading thread, which costs the main thread more than
  // the request did, while the wakers send side by side on other cores. But
  // at the end of a pass that took more (its replies were held for a commit):
  // the main thread would only wait for its clients' next requests, which
  // come sooner when it sends.
  bool RepliesGoStraightOut() const {
    return !m_bInPass || m_bEndingPassThatTookMore || m_passThreads.size() < kStraightReplyConnections;
  }
  // How long a pass that takes more waits for the connections of the last
  // pass (kWaitForLastPassConnections unless set).
  void SetWaitForLastPassConnections(std::chrono::microseconds wait) {
    m_nWaitForLastPassUs.store(wait.count(), std::memory_order_relaxed);
  }
  // Connection thread: takes a place for the thread to poll its socket
  // awake (kMaxAwakePollingThreads at once), given only to a thread that the
  // last pass served (or the one running now), when that pass was one as
  // kAwakePollForNextRequest tells; false when there is none.
  // GiveBackAwakePollPlace frees it.
  bool TakeAwakePollPlace(const CServerThread& thread);
  void GiveBackAwakePollPlace() { m_nAwakePolling.fetch_sub(1, std::memory_order_relaxed); }
  // Whether an awake poll pays for the thread; a poll ends when it no longer does.
  bool AwakePollPays(const CServerThread& thread) const {
    const uint64_t pass = m_nAwakePollPass.load(std::memory_order_relaxed);
    return pass != 0 && thread.m_nLastPassServed.load(std::memory_order_relaxed) >= pass;
  }
  // How long a thread polls awake (kAwakePollForNextRequest unless set), and
  // how many do now.
  std::chrono::microseconds AwakePollTime() const {
    return std::chrono::microseconds(m_nAwakePollUs.load(std::memory_order_relaxed));
  }
  void SetAwakePollTime(std::chrono::microseconds time) {
    m_nAwakePollUs.store(time.count(), std::memory_order_relaxed);
  }
  int AwakePolling() const { return m_nAwakePolling.load(std::memory_order_relaxed); }
  // Main thread: a reply was queued for the thread; it is woken at once,
  // or by a waker after the current pass when one runs (the connections
  // served in the pass first: their clients wait for a reply).
  void WakeForReplies(CServerThread* thread);
  // Calls visit for every listed thread in status "W", oldest first, with
  // the list locked for the whole walk.
  void ForEachConnected(const std::function<void(CServerThread&)>& visit);
  // Tells every listed thread "KK" and waits until every thread has ended.
  void EndAll();
  int32_t Count();

  // A connection thread has finished and its object is gone.
  void ThreadFinished();

 private:
  // Moves the ready list into the pass list.
  void TakeReadyThreads();
  // Appends the threads that became ready during the pass to the pass list;
  // false when there are none.
  bool TakeMoreReadyThreads();
  // The connections a pass has served: all, and those the last pass served too.
  struct PassCount {
    std::size_t served = 0;
    std::size_t servedLastPassToo = 0;
  };
  // Serves the pass list's threads from first on; true when one of them has
  // requests left for another pass. begun tells whether passBegun has run.
  bool ServeFrom(std::size_t first, const CRequestHandlers& handlers, bool& begun, PassCount& count);
  // While connections that the last pass served have not been served in this
  // one, waits for a thread to become ready (in all, for as long as
  // SetWaitForLastPassConnections says, counted from the pass's first wait)
  // and takes the ready ones; false when none is missing or none came.
  bool AwaitConnectionsOfLastPass(const PassCount& count,
                                  std::optional<std::chrono::steady_clock::time_point>& waitUntil);
  void ListReady(CServerThread* thread, bool& newlyListed);
  // Lists a thread again unless it is leaving; false then.
  bool ListAgain(CServerThread* thread);
  // Marks the thread as served in this pass when it is still listed and
  // connected; false when it has left or is ending meanwhile.
  bool BeginServing(CServerThread* thread);
  // Hands the threads due a wake-up to the wakers and lets the served
  // threads leave.
  void EndPass();
  void HandWakesToWaker();
  bool StartWakers();
  // A waker thread: sends the replies of the threads handed to it, or wakes
  // them, until the list ends.
  void RunWaker();
  // Under m_lock: a waker's share of the threads handed over; another waker
  // is told when some are left.
  void TakeShareOfWakes(std::vector<CServerThread*>& waking);

  std::recursive_mutex m_lock;
  std::list<CServerThread*> m_threads;           // oldest first
  std::unordered_set<CServerThread*> m_listed;  // the same threads, to look up
  std::condition_variable_any m_passEnded;
  // Under m_lock: due a wake-up at the end of the pass, those served in it
  // apart; and the wake-ups handed to the wakers that they have not taken yet.
  std::vector<CServerThread*> m_wakeDueServed;
  std::vector<CServerThread*> m_wakeDue;
  std::vector<CServerThread*> m_wakeHandedOver;
  std::condition_variable_any m_wakesHanded;
  bool m_bWakerEnding = false;  // under m_lock
  std::vector<std::thread> m_wakers;  // started by the first pass that hands them wake-ups
  // A leaf lock: no other lock is taken while it is held.
  std::mutex m_readyLock;
  std::vector<CServerThread*> m_ready;  // under m_readyLock, in the order they became ready
  std::atomic<bool> m_bAnyReady{false};  // set when a thread is listed ready, cleared when the list is taken
  // Main thread only: the threads of the current pass, those not served
  // set to nullptr; its buffer is swapped with the ready list's.
  std::vector<CServerThread*> m_passThreads;
  bool m_bInPass = false;  // main thread only
  bool m_bEndingPassThatTookMore = false;  // main thread only: within passEnded
  bool m_bLastPassTookMore = false;        // main thread only
  std::atomic<int64_t> m_nWaitForLastPassUs{kWaitForLastPassConnections.count()};
  // Written by the main thread at each pass's end: the pass's number when it
  // took more and served no more connections than may poll awake, else 0.
  std::atomic<uint64_t> m_nAwakePollPass{0};
  std::atomic<int> m_nAwakePolling{0};
  std::atomic<int64_t> m_nAwakePollUs{kAwakePollForNextRequest.count()};
  uint64_t m_nPassNumber = 0;        // main thread only
  std::size_t m_nServedLastPass = 0;  // main thread only: the connections the last pass served
  bool m_bPassServing = false;  // under m_lock: the current pass has served a thread and not ended
  std::mutex m_runningLock;
  std::condition_variable m_allEnded;
  int32_t m_nRunning = 0;
};
