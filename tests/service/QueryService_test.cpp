// Sanitizer runs: address
// The query requests over real sockets, on a SQLite file through the DAO
// layer and on ODBC sources (the SQLite ODBC driver and PostgreSQL): "Select"
// into result slots, the cursor operations, the batch fetch, and the client's
// own statements with date macros.
#include "service/QueryService.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "db/AccountSetDb.h"
#include "db/RowTestUtil.h"
#include "msg/DateMacros.h"
#include "msg/TextHelpers.h"
#include "records/sales/CSaleOrderRec.h"
#include "records/sales/CSaleOrdersRec.h"
#include "records/system/CSortByRec.h"
#include "service/ResultSlots.h"
#include "support/QueryServer.h"
#include "support/ResidentMemory.h"
#include "support/StoreAccess.h"

namespace {

using testnet::CNetClient;
using testnet::QueryRequest;

// Three orders with one line each; SO1 entered long ago, the others far ahead.
const std::vector<std::string> kRows = {
    "INSERT INTO SaleOrder (SOCode, CusCode, EnterDate) VALUES ('SO1', 'C1', '2000-01-01')",
    "INSERT INTO SaleOrder (SOCode, CusCode, EnterDate) VALUES ('SO2', 'C2', '2999-01-01')",
    "INSERT INTO SaleOrder (SOCode, CusCode, EnterDate) VALUES ('SO3', 'C3', '2999-01-01')",
    "INSERT INTO SaleOrders (IDKey, SOCode, Qty) VALUES ('L1', 'SO1', 1)",
    "INSERT INTO SaleOrders (IDKey, SOCode, Qty) VALUES ('L2', 'SO2', 2)",
    "INSERT INTO SaleOrders (IDKey, SOCode, Qty) VALUES ('L3', 'SO3', 3)",
};

// More rows than a query reads: SortBy rows K1 to K30005.
const char* kManyRows =
    "INSERT INTO SortBy (key1, num1, key2, num2, key3, num3, content1) "
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30005) "
    "SELECT 'K' || i, i, '', 0, '', 0, 'x' FROM n";

// 30000 rows made by the query itself, each with a text of 2000 bytes.
const char* kWideRows =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
    "SELECT 'K' || i AS key1, i AS num1, hex(zeroblob(1000)) AS content1 FROM n";

const char* kJoin =
    "SELECT * FROM SaleOrder, SaleOrders WHERE SaleOrder.SOCode = SaleOrders.SOCode ORDER BY SaleOrders.IDKey";

// The account set of the row tests with three orders, served to one client
// as set 7 by a server whose requests take the request service's own
// dispatch.
class QueryServiceTest : public row_test::AccountSetFixture {
 protected:
  void SetUp() override {
    row_test::AccountSetFixture::SetUp();
    if (IsSkipped()) return;
    for (const std::string& row : kRows) m_db.Execute(row);
    m_server = testnet::StartQueryServer(kSet, m_db);
    ASSERT_TRUE(testnet::ConnectToQueryServer(m_client, *m_server));
  }

  void TearDown() override {
    m_client.Close();
    m_server.reset();
    row_test::AccountSetFixture::TearDown();
  }

  static constexpr int32_t kSet = 7;

  // Runs a statement on the account set from the server's main thread.
  void Execute(const std::string& sql) {
    m_server->OnMainThread([&] {
      if (CDatabase* source = SourceDatabaseOf(m_db)) {
        source->ExecuteSQL(sql);
      } else {
        ASSERT_EQ(sqlite3_exec(FileDatabaseOf(m_db)->Handle(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
      }
    });
  }

  void Select(const std::string& tables, const std::string& sql, const std::string& slots) {
    ASSERT_TRUE(m_client.SendMessage(QueryRequest("S1", "Select", tables, sql, slots)));
  }

  // How long the answer after a select of many thousand rows may take on a
  // busy machine or under a sanitizer.
  static constexpr int kHeavySelectWaitMs = 120000;

  // The "S2" answer to one cursor operation.
  // waitMs: how long the answer may take (a cursor behind a heavy select waits for it).
  CMsgPacket Cursor(const std::string& op, int64_t number, int waitMs = CNetClient::kWaitMs) {
    CMsgPacket request = QueryRequest("S1", op, "", "", FormatInt(number));
    request.logtime = "T" + FormatInt(++m_nRequests);
    EXPECT_TRUE(m_client.SendMessage(request));
    auto reply = m_client.ReadMessage(true, waitMs);
    if (!reply) {
      ADD_FAILURE() << op << " " << number << ": no answer";
      return {};
    }
    EXPECT_EQ(reply->msgcode, "S2");
    EXPECT_EQ(reply->logtime, request.logtime);
    return *reply;
  }

  std::string Count(int64_t slot, int waitMs = CNetClient::kWaitMs) { return Cursor("Count", slot, waitMs).dest; }

  static std::string OrderCode(const CMsgPacket& reply) {
    CSaleOrderRec order;
    order.Unpack(reply);
    return order.SOCode;
  }

  // The batch of a "SetMsgNum": every message up to and including "BE".
  std::vector<CMsgPacket> Batch(const std::string& content1) {
    EXPECT_TRUE(m_client.SendMessage(QueryRequest("S1", "SetMsgNum", "", "", content1)));
    std::vector<CMsgPacket> messages;
    while (auto message = m_client.ReadMessage()) {
      messages.push_back(*message);
      if (message->msgtype == "BE") break;
    }
    return messages;
  }

  // The row messages of a batch as "slot:code", after checking its frame.
  static std::vector<std::string> BatchRows(const std::vector<CMsgPacket>& batch, const std::string& passes) {
    std::vector<std::string> rows;
    if (batch.size() < 4) {
      ADD_FAILURE() << "batch of " << batch.size() << " messages";
      return rows;
    }
    EXPECT_EQ(batch[0].msgtype, "BS");
    EXPECT_EQ(batch[1].msgtype, "SB");
    EXPECT_EQ(batch[1].msgcode, "RRR");
    EXPECT_EQ(batch[1].sendto, "begin");
    EXPECT_EQ(batch[1].recvfrom, "0");
    for (std::size_t i = 2; i + 2 < batch.size(); ++i) {
      EXPECT_EQ(batch[i].msgcode, "RRR");
      EXPECT_EQ(batch[i].dest, "Y");
      rows.push_back(FormatInt(batch[i].logid) + ":" + batch[i].msgtype + ":" + OrderCode(batch[i]));
    }
    const CMsgPacket& end = batch[batch.size() - 2];
    const CMsgPacket& last = batch.back();
    EXPECT_EQ(end.msgtype, "SB");
    EXPECT_EQ(end.msgcode, "RRR");
    EXPECT_EQ(end.sendto, "end");
    EXPECT_EQ(end.recvfrom, passes);
    EXPECT_EQ(last.msgtype, "BE");
    EXPECT_EQ(last.msgcode, "RRR");
    EXPECT_EQ(last.recvfrom, passes);
    for (const CMsgPacket& message : batch) EXPECT_EQ(message.logtime, " ");
    return rows;
  }

  std::unique_ptr<testnet::CTestServer> m_server;
  CNetClient m_client;
  int m_nRequests = 0;
};

TEST_P(QueryServiceTest, SelectFillsOneSlotPerTableFromTheSameRows) {
  Select("SaleOrder,SaleOrders", kJoin, "3,4");
  EXPECT_EQ(Count(3), "3");
  EXPECT_EQ(Count(4), "3");
  for (int row = 1; row <= 3; ++row) {
    CMsgPacket order = Cursor("Next", 3 + 10000);
    CMsgPacket line = Cursor("Next", 4 + 10000);
    EXPECT_EQ(order.msgtype, "28");
    EXPECT_EQ(line.msgtype, "29");
    EXPECT_EQ(order.logid, 3);
    EXPECT_EQ(OrderCode(order), "SO" + FormatInt(row));
    CSaleOrdersRec orderLine;
    orderLine.Unpack(line);
    EXPECT_EQ(orderLine.IDKey, "L" + FormatInt(row));
    EXPECT_EQ(orderLine.SOCode, "SO" + FormatInt(row));
    EXPECT_EQ(orderLine.Qty, row);
  }
  // A row carries the fixed header of a new message before the record's body.
  CMsgPacket first = Cursor("First", 3);
  EXPECT_EQ(first.sendto, " ");
  EXPECT_EQ(first.entdate, " ");

  // A second query into the same slot leaves only its own rows.
  Select("SaleOrder", "SELECT * FROM SaleOrder WHERE SOCode = 'SO2'", "3");
  EXPECT_EQ(Count(3), "1");
  EXPECT_EQ(OrderCode(Cursor("First", 3)), "SO2");
  EXPECT_EQ(Count(4), "3");

  // Columns are matched by name: a result with some columns, in another order,
  // fills those and leaves the others empty.
  Select("SaleOrder", "SELECT EnterDate, SOCode FROM SaleOrder WHERE SOCode = 'SO1'", "3");
  CSaleOrderRec partial;
  partial.Unpack(Cursor("First", 3));
  EXPECT_EQ(partial.SOCode, "SO1");
  EXPECT_EQ(partial.EnterDate, "2000-01-01");
  EXPECT_EQ(partial.CusCode, "");
}

TEST_P(QueryServiceTest, CursorOperationsWalkASlot) {
  Select("SaleOrder", "SELECT * FROM SaleOrder ORDER BY SOCode", "7");
  struct Step {
    const char* op;
    int64_t number;
    const char* dest;
    const char* row;      // the order carried, "" for none
    const char* msgtype;  // the reply's msgtype
  };
  const Step steps[] = {
      {"IsBOF", 7, "Y", "", " "},         {"IsEOF", 7, "N", "", " "},
      {"Current", 7, "N", "", " "},       {"Next", 10007, "Y", "SO1", "28"},
      {"Current", 7, "Y", "SO1", " "},    {"Last", 7, "Y", "SO3", " "},
      {"IsEOF", 7, "Y", "", " "},         {"IsBOF", 7, "N", "", " "},
      {"Next", 10007, "N", "", "28"},     // past the end: the slot's code all the same
      {"Prev", 10007, "Y", "SO2", "28"},  // position 2
      {"Prev", 7, "Y", "SO2", "28"},      // no steps: the current row
      {"MoveNext", 10007, "N", "", " "},  // 3 is not below 3
      {"Next", 10007, "Y", "SO3", "28"},  {"MovePrev", 20007, "Y", "", " "},  // position 1
      {"IsBOF", 7, "Y", "", " "},         {"MovePrev", 10007, "Y", "", " "},  // position 0
      {"Current", 7, "N", "", " "},       {"Prev", 7, "N", "", "28"},
      {"MovePrev", 10007, "N", "", " "},  {"MoveNext", 20007, "Y", "", " "},  // position 2
      {"Current", 7, "Y", "SO2", " "},    {"Next", 7, "N", "", "28"},         // fewer than one step
      {"MoveNext", -10007, "N", "", " "}, {"Prev", 0, "N", "", " "},          // slot 0, no rows: no code yet
      {"First", 7, "Y", "SO1", " "},      {"Count", 7, "3", "", " "},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.op) + " " + FormatInt(step.number));
    CMsgPacket reply = Cursor(step.op, step.number);
    EXPECT_EQ(reply.dest, step.dest);
    EXPECT_EQ(reply.msgtype, step.msgtype);
    EXPECT_EQ(reply.logid, step.number % 10000);
    if (*step.row != 0) EXPECT_EQ(OrderCode(reply), step.row);
    else EXPECT_EQ(reply.socketmsg, "");
  }
}

TEST_P(QueryServiceTest, SlotsAndPairsOutsideTheLimitsAreIgnored) {
  // Names are matched exactly: another case or a blank stores nothing.
  Select("saleorder,SaleOrder ,SaleOrder,SaleOrder", "SELECT * FROM SaleOrder", "1,2,10000,5");
  EXPECT_EQ(Count(1), "0");
  EXPECT_EQ(Count(2), "0");
  EXPECT_EQ(Count(5), "3");
  // An empty slot stands at its end and its start: no row to take, but
  // "IsEOF" and "IsBOF" hold.
  const struct {
    const char* op;
    const char* onEmptySlot;
  } bareSlotOps[] = {{"First", "N"}, {"Last", "N"}, {"Current", "N"}, {"IsEOF", "Y"}, {"IsBOF", "Y"}};
  for (const auto& [op, onEmptySlot] : bareSlotOps) {
    EXPECT_EQ(Cursor(op, 1).dest, onEmptySlot) << op << " on an empty slot";
    EXPECT_EQ(Cursor(op, 10000).dest, "N") << op << " on no slot";
    EXPECT_EQ(Cursor(op, -1).dest, "N") << op << " on no slot";
  }
  EXPECT_EQ(Cursor("Current", 1).socketmsg, "");
  EXPECT_EQ(Count(10000), "0");
  EXPECT_EQ(Cursor("Count", 10000).logid, 10000);

  // Only the first 20 pairs count; a missing slot token names slot 0.
  std::string tables, slots;
  for (int i = 1; i <= 21; ++i) {
    tables += std::string(i == 1 ? "" : ",") + "SaleOrder";
    slots += std::string(i == 1 ? "" : ",") + FormatInt(100 + i);
  }
  Select(tables, "SELECT * FROM SaleOrder", slots);
  EXPECT_EQ(Count(120), "3");
  EXPECT_EQ(Count(121), "0");
  Select("SaleOrders,SaleOrder", "SELECT * FROM SaleOrder", "8");
  EXPECT_EQ(Count(8), "3");
  EXPECT_EQ(Count(0), "3");

  // Two tables into one slot: every row twice, once as each, and the later table's code.
  Select("SaleOrder,SaleOrders", "SELECT * FROM SaleOrder ORDER BY SOCode", "11,11");
  EXPECT_EQ(Count(11), "6");
  EXPECT_EQ(OrderCode(Cursor("Next", 10011)), "SO1");
  CMsgPacket asLine = Cursor("Next", 10011);
  EXPECT_EQ(asLine.msgtype, "29");
  CSaleOrdersRec line;
  line.Unpack(asLine);
  EXPECT_EQ(line.SOCode, "SO1");
}

TEST_P(QueryServiceTest, AFailedOrEmptySelectLeavesItsSlotsEmpty) {
  Select("SaleOrder", "SELECT * FROM SaleOrder", "6");
  Select("SaleOrder", "SELECT * FROM NoSuchTable", "6");
  EXPECT_EQ(Count(6), "0");
  Select("SaleOrder", "SELECT * FROM SaleOrder", "6");
  Select("SaleOrder", "SELECT * FROM SaleOrder WHERE SOCode = 'none'", "6");
  EXPECT_EQ(Count(6), "0");
  CMsgPacket next = Cursor("Next", 10006);
  EXPECT_EQ(next.dest, "N");
  EXPECT_EQ(next.msgtype, "28");  // the code of the last rows stored stays
}

TEST_P(QueryServiceTest, SelectStopsAtThirtyThousandRows) {
  Execute(kManyRows);
  Select("SortBy,SortBy", "SELECT * FROM SortBy ORDER BY num1", "9,10");
  EXPECT_EQ(Count(9, kHeavySelectWaitMs), "30000");
  EXPECT_EQ(Count(10), "30000");
  CMsgPacket last = Cursor("Last", 9);
  CSortByRec row;
  row.Unpack(last);
  EXPECT_EQ(row.key1, "K30000");
  EXPECT_EQ(row.num1, 30000);
}

// On PostgreSQL the server computes no more rows of a query than the select
// keeps, give or take the part it was reading: each row of this one draws a
// number, and the numbers drawn tell how far it got. Stopped at the cap, the
// query leaves the connection as it was: the next one reads as far again and
// a write after it is stored.
TEST_P(QueryServiceTest, ASelectOnPostgresStopsReadingNearTheRowCap) {
  if (GetParam() != row_test::Backend::Postgres) GTEST_SKIP() << "the other drivers step through SQLite's own rows";
  constexpr int kTableRows = 40000;
  Execute("CREATE SEQUENCE rows_computed");
  Execute(
      "INSERT INTO SortBy (key1, num1, key2, num2, key3, num3, content1) SELECT 'K' || i, i, '', 0, '', 0, 'x' "
      "FROM generate_series(1, " +
      FormatInt(kTableRows) + ") AS s(i)");
  const auto drawnSoFar = [&] {
    Select("SortBy", "SELECT 'n' AS key1, last_value AS num1 FROM rows_computed", "2");
    CSortByRec row;
    row.Unpack(Cursor("First", 2));
    return row.num1;
  };
  double drawnBefore = 0;
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    Select("SortBy", "SELECT SortBy.*, nextval('rows_computed') AS drawn FROM SortBy", "1");
    EXPECT_EQ(Count(1, kHeavySelectWaitMs), FormatInt(kMaxSelectRows));
    const double drawn = drawnSoFar();
    EXPECT_GE(drawn - drawnBefore, kMaxSelectRows);
    EXPECT_LE(drawn - drawnBefore, kMaxSelectRows + 1024) << "the server computed rows past the cap";
    drawnBefore = drawn;
  }
  ASSERT_TRUE(m_client.SendMessage(QueryRequest("E1", "ExecuteSQL", "DELETE FROM SortBy WHERE num1 > 10", "", "")));
  auto deleted = m_client.ReadMessage();
  ASSERT_TRUE(deleted);
  EXPECT_EQ(deleted->dest, "Y");
  Select("SortBy", "SELECT * FROM SortBy", "1");
  EXPECT_EQ(Count(1), "10");
}

// A statement that writes, sent as a query to PostgreSQL, is no cursor's:
// it runs as it stands, as before, and its returned rows fill the slot.
TEST_P(QueryServiceTest, AQueryThatWritesOnPostgresRunsAsItStands) {
  if (GetParam() != row_test::Backend::Postgres) GTEST_SKIP() << "a file refuses it; the SQLite driver runs it plainly";
  Select("SaleOrder", "UPDATE SaleOrder SET CusCode = 'C9' WHERE SOCode <> 'SO1' RETURNING *", "1");
  EXPECT_EQ(Count(1), "2");
  Select("SaleOrder", "SELECT * FROM SaleOrder WHERE CusCode = 'C9'", "2");
  EXPECT_EQ(Count(2), "2");
}

// Rows that would take more than a query may hold fail the query on every
// backend alike, however many of them the slots could take: 30,000 rows of a
// text of 5,000 bytes each, made by the query itself.
TEST_P(QueryServiceTest, ASelectPastTheBytesAQueryMayHoldFailsOnEveryBackend) {
  const std::string rows = GetParam() == row_test::Backend::Postgres
                               ? "SELECT 'K' || i AS key1, i AS num1, repeat('x', 5000) AS content1 "
                                 "FROM generate_series(1, 30000) AS s(i)"
                               : "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
                                 "SELECT 'K' || i AS key1, i AS num1, hex(zeroblob(2500)) AS content1 FROM n";
  Select("SortBy", rows, "1");
  EXPECT_EQ(Count(1, kHeavySelectWaitMs), "0");
  Select("SortBy", rows + " LIMIT 20000", "1");
  EXPECT_EQ(Count(1, kHeavySelectWaitMs), "20000");
}

// The slots of a connection hold no more than their byte budget together: a
// query whose rows would pass it leaves its slots empty as a failed one does,
// the other slots keep their rows, and rows given back make room again.
TEST_P(QueryServiceTest, SlotsHoldNoMoreThanTheirByteBudget) {
  const std::string all = "SELECT * FROM SaleOrder";
  std::size_t threeRows = 0;
  m_server->OnMainThread([&] {
    CResultSlots unbounded;
    SelectRows(unbounded, QueryRequest("S1", "Select", "SaleOrder", all, "1"), m_db);
    threeRows = unbounded.HeldBytes();
  });
  ASSERT_GT(threeRows, 0u);
  const std::size_t row = threeRows / 3;
  struct Step {
    const char* tables;
    std::string sql;
    const char* slots;
    int read;
    int counts[3];  // of slots 1 to 3 afterwards
  };
  const Step steps[] = {
      {"SaleOrder", all, "1", 3, {3, 0, 0}},
      {"SaleOrder", all, "2", 0, {3, 0, 0}},  // six rows would pass the budget
      {"SaleOrder", all, "1", 3, {3, 0, 0}},  // the old rows of the slot are given back first
      {"SaleOrder", all + " WHERE SOCode = 'SO1'", "2", 1, {3, 1, 0}},
      {"SaleOrder,SaleOrder", all, "1,3", 0, {0, 1, 0}},
      {"SaleOrder", all + " WHERE SOCode = 'none'", "2", 0, {0, 0, 0}},
      {"SaleOrder", all, "3", 3, {0, 0, 3}},
  };
  m_server->OnMainThread([&] {
    CResultSlots slots(threeRows + row + row / 2);
    for (const Step& step : steps) {
      SCOPED_TRACE(std::string(step.slots) + " " + step.sql);
      EXPECT_EQ(SelectRows(slots, QueryRequest("S1", "Select", step.tables, step.sql, step.slots), m_db), step.read);
      int held = 0;
      for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(slots.Slot(slot)->count, step.counts[slot - 1]) << "slot " << slot;
        EXPECT_EQ(slots.Slot(slot)->rows.size(), static_cast<std::size_t>(step.counts[slot - 1]));
        held += step.counts[slot - 1];
      }
      EXPECT_EQ(slots.HeldBytes(), static_cast<std::size_t>(held) * row);
    }
  });
}

// The slots of a "Select" wait for their set's commit: emptying those of a
// failed commit leaves the settled slots and those pending on another set
// (a query after a new login) as they are, and a request that walks a
// pending slot names its set without moving a cursor.
TEST_P(QueryServiceTest, OnlyTheSlotsPendingOnAFailedSetAreEmptied) {
  m_server->OnMainThread([&] {
    CResultSlots slots;
    for (const char* slot : {"1", "2", "3"}) {
      SelectRows(slots, QueryRequest("S1", "Select", "SaleOrder", "SELECT * FROM SaleOrder", slot), m_db);
    }
    slots.Settle(m_db.m_nSetNumber);
    const std::size_t nineRows = slots.HeldBytes();
    slots.MarkPending(2, 2);
    slots.MarkPending(3, 1);
    const std::pair<const char*, const char*> walks[] = {{"Count", "1"}, {"Next", "10002"}, {"SetMsgNum", "1,1,1,3"}};
    std::vector<int32_t> pendingSets;
    for (const auto& [op, number] : walks)
      pendingSets.push_back(PendingSetOf(slots, QueryRequest("S1", op, "", "", number)));
    EXPECT_EQ(pendingSets, (std::vector<int32_t>{0, 2, 1}));
    EXPECT_EQ(slots.Slot(2)->position, 0);

    slots.EmptyPending(1);
    std::vector<int32_t> counts;
    for (int slot = 1; slot <= 3; ++slot) counts.push_back(slots.Slot(slot)->count);
    EXPECT_EQ(counts, (std::vector<int32_t>{3, 3, 0}));
    EXPECT_EQ(slots.HeldBytes() * 3, nineRows * 2);
    slots.Settle(2);
    EXPECT_EQ(PendingSetOf(slots, QueryRequest("S1", "SetMsgNum", "", "", "1,1,1,2,3")), 0);
  });
}

// A client that selects far past the budget: the process grows by no more
// than the budget, the result read whole and a margin, and the slots are left
// empty; a query within the budget is served as before.
TEST_P(QueryServiceTest, SelectingPastTheBudgetKeepsTheServersMemoryBounded) {
  if (GetParam() != row_test::Backend::SqliteFile) GTEST_SKIP() << "one database is enough to measure the slots";
  if (!testnet::ResidentSizeTellsWhatIsHeld()) GTEST_SKIP() << "a sanitizer holds memory of its own";
  constexpr int kPairs = 10;
  std::string tables = "SortBy", slots = "1";
  for (int slot = 2; slot <= kPairs; ++slot) {
    tables += ",SortBy";
    slots += "," + FormatInt(slot);
  }
  std::size_t wideRow = 0;
  m_server->OnMainThread([&] {
    CResultSlots one;
    SelectRows(one, QueryRequest("S1", "Select", "SortBy", std::string(kWideRows) + " LIMIT 1", "1"), m_db);
    wideRow = one.HeldBytes();
  });
  ASSERT_GT(wideRow * kMaxSelectRows * kPairs, 2 * kMaxResultSlotBytes) << "the query must yield twice the budget";

  ASSERT_TRUE(testnet::ResetPeakResidentBytes());
  const std::size_t before = testnet::ResidentBytes();
  Select(tables, kWideRows, slots);
  for (int slot = 1; slot <= kPairs; ++slot) EXPECT_EQ(Count(slot, kHeavySelectWaitMs), "0") << "slot " << slot;
  const std::size_t grown = testnet::PeakGrowthSince(before);
  EXPECT_LT(grown, kMaxResultSlotBytes + kMaxClientQueryBytes + (std::size_t{64} << 20)) << grown / (1 << 20) << " MB";

  Select("SortBy", std::string(kWideRows) + " LIMIT 1000", "1");
  EXPECT_EQ(Count(1), "1000");
}

TEST_P(QueryServiceTest, BatchFetchSendsRowsBetweenItsStartAndEndMessages) {
  Select("SaleOrder", "SELECT * FROM SaleOrder ORDER BY SOCode", "5");
  Select("SaleOrder", "SELECT * FROM SaleOrder WHERE SOCode = 'SO2'", "6");
  EXPECT_EQ(BatchRows(Batch("10,1,5,6"), "1"), (std::vector<std::string>{"5:28:SO1", "6:28:SO2", "5:28:SO2"}));
  EXPECT_EQ(OrderCode(Cursor("Current", 5)), "SO2");  // the batch moved the cursor

  Select("SaleOrder", "SELECT * FROM SaleOrder ORDER BY SOCode", "5");
  Select("SaleOrder", "SELECT * FROM SaleOrder WHERE SOCode = 'SO2'", "6");
  EXPECT_EQ(BatchRows(Batch("10,1,6,5"), "3"),
            (std::vector<std::string>{"6:28:SO2", "5:28:SO1", "5:28:SO2", "5:28:SO3"}));

  // Backwards from the last row, then once the slot is used up, nothing.
  EXPECT_EQ(Cursor("Last", 5).dest, "Y");
  EXPECT_EQ(BatchRows(Batch("10,2,5"), "2"), (std::vector<std::string>{"5:28:SO2", "5:28:SO1"}));
  EXPECT_EQ(BatchRows(Batch("10,2,5"), "0"), std::vector<std::string>{});

  // Passes limit the rows of each slot; slots outside the slots are skipped.
  EXPECT_EQ(Cursor("First", 5).dest, "Y");
  EXPECT_EQ(BatchRows(Batch("1,1,5,12000,-3"), "1"), (std::vector<std::string>{"5:28:SO2"}));

  // Batches without rows. A valid direction sets dest "Y" whether or not a
  // pass follows, and the end messages carry it; another direction leaves
  // the new packet's blank.
  const struct {
    const char* content1;
    const char* passes;
    const char* dest;
  } rowless[] = {
      {"5,1", "5", "Y"},   {"2000000000,1", "2000000000", "Y"},
      {"0,1,5", "0", "Y"}, {"-3,2,5", "0", "Y"},
      {"5,3,5", "0", " "}, {"0,0", "0", " "},
  };
  for (const auto& [content1, passes, dest] : rowless) {
    SCOPED_TRACE(content1);
    const std::vector<CMsgPacket> batch = Batch(content1);
    EXPECT_EQ(BatchRows(batch, passes), std::vector<std::string>{});
    if (batch.size() != 4) continue;
    EXPECT_EQ(batch[2].dest, dest);
    EXPECT_EQ(batch[3].dest, dest);
  }
}

TEST_P(QueryServiceTest, StatementsRunWithTheirDateMacrosExpanded) {
  // "QX推前1天" is yesterday: it stands between SO1 (2000) and the others (2999).
  CMsgPacket update =
      QueryRequest("E1", "ExecuteSQL", "UPDATE SaleOrder SET CusCode = \"QX推前3天\" WHERE SOCode = \"SO3\"", "", "");
  update.logtime = "L1";
  update.reject = "R";
  ASSERT_TRUE(m_client.SendMessage(update));
  auto updated = m_client.ReadMessage();
  ASSERT_TRUE(updated);
  EXPECT_EQ(updated->msgcode, "E2");
  EXPECT_EQ(updated->msgtype, "SB");
  EXPECT_EQ(updated->dest, "Y");
  EXPECT_EQ(updated->logtime, "L1");
  EXPECT_EQ(updated->reject, "R");

  ASSERT_TRUE(m_client.SendMessage(
      QueryRequest("D1", "Delete", "DELETE * FROM SaleOrder WHERE EnterDate < \"QX推前1天\"", "", "")));
  auto deleted = m_client.ReadMessage();
  ASSERT_TRUE(deleted);
  EXPECT_EQ(deleted->msgcode, "D2");
  EXPECT_EQ(deleted->dest, "Y");

  Select("SaleOrder", "SELECT * FROM SaleOrder ORDER BY SOCode", "1");
  EXPECT_EQ(Count(1), "2");
  CSaleOrderRec order;
  order.Unpack(Cursor("Last", 1));
  EXPECT_EQ(order.SOCode, "SO3");
  EXPECT_EQ("c = \"" + order.CusCode + "\"", ExpandDateMacros("c = \"QX推前3天\""));
  EXPECT_EQ(order.CusCode.size(), 10u);  // "%d-%02d-%02d"

  // A failing statement changes nothing and answers "N".
  ASSERT_TRUE(m_client.SendMessage(QueryRequest("E1", "ExecuteSQL", "UPDATE NoSuchTable SET A = 1", "", "")));
  auto failed = m_client.ReadMessage();
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->msgcode, "E2");
  EXPECT_EQ(failed->dest, "N");

  // Operation words are compared exactly: these run nothing and get no answer.
  ASSERT_TRUE(m_client.SendMessage(QueryRequest("D1", "delete", "DELETE * FROM SaleOrder", "", "")));
  ASSERT_TRUE(m_client.SendMessage(QueryRequest("S1", "count", "", "", "1")));
  EXPECT_TRUE(m_client.Quiet(300));
  EXPECT_EQ(Count(1), "2");
  Select("SaleOrder", "SELECT * FROM SaleOrder", "1");
  EXPECT_EQ(Count(1), "2");
}

// A client's statements on a set kept in a file reach no other file and leave
// the connection that the set's clients share as it was; refused, they answer
// the request's failure. Its queries only read. (An ODBC source is kept to its
// own database by the rights of its login.)
TEST_P(QueryServiceTest, ClientSqlStaysInsideItsAccountSet) {
  if (GetParam() != row_test::Backend::SqliteFile) GTEST_SKIP() << "these rules are the database file's";
  const std::string dir = OdbcTestEnv::Get().Dir();
  const std::string otherSet = dir + "/other-set.db";
  const std::string copy = dir + "/copy-of-set.db";
  const std::string ownFile = FileDatabaseOf(m_db)->Path();
  for (const std::string& path : {otherSet, otherSet + "-wal", otherSet + "-shm", copy}) std::filesystem::remove(path);
  {
    CDaoDatabase other;
    other.Create(otherSet);
    other.Execute("create table UserInfo (userid text, userpassword text)");
    other.Execute("insert into UserInfo values ('admin', 'secret')");
  }

  struct Statement {
    const char* code;
    const char* src;
    std::string sql;
  } refused[] = {
      {"E1", "ExecuteSQL", "attach database '" + otherSet + "' as s1"},
      {"E1", "ExecuteSQL", "insert into s1.UserInfo values ('intruder', 'x')"},
      {"D1", "Delete", "attach database '" + otherSet + "' as s1"},
      {"D1", "Delete", "delete from s1.UserInfo"},
      {"E1", "ExecuteSQL", "vacuum into '" + copy + "'"},
      {"E1", "ExecuteSQL", "attach database '" + ownFile + "' as again"},
      {"E1", "ExecuteSQL", "pragma journal_mode=delete"},
      {"E1", "ExecuteSQL", "commit"},
  };
  for (const Statement& statement : refused) {
    ASSERT_TRUE(m_client.SendMessage(QueryRequest(statement.code, statement.src, statement.sql, "", "")));
    auto reply = m_client.ReadMessage();
    ASSERT_TRUE(reply) << statement.sql;
    EXPECT_EQ(reply->msgcode, std::string_view(statement.code) == "E1" ? "E2" : "D2") << statement.sql;
    EXPECT_EQ(reply->dest, "N") << statement.sql;
  }

  for (const char* query : {"INSERT INTO SaleOrder (SOCode) VALUES ('SO9')", "DELETE FROM SaleOrder",
                            "BEGIN TRANSACTION", "SELECT * FROM s1.UserInfo"}) {
    Select("SaleOrder", "SELECT * FROM SaleOrder", "2");
    Select("SaleOrder", query, "2");
    EXPECT_EQ(Count(2), "0") << query;
  }
  Select("SaleOrder", "SELECT * FROM SaleOrder", "2");
  EXPECT_EQ(Count(2), "3");

  // The set's writes go on: no transaction was left open, no second handle on its file.
  ASSERT_TRUE(m_client.SendMessage(
      QueryRequest("E1", "ExecuteSQL", "UPDATE SaleOrder SET CusCode = 'C9' WHERE SOCode = 'SO1'", "", "")));
  auto updated = m_client.ReadMessage();
  ASSERT_TRUE(updated);
  EXPECT_EQ(updated->dest, "Y");
  m_server->OnMainThread([&] {
    sqlite3* db = FileDatabaseOf(m_db)->Handle();
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
  });

  EXPECT_FALSE(std::filesystem::exists(copy));
  CDaoDatabase other;
  other.Open(otherSet);
  CDaoRecordset users(&other);
  users.Open(DaoOpenType::Snapshot, "select userid from UserInfo");
  ASSERT_EQ(users.GetRecordCount(), 1);
  EXPECT_EQ(users.GetFieldValue(0).text, "admin");
}

INSTANTIATE_TEST_SUITE_P(Backends, QueryServiceTest,
                         ::testing::Values(row_test::Backend::SqliteFile, row_test::Backend::SqliteOdbc,
                                           row_test::Backend::Postgres),
                         row_test::BackendName);

}  // namespace
