#include "service/QueryService.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "db/AccountSetDb.h"
#include "db/ChangeNotice.h"
#include "db/RequestTransaction.h"
#include "msg/DateMacros.h"
#include "msg/TextHelpers.h"
#include "records/system/CSortByRec.h"
#include "service/ResultSlots.h"
#include "service/TableService.h"

namespace {

// A cursor number of the step operations: the slot plus 10000 times the steps.
constexpr int64_t kStepUnit = 10000;

// The slot of a number, nullptr outside the slots: the connection's own, or
// stand-ins for them.
using SlotLookup = std::function<CResultSlot*(int64_t)>;

SlotLookup SlotsOf(CResultSlots& slots) {
  return [&slots](int64_t number) { return slots.Slot(number); };
}

// For each existing slot an empty one of the same table code, as a failed
// "Select" leaves it; the connection's slots are not touched.
SlotLookup EmptiedSlotsOf(CResultSlots& slots, CResultSlot& scratch) {
  return [&slots, &scratch](int64_t number) -> CResultSlot* {
    const CResultSlot* slot = slots.Slot(number);
    if (slot == nullptr) return nullptr;
    scratch = CResultSlot{};
    scratch.code = slot->code;
    return &scratch;
  };
}

CSortByRec Arguments(const CMsgPacket& request) {
  CSortByRec arguments;
  arguments.Unpack(request);
  return arguments;
}

// The (table name, slot text) pairs of a "Select", at most kMaxSelectPairs; a
// pair whose slot lies outside the slots is left out.
struct SelectPair {
  std::string table;
  std::string slot;
};

std::vector<SelectPair> SelectPairs(CSortByRec& arguments, CResultSlots& slots) {
  std::vector<SelectPair> pairs;
  int named = 0;
  while (!arguments.key1.empty() && named < kMaxSelectPairs) {
    SelectPair pair{CutToken(arguments.key1, ","), CutToken(arguments.content1, ",")};
    ++named;
    if (slots.Slot(ParseInt(pair.slot)) != nullptr) pairs.push_back(std::move(pair));
  }
  return pairs;
}

// Appends each row of the client's query to the slots of the pairs, at most
// kMaxSelectRows rows, and returns how many it read; nothing when a row would
// take the slots past their byte budget. The cursor ends with the function,
// so that a source's statement is not held open.
std::optional<int> ReadRows(CResultSlots& slots, const std::vector<SelectPair>& pairs, CAccountSetDb& accountSet,
                            const std::string& sql) {
  std::unique_ptr<CRowCursor> cursor = accountSet.Store().OpenClientRows(sql);
  int rows = 0;
  for (; !cursor->IsEOF() && rows < kMaxSelectRows; ++rows) {
    for (const SelectPair& pair : pairs) {
      if (!slots.AppendRow(*cursor, pair.table, pair.slot)) return std::nullopt;
    }
    cursor->MoveNext();
  }
  return rows;
}

void ReportOverBudget(const CResultSlots& slots) {
  std::fprintf(stderr,
               "query result past the %zu bytes that a connection's result slots may hold; "
               "its slots are left empty\n",
               slots.ByteBudget());
}

// Parses row p (from 1) of the slot into the reply: the row's header and body.
void TakeRow(const CResultSlot& slot, int32_t p, CMsgPacket& reply) {
  reply.FromText(slot.rows[static_cast<std::size_t>(p - 1)]);
}

enum class CursorOp { MoveNext, MovePrev, Next, Prev, First, Last, Current, IsEOF, IsBOF, Count };

struct CursorOpName {
  std::string_view word;
  CursorOp op;
};

constexpr std::array<CursorOpName, 10> kCursorOps{{{"MoveNext", CursorOp::MoveNext},
                                                   {"MovePrev", CursorOp::MovePrev},
                                                   {"Next", CursorOp::Next},
                                                   {"Prev", CursorOp::Prev},
                                                   {"First", CursorOp::First},
                                                   {"Last", CursorOp::Last},
                                                   {"Current", CursorOp::Current},
                                                   {"IsEOF", CursorOp::IsEOF},
                                                   {"IsBOF", CursorOp::IsBOF},
                                                   {"Count", CursorOp::Count}}};

const CursorOp* FindCursorOp(std::string_view word) {
  for (const CursorOpName& entry : kCursorOps) {
    if (entry.word == word) return &entry.op;
  }
  return nullptr;
}

// The four step operations: the number carries the slot and the steps.
// "Next" and "Prev" carry the slot's table code in msgtype, found or not.
void Step(const SlotLookup& slotOf, CursorOp op, int64_t number, CMsgPacket& reply) {
  const int64_t slotNumber = number % kStepUnit;
  const int64_t steps = number / kStepUnit;
  CResultSlot* slot = slotOf(slotNumber);
  const bool taking = op == CursorOp::Next || op == CursorOp::Prev;
  const int64_t least = op == CursorOp::Prev ? 1 : kStepUnit;
  bool found = false;
  if (slot != nullptr && number >= least) {
    const int64_t position = slot->position;
    int64_t target = -1;
    switch (op) {
      case CursorOp::MoveNext: target = position + steps < slot->count ? position + steps : -1; break;
      case CursorOp::MovePrev: target = position - steps >= 0 ? position - steps : -1; break;
      case CursorOp::Next: target = position + steps <= slot->count ? position + steps : -1; break;
      default: target = position > steps ? position - steps : -1; break;
    }
    found = target >= 0;
    if (found) slot->position = static_cast<int32_t>(target);
    if (found && taking) TakeRow(*slot, slot->position, reply);
  }
  reply.msgtype = taking && slot != nullptr ? slot->code : " ";
  reply.dest = found ? "Y" : "N";
  reply.logid = static_cast<int32_t>(slotNumber);
}

// The operations on a bare slot number. A slot outside the slots answers
// "N" and "Count" "0"; an empty slot stands at its end and its start at once,
// so "IsEOF" and "IsBOF" answer "Y" there and the operations that take a row "N".
void OnSlot(const SlotLookup& slotOf, CursorOp op, int64_t number, CMsgPacket& reply) {
  CResultSlot* slot = slotOf(number);
  if (op == CursorOp::Count) {
    reply.dest = FormatInt(slot == nullptr ? 0 : slot->count);
    reply.logid = static_cast<int32_t>(number);
    return;
  }
  bool found = false;
  if (slot != nullptr) {
    switch (op) {
      case CursorOp::IsEOF: found = slot->position >= slot->count; break;
      case CursorOp::IsBOF: found = slot->position <= 1; break;
      case CursorOp::First:
      case CursorOp::Last:
        found = slot->count > 0;
        if (found) slot->position = op == CursorOp::First ? 1 : slot->count;
        break;
      default: found = slot->position > 0 && slot->position <= slot->count; break;
    }
    const bool taking = op == CursorOp::First || op == CursorOp::Last || op == CursorOp::Current;
    if (found && taking) TakeRow(*slot, slot->position, reply);
  }
  reply.dest = found ? "Y" : "N";
  reply.logid = static_cast<int32_t>(number);
}

bool IsStep(CursorOp op) {
  return op == CursorOp::MoveNext || op == CursorOp::MovePrev || op == CursorOp::Next || op == CursorOp::Prev;
}

void MoveCursor(const SlotLookup& slotOf, CursorOp op, int64_t number, CMsgPacket& reply) {
  if (IsStep(op)) {
    Step(slotOf, op, number, reply);
  } else {
    OnSlot(slotOf, op, number, reply);
  }
  reply.msgcode = "S2";
}

// A client's statement: a database file keeps it to that file; an ODBC
// source keeps it to its own database by the rights of its login.
int ExecuteClientStatement(CAccountSetDb& accountSet, const std::string& sql) {
  accountSet.Store().ExecuteClient(sql);
  return 1;
}

// "E1"/"ExecuteSQL" and "D1"/"Delete": the statement in key1, its date macros
// expanded, run on the account set in the request's own transaction.
CMsgPacket RunClientStatement(const CMsgPacket& request, CAccountSetDb& accountSet, const char* replyCode) {
  const std::string sql = ExpandDateMacros(Arguments(request).key1);
  const int done = RunInTransaction(accountSet, [&] { return ExecuteClientStatement(accountSet, sql); });
  return MakeDoneReply(request, replyCode, done);
}

// The slot numbers of a batch, at most kMaxBatchSlots, each of an existing slot.
std::vector<int64_t> BatchSlots(std::string& numbers, const SlotLookup& slotOf) {
  std::vector<int64_t> list;
  while (!numbers.empty() && static_cast<int>(list.size()) < kMaxBatchSlots) {
    int64_t number = ParseInt(CutToken(numbers, ","));
    if (slotOf(number) != nullptr) list.push_back(number);
  }
  return list;
}

// The batch's arguments: the passes and the direction come first in content1.
struct BatchArguments {
  int32_t passes;
  int32_t direction;
  std::vector<int64_t> slots;
};

BatchArguments ParseBatch(const CMsgPacket& request, const SlotLookup& slotOf) {
  CSortByRec arguments = Arguments(request);
  const int32_t passes = ParseInt(CutToken(arguments.content1, ","));
  const int32_t direction = ParseInt(CutToken(arguments.content1, ","));
  return {passes, direction, BatchSlots(arguments.content1, slotOf)};
}

void FetchBatch(const SlotLookup& slotOf, const CMsgPacket& request, const QueryReplySink& send) {
  const auto [passes, direction, list] = ParseBatch(request, slotOf);

  CMsgPacket packet;  // one packet for the whole batch: each message keeps what the last one left
  packet.msgtype = "BS";
  send(packet);
  packet.msgtype = "SB";
  packet.msgcode = "RRR";
  packet.sendto = "begin";
  packet.recvfrom = "0";
  send(packet);

  int32_t counted = 0;
  // A valid direction sets dest "Y" even when no pass follows: the end
  // messages then carry it.
  if (direction == 1 || direction == 2) packet.dest = "Y";
  if ((direction == 1 || direction == 2) && passes > 0) {
    const CursorOp op = direction == 1 ? CursorOp::Next : CursorOp::Prev;
    if (list.empty()) {
      counted = passes;  // every pass counts and sends nothing: no need to walk them
    }
    while (!list.empty() && counted < passes && packet.dest != "N") {
      for (int64_t slot : list) {
        MoveCursor(slotOf, op, slot + kStepUnit, packet);
        packet.msgcode = "RRR";
        if (packet.dest != "N") send(packet);
      }
      if (packet.dest != "N") ++counted;
    }
  }
  packet.msgtype = "SB";
  packet.msgcode = "RRR";
  packet.sendto = "end";
  packet.recvfrom = FormatInt(counted);
  send(packet);
  packet.msgtype = "BE";
  packet.sendto = " ";
  send(packet);
}

// Answers a cursor operation or a batch; false for another request.
bool WalkSlots(const SlotLookup& slotOf, const CMsgPacket& request, const QueryReplySink& send) {
  if (request.msgcode != "S1") return false;
  if (request.src == "SetMsgNum") {
    FetchBatch(slotOf, request, send);
    return true;
  }
  const CursorOp* cursorOp = FindCursorOp(request.src);
  if (cursorOp == nullptr) return false;
  CMsgPacket reply;
  MoveCursor(slotOf, *cursorOp, ParseInt(Arguments(request).content1), reply);
  reply.logtime = request.logtime;
  send(reply);
  return true;
}

}  // namespace

int SelectRows(CResultSlots& slots, const CMsgPacket& request, CAccountSetDb& accountSet) {
  CSortByRec arguments = Arguments(request);
  const std::vector<SelectPair> pairs = SelectPairs(arguments, slots);
  for (const SelectPair& pair : pairs) {
    slots.Clear(ParseInt(pair.slot));
    slots.MarkPending(ParseInt(pair.slot), accountSet.m_nSetNumber);
  }
  const std::string sql = ExpandDateMacros(arguments.key2);
  try {
    if (std::optional<int> rows = ReadRows(slots, pairs, accountSet, sql)) return *rows;
    ReportOverBudget(slots);
  } catch (const CDbError& error) {
    ReportDatabaseError(error);
  }
  // A failed query, or one past the budget, leaves its slots empty rather
  // than holding part of a result.
  for (const SelectPair& pair : pairs) slots.Clear(ParseInt(pair.slot));
  return 0;
}

void EmptySelectSlots(CResultSlots& slots, const CMsgPacket& request) {
  CSortByRec arguments = Arguments(request);
  for (const SelectPair& pair : SelectPairs(arguments, slots)) slots.Clear(ParseInt(pair.slot));
}

bool MoveCursor(CResultSlots& slots, std::string_view op, const CMsgPacket& request, CMsgPacket& reply) {
  const CursorOp* cursorOp = FindCursorOp(op);
  if (cursorOp == nullptr) return false;
  MoveCursor(SlotsOf(slots), *cursorOp, ParseInt(Arguments(request).content1), reply);
  return true;
}

void FetchBatch(CResultSlots& slots, const CMsgPacket& request, const QueryReplySink& send) {
  FetchBatch(SlotsOf(slots), request, send);
}

// Walks stand-ins of the slots, so that the connection's cursors stay where
// they are.
int32_t PendingSetOf(CResultSlots& slots, const CMsgPacket& request) {
  int32_t pendingSet = 0;
  CResultSlot scratch;
  const SlotLookup emptied = EmptiedSlotsOf(slots, scratch);
  WalkSlots(
      [&](int64_t number) {
        const CResultSlot* slot = slots.Slot(number);
        if (slot != nullptr && pendingSet == 0) pendingSet = slot->pendingSet;
        return emptied(number);
      },
      request, [](CMsgPacket&) {});
  return pendingSet;
}

void AnswerOnEmptySlots(CResultSlots& slots, const CMsgPacket& request, const QueryReplySink& send) {
  CResultSlot scratch;
  WalkSlots(EmptiedSlotsOf(slots, scratch), request, send);
}

int AnswerQueryRequest(CResultSlots& slots, const CMsgPacket& request, CAccountSetDb& accountSet,
                       const QueryReplySink& send) {
  const std::string& code = request.msgcode;
  if (code == "E1" || code == "D1") {
    if (request.src != (code == "E1" ? "ExecuteSQL" : "Delete")) return 0;
    CMsgPacket reply = RunClientStatement(request, accountSet, code == "E1" ? "E2" : "D2");
    send(reply);
    return 1;
  }
  if (code != "S1") return 0;
  if (request.src == "Select") {
    SelectRows(slots, request, accountSet);
    return 1;
  }
  return WalkSlots(SlotsOf(slots), request, send) ? 1 : 0;
}
