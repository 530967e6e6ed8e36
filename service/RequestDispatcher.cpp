#include "service/RequestDispatcher.h"

#include <cstdio>
#include <memory>

#include "db/AccountSetDb.h"
#include "db/ChangeNotice.h"
#include "msg/TextHelpers.h"
#include "net/MainLoop.h"
#include "net/ServerEngine.h"
#include "net/ServerSocket.h"
#include "records/system/CGenericConfigRec.h"
#include "service/ChangeBroadcast.h"
#include "service/Login.h"
#include "service/QueryService.h"
#include "service/RequestService.h"
#include "service/ResultSlots.h"
#include "service/TableService.h"

namespace {

// The service's state of one connection, attached at its first query.
struct CServiceConnectionState : CConnectionState {
  CResultSlots resultSlots;
};

CResultSlots& ResultSlotsOf(CServerSocket& socket) {
  // Only this file attaches a state, so the one attached is of this type.
  auto* state = static_cast<CServiceConnectionState*>(socket.State());
  if (!state) {
    auto made = std::make_unique<CServiceConnectionState>();
    state = made.get();
    socket.AttachState(std::move(made));
  }
  return state->resultSlots;
}

int RunRule(const std::function<int(CMsgPacket&, int32_t)>& rule, CMsgPacket& request, int32_t set) {
  if (request.rexmit == "0" || !rule) return 1;
  return rule(request, set);
}

// "R1" of "GC": the next number of the counter named by mainid and subid.
// A counter that cannot be stored answers "N", so that no number is handed
// out twice.
CMsgPacket AnswerCounter(CMsgPacket& request, CAccountSetDb& accountSet) {
  CGenericConfigRec counter;
  counter.Unpack(request);
  int saved = RunInTransaction(accountSet, [&] {
    int64_t value = accountSet.FindGenericConfigByKey(counter) ? int64_t{ParseInt(counter.content)} + 1 : 1;
    counter.content = CounterText(value, request.rexmit == "0");
    return accountSet.SaveGenericConfig(counter);
  });
  CMsgPacket reply;
  counter.Pack(reply);
  reply.msgtype = "GC";
  reply.msgcode = "R2";
  reply.dest = saved ? "Y" : "N";
  reply.entdate = TodayYmd();
  return reply;
}

}  // namespace

CServiceHost EngineServiceHost(CServerEngine& engine, std::function<CAccountSetDb*(int32_t set)> accountSet) {
  CServiceHost host;
  host.accountSet = std::move(accountSet);
  host.forEachClient = [&engine](const std::function<void(CServerSocket&)>& visit) {
    engine.Threads().ForEachConnected([&visit](CServerThread& thread) { visit(thread.Socket()); });
  };
  host.kickUser = [&engine](const std::string& userId, int32_t set) { engine.Threads().KickUser(userId, set); };
  host.writeLogLine = [&engine](std::string_view line) { engine.MainLoop().WriteLogLine(line); };
  return host;
}

CRequestService::CRequestService(CServiceHost host, CServiceSettings settings)
    : m_host(std::move(host)), m_settings(std::move(settings)) {}

CRequestHandlers CRequestService::Handlers() {
  return {[this](CServerSocket& socket, CMsgPacket& request) { return OnLogin(socket, request); },
          [this](CServerSocket& socket, CMsgPacket& request) { return DispatchRequest(socket, request); }};
}

ChangeBroadcaster CRequestService::Broadcaster() {
  return [this](const CMsgPacket& change, int32_t set) { BroadcastChange(change, set); };
}

CMsgPacket CRequestService::AnswerWrite(CMsgPacket& request, CAccountSetDb& accountSet, int32_t set) {
  CTableService service;
  int written = RunInTransaction(accountSet, [&] {
    if (!RunRule(m_rules.preWrite, request, set) || !service.DispatchWrite(request, &accountSet)) return 0;
    RunRule(m_rules.postWrite, request, set);
    return 1;
  });
  return MakeDoneReply(request, "W2", written);
}

CMsgPacket CRequestService::AnswerDelete(CMsgPacket& request, CAccountSetDb& accountSet, int32_t set) {
  CTableService service;
  int deleted = RunInTransaction(accountSet, [&] {
    return RunRule(m_rules.preDelete, request, set) && service.DispatchDelete(request, &accountSet) ? 1 : 0;
  });
  return MakeDoneReply(request, "D4", deleted);
}

std::string CounterText(int64_t value, bool nineDigits) {
  char text[24];
  if (nineDigits) std::snprintf(text, sizeof text, "%09lld", static_cast<long long>(value % 1000000000));
  else std::snprintf(text, sizeof text, "%06lld", static_cast<long long>(value % 1000000));
  return text;
}

int CRequestService::DispatchRequest(CServerSocket& socket, CMsgPacket& request) {
  const std::string logtime = request.logtime;  // rules may change the request
  CAccountSetDb* accountSet = m_host.accountSet(socket.m_nSet);
  if (accountSet == nullptr) return 1;
  CTableService service;
  CMsgPacket reply;
  const std::string& code = request.msgcode;
  if (code == "R1" && request.msgtype == "GC") {
    reply = AnswerCounter(request, *accountSet);
  } else if (code == "R1") {
    AnswerTableRequest(service, request, *accountSet, reply);
  } else if (code == "W1" && request.msgtype == "IM") {
    reply = MakeDoneReply(request, "W2", DeliverInstantMessage(request));
  } else if (code == "W1") {
    reply = AnswerWrite(request, *accountSet, socket.m_nSet);
  } else if (code == "D3") {
    reply = AnswerDelete(request, *accountSet, socket.m_nSet);
  } else if (code == "D1" || code == "E1" || code == "S1") {
    // The query service answers these itself, each answer with its own logtime.
    AnswerQueryRequest(ResultSlotsOf(socket), request, *accountSet,
                       [&socket](CMsgPacket& answer) { socket.QueueMessage(answer); });
    return 1;
  } else {
    UpdateUser(socket, request);
    return 1;
  }
  reply.logtime = logtime;
  socket.QueueMessage(reply);
  return 1;
}
