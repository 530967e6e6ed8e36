#pragma once
// Packets that several tests and benchmarks build: a client's login, the text
// of a login reply, a client's request for a record, and the change message
// of a saved row.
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

// A request for the record as a client sends it. Rec is a record class or
// anything else with Pack(packet) and Layout().
template <class Rec>
CMsgPacket Request(const char* msgcode, const Rec& record, const char* rexmit = "1") {
  CMsgPacket packet;
  record.Pack(packet);
  packet.msgcode = msgcode;
  packet.msgtype = record.Layout().Table().code;
  packet.rexmit = rexmit;
  packet.logtime = "LT";
  return packet;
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
