// A logged-in client that never reads while others write for a minute: the
// change messages of their writes pile up for it only up to a bound, then its
// connection is ended like any other that leaves, the server's resident
// memory stays bounded, and the writers are served throughout.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/ServerThread.h"
#include "records/base/CCustomerRec.h"
#include "support/NetClient.h"
#include "support/ResidentMemory.h"
#include "support/RulesServerFixture.h"

namespace {

using row_test::Backend;
using testnet::CNetClient;
using Clock = std::chrono::steady_clock;

constexpr int kWriters = 4;
constexpr auto kWriting = std::chrono::seconds(60);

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

// What one writer saw: its writes, those not answered "Y", and its slowest answer.
struct WriterTally {
  long writes = 0;
  long failed = 0;
  Clock::duration slowest{};
};

class UnreadClient : public testnet::RulesServerFixture {
 protected:
  UnreadClient() : RulesServerFixture("unread-template.mdb") {}

  void LogIn(CNetClient& client, const std::string& user) {
    Seed(testnet::LoginUser(user));
    ASSERT_TRUE(client.Connect(m_server->Port()));
    ASSERT_TRUE(LogInAsSeeded(client, user + ".pw.1..001"));
  }

  // Writes customers of its own until stop, each answered before the next.
  static void Write(CNetClient& client, int writer, const std::atomic<bool>& stop, WriterTally& tally) {
    while (!stop.load()) {
      const Clock::time_point sent = Clock::now();
      CMsgPacket request =
          testnet::Request("W1", WideCustomer("W" + std::to_string(writer) + "-" + std::to_string(tally.writes % 500)));
      if (!client.SendMessage(request)) return;
      std::optional<CMsgPacket> answer;
      while ((answer = client.ReadMessage()) && answer->msgcode == "TS") {
      }
      ++tally.writes;
      if (!answer || answer->dest != "Y") ++tally.failed;
      tally.slowest = std::max(tally.slowest, Clock::now() - sent);
      if (!answer) return;
    }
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
  std::vector<std::unique_ptr<CNetClient>> writers;
  for (int i = 0; i < kWriters; ++i) {
    writers.push_back(std::make_unique<CNetClient>());
    LogIn(*writers.back(), "W" + std::to_string(i));
  }

  ASSERT_TRUE(testnet::ResetPeakResidentBytes());
  const std::size_t before = testnet::ResidentBytes();
  std::atomic<bool> stop{false};
  std::vector<WriterTally> tallies(kWriters);
  std::vector<std::thread> threads;
  for (int i = 0; i < kWriters; ++i) {
    threads.emplace_back([&, i] { Write(*writers[i], i, stop, tallies[i]); });
  }
  const Clock::time_point start = Clock::now();
  std::optional<Clock::duration> endedAfter;
  while (Clock::now() - start < kWriting) {
    if (!endedAfter && m_server->Threads().Count() == kWriters) endedAfter = Clock::now() - start;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  stop = true;
  for (std::thread& thread : threads) thread.join();
  const std::size_t grown = testnet::PeakGrowthSince(before);

  long writes = 0;
  for (const WriterTally& tally : tallies) {
    writes += tally.writes;
    EXPECT_EQ(tally.failed, 0);
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(tally.slowest).count(), 5000)
        << "a writer waited long for an answer";
  }
  const std::size_t changeBytes = testnet::Request("W1", WideCustomer("W0-0")).ToText().size();
  std::printf(
      "%ld writes in %lld s, %zu MB of change messages for the client that never reads; it was ended "
      "after %.1f s; resident size grew by %zu MB at most\n",
      writes, static_cast<long long>(kWriting.count()), writes * changeBytes >> 20,
      endedAfter ? std::chrono::duration<double>(*endedAfter).count() : -1.0, grown >> 20);
  ASSERT_TRUE(endedAfter.has_value()) << "the connection that never reads stays";
  EXPECT_LT(grown, kMaxUnsentBytesForOthers + (32u << 20)) << grown / (1 << 20) << " MB";
  EXPECT_NE(LogViewText().find("STUCK    离线"), std::string::npos) << "its user goes off as at any disconnect";
  EXPECT_TRUE(stuck.WaitForClose());
}

INSTANTIATE_TEST_SUITE_P(Backends, UnreadClient, testing::Values(Backend::SqliteFile), row_test::BackendName);

}  // namespace
