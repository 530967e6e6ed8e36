#include "service/PassOutbox.h"

#include <algorithm>
#include <utility>

#include "net/ServerSocket.h"
#include "net/ServerSettings.h"

void CPassOutbox::AddToBatch(CServerSocket& socket, const CEncodedReply& reply) {
  if (m_pBatchSocket != &socket) SendBatch();
  m_pBatchSocket = &socket;
  m_batch.push_back(reply);
}

void CPassOutbox::SendBatch() {
  if (m_pBatchSocket == nullptr) return;
  m_pBatchSocket->SendEncoded(m_batch);
  m_pBatchSocket = nullptr;
  m_batch.clear();
}

// The encoding stamps the frame kind into the packet it is given, so it
// gets a copy of its own.
void CPassOutbox::SendTo(CServerSocket& socket, const CMsgPacket& message) {
  CMsgPacket copy = message;
  AddToBatch(socket, EncodeReply(copy));
}

void CPassOutbox::DeliverChange(const CEncodedReply& change, const std::vector<CServerSocket*>& audience) {
  // To a few recipients the change goes out as a reply does, at once when
  // their sockets take it; to many it is only queued, so that the main
  // thread's cost stays one queueing per recipient.
  // A connection whose client has stopped reading is ended instead.
  if (audience.size() < kStraightReplyConnections) {
    for (CServerSocket* socket : audience) {
      if (socket->TakesOthersMessages()) AddToBatch(*socket, change);
    }
    return;
  }
  SendBatch();
  for (CServerSocket* socket : audience) {
    if (socket->TakesOthersMessages()) socket->QueueEncoded(change);
  }
}

void CPassOutbox::DeliverStream(const Held& message, bool setFailed) {
  // What waits for the connection goes first: the stream comes behind it.
  SendBatch();
  CServerSocket& socket = *message.socket;
  if (message.kind == Kind::kStreamBegin) {
    if (setFailed) socket.DropAwaitedStream();
    else socket.BeginStream(message.stream);
    return;
  }
  if (setFailed) {
    // The part may hold what the rollback removed: it is made again.
    if (message.failed) message.failed();
    socket.SendStreamed({});
    return;
  }
  socket.SendStreamed(message.part);
  if (message.endsStream) socket.EndStream();
}

void CPassOutbox::Deliver(const Held& message, bool setFailed) {
  switch (message.kind) {
    case Kind::kPlain: SendTo(*message.socket, message.message); return;
    case Kind::kChange:
      if (!setFailed) DeliverChange(message.change, message.audience);
      return;
    case Kind::kSetReply: SendTo(*message.socket, setFailed ? message.failure : message.message); return;
    case Kind::kCommitted:
      if (!setFailed) SendTo(*message.socket, message.message);
      return;
    case Kind::kFailure:
      if (setFailed) SendTo(*message.socket, message.message);
      return;
    case Kind::kAction:
      if (const std::function<void()>& action = setFailed ? message.failed : message.committed) {
        // What was held before the action goes to its connection first: the
        // action may end that connection (the kick of a login).
        SendBatch();
        action();
      }
      return;
    case Kind::kStreamBegin:
    case Kind::kStreamPart: DeliverStream(message, setFailed); return;
  }
}

void CPassOutbox::Hold(Held held) {
  if (m_nDepth > 0) {
    m_held.push_back(std::move(held));
    return;
  }
  Deliver(held, false);
  SendBatch();
}

void CPassOutbox::Send(CServerSocket& socket, const CMsgPacket& message) {
  if (m_pHeldForCommitSocket == &socket) {
    Hold({&socket, Kind::kCommitted, m_nHeldForCommitSet, message, {}, {}, {}});
    return;
  }
  Hold({&socket, Kind::kPlain, 0, message, {}, {}, {}});
}

void CPassOutbox::SendChange(const CMsgPacket& change, int32_t set, std::vector<CServerSocket*>& audience) {
  if (audience.empty()) return;
  CMsgPacket encoded = change;
  Held held{nullptr, Kind::kChange, set, {}, {}, EncodeReply(encoded), {}};
  held.audience.swap(audience);
  Hold(std::move(held));
}

void CPassOutbox::SendSetReply(CServerSocket& socket, const CMsgPacket& reply, int32_t set, const CMsgPacket& failure) {
  Hold({&socket, Kind::kSetReply, set, reply, failure, {}, {}});
}

void CPassOutbox::SendIfCommitFails(CServerSocket& socket, const CMsgPacket& message, int32_t set) {
  Hold({&socket, Kind::kFailure, set, message, {}, {}, {}});
}

void CPassOutbox::AfterCommit(int32_t set, std::function<void()> committed, std::function<void()> failed) {
  Held held{nullptr, Kind::kAction, set, {}, {}, {}, {}};
  held.committed = std::move(committed);
  held.failed = std::move(failed);
  Hold(std::move(held));
}

CPassOutbox::CHeldForCommit::CHeldForCommit(CPassOutbox& outbox, CServerSocket& socket, int32_t set)
    : m_outbox(outbox) {
  m_outbox.m_pHeldForCommitSocket = &socket;
  m_outbox.m_nHeldForCommitSet = set;
}

CPassOutbox::CHeldForCommit::~CHeldForCommit() { m_outbox.m_pHeldForCommitSocket = nullptr; }

void CPassOutbox::BeginStream(CServerSocket& socket, int32_t set, std::shared_ptr<CReplyStream> stream) {
  Held held{&socket, Kind::kStreamBegin, set, {}, {}, {}, {}};
  held.stream = std::move(stream);
  socket.AwaitStream();
  Hold(std::move(held));
}

void CPassOutbox::SendStreamPart(CServerSocket& socket, std::vector<CEncodedReply> part, bool last, int32_t set,
                                 std::function<void()> dropped) {
  Held held{&socket, Kind::kStreamPart, set, {}, {}, {}, {}};
  held.part = std::move(part);
  held.endsStream = last;
  held.failed = std::move(dropped);
  Hold(std::move(held));
}

void CPassOutbox::FailHeld(int32_t set) {
  for (Held& held : m_held) {
    if (FollowsCommit(held.kind) && held.set == set) held.lost = true;
  }
}

void CPassOutbox::Close(const std::vector<int32_t>& failedSets) {
  if (m_nDepth == 0 || --m_nDepth > 0) return;
  // Emptied also when a delivery throws, so that nothing goes out twice or
  // to a connection of a pass that has ended; the list keeps its room for
  // the next pass.
  struct EmptyOnExit {
    CPassOutbox& outbox;
    ~EmptyOnExit() {
      // A stream that a delivery that threw left unbegun does not hold its
      // connection's requests.
      for (Held& held : outbox.m_held) {
        if (held.kind == Kind::kStreamBegin) held.socket->DropAwaitedStream();
      }
      outbox.m_held.clear();
      outbox.m_batch.clear();
      outbox.m_pBatchSocket = nullptr;
    }
  } empty{*this};
  for (const Held& message : m_held) {
    const bool failed = message.lost || (FollowsCommit(message.kind) && std::find(failedSets.begin(), failedSets.end(),
                                                                                  message.set) != failedSets.end());
    Deliver(message, failed);
  }
  SendBatch();
}
