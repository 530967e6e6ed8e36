// The messages that a pass holds until its end: a set's writes lost before
// the end (their saves failed after their requests ended) are answered by
// their failures and announce nothing, while the set's later writes and the
// other sets' go out as made.
#include "service/PassOutbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A connection thread that keeps what the main thread hands it.
class CRecordingOwner final : public CSocketOwner {
 public:
  const CConnectionContext& Context() const override { std::abort(); }
  void QueueRequest(std::string_view) override {}
  void SendEncodedReplies(std::span<const CEncodedReply> replies) override {
    for (const CEncodedReply& reply : replies) texts.push_back(*reply.text);
  }
  void QueueEncodedReply(const CEncodedReply& reply) override { texts.push_back(*reply.text); }
  void SetMode(std::string) override {}
  void PostCommand(std::string_view) override {}
  bool TakesOthersMessages() override { return true; }

  std::vector<std::string> texts;
};

CMsgPacket Message(const char* code, const char* dest) {
  CMsgPacket packet;
  packet.msgcode = code;
  packet.dest = dest;
  return packet;
}

std::string Encoded(CMsgPacket packet) { return *EncodeReply(packet).text; }

TEST(PassOutbox, WritesLostBeforeThePassEndsAreAnsweredByTheirFailures) {
  CRecordingOwner owner;
  CServerSocket socket(&owner);
  CPassOutbox outbox;
  const CMsgPacket yes = Message("W2", "Y"), no = Message("W2", "N"), change = Message("TS", "C");
  const CMsgPacket read = Message("R2", "Y"), otherSet = Message("W2", "Y2");
  outbox.Open();
  std::vector<CServerSocket*> audience{&socket};
  outbox.SendChange(change, 1, audience);
  outbox.SendSetReply(socket, yes, 1, no);
  outbox.Send(socket, read);
  outbox.SendSetReply(socket, otherSet, 2, no);
  outbox.FailHeld(1);
  audience = {&socket};
  outbox.SendChange(change, 1, audience);
  outbox.SendSetReply(socket, yes, 1, no);
  EXPECT_TRUE(owner.texts.empty()) << "nothing before the pass ends";
  outbox.Close({});
  EXPECT_EQ(owner.texts,
            (std::vector<std::string>{Encoded(no), Encoded(read), Encoded(otherSet), Encoded(change), Encoded(yes)}));
}

}  // namespace
