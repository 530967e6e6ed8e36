// A logged-in client that never reads while others write: the change messages
// of their writes pile up for it only up to a bound, then its connection is
// ended like any other that leaves, the server's memory stays bounded, and
// the writers are served throughout. The test sets a small bound and writes
// until the connection is ended, so that it needs a few dozen writes however
// slowly the disk takes their commits.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/ServerThread.h"
#include "records/base/CCustomerRec.h"
#include "support/NetClient.h"
#include "support/ResidentMemory.h"
#include "support/RulesServerFixture.h"

namespace {

using row_test::Backend;
using testnet::CNetClient;

constexpr int kWriters = 4;
constexpr std::size_t kBound = 64u << 10;
// Past this many bytes of change messages for it, the connection that never
// reads should long have been ended: its bound and far more than the small
// socket buffers that the test gives both ends hold. A failure ceiling, never
// reached when it passes.
constexpr std::size_t kMostChangeBytes = kBound + (1u << 20);
// The ceiling of a wait for the server (a write's commit on a loaded disk,
// the close): a failure, never a pace that the test asks for.
constexpr int kAnswerWaitMs = 120000;

// A customer of company "001" (whose clients receive it) with every text as
// wide as its column: about 2 KB per change message.
CCustomerRec WideCustomer(const std::string& code) {
  CCustomerRec customer;
  for (const RecordColumn& c : CCustomerRec::Layout().Columns()) {
    if (!std::holds_alternative<std::string CMsgHeader::*>(c.member) || c.column->width <= 0) continue;
    record_ops::TextOf(customer, c) = std::string(static_cast<std::size_t>(c.column->width), 'x');
  }
  customer.CusCode = code;
  customer.CompCode = "001";
  return customer;
}

class UnreadClient : public testnet::RulesServerFixture {
 protected:
  UnreadClient() : RulesServerFixture("unread-template.mdb") { m_maxUnsentBytesForOthers = kBound; }

  void LogIn(CNetClient& client, const std::string& user) {
    Seed(testnet::LoginUser(user));
    ASSERT_TRUE(client.Connect(m_server->Port()));
    ASSERT_TRUE(LogInAsSeeded(client, user + ".pw.1..001"));
  }

  // A save of a customer of its own by each writer at once, each answered
  // after its change messages have been queued to the other clients: the
  // answers' dests.
  static std::vector<std::string> WriteRound(std::vector<std::unique_ptr<CNetClient>>& writers, int round) {
    for (std::size_t i = 0; i < writers.size(); ++i) {
      const std::string code = "W" + std::to_string(i) + "-" + std::to_string(round % 500);
      writers[i]->SendMessage(testnet::Request("W1", WideCustomer(code)));
    }
    std::vector<std::string> dests;
    for (std::unique_ptr<CNetClient>& writer : writers) {
      std::optional<CMsgPacket> answer;
      while ((answer = writer->ReadMessage(true, kAnswerWaitMs)) && answer->msgcode == "TS") {
      }
      dests.push_back(answer ? answer->dest : "no answer");
    }
    return dests;
  }

  // What the user's connection holds unsent, read on the main thread between
  // two passes; nullopt once the connection has left.
  std::optional<std::size_t> UnsentTo(const std::string& userId) {
    std::optional<std::size_t> unsent;
    m_server->OnMainThread([&] { unsent = testnet::UnsentReplyBytesOf(m_server->Threads(), userId); });
    return unsent;
  }

  std::string LogViewText() {
    std::string text;
    m_server->OnMainThread([&] { text = m_server->MainLoop().LogView().Text(); });
    return text;
  }
};

TEST_P(UnreadClient, IsEndedAtTheBoundOfItsUnsentBytesWhileTheWritersAreServed) {
  if (!testnet::ResidentSizeTellsWhatIsHeld()) GTEST_SKIP() << "the resident size says little under a sanitizer";
  m_client.Close();  // the fixture's client does not read either
  ASSERT_TRUE(testnet::WaitUntil([this] { return m_server->Threads().Count() == 0; }));
  CNetClient stuck;
  // The socket buffers of the two ends would take some 2 MB for the client:
  // small ones leave the pile to the server, whose bound then ends the
  // connection after a few dozen writes.
  const int small = 4096;
  stuck.SetReceiveBuffer(small);
  LogIn(stuck, "STUCK");
  ASSERT_TRUE(testnet::VisitConnectionOf(m_server->Threads(), "STUCK", [&](CServerThread& thread) {
    ASSERT_EQ(::setsockopt(thread.Socket().Handle(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small), 0);
  }));
  std::vector<std::unique_ptr<CNetClient>> writers;
  for (int i = 0; i < kWriters; ++i) {
    writers.push_back(std::make_unique<CNetClient>());
    LogIn(*writers.back(), "W" + std::to_string(i));
  }

  ASSERT_TRUE(testnet::ResetPeakResidentBytes());
  const std::size_t before = testnet::ResidentBytes();
  const std::size_t changeBytes = testnet::Request("W1", WideCustomer("W0-0")).ToText().size();
  const std::vector<std::string> answered(kWriters, "Y");
  // The writers write in rounds, so that what the connection holds is read
  // between rounds, when every change message of the last round has been
  // queued to it and none of the next: a round adds at most one message of
  // each writer.
  // Once it holds its bound, the next message to it ends it: a few rounds
  // more give that message every chance to come, and then the writers stop,
  // so that the connection's leaving is awaited, never raced by the writes.
  constexpr int kRoundsPastTheBound = 3;
  int rounds = 0;
  int roundsPastTheBound = 0;
  std::size_t mostUnsent = 0;
  while (std::optional<std::size_t> unsent = UnsentTo("STUCK")) {
    mostUnsent = std::max(mostUnsent, *unsent);
    ASSERT_LT(rounds * kWriters * changeBytes, kMostChangeBytes)
        << "the connection that never reads stays, holding " << *unsent << " bytes unsent";
    if (*unsent >= kBound && roundsPastTheBound++ == kRoundsPastTheBound) break;
    ASSERT_EQ(WriteRound(writers, rounds), answered) << "round " << rounds;
    ++rounds;
  }
  ASSERT_TRUE(testnet::WaitUntil([&] { return !UnsentTo("STUCK"); }))
      << "the connection that never reads stays past its bound";
  std::printf("%d writes of %zu bytes until the client that never reads was ended; it held %zu bytes unsent at most\n",
              rounds * kWriters, changeBytes, mostUnsent);
  const std::size_t aRound = kWriters * changeBytes;
  EXPECT_GE(mostUnsent + aRound, kBound) << "ended a round or more before it held its bound";
  EXPECT_LT(mostUnsent, kBound + aRound + changeBytes) << "held past its bound";
  EXPECT_EQ(WriteRound(writers, rounds), answered) << "after the end";
  const std::size_t grown = testnet::PeakGrowthSince(before);
  EXPECT_LT(grown, kBound + (32u << 20)) << grown / (1 << 20) << " MB";
  // Room for what the server's end still sends before its close, which
  // the tiny window would let through only at the pace of its probes.
  const int roomy = 1 << 20;
  ::setsockopt(stuck.Handle(), SOL_SOCKET, SO_RCVBUF, &roomy, sizeof roomy);
  EXPECT_TRUE(stuck.WaitForClose(kAnswerWaitMs));
  ASSERT_TRUE(testnet::WaitUntil([&] { return LogViewText().find("STUCK    离线") != std::string::npos; }))
      << "its user goes off as at any disconnect";
}

INSTANTIATE_TEST_SUITE_P(Backends, UnreadClient, testing::Values(Backend::SqliteFile), row_test::BackendName);

}  // namespace
