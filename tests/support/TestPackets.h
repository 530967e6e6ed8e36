#pragma once
// Packets that several tests and benchmarks build: a client's login, the text
// of a login reply, and the change message of a saved row.
#include <string>

#include "msg/MsgHeader.h"
#include "records/system/CAdminRec.h"

namespace test_packets {

inline constexpr const char* kClientVersion = "1.05";

// "AD"/"LN" with the login text ("user.password.set.syncday.company") and the client's version.
inline CMsgPacket LoginRequest(const std::string& text, const std::string& version = kClientVersion) {
  CAdminRec login;
  login.msgtype = "AD";
  login.msgcode = "LN";
  login.testreqid = version;
  login.text = text;
  CMsgPacket packet;
  login.Pack(packet);
  return packet;
}

// The text of a login reply.
inline std::string AdminText(const CMsgPacket& packet) {
  CAdminRec reply;
  reply.Unpack(packet);
  return reply.text;
}

// The change message that a save of the row announces.
template <class Rec>
CMsgPacket Change(const Rec& row) {
  CMsgPacket change;
  row.Pack(change);
  change.msgtype = Rec::Layout().Table().code;
  change.msgcode = "TS";
  return change;
}

}  // namespace test_packets
