/*
 * Runs a test server whose login handler accepts any login packet and ties the connection to one
 * account set, so that query requests can follow. The client side sends that login, takes a "Y" in
 * the reply as success, and builds the query packets.
 */
#include "support/QueryServer.h"

#include "net/ServerSocket.h"
#include "records/system/CSortByRec.h"
#include "service/ClientState.h"

namespace testnet {

std::unique_ptr<CTestServer> StartQueryServer(int32_t set, CAccountSetDb& accountSet) {
  TestServerOptions options;
  options.accountSets = [set, &accountSet](int32_t n) { return n == set ? &accountSet : nullptr; };
  options.serviceSettings.dataCount = set;
  options.handlers.login = [set](CServerSocket& socket, CMsgPacket&) {
    // State, set and login mark are in place before the reply is queued, so a client that has read
    // "Y" can query at once.
    socket.SetState('O');
    LoginOf(socket).set = set;
    socket.SetLoggedIn(true);
    CMsgPacket reply = Message("AD", "LN", "Y");
    socket.QueueMessage(reply);
    return 1;
  };
  return std::make_unique<CTestServer>(std::move(options));
}

bool ConnectToQueryServer(CNetClient& client, const CTestServer& server) {
  if (!client.Connect(server.Port()) || !client.SendMessage(Message("AD", "LN", "tester"))) return false;
  auto reply = client.ReadMessage();
  return reply && reply->socketmsg == "Y";
}

CMsgPacket QueryRequest(std::string_view msgcode, std::string_view src, std::string_view key1, std::string_view key2,
                        std::string_view content1) {
  CSortByRec arguments;
  arguments.key1 = key1;
  arguments.key2 = key2;
  arguments.content1 = content1;
  CMsgPacket request;
  arguments.Pack(request);
  // Set after Pack, so these fields hold whatever Pack writes to the packet.
  request.msgtype = "SB";
  request.msgcode = msgcode;
  request.src = src;
  return request;
}

}  // namespace testnet
