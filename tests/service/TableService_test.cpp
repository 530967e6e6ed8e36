// Sanitizer runs: address thread
// The table service's replies to reads, writes and deletes, byte for byte as
// a client receives them through the server's request dispatch, on a
// database file and on ODBC sources.
#include "service/TableService.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "db/RowTestUtil.h"
#include "net/GenSocket.h"
#include "support/LoginRows.h"
#include "support/NetClient.h"
#include "support/RulesServerFixture.h"
#include "support/TestServer.h"
#include "records/base/CCustomerRec.h"
#include "records/stock/CCurrentStockRec.h"
#include "records/stock/CRecordInsRec.h"

namespace {

using row_test::AccountSetFixture;
using row_test::Backend;

// A request as a client sends it: every header field set, so that what the
// reply keeps of it shows.
CMsgPacket Request(const char* code, const char* table, const CMsgHeader& record, const RecordLayout& layout) {
  CMsgPacket request;
  record_ops::Pack(record, layout, request);
  request.entdate = "20261217";
  request.logid = 5;
  request.src = " ";
  request.sockettype = "C";
  request.msgseqno = 9;
  request.msgtype = table;
  request.msgcode = code;
  request.sendto = "to";
  request.sendroute = "route";
  request.recvfrom = "from";
  request.recvroute = "rr";
  request.rexmit = "1";
  request.reject = "rj";
  request.logtime = "LT42";
  request.size = -100;
  return request;
}

CCurrentStockRec Stock(const char* wh, double qty) {
  CCurrentStockRec stock;
  stock.CompCode = "001";
  stock.WhCode = wh;
  stock.InvCode = "A100";
  stock.Qty = qty;
  return stock;
}

// A fresh reply with the given read answer and the request's logtime, in
// the frame that the connection sends a reply of its own in.
CMsgPacket BareReply(const char* msgtype, const char* msgcode, const char* dest) {
  CMsgPacket reply;
  reply.size = kScrambledFrame;
  reply.msgtype = msgtype;
  reply.msgcode = msgcode;
  reply.dest = dest;
  reply.logtime = "LT42";
  return reply;
}

// The reply of a read that found the row: the request's header with the
// read's answer, and the row's fields.
CMsgPacket FoundReply(const CMsgPacket& request, std::string body) {
  CMsgPacket reply = request;
  reply.msgtype = "WT2";
  reply.msgcode = "R2";
  reply.dest = "Y";
  reply.socketmsg = std::move(body);
  return reply;
}

// The reply of a write or delete: the request's msgtype, reject and logtime.
CMsgPacket DoneReply(const char* table, const char* msgcode, const char* dest) {
  CMsgPacket reply;
  reply.size = kScrambledFrame;
  reply.msgtype = table;
  reply.msgcode = msgcode;
  reply.dest = dest;
  reply.reject = "rj";
  reply.logtime = "LT42";
  return reply;
}

// The program's request service on the set, without business rules: its
// dispatch, write pass and outbox answer a client logged in over a real
// connection, and the change messages that reach its broadcast are recorded
// on the way. The set is used on the server's main thread only.
// The text that the client reads of a reply: one that goes out enciphered
// (size -100, as a read reply copies it from its request) is padded with 1 to
// 8 bytes 0x08 to a multiple of 8, which the receiver keeps.
std::string AsReceived(const CMsgPacket& reply) {
  std::string text = reply.ToText();
  if (reply.size == kEncipheredFrame) text.append(8 - text.size() % 8, '\b');
  return text;
}

class TableService : public AccountSetFixture {
 protected:
  void SetUp() override {
    AccountSetFixture::SetUp();
    if (IsSkipped()) return;
    m_db.m_nSetNumber = testnet::kLoginSet;
    testnet::SeedLoginRows(m_db);
    testnet::TestServerOptions options;
    options.accountSets = [this](int32_t) { return &m_db; };
    options.changeNotices = &m_db.ChangeNotices();
    options.serviceSettings.dataCount = 1;
    m_server.emplace(std::move(options));
    OnSet([this] {
      ChangeBroadcaster broadcast = m_server->Services().Broadcaster();
      m_db.ChangeNotices().SetBroadcaster([this, broadcast](const CMsgPacket& change, int32_t set) {
        m_announced.push_back({change, set});
        broadcast(change, set);
      });
    });
    ASSERT_TRUE(m_client.Connect(m_server->Port()));
    ASSERT_TRUE(testnet::LogInAsSeeded(m_client));
    OnSet([this] { m_announced.clear(); });
  }

  void TearDown() override {
    m_client.Close();
    m_server.reset();
    AccountSetFixture::TearDown();
  }

  // The reply to the request; the change messages that come before it are kept.
  CMsgPacket Answer(const CMsgPacket& request) {
    m_client.SendMessage(request);
    while (std::optional<CMsgPacket> message = m_client.ReadMessage()) {
      if (message->msgcode != "TS") return *message;
      m_received.push_back(*message);
    }
    ADD_FAILURE() << "no answer to " << request.msgcode << "/" << request.msgtype;
    return {};
  }

  void OnSet(const std::function<void()>& work) { m_server->OnMainThread(work); }

  // Saves the row into the set; row gets what the save stamped into it.
  template <class Rec>
  void Seed(Rec& row) {
    OnSet([&] { ASSERT_EQ(m_db.Save(row), 1); });
  }

  // The stored row of the record's key, or nullopt.
  template <class Rec>
  std::optional<Rec> Stored(Rec key) {
    bool found = false;
    OnSet([&] { found = m_db.FindByKey(key) != 0; });
    if (!found) return std::nullopt;
    return key;
  }

  long Rows(const char* table) {
    long count = 0;
    OnSet([&] { count = CountRows(table); });
    return count;
  }

  // The change messages announced so far.
  std::vector<row_test::Announced> Announced() {
    std::vector<row_test::Announced> announced;
    OnSet([&] { announced = m_announced; });
    return announced;
  }

  // The change messages that the client has received: those of every
  // request answered so far, which come before the reply to a later one.
  std::vector<CMsgPacket> Received() {
    CCustomerRec probe;
    probe.CusCode = "probe";
    Answer(Request("R1", "05", probe, CCustomerRec::Layout()));
    return m_received;
  }

  std::optional<testnet::CTestServer> m_server;
  testnet::CNetClient m_client;
  std::vector<CMsgPacket> m_received;
};

TEST_P(TableService, AReadByKeyAnswersTheStoredRowOrNotFound) {
  CCurrentStockRec stored = Stock("W1", 12.5);
  Seed(stored);
  const CCurrentStockRec other = Stock("W1", 99);  // the request's non-key values do not count
  const CMsgPacket request = Request("R1", "04", other, CCurrentStockRec::Layout());

  const CMsgPacket expected = FoundReply(request, row_test::BodyOf(stored, CCurrentStockRec::Layout()));
  EXPECT_EQ(Answer(request).ToText(), AsReceived(expected));

  const CMsgPacket missing = Request("R1", "04", Stock("W2", 0), CCurrentStockRec::Layout());
  EXPECT_EQ(Answer(missing).ToText(), AsReceived(BareReply("WT2", "R2", "N")));
  EXPECT_EQ(Answer(request).ToText(), AsReceived(expected)) << "a miss changes no later read";
}

// Reads of one table follow each other with the same record underneath:
// what one read found or was asked must not show in the next one's answer.
TEST_P(TableService, ReadsOfATableInTurnAnswerEachOnlyItsOwnRowAndRequest) {
  CCurrentStockRec full = Stock("W1", 12.5);
  full.ProducerCode = "P7";
  full.RefCost = 4.25;
  Seed(full);
  CCurrentStockRec bare = Stock("W2", 0);
  Seed(bare);

  CMsgPacket first = Request("R1", "04", full, CCurrentStockRec::Layout());
  ASSERT_EQ(Answer(first).dest, "Y");
  CCurrentStockRec askedBare = bare;
  askedBare.ProducerCode = "asked";  // a non-key value of the request is not answered
  CMsgPacket second = Request("R1", "04", askedBare, CCurrentStockRec::Layout());
  second.logtime = "LT43";
  second.sendto = "";
  EXPECT_EQ(Answer(second).ToText(),
            AsReceived(FoundReply(second, row_test::BodyOf(bare, CCurrentStockRec::Layout()))));
}

TEST_P(TableService, SecondKeyAndShortNameReadsTakeTheirRoadBySrc) {
  CRecordInsRec line;
  line.IDKey = "L1";
  line.RICode = "R1";
  line.WhCode = "W1";
  line.InvCode = "A100";
  line.Qty = 3;
  Seed(line);
  CRecordInsRec probe;
  probe.RICode = "R1";
  probe.WhCode = "W1";
  probe.InvCode = "A100";
  CMsgPacket request = Request("R1", "24", probe, CRecordInsRec::Layout());
  request.src = "ReadS";
  CMsgPacket reply = Answer(request);
  EXPECT_EQ(reply.dest, "Y");
  EXPECT_EQ(reply.src, "ReadS");
  EXPECT_EQ(reply.ToText(), AsReceived(FoundReply(request, row_test::BodyOf(line, CRecordInsRec::Layout()))));

  request.src = " ";
  EXPECT_EQ(Answer(request).ToText(), AsReceived(BareReply("WT2", "R2", "N"))) << "by the primary key IDKey ''";

  // Tables without a second key or a short-name key: the bare reply.
  CMsgPacket noSecond = Request("R1", "04", Stock("W1", 0), CCurrentStockRec::Layout());
  noSecond.src = "ReadS";
  EXPECT_EQ(Answer(noSecond).ToText(), AsReceived(BareReply(" ", " ", " ")));
  request.src = "ReadT";
  EXPECT_EQ(Answer(request).ToText(), AsReceived(BareReply(" ", " ", " ")));
}

TEST_P(TableService, AnUnknownTableCodeGetsTheBareReplyOrN) {
  const CMsgPacket read = Request("R1", "ZZ9", Stock("W1", 0), CCurrentStockRec::Layout());
  EXPECT_EQ(Answer(read).ToText(), AsReceived(BareReply(" ", " ", " ")));
  for (const char* code : {"W1", "D3"}) {
    const CMsgPacket request = Request(code, "ZZ9", Stock("W1", 0), CCurrentStockRec::Layout());
    const CMsgPacket expected = DoneReply("ZZ9", code == std::string("W1") ? "W2" : "D4", "N");
    EXPECT_EQ(Answer(request).ToText(), AsReceived(expected)) << code;
  }
  EXPECT_TRUE(Announced().empty());
}

TEST_P(TableService, AWriteAnswersW2AndAnnouncesAfterItsCommit) {
  const CMsgPacket write = Request("W1", "04", Stock("W1", 7), CCurrentStockRec::Layout());
  EXPECT_EQ(Answer(write).ToText(), AsReceived(DoneReply("04", "W2", "Y")));
  const std::vector<row_test::Announced> announced = Announced();
  ASSERT_EQ(announced.size(), 1u);
  const CMsgPacket& change = announced[0].change;
  EXPECT_EQ(announced[0].setNumber, testnet::kLoginSet);
  EXPECT_EQ(change.msgtype, "04");
  EXPECT_EQ(change.msgcode, "TS");
  EXPECT_EQ(change.src, " ");
  EXPECT_EQ(change.rexmit, "1");
  EXPECT_EQ(change.size, -100);
  EXPECT_EQ(change.logtime, "0");

  std::optional<CCurrentStockRec> stored = Stored(Stock("W1", 0));
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->Qty, 7);
  EXPECT_EQ(change.socketmsg, row_test::BodyOf(*stored, CCurrentStockRec::Layout()));

  const std::vector<CMsgPacket> received = Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].socketmsg.substr(0, change.socketmsg.size()), change.socketmsg)
      << "the client receives the change, padded as an enciphered frame";

  // One byte over a width: "N", nothing written, nothing announced.
  CCurrentStockRec tooWide = Stock("W1", 8);
  tooWide.updatetime = std::string(21, '2');
  EXPECT_EQ(Answer(Request("W1", "04", tooWide, CCurrentStockRec::Layout())).ToText(),
            AsReceived(DoneReply("04", "W2", "N")));
  EXPECT_EQ(Announced().size(), 1u);
  EXPECT_EQ(Received().size(), 1u);
  stored = Stored(Stock("W1", 0));
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->Qty, 7);
}

TEST_P(TableService, ADeleteAnswersD4AndRemovesEveryRowOfTheKey) {
  for (const char* wh : {"W1", "W2"}) {
    CCurrentStockRec stock = Stock(wh, 1);
    Seed(stock);
  }
  const CMsgPacket request = Request("D3", "04", Stock("W1", 0), CCurrentStockRec::Layout());
  const CMsgPacket expected = DoneReply("04", "D4", "Y");
  EXPECT_EQ(Answer(request).ToText(), AsReceived(expected));
  EXPECT_EQ(Answer(request).ToText(), AsReceived(expected)) << "no row left: still Y";
  EXPECT_EQ(Rows("CurrentStock"), 1);
  EXPECT_TRUE(Stored(Stock("W2", 0)).has_value());
}

// A database error fails the request that meets it alone: its writes are
// rolled back, it is answered as failed, its change reaches no client, and
// the set serves the requests after it.
TEST_P(TableService, ADatabaseErrorAnswersTheFailureReplyAndChangesNothing) {
  OnSet([this] { m_db.Execute("drop table CurrentStock"); });
  const CMsgPacket write = Request("W1", "04", Stock("W1", 7), CCurrentStockRec::Layout());
  EXPECT_EQ(Answer(write).ToText(), AsReceived(DoneReply("04", "W2", "N")));
  EXPECT_EQ(Answer(Request("D3", "04", Stock("W1", 0), CCurrentStockRec::Layout())).ToText(),
            AsReceived(DoneReply("04", "D4", "N")));
  const CMsgPacket read = Request("R1", "04", Stock("W1", 0), CCurrentStockRec::Layout());
  EXPECT_EQ(Answer(read).ToText(), AsReceived(BareReply("WT2", "R2", "N")));
  EXPECT_TRUE(Received().empty()) << "the failed write's change is not sent";

  // The set serves the next request.
  CCustomerRec customer;
  customer.CusCode = "C1";
  customer.CompCode = "001";
  EXPECT_EQ(Answer(Request("W1", "05", customer, CCustomerRec::Layout())).ToText(),
            AsReceived(DoneReply("05", "W2", "Y")));
  const std::vector<CMsgPacket> received = Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].msgtype, "05");
  EXPECT_TRUE(Stored(customer).has_value());
}

INSTANTIATE_TEST_SUITE_P(Backends, TableService,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

}  // namespace
