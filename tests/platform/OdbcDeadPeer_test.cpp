// Test run: waiting
// PostgreSQL connections whose server stops answering, and long statements
// on a server that answers.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <future>
#include <string>
#include <thread>

#include "platform/Odbc.h"
#include "platform/OdbcTestEnv.h"

namespace {

using Clock = std::chrono::steady_clock;

// Sets the loopback of the network namespace that the socket belongs to up
// or down.
bool SetLoopback(int socket, bool up) {
  ifreq request{};
  std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
  if (ioctl(socket, SIOCGIFFLAGS, &request) != 0) return false;
  request.ifr_flags = static_cast<short>(up ? (request.ifr_flags | IFF_UP) : (request.ifr_flags & ~IFF_UP));
  return ioctl(socket, SIOCSIFFLAGS, &request) == 0;
}

// A listening socket on 127.0.0.1 at a port that the system picks; -1 when
// none can be made.
int ListenOnLoopback(int& port) {
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener, 4) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (listener >= 0) close(listener);
    return -1;
  }
  port = ntohs(address.sin_port);
  return listener;
}

int ConnectToLoopback(int port) {
  int connection = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  if (connection >= 0 && connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(connection);
    return -1;
  }
  return connection;
}

// Passes bytes both ways between the first client that the listener takes
// and a port of 127.0.0.1, on a thread of its own, until either side ends or
// the relay is destroyed. It connects from the namespace of the thread that
// made the relay, whatever the listener's.
class Relay {
 public:
  Relay(int listener, int targetPort) : m_listener(listener), m_thread([this, targetPort] { Run(targetPort); }) {}
  ~Relay() {
    m_stop = true;
    m_thread.join();
    close(m_listener);
  }
  Relay(const Relay&) = delete;
  Relay& operator=(const Relay&) = delete;

 private:
  // Waits up to a tenth of a second for input on the sockets; false once the
  // relay is to stop.
  bool Await(pollfd* sockets, nfds_t count) {
    while (!m_stop) {
      if (poll(sockets, count, 100) > 0) return true;
    }
    return false;
  }

  // Moves what one socket has to the other; false when the first has ended.
  static bool Pass(int from, int to) {
    char buffer[65536];
    ssize_t got = read(from, buffer, sizeof buffer);
    for (ssize_t sent = 0; got > 0 && sent < got;) {
      ssize_t wrote = write(to, buffer + sent, static_cast<size_t>(got - sent));
      if (wrote <= 0) return false;
      sent += wrote;
    }
    return got > 0;
  }

  void Run(int targetPort) {
    pollfd waiting{m_listener, POLLIN, 0};
    if (!Await(&waiting, 1)) return;
    int client = accept(m_listener, nullptr, nullptr);
    int target = ConnectToLoopback(targetPort);
    pollfd sockets[2] = {{client, POLLIN, 0}, {target, POLLIN, 0}};
    while (client >= 0 && target >= 0 && Await(sockets, 2)) {
      if (sockets[0].revents != 0 && !Pass(client, target)) break;
      if (sockets[1].revents != 0 && !Pass(target, client)) break;
    }
    if (client >= 0) close(client);
    if (target >= 0) close(target);
  }

  int m_listener;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

struct StatementOutcome {
  bool failed = false;
  bool connectionLost = false;
  std::string error;
  Clock::time_point end;
};

class OdbcDeadPeer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OdbcTestEnv::Get().HasPostgres()) GTEST_SKIP() << "TALLY_PG_PORT not set";
    m_dsn = OdbcTestEnv::Get().FreshPostgresDsn();
  }
  void TearDown() override { OdbcTestEnv::Get().DropPostgresDatabase(); }

  // Connects to the data source and runs the statement; how it ended.
  static StatementOutcome RunStatement(const std::string& dsn, const std::string& sql) {
    StatementOutcome outcome;
    try {
      CDatabase db;
      db.Open(dsn, OdbcTestEnv::Get().PgUser(), OdbcTestEnv::Get().PgPassword());
      try {
        db.ExecuteSQL(sql);
      } catch (const CDbError& error) {
        outcome.failed = true;
        outcome.error = error.what();
      }
      outcome.connectionLost = db.ConnectionLost();
    } catch (const CDbError& error) {
      outcome.failed = true;
      outcome.error = std::string("connect: ") + error.what();
    }
    outcome.end = Clock::now();
    return outcome;
  }

  // The server's process for the database's session that runs the
  // statement, once it runs; empty when none runs it within the ceiling.
  std::string BackendRunning(const std::string& sql, std::chrono::seconds ceiling) {
    const std::string query = "SELECT pid FROM pg_stat_activity WHERE state = 'active' AND datname = '" +
                              OdbcTestEnv::Get().PgDatabase() + "' AND query = '" + sql + "'";
    CDatabase admin;
    admin.Open("TallyPgAdmin", OdbcTestEnv::Get().PgUser(), OdbcTestEnv::Get().PgPassword());
    for (const Clock::time_point until = Clock::now() + ceiling; Clock::now() < until;) {
      const std::string pid = FirstValue(admin, query);
      if (!pid.empty()) return pid;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "";
  }

  std::string m_dsn;
};

// The client connects from a network namespace of its own through a relay
// that listens there and connects out of it to the server (a socket keeps
// the namespace of the thread that made it). Taking that namespace's
// loopback down cuts the client off as its server's host going dark would,
// while the server and its session stay. The namespace goes with the
// thread and the sockets: nothing is left behind on a failure.
TEST_F(OdbcDeadPeer, AStatementWhoseServerIsCutOffFailsAsALostConnectionWithinTheBound) {
  const std::string sql = "select pg_sleep(600)";
  std::promise<int> listening;           // the relay's listener, or -1
  std::promise<std::string> relayedDsn;  // empty: the client does not connect
  std::promise<StatementOutcome> outcome;
  std::future<StatementOutcome> finished = outcome.get_future();
  int port = 0;
  std::string whyNot;
  std::thread client([&] {
    if (unshare(CLONE_NEWNET) != 0) {
      whyNot = std::string("no network namespace of its own: ") + std::strerror(errno);
      listening.set_value(-1);
      return;
    }
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    if (probe < 0 || !SetLoopback(probe, true)) whyNot = std::string("no loopback: ") + std::strerror(errno);
    if (probe >= 0) close(probe);
    listening.set_value(whyNot.empty() ? ListenOnLoopback(port) : -1);
    const std::string dsn = relayedDsn.get_future().get();
    if (!dsn.empty()) outcome.set_value(RunStatement(dsn, sql));
  });
  const int listener = listening.get_future().get();
  if (listener < 0) {
    client.join();
    GTEST_SKIP() << (whyNot.empty() ? "no listening socket in the namespace" : whyNot);
  }
  Relay relay(listener, OdbcTestEnv::Get().PgPort());
  relayedDsn.set_value(OdbcTestEnv::Get().PostgresDsnAt("cutoff", port));
  const std::string backend = BackendRunning(sql, std::chrono::seconds(30));
  const bool cutOff = !backend.empty() && SetLoopback(listener, false);
  EXPECT_TRUE(cutOff) << (backend.empty() ? "the statement did not start" : std::strerror(errno));
  const Clock::time_point cut = Clock::now();
  bool ended = false;
  if (cutOff) {
    // TCP alone would give up after about 15 minutes; the bound is 25 s, and
    // the ceiling leaves room for a busy machine.
    ended = finished.wait_for(std::chrono::seconds(90)) == std::future_status::ready;
    EXPECT_TRUE(ended) << "the statement still waits for its cut-off server";
  }
  // The server's session sleeps on behind the relay: it is ended so that the
  // database can be dropped and a client still waiting returns.
  SetLoopback(listener, true);
  if (!backend.empty()) OdbcTestEnv::Get().EndPostgresSession(backend);
  client.join();
  if (!ended) return;
  const StatementOutcome result = finished.get();
  RecordProperty("detection_ms",
                 static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(result.end - cut).count()));
  EXPECT_TRUE(result.failed);
  EXPECT_TRUE(result.connectionLost) << result.error;
}

TEST_F(OdbcDeadPeer, AStatementLongerThanTheBoundRunsOnAServerThatAnswers) {
  const StatementOutcome outcome = RunStatement(m_dsn, "select pg_sleep(45)");
  EXPECT_FALSE(outcome.failed) << outcome.error;
  EXPECT_FALSE(outcome.connectionLost);
}

TEST_F(OdbcDeadPeer, TheDataSourcesOwnDriverOptionsStillApply) {
  const std::string dsn =
      OdbcTestEnv::Get().PostgresDsnAt("ownopt", OdbcTestEnv::Get().PgPort(), "pqopt=application_name=tally_own\n");
  CDatabase db;
  db.Open(dsn, OdbcTestEnv::Get().PgUser(), OdbcTestEnv::Get().PgPassword());
  EXPECT_EQ(FirstValue(db, "SELECT current_setting('application_name')"), "tally_own");
}

}  // namespace
