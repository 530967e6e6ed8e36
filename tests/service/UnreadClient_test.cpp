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

  // The writer's save of a customer of its own, answered after its change
  // messages have been queued to the other clients: the answer's dest.
  static std::string Write(CNetClient& writer, int number, int write) {
    const std::string code = "W" + std::to_string(number) + "-" + std::to_string(write % 500);
    if (!writer.SendMessage(testnet::Request("W1", WideCustomer(code)))) return "not sent";
    std::optional<CMsgPacket> answer;
    while ((answer = writer.ReadMessage(true, kAnswerWaitMs)) && answer->msgcode == "TS") {
    }
    return answer ? answer->dest : "no answer";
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
  LogIn(stuck, "STUCK");
  // The socket buffers of the two ends would take some 2 MB for the client:
  // small ones leave the pile to the server, whose bound then ends the
  // connection after a few dozen writes.
  const int small = 4096;
  ASSERT_EQ(::setsockopt(stuck.Handle(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small), 0);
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
  // The writers take turns, one write at a time, so that what the connection
  // holds is read after each write's change message has been queued to it.
  int writes = 0;
  std::size_t mostUnsent = 0;
  while (std::optional<std::size_t> unsent = UnsentTo("STUCK")) {
    mostUnsent = std::max(mostUnsent, *unsent);
    ASSERT_LT(writes * changeBytes, kMostChangeBytes)
        << "the connection that never reads stays, holding " << *unsent << " bytes unsent";
    ASSERT_EQ(Write(*writers[writes % kWriters], writes % kWriters, writes), "Y") << "write " << writes;
    ++writes;
  }
  std::printf("%d writes of %zu bytes until the client that never reads was ended; it held %zu bytes unsent at most\n",
              writes, changeBytes, mostUnsent);
  EXPECT_GE(mostUnsent, kBound) << "ended before it held its bound";
  EXPECT_LT(mostUnsent, kBound + 2 * changeBytes) << "held past its bound";
  for (int i = 0; i < kWriters; ++i) EXPECT_EQ(Write(*writers[i], i, writes + i), "Y") << "writer " << i;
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
