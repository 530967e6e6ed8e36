#pragma once
// The requests of a logged-in client, chosen by msgcode and within it by
// msgtype or src: reads ("R1", the counters "GC" among them), writes ("W1",
// the instant messages "IM" among them), deletes ("D3"), and the user update
// that every other code reaches. Each request that writes runs in one
// transaction on the connection's account set: a database error rolls it back
// and answers the request's failure reply, and its change messages go out
// after the commit, before the reply. Main thread. The dispatch is an
// operation of the request service (service/RequestService.h).
#include <cstdint>
#include <functional>
#include <string>

#include "msg/MsgHeader.h"

// The rules that run around a client's write and before its delete, inside
// the request's transaction: they get the request and the connection's
// account-set number, and a pre-write rule or delete check answers 0 to
// refuse, its text left in the request's reject. A request whose rexmit is
// "0" runs none. Unset rules allow everything.
struct CRequestRules {
  std::function<int(CMsgPacket&, int32_t)> preWrite;
  std::function<int(CMsgPacket&, int32_t)> postWrite;
  std::function<int(CMsgPacket&, int32_t)> preDelete;
};

// The next value of a counter as stored: six digits, nine when nine is asked
// for; the remainder keeps the sign of the value.
std::string CounterText(int64_t value, bool nineDigits);
