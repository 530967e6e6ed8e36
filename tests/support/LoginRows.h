#pragma once
// The rows that a login to an account set needs (an initialised set and the
// user "u03" of company "001", password "pw", of the department given), and that login over a client
// connection, for tests and benchmarks that write as a logged-in client; and
// the outcome of a login on a connection of its own.
#include <optional>
#include <string>

#include "db/AccountSetDb.h"
#include "records/system/CGlobalConfigRec.h"
#include "records/system/CUserInfoRec.h"
#include "support/NetClient.h"
#include "support/TestPackets.h"

namespace testnet {

// A user of company "001" and the department given, password "pw", who may log in.
inline CUserInfoRec LoginUser(const std::string& userid, const std::string& depCode = "") {
  CUserInfoRec user;
  user.userid = userid;
  user.CompCode = "001";
  user.DepCode = depCode;
  user.status = "正常";
  user.userpassword = "pw";
  return user;
}

// The mark of an initialised set, without which a login is answered "M".
inline void MarkInitialised(CAccountSetDb& set) {
  CGlobalConfigRec initialised;
  initialised.mainid = "X";
  initialised.subid = "Y";
  initialised.CompCode = "Z";
  initialised.content = "auto";
  set.SaveGlobalConfig(initialised);
}

inline void SeedLoginRows(CAccountSetDb& set, const std::string& depCode = "") {
  CUserInfoRec user = LoginUser("u03", depCode);
  set.SaveUserInfo(user);
  MarkInitialised(set);
}

// Logs the connected client in as "u03" to set 1 (or with another login
// text "user.password.set..company"); true when the server accepted and
// finished the login's table push.
inline bool LogInAsSeeded(CNetClient& client, const std::string& loginText = "u03.pw.1..001") {
  client.SendMessage(test_packets::LoginRequest(loginText));
  bool accepted = false;
  while (std::optional<CMsgPacket> message = client.ReadMessage()) {
    if (message->msgtype != "AD") continue;
    const std::string answer = test_packets::AdminText(*message);
    if (!accepted && answer.starts_with("Y:")) accepted = true;
    if (answer == "END") return accepted;
    if (answer == "N" || answer == "M") return false;
  }
  return false;
}

// The reply that ends a login over a new connection to the port: "END", "N"
// or "M"; "no connection" or "no answer" where none comes.
inline std::string LoginOutcome(int port, const std::string& loginText) {
  CNetClient client;
  if (!client.Connect(port)) return "no connection";
  client.SendMessage(test_packets::LoginRequest(loginText));
  while (std::optional<CMsgPacket> message = client.ReadMessage()) {
    const std::string reply = test_packets::AdminText(*message);
    if (message->msgtype == "AD" && (reply == "END" || reply == "N" || reply == "M")) return reply;
  }
  return "no answer";
}

}  // namespace testnet
