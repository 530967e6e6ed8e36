#pragma once
// A server whose connections log in to one account set, for the query
// requests ("S1", "E1", "D1") of tests and benchmarks: a stand-in login marks
// the connection logged in to that set, and every request takes the request
// service's own dispatch. The account set is used only on the server's main
// thread once the server runs.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "db/AccountSetDb.h"
#include "msg/MsgHeader.h"
#include "support/NetClient.h"
#include "support/TestServer.h"

namespace testnet {

// The server's only account set: accountSet, as set number set; it must be
// open and outlive the server.
std::unique_ptr<CTestServer> StartQueryServer(int32_t set, CAccountSetDb& accountSet);

// Connects and logs in; false when either fails.
bool ConnectToQueryServer(CNetClient& client, const CTestServer& server);

// A query request: a SortBy record with the table names or the statement in
// key1, the query in key2 and the slots or cursor number in content1.
CMsgPacket QueryRequest(std::string_view msgcode, std::string_view src, std::string_view key1, std::string_view key2,
                        std::string_view content1);

}  // namespace testnet
