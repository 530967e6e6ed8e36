#pragma once
// The server's side of one client connection: routes each received frame
// (message texts to its thread's request queue, file frames to the file
// transfer) and routes each request on the main thread. What the services
// keep of the connection, its login included, is their attachment.
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "net/ConnectionContext.h"
#include "net/GenSocket.h"
#include "net/RequestHandlers.h"
#include "platform/Locking.h"

// Gives the packet the frame kind of a reply (enciphered stays, anything else
// is scrambled) and encodes it.
CEncodedReply EncodeReply(CMsgPacket& packet);

// The connection's name and the set it logs off in when it ends.
struct CLoggedOffUser {
  std::string name;
  int32_t set = 0;
};

// What the request handlers keep for one connection (the login, the query
// service's result slots, say). The connection owns it and ends it with
// itself, and knows of it only what the services tell through it: the
// network layer never sees the services.
class CConnectionState {
 public:
  virtual ~CConnectionState() = default;
  // The name and account set that the main loop marks logged off when the
  // connection ends (set 0 when none). Read by the connection thread once it
  // has left the thread list: no pass serves the connection or changes its
  // login then.
  virtual CLoggedOffUser LoggedOffUser() const { return {}; }
};

class CServerSocket;

// Replies that the main thread makes a part at a time as the connection sends
// those before them (a login's push), so that the connection holds only a
// part of them unsent however many there are. While a stream runs the
// connection's requests wait, and every other message to it waits behind the
// stream until it has ended.
class CReplyStream {
 public:
  virtual ~CReplyStream() = default;
  // Main thread, inside a pass: makes the next part and hands it to the
  // socket (CServerSocket::SendStreamed), at once or when the pass ends, as
  // one call, empty or not; after the last part it ends the stream
  // (CServerSocket::EndStream).
  virtual void SendNextPart(CServerSocket& socket) = 0;
};

// The connection thread that owns a socket, as the socket sees it: where its
// requests go and its replies come from.
class CSocketOwner {
 public:
  virtual const CConnectionContext& Context() const = 0;
  // Connection thread: a received message text for the main thread.
  virtual void QueueRequest(std::string_view text) = 0;
  // Main thread: replies sent at once when the socket takes them, else queued.
  virtual void SendEncodedReplies(std::span<const CEncodedReply> replies) = 0;
  // Main thread: a reply queued, never sent at once.
  virtual void QueueEncodedReply(const CEncodedReply& reply) = 0;
  // Stores a command ("KK" ends the connection) and wakes the thread.
  virtual void PostCommand(std::string_view command) = 0;
  // Main thread: whether a message of another client's request may be queued.
  virtual bool TakesOthersMessages() = 0;
  // Main thread: a stream of replies (CReplyStream) has begun, or has ended.
  virtual void StreamBegun() {}
  virtual void StreamEnded() {}
  // Main thread: a part of the running stream, sent as replies are sent
  // outside a stream.
  virtual void SendStreamedReplies(std::span<const CEncodedReply> replies) { SendEncodedReplies(replies); }

 protected:
  ~CSocketOwner() = default;
};

class CServerSocket : public CGenSocket {
 public:
  // The owner is nullptr for a socket without a thread (tests).
  explicit CServerSocket(CSocketOwner* owner);
  ~CServerSocket() override;

  // Reads once and routes every whole frame held. 0 when the read gave no
  // bytes; PeerClosed() then tells whether the connection has ended.
  int ReceiveFrames();
  bool PeerClosed() const { return m_bPeerClosed; }
  // Whether a whole frame of any kind has been received; connection thread.
  bool FrameArrived() const { return m_bFrameArrived; }

  int OnLogin(CMsgPacket& packet) override;
  int QueueMessage(CMsgPacket& packet) override;
  // Main thread: queues an encoded reply behind what waits for the
  // connection; it is never sent at once, so the main thread makes no
  // system call for it.
  virtual void QueueEncoded(const CEncodedReply& reply);
  // Main thread: sends an encoded reply at once when nothing waits before it
  // and the socket takes it without waiting, and queues it otherwise.
  void SendEncoded(const CEncodedReply& reply);
  // Main thread: encoded replies in order, in one write when the socket
  // takes them all at once.
  void SendEncoded(std::span<const CEncodedReply> replies);
  // Main thread: whether a message of another client's request may be
  // queued (CServerThread::TakesOthersMessages); always for a socket without
  // a thread.
  bool TakesOthersMessages();
  int OnMessage(CMsgPacket& packet) override;
  int DispatchRequest(CMsgPacket& packet);

  // Main thread: the stream's parts go out as the connection takes what
  // came before them (CReplyStream); one stream at a time.
  void BeginStream(std::shared_ptr<CReplyStream> stream);
  bool Streaming() const { return m_pStream != nullptr; }
  // Main thread: a request has made a stream that begins when its pass's
  // commit succeeds (a login's push): the connection's later requests wait
  // for its end, or for the drop of the awaited stream when that commit
  // fails, which lets them run.
  void AwaitStream() { m_bStreamAwaited = true; }
  void DropAwaitedStream();
  // Whether a stream runs or is awaited: the connection's requests wait.
  bool StreamAhead() const { return m_bStreamAwaited || m_pStream != nullptr; }
  // Main thread, inside a pass: the stream makes its next part.
  void SendNextStreamPart();
  // Main thread: a part of the stream; the stream's end, after which the
  // messages held behind it follow.
  void SendStreamed(std::span<const CEncodedReply> replies);
  void EndStream();

  // The client's address, taken when the connection was accepted and fixed
  // before the connection thread starts: any thread may read it.
  const std::string& PeerAddress() const { return m_strPeerAddress; }
  void SetPeerAddress(std::string address) { m_strPeerAddress = std::move(address); }

  bool IsLoggedIn() const { return m_bLoggedIn.load(); }
  void SetLoggedIn(bool loggedIn) { m_bLoggedIn.store(loggedIn); }
  CSocketOwner* Owner() const { return m_pOwner; }
  // Main thread: ends the connection (its thread closes it).
  void Kick();
  // The connection's thread, once it has left the thread list: closes the
  // socket after any send of another thread that holds the send lock.
  void CloseConnection() EXCLUDES(m_sendLock);
  // The connection's thread (or the acceptor, for a thread that could not
  // start), once the socket is closed: closes the transfer files (its own)
  // and frees the frame buffers and the send wake under the send lock, so
  // that a send of the main thread, which may still name the connection
  // until its event ends, finds them gone and sends nothing.
  void ReleaseAfterClose() EXCLUDES(m_sendLock);
  // Held for every write to the socket: the main thread sends replies
  // straight to it while the connection thread sends queued replies and
  // file transfer frames, and frames must never interleave.
  CMutex& SendLock() RETURN_CAPABILITY(m_sendLock) { return m_sendLock; }

  // The state that the request handlers attached to this connection, nullptr
  // before they attach one; main thread only.
  CConnectionState* State() const { return m_pState.get(); }
  // The state of that type, attached at the first call; main thread only.
  // The handlers attach states of one type only.
  template <typename State>
  State& AttachedState() {
    if (!m_pState) m_pState = std::make_unique<State>();
    return static_cast<State&>(*m_pState);
  }
  // What the attached state tells of the user logged off when the
  // connection ends (none, set 0, without a state).
  CLoggedOffUser LoggedOffUser() const { return m_pState ? m_pState->LoggedOffUser() : CLoggedOffUser{}; }

  // File transfer frames, on the connection thread.
  int OnFileBegin();
  int OnFileEnd();
  int OnFileData();
  int OnFileOpen();
  int OnFileClose();
  int OnFileSend();

 private:
  void RouteFrame();
  // The engine's handlers; nullptr for a socket without a thread.
  const CRequestHandlers* Handlers() const;
  int SendAnswer(std::string_view frame);
  // As SendAnswer, with the send lock already held.
  int SendAnswerLocked(std::string_view frame) REQUIRES(m_sendLock);
  void SendDownload() REQUIRES(m_sendLock);
  // Opens a file of the "file" folder for the name in the frame body;
  // -1 when the name is not plain or the open fails.
  int OpenTransferFile(int flags);

  std::string m_strPeerAddress;
  std::atomic<bool> m_bLoggedIn{false};
  bool m_bPeerClosed = false;
  bool m_bFrameArrived = false;
  int m_hUploadFile = -1;
  int m_hDownloadFile = -1;
  CSocketOwner* m_pOwner;
  CMutex m_sendLock;
  std::unique_ptr<CConnectionState> m_pState;
  std::shared_ptr<CReplyStream> m_pStream;  // main thread only
  bool m_bStreamAwaited = false;            // main thread only
};

// A name that stays inside the "file" folder: not empty, no backslash, slash
// or colon character, not "." or "..".
bool IsPlainFileName(std::string_view name);
