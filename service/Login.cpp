#include "service/Login.h"

#include <exception>
#include <memory>
#include <optional>

#include "db/AccountSetDb.h"
#include "db/ChangeNotice.h"
#include "db/RequestTransaction.h"
#include "msg/LogView.h"
#include "msg/TextHelpers.h"
#include "net/MainLoop.h"
#include "net/ServerSocket.h"
#include "db/InitialisedMark.h"
#include "records/system/CUserInfoRec.h"
#include "service/ClientState.h"
#include "service/LoginPush.h"
#include "service/RequestService.h"

namespace {

constexpr std::string_view kOldestClientVersion = "1.03";
constexpr std::string_view kActiveUser = "正常";

// What an accepted login gives the connection.
struct AcceptedLogin {
  CUserInfoRec user;
  std::string previousLogon;
};

// The credential check and the record of the logon in the user's row, in one
// transaction; nothing when they are refused or the database fails.
std::optional<AcceptedLogin> AcceptCredentials(CAccountSetDb* accountSet, const LoginText& login) {
  if (accountSet == nullptr) return std::nullopt;
  AcceptedLogin accepted;
  CUserInfoRec& user = accepted.user;
  int ok = RunInTransaction(*accountSet, [&] {
    user.userid = login.userid;
    user.CompCode = login.CompCode;
    if (!accountSet->FindUserInfoByKey(user) || user.status != kActiveUser) return 0;
    if (!IsInitialised(*accountSet) || user.userpassword != login.password) return 0;
    accepted.previousLogon = user.logontime;
    user.active = "Y";
    user.logontime = NowStamp();
    accountSet->SaveUserInfo(user);
    return 1;
  });
  if (!ok) return std::nullopt;
  return accepted;
}

// A user id left empty (stored as a blank on a data source).
bool HasNoUserId(const CClientLogin& client) { return client.userId.find_first_not_of(' ') == std::string::npos; }

// The whole login data at one moment, after the logon is committed.
void TakeLoginData(CClientLogin& client, const AcceptedLogin& accepted, const LoginText& login) {
  const CUserInfoRec& user = accepted.user;
  client.userId = user.userid;
  client.userName = user.username;
  client.userRight = user.userright;
  client.compCode = user.CompCode;
  client.depCode = user.DepCode;
  client.userPermit = user.userpermit;
  client.userLimit = user.userlimit;
  client.compCodeList = user.CompCodeList;
  client.listFlag = user.ListFlag;
  client.set = ParseInt(login.accountSet);
  client.syncDay = login.syncDay;
  client.lastLogon = accepted.previousLogon;
}

// "M" for a named set that is open but not initialised, before every other
// answer; then the success answer of the user whose login was accepted, or
// "N". A database error answers "N".
std::string LoginAnswer(CAccountSetDb* accountSet, const CUserInfoRec* acceptedUser, const std::string& webFlag) {
  if (accountSet == nullptr) return kLoginRefused;
  try {
    if (!IsInitialised(*accountSet)) return kLoginNotInitialised;
  } catch (const CDbError& error) {
    ReportDatabaseError(error);
    return kLoginRefused;
  }
  if (acceptedUser == nullptr) return kLoginRefused;
  return LoginSuccessAnswer(*acceptedUser, webFlag);
}

CMsgPacket LoginReplyPacket(const CServerSocket& socket, const std::string& answer) {
  CMsgPacket reply;
  LoginReply(answer, socket.m_nEncryptMethod).Pack(reply);
  return reply;
}

void SendLoginReply(CPassOutbox& outbox, CServerSocket& socket, const std::string& answer) {
  outbox.Send(socket, LoginReplyPacket(socket, answer));
}

}  // namespace

LoginText ParseLoginText(const CAdminRec& request) {
  std::string rest = request.text;
  LoginText parts;
  for (std::string* part : {&parts.userid, &parts.password, &parts.accountSet, &parts.syncDay, &parts.CompCode}) {
    *part = CutToken(rest, ".");
  }
  return parts;
}

CAdminRec LoginReply(std::string_view answer, int32_t encryptMethod) {
  CAdminRec reply;
  reply.msgtype = "AD";
  reply.msgcode = "LN";
  reply.gapfrom = -1;
  reply.gapto = -1;
  reply.testreqid = "R";
  reply.encryptmethod = encryptMethod;
  reply.logflag = "P";
  reply.text = answer;
  return reply;
}

std::string LoginSuccessAnswer(const CUserInfoRec& user, std::string_view webFlag) {
  std::string answer = "Y";
  for (std::string_view value :
       {std::string_view(user.userright), std::string_view(user.userid), std::string_view(user.CompCode),
        std::string_view(user.DepCode), std::string_view(user.userpermit), std::string_view(user.CompCodeList)}) {
    (answer += ':') += value;
  }
  (answer += ':') += FormatInt(user.ListFlag);
  for (std::string_view value : {std::string_view(user.userlimit), std::string_view(user.username), webFlag}) {
    (answer += ':') += value;
  }
  return answer;
}

bool IsOlderClientVersion(std::string_view version) { return version < kOldestClientVersion; }

std::string LoginLogLine(std::string_view userId, int32_t set, std::string_view version, std::string_view address) {
  return "   " + CleanLogText(userId) + "  " + FormatInt(set) + "   " + CleanLogText(version) + "  登录  -- " +
         std::string(address);
}

int CRequestService::OnLogin(CServerSocket& socket, CMsgPacket& request) {
  try {
    return AnswerLogin(socket, request);
  } catch (...) {
    // The exception's own text is not logged: it might quote the login's text.
    m_host.writeLogLine("登录请求失败 (内部错误), 已答复失败  -- " + std::string(socket.PeerAddress()));
  }
  if (socket.IsLoggedIn()) {
    // The answer "Y" has gone out: the push is cut short and closed.
    SendLoginReply(m_outbox, socket, kLoginEnd);
    return 1;
  }
  socket.SetState('O');
  SendLoginReply(m_outbox, socket, kLoginRefused);
  return 0;
}

int CRequestService::AnswerLogin(CServerSocket& socket, CMsgPacket& request) {
  CAdminRec record;
  record.Unpack(request);
  const LoginText login = ParseLoginText(record);
  std::optional<AcceptedLogin> accepted = AcceptCredentials(m_host.accountSet(ParseInt(login.accountSet)), login);
  if (accepted) {
    CClientLogin& client = LoginOf(socket);
    const std::size_t passLogin = NotePassLogin(socket);
    TakeLoginData(client, *accepted, login);
    SettleAfterCommit(socket, passLogin, client.set);
    // The user's other connections to the set; never this one, which is
    // answered and goes on serving whatever name an earlier login gave it.
    // A login without a user id kicks at its commit instead (below).
    if (!HasNoUserId(client)) m_host.kickUser(client.userId, client.set, &socket);
    if (client.name.find_first_not_of(' ') == std::string::npos) client.name = client.userId;
  }
  socket.SetState('O');
  const bool refused = !accepted || IsOlderClientVersion(record.testreqid);
  const std::string answer = LoginAnswer(m_host.accountSet(ParseInt(login.accountSet)),
                                         refused ? nullptr : &accepted->user, m_settings.webFlag);
  if (refused) {
    SendLoginReply(m_outbox, socket, answer);
    return 0;
  }
  const int32_t set = LoginOf(socket).set;
  m_outbox.SendSetReply(socket, LoginReplyPacket(socket, answer), set, LoginReplyPacket(socket, kLoginRefused));
  socket.SetLoggedIn(true);
  m_outbox.AfterCommit(set,
                       [this, line = LoginLogLine(login.userid, set, record.testreqid, socket.PeerAddress())] {
                         m_host.writeLogLine(line);
                       },
                       {});
  if (HasNoUserId(LoginOf(socket))) {
    // Nothing is pushed without a user id: "END" follows the answer.
    {
      CPassOutbox::CHeldForCommit held(m_outbox, socket, set);
      m_outbox.Send(socket, LoginReplyPacket(socket, kLoginEnd));
    }
    // An unnamed connection carries the empty user id as its name: this kick
    // ends this connection too, once its answer and "END" are out, unless a
    // login with a user id named it first.
    m_outbox.AfterCommit(set, [this, set, userId = LoginOf(socket).userId] { m_host.kickUser(userId, set, nullptr); },
                         {});
    return 1;
  }
  m_outbox.BeginStream(socket, set,
                       std::make_shared<CLoginPush>(socket, m_host.accountSet, m_outbox, m_host.writeLogLine,
                                                    LoginReplyPacket(socket, kLoginEnd)));
  return 1;
}

// The logon of accepted credentials is recorded in the pass's transaction on
// the set: should its commit fail, the login did not happen, as one whose
// check met a database error. The connection gets back the login data and
// the logged-in state that its committed logins left; the kick of the
// user's other connections cannot be undone. A connection may log in more
// than once in a pass, to sets whose commits go apart: its logins are
// settled together, in their order, once the outcome of its last one is
// known.
std::size_t CRequestService::NotePassLogin(CServerSocket& socket) {
  std::vector<PassLogin>& logins = m_passLogins[&socket];
  logins.push_back({LoginOf(std::as_const(socket)), socket.IsLoggedIn(), false});
  return logins.size() - 1;
}

void CRequestService::SettleAfterCommit(CServerSocket& socket, std::size_t passLogin, int32_t set) {
  m_outbox.AfterCommit(
      set, [this, &socket, passLogin] { SettlePassLogin(socket, passLogin, true); },
      [this, &socket, passLogin] { SettlePassLogin(socket, passLogin, false); });
}

// The end of a connection logs its name off in the set that it is in then:
// each committed login that moved it to another set gives the set it left
// that logout instead, as the name stood there.
void CRequestService::SettlePassLogin(CServerSocket& socket, std::size_t passLogin, bool committed) {
  std::vector<PassLogin>& logins = m_passLogins[&socket];
  logins[passLogin].committed = committed;
  // The outcomes are told in the logins' order: the last one's settles all.
  if (passLogin + 1 < logins.size()) return;
  CClientLogin settled = logins.front().before;
  bool settledLoggedIn = logins.front().wasLoggedIn;
  for (std::size_t i = 0; i < logins.size(); ++i) {
    if (!logins[i].committed) continue;
    const bool last = i + 1 == logins.size();
    const CClientLogin& after = last ? LoginOf(std::as_const(socket)) : logins[i + 1].before;
    if (settled.set != 0 && settled.set != after.set) {
      m_setsLeft.emplace_back(LogoutNoticeUserId(settled.name), settled.set);
    }
    settled = after;
    settledLoggedIn = last ? socket.IsLoggedIn() : logins[i + 1].wasLoggedIn;
  }
  if (!committed) {
    LoginOf(socket) = settled;
    socket.SetLoggedIn(settledLoggedIn);
  }
  m_passLogins.erase(&socket);
}

void CRequestService::RecordSetsLeft() {
  std::vector<std::pair<std::string, int32_t>> left;
  left.swap(m_setsLeft);
  for (const auto& [name, set] : left) m_host.recordUserOffline(name, set);
}

void CRequestService::UpdateUser(CAccountSetDb& accountSet, const CMsgPacket& request) {
  if (request.msgtype != "UR" || request.msgcode != "RRU") return;
  CUserInfoRec user;
  user.Unpack(request);
  RunInTransaction(accountSet, [&] { return accountSet.SaveUserInfo(user); });
}
