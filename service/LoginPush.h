#pragma once
// The rows that a client receives right after its login, as change messages
// ("TS", the table's code, the user id in sendto, "FIRM" in sendroute) queued
// to that client alone: first the office events addressed to its company,
// department or user id and changed since the day of the user's previous
// logon, then every row of the base tables changed since the client's last
// synchronisation day. Main thread.
#include <string>
#include <string_view>

#include "platform/DbTypes.h"

class CAccountSetDb;
class CPassOutbox;
class CServerSocket;

// Pushes from the connection's account set, the open set that the caller
// looked up (nullptr: nothing is pushed), through the outbox. 0 when the
// connection has no user id (nothing pushed), else 1.
int SyncAllTables(CServerSocket& socket, CAccountSetDb* accountSet, CPassOutbox& outbox);

// The time limit of a push: "0" (no limit) for a day shorter than 8 bytes,
// else its first 8 bytes and "-00:00:00", the start of that day as the
// updatetime columns write it.
std::string SinceText(std::string_view day);

// The statements of the pushes, the client's values bound beside the text.
CBoundSql TablePushSql(std::string_view table, std::string_view since);
CBoundSql OfficeEventsPushSql(const CServerSocket& socket, std::string_view since);
