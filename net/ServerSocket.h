#pragma once
// The server's side of one client connection: routes each received frame
// (message texts to its thread's request queue, file frames to the file
// transfer), holds the login data and routes each request on the main thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "net/GenSocket.h"

class CServerThread;
class CServerSocket;

// Gives the packet the frame kind of a reply (enciphered stays, anything else
// is scrambled) and encodes it.
CEncodedReply EncodeReply(CMsgPacket& packet);

// What the request handlers keep for one connection (the query service's
// result slots, say). The connection owns it and ends it with itself, and
// knows nothing else of it: the network layer never sees the services.
class CConnectionState {
 public:
  virtual ~CConnectionState() = default;
};

// What the main thread does with a received message beyond the routing of
// the connection: the login ("AD"/"LN") and the requests of a logged-in
// connection. The services install theirs into the engine before it starts;
// without them a login only opens the connection's state and requests are
// dropped. Read on the main thread.
struct CRequestHandlers {
  std::function<int(CServerSocket&, CMsgPacket&)> login;
  std::function<int(CServerSocket&, CMsgPacket&)> dispatch;
  // Main thread: around one pass over the connections that have requests. Every connection served in
  // the pass stays alive (Remove waits) until passEnded has returned.
  std::function<void()> passBegun;
  std::function<void()> passEnded;
  // Main thread, within a pass: whether the pass should serve the connections that became ready while it
  // ran before it ends (what it holds for its end, a commit, is worth sharing).
  std::function<bool()> passTakesMore;
};

class CServerSocket : public CGenSocket {
 public:
  explicit CServerSocket(CServerThread* thread);
  ~CServerSocket() override;

  // Reads once and routes every whole frame held. 0 when the read gave no
  // bytes; PeerClosed() then tells whether the connection has ended.
  int ReceiveFrames();
  bool PeerClosed() const { return m_bPeerClosed; }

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
  // takes them all at once (CServerThread::SendEncodedReplies).
  void SendEncoded(std::span<const CEncodedReply> replies);
  // Main thread: whether a message of another client's request may be
  // queued (CServerThread::TakesOthersMessages); always for a socket without
  // a thread.
  bool TakesOthersMessages();
  int OnMessage(CMsgPacket& packet) override;
  int DispatchRequest(CMsgPacket& packet);

  // The client's address, taken when the connection was accepted and fixed
  // before the connection thread starts: any thread may read it.
  const std::string& PeerAddress() const { return m_strPeerAddress; }
  void SetPeerAddress(std::string address) { m_strPeerAddress = std::move(address); }

  bool IsLoggedIn() const { return m_bLoggedIn.load(); }
  void SetLoggedIn(bool loggedIn) { m_bLoggedIn.store(loggedIn); }
  CServerThread* Thread() const { return m_pThread; }
  // Held for every write to the socket: the main thread sends replies
  // straight to it while the connection thread sends queued replies and
  // file transfer frames, and frames must never interleave.
  std::mutex& SendLock() { return m_sendLock; }

  // The state that the request handlers attached to this connection, nullptr
  // before they attach one; main thread only.
  CConnectionState* State() const { return m_pState.get(); }
  void AttachState(std::unique_ptr<CConnectionState> state) { m_pState = std::move(state); }

  // File transfer frames, on the connection thread.
  int OnFileBegin();
  int OnFileEnd();
  int OnFileData();
  int OnFileOpen();
  int OnFileClose();
  int OnFileSend();

  // Login data: written by the login on the main thread, read by the request
  // path; m_nSet selects the account set of every request.
  std::string m_strUserId;
  std::string m_strUserName;
  std::string m_strUserRight;
  std::string m_strCompCode;
  std::string m_strDepCode;
  std::string m_strUserPermit;
  std::string m_strUserLimit;
  std::string m_strCompCodeList;
  int32_t m_nListFlag = 0;
  std::string m_strSyncDay;
  std::string m_strLastLogon;
  int32_t m_nSet = 0;

 private:
  void RouteFrame();
  // The engine's handlers; nullptr for a socket without a thread.
  const CRequestHandlers* Handlers() const;
  int SendAnswer(std::string_view frame);
  // As SendAnswer, with the send lock already held.
  int SendAnswerLocked(std::string_view frame);
  void SendDownload();
  // Opens a file of the "file" folder for the name in the frame body;
  // -1 when the name is not plain or the open fails.
  int OpenTransferFile(int flags);

  std::string m_strPeerAddress;
  std::atomic<bool> m_bLoggedIn{false};
  bool m_bPeerClosed = false;
  int m_hUploadFile = -1;
  int m_hDownloadFile = -1;
  CServerThread* m_pThread;
  std::mutex m_sendLock;
  std::unique_ptr<CConnectionState> m_pState;
};

// A name that stays inside the "file" folder: not empty, no backslash, slash
// or colon character, not "." or "..".
bool IsPlainFileName(std::string_view name);
