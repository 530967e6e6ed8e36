// Sanitizer runs: address thread
// The push of a login into a set of many items, over real sockets on every
// backend: the bytes that it sends, how much of it a connection holds unsent
// while its client does not read, and what waits behind it (the client's own
// requests, a colleague's changes) until its "END".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "net/ServerThread.h"
#include "records/base/CInventoryRec.h"
#include "records/base/CSaleTypeRec.h"
#include "service/ClientState.h"
#include "support/NetClient.h"
#include "support/RulesServerFixture.h"
#include "support/TestPackets.h"

namespace {

using row_test::Backend;
using test_packets::AdminText;
using testnet::CNetClient;

constexpr const char* kPushUser = "P01";
constexpr const char* kPushLogin = "P01.pw.1..001";
// Items whose push is several times what a connection may hold of it unsent.
constexpr int kManyItems = 60000;

// Items I1 to I<items> of company 001, each with a name, a unit, figures and
// the same change time, written by one statement so that no save stamps them.
CBoundSql SeedItemsSql(int items) {
  return {
      "INSERT INTO Inventory (InvCode, CompCode, InvName, InvCCode, MUnit, MQty, Weight, Status, updatetime) "
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
          std::to_string(items) +
          ") SELECT 'I' || i, '001', '物品' || (i % 97), 'C' || (i % 7), '个', i % 13, i * 0.25, i % 3, "
          "'20260101-08:00:00' FROM n",
      {}};
}

// Office events, two of them to company 001, one to nobody here.
CBoundSql SeedEventsSql() {
  return {
      "INSERT INTO OAEvents (EveryCode, ReceiverCompCode, ReceiverDepCode, ReceiverID, updatetime) VALUES "
      "('E1', '001', '', '', '20260101-08:00:00'), ('E2', '777', '', 'x', '20260101-08:00:00'), "
      "('E3', '001', 'D1', '', '20260102-08:00:00')",
      {}};
}

// The message texts that a login sends up to its "END" (the flow control's
// "RequestReturn" answered and left out), and whether "END" came.
struct PushedTexts {
  std::vector<std::string> texts;
  bool ended = false;
};

PushedTexts ReadPush(CNetClient& client) {
  PushedTexts push;
  while (std::optional<testnet::Frame> frame = client.ReadFrame()) {
    if (frame->type == 'S' && frame->body == "RequestReturn") {
      client.SendAnswerReturn();
      continue;
    }
    push.texts.push_back(testnet::DecodeBody(frame->type, frame->body));
    CMsgPacket message;
    message.FromText(push.texts.back());
    if (message.msgtype == "AD" && message.msgcode == "LN" && AdminText(message) == "END") {
      push.ended = true;
      break;
    }
  }
  return push;
}

// FNV-1a over every text, each closed by a line feed. The rows of the users
// and of the set's settings carry the times of their saves (the login's own
// among them): their times are masked.
uint64_t PushDigest(const std::vector<std::string>& texts) {
  static const std::regex stamp("\\d{8}-\\d\\d:\\d\\d:\\d\\d");
  uint64_t hash = 14695981039346656037ull;
  for (const std::string& text : texts) {
    CMsgPacket message;
    message.FromText(text);
    const bool stamped = message.msgcode == "TS" && (message.msgtype == "UR" || message.msgtype == "12J");
    for (unsigned char byte : (stamped ? std::regex_replace(text, stamp, "T") : text) + "\n") {
      hash = (hash ^ byte) * 1099511628211ull;
    }
  }
  return hash;
}

class LoginPushStream : public testnet::RulesServerFixture {
 protected:
  LoginPushStream() : RulesServerFixture("push-template.mdb") {}

  void SetUp() override {
    RulesServerFixture::SetUp();
    if (IsSkipped()) return;
    Seed(testnet::LoginUser(kPushUser, "D1"));
  }

  void SeedItems(int items) {
    m_server->OnMainThread([&] {
      m_db.Execute(SeedItemsSql(items));
      m_db.Execute(SeedEventsSql());
    });
  }

  // The connection thread of the pushed user; nullptr before it has logged in.
  CServerThread* PushConnection() {
    CServerThread* found = nullptr;
    m_server->Threads().ForEachConnected([&](CServerSocket& socket) {
      if (socket.IsLoggedIn() && LoginOf(std::as_const(socket)).userId == kPushUser) {
        found = static_cast<CServerThread*>(socket.Owner());
      }
    });
    return found;
  }
};

// The texts with the rows of each table in the order of their texts: a walk
// by key on PostgreSQL sends a table's rows in another order than a plain
// selection, which asks for none.
std::vector<std::string> RowsOfEachTableSorted(std::vector<std::string> texts) {
  auto tableOf = [](const std::string& text) {
    CMsgPacket message;
    message.FromText(text);
    return message.msgcode == "TS" ? message.msgtype : std::string();
  };
  for (auto first = texts.begin(); first != texts.end();) {
    const std::string table = tableOf(*first);
    auto last = std::find_if(first, texts.end(), [&](const std::string& text) { return tableOf(text) != table; });
    if (!table.empty()) std::sort(first, last);
    first = last;
  }
  return texts;
}

// What the login of 20,000 items sent when its push was read whole before it
// went out: the number of messages and their digest, on each backend (the
// data sources store the empty texts as one blank); on PostgreSQL with the
// rows of each table sorted, as those of the SQLite driver sorted.
struct GoldenPush {
  Backend backend;
  std::size_t messages;
  uint64_t digest;
};
constexpr GoldenPush kGoldenPushes[] = {
    {Backend::SqliteFile, 20007, 0xec9d1b33a93a0d61},
    {Backend::SqliteOdbc, 20007, 0x9777d3f951b59947},
    {Backend::Postgres, 20007, 0xc007ced60018bb5b},
};

TEST_P(LoginPushStream, TwentyThousandItemsGoOutAsTheyAlwaysDid) {
  SeedItems(20000);
  CNetClient client;
  ASSERT_TRUE(client.Connect(m_server->Port()));
  client.SendMessage(test_packets::LoginRequest(kPushLogin));
  PushedTexts push = ReadPush(client);
  ASSERT_TRUE(push.ended);
  const uint64_t digest = PushDigest(GetParam() == Backend::Postgres ? RowsOfEachTableSorted(push.texts) : push.texts);
  for (const GoldenPush& golden : kGoldenPushes) {
    if (golden.backend != GetParam()) continue;
    EXPECT_EQ(push.texts.size(), golden.messages);
    EXPECT_EQ(digest, golden.digest) << std::hex << digest;
  }
}

CInventoryRec Item(const std::string& code, const std::string& name) {
  CInventoryRec item;
  item.InvCode = code;
  item.CompCode = "001";
  item.InvName = name;
  return item;
}

// The message texts as packets.
std::vector<CMsgPacket> Packets(const std::vector<std::string>& texts) {
  std::vector<CMsgPacket> packets(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) packets[i].FromText(texts[i]);
  return packets;
}

// While its client reads nothing, the connection holds about a part of the
// push unsent instead of all of it, and the server serves a colleague.
TEST_P(LoginPushStream, AClientThatDoesNotReadHoldsOnlyAFewMegabytesOfItsPush) {
  SeedItems(kManyItems);
  CNetClient client;
  ASSERT_TRUE(client.Connect(m_server->Port()));
  client.SendMessage(test_packets::LoginRequest(kPushLogin));
  std::optional<CMsgPacket> answer = client.ReadMessage();
  ASSERT_TRUE(answer);
  ASSERT_TRUE(AdminText(*answer).starts_with("Y:")) << AdminText(*answer);
  ASSERT_TRUE(testnet::WaitUntil([&] { return PushConnection() != nullptr; }));
  // The push goes on until the flow control's window is used up and its part waits.
  std::size_t unsent = 0;
  for (int settled = 0, looks = 0; settled < 5 && looks < 300; ++looks) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::size_t now = PushConnection()->UnsentReplyBytes();
    settled = now == unsent && now > 0 ? settled + 1 : 0;
    unsent = now;
  }
  EXPECT_GT(unsent, 0u);
  EXPECT_LT(unsent, 3u << 20) << "bytes of the push held unsent";
  EXPECT_EQ(Write(Item("NEW", "新物品"), "0"), "Y");

  PushedTexts push = ReadPush(client);
  ASSERT_TRUE(push.ended);
  long items = 0;
  for (const CMsgPacket& message : Packets(push.texts)) items += message.msgtype == "13" ? 1 : 0;
  EXPECT_GE(items, kManyItems);
}

// While the push runs and its client reads slowly, a colleague writes as
// colleagues do, in a table whose early rows were deleted (their room freed
// on PostgreSQL, where rewritten rows then go behind the walk): items saved
// through the server (of the client's company, and of another, whose changes
// do not reach this client), rewritten by statements, added and deleted. The
// client ends with every stored item once, in its stored state.
TEST_P(LoginPushStream, EveryStoredItemComesOnceInItsStoredStateWhateverIsWrittenMeanwhile) {
  SeedItems(kManyItems);
  m_server->OnMainThread([&] {
    m_db.Execute("update Inventory set CompCode = '002' where InvCode like 'I5990%'");
    m_db.Execute("delete from Inventory where InvCode in (select InvCode from Inventory order by InvCode limit 2000)");
    m_db.Execute("delete from Inventory where InvCode between 'I2' and 'I2999'");
    if (GetParam() == Backend::Postgres) m_db.Execute("vacuum Inventory");
  });
  CNetClient client;
  ASSERT_TRUE(client.Connect(m_server->Port()));
  client.SendMessage(test_packets::LoginRequest(kPushLogin));
  ASSERT_TRUE(testnet::WaitUntil([&] { return PushConnection() != nullptr; }));
  // Late items in the order of rowids and of keys alike.
  for (int i = 59980; i < 60000; ++i) EXPECT_EQ(Write(Item("I" + std::to_string(i), "改名"), "0"), "Y");
  for (int i = 59900; i < 59910; ++i) {
    CInventoryRec other = Item("I" + std::to_string(i), "别家");
    other.CompCode = "002";
    EXPECT_EQ(Write(other, "0"), "Y");
  }
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Write(Item("NEW" + std::to_string(i), "新物品"), "0"), "Y");
  m_server->OnMainThread([&] {
    m_db.Execute("update Inventory set InvName = '语句' where InvCode between 'I59950' and 'I59959'");
    m_db.Execute("delete from Inventory where InvCode between 'I59940' and 'I59949'");
  });

  PushedTexts push = ReadPush(client);
  ASSERT_TRUE(push.ended);
  std::map<std::string, int> pushed;        // by code and company: how often the push sent it
  std::map<std::string, std::string> seen;  // the name the client heard last
  std::vector<CMsgPacket> received = Packets(push.texts);
  const std::vector<CMsgPacket> after = testnet::MessagesBeforeMark(client);
  const std::size_t pushedMessages = received.size();
  received.insert(received.end(), after.begin(), after.end());
  for (std::size_t i = 0; i < received.size(); ++i) {
    CMsgPacket& message = received[i];
    if (message.msgtype != "13" || message.msgcode != "TS") continue;
    CInventoryRec item;
    item.Unpack(message);
    const std::string key = item.InvCode + "/" + item.CompCode;
    if (i < pushedMessages) ++pushed[key];
    seen[key] = item.InvName;
  }
  std::map<std::string, std::string> stored;
  m_server->OnMainThread([&] {
    for (auto rows = m_db.Store().OpenRows({"select * from Inventory", {}}); !rows->IsEOF(); rows->MoveNext()) {
      CInventoryRec item;
      rows->Load(item, CInventoryRec::Layout());
      stored[item.InvCode + "/" + item.CompCode] = item.InvName;
    }
  });
  long missing = 0, wrong = 0, twice = 0;
  for (const auto& [key, name] : stored) {
    if (!seen.contains(key)) ++missing;
    else if (seen[key] != name) ++wrong;
  }
  for (const auto& [key, times] : pushed) twice += times > 1 ? 1 : 0;
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(twice, 0);
  EXPECT_EQ(seen.count("I59940/001"), 0u) << "deleted before the push reached it";
}

// The client's own request and a colleague's writes while the push runs
// reach the client after "END"; it ends with every row as stored then.
TEST_P(LoginPushStream, WhatComesWhileThePushRunsFollowsItsEnd) {
  SeedItems(kManyItems);
  CNetClient client;
  ASSERT_TRUE(client.Connect(m_server->Port()));
  client.SendMessage(test_packets::LoginRequest(kPushLogin));
  client.SendMessage(testnet::Request("R1", Item("I30000", "")));
  ASSERT_TRUE(testnet::WaitUntil([&] { return PushConnection() != nullptr; }));
  // A row that the push has read, one that it has not, and a new row.
  EXPECT_EQ(Write(Item("I1", "改名一"), "0"), "Y");
  EXPECT_EQ(Write(Item("I59999", "改名二"), "0"), "Y");
  EXPECT_EQ(Write(Item("NEW", "新物品"), "0"), "Y");

  PushedTexts push = ReadPush(client);
  ASSERT_TRUE(push.ended);
  std::vector<CMsgPacket> after;
  while (after.size() < 4) {
    std::optional<CMsgPacket> message = client.ReadMessage();
    ASSERT_TRUE(message) << after.size() << " messages after END";
    after.push_back(*message);
  }
  long reads = 0;
  for (const CMsgPacket& message : after) reads += message.msgtype == "WT2" && message.dest == "Y" ? 1 : 0;
  EXPECT_EQ(reads, 1) << "the client's own read is answered after END";
  std::map<std::string, std::string> names;  // the client's items: their names as it last heard them
  std::vector<CMsgPacket> received = Packets(push.texts);
  received.insert(received.end(), after.begin(), after.end());
  for (const CMsgPacket& message : received) {
    if (message.msgtype != "13") continue;
    CInventoryRec item;
    item.Unpack(const_cast<CMsgPacket&>(message));
    if (message.msgcode == "TS") names[item.InvCode] = item.InvName;
  }
  EXPECT_EQ(names["I1"], "改名一");
  EXPECT_EQ(names["I59999"], "改名二");
  EXPECT_EQ(names["NEW"], "新物品");
  EXPECT_EQ(names["I30000"], "物品" + std::to_string(30000 % 97));
}

// A set on a database that the server did not make: SaleType without its
// indexes, 12,000 types of which the first 6,000 are stored twice (the
// second rows after all the first), 18,000 rows changed in the month that
// the client's synchronisation day begins, a part's end falling between
// the two rows of some key. Every row comes once.
TEST_P(LoginPushStream, EveryRowOfATableWithoutAUniqueKeyComesOnce) {
  auto seed = [](int types, const std::string& name) {
    return CBoundSql{
        "INSERT INTO SaleType (SaleType, CompCode, SaleName, Deflt, updatetime) WITH RECURSIVE n(i) AS "
        "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(types) + ") SELECT 'S' || i, '001', '" + name + "' || i, 0, '20260115-08:00:00' FROM n",
        {}};
  };
  m_server->OnMainThread([&] {
    m_db.Execute("drop index SaleType__PrimaryKey");
    m_db.Execute("drop index SaleType__SecondKey1");
    m_db.Execute(seed(12000, "first "));
    m_db.Execute(seed(6000, "second "));
  });
  CNetClient client;
  ASSERT_TRUE(client.Connect(m_server->Port()));
  client.SendMessage(test_packets::LoginRequest("P01.pw.1.20260101.001"));
  PushedTexts push = ReadPush(client);
  ASSERT_TRUE(push.ended);
  std::map<std::string, int> pushed;  // by name: how often the push sent the row
  long rows = 0;
  for (CMsgPacket& message : Packets(push.texts)) {
    if (message.msgtype != "33" || message.msgcode != "TS") continue;
    CSaleTypeRec type;
    type.Unpack(message);
    ++pushed[type.SaleName];
    ++rows;
  }
  EXPECT_EQ(rows, 18000);
  EXPECT_EQ(pushed.size(), 18000u);
  EXPECT_EQ(std::count_if(pushed.begin(), pushed.end(), [](const auto& row) { return row.second != 1; }), 0);
}

// A client that leaves in the middle of its push ends it; the server goes on.
TEST_P(LoginPushStream, AClientThatLeavesDuringItsPushEndsIt) {
  SeedItems(kManyItems);
  {
    CNetClient client;
    ASSERT_TRUE(client.Connect(m_server->Port()));
    client.SendMessage(test_packets::LoginRequest(kPushLogin));
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(client.ReadMessage());
    client.Abort();
  }
  ASSERT_TRUE(testnet::WaitUntil([&] { return PushConnection() == nullptr; }));
  EXPECT_EQ(Write(Item("NEW", "新物品"), "0"), "Y");
}

INSTANTIATE_TEST_SUITE_P(Backends, LoginPushStream,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

}  // namespace
