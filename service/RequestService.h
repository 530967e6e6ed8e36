#pragma once
// The request service: what answers the clients of the server (the login,
// the request dispatch, the change broadcast and the instant messages), one
// object that the application makes and installs into the engine and the
// account sets' change notices. It reaches the application only through the
// host it is given. Main thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "business/TableRules.h"
#include "db/ChangeNotice.h"
#include "db/WritePass.h"
#include "msg/MsgHeader.h"
#include "net/ServerSocket.h"
#include "service/ClientState.h"
#include "service/PassOutbox.h"
#include "service/RequestDispatcher.h"
#include "service/ServiceSettings.h"
#include "service/SetRefusals.h"
#include "service/TableService.h"

class CAccountSetDb;

// What the services need of the application that runs them.
struct CServiceHost {
  // The account set numbered n when it is open (reconnected first when its
  // connection was lost and a try is due), else nullptr: for the login, to
  // which a set that is not open is an answer in itself.
  std::function<CAccountSetDb*(int32_t set)> accountSet;
  // The account set numbered n for a request that works on it: its
  // connection, or a CSetNotOpenError (a CDbError) that names the set and why
  // it is not open.
  std::function<CAccountSetDb&(int32_t set)> needSet;
  // Calls visit for every connected client, oldest first.
  std::function<void(const std::function<void(CServerSocket&)>& visit)> forEachClient;
  // Ends every connection but keep (none when null) that carries that name
  // in that account set.
  std::function<void(const std::string& userId, int32_t set, const CServerSocket* keep)> kickUser;
  // A line into the log view and, stamped, into the log file.
  std::function<void(std::string_view line)> writeLogLine;
  // Marks the user logged off in the set as the end of a connection does,
  // with the same check that no other connection still serves the user
  // there, but without the end's log line: for a connection that a login
  // moves to another set. Called at the end of a pass; it may record later.
  std::function<void(const std::string& userId, int32_t set)> recordUserOffline;
};

class CRequestService {
 public:
  CRequestService(CServiceHost host, CServiceSettings settings);

  // The login, the request dispatch and the pass hooks of this service, for the engine.
  CRequestHandlers Handlers();
  // The change broadcast of this service, for the account sets' change notices.
  ChangeBroadcaster Broadcaster();
  // The pass whose writes share one commit per set, for the account sets'
  // change notices (CChangeNotices::SetWritePass); begun and ended by the
  // pass hooks.
  CWritePass& WritePass() { return m_writePass; }
  // The rules around the clients' writes and deletes, which the application
  // installs; without any, writes and deletes are carried out as sent.
  CTableRules& Rules() { return m_rules; }
  // The request commands; further commands are added here.
  CCommandTable& Commands() { return m_commands; }
  CServiceSettings& Settings() { return m_settings; }

  // The login ("AD"/"LN") as the login's header tells: 1 after a successful
  // login, 0 after a refused one. Whatever it throws is logged without the
  // login's text and answers the refusal ("N"), or closes the push with
  // "END" once the connection has logged in.
  int OnLogin(CServerSocket& socket, CMsgPacket& request);
  // "UR" with "RRU": saves the UserInfo row as sent into the connection's
  // account set. Anything else changes nothing. Never a reply.
  void UpdateUser(CAccountSetDb& accountSet, const CMsgPacket& request);
  // A request of a logged-in client, routed by the command table as the
  // dispatcher's header tells. Always 1.
  int DispatchRequest(CServerSocket& socket, CMsgPacket& request);
  // Offers a notice or a base-table change to every connected client in turn
  // and queues it to those whose filter accepts it; other codes are dropped.
  void BroadcastChange(const CMsgPacket& change, int32_t set);
  // Queues the request, its msgcode turned into "TS", to every logged-in
  // client that its first filled-in receiver field (two bytes or more:
  // company, else department, else user id) names. True when anybody got it.
  bool DeliverInstantMessage(CMsgPacket& request);

  // Around one pass over the connections: the messages of the pass are held
  // until its writes are committed.
  void BeginPass();
  void EndPass();

 private:
  int AnswerLogin(CServerSocket& socket, CMsgPacket& request);
  // An accepted login of the connection in the pass: its place among the
  // connection's logins of the pass.
  std::size_t NotePassLogin(CServerSocket& socket);
  // Once the pass's commit on the login's set is decided: what the login
  // gave the connection is taken back when it failed, and the set that a
  // committed login moved the connection away from gets the logout of the
  // name that it carried there, recorded at the end of the pass
  // (RecordSetsLeft).
  void SettleAfterCommit(CServerSocket& socket, std::size_t passLogin, int32_t set);
  void SettlePassLogin(CServerSocket& socket, std::size_t passLogin, bool committed);
  // The logouts of the sets that the pass's logins left, once every message
  // and action of the pass has been delivered: the check of who still
  // serves a user there then sees each connection's login as the pass
  // settled it (a login of the user whose commit failed is undone by then).
  void RecordSetsLeft();
  // The commands of the requests that the server has always served.
  void AddStandardCommands();
  std::optional<CMsgPacket> RunCommand(const CRequestCommand& command, CServerSocket& socket, CMsgPacket& request);
  // The query requests answer themselves, each answer with its own logtime.
  // A cursor operation or batch that walks slots whose "Select" waits for
  // the set's commit answers, should that commit fail, as on empty slots.
  CCommandResult AnswerQuery(CRequestCall& call);
  // A "Select" fills the connection's slots; should the pass's commit on the
  // set fail, they end empty as after a failed query: the rollback may have
  // removed rows that it read.
  CCommandResult AnswerSelect(CRequestCall& call);
  // A reply to the request; the reply of a command that writes or reads the
  // set becomes its failure reply when the pass's commit on the set fails:
  // a read may have answered what the commit's rollback removed.
  void SendReply(const CRequestCommand& command, CServerSocket& socket, const CMsgPacket& request,
                 const CMsgPacket& reply);
  CCommandResult AnswerTableChange(CRequestCall& call, const char* replyCode,
                                   TableChange (*change)(const CTableChangeCall&));
  // Writes one line about a request that failed on something it threw.
  void LogFailedRequest(const CMsgPacket& request, std::string_view reason);
  // The reply of a request that failed, after what the failure leaves on the
  // connection (the slots of a Select emptied: kFillsSlots).
  std::optional<CMsgPacket> Failed(const CRequestCommand& command, CServerSocket& socket, const CMsgPacket& request);

  CServiceHost m_host;
  CServiceSettings m_settings;
  CTableRules m_rules;
  CCommandTable m_commands;
  CWritePass m_writePass;
  CPassOutbox m_outbox;
  CSetRefusals m_setRefusals;
  // The accepted logins of each connection in the current pass, in order:
  // the connection's login before each, and whether its commit held.
  struct PassLogin {
    CClientLogin before;
    bool wasLoggedIn;
    bool committed;
  };
  std::unordered_map<CServerSocket*, std::vector<PassLogin>> m_passLogins;
  // The (name, set) logouts of the sets left by the current pass's logins.
  std::vector<std::pair<std::string, int32_t>> m_setsLeft;
};
