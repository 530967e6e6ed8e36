// Round trips of small requests answered by the main thread, for 1 and 50
// concurrent clients, beside a plain TCP echo of the same frames on the same
// machine. Compare the items_per_second of BM_ServerRoundTrip and
// BM_TcpEchoRoundTrip at the same thread count.
#include <benchmark/benchmark.h>

#include <memory>

#include "net/ServerSocket.h"
#include "support/EchoServer.h"
#include "support/NetClient.h"
#include "support/TestServer.h"

namespace {

using testnet::CNetClient;

int EchoLogin(CServerSocket& socket, CMsgPacket& request) {
  socket.SetState('O');
  socket.SetLoggedIn(true);
  CMsgPacket reply = testnet::Message("AD", "LN", "Y");
  socket.QueueMessage(reply);
  (void)request;
  return 1;
}

int EchoRequest(CServerSocket& socket, CMsgPacket& request) {
  socket.QueueMessage(request);
  return 1;
}

testnet::CTestServer& Server() {
  // Stopped at exit, before the main loop object is destroyed.
  static std::unique_ptr<testnet::CTestServer> server = [] {
    testnet::TestServerOptions options;
    options.handlers.login = EchoLogin;
    options.handlers.dispatch = EchoRequest;
    return std::make_unique<testnet::CTestServer>(std::move(options));
  }();
  return *server;
}

int32_t EchoPort() {
  static const int32_t port = testnet::StartEchoServer();
  return port;
}

CMsgPacket SmallRequest() {
  CMsgPacket request = testnet::Message("WT1", "EC", testnet::RecordBody({"001", "A0001", "small request"}));
  request.logtime = "20240101-10:00:00";
  return request;
}

void BM_ServerRoundTrip(benchmark::State& state) {
  CNetClient client;
  if (!client.Connect(Server().Port())) {
    state.SkipWithError("cannot connect");
    return;
  }
  if (!client.SendMessage(testnet::Message("AD", "LN", "bench")) || !client.ReadMessage()) {
    state.SkipWithError("cannot log in");
    return;
  }
  CMsgPacket request = SmallRequest();
  for (auto _ : state) {
    client.SendMessage(request);
    auto reply = client.ReadMessage();
    if (!reply) {
      state.SkipWithError("no reply");
      break;
    }
    benchmark::DoNotOptimize(reply->socketmsg.data());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_TcpEchoRoundTrip(benchmark::State& state) {
  CNetClient client;
  if (!client.Connect(EchoPort())) {
    state.SkipWithError("cannot connect");
    return;
  }
  std::string frame = testnet::FrameBytes('X', testnet::EncodeBody('X', SmallRequest().ToText()));
  for (auto _ : state) {
    client.SendBytes(frame);
    auto back = client.ReadFrame();
    if (!back) {
      state.SkipWithError("no echo");
      break;
    }
    benchmark::DoNotOptimize(back->body.data());
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_ServerRoundTrip)->Threads(1)->Threads(50)->UseRealTime();
BENCHMARK(BM_TcpEchoRoundTrip)->Threads(1)->Threads(50)->UseRealTime();

}  // namespace
