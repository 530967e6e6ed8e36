// Sanitizer runs: address thread
// The request pipeline over real sockets: the table rules around writes and
// deletes (skip, refusal, rollback, commit-and-refuse, notices after the
// commit), commands added to the command table, the last-resort catch around
// requests and the login, and random requests through the whole dispatch.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>

#include "business/TableRules.h"
#include "db/AccountSetDb.h"
#include "db/AccountSets.h"
#include "db/ChangeNotice.h"
#include "db/RequestTransaction.h"
#include "db/RowTestUtil.h"
#include "records/base/CCustomerRec.h"
#include "records/system/CAdminRec.h"
#include "records/system/CGenericConfigRec.h"
#include "records/system/CGlobalConfigRec.h"
#include "records/system/CUserInfoRec.h"
#include "service/RequestDispatcher.h"
#include "service/RequestService.h"
#include "service/TableService.h"
#include "support/LoginRows.h"
#include "support/NetClient.h"
#include "support/QueryServer.h"
#include "support/ServerProcess.h"
#include "support/StoreAccess.h"
#include "support/TestServer.h"
#include "support/TestPackets.h"

namespace {

using test_packets::AdminText;
using test_packets::LoginRequest;

using testnet::CNetClient;

constexpr int32_t kThrowingSet = 9;  // the host throws when asked for this set

CCustomerRec Customer(const std::string& code, const char* name = "name") {
  CCustomerRec customer;
  customer.CusCode = code;
  customer.CompCode = "001";
  customer.CusName = name;
  return customer;
}

template <class Rec>
CMsgPacket Request(const char* msgcode, const char* msgtype, const Rec& record, const char* rexmit = "1") {
  CMsgPacket packet;
  record.Pack(packet);
  packet.msgcode = msgcode;
  packet.msgtype = msgtype;
  packet.rexmit = rexmit;
  packet.logtime = "LT7";
  return packet;
}

// A row of another table that a rule writes beside the request's own.
CGenericConfigRec SideRow(const std::string& subid) {
  CGenericConfigRec side;
  side.mainid = "SIDE";
  side.subid = subid;
  side.content = "written by a rule";
  return side;
}

class RequestPipelineTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::string path = SetFile();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
    {
      CDaoDatabase file;
      file.Create(path);
      CreateMissingTables(file, row_test::EveryTableSchema());
    }
    Set().OpenDao(path);
    testnet::SeedLoginRows(Set(), "D1");

    testnet::TestServerOptions options;
    options.accountSets = [this](int32_t set) -> CAccountSetDb* {
      if (set == kThrowingSet) throw std::runtime_error("the host failed");
      return m_sets.Open(set);
    };
    options.changeNotices = &m_changeNotices;
    options.serviceSettings.dataCount = kThrowingSet;
    options.logFileWriter = [this](std::string_view entry) {
      std::lock_guard guard(m_lock);
      m_log.emplace_back(entry);
    };
    m_server.emplace(std::move(options));
    // Every change message handed on is recorded before it goes to the clients.
    m_server->OnMainThread([this] {
      m_changeNotices.SetBroadcaster(
          [this, forward = m_server->Services().Broadcaster()](const CMsgPacket& change, int32_t set) {
            m_sent.push_back(change.msgtype);
            forward(change, set);
          });
    });
  }

  void TearDown() override {
    m_server.reset();
    Set().Close();
  }

  CAccountSetDb& Set() { return m_sets.Connection(1); }

  void AddRule(const char* table, RulePhase phase, TableRule rule) {
    m_server->OnMainThread([&] { m_server->Services().Rules().Add(table, phase, std::move(rule)); });
  }

  // Connects and logs in to set 1; the answer of the login.
  std::string Login(CNetClient& client, const std::string& text = "u03.pw.1..001") {
    if (client.Handle() < 0 && !client.Connect(m_server->Port())) return "no connection";
    client.SendMessage(LoginRequest(text));
    std::string first;
    while (std::optional<CMsgPacket> message = client.ReadMessage()) {
      if (message->msgtype != "AD") continue;
      const std::string answer = AdminText(*message);
      if (first.empty()) first = answer;
      if (answer == "END" || answer == "N" || answer == "M") return first;
    }
    return first.empty() ? "no answer" : first;
  }

  // The answer to one request, its change messages left out.
  static CMsgPacket Answer(CNetClient& client, const CMsgPacket& request) {
    client.SendMessage(request);
    for (const CMsgPacket& message : testnet::MessagesBeforeMark(client)) {
      if (message.msgcode != "TS") return message;
    }
    ADD_FAILURE() << "no answer to " << request.msgcode;
    return {};
  }

  bool Stored(CCustomerRec customer) {
    bool found = false;
    m_server->OnMainThread([&] { found = Set().FindByKey(customer) != 0; });
    return found;
  }
  bool Stored(CGenericConfigRec row) {
    bool found = false;
    m_server->OnMainThread([&] { found = Set().FindGenericConfigByKey(row) != 0; });
    return found;
  }

  std::vector<std::string> Sent() {
    std::vector<std::string> sent;
    m_server->OnMainThread([&] { sent = m_sent; });
    return sent;
  }
  void ForgetSent() {
    m_server->OnMainThread([&] { m_sent.clear(); });
  }

  std::vector<std::string> Log() {
    std::lock_guard guard(m_lock);
    return m_log;
  }

  // Sends the requests while the main thread is held up, so that one pass
  // serves them all (they are no more than a pass takes of a connection).
  void SendInOnePass(CNetClient& client, const std::vector<CMsgPacket>& requests) {
    EXPECT_TRUE(m_server->ServeInOnePass(
        [&] {
          for (const CMsgPacket& request : requests) client.SendMessage(request);
        },
        requests.size()));
  }

  // The messages up to the answer of the last request: its logtime is "LAST".
  static std::vector<CMsgPacket> ReadUpToLast(CNetClient& client) {
    std::vector<CMsgPacket> seen;
    while (std::optional<CMsgPacket> message = client.ReadMessage()) {
      seen.push_back(*message);
      if (message->logtime == "LAST") return seen;
    }
    ADD_FAILURE() << "no answer to the last request";
    return seen;
  }

  // A statement on the set's file below the layers (a trigger's body holds
  // several statements). Main thread.
  void RunOnFile(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(FileDatabaseOf(Set())->Handle(), sql, nullptr, nullptr, &error) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << (error ? error : "");
    }
    sqlite3_free(error);
  }

  std::string SetFile() const { return OdbcTestEnv::Get().Dir() + "/pipeline.db"; }

  CChangeNotices m_changeNotices;
  CAccountSets m_sets{&m_changeNotices};
  std::optional<testnet::CTestServer> m_server;
  std::vector<std::string> m_sent;  // main thread
  std::mutex m_lock;
  std::vector<std::string> m_log;
};

TEST_F(RequestPipelineTest, RulesSeeTheRecordTheStoredRowAndTheRequester) {
  std::vector<std::string> seen;
  auto record = [&seen](const char* phase) {
    return [&seen, phase](const CRuleCall& call) {
      const auto& sent = static_cast<const CCustomerRec&>(call.record);
      const auto* stored = static_cast<const CCustomerRec*>(call.stored);
      const CRequester& requester = call.context.Requester();
      seen.push_back(std::string(phase) + ":" + sent.CusName + ":" + (stored ? stored->CusName : "-") + ":" +
                     requester.userId + "/" + requester.compCode + "/" + requester.depCode + "/" +
                     std::to_string(requester.set));
      return RuleOutcome::kAllow;
    };
  };
  AddRule("05", RulePhase::kBeforeWrite, record("before"));
  AddRule("05", RulePhase::kAfterWrite, record("after"));
  AddRule("05", RulePhase::kBeforeDelete, record("delete"));
  // A before-write rule may change the record that is saved.
  AddRule("05", RulePhase::kBeforeWrite, [](const CRuleCall& call) {
    static_cast<CCustomerRec&>(call.record).CusShort = "set by a rule";
    return RuleOutcome::kAllow;
  });

  CNetClient client;
  ASSERT_EQ(Login(client).substr(0, 1), "Y");
  EXPECT_EQ(Answer(client, Request("W1", "05", Customer("C1", "first"))).dest, "Y");
  EXPECT_EQ(Answer(client, Request("W1", "05", Customer("C1", "second"))).dest, "Y");
  EXPECT_EQ(Answer(client, Request("D3", "05", Customer("C1", "third"))).dest, "Y");
  m_server->OnMainThread([] {});  // the rules ran on the main thread before the answers
  EXPECT_EQ(seen, (std::vector<std::string>{"before:first:-:u03/001/D1/1", "after:first:-:u03/001/D1/1",
                                            "before:second:first:u03/001/D1/1", "after:second:first:u03/001/D1/1",
                                            "delete:third:second:u03/001/D1/1"}));
  CCustomerRec written = Customer("C2");
  EXPECT_EQ(Answer(client, Request("W1", "05", written)).dest, "Y");
  m_server->OnMainThread([&] { ASSERT_TRUE(Set().FindByKey(written)); });
  EXPECT_EQ(written.CusShort, "set by a rule");
}

// A request whose rexmit is "0" touches its own table only: no rule runs.
TEST_F(RequestPipelineTest, RexmitZeroSkipsTheRules) {
  int calls = 0;
  for (RulePhase phase : {RulePhase::kBeforeWrite, RulePhase::kAfterWrite, RulePhase::kBeforeDelete}) {
    AddRule("05", phase, [&calls](const CRuleCall&) {
      ++calls;
      return RuleOutcome::kRefuse;
    });
  }
  CNetClient client;
  ASSERT_EQ(Login(client).substr(0, 1), "Y");
  EXPECT_EQ(Answer(client, Request("W1", "05", Customer("C1"), "0")).dest, "Y");
  EXPECT_TRUE(Stored(Customer("C1")));
  EXPECT_EQ(Answer(client, Request("W1", "05", Customer("C1"), "1")).dest, "N");
  EXPECT_EQ(Answer(client, Request("D3", "05", Customer("C1"), "1")).dest, "N");
  EXPECT_TRUE(Stored(Customer("C1")));
  EXPECT_EQ(Answer(client, Request("D3", "05", Customer("C1"), "0")).dest, "Y");
  EXPECT_FALSE(Stored(Customer("C1")));
  m_server->OnMainThread([] {});
  EXPECT_EQ(calls, 2);
}

// Each rule first writes a row of its own, then refuses, refuses keeping
// what was written, or throws. Only commit-and-refuse keeps anything, and
// only what is kept is announced.
TEST_F(RequestPipelineTest, RefusalsRollBackUnlessTheRuleKeepsItsWrites) {
  enum class Act { kRefuse, kKeepAndRefuse, kThrow, kAllow };
  struct Case {
    const char* name;
    const char* msgcode;
    RulePhase phase;
    Act act;
    bool tooWide;  // the request's own save refuses
    const char* reject;
    bool rowAfter;                  // the request's customer row afterwards
    bool sideKept;                  // the rule's own row
    std::vector<std::string> sent;  // the change messages handed on, in order
  } cases[] = {
      {"before-write refuses", "W1", RulePhase::kBeforeWrite, Act::kRefuse, false, "refused", false, false, {}},
      {"after-write refuses", "W1", RulePhase::kAfterWrite, Act::kRefuse, false, "refused", false, false, {}},
      {"after-write throws", "W1", RulePhase::kAfterWrite, Act::kThrow, false, " ", false, false, {}},
      {"before-write throws", "W1", RulePhase::kBeforeWrite, Act::kThrow, false, " ", false, false, {}},
      {"the save refuses", "W1", RulePhase::kBeforeWrite, Act::kAllow, true, " ", false, false, {}},
      {"after-write keeps and refuses",
       "W1",
       RulePhase::kAfterWrite,
       Act::kKeepAndRefuse,
       false,
       "refused",
       true,
       true,
       {"05", "GC"}},
      {"before-write keeps and refuses",
       "W1",
       RulePhase::kBeforeWrite,
       Act::kKeepAndRefuse,
       false,
       "refused",
       false,
       true,
       {"GC"}},
      {"before-delete refuses", "D3", RulePhase::kBeforeDelete, Act::kRefuse, false, "refused", true, false, {}},
      {"before-delete throws", "D3", RulePhase::kBeforeDelete, Act::kThrow, false, " ", true, false, {}},
      {"before-delete keeps and refuses",
       "D3",
       RulePhase::kBeforeDelete,
       Act::kKeepAndRefuse,
       false,
       "refused",
       true,
       true,
       {"GC"}},
  };
  const Case* current = nullptr;
  for (RulePhase phase : {RulePhase::kBeforeWrite, RulePhase::kAfterWrite, RulePhase::kBeforeDelete}) {
    AddRule("05", phase, [&current, &cases, phase](const CRuleCall& call) {
      if (current == nullptr || current->phase != phase) return RuleOutcome::kAllow;
      CGenericConfigRec side = SideRow(std::to_string(current - std::begin(cases)));
      call.context.AccountSet().SaveGenericConfig(side);
      switch (current->act) {
        case Act::kThrow: throw std::logic_error("a rule failed");
        case Act::kRefuse: call.context.SetReject("refused"); return RuleOutcome::kRefuse;
        case Act::kKeepAndRefuse: call.context.SetReject("refused"); return RuleOutcome::kCommitAndRefuse;
        case Act::kAllow: return RuleOutcome::kAllow;
      }
      return RuleOutcome::kAllow;
    });
  }
  CNetClient client;
  ASSERT_EQ(Login(client).substr(0, 1), "Y");
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string code = "C" + std::to_string(++n) + (c.tooWide ? std::string(40, 'W') : "");
    if (std::string(c.msgcode) == "D3") {
      ASSERT_EQ(Answer(client, Request("W1", "05", Customer(code), "0")).dest, "Y");
    }
    ForgetSent();
    m_server->OnMainThread([&] { current = &c; });
    client.SendMessage(Request(c.msgcode, "05", Customer(code)));
    std::vector<CMsgPacket> seen = testnet::MessagesBeforeMark(client);
    m_server->OnMainThread([&] { current = nullptr; });
    ASSERT_FALSE(seen.empty());
    const CMsgPacket& reply = seen.back();
    EXPECT_EQ(reply.msgcode, std::string(c.msgcode) == "W1" ? "W2" : "D4");
    EXPECT_EQ(reply.dest, "N");
    EXPECT_EQ(reply.reject, c.reject);
    EXPECT_EQ(reply.logtime, "LT7");
    EXPECT_EQ(Stored(Customer(code)), c.rowAfter);
    EXPECT_EQ(Stored(SideRow(std::to_string(&c - std::begin(cases)))), c.sideKept);
    // Change messages only of what was committed, and before the reply.
    EXPECT_EQ(Sent(), c.sent);
    for (std::size_t i = 0; i + 1 < seen.size(); ++i) EXPECT_EQ(seen[i].msgcode, "TS");
  }
  // Only the throws are logged, each with the request and its reason; the server went on.
  std::size_t throws = 0;
  for (const std::string& line : Log()) {
    if (line.find("a rule failed") == std::string::npos) continue;
    ++throws;
    EXPECT_NE(line.find("05"), std::string::npos) << line;
  }
  EXPECT_EQ(throws, 3u);
  EXPECT_EQ(Answer(client, Request("W1", "05", Customer("after"))).dest, "Y");
}

TEST_F(RequestPipelineTest, ChangeMessagesWaitForTheCommit) {
  std::vector<std::string> heldAtTheRule, sentAtTheRule;
  AddRule("05", RulePhase::kAfterWrite, [&](const CRuleCall& call) {
    for (const HeldChange& held : call.context.HeldChanges()) heldAtTheRule.push_back(held.change.msgtype);
    sentAtTheRule = m_sent;
    return RuleOutcome::kAllow;
  });
  CNetClient client;
  ASSERT_EQ(Login(client).substr(0, 1), "Y");
  ForgetSent();
  client.SendMessage(Request("W1", "05", Customer("C1")));
  std::vector<CMsgPacket> seen = testnet::MessagesBeforeMark(client);
  EXPECT_EQ(Sent(), std::vector<std::string>{"05"});
  EXPECT_EQ(heldAtTheRule, std::vector<std::string>{"05"});
  EXPECT_TRUE(sentAtTheRule.empty());
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].msgcode, "TS");
  EXPECT_EQ(seen[1].msgcode, "W2");
  EXPECT_EQ(seen[1].dest, "Y");
}

TEST_F(RequestPipelineTest, RulesAreRegisteredAgainstTableCodesOfTheCatalogue) {
  CTableRules rules;
  EXPECT_THROW(rules.Add("5", RulePhase::kBeforeWrite, {}), std::invalid_argument);
  EXPECT_THROW(rules.Add("05 ", RulePhase::kBeforeWrite, {}), std::invalid_argument);
  EXPECT_FALSE(rules.HasRules(*FindTableByCode("05")));
  rules.Add("05", RulePhase::kBeforeDelete, [](const CRuleCall&) { return RuleOutcome::kAllow; });
  EXPECT_TRUE(rules.HasRules(*FindTableByCode("05")));
  EXPECT_FALSE(rules.HasRules(*FindTableByCode("06")));
}

// Commands added later: a word entry goes before the catch-all of its code,
// a new code before the user update; a handler that throws gets its failure
// reply, its writes are rolled back, and the server goes on.
TEST_F(RequestPipelineTest, AddedCommandsAndAThrowingHandler) {
  m_server->OnMainThread([this] {
    CCommandTable& commands = m_server->Services().Commands();
    commands.Add({CommandMatch::kCodeAndType,
                  "R1",
                  "ZZ",
                  kNeedsLogin,
                  [](CRequestCall& call) {
                    CMsgPacket reply;
                    reply.msgcode = "R2";
                    reply.dest = "Z";
                    reply.reject = call.request.reject;
                    return CCommandResult{true, reply};
                  },
                  {}});
    commands.Add(
        {CommandMatch::kCode, "X1", "", kNeedsLogin | kWrites,
         [](CRequestCall& call) -> CCommandResult {
           CGenericConfigRec side = SideRow("X1");
           call.accountSet.SaveGenericConfig(side);
           throw std::out_of_range("the handler failed");
         },
         [](const CMsgPacket& request) { return std::optional<CMsgPacket>(MakeDoneReply(request, "X2", 0)); }});
  });
  CNetClient client;
  ASSERT_EQ(Login(client).substr(0, 1), "Y");
  CMsgPacket added = Request("R1", "ZZ", Customer("C1"));
  added.reject = "own";
  const CMsgPacket zz = Answer(client, added);
  EXPECT_EQ(zz.dest, "Z");
  EXPECT_EQ(zz.reject, "own");
  EXPECT_EQ(zz.logtime, "LT7");

  ForgetSent();
  client.SendMessage(Request("X1", "GC", Customer("C1")));
  std::vector<CMsgPacket> seen = testnet::MessagesBeforeMark(client);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].msgcode, "X2");
  EXPECT_EQ(seen[0].dest, "N");
  EXPECT_EQ(seen[0].logtime, "LT7");
  EXPECT_FALSE(Stored(SideRow("X1")));
  EXPECT_TRUE(Sent().empty());
  const std::vector<std::string> log = Log();
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.back().find("the handler failed"), std::string::npos) << log.back();
  EXPECT_NE(log.back().find("X1/GC"), std::string::npos) << log.back();
  EXPECT_EQ(Answer(client, Request("W1", "05", Customer("C2"))).dest, "Y");
}

// A login that throws is answered "N" and logged without its text; the
// server goes on and the next login succeeds.
TEST_F(RequestPipelineTest, ALoginThatThrowsIsRefusedAndLoggedWithoutItsText) {
  CNetClient refused;
  EXPECT_EQ(Login(refused, "u03.secretpw.9..001"), "N");
  const std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("127.0.0.1"), std::string::npos) << log[0];
  EXPECT_EQ(log[0].find("secretpw"), std::string::npos) << log[0];
  EXPECT_EQ(log[0].find("u03"), std::string::npos) << log[0];
  // The refused connection is still not logged in: its requests get no reply.
  refused.SendMessage(Request("W1", "05", Customer("C1")));
  EXPECT_TRUE(refused.Quiet(200));
  CNetClient client;
  EXPECT_EQ(Login(client).substr(0, 1), "Y");
}

// The reply codes that a request may get: none, or those of its code.
std::set<std::string> AllowedReplyCodes(const CMsgPacket& request) {
  static const std::set<std::string> kCursor = {"MoveNext", "MovePrev", "Next",  "First", "Last",
                                                "Prev",     "Current",  "IsEOF", "IsBOF", "Count"};
  const std::string& code = request.msgcode;
  if (request.msgtype == "AD") return code == "LN" ? std::set<std::string>{"LN"} : std::set<std::string>{};
  if (code == "R1") return {"R2", " "};  // " ": the bare reply to a table code that no table has
  if (code == "W1") return {"W2"};
  if (code == "D3") return {"D4"};
  if (code == "D1" && request.src == "Delete") return {"D2"};
  if (code == "E1" && request.src == "ExecuteSQL") return {"E2"};
  if (code == "S1" && kCursor.contains(request.src)) return {"S2"};
  if (code == "S1" && request.src == "SetMsgNum") return {" ", "RRR"};  // "BS" has no code, "SB" and "BE" have "RRR"
  return {};
}

std::string RandomBytes(std::mt19937& random, std::size_t most) {
  std::string bytes(std::uniform_int_distribution<std::size_t>(0, most)(random), ' ');
  for (char& c : bytes) c = static_cast<char>(std::uniform_int_distribution<int>(1, 255)(random));
  return bytes;
}

std::string Pick(std::mt19937& random, const std::vector<std::string>& words, std::size_t randomMost) {
  std::size_t index = std::uniform_int_distribution<std::size_t>(0, words.size())(random);
  return index < words.size() ? words[index] : RandomBytes(random, randomMost);
}

CMsgPacket RandomRequest(std::mt19937& random) {
  static const std::vector<std::string> kCodes = {"R1", "W1", "D3", "D1", "E1", "S1", "R2",  "TS", "RRU",
                                                  "W2", "D4", "S2", "r1", " ",  "",   "R1 ", "LN"};
  static const std::vector<std::string> kTypes = {"GC", "IM",  "05", "12J", "UR", "148", "AD",
                                                  "06", "ZZZ", "SB", "BS",  " ",  "gc",  "05x"};
  static const std::vector<std::string> kSrcs = {
      "ReadS", "ReadT", "Delete",  "ExecuteSQL", "Select", "SetMsgNum", "MoveNext", "MovePrev", "Next", "First",
      "Last",  "Prev",  "Current", "IsEOF",      "IsBOF",  "Count",     "delete",   "select",   " "};
  CMsgPacket request;
  if (random() % 2 == 0) {
    Customer(RandomBytes(random, 6)).Pack(request);
  } else {
    request.socketmsg = RandomBytes(random, 80);
  }
  request.msgcode = Pick(random, kCodes, 4);
  request.msgtype = Pick(random, kTypes, 4);
  request.src = Pick(random, kSrcs, 10);
  request.rexmit = random() % 2 ? "0" : "1";
  request.logtime = "FUZZ";
  // The server reads what the text carries: a random byte 0x08 shifts the fields.
  CMsgPacket parsed;
  parsed.FromText(request.ToText());
  return parsed;
}

TEST_F(RequestPipelineTest, RandomRequestsGetNoReplyButTheirCodesOwn) {
  constexpr unsigned kSeed = 22;
  std::mt19937 random(kSeed);
  SCOPED_TRACE("seed " + std::to_string(kSeed));

  // Before login: nothing but the login's own answers comes back.
  CNetClient early;
  ASSERT_TRUE(early.Connect(m_server->Port()));
  for (int i = 0; i < 300; ++i) {
    CMsgPacket request = RandomRequest(random);
    if (request.msgtype == "AD") continue;  // a login attempt, served below
    early.SendMessage(request);
  }
  early.SendMessage(LoginRequest("u03.pw.1..001"));
  while (std::optional<CMsgPacket> message = early.ReadMessage()) {
    ASSERT_TRUE(message->msgcode == "LN" || message->msgcode == "TS") << message->msgcode << "/" << message->msgtype;
    if (message->msgcode == "LN" && AdminText(*message) == "END") break;
  }

  CNetClient client;
  ASSERT_EQ(Login(client).substr(0, 1), "Y");
  for (int i = 0; i < 1500; ++i) {
    const CMsgPacket request = RandomRequest(random);
    client.SendMessage(request);
    const std::set<std::string> allowed = AllowedReplyCodes(request);
    for (const CMsgPacket& reply : testnet::MessagesBeforeMark(client)) {
      if (reply.msgcode == "TS") continue;  // change messages of what it wrote, and instant messages
      EXPECT_TRUE(allowed.contains(reply.msgcode))
          << i << ": " << request.msgcode << "/" << request.msgtype << "/" << request.src << " answered "
          << reply.msgcode << "/" << reply.msgtype;
    }
    if (HasFailure()) break;
  }
  // The server is still serving.
  EXPECT_EQ(Answer(client, Request("W1", "05", Customer("C1"), "0")).dest, "Y");
}

// Messages as the tests compare them: code, dest and logtime; a change
// message by its code and row.
std::string Brief(const CMsgPacket& message) {
  if (message.msgcode == "TS") {
    CCustomerRec row;
    row.Unpack(message);
    return "TS " + row.CusCode;
  }
  return message.msgcode + " " + message.dest + " " + message.logtime;
}

CMsgPacket Numbered(CMsgPacket request, const char* logtime) {
  request.logtime = logtime;
  return request;
}

TEST_F(RequestPipelineTest, WritesOfOnePassShareOneCommitAndAreAnsweredAfterIt) {
  m_server->OnMainThread([this] {
    RunOnFile(
        "CREATE TRIGGER poison BEFORE INSERT ON Customer WHEN NEW.CusName = 'poison' "
        "BEGIN SELECT RAISE(ABORT, 'poisoned'); END");
  });
  CNetClient client;
  ASSERT_EQ(Login(client).substr(0, 1), "Y");
  testnet::MessagesBeforeMark(client);
  SendInOnePass(client, {Numbered(Request("W1", "05", Customer("A")), "1"),
                         Numbered(Request("W1", "05", Customer("P", "poison")), "2"),
                         Numbered(testnet::QueryRequest("E1", "ExecuteSQL",
                                                        "insert into Customer (CusCode, CompCode, CusName) "
                                                        "values ('E', '001', 'by statement')",
                                                        "", ""),
                                  "3"),
                         Numbered(Request("R1", "05", Customer("A")), "LAST")});
  std::vector<std::string> seen;
  long committedAtFirstReply = -1;
  for (const CMsgPacket& message : ReadUpToLast(client)) {
    // What the client hears of the pass is durable: the writes made after
    // the first one are committed with it before anything is sent.
    if (committedAtFirstReply < 0) {
      committedAtFirstReply = testshell::CountRows(SetFile(), "select * from Customer where CusCode in ('A', 'E')");
    }
    seen.push_back(Brief(message));
  }
  EXPECT_EQ(committedAtFirstReply, 2);
  // In the order made: the change message before its reply; the failed
  // write alone rolled back, announcing nothing.
  EXPECT_EQ(seen, (std::vector<std::string>{"TS A", "W2 Y 1", "W2 N 2", "E2 Y 3", "R2 Y LAST"}));
  EXPECT_TRUE(Stored(Customer("A")));
  EXPECT_TRUE(Stored(Customer("E")));
  EXPECT_FALSE(Stored(Customer("P")));
}

TEST_F(RequestPipelineTest, AFailedCommitAnswersEveryWriteOfThePassWithItsFailureAndDropsItsChanges) {
  // A deferred foreign key that the trigger breaks fails the commit only.
  m_server->OnMainThread([this] {
    RunOnFile("PRAGMA foreign_keys = ON");
    RunOnFile("CREATE TABLE Parent (id INTEGER PRIMARY KEY)");
    RunOnFile("CREATE TABLE Child (parent INTEGER REFERENCES Parent (id) DEFERRABLE INITIALLY DEFERRED)");
    RunOnFile(
        "CREATE TRIGGER doom AFTER INSERT ON Customer WHEN NEW.CusName = 'doom' "
        "BEGIN INSERT INTO Child (parent) VALUES (99); END");
    CUserInfoRec user;
    user.userid = "u04";
    user.CompCode = "001";
    user.status = "正常";
    user.userpassword = "pw";
    Set().SaveUserInfo(user);
  });
  CGenericConfigRec counter;
  counter.mainid = "CNT";
  counter.subid = "1";
  CNetClient client, other;
  ASSERT_EQ(Login(client).substr(0, 1), "Y");
  ASSERT_EQ(Login(other, "u04.pw.1..001").substr(0, 1), "Y");
  testnet::MessagesBeforeMark(client);
  testnet::MessagesBeforeMark(other);
  SendInOnePass(
      client,
      {Numbered(Request("W1", "05", Customer("A")), "1"), Numbered(Request("W1", "05", Customer("D", "doom")), "2"),
       Numbered(Request("R1", "GC", counter), "3"), Numbered(Request("R1", "05", Customer("A")), "LAST")});
  std::vector<std::string> seen;
  for (const CMsgPacket& message : ReadUpToLast(client)) seen.push_back(Brief(message));
  // The read found the row that the rollback removed: it is answered as a failed read.
  EXPECT_EQ(seen, (std::vector<std::string>{"W2 N 1", "W2 N 2", "R2 N 3", "R2 N LAST"}));
  for (const CMsgPacket& message : testnet::MessagesBeforeMark(other))
    EXPECT_NE(message.msgcode, "TS") << "no change of a lost write";
  EXPECT_FALSE(Stored(Customer("A")));
  EXPECT_FALSE(Stored(counter));
  EXPECT_EQ(Answer(client, Request("W1", "05", Customer("B"))).dest, "Y") << "the next pass writes again";
  EXPECT_TRUE(Stored(Customer("B")));
}

// The writes of one pass announced to many clients of the company: every
// client gets each change message whole, in the order of the writes, with
// its own reply behind them, and the writer gets each change before its reply.
TEST_F(RequestPipelineTest, AChangeReachesManyClientsWholeAndInOrderAmongTheirReplies) {
  constexpr int kListeners = 16;
  m_server->OnMainThread([this] {
    for (int i = 0; i < kListeners; ++i) {
      CUserInfoRec user;
      user.userid = "v" + std::to_string(10 + i);
      user.CompCode = "001";
      user.status = "正常";
      user.userpassword = "pw";
      Set().SaveUserInfo(user);
    }
  });
  CNetClient writer;
  ASSERT_EQ(Login(writer).substr(0, 1), "Y");
  std::vector<CNetClient> listeners(kListeners);
  for (int i = 0; i < kListeners; ++i) {
    ASSERT_EQ(Login(listeners[i], "v" + std::to_string(10 + i) + ".pw.1..001").substr(0, 1), "Y");
  }
  // What the logins announced to the clients logged in before.
  for (CNetClient& client : listeners) testnet::MessagesBeforeMark(client);
  testnet::MessagesBeforeMark(writer);
  SendInOnePass(writer, {Numbered(Request("W1", "05", Customer("A", "华北贸易有限公司")), "1"),
                         Numbered(Request("W1", "05", Customer("B", "second")), "2"),
                         Numbered(Request("W1", "05", Customer("C", "third")), "LAST")});
  std::vector<std::string> writerSeen, changeTexts;
  for (const CMsgPacket& message : ReadUpToLast(writer)) {
    writerSeen.push_back(Brief(message));
    if (message.msgcode == "TS") changeTexts.push_back(message.ToText());
  }
  EXPECT_EQ(writerSeen, (std::vector<std::string>{"TS A", "W2 Y 1", "TS B", "W2 Y 2", "TS C", "W2 Y LAST"}));
  for (int i = 0; i < kListeners; ++i) {
    // A read of the listener's own around the changes.
    listeners[i].SendMessage(Numbered(Request("R1", "05", Customer("B")), "MINE"));
    std::vector<std::string> changes;
    std::vector<std::string> replies;
    for (const CMsgPacket& message : testnet::MessagesBeforeMark(listeners[i])) {
      if (message.msgcode == "TS") changes.push_back(message.ToText());
      else replies.push_back(Brief(message));
    }
    EXPECT_EQ(changes, changeTexts) << "listener " << i;
    EXPECT_EQ(replies, std::vector<std::string>{"R2 Y MINE"}) << "listener " << i;
  }
}

}  // namespace
