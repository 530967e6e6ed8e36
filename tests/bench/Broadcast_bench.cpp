// One saved row offered to 200 logged-in clients through the change
// broadcast, against a bare loop over the same clients that compares the
// login fields by hand and pushes one shared, already encoded text onto each
// recipient's queue. The counter "x_bare_loop" is the broadcast's time over
// the bare loop's, both measured in this run; "ns_per_recipient" is the
// broadcast's time per client that it reaches.
#include <benchmark/benchmark.h>

#include <deque>
#include <string>
#include <utility>

#include "bench/BenchClock.h"
#include "net/ServerSocket.h"
#include "records/base/CCustomerRec.h"
#include "records/office/COAEventsRec.h"
#include "service/ClientState.h"
#include "service/RequestService.h"
#include "support/TestPackets.h"

namespace {

using bench_clock::SecondsPerRound;
using test_packets::Change;

constexpr int kClients = 200;
constexpr int32_t kSet = 1;

// A connection that keeps what is queued to it, as its thread's queue
// does, instead of sending it.
class CountingSocket : public CServerSocket {
 public:
  CountingSocket() : CServerSocket(nullptr) {}
  int QueueMessage(CMsgPacket& packet) override {
    benchmark::DoNotOptimize(packet.socketmsg.data());
    ++queued;
    return 1;
  }
  void QueueEncoded(const CEncodedReply& reply) override {
    replies.push_back(reply);
    ++queued;
  }
  long queued = 0;
  std::deque<CEncodedReply> replies;
};

// Clients of ten companies and departments; one in ten of the first company.
std::deque<CountingSocket>& Clients() {
  static std::deque<CountingSocket> clients = [] {
    std::deque<CountingSocket> made(kClients);
    for (int n = 0; n < kClients; ++n) {
      CountingSocket& client = made[n];
      CClientLogin& login = LoginOf(client);
      login.userId = "u" + std::to_string(n);
      login.compCode = "00" + std::to_string(n % 10);
      login.depCode = "D" + std::to_string(n % 10);
      login.userRight = "二级";
      login.set = kSet;
      client.SetLoggedIn(true);
    }
    return made;
  }();
  return clients;
}

void EmptyQueues() {
  for (CountingSocket& client : Clients()) client.replies.clear();
}

long QueuedInAll() {
  long queued = 0;
  for (CountingSocket& client : Clients()) queued += client.queued;
  return queued;
}

CRequestService& Service() {
  static CRequestService service(CServiceHost{nullptr, nullptr,
                                              [](const std::function<void(CServerSocket&)>& visit) {
                                                for (CountingSocket& client : Clients()) visit(client);
                                              },
                                              nullptr, nullptr, nullptr},
                                 CServiceSettings{"N", 1});
  return service;
}

CMsgPacket CustomerChange() {
  CCustomerRec row;
  row.CusCode = "C000123";
  row.CusName = "华北贸易有限公司";
  row.CompCode = "001";
  row.updatetime = "20261217-08:00:00";
  return Change(row);
}

CMsgPacket EventChange() {
  COAEventsRec row;
  row.ReceiverCompCode = "";
  row.ReceiverDepCode = "D3";
  row.ReceiverID = "u7";
  return Change(row);
}

// The least a broadcast can do: per client the login, the set and one
// compare, and a push of the text encoded once.
void BareLoop(const CEncodedReply& encoded, const std::string& company) {
  for (CountingSocket& client : Clients()) {
    if (!client.IsLoggedIn()) continue;
    const CClientLogin& login = LoginOf(std::as_const(client));
    if (login.set != kSet || login.compCode != company) continue;
    client.QueueEncoded(encoded);
  }
  EmptyQueues();
}

void Broadcast(const CMsgPacket& change) {
  Service().BroadcastChange(change, kSet);
  EmptyQueues();
}

void RunBroadcast(benchmark::State& state, const CMsgPacket& change) {
  const std::string company = "001";
  const int rounds = 2000;
  CMsgPacket packet = change;
  const CEncodedReply encoded = EncodeReply(packet);
  double bare = SecondsPerRound([&] { BareLoop(encoded, company); }, rounds);
  double broadcast = 0;
  long recipients = 0;
  for (auto _ : state) {
    const long before = QueuedInAll();
    Broadcast(change);
    recipients = QueuedInAll() - before;
    broadcast = SecondsPerRound([&] { Broadcast(change); }, rounds);
  }
  state.counters["x_bare_loop"] = broadcast / bare;
  state.counters["us_per_broadcast"] = broadcast * 1e6;
  state.counters["ns_per_recipient"] = recipients > 0 ? broadcast * 1e9 / static_cast<double>(recipients) : 0;
  state.SetItemsProcessed(state.iterations() * rounds * kClients);
}

void BM_BroadcastBaseRowTo200(benchmark::State& state) { RunBroadcast(state, CustomerChange()); }
BENCHMARK(BM_BroadcastBaseRowTo200);

// A notice addressed to a department and a user (21 receivers).
void BM_BroadcastNoticeTo200(benchmark::State& state) { RunBroadcast(state, EventChange()); }
BENCHMARK(BM_BroadcastNoticeTo200);

}  // namespace
