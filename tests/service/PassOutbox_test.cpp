// The messages that a pass holds until its end: a set's writes lost before
// the end (their saves failed after their requests ended) are answered by
// their failures and announce nothing, while the set's later writes and the
// other sets' go out as made; what a login holds for its set's commit goes
// out whole or is answered by its failure alone; a stream of replies begins
// only after its set's commit, and its parts go in the pass's order.
#include "service/PassOutbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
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
  void PostCommand(std::string_view) override {}
  bool TakesOthersMessages() override { return true; }
  void StreamBegun() override { texts.push_back("<begun>"); }
  void StreamEnded() override { texts.push_back("<ended>"); }
  void SendStreamedReplies(std::span<const CEncodedReply> replies) override {
    texts.push_back("<part>");
    SendEncodedReplies(replies);
  }

  std::vector<std::string> texts;
};

class CIdleStream final : public CReplyStream {
 public:
  void SendNextPart(CServerSocket&) override {}
};

CMsgPacket Message(const char* code, const char* dest) {
  CMsgPacket packet;
  packet.msgcode = code;
  packet.dest = dest;
  return packet;
}

CEncodedReply Encoding(CMsgPacket packet) { return EncodeReply(packet); }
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

// A login's answer, its push that begins only after the commit and the
// actions of either outcome, among messages that go out whatever the commit
// does.
TEST(PassOutbox, WhatALoginHoldsForItsCommitGoesOutWholeOrAsItsFailureAlone) {
  struct Case {
    const char* name;
    std::vector<int32_t> failedSets;
    bool lostBeforeTheEnd;
    bool inPass;
    bool failed;
  } cases[] = {{"committed", {2}, false, true, false},
               {"commit failed", {1}, false, true, true},
               {"writes lost", {}, true, true, true},
               {"outside a pass", {}, false, false, false}};
  for (const Case& c : cases) {
    CRecordingOwner owner, otherOwner;
    CServerSocket socket(&owner), other(&otherOwner);
    CPassOutbox outbox;
    const CMsgPacket yes = Message("LN", "Y"), no = Message("LN", "N"), plain = Message("R2", "Y");
    std::vector<std::string> ran;
    if (c.inPass) outbox.Open();
    outbox.SendSetReply(socket, yes, 1, no);
    outbox.AfterCommit(
        1, [&] { ran.push_back("committed"); }, [&] { ran.push_back("failed"); });
    outbox.BeginStream(socket, 1, std::make_shared<CIdleStream>());
    outbox.Send(other, plain);  // another connection's message is not the login's
    outbox.Send(socket, plain);
    if (c.lostBeforeTheEnd) outbox.FailHeld(1);
    if (c.inPass) outbox.Close(c.failedSets);
    const std::vector<std::string> expected = c.failed
                                                  ? std::vector<std::string>{Encoded(no), "<ended>", Encoded(plain)}
                                                  : std::vector<std::string>{Encoded(yes), "<begun>", Encoded(plain)};
    EXPECT_EQ(owner.texts, expected) << c.name;
    EXPECT_EQ(socket.Streaming(), !c.failed) << c.name;
    EXPECT_EQ(ran, std::vector<std::string>{c.failed ? "failed" : "committed"}) << c.name;
    EXPECT_EQ(otherOwner.texts, std::vector<std::string>{Encoded(plain)}) << c.name;
  }
}

// An action of the pass (a kick, say) finds every message held before it
// handed to its connection, and none held after it, in and outside a pass.
TEST(PassOutbox, AnActionRunsAfterTheMessagesHeldBeforeItAreHandedOver) {
  for (bool inPass : {true, false}) {
    CRecordingOwner owner;
    CServerSocket socket(&owner);
    CPassOutbox outbox;
    const CMsgPacket answer = Message("LN", "Y"), end = Message("LN", "END"), after = Message("R2", "Y");
    std::vector<std::string> handedAtTheAction;
    if (inPass) outbox.Open();
    outbox.SendSetReply(socket, answer, 1, Message("LN", "N"));
    outbox.Send(socket, end);
    outbox.AfterCommit(1, [&] { handedAtTheAction = owner.texts; }, {});
    outbox.Send(socket, after);
    if (inPass) outbox.Close({});
    EXPECT_EQ(handedAtTheAction, (std::vector<std::string>{Encoded(answer), Encoded(end)})) << inPass;
    EXPECT_EQ(owner.texts, (std::vector<std::string>{Encoded(answer), Encoded(end), Encoded(after)})) << inPass;
  }
}

TEST(PassOutbox, AStreamBeginsOnlyAfterItsSetsCommitAndItsPartsFollowThePassOrder) {
  CRecordingOwner failedOwner, owner;
  CServerSocket failedSocket(&failedOwner), socket(&owner);
  CPassOutbox outbox;
  const CMsgPacket answer = Message("LN", "Y"), row1 = Message("TS", "1"), row2 = Message("TS", "2");
  outbox.Open();
  for (auto [client, set] : {std::pair{&failedSocket, 1}, std::pair{&socket, 2}}) {
    outbox.Send(*client, answer);
    outbox.BeginStream(*client, set, std::make_shared<CIdleStream>());
  }
  EXPECT_FALSE(socket.Streaming()) << "not before the pass ends";
  outbox.Close({1});
  EXPECT_FALSE(failedSocket.Streaming());
  // The requests that waited for the dropped stream may run.
  EXPECT_EQ(failedOwner.texts, (std::vector<std::string>{Encoded(answer), "<ended>"}));
  ASSERT_TRUE(socket.Streaming());

  // A part read in a pass whose commit fails on its set may hold what the
  // rollback removed: it is dropped, the stream makes it again, and an
  // empty part hands the turn back; a part of a pass that committed goes.
  int dropped = 0;
  auto drop = [&] { ++dropped; };
  outbox.Open();
  outbox.SendStreamPart(socket, {Encoding(row1)}, false, 2, drop);
  outbox.Close({2});
  EXPECT_EQ(dropped, 1);
  outbox.Open();
  outbox.SendStreamPart(socket, {Encoding(row1)}, false, 2, drop);
  outbox.Send(socket, answer);
  outbox.SendStreamPart(socket, {Encoding(row2)}, true, 2, drop);
  outbox.Close({1});
  EXPECT_EQ(dropped, 1);
  EXPECT_FALSE(socket.Streaming());
  EXPECT_EQ(owner.texts, (std::vector<std::string>{Encoded(answer), "<begun>", "<part>", "<part>", Encoded(row1),
                                                   Encoded(answer), "<part>", Encoded(row2), "<ended>"}));
}

TEST(PassOutbox, AStreamDroppedWithItsCommitLetsTheWaitingRequestsRun) {
  CRecordingOwner owner;
  CServerSocket socket(&owner);
  CPassOutbox outbox;
  outbox.Open();
  outbox.BeginStream(socket, 1, std::make_shared<CIdleStream>());
  EXPECT_TRUE(socket.StreamAhead()) << "the requests after the login wait";
  outbox.Close({1});
  EXPECT_FALSE(socket.StreamAhead());
  EXPECT_EQ(owner.texts, std::vector<std::string>{"<ended>"});
}

}  // namespace
