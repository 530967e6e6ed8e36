#pragma once
// A server that answers the query requests ("S1", "E1", "D1") of every
// connection on one account set, for tests and benchmarks: a stand-in login
// marks the connection logged in, and every request goes to the query
// service with the connection's result slots. The account set is used only
// on the server's main thread once the server runs.
#include <memory>
#include <string>
#include <string_view>

#include "msg/AccountSetDb.h"
#include "msg/MsgHeader.h"
#include "support/NetClient.h"
#include "support/TestServer.h"

namespace testnet {

std::unique_ptr<CTestServer> StartQueryServer(CAccountSetDb& accountSet);

// Connects and logs in; false when either fails.
bool ConnectToQueryServer(CNetClient& client, const CTestServer& server);

// A query request: a SortBy record with the table names or the statement in
// key1, the query in key2 and the slots or cursor number in content1.
CMsgPacket QueryRequest(std::string_view msgcode, std::string_view src, std::string_view key1,
                        std::string_view key2, std::string_view content1);

}  // namespace testnet
