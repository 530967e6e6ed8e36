#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "msg/LogView.h"
#include "msg/TextHelpers.h"
#include "net/ServerEngine.h"
#include "net/ServerThread.h"
#include "support/NetClient.h"
#include "support/TestServer.h"

namespace {

using testnet::CNetClient;
using testnet::FrameBytes;
using testnet::Message;

// The stand-in login of these tests: the body "user,set" logs in unless the
// user is "bad"; every login opens the connection and is answered.
int TestLogin(CServerSocket& socket, CMsgPacket& request) {
  socket.SetState('O');
  std::string rest = request.socketmsg;
  std::string user = CutToken(rest, ",");
  CMsgPacket reply = Message("AD", "LN", user == "bad" ? "N" : "Y");
  if (user != "bad") {
    if (socket.m_strName.empty()) socket.m_strName = user;
    socket.m_nSet = ParseInt(rest);
    socket.SetLoggedIn(true);
  }
  socket.QueueMessage(reply);
  return user == "bad" ? 0 : 1;
}

// Requests of a logged-in connection, by msgcode: "EC" echoes the packet,
// "MANY" queues as many numbered replies as its body says, "KICK" queues two
// replies and then kicks its own user, "BIG" queues a reply too long for a
// frame followed by a short one.
int TestDispatch(CServerSocket& socket, CMsgPacket& request) {
  if (request.msgcode == "EC") {
    socket.QueueMessage(request);
  } else if (request.msgcode == "MANY") {
    for (int32_t i = 1; i <= ParseInt(request.socketmsg); ++i) {
      CMsgPacket reply = Message("T", "R", FormatInt(i));
      socket.QueueMessage(reply);
    }
  } else if (request.msgcode == "KICK") {
    for (const char* body : {"a", "b"}) {
      CMsgPacket reply = Message("T", "R", body);
      socket.QueueMessage(reply);
    }
    g_threadList.KickUser(socket.m_strName, socket.m_nSet);
  } else if (request.msgcode == "BIG") {
    CMsgPacket big = Message("T", "R", std::string(20001, 'x'));
    CMsgPacket small = Message("T", "R", "small");
    socket.QueueMessage(big);
    socket.QueueMessage(small);
  }
  return 1;
}

struct Logouts {
  std::mutex lock;
  std::vector<std::string> seen;  // "user,set"
  std::vector<std::string> logFile;
  size_t Count() {
    std::lock_guard guard(lock);
    return seen.size();
  }
};

class NetServerTest : public ::testing::Test {
 protected:
  void StartServer(int32_t messageBlock = kDefaultMessageBlock, std::string programDir = ".") {
    testnet::TestServerOptions options;
    options.handlers = {TestLogin, TestDispatch};
    options.messageBlock = messageBlock;
    options.programDir = std::move(programDir);
    options.offlineRecorder = [this](const std::string& user, int32_t set) {
      std::lock_guard guard(m_logouts.lock);
      m_logouts.seen.push_back(user + "," + FormatInt(set));
      return true;
    };
    options.logFileWriter = [this](std::string_view entry) {
      std::lock_guard guard(m_logouts.lock);
      m_logouts.logFile.emplace_back(entry);
    };
    m_server = std::make_unique<testnet::CTestServer>(std::move(options));
  }
  void TearDown() override { m_server.reset(); }

  void Connect(CNetClient& client) { ASSERT_TRUE(client.Connect(m_server->Port())); }
  void LogIn(CNetClient& client, std::string_view user, int32_t set = 1) {
    ASSERT_TRUE(client.SendMessage(Message("AD", "LN", std::string(user) + "," + FormatInt(set))));
    auto reply = client.ReadMessage();
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->socketmsg, user == "bad" ? "N" : "Y");
  }
  // The body of the next reply, "" when none came.
  static std::string NextBody(CNetClient& client) {
    auto reply = client.ReadMessage();
    return reply ? reply->socketmsg : std::string("<none>");
  }

  // The body of the next message, "RequestReturn" left unanswered.
  static std::string NextHeld(CNetClient& client) {
    auto reply = client.ReadMessage(false);
    return reply ? reply->socketmsg : std::string("<none>");
  }

  std::unique_ptr<testnet::CTestServer> m_server;
  Logouts m_logouts;
};

TEST_F(NetServerTest, SeveralClientsAreServedAtOnce) {
  StartServer();
  constexpr int kClients = 6;
  constexpr int kRequests = 40;
  std::vector<std::thread> threads;
  std::vector<int> served(kClients, 0);
  for (int c = 0; c < kClients; ++c) {
    threads.emplace_back([&, c] {
      CNetClient client;
      if (!client.Connect(m_server->Port())) return;
      client.SendMessage(Message("AD", "LN", "user" + FormatInt(c) + ",1"));
      if (NextBody(client) != "Y") return;
      for (int i = 0; i < kRequests; ++i) {
        std::string body = FormatInt(c) + ":" + FormatInt(i);
        client.SendMessage(Message("T", "EC", body), "SXE"[i % 3]);
        std::string back = NextBody(client);
        if (back.substr(0, body.size()) == body) ++served[c];
      }
    });
  }
  for (auto& t : threads) t.join();
  for (int c = 0; c < kClients; ++c) EXPECT_EQ(served[c], kRequests) << "client " << c;
}

TEST_F(NetServerTest, FramesSplitOverWritesOrJoinedInOne) {
  StartServer();
  CNetClient client;
  Connect(client);
  std::string login = FrameBytes('S', Message("AD", "LN", "u1,1").ToText());
  std::string first = FrameBytes('S', Message("T", "EC", "one").ToText());
  std::string second = FrameBytes('X', testnet::EncodeBody('X', Message("T", "EC", "two").ToText()));
  ASSERT_TRUE(client.SendBytes(login + first + second));  // three frames in one write
  EXPECT_EQ(NextBody(client), "Y");
  EXPECT_EQ(NextBody(client), "one");
  EXPECT_EQ(NextBody(client), "two");
  // One frame in many writes, the first ending inside the header.
  std::string third = FrameBytes('S', Message("T", "EC", "three").ToText());
  ASSERT_TRUE(client.SendBytes(third.substr(0, 5)));
  ASSERT_TRUE(client.Quiet(50));
  for (std::size_t at = 5; at < third.size(); at += 7) {
    ASSERT_TRUE(client.SendBytes(third.substr(at, 7)));
    ::usleep(1000);
  }
  EXPECT_EQ(NextBody(client), "three");
}

TEST_F(NetServerTest, BadHeaderDropsTheBufferedStreamWithoutAnswer) {
  StartServer();
  CNetClient client;
  Connect(client);
  LogIn(client, "u1");
  std::string lost = FrameBytes('S', Message("T", "EC", "lost").ToText());
  for (std::string bad : {std::string("--S00004abcd"), std::string("++S20001"), std::string("++S-0001")}) {
    ASSERT_TRUE(client.SendBytes(bad + lost));
    ASSERT_TRUE(client.Quiet(100)) << bad;
    // The next frame, sent alone, is the start of a new stream and is served.
    ASSERT_TRUE(client.SendMessage(Message("T", "EC", "kept")));
    EXPECT_EQ(NextBody(client), "kept") << bad;
  }
}

TEST_F(NetServerTest, PlainScrambledAndEncipheredFramesBothWays) {
  StartServer();
  CNetClient client;
  Connect(client);
  LogIn(client, "u1");
  for (char type : {'S', 'X', 'E'}) {
    for (int32_t size : {0, kEncipheredFrame}) {
      CMsgPacket request = Message("T", "EC", "数据" + std::string(1, type));
      request.size = size;
      ASSERT_TRUE(client.SendMessage(request, type));
      auto frame = client.ReadFrame();
      ASSERT_TRUE(frame);
      EXPECT_EQ(frame->type, size == kEncipheredFrame ? 'E' : 'X') << type << size;
      // A received "E" text keeps its padding, so the echo carries it back;
      // an "E" reply brings padding of its own.
      CMsgPacket echo = request;
      if (type == 'E') echo.socketmsg.append(8 - request.ToText().size() % 8, '\x08');
      if (size != kEncipheredFrame) echo.size = kScrambledFrame;
      std::string expected = echo.ToText();
      if (frame->type == 'E') expected.append(8 - expected.size() % 8, '\x08');
      EXPECT_EQ(testnet::DecodeBody(frame->type, frame->body), expected) << type << size;
    }
  }
}

TEST_F(NetServerTest, RequestsBeforeLoginAreDroppedAndRefusedLoginsStayOut) {
  StartServer();
  CNetClient client;
  Connect(client);
  ASSERT_TRUE(client.SendMessage(Message("T", "EC", "early")));
  LogIn(client, "bad");
  ASSERT_TRUE(client.SendMessage(Message("T", "EC", "still out")));
  ASSERT_TRUE(client.SendMessage(Message("AD", "XX", "")));  // other "AD" codes do nothing
  LogIn(client, "u1");
  ASSERT_TRUE(client.SendMessage(Message("T", "EC", "in")));
  EXPECT_EQ(NextBody(client), "in");
}

TEST_F(NetServerTest, FlowControlWindowHoldsRepliesUntilAnswerReturn) {
  StartServer(3);
  CNetClient client;
  Connect(client);
  LogIn(client, "u1");  // the login reply is the first of the window
  ASSERT_TRUE(client.SendMessage(Message("T", "MANY", "5")));
  // Two more replies fill the window and one "RequestReturn" goes out (ahead
  // of the replies of its flush when they are taken together); 3 to 5 wait.
  std::vector<std::string> bodies;
  for (int i = 0; i < 3; ++i) bodies.push_back(NextHeld(client));
  std::sort(bodies.begin(), bodies.end());
  EXPECT_EQ(bodies, (std::vector<std::string>{"1", "2", "RequestReturn"}));
  EXPECT_TRUE(client.Quiet(150));
  ASSERT_TRUE(client.SendAnswerReturn());
  for (const char* body : {"3", "4", "5"}) EXPECT_EQ(NextHeld(client), body);
  // Exactly a full window: no "RequestReturn" until another reply is queued.
  EXPECT_TRUE(client.Quiet(100));
  ASSERT_TRUE(client.SendMessage(Message("T", "MANY", "1")));
  EXPECT_EQ(NextHeld(client), "RequestReturn");
  EXPECT_TRUE(client.Quiet(100));
  ASSERT_TRUE(client.SendAnswerReturn());
  EXPECT_EQ(NextHeld(client), "1");

  // "AD"/"EDB" turns the window off for good, without a reply.
  ASSERT_TRUE(client.SendMessage(Message("AD", "EDB")));
  ASSERT_TRUE(client.SendMessage(Message("T", "MANY", "20")));
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(NextHeld(client), FormatInt(i));
  EXPECT_EQ(client.m_nRequestReturns, 2);
}

TEST_F(NetServerTest, AnswerReturnIsNeverARequest) {
  StartServer();
  CNetClient client;
  Connect(client);
  LogIn(client, "u1");
  ASSERT_TRUE(client.SendBytes(FrameBytes('S', "AnswerReturn") + FrameBytes('S', Message("T", "EC", "x").ToText())));
  EXPECT_EQ(NextBody(client), "x");
}

TEST_F(NetServerTest, KickEndsTheConnectionAfterItsQueuedReplies) {
  StartServer();
  CNetClient other;
  Connect(other);
  LogIn(other, "u1", 2);  // the same user in another account set stays
  CNetClient client;
  Connect(client);
  LogIn(client, "u1", 1);
  ASSERT_TRUE(client.SendMessage(Message("T", "KICK")));
  EXPECT_EQ(NextBody(client), "a");
  EXPECT_EQ(NextBody(client), "b");
  EXPECT_TRUE(client.WaitForClose());
  ASSERT_TRUE(testnet::WaitUntil([&] { return m_logouts.Count() == 1; }));
  EXPECT_EQ(m_logouts.seen[0], "u1,1");
  ASSERT_TRUE(other.SendMessage(Message("T", "EC", "alive")));
  EXPECT_EQ(NextBody(other), "alive");
}

TEST_F(NetServerTest, ClosingClientsProduceLogoutNotices) {
  StartServer();
  {
    CNetClient anonymous;
    Connect(anonymous);
    ASSERT_TRUE(testnet::WaitUntil([] { return g_threadList.Count() == 1; }));
  }
  ASSERT_TRUE(testnet::WaitUntil([] { return g_threadList.Count() == 0; }));
  {
    CNetClient client;
    Connect(client);
    LogIn(client, " u7", 3);
  }
  {
    CNetClient aborted;  // a reset ends the connection like a close
    Connect(aborted);
    LogIn(aborted, "u8", 4);
    aborted.Abort();
  }
  ASSERT_TRUE(testnet::WaitUntil([&] { return m_logouts.Count() == 2; }));
  std::sort(m_logouts.seen.begin(), m_logouts.seen.end());
  // Leading blanks of the name are dropped; the connection without a login
  // names the account set 0 and leaves no trace.
  EXPECT_EQ(m_logouts.seen, (std::vector<std::string>{"u7,3", "u8,4"}));
  // The log file entry follows the record of the logout on the main thread.
  ASSERT_TRUE(testnet::WaitUntil([&] {
    std::lock_guard guard(m_logouts.lock);
    return m_logouts.logFile.size() == 2u;
  }));
  EXPECT_TRUE(m_logouts.logFile[0].starts_with("\r\n"));
  std::string line = OfflineLogLine("u7");
  EXPECT_TRUE(m_logouts.logFile[0].ends_with("   " + line) || m_logouts.logFile[1].ends_with("   " + line));
  EXPECT_NE(TheLogView().Text().find(line), std::string::npos);
}

TEST_F(NetServerTest, OverLongReplyIsNotSentAndTheConnectionGoesOn) {
  StartServer();
  CNetClient client;
  Connect(client);
  LogIn(client, "u1");
  ASSERT_TRUE(client.SendMessage(Message("T", "BIG")));
  EXPECT_EQ(NextBody(client), "small");
}

TEST_F(NetServerTest, SendErrorEndsTheConnectionWithItsLogout) {
  StartServer(1000000);
  CNetClient client;
  Connect(client);
  LogIn(client, "u9", 5);
  int small = 4096;
  ::setsockopt(client.Handle(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
  // Replies pile up unread, then the client resets the connection: the
  // server's next send fails and the connection ends as a close would.
  ASSERT_TRUE(client.SendMessage(Message("T", "MANY", "20000")));
  ::usleep(20000);
  client.Abort();
  ASSERT_TRUE(testnet::WaitUntil([&] { return m_logouts.Count() == 1; }));
  EXPECT_EQ(m_logouts.seen[0], "u9,5");
  EXPECT_TRUE(testnet::WaitUntil([] { return g_threadList.Count() == 0; }));
}

TEST(NetEngine, PortInUseIsReportedAtStart) {
  CServerEngine first;
  ASSERT_EQ(first.Start(0), "");
  CServerEngine second;
  std::string error = second.Start(first.Port());
  EXPECT_NE(error, "");
  EXPECT_NE(error.find(FormatInt(first.Port())), std::string::npos) << error;
  EXPECT_NE(CServerEngine().Start(0, "short"), "");
}

// File transfer: a program directory of the test's own with its "file" folder.
class FileTransferTest : public NetServerTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tally_file_XXXXXX";
    m_dir = ::mkdtemp(pattern);
    std::filesystem::create_directory(m_dir / "file");
    StartServer(kDefaultMessageBlock, m_dir.string());
  }
  void TearDown() override {
    NetServerTest::TearDown();
    std::filesystem::remove_all(m_dir);
  }
  std::string Answer(CNetClient& client) {
    auto frame = client.ReadFrame();
    return frame ? FrameBytes(frame->type, frame->body) : "<none>";
  }
  std::filesystem::path m_dir;
};

TEST_F(FileTransferTest, UploadAndDownloadInPieces) {
  CNetClient client;
  Connect(client);
  LogIn(client, "u1");
  std::string content(2000, '\0');
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7);
  std::ofstream(m_dir / "file" / "report.txt") << std::string(3000, 'o');  // emptied by the upload
  ASSERT_TRUE(client.SendFrame('B', "report.txt"));
  EXPECT_EQ(Answer(client), "++C00001Y");
  ASSERT_TRUE(client.SendFrame('M', content.substr(0, 999)));
  ASSERT_TRUE(client.SendFrame('M', content.substr(999, 999)));
  ASSERT_TRUE(client.SendFrame('M', content.substr(1998)));
  ASSERT_TRUE(client.SendFrame('N', ""));
  ASSERT_TRUE(client.SendFrame('K', std::string("report.txt\0junk", 15)));
  EXPECT_EQ(Answer(client), "++L00001Y");
  ASSERT_TRUE(client.SendFrame('Q', ""));
  std::string downloaded;
  for (std::size_t piece : {999u, 999u, 2u}) {
    auto frame = client.ReadFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->type, 'M');
    EXPECT_EQ(frame->body.size(), piece);
    downloaded += frame->body;
  }
  EXPECT_EQ(Answer(client), "++P00001A");
  EXPECT_EQ(downloaded, content);
  EXPECT_EQ(std::filesystem::file_size(m_dir / "file" / "report.txt"), 2000u);
  // A second "Q" on the same file sends only the end.
  ASSERT_TRUE(client.SendFrame('Q', ""));
  EXPECT_EQ(Answer(client), "++P00001A");
  ASSERT_TRUE(client.SendFrame('T', ""));
  ASSERT_TRUE(client.SendFrame('K', "missing.txt"));
  EXPECT_EQ(Answer(client), "++L00001N");
}

TEST_F(FileTransferTest, RefusesNamesOutsideTheFolderAndClientsNotLoggedIn) {
  CNetClient client;
  Connect(client);
  // Before a login "B" and "K" are answered "N" (the socket is still "C"),
  // and the other file frames do nothing.
  std::ofstream(m_dir / "file" / "there.txt") << "x";
  ASSERT_TRUE(client.SendFrame('B', "new.txt"));
  EXPECT_EQ(Answer(client), "++C00001N");
  ASSERT_TRUE(client.SendFrame('K', "there.txt"));
  EXPECT_EQ(Answer(client), "++L00001N");
  ASSERT_TRUE(client.SendBytes(FrameBytes('Q', "") + FrameBytes('N', "") + FrameBytes('T', "")));
  EXPECT_TRUE(client.Quiet(100));
  LogIn(client, "u1");
  for (std::string name : {std::string("..\\report.txt"), std::string("a/b"), std::string("C:x"), std::string("."),
                           std::string(".."), std::string(""), std::string("../escape.txt")}) {
    ASSERT_TRUE(client.SendFrame('B', name));
    EXPECT_EQ(Answer(client), "++C00001N") << name;
  }
  std::filesystem::create_directory(m_dir / "file" / "sub");
  ASSERT_TRUE(client.SendFrame('K', "sub"));  // a folder is no file to send
  EXPECT_EQ(Answer(client), "++L00001N");
  ASSERT_TRUE(client.SendFrame('B', "sub"));
  EXPECT_EQ(Answer(client), "++C00001N");
  ASSERT_TRUE(client.SendFrame('M', "no upload open"));
  ASSERT_TRUE(client.SendFrame('Q', ""));  // no download open: only the end
  EXPECT_EQ(Answer(client), "++P00001A");
  EXPECT_FALSE(std::filesystem::exists(m_dir / "escape.txt"));
  EXPECT_FALSE(std::filesystem::exists(m_dir / "file" / "new.txt"));
  std::size_t files = 0;
  for (auto& entry : std::filesystem::directory_iterator(m_dir / "file")) files += entry.is_regular_file();
  EXPECT_EQ(files, 1u);  // only there.txt
  // A GBK name whose second byte is a backslash byte is a plain name.
  std::string gbkName = "\x95\x5c.txt";
  ASSERT_TRUE(client.SendFrame('B', gbkName));
  EXPECT_EQ(Answer(client), "++C00001Y");
}

TEST(FileName, PlainNamesOnly) {
  for (std::string name : {"report.txt", "数据.mdb", "a..b", "...", "\x95\x5c"}) EXPECT_TRUE(IsPlainFileName(name)) << name;
  for (std::string name : {"", ".", "..", "a\\b", "a/b", "C:x", "\x81/x"}) EXPECT_FALSE(IsPlainFileName(name)) << name;
}

}  // namespace
