#pragma once
// A server with the program's business rules on an account set of a layer,
// for the benchmarks that write as a client over the network; the requests
// they send and the answers they wait for.
#include <functional>
#include <optional>
#include <string>

#include "bench/BenchSets.h"
#include "business/TableRules.h"
#include "db/AccountSetDb.h"
#include "db/ChangeNotice.h"
#include "db/TableCache.h"
#include "support/LoginRows.h"
#include "support/NetClient.h"
#include "support/TestServer.h"

namespace bench_server {

// The server on a fresh set of the layer, with the rows of the login and
// those that seed(set) stores; no server when the set cannot be opened (no
// PostgreSQL server).
struct RulesServer {
  RulesServer(bench_sets::Layer layer, const std::string& name, const std::function<void(CAccountSetDb&)>& seed) {
    cache.Open(bench_sets::FreshFile(name + "-template.mdb"));
    if (!bench_sets::OpenFreshSet(set, layer, name)) return;
    testnet::SeedLoginRows(set);
    seed(set);
    testnet::TestServerOptions options;
    options.accountSets = [this](int32_t) { return &set; };
    options.changeNotices = &set.ChangeNotices();
    options.serviceSettings.dataCount = 1;
    server.emplace(std::move(options));
    server->OnMainThread([this] { InstallBusinessRules(server->Services().Rules(), cache); });
  }

  // A client logged in as the seeded user; false when it cannot log in.
  bool LogIn(testnet::CNetClient& client) { return client.Connect(server->Port()) && testnet::LogInAsSeeded(client); }

  CAccountSetDb set{1};
  CChangeNotices cacheNotices;
  CTableCache cache{cacheNotices};
  std::optional<testnet::CTestServer> server;
};

// The request msgcode ("W1", "D3") for the record as a client sends it; rexmit "0" skips the rules.
template <class Rec>
CMsgPacket Request(const char* msgcode, const Rec& record, const char* rexmit = "1") {
  CMsgPacket packet;
  record.Pack(packet);
  packet.msgcode = msgcode;
  packet.msgtype = Rec::Layout().Table().code;
  packet.rexmit = rexmit;
  packet.logtime = "LT";
  return packet;
}

// Whether the server answered the request "Y", the change messages before
// the answer skipped; waits up to waitMs for each message.
inline bool AnsweredYes(testnet::CNetClient& client, const CMsgPacket& request,
                        int waitMs = testnet::CNetClient::kWaitMs) {
  client.SendMessage(request);
  std::optional<CMsgPacket> reply;
  while ((reply = client.ReadMessage(true, waitMs)) && reply->msgcode == "TS") {
  }
  return reply && reply->dest == "Y";
}

}  // namespace bench_server
