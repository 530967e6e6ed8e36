// Sanitizer runs: address thread
#include <dirent.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "msg/LogView.h"
#include "msg/TextHelpers.h"
#include "net/ConnectionLog.h"
#include "net/ServerEngine.h"
#include "net/ServerThread.h"
#include "support/NetClient.h"
#include "support/ResidentMemory.h"
#include "support/TestServer.h"

namespace {

using testnet::CNetClient;
using testnet::FrameBytes;
using testnet::Message;

// Requests "COUNT" run so far, and their number when the last login ran.
std::atomic<int> g_nCounted{0};
std::atomic<int> g_nCountedAtLogin{-1};
// The number of the next "SEQ" reply.
std::atomic<int> g_nSequence{0};

// What the stand-in login keeps of a connection, as a service would: the
// user of its first login and the set of its last, told as its logout.
struct CTestLoginState : CConnectionState {
  std::string name;
  int32_t set = 0;
  CLoggedOffUser LoggedOffUser() const override { return {name, set}; }
};

CTestLoginState& TestLoginOf(CServerSocket& socket) { return socket.AttachedState<CTestLoginState>(); }

// The connection thread that owns the socket.
CServerThread& ThreadOf(CServerSocket& socket) { return static_cast<CServerThread&>(*socket.Owner()); }

// Ends the connections whose stand-in login carries that user and set, as a
// service's kick does.
void KickUser(CServerThreadList& threads, std::string_view name, int32_t set) {
  threads.ForEachConnected([&](CServerSocket& connected) {
    const auto* login = static_cast<const CTestLoginState*>(connected.State());
    if (login && login->name == name && login->set == set) connected.Kick();
  });
}

// The stand-in login of these tests: the body "user,set" logs in unless the
// user is "bad"; every login opens the connection and is answered.
int TestLogin(CServerSocket& socket, CMsgPacket& request) {
  g_nCountedAtLogin = g_nCounted.load();
  socket.SetState('O');
  std::string rest = request.socketmsg;
  std::string user = CutToken(rest, ",");
  CMsgPacket reply = Message("AD", "LN", user == "bad" ? "N" : "Y");
  if (user != "bad") {
    CTestLoginState& login = TestLoginOf(socket);
    if (login.name.empty()) login.name = user;
    login.set = ParseInt(rest);
    socket.SetLoggedIn(true);
  }
  socket.QueueMessage(reply);
  return user == "bad" ? 0 : 1;
}

// Where a "HOLD" request keeps the main thread until the test releases it,
// as a long query does.
class CRequestGate {
 public:
  void Hold() {
    std::unique_lock lock(m_lock);
    m_bHolding = true;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_bReleased; });
    m_bHolding = false;
  }
  bool WaitUntilHolding() {
    std::unique_lock lock(m_lock);
    return m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_bHolding; });
  }
  void Release() {
    std::lock_guard lock(m_lock);
    m_bReleased = true;
    m_changed.notify_all();
  }
  void Reset() {
    std::lock_guard lock(m_lock);
    m_bReleased = false;
  }

 private:
  std::mutex m_lock;
  std::condition_variable m_changed;
  bool m_bHolding = false;
  bool m_bReleased = false;
};
CRequestGate g_requestGate;
// Opens the gate when the test ends, passed or failed, so that the main
// thread is never left held.
struct ReleaseGateAtEnd {
  ~ReleaseGateAtEnd() { g_requestGate.Release(); }
};

// What the pass hooks of a test record: "B" for passBegun, "r" for each
// request run, "E" for passEnded. At the end of a pass it may answer every
// connection whose requests ran in the pass, or wait at its gate and then
// note whether their sockets are still open.
struct PassTrace {
  void Append(char event) {
    std::lock_guard guard(lock);
    events += event;
  }
  std::string Events() {
    std::lock_guard guard(lock);
    return events;
  }
  std::vector<std::string> NamesAtEnd() {
    std::lock_guard guard(lock);
    return namesAtEnd;
  }
  // Main thread, for each request run.
  void Served(CServerSocket& socket) {
    Append('r');
    if (std::find(served.begin(), served.end(), &socket) == served.end()) served.push_back(&socket);
  }
  // Main thread: passEnded.
  void OnPassEnded() {
    Append('E');
    if (holdAtEnd && !served.empty()) {
      endGate.Hold();
      std::lock_guard guard(lock);
      for (CServerSocket* socket : served)
        namesAtEnd.push_back(TestLoginOf(*socket).name + (socket->Handle() >= 0 ? ":open" : ":closed"));
    }
    if (queueManyAtEnd) {
      for (CServerSocket* socket : served) {
        for (int i = 0; i < 1200; ++i) {
          CMsgPacket reply = Message("T", "R", std::string(16000, 'm'));
          socket->QueueEncoded(EncodeReply(reply));
        }
      }
    }
    if (answerAtEnd || queueAtEnd) {
      for (CServerSocket* socket : served) {
        CMsgPacket reply = Message("T", "R", "pass ended");
        if (answerAtEnd) socket->QueueMessage(reply);
        else socket->QueueEncoded(EncodeReply(reply));
      }
    }
    served.clear();
  }

  std::atomic<bool> answerAtEnd{false};
  // As answerAtEnd, the answer only queued (never sent by the main thread),
  // as a change message to many connections is.
  std::atomic<bool> queueAtEnd{false};
  std::atomic<bool> holdAtEnd{false};
  std::atomic<bool> queueManyAtEnd{false};
  CRequestGate endGate;

 private:
  std::mutex lock;
  std::string events;
  std::vector<std::string> namesAtEnd;
  std::vector<CServerSocket*> served;  // main thread only: the sockets of the current pass
};
PassTrace* g_pPassTrace = nullptr;

// Requests of a logged-in connection, by msgcode: "HOLD" waits at the gate
// and then answers "held", "EC" echoes the packet,
// "MANY" queues as many numbered replies as its body says ("TOGETHER" sends
// them in one call, to go out in one write when they can), "KICK" queues two
// replies and then kicks its own user, "BIG" queues a reply too long for a
// frame followed by a short one, "COUNT" is counted without a reply,
// "FAT" is answered with a reply of 16000 bytes and "SEQ" with the next
// number, a comma and as many bytes "s" as its body says. "FAN" with the
// body "n,bytes" answers "before n", queues one message "fan n," followed by
// that many bytes "p", encoded once, to every logged-in connection (its own
// included), and answers "after n".
int TestDispatch(CServerSocket& socket, CMsgPacket& request) {
  if (g_pPassTrace) g_pPassTrace->Served(socket);
  if (request.msgcode == "FAN") {
    std::string rest = request.socketmsg;
    const std::string number = CutToken(rest, ",");
    CMsgPacket before = Message("T", "R", "before " + number);
    socket.QueueMessage(before);
    CMsgPacket fan = Message("T", "F", "fan " + number + "," + std::string(ParseInt(rest), 'p'));
    const CEncodedReply encoded = EncodeReply(fan);
    ThreadOf(socket).Context().threads.ForEachConnected([&](CServerSocket& connected) {
      if (connected.IsLoggedIn()) connected.QueueEncoded(encoded);
    });
    CMsgPacket after = Message("T", "R", "after " + number);
    socket.QueueMessage(after);
  } else if (request.msgcode == "COUNT") {
    ++g_nCounted;
  } else if (request.msgcode == "HOLD") {
    g_requestGate.Hold();
    CMsgPacket reply = Message("T", "R", "held");
    socket.QueueMessage(reply);
  } else if (request.msgcode == "FAT") {
    CMsgPacket reply = Message("T", "R", std::string(16000, 'f'));
    socket.QueueMessage(reply);
  } else if (request.msgcode == "SEQ") {
    CMsgPacket reply =
        Message("T", "R", FormatInt(g_nSequence++) + "," + std::string(ParseInt(request.socketmsg), 's'));
    socket.QueueMessage(reply);
  } else if (request.msgcode == "EC") {
    socket.QueueMessage(request);
  } else if (request.msgcode == "MANY") {
    for (int32_t i = 1; i <= ParseInt(request.socketmsg); ++i) {
      CMsgPacket reply = Message("T", "R", FormatInt(i));
      socket.QueueMessage(reply);
    }
  } else if (request.msgcode == "TOGETHER") {
    std::vector<CEncodedReply> replies;
    for (int32_t i = 1; i <= ParseInt(request.socketmsg); ++i) {
      CMsgPacket reply = Message("T", "R", FormatInt(i));
      replies.push_back(EncodeReply(reply));
    }
    socket.SendEncoded(replies);
  } else if (request.msgcode == "KICK") {
    for (const char* body : {"a", "b"}) {
      CMsgPacket reply = Message("T", "R", body);
      socket.QueueMessage(reply);
    }
    const CTestLoginState& kicker = TestLoginOf(socket);
    KickUser(ThreadOf(socket).Context().threads, kicker.name, kicker.set);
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

// What waits in one connection.
struct Backlog {
  std::size_t requests = 0;
  std::size_t replyBytes = 0;
  std::size_t heldBytes = 0;  // of requests held behind a full queue
};

// The backlogs of the connections, oldest first.
std::vector<Backlog> Backlogs(testnet::CTestServer& server) {
  std::vector<Backlog> all;
  server.Threads().ForEachConnected([&](CServerSocket& socket) {
    CServerThread& thread = ThreadOf(socket);
    all.push_back({thread.QueuedRequests(), thread.UnsentReplyBytes(), thread.HeldRequestBytes()});
  });
  return all;
}

// The backlog of the oldest connection; nothing waits when there is none.
Backlog FirstBacklog(testnet::CTestServer& server) {
  std::vector<Backlog> all = Backlogs(server);
  return all.empty() ? Backlog{} : all.front();
}

// Waits until the count is the value, then checks that it stays so a little
// longer: a thread that ought to stop polling has stopped however late the
// machine ran it, and one that ought not to poll would have begun.
bool ComesToAndStays(const std::function<int()>& count, int value) {
  if (!testnet::WaitUntil([&] { return count() == value; })) return false;
  ::usleep(20000);
  return count() == value;
}

// Keeps the main thread in a command until released, as a long command of
// the administrator does; requests wait in their queues meanwhile.
class CMainThreadHold {
 public:
  explicit CMainThreadHold(CMainLoop& mainLoop) {
    mainLoop.PostConsoleCommand([this] {
      std::unique_lock lock(m_lock);
      m_bHolding = true;
      m_changed.notify_all();
      m_changed.wait(lock, [this] { return m_bReleased; });
      m_bHolding = false;
      m_changed.notify_all();
    });
    std::unique_lock lock(m_lock);
    m_changed.wait(lock, [this] { return m_bHolding; });
  }
  ~CMainThreadHold() { Release(); }
  void Release() {
    std::unique_lock lock(m_lock);
    m_bReleased = true;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return !m_bHolding; });
  }

 private:
  std::mutex m_lock;
  std::condition_variable m_changed;
  bool m_bHolding = false;
  bool m_bReleased = false;
};

// Sends copies of one frame, never reading, until the server stops taking
// them (a send waits in vain) and heldBack() holds, or until cap copies are
// sent, or until sends have waited in vain for 10 seconds in a row (a server
// that takes its bytes slowly on a busy machine still takes them). The
// number of copies sent whole.
int SendUntilHeldBack(CNetClient& client, const std::string& frame, int cap, const std::function<bool()>& heldBack) {
  timeval wait{0, 100000};
  ::setsockopt(client.Handle(), SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
  int whole = 0;
  int waitsInVain = 0;
  std::size_t at = 0;
  while (whole < cap && waitsInVain < 100) {
    ssize_t n = ::send(client.Handle(), frame.data() + at, frame.size() - at, MSG_NOSIGNAL);
    if (n > 0) {
      waitsInVain = 0;
      at += static_cast<std::size_t>(n);
      if (at == frame.size()) {
        ++whole;
        at = 0;
      }
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
      if (heldBack()) break;
      ++waitsInVain;
    } else {
      break;
    }
  }
  return whole;
}

// A client that sends ahead: a thread of its own writes the frames as fast
// as the server takes them, and puts an "AnswerReturn" in at the first frame
// boundary after each one asked for, as a client does that answers every
// "RequestReturn" at once while its requests are still going out.
class CSendingAhead {
 public:
  CSendingAhead(CNetClient& client, const std::vector<std::string>& frames) : m_hSocket(client.Handle()) {
    for (const std::string& frame : frames) {
      m_bytes += frame;
      m_frameEnds.push_back(m_bytes.size());
    }
    m_thread = std::thread([this] { Write(); });
  }
  ~CSendingAhead() {
    m_bStop = true;
    m_thread.join();
  }
  void AnswerReturn() { ++m_nAnswersDue; }

 private:
  void Write() {
    const std::string answer = FrameBytes('S', "AnswerReturn");
    std::size_t sent = 0;
    while (!m_bStop) {
      const bool atBoundary = sent == 0 || std::binary_search(m_frameEnds.begin(), m_frameEnds.end(), sent);
      if (atBoundary && m_nAnswersDue > 0) {
        if (!SendWhole(answer)) return;
        --m_nAnswersDue;
        continue;
      }
      // To the end of the frame under way when an answer is due, else all that is left.
      const std::size_t until =
          m_nAnswersDue > 0 ? *std::upper_bound(m_frameEnds.begin(), m_frameEnds.end(), sent) : m_bytes.size();
      if (sent == until) {
        ::usleep(200);  // all sent: only answers are to come
      } else if (!SendSome(std::string_view(m_bytes).substr(sent, until - sent), sent)) {
        return;
      }
    }
  }
  // Sends what the socket takes now, waiting a little when it takes nothing;
  // false after an error.
  bool SendSome(std::string_view bytes, std::size_t& sent) {
    ssize_t n = ::send(m_hSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) sent += static_cast<std::size_t>(n);
    if (n >= 0 || errno == EINTR) return true;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
    pollfd writable{m_hSocket, POLLOUT, 0};
    ::poll(&writable, 1, 1);
    return true;
  }
  bool SendWhole(std::string_view bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size() && !m_bStop) {
      if (!SendSome(bytes.substr(sent), sent)) return false;
    }
    return true;
  }

  const int m_hSocket;
  std::string m_bytes;
  std::vector<std::size_t> m_frameEnds;
  std::atomic<int> m_nAnswersDue{0};
  std::atomic<bool> m_bStop{false};
  std::thread m_thread;
};

class NetServerTest : public ::testing::Test {
 protected:
  void StartServer(int32_t messageBlock = kDefaultMessageBlock, std::string programDir = ".",
                   int32_t firstFrameTimeoutMs = kDefaultFirstFrameTimeoutMs) {
    g_nCounted = 0;
    g_nCountedAtLogin = -1;
    g_nSequence = 0;
    testnet::TestServerOptions options;
    options.handlers = {TestLogin, TestDispatch, m_passBegun, m_passEnded, m_passTakesMore};
    options.messageBlock = messageBlock;
    options.firstFrameTimeoutMs = firstFrameTimeoutMs;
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

  // A client of its own logs in as the user and sends echo requests one at
  // a time, in frames of each type by turns; the number echoed whole.
  int EchoRoundTrips(const std::string& user, int requests) {
    CNetClient client;
    if (!client.Connect(m_server->Port())) return 0;
    client.SendMessage(Message("AD", "LN", user + ",1"));
    if (NextBody(client) != "Y") return 0;
    int echoed = 0;
    for (int i = 0; i < requests; ++i) {
      std::string body = user + ":" + FormatInt(i);
      client.SendMessage(Message("T", "EC", body), "SXE"[i % 3]);
      std::string back = NextBody(client);
      if (back.substr(0, body.size()) == body) ++echoed;
    }
    return echoed;
  }

  // The body of the next message, "RequestReturn" left unanswered.
  static std::string NextHeld(CNetClient& client) {
    auto reply = client.ReadMessage(false);
    return reply ? reply->socketmsg : std::string("<none>");
  }

  // A server with a window of 3 and a client logged in to it that asks for
  // five replies: the login reply and two more fill the window, one
  // "RequestReturn" goes out (ahead of the replies of its flush when they
  // are taken together), and replies 3 to 5 wait.
  void FillAWindowOfThree(CNetClient& client) {
    StartServer(3);
    Connect(client);
    LogIn(client, "u1");
    ASSERT_TRUE(client.SendMessage(Message("T", "MANY", "5")));
    std::vector<std::string> bodies;
    for (int i = 0; i < 3; ++i) bodies.push_back(NextHeld(client));
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (std::vector<std::string>{"1", "2", "RequestReturn"}));
    EXPECT_TRUE(client.Quiet(150));
  }

  std::unique_ptr<testnet::CTestServer> m_server;
  Logouts m_logouts;
  std::function<void()> m_passBegun;
  std::function<void()> m_passEnded;
  std::function<bool()> m_passTakesMore;
};

TEST_F(NetServerTest, SeveralClientsAreServedAtOnce) {
  StartServer();
  constexpr int kClients = 6;
  constexpr int kRequests = 40;
  std::vector<std::thread> threads;
  std::vector<int> served(kClients, 0);
  for (int c = 0; c < kClients; ++c) {
    threads.emplace_back([&, c] { served[c] = EchoRoundTrips("user" + FormatInt(c), kRequests); });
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
  CNetClient client;
  FillAWindowOfThree(client);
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

// "AD"/"EDB" frees the replies that wait for an "AnswerReturn" at once, not
// only with the next reply.
TEST_F(NetServerTest, TurningTheWindowOffSendsTheRepliesItHeld) {
  CNetClient client;
  FillAWindowOfThree(client);
  ASSERT_TRUE(client.SendMessage(Message("AD", "EDB")));
  for (const char* body : {"3", "4", "5"}) EXPECT_EQ(NextHeld(client), body);
}

// Replies sent together go out in one write only when the window takes them
// all; otherwise as far as it lets them, one by one, as the others do.
TEST_F(NetServerTest, RepliesSentTogetherKeepTheirOrderAndTheWindow) {
  StartServer(3);
  CNetClient client;
  Connect(client);
  LogIn(client, "u1");  // the login reply is the first of the window
  ASSERT_TRUE(client.SendMessage(Message("T", "TOGETHER", "2")));
  for (const char* body : {"1", "2"}) EXPECT_EQ(NextHeld(client), body);
  EXPECT_TRUE(client.Quiet(100)) << "a full window, and no reply waits";
  ASSERT_TRUE(client.SendAnswerReturn());
  ASSERT_TRUE(client.SendMessage(Message("T", "TOGETHER", "5")));
  std::vector<std::string> bodies;
  for (int i = 0; i < 4; ++i) bodies.push_back(NextHeld(client));
  std::erase(bodies, "RequestReturn");
  EXPECT_EQ(bodies, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_TRUE(client.Quiet(100));
  ASSERT_TRUE(client.SendAnswerReturn());
  for (const char* body : {"4", "5"}) EXPECT_EQ(NextHeld(client), body);

  ASSERT_TRUE(client.SendMessage(Message("AD", "EDB")));
  ASSERT_TRUE(client.SendMessage(Message("T", "TOGETHER", "30")));
  for (int i = 1; i <= 30; ++i) EXPECT_EQ(NextHeld(client), FormatInt(i));
  EXPECT_EQ(client.m_nRequestReturns, 1);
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
    ASSERT_TRUE(testnet::WaitUntil([this] { return m_server->Threads().Count() == 1; }));
  }
  ASSERT_TRUE(testnet::WaitUntil([this] { return m_server->Threads().Count() == 0; }));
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
  {
    // A name is a client's text: one that holds the separators of the
    // notices still logs off whole, and no other user.
    CNetClient odd;
    Connect(odd);
    LogIn(odd, "a;22u9", 5);
  }
  ASSERT_TRUE(testnet::WaitUntil([&] { return m_logouts.Count() == 3; }));
  std::sort(m_logouts.seen.begin(), m_logouts.seen.end());
  // Leading blanks of the name are dropped; the connection without a login
  // names the account set 0 and leaves no trace.
  EXPECT_EQ(m_logouts.seen, (std::vector<std::string>{"a;22u9,5", "u7,3", "u8,4"}));
  // The log file entry follows the record of the logout on the main thread.
  ASSERT_TRUE(testnet::WaitUntil([&] {
    std::lock_guard guard(m_logouts.lock);
    return m_logouts.logFile.size() == 3u;
  }));
  EXPECT_TRUE(m_logouts.logFile[0].starts_with("\r\n"));
  std::string line = OfflineLogLine("u7");
  EXPECT_EQ(std::count_if(m_logouts.logFile.begin(), m_logouts.logFile.end(),
                          [&](const std::string& entry) { return entry.ends_with("   " + line); }),
            1);
  std::string view;
  m_server->OnMainThread([&] { view = m_server->MainLoop().LogView().Text(); });
  EXPECT_NE(view.find(line), std::string::npos);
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
  EXPECT_TRUE(testnet::WaitUntil([this] { return m_server->Threads().Count() == 0; }));
}

// Only a connection from which no whole frame came within the timeout of its
// accept is closed: one that sent nothing or half a frame. One that has sent
// a frame stays, logged in or not: a refused login is tried again after the
// timeout, and a login that waits for a busy main thread is answered.
TEST_F(NetServerTest, ConnectionsThatSendNoWholeFrameInTimeAreClosed) {
  constexpr int kTimeoutMs = 1000;
  StartServer(kDefaultMessageBlock, ".", kTimeoutMs);
  CNetClient idle, half, refused, early, waiting, client;
  {
    // The main thread answers nothing before the timeouts: each first frame
    // is sent right after the connects, none behind a round trip, so that
    // each is in on time however slowly the machine answers.
    CMainThreadHold busy(m_server->MainLoop());
    for (CNetClient* each : {&idle, &half, &refused, &early, &waiting, &client}) Connect(*each);
    const std::string login = FrameBytes('S', Message("AD", "LN", "h,1").ToText());
    ASSERT_TRUE(half.SendBytes(login.substr(0, login.size() / 2)));
    ASSERT_TRUE(refused.SendMessage(Message("AD", "LN", "bad,1")));
    ASSERT_TRUE(early.SendMessage(Message("T", "EC", "before any login")));  // dropped unanswered
    ASSERT_TRUE(waiting.SendMessage(Message("AD", "LN", "w,1")));
    ASSERT_TRUE(client.SendMessage(Message("AD", "LN", "u1,1")));
    EXPECT_TRUE(idle.WaitForClose());
    EXPECT_TRUE(half.WaitForClose());
    // Past the timeout of every connection, the last accepted included.
    ::usleep(kTimeoutMs * 1000 / 2);
  }
  EXPECT_EQ(NextBody(refused), "N");
  EXPECT_EQ(NextBody(waiting), "Y");
  EXPECT_EQ(NextBody(client), "Y");
  LogIn(refused, "r");
  LogIn(early, "e");
  for (CNetClient* stayed : {&refused, &early, &waiting, &client}) {
    ASSERT_TRUE(stayed->SendMessage(Message("T", "EC", "still here")));
    EXPECT_EQ(NextBody(*stayed), "still here");
  }
}

// One pass of the main thread over the connections runs a few requests of
// each: the login of a second client waits for a few of the first client's
// queued requests, not for all of them.
TEST_F(NetServerTest, AFloodingClientDoesNotHoldUpAnotherLogin) {
  StartServer();
  CNetClient flooder, other;
  Connect(flooder);
  LogIn(flooder, "f");
  Connect(other);
  constexpr int kFlood = 300;
  {
    CMainThreadHold hold(m_server->MainLoop());
    std::string requests;
    for (int i = 0; i < kFlood; ++i) requests += FrameBytes('S', Message("T", "COUNT").ToText());
    ASSERT_TRUE(flooder.SendBytes(requests));
    ASSERT_TRUE(other.SendMessage(Message("AD", "LN", "o,1")));
    ASSERT_TRUE(testnet::WaitUntil([this] {
      std::vector<Backlog> backlogs = Backlogs(*m_server);
      return backlogs.size() == 2 && backlogs[0].requests == kFlood && backlogs[1].requests == 1;
    }));
  }
  EXPECT_EQ(NextBody(other), "Y");
  EXPECT_LE(g_nCountedAtLogin.load(), static_cast<int>(kRequestsPerPass));
  EXPECT_TRUE(testnet::WaitUntil([] { return g_nCounted == kFlood; }));
}

// A connection thread stops reading while its queue is full, so the queue
// stays bounded and TCP holds the client back; it reads on once the main
// thread has worked the queue down, and every request is served.
TEST_F(NetServerTest, AFloodingClientIsHeldBackAtABoundedQueue) {
  StartServer();
  CNetClient flooder;
  Connect(flooder);
  LogIn(flooder, "f");
  const std::string request = FrameBytes('S', Message("T", "COUNT", std::string(8000, 'r')).ToText());
  const std::size_t margin = kFrameBufferSize / request.size() + 1;  // the frames of one read
  int sent = 0;
  {
    CMainThreadHold hold(m_server->MainLoop());
    sent = SendUntilHeldBack(flooder, request, 5000,
                             [this] { return FirstBacklog(*m_server).requests >= kMaxQueuedRequests; });
    EXPECT_LT(sent, 5000);
    std::size_t queued = FirstBacklog(*m_server).requests;
    EXPECT_GE(queued, kMaxQueuedRequests);
    EXPECT_LE(queued, kMaxQueuedRequests + margin);
  }
  EXPECT_TRUE(testnet::WaitUntil([&] { return g_nCounted == sent; })) << g_nCounted << " of " << sent;
}

// A client that sends requests and takes none of its replies: once its
// unsent replies reach their bound its requests wait, then its queue fills
// (its queue may have been worked down below the bound before, but not to
// the half where reading goes on), and reading stops once what it read past
// the full queue, looking for an "AnswerReturn" that never comes, reaches its
// own bound; the server's memory for it stays bounded, and other clients are
// served meanwhile.
TEST_F(NetServerTest, RepliesThatAClientDoesNotTakeStopItsRequestsAtABound) {
  StartServer(2);
  CNetClient flooder;
  Connect(flooder);
  LogIn(flooder, "f");
  const std::string request = FrameBytes('S', Message("T", "FAT", std::string(8000, 'r')).ToText());
  const std::size_t reply = Message("T", "R", std::string(16000, 'f')).ToText().size();
  int sent = SendUntilHeldBack(flooder, request, 5000, [this] {
    Backlog backlog = FirstBacklog(*m_server);
    return backlog.replyBytes >= kMaxUnsentReplyBytes && backlog.requests > kMaxQueuedRequests / 2 &&
           backlog.heldBytes >= kMaxHeldRequestBytes;
  });
  EXPECT_LT(sent, 5000);
  Backlog backlog = FirstBacklog(*m_server);
  EXPECT_LE(backlog.replyBytes, kMaxUnsentReplyBytes + kRequestsPerPass * reply);
  EXPECT_LE(backlog.requests, kMaxQueuedRequests + kFrameBufferSize / request.size() + 1);
  EXPECT_GE(backlog.heldBytes, kMaxHeldRequestBytes);
  EXPECT_LE(backlog.heldBytes, kMaxHeldRequestBytes + kFrameBufferSize + 8 * sizeof(std::string));
  CNetClient other;
  Connect(other);
  LogIn(other, "o");
  ASSERT_TRUE(other.SendMessage(Message("T", "EC", "served")));
  EXPECT_EQ(NextBody(other), "served");
}

// A client that sends requests and reads no reply, before its login (while
// the main thread is busy) or after it: the server stops reading it at its
// bounds, and the process grows by no more than the queue of requests, those
// held past it, the replies not taken and a margin.
TEST_F(NetServerTest, AClientThatReadsNoReplyKeepsTheServersMemoryBounded) {
  if (!testnet::ResidentSizeTellsWhatIsHeld()) GTEST_SKIP() << "a sanitizer holds memory of its own";
  StartServer(2);
  const std::string request = FrameBytes('S', Message("T", "FAT", std::string(8000, 'r')).ToText());
  const std::size_t bound =
      kMaxQueuedRequests * request.size() + kMaxHeldRequestBytes + kMaxUnsentReplyBytes + (std::size_t{32} << 20);
  constexpr int kCap = 20000;  // 160 MB of requests and twice that of replies, were they all taken
  for (const bool loggedIn : {false, true}) {
    SCOPED_TRACE(loggedIn ? "logged in" : "before its login");
    CNetClient flooder;
    Connect(flooder);
    if (loggedIn) LogIn(flooder, "f");
    std::optional<CMainThreadHold> busy;
    if (!loggedIn) busy.emplace(m_server->MainLoop());
    ASSERT_TRUE(testnet::ResetPeakResidentBytes());
    const std::size_t before = testnet::ResidentBytes();
    const int sent = SendUntilHeldBack(flooder, request, kCap, [&] {
      Backlog backlog = FirstBacklog(*m_server);
      // Logged in, its replies wait for an "AnswerReturn": the server reads on for it as far as it may.
      return (backlog.requests >= kMaxQueuedRequests ||
              (backlog.replyBytes >= kMaxUnsentReplyBytes && backlog.requests > kMaxQueuedRequests / 2)) &&
             (!loggedIn || backlog.heldBytes >= kMaxHeldRequestBytes);
    });
    EXPECT_LT(sent, kCap);
    const std::size_t grown = testnet::PeakGrowthSince(before);
    EXPECT_LT(grown, bound) << grown / (1 << 20) << " MB";
    busy.reset();
    // A client that leaves while held back ends its connection, whether it
    // closes (the connection that took its replies stays held back) or resets.
    if (loggedIn) flooder.Close();
    else flooder.Abort();
    ASSERT_TRUE(testnet::WaitUntil([this] { return m_server->Threads().Count() == 0; }));
  }
}

// A client sends many requests at once and then reads every reply and
// answers every "RequestReturn" at once: its "AnswerReturn" comes behind
// requests that the full queue and the replies held for the window would
// never let the server reach. The connection reads on to it, and the client
// gets every reply in order, with a small window and with the default one.
TEST_F(NetServerTest, AClientThatSendsAheadGetsEveryReplyUnderTheWindow) {
  struct Case {
    int32_t window;
    int requests;
    int replyPadding;
  } cases[] = {{3, 6000, 2300}, {kDefaultMessageBlock, 20000, 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE("window " + FormatInt(c.window));
    StartServer(c.window);
    CNetClient client;
    Connect(client);
    LogIn(client, "u1");
    std::vector<std::string> frames(c.requests,
                                    FrameBytes('S', Message("T", "SEQ", FormatInt(c.replyPadding)).ToText()));
    int replies = 0;
    {
      CSendingAhead sending(client, frames);
      const std::string padding(c.replyPadding, 's');
      while (replies < c.requests) {
        std::optional<CMsgPacket> message = client.ReadMessage(false);
        ASSERT_TRUE(message) << "no reply after " << replies << " of " << c.requests;
        if (message->socketmsg == "RequestReturn") {
          sending.AnswerReturn();
          continue;
        }
        ASSERT_TRUE(message->socketmsg == FormatInt(replies) + "," + padding)
            << "reply " << replies << " begins " << message->socketmsg.substr(0, 12);
        ++replies;
      }
      EXPECT_TRUE(testnet::WaitUntil([this] {
        Backlog backlog = FirstBacklog(*m_server);
        return backlog.requests == 0 && backlog.heldBytes == 0;
      }));
    }
    ASSERT_TRUE(client.SendAnswerReturn());
    ASSERT_TRUE(client.SendMessage(Message("T", "EC", "after")));
    EXPECT_EQ(NextBody(client), "after");
  }
}

// The main thread runs a long request; the thread list stays free meanwhile:
// a new client is taken (its connection thread closes it when nothing comes
// from it in time) and a client that leaves is taken out of the list.
TEST_F(NetServerTest, ALongRequestDelaysNoAcceptAndNoDisconnect) {
  StartServer(kDefaultMessageBlock, ".", 1000);
  g_requestGate.Reset();
  CNetClient holder, leaver;
  Connect(holder);
  LogIn(holder, "h");
  Connect(leaver);
  LogIn(leaver, "l");
  ReleaseGateAtEnd releaseAtEnd;
  ASSERT_TRUE(holder.SendMessage(Message("T", "HOLD")));
  ASSERT_TRUE(g_requestGate.WaitUntilHolding());
  leaver.Close();
  CNetClient late;
  Connect(late);
  ASSERT_TRUE(late.WaitForClose());
  EXPECT_TRUE(testnet::WaitUntil([this] { return m_server->Threads().Count() == 1; }));
  g_requestGate.Release();
  EXPECT_EQ(NextBody(holder), "held");
  EXPECT_TRUE(testnet::WaitUntil([this] { return m_logouts.Count() == 1; }));
}

// Replies go straight to the socket while the client takes them and wait
// in the connection's queue while it does not: a client that reads nothing
// for a while gets every reply, whole and in order, once it reads again, and
// its requests, held back while the replies piled up, run on.
TEST_F(NetServerTest, RepliesKeepTheirOrderWhetherSentAtOnceOrQueued) {
  StartServer();
  CNetClient client;
  Connect(client);
  LogIn(client, "u1");
  constexpr int kRequests = 900;  // 14 MB of replies, past the unsent bound, below the request bound
  constexpr std::size_t kPadding = 16000;
  std::string requests;
  for (int i = 0; i < kRequests; ++i) requests += FrameBytes('S', Message("T", "SEQ", FormatInt(kPadding)).ToText());
  ASSERT_TRUE(client.SendBytes(requests));
  ASSERT_TRUE(testnet::WaitUntil([this] { return FirstBacklog(*m_server).replyBytes >= kMaxUnsentReplyBytes; }));
  EXPECT_LT(g_nSequence.load(), kRequests);
  for (int i = 0; i < kRequests; ++i) {
    std::string expected = FormatInt(i) + "," + std::string(kPadding, 's');
    std::string body = NextBody(client);
    ASSERT_TRUE(body == expected) << "reply " << i << " begins " << body.substr(0, 20);
    if (i % 100 == 0) ::usleep(2000);  // a reader slower than the server now and then
  }
  // Nothing waits any more: the next replies go straight out again.
  ASSERT_TRUE(client.SendMessage(Message("T", "EC", "after")));
  EXPECT_EQ(NextBody(client), "after");
  EXPECT_TRUE(testnet::WaitUntil([this] { return FirstBacklog(*m_server).replyBytes == 0; }));
}

// Many clients are logged in and few of them send requests: each request is
// served, the busy clients' many and the idle clients' rare ones alike.
TEST_F(NetServerTest, ConnectionsWithWorkAreServedAmongManyIdleOnes) {
  StartServer();
  constexpr int kIdle = 60;
  constexpr int kBusy = 3;
  constexpr int kRequests = 200;
  std::vector<CNetClient> idle(kIdle);
  for (int i = 0; i < kIdle; ++i) {
    Connect(idle[i]);
    LogIn(idle[i], "i" + FormatInt(i));
  }
  std::vector<int> served(kBusy, 0);
  std::vector<std::thread> busy;
  for (int c = 0; c < kBusy; ++c) {
    busy.emplace_back([&, c] { served[c] = EchoRoundTrips("b" + FormatInt(c), kRequests); });
  }
  // Now and then an idle client asks once, while the busy ones go on.
  for (int i = 0; i < kIdle; i += 7) {
    ASSERT_TRUE(idle[i].SendMessage(Message("T", "EC", "once" + FormatInt(i))));
    EXPECT_EQ(NextBody(idle[i]), "once" + FormatInt(i));
  }
  for (auto& t : busy) t.join();
  for (int c = 0; c < kBusy; ++c) EXPECT_EQ(served[c], kRequests) << "client " << c;
  for (int i = 0; i < kIdle; ++i) {
    ASSERT_TRUE(idle[i].SendMessage(Message("T", "EC", "last")));
    EXPECT_EQ(NextBody(idle[i]), "last") << "idle client " << i;
  }
}

// One message encoded once goes to many connections: each gets every such
// message whole and in order, among its own replies, and the requester gets
// it between the reply before and the reply after it.
TEST_F(NetServerTest, AMessageEncodedOnceReachesEveryConnectionWholeAndInOrder) {
  StartServer();
  constexpr int kListeners = 24;
  constexpr int kFans = 30;
  constexpr int kPadding = 9000;  // several TCP segments a frame
  CNetClient sender;
  Connect(sender);
  LogIn(sender, "sender");
  std::vector<CNetClient> listeners(kListeners);
  for (int i = 0; i < kListeners; ++i) {
    Connect(listeners[i]);
    LogIn(listeners[i], "l" + FormatInt(i));
  }
  const auto fanBody = [&](int n) { return "fan " + FormatInt(n) + "," + std::string(kPadding, 'p'); };
  // Each listener asks for echoes of its own meanwhile and reads everything.
  std::vector<std::vector<std::string>> heard(kListeners);
  std::vector<std::thread> readers;
  for (int i = 0; i < kListeners; ++i) {
    readers.emplace_back([&, i] {
      int asked = 0, echoes = 0, fans = 0;
      while (fans < kFans || echoes < kFans) {
        if (asked < kFans && asked <= fans) {
          listeners[i].SendMessage(Message("T", "EC", "echo " + FormatInt(asked)));
          ++asked;
        }
        auto message = listeners[i].ReadMessage();
        if (!message) return;
        heard[i].push_back(message->socketmsg);
        ++(message->msgcode == "F" ? fans : echoes);
      }
    });
  }
  std::vector<std::string> senderHeard;
  for (int n = 0; n < kFans; ++n) {
    ASSERT_TRUE(sender.SendMessage(Message("T", "FAN", FormatInt(n) + "," + FormatInt(kPadding))));
    for (int k = 0; k < 3; ++k) senderHeard.push_back(NextBody(sender));
  }
  for (auto& reader : readers) reader.join();
  for (int n = 0; n < kFans; ++n) {
    const std::vector<std::string> expected = {"before " + FormatInt(n), fanBody(n), "after " + FormatInt(n)};
    ASSERT_EQ(std::vector<std::string>(senderHeard.begin() + 3 * n, senderHeard.begin() + 3 * n + 3), expected)
        << "the sender's request " << n;
  }
  for (int i = 0; i < kListeners; ++i) {
    std::vector<std::string> fans, echoes;
    for (const std::string& body : heard[i]) (body.starts_with("fan ") ? fans : echoes).push_back(body);
    ASSERT_EQ(fans.size(), static_cast<std::size_t>(kFans)) << "listener " << i;
    ASSERT_EQ(echoes.size(), static_cast<std::size_t>(kFans)) << "listener " << i;
    for (int n = 0; n < kFans; ++n) {
      EXPECT_TRUE(fans[n] == fanBody(n)) << "listener " << i << " message " << n << " begins " << fans[n].substr(0, 12);
      EXPECT_EQ(echoes[n], "echo " + FormatInt(n)) << "listener " << i;
    }
  }
}

// Connections leave while messages to all of them are queued and their
// wake-ups are due: those that stay get everything, and the server, its
// waker included, never touches a connection that has left.
TEST_F(NetServerTest, ConnectionsThatLeaveWhileWakeUpsAreDueToThemAreNotTouched) {
  StartServer();
  constexpr int kLeavers = 40;
  constexpr int kFans = 60;
  CNetClient sender, stayer;
  Connect(sender);
  LogIn(sender, "sender");
  Connect(stayer);
  LogIn(stayer, "stayer");
  std::vector<CNetClient> leavers(kLeavers);
  for (int i = 0; i < kLeavers; ++i) {
    Connect(leavers[i]);
    LogIn(leavers[i], "x" + FormatInt(i));
  }
  std::thread leaving([&] {
    for (int i = 0; i < kLeavers; ++i) {
      // Some leave with a reset, some take a little of what came first.
      if (i % 2 == 0) leavers[i].Abort();
      else leavers[i].Close();
      ::usleep(300);
    }
  });
  for (int n = 0; n < kFans; ++n) {
    ASSERT_TRUE(sender.SendMessage(Message("T", "FAN", FormatInt(n) + ",500")));
    ASSERT_EQ(NextBody(sender), "before " + FormatInt(n));
    ASSERT_TRUE(NextBody(sender).starts_with("fan " + FormatInt(n) + ","));
    ASSERT_EQ(NextBody(sender), "after " + FormatInt(n));
  }
  leaving.join();
  for (int n = 0; n < kFans; ++n) ASSERT_TRUE(NextBody(stayer).starts_with("fan " + FormatInt(n) + ","));
  EXPECT_TRUE(testnet::WaitUntil([this] { return m_server->Threads().Count() == 2; }));
  ASSERT_TRUE(stayer.SendMessage(Message("T", "EC", "still here")));
  EXPECT_EQ(NextBody(stayer), "still here");
}

// The main thread keeps the connections that it found listed until its
// event ends (the audience of a change message, say). A connection that ends
// meanwhile keeps its object until then, with its descriptors and buffers
// released: a send, a queued message, the check of its unread bytes, a kick
// and a shutdown of it do nothing, and reach no connection that came after
// it; it is deleted once the event has ended.
TEST_F(NetServerTest, AConnectionThatEndsWhileTheMainThreadHoldsItIsDeletedOnlyOnceItsEventEnds) {
  StartServer();
  CNetClient leaver, stayer, newcomer;
  Connect(leaver);
  LogIn(leaver, "leaver");
  Connect(stayer);
  LogIn(stayer, "stayer");
  bool ended = false;
  m_server->OnMainThread([&] {
    std::vector<CServerSocket*> audience;
    m_server->Threads().ForEachConnected([&](CServerSocket& socket) { audience.push_back(&socket); });
    leaver.Close();
    ended = testnet::WaitUntil([this] { return m_server->Threads().Running() == 1; });
    // It may be given the descriptor that the leaver's socket had.
    if (!newcomer.Connect(m_server->Port())) return;
    CMsgPacket message = Message("T", "EC", "to all");
    const CEncodedReply reply = EncodeReply(message);
    for (CServerSocket* socket : audience) {
      socket->SendEncoded(reply);
      socket->QueueEncoded(reply);
      socket->TakesOthersMessages();
      if (TestLoginOf(*socket).name == "leaver") {
        socket->Kick();
        socket->ShutDown();
      }
    }
  });
  ASSERT_TRUE(ended);
  EXPECT_TRUE(testnet::WaitUntil([this] { return m_server->Threads().AwaitingDeletion() == 0; }));
  EXPECT_EQ(NextBody(stayer), "to all");
  EXPECT_EQ(NextBody(stayer), "to all");
  LogIn(newcomer, "newcomer");
  ASSERT_TRUE(newcomer.SendMessage(Message("T", "EC", "mine")));
  EXPECT_EQ(NextBody(newcomer), "mine");
  EXPECT_EQ(m_server->Threads().Count(), 2);
}

// The descriptors that this process holds.
std::size_t OpenDescriptors() {
  std::size_t count = 0;
  if (DIR* fds = ::opendir("/proc/self/fd")) {
    while (dirent* entry = ::readdir(fds)) count += entry->d_name[0] != '.';
    ::closedir(fds);
  }
  return count;
}

// Connects to the port and resets the connection at once, as a client that
// gives up does. With a ceiling, a connect that the listening queue has not
// taken by then is given up (false); without one the connect waits as the
// system lets it, retrying while the queue is full.
bool ConnectAndReset(int32_t port, std::optional<int> ceilingMs = std::nullopt) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (ceilingMs ? SOCK_NONBLOCK : 0), 0);
  if (fd < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (!connected && ceilingMs && errno == EINPROGRESS) {
    pollfd writable{fd, POLLOUT, 0};
    int error = 0;
    socklen_t length = sizeof error;
    connected = ::poll(&writable, 1, *ceilingMs) == 1 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 &&
                error == 0;
  }
  const linger reset{1, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  ::close(fd);
  return connected;
}

// Clients that connect and reset while one event of the main thread lasts
// (a login that waits for a locked set file, say) leave connections that
// await deletion until the event ends. Each holds no descriptor and no
// buffer meanwhile, the acceptor takes no more once the bound of them
// waits (the rest wait in the listening queue), and afterwards they are all
// deleted and the server serves.
TEST_F(NetServerTest, ConnectionsThatEndWhileOneEventLastsHoldNothingAndTheirNumberIsBounded) {
  StartServer();
  CNetClient stayer;
  Connect(stayer);
  LogIn(stayer, "stayer");
  CServerThreadList& threads = m_server->Threads();
  const int32_t running = threads.Running();
  const std::size_t idleDescriptors = OpenDescriptors();
  const std::size_t idleResident = testnet::ResidentBytes();
  const int32_t port = m_server->Port();
  auto allTakenHaveEnded = [&](std::size_t awaited) {
    return testnet::WaitUntil([&] { return threads.Running() == running && threads.AwaitingDeletion() >= awaited; });
  };
  bool settled = false;
  int queued = 0;
  std::size_t heldDescriptors = 0;
  std::size_t heldResident = 0;
  std::size_t awaiting = 0;
  m_server->OnMainThread([&] {
    // Four clients at once, well below the bound: the acceptor takes them all.
    constexpr int kFlooders = 4;
    constexpr int kResetsEach = 200;
    std::atomic<int> taken{0};
    std::vector<std::thread> flood;
    for (int i = 0; i < kFlooders; ++i) {
      flood.emplace_back([&] {
        for (int n = 0; n < kResetsEach; ++n) taken += ConnectAndReset(port);
      });
    }
    for (std::thread& flooder : flood) flooder.join();
    if (!allTakenHaveEnded(taken.load())) return;
    // Then one at a time, each awaited, up to the bound, so that none is
    // taken past it.
    while (threads.AwaitingDeletion() < kMaxEndedAwaitingDeletion) {
      const std::size_t before = threads.AwaitingDeletion();
      if (!ConnectAndReset(port) || !allTakenHaveEnded(before + 1)) return;
    }
    // These the acceptor leaves in the listening queue, which takes them
    // without the server; should it be full, a connect gives up at the
    // ceiling.
    while (queued < 100 && ConnectAndReset(port, CNetClient::kWaitMs)) ++queued;
    settled = allTakenHaveEnded(kMaxEndedAwaitingDeletion);
    heldDescriptors = OpenDescriptors();
    heldResident = testnet::ResidentBytes();
    awaiting = threads.AwaitingDeletion();
  });
  ASSERT_TRUE(settled);
  EXPECT_GT(queued, 0);
  // The acceptor may already wait inside its accept when the bound is
  // reached: that one client it takes.
  EXPECT_LE(awaiting, kMaxEndedAwaitingDeletion + 1);
  EXPECT_LE(heldDescriptors, idleDescriptors + 8);
  if (testnet::ResidentSizeTellsWhatIsHeld()) {
    EXPECT_LT(heldResident, idleResident + (32u << 20));
  }
  // A client behind those in the listening queue is served once they have
  // been taken (a minute at most, as for any awaited state: on a busy
  // machine each of them takes a thread's start and end first); then they
  // have all ended and are deleted.
  CNetClient newcomer;
  Connect(newcomer);
  ASSERT_TRUE(newcomer.SendMessage(Message("AD", "LN", "newcomer,1")));
  const std::optional<CMsgPacket> answer = newcomer.ReadMessage(true, 60000);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->socketmsg, "Y");
  EXPECT_TRUE(testnet::WaitUntil([&] { return threads.Running() == running + 1 && threads.AwaitingDeletion() == 0; }));
  EXPECT_LE(OpenDescriptors(), idleDescriptors + 4 + 8);
  ASSERT_TRUE(stayer.SendMessage(Message("T", "EC", "still here")));
  EXPECT_EQ(NextBody(stayer), "still here");
}

// What the pass hooks see: "B" for passBegun, "r" for each request run,
// "E" for passEnded.
class NetPassHookTest : public NetServerTest {
 protected:
  void SetUp() override {
    g_pPassTrace = &m_trace;
    m_passBegun = [this] { m_trace.Append('B'); };
    m_passEnded = [this] { m_trace.OnPassEnded(); };
  }
  void TearDown() override {
    m_trace.endGate.Release();
    NetServerTest::TearDown();
    g_pPassTrace = nullptr;
  }
  // Runs body on a server whose passes do not take more, then on one whose
  // passes do; each server stops after its run.
  void OnServersTakingMoreOrNot(const std::function<void(bool takesMore)>& body) {
    for (bool takesMore : {false, true}) {
      SCOPED_TRACE(takesMore ? "takes more" : "does not take more");
      m_passTakesMore = [takesMore] { return takesMore; };
      StartServer();
      body(takesMore);
      m_server.reset();
      m_logouts.seen.clear();
    }
  }
  // A logged-in client asks for its own kick, and the pass that kicks it
  // ends only once its connection thread has left the list: the messages
  // that the pass queues at its end (by queueing, which the caller sets)
  // reach a connection that has left.
  void KickWhileItsPassHoldsMessages(CNetClient& client, std::atomic<bool>& queueing) {
    StartServer();
    Connect(client);
    LogIn(client, "k");
    m_trace.endGate.Reset();
    m_trace.holdAtEnd = true;
    queueing = true;
    ASSERT_TRUE(client.SendMessage(Message("T", "KICK")));
    ASSERT_TRUE(m_trace.endGate.WaitUntilHolding());
    // The kicked thread has taken it out of the list and waits for the pass.
    ASSERT_TRUE(testnet::WaitUntil([this] { return m_server->Threads().Count() == 0; }));
    m_trace.endGate.Release();
  }
  PassTrace m_trace;
};

TEST_F(NetPassHookTest, HooksEncloseEveryPassThatRunsRequests) {
  StartServer();
  CNetClient first, second;
  Connect(first);
  LogIn(first, "u1");
  Connect(second);
  LogIn(second, "u2");
  m_trace.answerAtEnd = true;
  for (int round = 0; round < 20; ++round) {
    ASSERT_TRUE(first.SendMessage(Message("T", "MANY", "2")));
    ASSERT_TRUE(second.SendMessage(Message("T", "EC", "x")));
    // The reply queued by passEnded follows those of the pass's requests.
    for (const char* body : {"1", "2", "pass ended"}) EXPECT_EQ(NextBody(first), body) << round;
    for (const char* body : {"x", "pass ended"}) EXPECT_EQ(NextBody(second), body) << round;
  }
  m_trace.answerAtEnd = false;
  std::string events = m_trace.Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), 'r'), 40);
  // Every pass begins, runs its requests (the logins run without an "r") and ends.
  std::size_t at = 0;
  while (at < events.size()) {
    ASSERT_EQ(events[at], 'B') << events;
    std::size_t end = events.find('E', at);
    ASSERT_NE(end, std::string::npos) << events;
    EXPECT_EQ(events.find('B', at + 1) > end, true) << events;
    at = end + 1;
  }
}

// A request that arrives while a pass runs is served in that pass when the
// handlers ask the pass to take more, else in the next one.
TEST_F(NetPassHookTest, APassThatTakesMoreServesTheRequestsThatArriveMeanwhile) {
  OnServersTakingMoreOrNot([this](bool takesMore) {
    g_requestGate.Reset();
    ReleaseGateAtEnd releaseAtEnd;
    CNetClient holder, latecomer;
    Connect(holder);
    LogIn(holder, "h");
    Connect(latecomer);
    LogIn(latecomer, "l");
    ASSERT_TRUE(testnet::WaitUntil([this] { return m_trace.Events().back() == 'E'; }));
    const std::size_t before = m_trace.Events().size();
    ASSERT_TRUE(holder.SendMessage(Message("T", "HOLD")));
    ASSERT_TRUE(g_requestGate.WaitUntilHolding());
    ASSERT_TRUE(latecomer.SendMessage(Message("T", "EC", "late")));
    ASSERT_TRUE(testnet::WaitUntil([this] { return Backlogs(*m_server).back().requests == 1; }));
    g_requestGate.Release();
    EXPECT_EQ(NextBody(holder), "held");
    EXPECT_EQ(NextBody(latecomer), "late");
    ASSERT_TRUE(testnet::WaitUntil([this] { return m_trace.Events().back() == 'E'; }));
    EXPECT_EQ(m_trace.Events().substr(before), takesMore ? "BrrE" : "BrEBrE");
  });
}

// A pass that takes more waits a while for the connections that the last
// pass served: a request of such a connection that arrives after the pass
// has served all it had is served in the same pass.
TEST_F(NetPassHookTest, APassThatTakesMoreWaitsForTheConnectionsOfTheLastPass) {
  m_passTakesMore = [] { return true; };
  StartServer();
  CNetClient early, late;
  Connect(early);
  LogIn(early, "e");
  Connect(late);
  LogIn(late, "l");
  {
    CMainThreadHold hold(m_server->MainLoop());
    ASSERT_TRUE(early.SendMessage(Message("T", "EC", "1")));
    ASSERT_TRUE(late.SendMessage(Message("T", "EC", "1")));
    ASSERT_TRUE(testnet::WaitUntil([this] {
      std::vector<Backlog> backlogs = Backlogs(*m_server);
      return backlogs.size() == 2 && backlogs[0].requests == 1 && backlogs[1].requests == 1;
    }));
  }
  EXPECT_EQ(NextBody(early), "1");
  EXPECT_EQ(NextBody(late), "1");
  ASSERT_TRUE(testnet::WaitUntil([this] { return m_trace.Events().ends_with("BrrE"); })) << m_trace.Events();

  m_server->Threads().Scheduler().SetWaitForLastPassConnections(std::chrono::seconds(5));
  const std::size_t before = m_trace.Events().size();
  ASSERT_TRUE(early.SendMessage(Message("T", "EC", "2")));
  ASSERT_TRUE(testnet::WaitUntil([&] { return m_trace.Events().substr(before) == "Br"; })) << m_trace.Events();
  ASSERT_TRUE(late.SendMessage(Message("T", "EC", "2")));
  EXPECT_EQ(NextBody(early), "2");
  EXPECT_EQ(NextBody(late), "2");
  ASSERT_TRUE(testnet::WaitUntil([this] { return m_trace.Events().back() == 'E'; }));
  EXPECT_EQ(m_trace.Events().substr(before), "BrrE");
  m_server->Threads().Scheduler().SetWaitForLastPassConnections(kWaitForLastPassConnections);
}

// After a pass that took more and served few connections, the connection
// threads of that pass poll their sockets awake for a while and still see
// their clients' requests and closes and the server's commands; the threads
// of other connections, and all after a pass that did not take more or
// served more connections, sleep.
TEST_F(NetPassHookTest, AfterAPassThatTookMoreItsConnectionThreadsPollAwakeForAWhile) {
  OnServersTakingMoreOrNot([this](bool takesMore) {
    CPassScheduler& threads = m_server->Threads().Scheduler();
    // Long enough that only an event ends a poll within the test.
    threads.SetAwakePollTime(std::chrono::seconds(60));
    std::vector<CNetClient> clients(3);
    for (std::size_t i = 0; i < clients.size(); ++i) {
      Connect(clients[i]);
      LogIn(clients[i], "u" + FormatInt(static_cast<int32_t>(i)));
    }
    // The last login's pass has ended: a request sent while it takes more
    // would share it with the login's connection, which would then poll too.
    ASSERT_TRUE(testnet::WaitUntil([this] { return m_trace.Events().back() == 'E'; }));
    const int polling = takesMore ? 1 : 0;
    // Requests one pass after another: the thread of the pass polls, the idle ones do not.
    auto pollsAfterItsRequests = [&](CNetClient& client) {
      return testnet::WaitUntil([&] {
        return client.SendMessage(Message("T", "EC", "z")) && NextBody(client) == "z" &&
               threads.AwakePolling() == polling;
      });
    };
    ASSERT_TRUE(pollsAfterItsRequests(clients[0]));
    // The idle threads woken to send a message to their clients go back to sleep.
    ASSERT_TRUE(clients[0].SendMessage(Message("T", "FAN", "1,10")));
    for (const char* body : {"before 1", "fan 1,pppppppppp", "after 1"}) EXPECT_EQ(NextBody(clients[0]), body);
    for (std::size_t i : {1, 2}) EXPECT_EQ(NextBody(clients[i]), "fan 1,pppppppppp");
    EXPECT_TRUE(ComesToAndStays([&] { return threads.AwakePolling(); }, polling));
    {
      CMainThreadHold hold(m_server->MainLoop());  // one pass serves them all
      for (CNetClient& client : clients) ASSERT_TRUE(client.SendMessage(Message("T", "EC", "y")));
      ASSERT_TRUE(testnet::WaitUntil([this] {
        std::vector<Backlog> backlogs = Backlogs(*m_server);
        return std::all_of(backlogs.begin(), backlogs.end(), [](const Backlog& b) { return b.requests == 1; });
      }));
    }
    for (CNetClient& client : clients) EXPECT_EQ(NextBody(client), "y");
    EXPECT_TRUE(ComesToAndStays([&] { return threads.AwakePolling(); }, 0));
    // A polling thread sees its client's close and the server's kick.
    ASSERT_TRUE(pollsAfterItsRequests(clients[1]));
    clients[1].Abort();
    ASSERT_TRUE(testnet::WaitUntil([&] { return m_logouts.Count() == 1; }));
    ASSERT_TRUE(pollsAfterItsRequests(clients[0]));
    KickUser(m_server->Threads(), "u0", 1);
    EXPECT_TRUE(clients[0].WaitForClose());
  });
}

// A client whose request came longer than an awake poll after its last one
// would not have been caught by the poll: its thread sleeps after that
// request, and polls again once requests come close together.
TEST_F(NetPassHookTest, AConnectionThreadPollsAwakeOnlyAfterRequestsThatCameCloseTogether) {
  m_passTakesMore = [] { return true; };
  StartServer();
  CPassScheduler& threads = m_server->Threads().Scheduler();
  // Far longer than a request takes to follow the reply before it on a busy
  // machine: requests sent one after another come close together.
  constexpr auto kPoll = std::chrono::milliseconds(1500);
  threads.SetAwakePollTime(kPoll);
  CNetClient client;
  Connect(client);
  LogIn(client, "u");
  // Each request goes once the pass of the one before has ended: a reply may
  // reach the client before its pass ends, and a thread tells whether to
  // poll awake by the last pass that ended when it goes to wait.
  auto answered = [&](const char* body) {
    return testnet::WaitUntil([this] { return m_trace.Events().ends_with("E"); }) &&
           client.SendMessage(Message("T", "EC", body)) && NextBody(client) == body;
  };
  ASSERT_TRUE(answered("1"));
  ASSERT_TRUE(answered("2"));
  ASSERT_TRUE(testnet::WaitUntil([&] { return threads.AwakePolling() == 1; }));
  for (const char* body : {"3", "4"}) {
    SCOPED_TRACE(body);
    // This one comes longer than a poll after the last, and once its poll has ended.
    std::this_thread::sleep_for(kPoll + std::chrono::milliseconds(100));
    ASSERT_TRUE(testnet::WaitUntil([&] { return threads.AwakePolling() == 0; }));
    ASSERT_TRUE(answered(body));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(threads.AwakePolling(), 0);
  }
  ASSERT_TRUE(answered("5"));
  EXPECT_TRUE(testnet::WaitUntil([&] { return threads.AwakePolling() == 1; }));
}

// After a pass that took more (a commit held its replies) the main thread
// waits for the next request awake; after other passes it soon sleeps.
TEST_F(NetPassHookTest, AfterAPassThatTookMoreTheMainThreadWaitsAwakeForTheNextRequest) {
  // The awake wait still ends for the server's own events: each server stops.
  OnServersTakingMoreOrNot([this](bool takesMore) {
    CMainLoop& loop = m_server->MainLoop();
    CNetClient client;
    Connect(client);
    LogIn(client, "u");
    // Long enough that only an event ends the wait within the test.
    loop.SetSpinForExpectedRequests(std::chrono::seconds(60));
    const uint64_t beforeRequest = loop.Sleeps();
    ASSERT_TRUE(client.SendMessage(Message("T", "EC", "z")));
    EXPECT_EQ(NextBody(client), "z");
    // The reply goes out before the pass has ended: the thread has not slept since.
    const uint64_t afterReply = loop.Sleeps();
    if (takesMore) {
      ::usleep(20000);
      EXPECT_EQ(loop.Sleeps(), afterReply);
    } else {
      EXPECT_TRUE(testnet::WaitUntil([&] { return loop.Sleeps() > beforeRequest; }));
    }
    ASSERT_TRUE(client.SendMessage(Message("T", "EC", "y")));
    EXPECT_EQ(NextBody(client), "y");
  });
}

// A client leaves while a pass serves it: its connection thread waits until
// passEnded has returned, so the socket is still whole there, and then ends
// the connection with its logout.
TEST_F(NetPassHookTest, AConnectionThatLeavesDuringAPassOutlivesPassEnded) {
  StartServer();
  g_requestGate.Reset();
  CNetClient leaver, stayer;
  Connect(leaver);
  LogIn(leaver, "l");
  Connect(stayer);
  LogIn(stayer, "s");
  m_trace.endGate.Reset();
  m_trace.holdAtEnd = true;
  ReleaseGateAtEnd releaseAtEnd;
  // More requests wait behind the one that holds the pass than a pass runs:
  // the pass would list the leaving connection again.
  std::string requests = FrameBytes('S', Message("T", "HOLD").ToText());
  for (std::size_t i = 0; i < 2 * kRequestsPerPass; ++i) requests += FrameBytes('S', Message("T", "COUNT").ToText());
  ASSERT_TRUE(leaver.SendBytes(requests));
  ASSERT_TRUE(g_requestGate.WaitUntilHolding());
  ASSERT_TRUE(testnet::WaitUntil([this] { return FirstBacklog(*m_server).requests > kRequestsPerPass; }));
  leaver.Abort();
  g_requestGate.Release();
  ASSERT_TRUE(m_trace.endGate.WaitUntilHolding());
  // The leaver's thread has taken it out of the list and waits for the pass.
  ASSERT_TRUE(testnet::WaitUntil([this] { return m_server->Threads().Count() == 1; }));
  ::usleep(20000);  // time for a thread that did not wait to close its socket
  m_trace.endGate.Release();
  ASSERT_TRUE(testnet::WaitUntil([this] { return m_logouts.Count() == 1; }));
  m_trace.holdAtEnd = false;
  EXPECT_EQ(m_trace.NamesAtEnd(), (std::vector<std::string>{"l:open"}));
  ASSERT_TRUE(stayer.SendMessage(Message("T", "EC", "alive")));
  EXPECT_EQ(NextBody(stayer), "alive");
}

// A connection kicked while its pass still holds a message for it (a pass's
// messages go out at its end) sends that message before it closes, also when
// the message is only queued once its thread has left the list.
TEST_F(NetPassHookTest, AKickedConnectionSendsWhatItsPassHandsItBeforeItCloses) {
  CNetClient client;
  KickWhileItsPassHoldsMessages(client, m_trace.queueAtEnd);
  for (const char* body : {"a", "b", "pass ended"}) EXPECT_EQ(NextBody(client), body);
  EXPECT_TRUE(client.WaitForClose());
  ASSERT_TRUE(testnet::WaitUntil([this] { return m_logouts.Count() == 1; }));
  m_trace.holdAtEnd = false;
  m_trace.queueAtEnd = false;
}

// A kicked connection whose pass hands it more than its client takes (one
// that has stopped reading) still closes, is logged off and lets the server
// stop: its last sends wait a few seconds, not for good.
TEST_F(NetPassHookTest, AKickedConnectionWhoseClientDoesNotReadIsClosedAndLoggedOffWithinSeconds) {
  CNetClient client;
  KickWhileItsPassHoldsMessages(client, m_trace.queueManyAtEnd);
  // The client reads nothing: the kicked connection is to close and log off.
  const bool loggedOff = testnet::WaitUntil([this] { return m_logouts.Count() == 1; });
  EXPECT_TRUE(loggedOff) << "kicked connection still open after 10 s, its logoff not done";
  m_trace.holdAtEnd = false;
  m_trace.queueManyAtEnd = false;
  std::atomic<bool> stopped{false};
  std::thread stopper([&] {
    m_server.reset();
    stopped = true;
  });
  const bool stopEnded = testnet::WaitUntil([&] { return stopped.load(); });
  EXPECT_TRUE(stopEnded) << "server stop still waiting after 10 s";
  client.Abort();
  stopper.join();
}

// A kicked connection whose client has stopped reading while its thread
// waits inside a send (its window off, before or after its login) is closed
// and logged off within seconds of the kick, as one whose window holds its
// replies back is; the other clients are served meanwhile.
TEST_F(NetServerTest, AKickedConnectionThatWaitsInASendForAClientThatStoppedReadingClosesWithinSeconds) {
  StartServer(3);
  struct Case {
    const char* user;
    bool windowOffBeforeLogin, windowOffAfterLogin;
  } cases[] = {{"before", true, false}, {"after", false, true}, {"window", false, false}};
  const CMsgPacket windowOff = Message("AD", "EDB");
  std::vector<CNetClient> stalled(std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].user);
    CNetClient& client = stalled[i];
    Connect(client);
    int small = 4096;
    ::setsockopt(client.Handle(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    if (cases[i].windowOffBeforeLogin) {
      ASSERT_TRUE(client.SendMessage(windowOff));
    }
    LogIn(client, cases[i].user);
    if (cases[i].windowOffAfterLogin) {
      ASSERT_TRUE(client.SendMessage(windowOff));
    }
    // Far more than the sockets hold: the replies pile up unsent.
    std::string requests;
    for (int n = 0; n < 400; ++n) requests += FrameBytes('S', Message("T", "FAT").ToText());
    ASSERT_TRUE(client.SendBytes(requests));
  }
  ASSERT_TRUE(testnet::WaitUntil([this] {
    std::vector<Backlog> backlogs = Backlogs(*m_server);
    return backlogs.size() == 3 &&
           std::all_of(backlogs.begin(), backlogs.end(), [](const Backlog& b) { return b.replyBytes >= (1u << 20); });
  }));
  for (const Case& c : cases) KickUser(m_server->Threads(), c.user, 1);
  const bool loggedOff = testnet::WaitUntil([&] { return m_logouts.Count() == std::size(cases); });
  EXPECT_TRUE(loggedOff) << m_logouts.Count() << " of the kicked connections closed and logged off after 10 s";
  // Those that waited in a send are reset, not left half-closed behind the
  // bytes that they did not take (the last sends of the other may all fit
  // the socket, its close then follows them).
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    if (cases[i].windowOffBeforeLogin || cases[i].windowOffAfterLogin) {
      EXPECT_TRUE(stalled[i].WaitForClose()) << cases[i].user;
    }
  }
  CNetClient other;
  Connect(other);
  LogIn(other, "other");
  ASSERT_TRUE(other.SendMessage(Message("T", "EC", "served")));
  EXPECT_EQ(NextBody(other), "served");
}

// Every descriptor below the limit is in use: a client that connects now is
// closed at once (the engine gives up its reserve descriptor to take it) and
// the refusal is reported; with descriptors free again clients are served.
TEST_F(NetServerTest, AConnectionThatFindsNoDescriptorIsClosedAtOnce) {
  StartServer();
  // A connection served before descriptors run out: under the undefined
  // behaviour sanitizer a connection's first checks of its types take a pipe,
  // which they then could not get.
  CNetClient first;
  Connect(first);
  LogIn(first, "u0");
  std::vector<CNetClient> clients(2);
  int highest = 0;
  if (DIR* fds = ::opendir("/proc/self/fd")) {
    while (dirent* entry = ::readdir(fds)) highest = std::max(highest, std::atoi(entry->d_name));
    ::closedir(fds);
  }
  // The clients' sockets are made before descriptors run out.
  std::vector<int> sockets;
  for (int i = 0; i < 2; ++i) sockets.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  testing::internal::CaptureStderr();
  rlimit saved{};
  ::getrlimit(RLIMIT_NOFILE, &saved);
  rlimit low = saved;
  low.rlim_cur = static_cast<rlim_t>(std::max(highest, sockets.back()) + 1);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  std::vector<int> fillers;
  for (int fd = ::dup(0); fd >= 0; fd = ::dup(0)) fillers.push_back(fd);
  std::vector<bool> closed;
  for (int fd : sockets) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(m_server->Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    pollfd readable{fd, POLLIN, 0};
    char byte = 0;
    closed.push_back(connected && ::poll(&readable, 1, CNetClient::kWaitMs) == 1 && ::recv(fd, &byte, 1, 0) == 0);
  }
  ::setrlimit(RLIMIT_NOFILE, &saved);
  for (int fd : fillers) ::close(fd);
  for (int fd : sockets) ::close(fd);
  std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_EQ(closed, (std::vector<bool>{true, true}));
  // Refused at accept, or (when a descriptor came free meanwhile) for want of the thread's event descriptor.
  EXPECT_TRUE(reported.starts_with("connection from 127.0.0.1 refused: ")) << reported;
  EXPECT_NE(reported.find("Too many open files"), std::string::npos) << reported;
  CNetClient client;
  Connect(client);
  LogIn(client, "u1");
}

TEST(NetConnectionLog, WritesAtMostOneLineASecondAndCountsTheRest) {
  struct Report {
    int64_t atMs;
    const char* line;
    const char* written;
  } reports[] = {
      {0, "a", "a"},    {500, "b", ""},
      {999, "c", ""},   {1000, "d", "d (and 2 more since the last report)"},
      {1500, "e", ""},  {2600, "f", "f (and 1 more since the last report)"},
      {4000, "g", "g"},
  };
  CThrottledLog log;
  for (const Report& report : reports) EXPECT_EQ(log.Take(report.line, report.atMs), report.written) << report.atMs;
}

TEST(NetEngine, RaisesTheOpenFileLimitToTheHardLimit) {
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  if (saved.rlim_max != RLIM_INFINITY && saved.rlim_max < 256) GTEST_SKIP() << "hard limit below 256";
  rlimit low = saved;
  low.rlim_cur = 256;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  int64_t raised = RaiseOpenFileLimit();
  rlimit now{};
  ::getrlimit(RLIMIT_NOFILE, &now);
  ::setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_EQ(now.rlim_cur, saved.rlim_max);
  EXPECT_EQ(raised, saved.rlim_max == RLIM_INFINITY ? INT64_MAX : static_cast<int64_t>(saved.rlim_max));
}

TEST(NetEngine, PortInUseIsReportedAtStart) {
  CMainLoop mainLoop;
  CServerEngine first(mainLoop);
  ASSERT_EQ(first.Start(0), "");
  CServerEngine second(mainLoop);
  std::string error = second.Start(first.Port());
  EXPECT_NE(error, "");
  EXPECT_NE(error.find(FormatInt(first.Port())), std::string::npos) << error;
  EXPECT_NE(CServerEngine(mainLoop).Start(0, "short"), "");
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
  for (std::string name : {"report.txt", "数据.mdb", "a..b", "...", "\x95\x5c"})
    EXPECT_TRUE(IsPlainFileName(name)) << name;
  for (std::string name : {"", ".", "..", "a\\b", "a/b", "C:x", "\x81/x"}) EXPECT_FALSE(IsPlainFileName(name)) << name;
}

}  // namespace
