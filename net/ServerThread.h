#pragma once
// The connection thread. Each client has a thread of its own that moves
// bytes: it cuts frames, queues the received message texts for the main
// thread and sends the replies that the main thread queues for it, under
// flow control. The pass scheduler tells the main thread which connections
// have requests to run. A reply goes straight to the socket from the main
// thread when the scheduler lets it (not in a pass over four connections or
// more, but at the end of one whose replies waited for its commit:
// CPassScheduler::RepliesGoStraightOut), nothing else waits for that
// connection and the socket takes it at once; otherwise it is queued, and
// the thread (or a reply waker at the end of the pass) sends it.
#include <poll.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/ConnectionContext.h"
#include "net/ScheduledConnection.h"
#include "net/ServerSocket.h"
#include "platform/Locking.h"

class CServerThread final : public CScheduledConnection, public CSocketOwner {
 public:
  // A thread for a connection accepted from that address, in that context;
  // status "W" from the start.
  CServerThread(const CConnectionContext& context, int connectedSocket, std::string peerAddress);
  ~CServerThread() override;
  CServerThread(const CServerThread&) = delete;
  CServerThread& operator=(const CServerThread&) = delete;

  // Runs the thread; when the connection ends the thread hands the object
  // to the thread list, which deletes it (CServerThreadList::Ended). "" when
  // it runs, else why not.
  std::string Start() override;
  // The connection thread at its end, or the acceptor for a thread that
  // could not start: the eventfds, the frame buffers, the transfer files and
  // every queued request and reply go; replies queued later are dropped.
  void ReleaseAfterEnd() override EXCLUDES(m_lock, m_socket.SendLock());

  std::string GetStatus() EXCLUDES(m_lock);
  void SetStatus(std::string status) EXCLUDES(m_lock);
  CServerSocket& Socket() override { return m_socket; }
  const CConnectionContext& Context() const override { return m_context; }
  bool IsConnected() override { return GetStatus() == "W"; }
  bool IsLoggedIn() const override { return m_socket.IsLoggedIn(); }

  // Connection thread: a received message text, read into its packet here
  // so that the main thread does not ("AnswerReturn" releases held replies
  // instead, and "AD"/"EDB" turns the window off at once).
  void QueueRequest(std::string_view text) override EXCLUDES(m_lock);
  // Main thread, inside a pass: runs up to requestsPerPass queued requests.
  // True when more wait that may run.
  bool ProcessRequests() override EXCLUDES(m_lock);
  // Main thread: queues an encoded reply for the thread to send, behind
  // what waits; never sent at once.
  void QueueEncodedReply(const CEncodedReply& reply) override EXCLUDES(m_lock);
  // Main thread: encoded replies in order; where replies go straight out
  // (above), all in one write when the socket and the window take them all
  // at once, else each sent at once when nothing waits before it and the
  // socket takes it; otherwise queued. Replies keep their order and the
  // flow-control window either way.
  void SendEncodedReplies(std::span<const CEncodedReply> replies) override;
  // Stores a command ("KK") and wakes the thread; a text of one character
  // or less only wakes it. From a "KK" on, the thread's sends wait a few
  // seconds at most for its client, also one that waits already.
  void PostCommand(std::string_view command) override EXCLUDES(m_lock);
  // A waker thread: sends the queued replies in one write when the socket,
  // the window and the send lock let it at once; else, or for the rest of a
  // frame the socket did not take, wakes the thread to send them.
  void SendQueuedRepliesOrWake() override;

  // Main thread: whether messages of other clients' requests may be queued
  // to the connection; false once it holds maxUnsentBytesForOthers unsent
  // (while a stream runs: held behind it), and the connection is then ended
  // (said once on the connection log) and its user marked off as at any
  // disconnect.
  bool TakesOthersMessages() override EXCLUDES(m_lock);
  // Main thread: while a stream of replies runs (CReplyStream), the requests
  // wait, each further reply is held behind the stream, and the stream makes
  // a part in a pass only when the last one has been handed over and fewer
  // than streamPartBelowUnsentBytes wait unsent; the bytes sent that bring
  // the connection below that list it for a pass again. At the stream's end
  // the held replies follow it.
  void StreamBegun() override EXCLUDES(m_lock);
  void StreamEnded() override EXCLUDES(m_lock);
  void SendStreamedReplies(std::span<const CEncodedReply> replies) override EXCLUDES(m_lock);

  // What waits: received requests queued for the main thread, the bytes of
  // those held behind a full queue, and the bytes of replies not yet sent.
  std::size_t QueuedRequests() EXCLUDES(m_lock);
  std::size_t HeldRequestBytes() EXCLUDES(m_lock);
  std::size_t UnsentReplyBytes() EXCLUDES(m_lock);

 private:
  void Run();
  void WaitForEvents(bool& commandPosted, bool& dataArrived, bool& peerGone);
  // Polls the events without sleeping for a while when the scheduler gives a
  // place for it and the client's last bytes came within that while after
  // the bytes before them; true when one came meanwhile.
  bool PollAwake(pollfd (&events)[2]);
  // Data arrived: notes when, and whether it came soon enough after the
  // data before it for an awake poll to have caught it.
  void NoteDataArrival();
  // Whether the socket is read: while the queue has room and no request is
  // held, or, while the replies wait for the client's "AnswerReturn", as
  // long as the held requests stay within their bound.
  bool ReadingAllowed() EXCLUDES(m_lock);
  // Holds the request text behind a full queue, or behind those held
  // before it; false when it is to be queued.
  bool HoldRequest(std::string_view text) REQUIRES(m_lock);
  // Queues the held requests, oldest first, while the queue has room.
  void QueueHeldRequests() EXCLUDES(m_lock);
  // Main thread, inside a pass: the stream's next part when it is due.
  void SendStreamPartWhenDue() EXCLUDES(m_lock);
  // Main thread: whether the stream's next part is due (none handed over is
  // awaited and few bytes wait unsent); lists the connection for a pass then.
  bool StreamPartDue() EXCLUDES(m_lock);
  void ListWhenStreamPartDue() EXCLUDES(m_lock);
  // Main thread: sends the replies at once where the socket takes them, else
  // queues them (SendEncodedReplies outside a stream).
  void SendOrQueueReplies(std::span<const CEncodedReply> replies);
  void QueueReply(const CEncodedReply& reply) EXCLUDES(m_lock);
  void HoldBehindStream(std::span<const CEncodedReply> replies) EXCLUDES(m_lock);
  bool HasRunnableRequests() EXCLUDES(m_lock);
  int PollTimeoutMs() const;
  // No whole frame has arrived by the deadline counted from the accept.
  bool FirstFrameOverdue() const;
  void OnCommand() EXCLUDES(m_lock);
  // Connection thread, for good: every queued and later reply goes out at
  // once and uncounted.
  void TurnWindowOff() EXCLUDES(m_lock);
  // Sends the queued replies that the window allows, after the rest of a
  // frame that the main thread could not send whole; windowReturned: the
  // client's "AnswerReturn" has opened the window again.
  void FlushReplies(bool windowReturned) EXCLUDES(m_lock);
  // Main thread: sends the replies at once when nothing waits before them,
  // the window allows them and they fit one write; false when they are to
  // be queued instead.
  bool SendAtOnce(std::span<const CEncodedReply> replies);
  bool SendAtOnceLocked(std::span<const CEncodedReply> replies) REQUIRES(m_socket.SendLock()) EXCLUDES(m_lock);
  // Main thread: the thread is to send queued replies.
  void WakeForReplies();
  // Takes the queued replies when they may go out in one write now (batch
  // left empty when none wait or they wait for the client's
  // "AnswerReturn"); false when they are the connection thread's to send.
  bool TakeRepliesForOneWrite(std::vector<CEncodedReply>& batch) REQUIRES(m_socket.SendLock()) EXCLUDES(m_lock);
  // Takes room in the window for count replies sent at once (always there
  // without one); false when it lacks the room.
  bool TakeWindowFor(int32_t count) REQUIRES(m_lock, m_socket.SendLock());
  // Takes the bytes sent off the unsent reply bytes and adds those begun and
  // still unsent; true when requests held back while the replies piled up
  // may run again, or while a stream runs, when its next part may be due.
  bool CountSentReplyBytes(std::size_t sent, std::size_t stillUnsent) REQUIRES(m_lock);
  void EndConnection();
  // Ended by its command "KK": the replies handed to the connection until it
  // has left the list go out before it closes, past the window, for a few
  // seconds at most.
  void EndConnectionOnKick();
  void LeaveList();
  void CloseAndLogOff();

  const CConnectionContext m_context;
  CMutex m_lock;
  std::deque<CMsgPacket> m_requests GUARDED_BY(m_lock);
  // Connection thread only: the request texts read while the queue was full
  // (or others were held), as they came, and what they count against the bound.
  std::deque<std::string> m_heldRequests;
  std::size_t m_nHeldRequestBytes GUARDED_BY(m_lock) = 0;
  // Main thread only: the requests of one pass, kept for its buffer.
  std::vector<CMsgPacket> m_takenRequests;
  std::deque<CEncodedReply> m_replies GUARDED_BY(m_lock);
  // The window: the replies sent in it, and the bytes of a frame that the
  // main thread began to send and the socket did not take.
  int32_t m_nSent GUARDED_BY(m_socket.SendLock()) = 0;
  std::string m_strUnsentTail GUARDED_BY(m_socket.SendLock());
  const int32_t m_nWindow;
  std::string m_strCommands GUARDED_BY(m_lock);
  int32_t m_nPosted GUARDED_BY(m_lock) = 0;
  std::string m_strStatus GUARDED_BY(m_lock) = "W";
  std::string m_strMode GUARDED_BY(m_lock);
  bool m_bReadingPaused GUARDED_BY(m_lock) = false;
  // A "RequestReturn" has gone out and the replies behind it wait for the
  // client's "AnswerReturn": the replies queued meanwhile wake no one.
  bool m_bAnswerReturnDue GUARDED_BY(m_lock) = false;
  bool m_bEndingUnread GUARDED_BY(m_lock) = false;  // ended for the bytes it did not take
  std::size_t m_nUnsentReplyBytes GUARDED_BY(m_lock) = 0;
  // A stream runs (written by the main thread, read by the senders under the
  // lock): the replies held behind it and their bytes; main thread only: a
  // part is made and not handed over yet.
  std::atomic<bool> m_bStreaming{false};
  std::deque<CEncodedReply> m_heldBehindStream GUARDED_BY(m_lock);
  std::size_t m_nHeldBehindStreamBytes GUARDED_BY(m_lock) = 0;
  bool m_bStreamPartAwaited = false;
  // The connection has ended and released what it held (ReleaseAfterEnd).
  bool m_bReleased GUARDED_BY(m_lock) = false;
  // eventfd: the thread's command signal. Written to and closed under m_lock
  // (PostCommand may come from any thread until the object is deleted);
  // read by the thread itself, which closes it only once it no longer waits.
  int m_hWake = -1;
  int m_nWakeError = 0;
  const int64_t m_nFirstFrameDeadlineMs;
  bool m_bEnded = false;  // connection thread only
  // Connection thread only: when data last arrived (steady clock, ns), and
  // whether it came within an awake poll's time after the data before. A
  // client whose requests take longer than that to answer sends its next
  // one after the poll has ended: polling for it would only take a core
  // that the main thread, the database server or other clients need.
  int64_t m_nLastDataNs = 0;
  bool m_bDataComesSoon = true;
  CServerSocket m_socket;
};
