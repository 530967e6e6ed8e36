#pragma once
// Who hears of a saved row, and of an instant message. Every save announces
// its row as a change message ("TS", the table's code in msgtype); the
// broadcaster passes on the office notices and the base tables and offers each
// to every connected client, whose filter decides by its own login: same
// account set, the notice's addressing, or the row's company. Instant
// messages ("IM") are not stored; they go at once to every logged-in client
// that their receiver fields address, in any account set.
#include <cstdint>
#include <span>
#include <string_view>

#include "msg/MsgHeader.h"

class CServerSocket;

// The base tables (the catalogue entries flagged base), by name in catalogue
// order: their changes are passed on to other clients, and the login push
// sends their rows to a client that logs in.
std::span<const std::string_view> BaseTableNames();

// 1 for the office notices: "148" OAEvents, "150" OADiscussions, "149"
// OADiscussion. The account-set number plays no part.
int IsNoticeType(const CMsgPacket& change, int32_t set);

// The broadcast itself and the delivery of instant messages are operations
// of the request service (service/RequestService.h).

// Whether one client receives the change: logged in to that account set, and
// then the notice's addressing, or for a base-table row its CompCode (users
// of the first level see every company; others their own and, unless the
// WebFlag setting is "Y", the shared company "000").
int FilterChange(const CServerSocket& client, const CMsgPacket& change, int32_t set, std::string_view webFlag);
// Whether an office notice is addressed to the client's company, department
// or user id.
int FilterNotice(const CServerSocket& client, const CMsgPacket& change);
