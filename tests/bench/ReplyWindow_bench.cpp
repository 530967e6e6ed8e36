// The server's processor time per reply while a client's replies wait behind
// its closed window: the client sends N small reads at once, takes the
// replies of one window and answers no "RequestReturn", so that the rest wait
// in the server. Beside it, measured in the same iteration, the same N reads
// with the window open (the client has turned the window off and takes every
// reply as it comes). A colleague meanwhile runs round trips of its own; its
// median is set against its median on a quiet server.
//
// The server runs in this process: its time is the process's processor time
// less that of the client threads, each of which counts its own.
// Counters: closed_ns and open_ns the server's time per reply, x_open their
// ratio, extra_s the seconds the closed window cost beyond the open one,
// colleague_ms and quiet_ms the colleague's medians.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchClock.h"
#include "net/ServerSocket.h"
#include "support/NetClient.h"
#include "support/TestServer.h"

namespace {

using testnet::CNetClient;
using testnet::Message;

// The reads that the flooding client sends: each is answered with a small
// reply, as a read of a key that has no row is.
constexpr const char* kFloodCode = "RD";
std::atomic<long> g_nFloodServed{0};

// How long the replies are held behind the window once every read has run,
// inside the measured time: a server that keeps working for them shows it.
constexpr double kHoldSeconds = 0.5;

int BenchLogin(CServerSocket& socket, CMsgPacket& request) {
  (void)request;
  socket.SetState('O');
  socket.SetLoggedIn(true);
  CMsgPacket reply = Message("AD", "LN", "Y");
  socket.QueueMessage(reply);
  return 1;
}

int BenchRequest(CServerSocket& socket, CMsgPacket& request) {
  if (request.msgcode == kFloodCode) {
    CMsgPacket reply = Message("WT2", "R2");
    socket.QueueMessage(reply);
    ++g_nFloodServed;
    return 1;
  }
  socket.QueueMessage(request);  // the colleague's echo
  return 1;
}

testnet::CTestServer& Server() {
  // Stopped at exit, before the main loop object is destroyed.
  static std::unique_ptr<testnet::CTestServer> server = [] {
    testnet::TestServerOptions options;
    options.handlers.login = BenchLogin;
    options.handlers.dispatch = BenchRequest;
    options.messageBlock = 1000;
    return std::make_unique<testnet::CTestServer>(std::move(options));
  }();
  return *server;
}

double CpuSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool LogIn(CNetClient& client) {
  return client.Connect(Server().Port()) && client.SendMessage(Message("AD", "LN", "bench")) && client.ReadMessage();
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// A logged-in client that runs echo round trips on a thread of its own until
// stopped, noting each one's milliseconds and its own processor time.
class CColleague {
 public:
  CColleague() {
    m_bLoggedIn = LogIn(m_client);
    m_thread = std::thread([this] { Run(); });
  }
  ~CColleague() { Stop(); }
  void Stop() {
    m_bStop = true;
    if (m_thread.joinable()) m_thread.join();
  }
  bool LoggedIn() const { return m_bLoggedIn; }
  // After Stop.
  double MedianMs() const { return Median(m_latenciesMs); }
  double CpuSeconds() const { return m_nCpuSeconds; }

 private:
  void Run() {
    const double cpuBefore = ::CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const CMsgPacket echo = Message("T", "EC", "colleague");
    while (m_bLoggedIn && !m_bStop) {
      const double start = bench_clock::Now();
      if (!m_client.SendMessage(echo) || !m_client.ReadMessage()) break;
      m_latenciesMs.push_back((bench_clock::Now() - start) * 1e3);
      ::usleep(2000);
    }
    m_nCpuSeconds = ::CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpuBefore;
  }

  CNetClient m_client;
  bool m_bLoggedIn = false;
  std::atomic<bool> m_bStop{false};
  std::vector<double> m_latenciesMs;
  double m_nCpuSeconds = 0;
  std::thread m_thread;
};

struct Run {
  double serverCpuSeconds = 0;
  double colleagueMs = 0;
  bool ok = false;
};

// The client sends the reads from a thread of its own while this thread
// reads: with the window closed only up to the "RequestReturn", with it
// turned off every reply. Returns once every read has run (and the replies
// have been held for kHoldSeconds, or all taken).
Run Flood(int reads, bool windowClosed) {
  Run run;
  CNetClient client;
  if (!LogIn(client)) return run;
  if (!windowClosed && !client.SendMessage(Message("AD", "EDB"))) return run;
  std::string requests;
  const std::string frame = testnet::FrameBytes('S', Message("05", kFloodCode, "C0000001").ToText());
  for (int i = 0; i < reads; ++i) requests += frame;
  g_nFloodServed = 0;
  CColleague colleague;
  const double processBefore = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  const double readerBefore = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  double senderCpu = 0;
  std::thread sender([&] {
    const double before = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    client.SendBytes(requests);
    senderCpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - before;
  });
  bool ok = true;
  if (windowClosed) {
    for (;;) {
      std::optional<CMsgPacket> message = client.ReadMessage(false);
      if (!message) {
        ok = false;
        break;
      }
      if (message->socketmsg == "RequestReturn") break;
    }
    const double deadline = bench_clock::Now() + 600;
    while (ok && g_nFloodServed < reads) {
      if (bench_clock::Now() > deadline) ok = false;
      ::usleep(1000);
    }
    ::usleep(static_cast<useconds_t>(kHoldSeconds * 1e6));
  } else {
    for (int got = 0; ok && got < reads; ++got) ok = client.ReadMessage().has_value();
  }
  const double readerCpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - readerBefore;
  colleague.Stop();
  const double processCpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
  // The sender's send returns once the server has read every request, before
  // the main thread has run them all.
  sender.join();
  run.serverCpuSeconds = processCpu - readerCpu - senderCpu - colleague.CpuSeconds();
  run.colleagueMs = colleague.MedianMs();
  run.ok = ok && colleague.LoggedIn();
  client.Close();
  testnet::WaitUntil([] { return Server().Threads().Count() == 0; });
  return run;
}

double QuietColleagueMs() {
  CColleague colleague;
  ::usleep(300000);
  colleague.Stop();
  testnet::WaitUntil([] { return Server().Threads().Count() == 0; });
  return colleague.MedianMs();
}

void BM_RepliesBehindAClosedWindow(benchmark::State& state) {
  const int reads = static_cast<int>(state.range(0));
  Run closed, open;
  double quietMs = 0;
  for (auto _ : state) {
    quietMs = QuietColleagueMs();
    open = Flood(reads, false);
    closed = Flood(reads, true);
    if (!closed.ok || !open.ok) {
      state.SkipWithError("a run did not complete");
      return;
    }
    state.SetIterationTime(closed.serverCpuSeconds);
  }
  state.counters["closed_ns"] = closed.serverCpuSeconds / reads * 1e9;
  state.counters["open_ns"] = open.serverCpuSeconds / reads * 1e9;
  state.counters["x_open"] = closed.serverCpuSeconds / open.serverCpuSeconds;
  state.counters["extra_s"] = closed.serverCpuSeconds - open.serverCpuSeconds;
  state.counters["colleague_ms"] = closed.colleagueMs;
  state.counters["quiet_ms"] = quietMs;
}

BENCHMARK(BM_RepliesBehindAClosedWindow)
    ->ArgName("replies")
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

}  // namespace
