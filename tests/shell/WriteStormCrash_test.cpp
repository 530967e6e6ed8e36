// The server program stopped or killed during a storm of writes: every write
// that it answered "Y" is in the set's file afterwards, also while another
// program reads the file and the administrator aims a backup at its log.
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

// Writers that log in to set 1 and write Customer rows one after another
// until the server is gone, keeping the codes of the writes answered "Y".
class CWriteStorm {
 public:
  CWriteStorm(int port, int writers) {
    for (int w = 0; w < writers; ++w) m_writers.emplace_back([this, port, w, writers] { Write(port, w, writers); });
  }
  ~CWriteStorm() { Join(); }

  // Waits until every writer is in and at least this many more writes than
  // now are answered "Y" (each login and write commits: on a disk busy with
  // other work a commit may take a second); false after five minutes, a
  // failure ceiling rather than a pace asked of the server.
  bool WaitForMore(std::size_t more, int writers) {
    const std::size_t goal = Acknowledged().size() + more;
    for (int wait = 0; wait < 30000; ++wait) {
      if (m_loggedIn.load() == writers && Acknowledged().size() >= goal) return true;
      ::usleep(10000);
    }
    return false;
  }
  // Ends the writers; each returns once the server is gone.
  void Join() {
    m_stop = true;
    for (std::thread& writer : m_writers) writer.join();
    m_writers.clear();
  }
  std::vector<std::string> Acknowledged() {
    std::lock_guard guard(m_lock);
    return m_acknowledged;
  }
  int LoggedIn() const { return m_loggedIn.load(); }

 private:
  void Write(int port, int w, int writers) {
    testnet::CNetClient client;
    if (!LogIn(client, port, w)) return;
    ++m_loggedIn;
    // The storm starts once every writer is in.
    while (m_loggedIn.load() < writers && !m_stop.load()) ::usleep(1000);
    for (int i = 0;; ++i) {
      const std::string code = "S" + std::to_string(w) + "-" + std::to_string(i);
      if (!client.SendMessage(WriteRequest(code))) return;
      std::optional<CMsgPacket> reply;
      while ((reply = client.ReadMessage()) && reply->msgcode != "W2") {
      }
      if (!reply) return;  // the server is gone
      if (reply->dest == "Y" && reply->logtime == code) {
        std::lock_guard guard(m_lock);
        m_acknowledged.push_back(code);
      }
    }
  }

  std::mutex m_lock;
  std::vector<std::string> m_acknowledged;
  std::atomic<int> m_loggedIn{0};
  std::atomic<bool> m_stop{false};
  std::vector<std::thread> m_writers;
};

// A program directory whose set 1 holds the writers' users.
std::string StormProgramDir(const std::string& name, int writers, const std::string& settings) {
  const std::string dir = testshell::MakeProgramDir(name);
  testshell::WriteFile(dir + "/Tallyhost.cfg", settings);
  std::filesystem::create_directories(dir + "/Data");
  CDaoDatabase set;
  set.Create(dir + "/Data/data1.mdb");
  CreateMissingTables(set, RecordSchemas());
  set.Execute("insert into GlobalConfig (mainid, subid, CompCode, content) values ('X', 'Y', 'Z', 'auto')");
  for (int w = 0; w < writers; ++w) {
    set.Execute("insert into UserInfo (userid, CompCode, username, status, userpassword) values ('w" +
                std::to_string(w) + "', '001', 'writer', '正常', 'pw')");
  }
  return dir;
}

void ExpectEveryAcknowledgedRowStored(const std::string& file, const std::vector<std::string>& acknowledged) {
  CDaoDatabase set;
  set.Open(file);
  std::set<std::string> stored;
  CDaoRecordset rows(&set);
  rows.Open(DaoOpenType::Snapshot, "select CusCode from Customer");
  for (; !rows.IsEOF(); rows.MoveNext()) stored.insert(GetFieldString(rows, 0));
  int lost = 0;
  for (const std::string& code : acknowledged) lost += stored.contains(code) ? 0 : 1;
  EXPECT_EQ(lost, 0) << "of " << acknowledged.size() << " rows answered Y";
}

TEST(WriteStorm, EveryAcknowledgedWriteSurvivesAKill) {
  constexpr int kWriters = 10;
  const std::string dir = StormProgramDir("storm", kWriters, "DataCount 1\nDataServer1 Data/data1.mdb\n");
  const int port = testshell::FreePort();
  CServerProcess server(dir, {"--port", std::to_string(port), "--headless"}, false);
  ASSERT_TRUE(server.WaitFor("==")) << server.Output();
  CWriteStorm storm(port, kWriters);
  // Kills once every writer is in and the storm has acknowledged a good number of writes.
  storm.WaitForMore(300, kWriters);
  server.Signal(SIGKILL);
  storm.Join();
  EXPECT_EQ(storm.LoggedIn(), kWriters) << server.Output();
  ASSERT_FALSE(storm.Acknowledged().empty());
  ExpectEveryAcknowledgedRowStored(dir + "/Data/data1.mdb", storm.Acknowledged());
}

// Another program that reads the set's file while the server runs, with a
// connection of its own for each read, as a tool run now and then does; and
// one connection held open across the server's stop, as a reader busy then.
class CFileReader {
 public:
  explicit CFileReader(const std::string& file) : m_strFile(file) {
    m_thread = std::thread([this] {
      while (!m_stop.load()) {
        testshell::CountRows(m_strFile, "select count(*) from Customer");
        ::usleep(20000);
      }
    });
  }
  ~CFileReader() { Stop(); }
  void HoldOpen() {
    m_held.Open(m_strFile);
    CDaoRecordset rows(&m_held);
    rows.Open(DaoOpenType::Snapshot, "select count(*) from Customer");
  }
  void Stop() {
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
    if (m_held.IsOpen()) m_held.Close();
  }

 private:
  const std::string m_strFile;
  CDaoDatabase m_held;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

// A backup aimed at the write-ahead log or its shared-memory index of the
// set that a client writes to and another program reads is refused, and
// every row answered "Y" before and after it is in the set, after a normal
// stop and after a kill.
class BackupOntoTheLog : public testing::TestWithParam<int> {};

TEST_P(BackupOntoTheLog, IsRefusedAndEveryAcknowledgedRowStays) {
  constexpr int kWriters = 2;
  const int stop = GetParam();
  const std::string dir = StormProgramDir(stop == SIGKILL ? "log-kill" : "log-stop", kWriters,
                                          "DataCount 2\nDataServer1 Data/data1.mdb\nDataServer2 Data/data2.mdb\n");
  const std::string file = dir + "/Data/data1.mdb";
  const int port = testshell::FreePort();
  CServerProcess server(dir, {"--port", std::to_string(port)}, true);
  ASSERT_TRUE(server.WaitFor("输入命令号或名称")) << server.Output();
  CFileReader reader(file);
  CWriteStorm storm(port, kWriters);
  ASSERT_TRUE(storm.WaitForMore(20, kWriters)) << server.Output();
  for (const char* target : {"Data/data1.mdb-wal", "Data/data1.mdb-shm"}) {
    SCOPED_TRACE(target);
    for (const std::string& line :
         {std::string("套账备份"), std::string("套账2"), std::string(target), std::string("1")})
      server.Type(line);
    const bool refused = server.WaitFor("请选择正确的目标备份文件");
    EXPECT_TRUE(refused) << server.Output();
    if (refused) {
      for (const char* line : {"", "", "2"}) server.Type(line);
    } else {  // asked to go on: the backup is made, as an administrator would let it
      server.Type("Y");
      EXPECT_TRUE(server.WaitFor("套账备份成功")) << server.Output();
    }
    ASSERT_TRUE(storm.WaitForMore(50, kWriters)) << server.Output();
  }
  reader.HoldOpen();
  server.Signal(stop);
  if (stop != SIGKILL) {
    EXPECT_EQ(server.WaitExit(), 0) << server.Output();
  }
  storm.Join();
  reader.Stop();
  ExpectEveryAcknowledgedRowStored(file, storm.Acknowledged());
}

INSTANTIATE_TEST_SUITE_P(Stops, BackupOntoTheLog, testing::Values(SIGTERM, SIGKILL),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGKILL ? "Kill" : "NormalStop");
                         });

}  // namespace
