#include "service/RequestService.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "db/AccountSetDb.h"
#include "db/AccountSets.h"
#include "db/RequestTransaction.h"
#include "msg/LogView.h"
#include "msg/TextHelpers.h"
#include "platform/Gbk.h"
#include "records/office/CInstantMessageRec.h"
#include "records/system/CGenericConfigRec.h"
#include "service/ChangeBroadcast.h"
#include "service/ClientState.h"
#include "service/QueryService.h"
#include "service/ResultSlots.h"

namespace {

// A failure's own text is logged up to this many bytes.
constexpr std::size_t kMaxLoggedReason = 300;

CMsgPacket CounterReply(const CGenericConfigRec& counter, bool saved) {
  CMsgPacket reply;
  counter.Pack(reply);
  reply.msgtype = "GC";
  reply.msgcode = "R2";
  reply.dest = saved ? "Y" : "N";
  reply.entdate = TodayYmd();
  return reply;
}

// "R1" of "GC": the next number of the counter named by mainid and subid.
// A counter that cannot be stored answers "N", so that no number is handed
// out twice.
CCommandResult AnswerCounter(CRequestCall& call) {
  CGenericConfigRec counter;
  counter.Unpack(call.request);
  int64_t value = call.accountSet.FindGenericConfigByKey(counter) ? int64_t{ParseInt(counter.content)} + 1 : 1;
  counter.content = CounterText(value, call.request.rexmit == "0");
  const bool saved = call.accountSet.SaveGenericConfig(counter) != 0;
  return {true, CounterReply(counter, saved)};
}

std::optional<CMsgPacket> CounterFailure(const CMsgPacket& request) {
  CGenericConfigRec counter;
  counter.Unpack(request);
  return CounterReply(counter, false);
}

using ReadDispatch = bool (CTableService::*)(const CMsgPacket&, CAccountSetDb*, CMsgPacket&);

CRequestCommand ReadCommand(CommandMatch match, const char* src, ReadDispatch read) {
  return {match,
          "R1",
          src,
          kNeedsLogin | kReadsInPass,
          [read](CRequestCall& call) {
            CTableService service;
            CMsgPacket reply;
            (service.*read)(call.request, &call.accountSet, reply);
            return CCommandResult{true, reply};
          },
          [](const CMsgPacket&) { return std::optional<CMsgPacket>(MissingRowReply()); }};
}

// The reply of a write-like request that failed: its code with dest "N".
CommandFailureReply DoneFailure(const char* replyCode) {
  return [replyCode](const CMsgPacket& request) {
    return std::optional<CMsgPacket>(MakeDoneReply(request, replyCode, false));
  };
}

CCommandResult NoAnswer(CRequestCall&) { return {}; }

// A cursor operation that failed: "S2" with dest "N".
std::optional<CMsgPacket> CursorFailure(const CMsgPacket&) {
  CMsgPacket reply;
  reply.msgcode = "S2";
  reply.dest = "N";
  return reply;
}

constexpr const char* kCursorOperations[] = {"MoveNext", "MovePrev", "Next",  "First", "Last",
                                             "Prev",     "Current",  "IsEOF", "IsBOF", "Count"};

std::optional<CMsgPacket> FailureReply(const CRequestCommand& command, const CMsgPacket& request) {
  return command.failureReply ? command.failureReply(request) : std::nullopt;
}

// The requester as the rules see it.
CRequester RequesterOf(const CServerSocket& socket) {
  const CClientLogin& login = LoginOf(socket);
  return {login.userId, login.compCode, login.depCode, login.set};
}

}  // namespace

CRequestService::CRequestService(CServiceHost host, CServiceSettings settings)
    : m_host(std::move(host)), m_settings(std::move(settings)) {
  AddStandardCommands();
  m_writePass.OnLostWrites([this](int32_t set) { m_outbox.FailHeld(set); });
}

CRequestHandlers CRequestService::Handlers() {
  CRequestHandlers handlers;
  handlers.login = [this](CServerSocket& socket, CMsgPacket& request) { return OnLogin(socket, request); };
  handlers.dispatch = [this](CServerSocket& socket, CMsgPacket& request) { return DispatchRequest(socket, request); };
  handlers.passBegun = [this] { BeginPass(); };
  handlers.passEnded = [this] { EndPass(); };
  handlers.passTakesMore = [this] { return m_writePass.HasWrites(); };
  return handlers;
}

void CRequestService::BeginPass() {
  m_writePass.Begin();
  m_outbox.Open();
}

void CRequestService::EndPass() {
  // A delivery that throws leaves the rest undelivered: what was settled is
  // still recorded, and no connection is named past the pass.
  std::exception_ptr failure;
  try {
    m_outbox.Close(m_writePass.End());
  } catch (...) {
    failure = std::current_exception();
  }
  m_passLogins.clear();
  RecordSetsLeft();
  if (failure) std::rethrow_exception(failure);
}

CCommandResult CRequestService::AnswerQuery(CRequestCall& call) {
  CServerSocket& socket = call.socket;
  CResultSlots& slots = ResultSlotsOf(socket);
  if (const int32_t pendingSet = PendingSetOf(slots, call.request)) {
    AnswerOnEmptySlots(slots, call.request,
                       [&](CMsgPacket& failure) { m_outbox.SendIfCommitFails(socket, failure, pendingSet); });
    CPassOutbox::CHeldForCommit answers(m_outbox, socket, pendingSet);
    AnswerQueryRequest(slots, call.request, call.accountSet,
                       [&](CMsgPacket& answer) { m_outbox.Send(socket, answer); });
    return {};
  }
  AnswerQueryRequest(slots, call.request, call.accountSet,
                     [&](CMsgPacket& answer) { SendReply(*call.command, socket, call.request, answer); });
  return {};
}

CCommandResult CRequestService::AnswerSelect(CRequestCall& call) {
  CResultSlots& slots = ResultSlotsOf(call.socket);
  const int32_t set = call.accountSet.m_nSetNumber;
  // Held first, so that the slots are settled also when the query throws.
  m_outbox.AfterCommit(
      set, [&slots, set] { slots.Settle(set); }, [&slots, set] { slots.EmptyPending(set); });
  SelectRows(slots, call.request, call.accountSet);
  return {};
}

void CRequestService::SendReply(const CRequestCommand& command, CServerSocket& socket, const CMsgPacket& request,
                                const CMsgPacket& reply) {
  if ((command.flags & (kWrites | kClientStatement | kReadsInPass)) == 0) {
    m_outbox.Send(socket, reply);
    return;
  }
  std::optional<CMsgPacket> failure = FailureReply(command, request);
  if (failure) failure->logtime = reply.logtime;
  m_outbox.SendSetReply(socket, reply, LoginOf(std::as_const(socket)).set, failure ? *failure : reply);
}

ChangeBroadcaster CRequestService::Broadcaster() {
  return [this](const CMsgPacket& change, int32_t set) { BroadcastChange(change, set); };
}

CCommandResult CRequestService::AnswerTableChange(CRequestCall& call, const char* replyCode,
                                                  TableChange (*change)(const CTableChangeCall&)) {
  const CRequester requester = RequesterOf(call.socket);
  const TableChange done =
      change({call.request, call.accountSet, call.rules, requester, *call.transaction, call.skippedRules});
  return {done != TableChange::kRefused, MakeDoneReply(call.request, replyCode, done == TableChange::kDone)};
}

void CRequestService::AddStandardCommands() {
  using enum CommandMatch;
  auto QueryCommand = [this](const char* msgcode, const char* src, CommandFailureReply failureReply,
                             unsigned flags = kNeedsLogin) {
    return CRequestCommand{kCodeAndSrc,
                           msgcode,
                           src,
                           flags,
                           [this](CRequestCall& call) { return AnswerQuery(call); },
                           std::move(failureReply)};
  };
  m_commands.Add({kCodeAndType, "R1", "GC", kNeedsLogin | kWrites, AnswerCounter, CounterFailure});
  m_commands.Add(ReadCommand(kCodeAndSrc, "ReadS", &CTableService::DispatchReadS));
  m_commands.Add(ReadCommand(kCodeAndSrc, "ReadT", &CTableService::DispatchReadT));
  m_commands.Add(ReadCommand(kCode, "", &CTableService::DispatchRead));
  m_commands.Add({kCodeAndType, "W1", "IM", kNeedsLogin,
                  [this](CRequestCall& call) {
                    return CCommandResult{true, MakeDoneReply(call.request, "W2", DeliverInstantMessage(call.request))};
                  },
                  DoneFailure("W2")});
  m_commands.Add({kCode, "W1", "", kNeedsLogin | kWrites | kRunsRules,
                  [this](CRequestCall& call) { return AnswerTableChange(call, "W2", WriteTableRow); },
                  DoneFailure("W2")});
  m_commands.Add({kCode, "D3", "", kNeedsLogin | kWrites | kRunsRules,
                  [this](CRequestCall& call) { return AnswerTableChange(call, "D4", DeleteTableRows); },
                  DoneFailure("D4")});
  // The clients' own statements run in a transaction of the query service's own.
  m_commands.Add(QueryCommand("D1", "Delete", DoneFailure("D2"), kNeedsLogin | kClientStatement));
  m_commands.Add({kCode, "D1", "", kNeedsLogin, NoAnswer, {}});
  m_commands.Add(QueryCommand("E1", "ExecuteSQL", DoneFailure("E2"), kNeedsLogin | kClientStatement));
  m_commands.Add({kCode, "E1", "", kNeedsLogin, NoAnswer, {}});
  m_commands.Add({kCodeAndSrc,
                  "S1",
                  "Select",
                  kNeedsLogin | kFillsSlots,
                  [this](CRequestCall& call) { return AnswerSelect(call); },
                  {}});
  for (const char* operation : kCursorOperations) m_commands.Add(QueryCommand("S1", operation, CursorFailure));
  // A batch that fails part way has sent part of its sequence; nothing is added to it.
  m_commands.Add(QueryCommand("S1", "SetMsgNum", {}));
  m_commands.Add({kCode, "S1", "", kNeedsLogin, NoAnswer, {}});
  m_commands.Add({kEveryCode,
                  "",
                  "",
                  kNeedsLogin,
                  [this](CRequestCall& call) {
                    UpdateUser(call.accountSet, call.request);
                    return CCommandResult{};
                  },
                  {}});
}

std::optional<CMsgPacket> CRequestService::RunCommand(const CRequestCommand& command, CServerSocket& socket,
                                                      CMsgPacket& request) {
  const int32_t set = LoginOf(std::as_const(socket)).set;
  // A logged-in client's set that is not open now (it connects anew after a
  // lost connection) fails the request as a database error does
  // (CSetNotOpenError): the client waits for no reply that would never come.
  CAccountSetDb& accountSet = m_host.needSet(set);
  m_setRefusals.Served(set);
  const bool runsRules = (command.flags & kRunsRules) != 0 && request.rexmit != "0";
  const bool skipsRules = (command.flags & kRunsRules) != 0 && !runsRules;
  CRequestCall call{
      socket, request, accountSet, nullptr, runsRules ? &m_rules : nullptr, &command, skipsRules ? &m_rules : nullptr};
  if ((command.flags & kReadsInPass) != 0) m_writePass.ShareWithReads(accountSet);
  if ((command.flags & kWrites) == 0) return command.handler(call).reply;
  // Rolled back by its destructor unless committed, also when the handler throws.
  CRequestTransaction transaction(accountSet);
  call.transaction = &transaction;
  CCommandResult result = command.handler(call);
  if (result.keepWrites) transaction.Commit();
  return result.reply;
}

std::optional<CMsgPacket> CRequestService::Failed(const CRequestCommand& command, CServerSocket& socket,
                                                  const CMsgPacket& request) {
  if ((command.flags & kFillsSlots) != 0) EmptySelectSlots(ResultSlotsOf(socket), request);
  return FailureReply(command, request);
}

void CRequestService::LogFailedRequest(const CMsgPacket& request, std::string_view reason) {
  m_host.writeLogLine("请求 " + CleanLogText(request.msgcode) + "/" + CleanLogText(request.msgtype) +
                      " 失败, 已答复失败: " + CleanLogText(gbk::Leading(reason, kMaxLoggedReason)));
}

int CRequestService::DispatchRequest(CServerSocket& socket, CMsgPacket& request) {
  const CRequestCommand* command = m_commands.Find(request);
  if (command == nullptr || ((command->flags & kNeedsLogin) != 0 && !socket.IsLoggedIn())) return 1;
  const std::string logtime = request.logtime;  // rules may change the request
  std::optional<CMsgPacket> reply;
  try {
    reply = RunCommand(*command, socket, request);
  } catch (const CSetNotOpenError& error) {
    // Its set's or another set's (a rule's): counted, not a line each.
    m_setRefusals.Refused(error);
    reply = Failed(*command, socket, request);
  } catch (const CDbError& error) {
    ReportDatabaseError(error);
    reply = Failed(*command, socket, request);
  } catch (const std::exception& error) {
    LogFailedRequest(request, error.what());
    reply = Failed(*command, socket, request);
  } catch (...) {
    LogFailedRequest(request, "unknown exception");
    reply = Failed(*command, socket, request);
  }
  if (!reply) return 1;
  reply->logtime = logtime;
  SendReply(*command, socket, request, *reply);
  return 1;
}

void CRequestService::BroadcastChange(const CMsgPacket& change, int32_t set) {
  const ChangeAudience audience(change, set, m_settings.webFlag);
  if (!audience.ReachesAnyone()) return;
  std::vector<CServerSocket*> recipients;
  m_host.forEachClient([&](CServerSocket& client) {
    if (audience.Reaches(client)) recipients.push_back(&client);
  });
  m_outbox.SendChange(change, set, recipients);
}

bool CRequestService::DeliverInstantMessage(CMsgPacket& request) {
  CInstantMessageRec message;
  message.Unpack(request);
  request.msgcode = "TS";
  bool delivered = false;
  m_host.forEachClient([&](CServerSocket& client) {
    if (!client.IsLoggedIn() || !IsAddressed(message, LoginOf(client)) || !client.TakesOthersMessages()) return;
    m_outbox.Send(client, request);
    delivered = true;
  });
  return delivered;
}
