#pragma once
// What the service sends while the main thread serves a pass over the
// connections: replies, query answers, login answers and pushes, change
// messages and instant messages, and the parts of a connection's stream of
// replies (a login's push). They are held in the order they were made
// and go out when the pass ends, after its writes are committed
// (db/WritePass.h), so that no client hears of a write, or reads what a write
// left, before that write is durable. A set whose commit failed has its change
// messages dropped and the replies of its reads and writes replaced by their
// failures; what a login sent is answered as a failed login instead (below).
// Outside a pass every message is handed on at once. A change message is
// encoded once; to many recipients it is queued to each as shared bytes,
// never sent by the main thread itself. Messages that follow one another to
// the same connection (a write's change message and its reply, say) go out
// together, in one write when the socket takes them at once. Main thread;
// the connections of a pass stay alive until the pass has ended
// (net/ServerSocket.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "msg/MsgHeader.h"
#include "net/ServerSocket.h"

class CPassOutbox {
 public:
  // A pass begins; one begun inside an open pass is part of it.
  void Open() { ++m_nDepth; }
  // Ends the outermost pass: queues every held message to its connection in
  // order, but for those of the sets named in failedSets.
  void Close(const std::vector<int32_t>& failedSets);
  // The writes on the set held so far are lost (db/WritePass.h): the
  // replies of the set become their failures, its change messages and the
  // messages held for its commit are dropped.
  void FailHeld(int32_t set);

  void Send(CServerSocket& socket, const CMsgPacket& message);
  // A change message of a write on the account set to each connection of
  // the audience, in its order; the audience is left empty.
  void SendChange(const CMsgPacket& change, int32_t set, std::vector<CServerSocket*>& audience);
  // The reply to a request that read or wrote the account set, and what it
  // becomes when the set's commit fails.
  void SendSetReply(CServerSocket& socket, const CMsgPacket& reply, int32_t set, const CMsgPacket& failure);
  // A message that goes out only when the set's commit fails (never outside
  // a pass): with the replies held for that commit (CHeldForCommit), what a
  // request answers instead when its replies and failures differ in number.
  void SendIfCommitFails(CServerSocket& socket, const CMsgPacket& message, int32_t set);
  // At the message's place among those of the pass: committed runs when the
  // set's commit succeeds (at once outside a pass), failed when it fails.
  // Either may be empty. Every message held before it has been handed to
  // its connection by then, so that an action that ends a connection (a
  // kick) does not overtake them.
  void AfterCommit(int32_t set, std::function<void()> committed, std::function<void()> failed);
  // The stream begins on the connection once the set's commit has succeeded
  // (a login's push, once its logon is stored); it is dropped when the
  // commit fails.
  void BeginStream(CServerSocket& socket, int32_t set, std::shared_ptr<CReplyStream> stream);
  // A part of the connection's stream (CReplyStream) read on the set, handed
  // to it in the order of the pass's messages once the set's commit has
  // succeeded; the last part ends the stream. When that commit fails the
  // part is dropped, dropped runs (the stream makes the part again) and the
  // stream's next part becomes due.
  void SendStreamPart(CServerSocket& socket, std::vector<CEncodedReply> part, bool last, int32_t set,
                      std::function<void()> dropped);

  // While one is alive, every message sent to the socket through Send goes
  // out only when the set's commit succeeds and is dropped when it fails (the
  // rows that a query of the pass read there). One at a time.
  class CHeldForCommit {
   public:
    CHeldForCommit(CPassOutbox& outbox, CServerSocket& socket, int32_t set);
    ~CHeldForCommit();
    CHeldForCommit(const CHeldForCommit&) = delete;
    CHeldForCommit& operator=(const CHeldForCommit&) = delete;

   private:
    CPassOutbox& m_outbox;
  };

 private:
  // kPlain goes out whatever the commits do; kChange and kCommitted are
  // dropped when their set's commit fails, kSetReply becomes its failure,
  // kFailure goes out only then, kAction runs the action of the outcome,
  // kStreamBegin begins and kStreamPart goes out only after the commit.
  enum class Kind { kPlain, kChange, kSetReply, kCommitted, kFailure, kAction, kStreamBegin, kStreamPart };
  // Whether a message of the kind goes only with its set's commit.
  static bool FollowsCommit(Kind kind) { return kind != Kind::kPlain; }
  struct Held {
    CServerSocket* socket;  // nullptr for a change and an action
    Kind kind;
    int32_t set;
    CMsgPacket message;
    CMsgPacket failure;  // only for a set's reply
    CEncodedReply change;
    std::vector<CServerSocket*> audience;
    bool lost = false;                       // its set's writes were lost before the pass ended
    std::function<void()> committed{};       // only for an action
    std::function<void()> failed{};          // also for a stream's part
    std::shared_ptr<CReplyStream> stream{};  // only for a stream's begin
    std::vector<CEncodedReply> part{};       // only for a stream's part
    bool endsStream = false;
  };

  void Hold(Held held);
  // Hands the message on; when its set's commit failed, a change is dropped
  // and a write's reply becomes its failure.
  void Deliver(const Held& message, bool setFailed);
  void SendTo(CServerSocket& socket, const CMsgPacket& message);
  void DeliverChange(const CEncodedReply& change, const std::vector<CServerSocket*>& audience);
  // A stream's begin (dropped when its set failed) or part.
  void DeliverStream(const Held& message, bool setFailed);
  // Adds a message to those for the same connection that go out together;
  // a message to another connection sends them first.
  void AddToBatch(CServerSocket& socket, const CEncodedReply& reply);
  void SendBatch();

  int m_nDepth = 0;
  std::vector<Held> m_held;
  CServerSocket* m_pHeldForCommitSocket = nullptr;  // of the live CHeldForCommit
  int32_t m_nHeldForCommitSet = 0;
  CServerSocket* m_pBatchSocket = nullptr;
  std::vector<CEncodedReply> m_batch;
};
