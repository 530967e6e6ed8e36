// The table service's replies to reads, writes and deletes, byte for byte as
// the connection sends them, on a database file and on ODBC sources.
#include "service/TableService.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "db/RowTestUtil.h"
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

// A fresh reply with the given read answer and the request's logtime.
CMsgPacket BareReply(const char* msgtype, const char* msgcode, const char* dest) {
  CMsgPacket reply;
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
  reply.msgtype = table;
  reply.msgcode = msgcode;
  reply.dest = dest;
  reply.reject = "rj";
  reply.logtime = "LT42";
  return reply;
}

class TableService : public AccountSetFixture {
 protected:
  CMsgPacket Answer(const CMsgPacket& request) {
    CMsgPacket reply;
    reply.socketmsg = "stale";
    AnswerTableRequest(m_service, request, m_db, reply);
    return reply;
  }

  CTableService m_service;
};

TEST_P(TableService, AReadByKeyAnswersTheStoredRowOrNotFound) {
  CCurrentStockRec stored = Stock("W1", 12.5);
  ASSERT_EQ(m_db.Save(stored), 1);
  const CCurrentStockRec other = Stock("W1", 99);  // the request's non-key values do not count
  const CMsgPacket request = Request("R1", "04", other, CCurrentStockRec::Layout());

  const CMsgPacket expected = FoundReply(request, row_test::BodyOf(stored, CCurrentStockRec::Layout()));
  EXPECT_EQ(Answer(request).ToText(), expected.ToText());

  const CMsgPacket missing = Request("R1", "04", Stock("W2", 0), CCurrentStockRec::Layout());
  EXPECT_EQ(Answer(missing).ToText(), BareReply("WT2", "R2", "N").ToText());
  EXPECT_EQ(Answer(request).ToText(), expected.ToText()) << "a miss changes no later read";
}

// Reads of one table follow each other with the same record underneath:
// what one read found or was asked must not show in the next one's answer.
TEST_P(TableService, ReadsOfATableInTurnAnswerEachOnlyItsOwnRowAndRequest) {
  CCurrentStockRec full = Stock("W1", 12.5);
  full.ProducerCode = "P7";
  full.RefCost = 4.25;
  ASSERT_EQ(m_db.Save(full), 1);
  CCurrentStockRec bare = Stock("W2", 0);
  ASSERT_EQ(m_db.Save(bare), 1);

  CMsgPacket first = Request("R1", "04", full, CCurrentStockRec::Layout());
  ASSERT_EQ(Answer(first).dest, "Y");
  CCurrentStockRec askedBare = bare;
  askedBare.ProducerCode = "asked";  // a non-key value of the request is not answered
  CMsgPacket second = Request("R1", "04", askedBare, CCurrentStockRec::Layout());
  second.logtime = "LT43";
  second.sendto = "";
  EXPECT_EQ(Answer(second).ToText(), FoundReply(second, row_test::BodyOf(bare, CCurrentStockRec::Layout())).ToText());
}

TEST_P(TableService, SecondKeyAndShortNameReadsTakeTheirRoadBySrc) {
  CRecordInsRec line;
  line.IDKey = "L1";
  line.RICode = "R1";
  line.WhCode = "W1";
  line.InvCode = "A100";
  line.Qty = 3;
  ASSERT_EQ(m_db.Save(line), 1);
  CRecordInsRec probe;
  probe.RICode = "R1";
  probe.WhCode = "W1";
  probe.InvCode = "A100";
  CMsgPacket request = Request("R1", "24", probe, CRecordInsRec::Layout());
  request.src = "ReadS";
  CMsgPacket reply = Answer(request);
  EXPECT_EQ(reply.dest, "Y");
  EXPECT_EQ(reply.src, "ReadS");
  EXPECT_EQ(reply.socketmsg, row_test::BodyOf(line, CRecordInsRec::Layout()));

  request.src = " ";
  EXPECT_EQ(Answer(request).ToText(), BareReply("WT2", "R2", "N").ToText()) << "by the primary key IDKey ''";

  // Tables without a second key or a short-name key: the bare reply.
  CMsgPacket noSecond = Request("R1", "04", Stock("W1", 0), CCurrentStockRec::Layout());
  noSecond.src = "ReadS";
  EXPECT_EQ(Answer(noSecond).ToText(), BareReply(" ", " ", " ").ToText());
  request.src = "ReadT";
  EXPECT_EQ(Answer(request).ToText(), BareReply(" ", " ", " ").ToText());
}

TEST_P(TableService, AnUnknownTableCodeGetsTheBareReplyOrN) {
  const CMsgPacket read = Request("R1", "ZZ9", Stock("W1", 0), CCurrentStockRec::Layout());
  EXPECT_EQ(Answer(read).ToText(), BareReply(" ", " ", " ").ToText());
  for (const char* code : {"W1", "D3"}) {
    const CMsgPacket request = Request(code, "ZZ9", Stock("W1", 0), CCurrentStockRec::Layout());
    const CMsgPacket expected = DoneReply("ZZ9", code == std::string("W1") ? "W2" : "D4", "N");
    EXPECT_EQ(Answer(request).ToText(), expected.ToText()) << code;
  }
  EXPECT_TRUE(m_announced.empty());
}

TEST_P(TableService, AWriteAnswersW2AndAnnouncesAfterItsCommit) {
  const CMsgPacket write = Request("W1", "04", Stock("W1", 7), CCurrentStockRec::Layout());
  EXPECT_EQ(Answer(write).ToText(), DoneReply("04", "W2", "Y").ToText());
  ASSERT_EQ(m_announced.size(), 1u);
  const CMsgPacket& change = m_announced[0].change;
  EXPECT_EQ(change.msgtype, "04");
  EXPECT_EQ(change.msgcode, "TS");
  EXPECT_EQ(change.src, " ");
  EXPECT_EQ(change.rexmit, "1");
  EXPECT_EQ(change.size, -100);
  EXPECT_EQ(change.logtime, "0");

  CCurrentStockRec stored = Stock("W1", 0);
  ASSERT_EQ(m_db.FindByKey(stored), 1);
  EXPECT_EQ(stored.Qty, 7);
  EXPECT_EQ(change.socketmsg, row_test::BodyOf(stored, CCurrentStockRec::Layout()));

  // One byte over a width: "N", nothing written, nothing announced.
  CCurrentStockRec tooWide = Stock("W1", 8);
  tooWide.updatetime = std::string(21, '2');
  EXPECT_EQ(Answer(Request("W1", "04", tooWide, CCurrentStockRec::Layout())).ToText(),
            DoneReply("04", "W2", "N").ToText());
  EXPECT_EQ(m_announced.size(), 1u);
  ASSERT_EQ(m_db.FindByKey(stored), 1);
  EXPECT_EQ(stored.Qty, 7);
}

TEST_P(TableService, ADeleteAnswersD4AndRemovesEveryRowOfTheKey) {
  for (const char* wh : {"W1", "W2"}) {
    CCurrentStockRec stock = Stock(wh, 1);
    ASSERT_EQ(m_db.Save(stock), 1);
  }
  const CMsgPacket request = Request("D3", "04", Stock("W1", 0), CCurrentStockRec::Layout());
  const CMsgPacket expected = DoneReply("04", "D4", "Y");
  EXPECT_EQ(Answer(request).ToText(), expected.ToText());
  EXPECT_EQ(Answer(request).ToText(), expected.ToText()) << "no row left: still Y";
  EXPECT_EQ(CountRows("CurrentStock"), 1);
  CCurrentStockRec kept = Stock("W2", 0);
  EXPECT_EQ(m_db.FindByKey(kept), 1);
}

TEST_P(TableService, ADatabaseErrorAnswersTheFailureReplyAndChangesNothing) {
  m_db.Execute("drop table CurrentStock");
  const CMsgPacket write = Request("W1", "04", Stock("W1", 7), CCurrentStockRec::Layout());
  EXPECT_EQ(Answer(write).dest, "N");
  EXPECT_EQ(Answer(Request("D3", "04", Stock("W1", 0), CCurrentStockRec::Layout())).dest, "N");
  EXPECT_TRUE(m_announced.empty());
  const CMsgPacket read = Request("R1", "04", Stock("W1", 0), CCurrentStockRec::Layout());
  EXPECT_EQ(Answer(read).ToText(), BareReply("WT2", "R2", "N").ToText());

  // The set serves the next request.
  CRecordInsRec line;
  line.IDKey = "L1";
  EXPECT_EQ(Answer(Request("W1", "24", line, CRecordInsRec::Layout())).dest, "Y");
  EXPECT_EQ(m_announced.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Backends, TableService,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

}  // namespace
