#include "service/PassOutbox.h"

#include <algorithm>
#include <utility>

#include "net/ServerSocket.h"
#include "net/ServerThread.h"

// The queueing stamps the frame kind into the packet it is given, so it
// gets a copy of its own.
void CPassOutbox::QueueTo(CServerSocket& socket, const CMsgPacket& message) {
  CMsgPacket copy = message;
  socket.QueueMessage(copy);
}

void CPassOutbox::QueueChange(const CEncodedReply& change, const std::vector<CServerSocket*>& audience) {
  // To a few recipients the change goes out as a reply does, at once when
  // their sockets take it; to many it is only queued, so that the main
  // thread's cost stays one queueing per recipient.
  if (audience.size() < kStraightReplyConnections) {
    for (CServerSocket* socket : audience) socket->SendEncoded(change);
    return;
  }
  for (CServerSocket* socket : audience) socket->QueueEncoded(change);
}

void CPassOutbox::Deliver(const Held& message, bool setFailed) {
  if (message.kind == Kind::kChange) {
    if (!setFailed) QueueChange(message.change, message.audience);
  } else if (!setFailed) {
    QueueTo(*message.socket, message.message);
  } else if (message.kind == Kind::kWriteReply) {
    QueueTo(*message.socket, message.failure);
  }
}

void CPassOutbox::Hold(Held held) {
  if (m_nDepth > 0) m_held.push_back(std::move(held));
  else Deliver(held, false);
}

void CPassOutbox::Send(CServerSocket& socket, const CMsgPacket& message) {
  Hold({&socket, Kind::kPlain, 0, message, {}, {}, {}});
}

void CPassOutbox::SendChange(const CMsgPacket& change, int32_t set, std::vector<CServerSocket*>& audience) {
  if (audience.empty()) return;
  CMsgPacket encoded = change;
  Held held{nullptr, Kind::kChange, set, {}, {}, EncodeReply(encoded), {}};
  held.audience.swap(audience);
  Hold(std::move(held));
}

void CPassOutbox::SendWriteReply(CServerSocket& socket, const CMsgPacket& reply, int32_t set,
                                 const CMsgPacket& failure) {
  Hold({&socket, Kind::kWriteReply, set, reply, failure, {}, {}});
}

void CPassOutbox::Close(const std::vector<int32_t>& failedSets) {
  if (m_nDepth == 0 || --m_nDepth > 0) return;
  std::vector<Held> held;
  held.swap(m_held);
  for (const Held& message : held) {
    const bool failed =
        message.kind != Kind::kPlain && std::find(failedSets.begin(), failedSets.end(), message.set) != failedSets.end();
    Deliver(message, failed);
  }
}
