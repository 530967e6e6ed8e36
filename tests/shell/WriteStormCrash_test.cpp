// The server program killed during a storm of writes: every write that it
// answered "Y" is in the set's file afterwards.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "db/FieldAccess.h"
#include "platform/Dao.h"
#include "platform/Schema.h"
#include "records/BuiltRecords.h"
#include "records/base/CCustomerRec.h"
#include "support/NetClient.h"
#include "support/ServerProcess.h"
#include "support/TestPackets.h"

namespace {

using testshell::CServerProcess;

constexpr int kWriters = 10;

CMsgPacket WriteRequest(const std::string& code) {
  CCustomerRec customer;
  customer.CusCode = code;
  customer.CompCode = "001";
  customer.CusName = "storm";
  CMsgPacket request;
  customer.Pack(request);
  request.msgtype = "05";
  request.msgcode = "W1";
  request.rexmit = "1";
  request.logtime = code;
  return request;
}

// The server shows its title before it takes its port: a writer that comes
// too early is refused and tries again, for up to 20 seconds.
bool ConnectWhenListening(testnet::CNetClient& client, int port) {
  for (int tries = 0; tries < 2000; ++tries) {
    if (client.Connect(port)) return true;
    ::usleep(10000);
  }
  return false;
}

bool LogIn(testnet::CNetClient& client, int port, int writer) {
  if (!ConnectWhenListening(client, port)) {
    ADD_FAILURE() << "writer " << writer << " cannot connect";
    return false;
  }
  client.SendMessage(test_packets::LoginRequest("w" + std::to_string(writer) + ".pw.1..001"));
  // Ten servers' worth of tests may share the machine with this one: a login may take a while.
  constexpr int kLoginWaitMs = 60000;
  while (std::optional<CMsgPacket> message = client.ReadMessage(true, kLoginWaitMs)) {
    if (message->msgtype != "AD") continue;
    const std::string answer = test_packets::AdminText(*message);
    if (answer == "END") return true;
    if (answer == "N" || answer == "M") {
      ADD_FAILURE() << "login answered " << answer;
      return false;
    }
  }
  return false;
}

TEST(WriteStorm, EveryAcknowledgedWriteSurvivesAKill) {
  const std::string dir = testshell::MakeProgramDir("storm");
  testshell::WriteFile(dir + "/Tallyhost.cfg", "DataCount 1\nDataServer1 Data/data1.mdb\n");
  std::filesystem::create_directories(dir + "/Data");
  const std::string file = dir + "/Data/data1.mdb";
  {
    CDaoDatabase set;
    set.Create(file);
    CreateMissingTables(set, RecordSchemas());
    set.Execute("insert into GlobalConfig (mainid, subid, CompCode, content) values ('X', 'Y', 'Z', 'auto')");
    for (int w = 0; w < kWriters; ++w) {
      set.Execute("insert into UserInfo (userid, CompCode, username, status, userpassword) values ('w" +
                  std::to_string(w) + "', '001', 'writer', '正常', 'pw')");
    }
  }
  const int port = testshell::FreePort();
  CServerProcess server(dir, {"--port", std::to_string(port), "--headless"}, false);
  ASSERT_TRUE(server.WaitFor("==")) << server.Output();

  std::mutex lock;
  std::vector<std::string> acknowledged;
  std::atomic<int> loggedIn{0};
  std::atomic<bool> stop{false};
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&, w] {
      testnet::CNetClient client;
      if (!LogIn(client, port, w)) return;
      ++loggedIn;
      // The storm starts once every writer is in.
      while (loggedIn.load() < kWriters && !stop.load()) ::usleep(1000);
      for (int i = 0;; ++i) {
        const std::string code = "S" + std::to_string(w) + "-" + std::to_string(i);
        if (!client.SendMessage(WriteRequest(code))) return;
        std::optional<CMsgPacket> reply;
        while ((reply = client.ReadMessage()) && reply->msgcode != "W2") {
        }
        if (!reply) return;  // the server is gone
        if (reply->dest == "Y" && reply->logtime == code) {
          std::lock_guard guard(lock);
          acknowledged.push_back(code);
        }
      }
    });
  }
  // Kills once every writer is in and the storm has acknowledged a good number of writes (each login
  // commits its logon mark: on a disk busy with other work that may take seconds).
  for (int wait = 0; wait < 6000; ++wait) {
    {
      std::lock_guard guard(lock);
      if (loggedIn.load() == kWriters && acknowledged.size() >= 300) break;
    }
    ::usleep(10000);
  }
  stop = true;
  server.Signal(SIGKILL);
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(loggedIn.load(), kWriters) << server.Output();
  ASSERT_FALSE(acknowledged.empty());

  CDaoDatabase set;
  set.Open(file);
  std::set<std::string> stored;
  CDaoRecordset rows(&set);
  rows.Open(DaoOpenType::Snapshot, "select CusCode from Customer");
  for (; !rows.IsEOF(); rows.MoveNext()) stored.insert(GetFieldString(rows, 0));
  for (const std::string& code : acknowledged) EXPECT_TRUE(stored.contains(code)) << code << " was answered Y";
}

}  // namespace
