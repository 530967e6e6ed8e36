#include "bench/load/LoadServer.h"

#include <poll.h>
#include <sqlite3.h>

#include <atomic>
#include <functional>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

#include "bench/load/LoadClock.h"
#include "platform/Dao.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "records/base/CCustomerRec.h"
#include "records/system/CAdminRec.h"
#include "records/system/CGlobalConfigRec.h"
#include "records/system/CUserInfoRec.h"
#include "support/NetClient.h"

namespace load {

namespace {

using testnet::CNetClient;

constexpr int32_t kSet = 1;
// A login ends the other connections of its user: every client has a user of its own.
constexpr int kUsers = 300;
// Further users of another company than the customers': the changes of the
// writes reach none of them.
constexpr int kOtherCompanyUsers = 200;
constexpr const char* kOtherCompany = "002";

bool OfOtherCompany(int user) { return user >= kUsers; }

std::string UserId(int user) { return "load" + std::to_string(user); }

void CreateAccountSet(const std::string& file, int rows) {
  CDaoDatabase database;
  database.Create(file);
  CreateMissingTables(database, RecordSchemas());
  const std::string customers =
      "INSERT INTO Customer (CusCode, CompCode, CusName, CusShort, Address) "
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
      std::to_string(rows - 1) + ") SELECT 'C' || i, '001', 'customer ' || i, 'c' || i, 'street ' || i FROM n";
  if (sqlite3_exec(database.Handle(), customers.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw std::runtime_error(std::string("cannot add the customers: ") + sqlite3_errmsg(database.Handle()));
  }
}

void AddUsersAndMark(CAccountSetDb& set) {
  for (int i = 0; i < kUsers + kOtherCompanyUsers; ++i) {
    CUserInfoRec user;
    user.userid = UserId(i);
    user.CompCode = OfOtherCompany(i) ? kOtherCompany : "001";
    user.status = "正常";
    user.userpassword = "pw";
    if (!set.SaveUserInfo(user)) throw std::runtime_error("cannot add the users");
  }
  CGlobalConfigRec mark;
  mark.mainid = "X";
  mark.subid = "Y";
  mark.CompCode = "Z";
  mark.content = "auto";
  if (!set.SaveGlobalConfig(mark)) throw std::runtime_error("cannot mark the set initialised");
}

CMsgPacket CustomerRequest(const char* msgcode, const std::string& code) {
  CCustomerRec customer;
  customer.CusCode = code;
  customer.CompCode = "001";
  customer.CusName = "customer " + code;
  CMsgPacket request;
  customer.Pack(request);
  request.msgtype = "05";
  request.msgcode = msgcode;
  request.rexmit = "1";
  request.logtime = "LOAD";
  return request;
}

// Connects and logs in as the user; reads the login's table push up to its end.
bool LogIn(CNetClient& client, int32_t port, int user) {
  CAdminRec login;
  login.msgtype = "AD";
  login.msgcode = "LN";
  login.testreqid = "1.05";
  // Synchronised on a day still to come: the client is up to date and the
  // login pushes no base-table rows (the customers of the reads among them).
  login.text = UserId(user) + ".pw.1.29991231." + (OfOtherCompany(user) ? kOtherCompany : "001");
  CMsgPacket packet;
  login.Pack(packet);
  if (!client.Connect(port) || !client.SendMessage(packet)) return false;
  bool accepted = false;
  while (std::optional<CMsgPacket> message = client.ReadMessage()) {
    if (message->msgtype != "AD") continue;
    CAdminRec answer;
    answer.Unpack(*message);
    if (answer.text.starts_with("Y")) accepted = true;
    if (answer.text == "END") return accepted;
    if (answer.text == "N" || answer.text == "M") return false;
  }
  return false;
}

// Logs in count clients as the users from firstUser on.
std::vector<std::unique_ptr<CNetClient>> LogInMany(int count, int32_t port, int firstUser = 0) {
  if (firstUser + count > kUsers + kOtherCompanyUsers) throw std::runtime_error("more clients than users");
  std::vector<std::unique_ptr<CNetClient>> clients;
  for (int i = 0; i < count; ++i) {
    clients.push_back(std::make_unique<CNetClient>());
    if (!LogIn(*clients.back(), port, firstUser + i)) throw std::runtime_error("a client cannot log in");
  }
  return clients;
}

// Sends the request and waits for its answer (msgcode replyCode) with "Y",
// skipping the change messages that arrive in between.
bool RoundTrip(CNetClient& client, const CMsgPacket& request, const char* replyCode) {
  if (!client.SendMessage(request)) return false;
  while (std::optional<CMsgPacket> message = client.ReadMessage()) {
    if (message->msgcode == replyCode) return message->dest == "Y";
  }
  return false;
}

// Runs work(client, i) for i = 0, 1, ... on every client, each on a thread of
// its own, until the time is up; operations per second of them all.
double ClosedLoop(std::vector<std::unique_ptr<CNetClient>>& clients, double seconds,
                  const std::function<bool(CNetClient&, int client, long i)>& work) {
  std::atomic<long> done{0};
  std::atomic<bool> failed{false};
  std::vector<std::thread> threads;
  for (auto& client : clients) client->WaitInsideRecv();
  const Deadline deadline(seconds);
  for (std::size_t c = 0; c < clients.size(); ++c) {
    threads.emplace_back([&, c] {
      long i = 0;
      while (!deadline.Passed() && !failed) {
        if (!work(*clients[c], static_cast<int>(c), i)) failed = true;
        ++i;
      }
      done += i;
    });
  }
  for (std::thread& thread : threads) thread.join();
  const double elapsed = deadline.Elapsed();
  if (failed) throw std::runtime_error("a request of the load failed");
  return static_cast<double>(done) / elapsed;
}

// Reads and drops whatever reaches the idle clients (answering flow control
// as a client does) until stopped.
class CIdleDrain {
 public:
  explicit CIdleDrain(std::vector<std::unique_ptr<CNetClient>>& clients)
      : m_thread([this, &clients] { Run(clients); }) {}
  ~CIdleDrain() {
    m_stop = true;
    m_thread.join();
  }

 private:
  void Run(std::vector<std::unique_ptr<CNetClient>>& clients) {
    std::vector<pollfd> handles;
    for (const auto& client : clients) handles.push_back({client->Handle(), POLLIN | POLLRDHUP, 0});
    while (!m_stop) {
      if (::poll(handles.data(), handles.size(), 50) <= 0) continue;
      for (std::size_t i = 0; i < handles.size(); ++i) {
        if (handles[i].revents & (POLLRDHUP | POLLHUP | POLLERR)) handles[i].fd = -1;  // poll skips it
        if (handles[i].revents & POLLIN) {
          while (clients[i]->ReadMessage(true, 0)) {
          }
        }
      }
    }
  }

  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

}  // namespace

CLoadServer::CLoadServer(const std::string& folder, int rows) : m_nRows(rows) {
  const std::string file = folder + "/load.mdb";
  m_baselineFile = folder + "/baseline.mdb";
  CreateAccountSet(file, rows);
  CAccountSetDb& set = m_sets.Connection(kSet);
  set.OpenDao(file);
  AddUsersAndMark(set);
  set.Close();
  std::filesystem::copy_file(file, m_baselineFile, std::filesystem::copy_options::overwrite_existing);
  set.OpenDao(file);

  testnet::TestServerOptions options;
  options.accountSets = [this](int32_t n) { return m_sets.Open(n); };
  options.changeNotices = &m_changeNotices;
  options.serviceSettings.dataCount = kSet;
  options.logFileWriter = [](std::string_view) {};
  m_server = std::make_unique<testnet::CTestServer>(std::move(options));
}

CLoadServer::~CLoadServer() {
  m_server.reset();
  m_sets.Connection(kSet).Close();
}

std::string CLoadServer::ReadFrame(int row) {
  return testnet::FrameBytes('X', testnet::EncodeBody('X', CustomerRequest("R1", "C" + std::to_string(row)).ToText()));
}

double CLoadServer::ReadsPerSecond(int readers, double seconds) {
  auto clients = LogInMany(readers, m_server->Port());
  return ClosedLoop(clients, seconds, [this](CNetClient& client, int c, long i) {
    return RoundTrip(client, CustomerRequest("R1", "C" + std::to_string((c * 7919 + i) % m_nRows)), "R2");
  });
}

double CLoadServer::WritesPerSecond(int writers, int idle, double seconds, IdleClients idleKind) {
  if (idle > kOtherCompanyUsers) throw std::runtime_error("more idle clients than users");
  auto idleClients = LogInMany(idle, m_server->Port(), idleKind == IdleClients::kOtherCompany ? kUsers : 0);
  CIdleDrain drain(idleClients);
  auto clients = LogInMany(writers, m_server->Port(), idle);
  const std::string run = std::to_string(++m_nWriteRun);
  return ClosedLoop(clients, seconds, [&run](CNetClient& client, int c, long i) {
    return RoundTrip(client, CustomerRequest("W1", "W" + run + "-" + std::to_string(c) + "-" + std::to_string(i)),
                     "W2");
  });
}

}  // namespace load
