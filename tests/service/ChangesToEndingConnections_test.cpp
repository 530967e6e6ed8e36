// Sanitizer runs: address thread
// Change messages for connections that are ending at that moment. Round after
// round five clients log in, one of them writes rows that the others hear of,
// and then all five close one after another in a drawn order: each close of a
// logged-in user makes the main thread save that user's row as logged off and
// announce it to the connections still listed, while the threads of the later
// closes are ending theirs. A change message sent to a connection that its
// thread has freed meanwhile stops the run under either sanitizer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "db/AccountSetDb.h"
#include "db/AccountSets.h"
#include "db/ChangeNotice.h"
#include "db/RowTestUtil.h"
#include "msg/TextHelpers.h"
#include "records/base/CVendorRec.h"
#include "records/sales/CSaleOrderRec.h"
#include "records/system/CUserInfoRec.h"
#include "support/LoginRows.h"
#include "support/NetClient.h"
#include "support/TestPackets.h"
#include "support/TestServer.h"

namespace {

using testnet::CNetClient;

// Enough rounds for the closes to meet the announcements of the others'
// logoffs in many interleavings, few enough for a sanitizer run on two cores:
// a round's five logins, each with its push, take most of its time.
constexpr int kRounds = 100;
constexpr unsigned kSeed = 82;

// The users of sets 1 and 3, password "pw" each.
struct SeededUser {
  const char* userid;
  const char* CompCode;
  const char* userright;
};
constexpr SeededUser kUsers[] = {
    {"u01", "001", "二级"},
    {"u04", "001", "二级"},
    {"u02", "002", "二级"},
    {"u09", "001", "一级"},  // first level: hears of the base rows of every company
};

// The connections of a round: the login of each, and how many change
// messages the writes of the first one bring it (the Vendor rows of its
// company and of the shared company "000"; a SaleOrder row reaches nobody).
struct RoundConnection {
  const char* login;
  std::size_t changes;
};
constexpr RoundConnection kConnections[] = {
    {"u01.pw.1..001", 2},  // the writer
    {"u04.pw.1..001", 2},  // of the writer's company
    {"u02.pw.1..002", 2},  // of another company
    {"u09.pw.1..001", 3},  // of the first level
    {"u01.pw.3..001", 0},  // the writer's user in another set
};
constexpr std::size_t kConnectionCount = std::size(kConnections);

CVendorRec Vendor(const char* company) {
  CVendorRec vendor;
  vendor.VenCode = "V1";
  vendor.CompCode = company;
  vendor.VenName = "vendor";
  return vendor;
}

// The writer's requests, the same rows each round: the pushes of the later
// rounds' logins stay as small as the first's.
std::vector<CMsgPacket> RoundWrites() {
  CSaleOrderRec order;
  order.SOCode = "SO1";
  order.CompCode = "001";
  std::vector<CMsgPacket> writes{test_packets::Request("W1", order)};
  for (const char* company : {"001", "002", "000"}) writes.push_back(test_packets::Request("W1", Vendor(company)));
  return writes;
}

class ChangesToEndingConnections : public testing::Test {
 protected:
  void SetUp() override {
    for (int set : {1, 3}) {
      CAccountSetDb& db = m_sets.Connection(set);
      row_test::OpenNewSetFile(db, OdbcTestEnv::Get().Dir() + "/ending-set" + std::to_string(set) + ".db");
      // The commits need not reach the disk: the rounds keep the pace of the
      // processors, whatever else loads the disk.
      db.ExecuteDao("PRAGMA synchronous=OFF");
      for (const SeededUser& seed : kUsers) {
        CUserInfoRec user = testnet::LoginUser(seed.userid);
        user.CompCode = seed.CompCode;
        user.userright = seed.userright;
        db.SaveUserInfo(user);
      }
      testnet::MarkInitialised(db);
    }
    testnet::TestServerOptions options;
    options.accountSets = [this](int32_t set) { return m_sets.Open(set); };
    options.changeNotices = &m_changeNotices;
    options.serviceSettings.webFlag = "N";
    options.serviceSettings.dataCount = 3;
    options.messageBlock = 3;
    // The server's own logoff: the row of a user of company "001" saved as
    // logged off and its change announced to the clients that it reaches,
    // unless another connection still serves the user; the logout line
    // either way, which the test counts.
    options.marksUsersOffline = true;
    options.logFileWriter = [this](std::string_view entry) {
      if (entry.find("    离线") != std::string_view::npos) ++m_nLogoffs;
    };
    m_server.emplace(std::move(options));
  }

  void TearDown() override {
    m_server.reset();
    for (int set : {1, 3}) m_sets.Connection(set).Close();
  }

  // One round: the logins in their order, the writes, each answered after
  // its change messages, every client's messages read up to a mark, and the
  // closes in a drawn order, each followed by a drawn pause of up to a
  // millisecond (about what the main thread takes to save and announce a
  // logoff), so that the later closes meet the handling of the earlier ones
  // at ever different moments.
  void Round(std::mt19937& random) {
    std::array<CNetClient, kConnectionCount> clients;
    for (std::size_t i = 0; i < kConnectionCount; ++i) {
      ASSERT_TRUE(clients[i].Connect(m_server->Port()));
      ASSERT_TRUE(testnet::LogInAsSeeded(clients[i], kConnections[i].login)) << kConnections[i].login;
    }
    // The change messages of the logons that came after each login.
    for (CNetClient& client : clients) testnet::MessagesBeforeMark(client);

    CNetClient& writer = clients[0];
    for (const CMsgPacket& write : RoundWrites()) {
      ASSERT_TRUE(writer.SendMessage(write));
      std::optional<CMsgPacket> answer;
      while ((answer = writer.ReadMessage()) && answer->msgcode == "TS") {
      }
      ASSERT_TRUE(answer) << "the write of table " << write.msgtype << " is not answered";
      EXPECT_EQ(answer->msgcode, "W2");
      EXPECT_EQ(answer->dest, "Y") << "the write of table " << write.msgtype;
    }
    for (std::size_t i = 1; i < kConnectionCount; ++i) {
      EXPECT_EQ(testnet::MessagesBeforeMark(clients[i]).size(), kConnections[i].changes) << kConnections[i].login;
    }

    std::array<std::size_t, kConnectionCount> closeOrder;
    std::iota(closeOrder.begin(), closeOrder.end(), 0);
    std::shuffle(closeOrder.begin(), closeOrder.end(), random);
    std::uniform_int_distribution<int> pauseUs(0, 1000);
    for (std::size_t i : closeOrder) {
      clients[i].Close();
      std::this_thread::sleep_for(std::chrono::microseconds(pauseUs(random)));
    }
  }

  CChangeNotices m_changeNotices;
  CAccountSets m_sets{&m_changeNotices};
  std::optional<testnet::CTestServer> m_server;
  std::atomic<int> m_nLogoffs{0};  // the logout lines written (main thread) so far
};

TEST_F(ChangesToEndingConnections, RoundsOfLoginsWritesAndClosesInARandomOrderLeaveTheServerServing) {
  std::mt19937 random(kSeed);
  SCOPED_TRACE("seed " + std::to_string(kSeed));
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Round(random);
    // Every close recorded its logoff, whose announcement has gone out, and
    // no connection is left that the next round's messages could reach.
    const int logoffs = static_cast<int>(kConnectionCount) * (round + 1);
    EXPECT_TRUE(testnet::WaitUntil([&] { return m_nLogoffs == logoffs && m_server->Threads().Count() == 0; }))
        << m_nLogoffs << " logoffs of " << logoffs << ", " << m_server->Threads().Count() << " connections left";
  }
  EXPECT_EQ(testnet::LoginOutcome(m_server->Port(), "u04.pw.1..001"), "END");
}

}  // namespace
