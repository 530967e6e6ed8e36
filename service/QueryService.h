#pragma once
// The query requests of a logged-in client on its account set and its result
// slots: "S1" with the operation in src ("Select" fills slots and answers
// nothing; the cursor operations answer one "S2"; "SetMsgNum" sends a batch of
// rows between "BS"/"SB" start and "SB"/"BE" end messages), and the client's
// own statements "E1"/"ExecuteSQL" and "D1"/"Delete", answered "E2" and "D2".
// The arguments come in a SortBy record: the table names or the statement in
// key1, the query in key2, slots or cursor numbers in content1. A statement
// that fails writes nothing, is reported on stderr and answers "N" where the
// request has an answer. On a database file the statements stay inside it
// (CDaoDatabase::ExecuteClient) and a "Select" runs only a statement that
// reads. Main thread.
#include <cstdint>
#include <functional>
#include <string_view>

#include "db/AccountSetStore.h"
#include "msg/MsgHeader.h"

class CAccountSetDb;
class CResultSlots;

// Receives each answer in order; the packet may be changed afterwards.
using QueryReplySink = std::function<void(CMsgPacket&)>;

// Answers one "S1", "E1" or "D1" request; any other request, or an operation
// word that these codes do not know, gets nothing. Returns 1 when the request
// was one of them.
int AnswerQueryRequest(CResultSlots& slots, const CMsgPacket& request, CAccountSetDb& accountSet,
                       const QueryReplySink& send);

// A query reads at most this many result rows; a "Select" fills at most this
// many (table, slot) pairs; a batch steps at most this many slots.
inline constexpr int kMaxSelectRows = static_cast<int>(kMaxClientQueryRows);
inline constexpr int kMaxSelectPairs = 20;
inline constexpr int kMaxBatchSlots = 30;

// Runs the query of a "Select" into the named slots; the number of result
// rows read. A query that fails, or whose rows would take the connection's
// slots past their byte budget, leaves the named slots empty and reads 0.
// The named slots are marked pending on the account set
// (CResultSlots::MarkPending) until the caller settles them.
int SelectRows(CResultSlots& slots, const CMsgPacket& request, CAccountSetDb& accountSet);
// Empties the slots that a "Select" names, as its failed query leaves them:
// for a Select that fails before its query runs (its set not open).
void EmptySelectSlots(CResultSlots& slots, const CMsgPacket& request);

// Fills reply for the cursor operation named op with the number in the
// request's content1; the fields that the operation does not set stay as
// they were. False when op is not a cursor operation.
bool MoveCursor(CResultSlots& slots, std::string_view op, const CMsgPacket& request, CMsgPacket& reply);

// Sends the batch of a "SetMsgNum" request.
void FetchBatch(CResultSlots& slots, const CMsgPacket& request, const QueryReplySink& send);

// The account set that a pending slot walked by the cursor operation or
// batch waits for (CResultSlot::pendingSet), 0 when it walks none.
int32_t PendingSetOf(CResultSlots& slots, const CMsgPacket& request);
// Sends what the cursor operation or batch answers when the slots it walks
// are empty, as a failed "Select" leaves them; the slots are not touched.
void AnswerOnEmptySlots(CResultSlots& slots, const CMsgPacket& request, const QueryReplySink& send);
