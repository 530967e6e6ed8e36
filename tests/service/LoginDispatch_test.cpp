// Sanitizer runs: address thread
// The login, the request dispatch, the change broadcast and the instant
// messages over real sockets: clients of the test client library against the
// server with its account sets on a database file and on ODBC sources.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/socket.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <regex>
#include <sstream>

#include "db/AccountSetDb.h"
#include "db/AccountSets.h"
#include "db/ChangeNotice.h"
#include "db/FileStore.h"
#include "db/OdbcStore.h"
#include "db/RowTestUtil.h"
#include "net/ServerThread.h"
#include "records/base/CCustomerRec.h"
#include "records/office/CInstantMessageRec.h"
#include "records/office/COAEventsRec.h"
#include "records/system/CAdminRec.h"
#include "records/system/CGenericConfigRec.h"
#include "records/system/CUserInfoRec.h"
#include "service/ClientState.h"
#include "service/Login.h"
#include "service/LoginPush.h"
#include "service/RequestDispatcher.h"
#include "support/LoginRows.h"
#include "support/LosingStore.h"
#include "support/NetClient.h"
#include "support/QueryServer.h"
#include "support/StoreAccess.h"
#include "support/TestServer.h"
#include "support/TestPackets.h"

namespace {

using test_packets::AdminText;
using test_packets::LoginRequest;

using row_test::Backend;
using testnet::CNetClient;

constexpr const char* kVersion = "1.05";

struct User {
  const char* userid;
  const char* CompCode;
  const char* DepCode;
  const char* userright;
  const char* status;
};

// The users of sets 1 and 2 (password "pw" each).
constexpr User kUsers[] = {
    {"u01", "009", "D9", "一级", "正常"},  // sees every company
    {"u02", "002", "D2", "二级", "正常"},
    {"u03", "001", "D1", "二级", "正常"},
    {"s01", "001", "D1", "二级", "停用"},
};

bool IsLoginReply(const CMsgPacket& packet) { return packet.msgtype == "AD" && packet.msgcode == "LN"; }

template <class Rec>
CMsgPacket Request(const char* msgcode, const char* msgtype, const Rec& record, const char* rexmit = "1") {
  CMsgPacket packet;
  record.Pack(packet);
  packet.msgcode = msgcode;
  packet.msgtype = msgtype;
  packet.rexmit = rexmit;
  packet.logtime = "LT7";
  return packet;
}

CCustomerRec Customer(const char* code, const char* company) {
  CCustomerRec customer;
  customer.CusCode = code;
  customer.CompCode = company;
  customer.CusName = "name";
  return customer;
}

CInstantMessageRec Instant(const char* company, const char* department, const char* user) {
  CInstantMessageRec message;
  message.IDKey = "1";
  message.Content = "hello";
  message.ReceiverCompCode = company;
  message.ReceiverDepCode = department;
  message.ReceiverID = user;
  return message;
}

class LoginDispatchTest : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    OpenSet(1, GetParam());
    if (IsSkipped()) return;
    OpenSet(2, Backend::SqliteFile);
    OpenSet(3, Backend::SqliteFile);
    for (int set : {1, 2}) {
      for (const User& user : kUsers) SeedUser(set, user);
      testnet::MarkInitialised(m_sets.Connection(set));
    }
    SeedEvent("E1", "001", "", "");   // to company 001
    SeedEvent("E2", "777", "", "x");  // to nobody here
    testnet::TestServerOptions options;
    options.accountSets = [this](int32_t set) { return m_sets.Open(set); };
    options.needSet = [this](int32_t set) -> CAccountSetDb& { return m_sets.Need(set); };
    options.changeNotices = &m_changeNotices;
    options.serviceSettings.webFlag = "N";
    options.serviceSettings.dataCount = 3;
    options.programDir = OdbcTestEnv::Get().Dir();  // its folder "file" serves the file frames
    options.logFileWriter = [this](std::string_view entry) {
      std::lock_guard guard(m_logLock);
      m_logFile.emplace_back(entry);
    };
    m_options = options;
    m_server.emplace(std::move(options));
  }

  // The server again, with a window of three and a push that reads its next
  // part only once its connection has sent everything: a test holds a push
  // between its parts by not answering the window.
  void RestartWithPushHeldByTheWindow() {
    m_server.reset();
    m_options.messageBlock = 3;
    m_options.streamPartBelowUnsentBytes = 1;
    m_server.emplace(m_options);
  }

  // The bytes that the connection of the user holds unsent.
  std::size_t UnsentTo(const std::string& userId) {
    return testnet::UnsentReplyBytesOf(m_server->Threads(), userId).value_or(0);
  }

  void TearDown() override {
    m_server.reset();
    for (int set : {1, 2, 3}) m_sets.Connection(set).Close();
    if (m_bPostgres) OdbcTestEnv::Get().DropPostgresDatabase();
  }

  void OpenSet(int set, Backend backend) {
    CAccountSetDb& db = m_sets.Connection(set);
    OdbcTestEnv& env = OdbcTestEnv::Get();
    if (backend == Backend::SqliteFile) {
      row_test::OpenNewSetFile(db, env.Dir() + "/set" + std::to_string(set) + ".db");
      return;
    }
    m_bPostgres = backend == Backend::Postgres;
    OdbcTestEnv::Login login = env.FreshSource(m_bPostgres);
    if (login.dsn.empty()) GTEST_SKIP() << "TALLY_PG_PORT not set: scripts/test.sh starts a PostgreSQL server";
    CDatabase source;
    source.Open(login.dsn, login.user, login.password);
    CreateMissingTables(source, row_test::EveryTableSchema());
    source.Close();
    db.OpenOdbc(login.dsn, login.user, login.password);
  }

  void SeedUser(int set, const User& seed) {
    CUserInfoRec user;
    user.userid = seed.userid;
    user.CompCode = seed.CompCode;
    user.DepCode = seed.DepCode;
    user.userright = seed.userright;
    user.status = seed.status;
    user.userpassword = "pw";
    user.logontime = "20261201-10:00:00";
    m_sets.Connection(set).SaveUserInfo(user);
  }

  void SeedEvent(const char* code, const char* company, const char* department, const char* user) {
    COAEventsRec event;
    event.EveryCode = code;
    event.ReceiverID = user;
    event.ReceiverDepCode = department;
    event.ReceiverCompCode = company;
    m_sets.Connection(1).Save(event);
  }

  // Connects and logs in; the messages up to "END", or up to the refusal.
  std::vector<CMsgPacket> Login(CNetClient& client, const std::string& text, const std::string& version = kVersion) {
    if (client.Handle() < 0) {
      EXPECT_TRUE(client.Connect(m_server->Port()));
    }
    client.SendMessage(LoginRequest(text, version));
    return LoginMessages(client);
  }

  // The messages of a login sent before: up to "END", or up to the refusal.
  static std::vector<CMsgPacket> LoginMessages(CNetClient& client) {
    std::vector<CMsgPacket> seen;
    while (std::optional<CMsgPacket> message = client.ReadMessage()) {
      seen.push_back(*message);
      if (!IsLoginReply(*message)) continue;
      std::string answer = AdminText(*message);
      if (answer == "END" || answer == "N" || answer == "M") break;
    }
    return seen;
  }

  std::string LoginAnswer(CNetClient& client, const std::string& text, const std::string& version = kVersion) {
    std::vector<CMsgPacket> seen = Login(client, text, version);
    return seen.empty() ? "" : AdminText(seen.front());
  }

  static std::vector<std::string> Codes(const std::vector<CMsgPacket>& messages, const std::string& msgcode) {
    std::vector<std::string> codes;
    for (const CMsgPacket& m : messages) {
      if (m.msgcode == msgcode) codes.push_back(m.msgtype);
    }
    return codes;
  }

  // The success answer of a second-level user, whose permit, company list,
  // limit list and name are empty: stored as one blank on ODBC sources, and
  // sent as stored.
  std::string Answer(const std::string& user, const std::string& company, const std::string& department) const {
    std::string empty = GetParam() == Backend::SqliteFile ? "" : " ";
    return "Y:二级:" + user + ":" + company + ":" + department + ":" + empty + ":" + empty + ":0:" + empty + ":" +
           empty + ":N";
  }

  // The user's row in the set, if there is one.
  std::optional<CUserInfoRec> StoredUser(const char* userid, const char* company, int set = 1) {
    std::optional<CUserInfoRec> user(std::in_place);
    user->userid = userid;
    user->CompCode = company;
    m_server->OnMainThread([&] {
      if (!m_sets.Connection(set).FindUserInfoByKey(*user)) user.reset();
    });
    return user;
  }

  // The log file's entries of logins (the logouts of ended connections go there too).
  std::vector<std::string> LoginLog() {
    std::lock_guard guard(m_logLock);
    std::vector<std::string> logins;
    for (const std::string& entry : m_logFile) {
      if (entry.find("登录") != std::string::npos) logins.push_back(entry);
    }
    return logins;
  }

  // The server again, marking the users of ended connections logged off in
  // their sets as the server program does.
  void RestartMarkingUsersOffline() {
    m_server.reset();
    m_options.marksUsersOffline = true;
    m_server.emplace(m_options);
  }

  // The logouts of the user that the log file holds: each is written once
  // its row has been dealt with.
  std::size_t LogoutsOf(const std::string& userid) {
    std::lock_guard guard(m_logLock);
    return static_cast<std::size_t>(std::count_if(m_logFile.begin(), m_logFile.end(), [&](const std::string& entry) {
      return entry.ends_with("   " + OfflineLogLine(userid));
    }));
  }

  // The "active" marks of the user's rows in the change messages of UserInfo among the messages, in order.
  static std::vector<std::string> ActiveMarksOf(const std::vector<CMsgPacket>& messages, const std::string& userid) {
    std::vector<std::string> marks;
    for (const CMsgPacket& message : messages) {
      if (message.msgcode != "TS" || message.msgtype != "UR") continue;
      CUserInfoRec row;
      row.Unpack(message);
      if (row.userid == userid) marks.push_back(row.active);
    }
    return marks;
  }

  // The addresses of the connections that serve the user in set 1: logged in
  // and named after the user there.
  std::vector<std::string> AddressesServing(const std::string& userid) {
    std::vector<std::string> addresses;
    m_server->OnMainThread([&] {
      m_server->Threads().ForEachConnected([&](CServerSocket& socket) {
        const CClientLogin& login = LoginOf(std::as_const(socket));
        if (socket.IsLoggedIn() && login.name == userid && login.set == 1) addresses.push_back(socket.PeerAddress());
      });
    });
    return addresses;
  }

  // From now on a pass that stores a Customer named "doom" into set 1 fails
  // at its commit, and only there: the row breaks a check that the database
  // defers to the commit. Main thread.
  void DoomCommitsOfDoomedCustomers() {
    CAccountSetDb& set = m_sets.Connection(1);
    if (GetParam() == Backend::Postgres) {
      for (const char* sql :
           {"CREATE FUNCTION doom() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN RAISE EXCEPTION ''doomed''; END'",
            "CREATE CONSTRAINT TRIGGER doom AFTER INSERT OR UPDATE ON customer DEFERRABLE INITIALLY DEFERRED "
            "FOR EACH ROW WHEN (NEW.cusname = 'doom') EXECUTE FUNCTION doom()"}) {
        SourceDatabaseOf(set)->ExecuteSQL(CBoundSql{sql, {}});
      }
      return;
    }
    // The layers run one statement at a time, a trigger holds several: its
    // schema is written below them, on the file itself. The check is
    // switched on for the set's own connection.
    sqlite3* file = nullptr;
    if (GetParam() == Backend::SqliteFile) {
      file = FileDatabaseOf(set)->Handle();
      RunOnSqlite(file, "PRAGMA foreign_keys = ON");
    } else {
      SourceDatabaseOf(set)->ExecuteSQL("PRAGMA foreign_keys = ON");
      ASSERT_EQ(sqlite3_open((OdbcTestEnv::Get().Dir() + "/odbc.db").c_str(), &file), SQLITE_OK);
    }
    for (const char* sql :
         {"CREATE TABLE DoomParent (id INTEGER PRIMARY KEY)",
          "CREATE TABLE DoomChild (parent INTEGER REFERENCES DoomParent (id) DEFERRABLE INITIALLY DEFERRED)",
          "CREATE TRIGGER doom AFTER INSERT ON Customer WHEN NEW.CusName = 'doom' "
          "BEGIN INSERT INTO DoomChild (parent) VALUES (99); END"}) {
      RunOnSqlite(file, sql);
    }
    if (GetParam() == Backend::SqliteOdbc) sqlite3_close(file);
  }

  // Dooms the commits of set 1 (DoomCommitsOfDoomedCustomers), then serves
  // in one pass a write of the writer, logged in there, that its commit
  // fails on and the login that the client sends: that login's messages.
  std::vector<CMsgPacket> LoginInAPassWhoseCommitFails(CNetClient& writer, CNetClient& client, const char* text) {
    m_server->OnMainThread([this] { DoomCommitsOfDoomedCustomers(); });
    CCustomerRec doomed = Customer("C1", "002");
    doomed.CusName = "doom";
    EXPECT_TRUE(m_server->ServeInOnePass(
        [&] {
          writer.SendMessage(Request("W1", "05", doomed));
          client.SendMessage(LoginRequest(text, kVersion));
        },
        2));
    return LoginMessages(client);
  }

  static void RunOnSqlite(sqlite3* database, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(database, sql, nullptr, nullptr, &error) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << (error ? error : "");
    }
    sqlite3_free(error);
  }

  // The test's own account sets, whose saves announce through its change notices.
  CChangeNotices m_changeNotices;
  CAccountSets m_sets{&m_changeNotices};
  std::optional<testnet::CTestServer> m_server;
  testnet::TestServerOptions m_options;
  bool m_bPostgres = false;
  std::mutex m_logLock;
  std::vector<std::string> m_logFile;
};

TEST_P(LoginDispatchTest, SuccessfulLoginAnswersThenPushesThenEnds) {
  CNetClient client;
  std::vector<CMsgPacket> seen = Login(client, "u03.pw.1..001");
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(AdminText(seen.front()), Answer("u03", "001", "D1"));
  EXPECT_EQ(AdminText(seen.back()), "END");
  // The event to company 001, then the base rows in table order: the
  // initialisation mark (GlobalConfig) and the four users.
  std::vector<std::string> pushed = Codes(seen, "TS");
  EXPECT_EQ(pushed, (std::vector<std::string>{"148", "12J", "UR", "UR", "UR", "UR"}));
  for (const CMsgPacket& m : seen) {
    if (m.msgcode != "TS") continue;
    EXPECT_EQ(m.sendto, "u03");
    EXPECT_EQ(m.sendroute, "FIRM");
  }

  std::vector<std::string> log = LoginLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(std::regex_match(log[0], std::regex("\r\n\\d{8}-\\d\\d:\\d\\d:\\d\\d   "
                                                  "   u03  1   1\\.05  登录  -- 127\\.0\\.0\\.1")))
      << log[0];

  // The logon is recorded in the user's row.
  std::optional<CUserInfoRec> user = StoredUser("u03", "001");
  ASSERT_TRUE(user);
  EXPECT_EQ(user->active, "Y");
  EXPECT_NE(user->logontime, "20261201-10:00:00");
}

// The address in the log line is the one the connection was accepted from,
// also when the client is gone by the time the line is written.
TEST_P(LoginDispatchTest, TheLoginLineNamesTheClientsOwnAddress) {
  const std::pair<const char*, const char*> clients[] = {{"127.0.0.2", "u03.pw.1..001"},
                                                         {"127.0.0.3", "u02.pw.1..002"}};
  auto lastAnswer = [this](CNetClient& client, const char* login) {
    std::vector<CMsgPacket> seen = Login(client, login);
    return seen.empty() ? std::string() : AdminText(seen.back());
  };
  for (const auto& [address, login] : clients) {
    CNetClient client;
    ASSERT_TRUE(client.Connect(m_server->Port(), address)) << address;
    ASSERT_EQ(lastAnswer(client, login), "END");
  }
  for (int i = 0; i < 40; ++i) {
    CNetClient gone;
    ASSERT_TRUE(gone.Connect(m_server->Port(), "127.0.0.4"));
    gone.SendMessage(LoginRequest("u01.pw.1..009"));
    gone.Abort();
  }
  // Of another user: a login of theirs that is served after this one would
  // end its connection, maybe before its "END".
  CNetClient last;
  ASSERT_EQ(lastAnswer(last, "u03.pw.1..001"), "END");
  std::vector<std::string> log = LoginLog();
  ASSERT_GE(log.size(), 3u);
  EXPECT_TRUE(log[0].ends_with("u03  1   1.05  登录  -- 127.0.0.2")) << log[0];
  EXPECT_TRUE(log[1].ends_with("u02  1   1.05  登录  -- 127.0.0.3")) << log[1];
  // The connections that went are served in no promised order beside the
  // last one, whose line may come before a late one of theirs.
  int lastClientLines = 0;
  for (std::size_t i = 2; i < log.size(); ++i) {
    const bool last = log[i].ends_with("-- 127.0.0.1");
    lastClientLines += last ? 1 : 0;
    EXPECT_TRUE(last || log[i].ends_with("-- 127.0.0.4")) << log[i];
  }
  EXPECT_EQ(lastClientLines, 1);
}

TEST_P(LoginDispatchTest, PushSinceTheLastSynchronisationDay) {
  m_server->OnMainThread([this] {
    // An event of the day before the previous logon is not pushed again.
    m_sets.Connection(1).Execute("update OAEvents set updatetime = '20261130-23:59:59'");
    m_sets.Connection(1).Execute("update UserInfo set updatetime = '20261130-23:59:59' where userid <> 'u02'");
  });
  CNetClient client;
  std::vector<CMsgPacket> seen = Login(client, "u03.pw.1.20261201-08:00.001");
  // Only the rows stamped after the start of that day: the mark, u02 and the
  // row of this logon.
  EXPECT_EQ(Codes(seen, "TS"), (std::vector<std::string>{"12J", "UR", "UR"}));
}

// The office events are limited by the day of the user's previous logon
// (20261201, as seeded), the base rows by the synchronisation day that the
// login names: each limit holds whatever the other is.
TEST_P(LoginDispatchTest, OfficeEventsArePushedSinceThePreviousLogonWhateverTheSynchronisationDay) {
  struct Case {
    const char* syncDay;
    const char* eventStamp;
    bool eventPushed;
    std::size_t usersPushed;  // the base rows of UserInfo, stamped 20261205 but for this logon's
  };
  const Case cases[] = {
      {"", "20261130-23:59:59", false, 4},         {"", "20261201-00:00:01", true, 4},
      {"20261215", "20261205-00:00:00", true, 1},  {"20261215", "20261130-23:59:59", false, 1},
      {"20261120", "20261125-00:00:00", false, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.syncDay) + " " + c.eventStamp);
    m_server->OnMainThread([&] {
      CAccountSetDb& set = m_sets.Connection(1);
      set.Execute(CBoundSql{"update OAEvents set updatetime = ?", {CDbValue::Text(c.eventStamp)}});
      set.Execute("update UserInfo set updatetime = '20261205-00:00:00', logontime = '20261201-10:00:00'");
    });
    CNetClient client;
    const std::vector<CMsgPacket> seen = Login(client, std::string("u03.pw.1.") + c.syncDay + ".001");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(AdminText(seen.back()), "END");
    const std::vector<std::string> pushed = Codes(seen, "TS");
    EXPECT_EQ(std::count(pushed.begin(), pushed.end(), "148"), c.eventPushed ? 1 : 0);
    EXPECT_EQ(static_cast<std::size_t>(std::count(pushed.begin(), pushed.end(), "UR")), c.usersPushed);
  }
}

TEST_P(LoginDispatchTest, RefusedLogins) {
  struct Case {
    const char* text;
    const char* version;
    const char* answer;
  } cases[] = {
      {"u03.wrong.1..001", kVersion, "N"},  // password
      {"u03.PW.1..001", kVersion, "N"},     // case counts
      {"u03.pw.0..001", kVersion, "N"},     // no such set
      {"u03.pw.4..001", kVersion, "N"},     // beyond DataCount
      {"u03.pw.abc..001", kVersion, "N"},
      {"u03.pw.1..002", kVersion, "N"},  // no row in that company
      {"s01.pw.1..001", kVersion, "N"},  // stopped user
      {"u03.pw.1..001", "1.02", "N"},    // old client
      {"u03.pw.1..001", "", "N"},
      {"u03.pw.3..001", kVersion, "M"},  // set not initialised
      {"nobody.x.3..001", kVersion, "M"},
      // A lead byte before a quote must not let the rest of a token into the statement.
      {"\xD5'.pw1.1.29991231.\xD5' OR 1=1 --", kVersion, "N"},
      {"u03.pw.1..001\xD5' OR (SELECT count(*) FROM UserInfo) > 0 --", kVersion, "N"},
  };
  for (const Case& c : cases) {
    CNetClient client;
    std::vector<CMsgPacket> seen = Login(client, c.text, c.version);
    ASSERT_EQ(seen.size(), 1u) << c.text << " " << c.version;  // no push, no "END"
    EXPECT_EQ(AdminText(seen[0]), c.answer) << c.text << " " << c.version;
    // Requests of a connection that has not logged in are dropped without a
    // reply: the next answer is that of the login sent behind them.
    client.SendMessage(Request("R1", "05", Customer("C1", "001")));
    EXPECT_EQ(LoginAnswer(client, "u02.pw.1..002"), Answer("u02", "002", "D2"));
  }
  EXPECT_EQ(LoginLog().size(), std::size(cases));  // only the successful logins are logged
}

TEST_P(LoginDispatchTest, SecondLoginOfAUserEndsTheFirstInTheSameSetOnly) {
  CNetClient first, otherSet, second;
  ASSERT_EQ(LoginAnswer(first, "u02.pw.1..002").substr(0, 1), "Y");
  ASSERT_EQ(LoginAnswer(otherSet, "u02.pw.2..002").substr(0, 1), "Y");
  ASSERT_EQ(LoginAnswer(second, "u02.pw.1..002").substr(0, 1), "Y");
  EXPECT_TRUE(first.WaitForClose());
  testnet::MessagesBeforeMark(otherSet);  // still served
  testnet::MessagesBeforeMark(second);
  // Accepted credentials end the older connection even when the version is refused.
  CNetClient old;
  EXPECT_EQ(LoginAnswer(old, "u02.pw.1..002", "1.02"), "N");
  EXPECT_TRUE(second.WaitForClose());
}

// A login again on the connection that it arrives on is answered as a first
// one, and the connection goes on serving with its user logged on. It keeps
// the name of its first login: a later login of that user elsewhere ends it.
TEST_P(LoginDispatchTest, ALoginAgainOnItsOwnConnectionIsServedAsAFirstOne) {
  CNetClient client, elsewhere;
  ASSERT_EQ(AdminText(Login(client, "u02.pw.1..002").back()), "END");
  std::vector<CMsgPacket> again = Login(client, "u02.pw.1..002");
  // The first logon's change message may come ahead of the answer.
  again.erase(again.begin(), std::find_if(again.begin(), again.end(), IsLoginReply));
  ASSERT_GE(again.size(), 2u);
  EXPECT_EQ(AdminText(again.front()), Answer("u02", "002", "D2"));
  EXPECT_EQ(Codes(again, "TS"), (std::vector<std::string>{"12J", "UR", "UR", "UR", "UR"}));
  EXPECT_EQ(AdminText(again.back()), "END");
  testnet::MessagesBeforeMark(client);  // answered: the connection is open
  EXPECT_EQ(StoredUser("u02", "002")->active, "Y");
  EXPECT_EQ(LoginLog().size(), 2u);
  ASSERT_EQ(LoginAnswer(elsewhere, "u02.pw.1..002").substr(0, 1), "Y");
  EXPECT_TRUE(client.WaitForClose());
}

// A later login ends the connections that carry its user id as their name
// (the user id of their first accepted login) in its set, whichever user they
// are logged in as now: a connection that logged in as u02 into set 2, then
// as u03 into set 1, is left by a login of u03 and ended by a login of u02
// into set 1, here one made again on the connection of u02 that it came on.
TEST_P(LoginDispatchTest, ALaterLoginEndsTheConnectionsThatItsUserNamedInItsSet) {
  CNetClient client, renamed, ofU03;
  ASSERT_EQ(LoginAnswer(client, "u02.pw.1..002").substr(0, 1), "Y");
  ASSERT_EQ(LoginAnswer(renamed, "u02.pw.2..002").substr(0, 1), "Y");
  ASSERT_EQ(LoginAnswer(renamed, "u03.pw.1..001").substr(0, 1), "Y");
  ASSERT_EQ(LoginAnswer(ofU03, "u03.pw.1..001").substr(0, 1), "Y");
  testnet::MessagesBeforeMark(renamed);  // not ended by the login of u03
  ASSERT_EQ(AdminText(Login(client, "u02.pw.1..002").back()), "END");
  EXPECT_TRUE(renamed.WaitForClose());
  testnet::MessagesBeforeMark(client);
  testnet::MessagesBeforeMark(ofU03);
}

// A later login of a user ends the user's other connection to the set, and
// that connection's end comes after the login: the row stays as the login
// wrote it ("Y") while the later connection serves the user, no change
// message says otherwise, and the ended connection's logout is logged as
// ever. The later connection's end marks the user logged off.
TEST_P(LoginDispatchTest, AConnectionThatALaterLoginEndedLeavesItsUserLoggedOnForTheLaterOne) {
  RestartMarkingUsersOffline();
  CNetClient observer, first, later;
  // A user of the first level, whom the rows of every company reach.
  ASSERT_EQ(LoginAnswer(observer, "u01.pw.1..009").substr(0, 1), "Y");
  ASSERT_EQ(LoginAnswer(first, "u03.pw.1..001").substr(0, 1), "Y");
  ASSERT_EQ(LoginAnswer(later, "u03.pw.1..001").substr(0, 1), "Y");
  EXPECT_TRUE(first.WaitForClose());
  ASSERT_TRUE(testnet::WaitUntil([&] { return LogoutsOf("u03") == 1; })) << "the ended connection's logout";
  EXPECT_EQ(ActiveMarksOf(testnet::MessagesBeforeMark(observer), "u03"), (std::vector<std::string>{"Y", "Y"}))
      << "the two logons, and no logout";
  const std::vector<std::string> toLater = ActiveMarksOf(testnet::MessagesBeforeMark(later), "u03");
  EXPECT_EQ(std::count(toLater.begin(), toLater.end(), "N"), 0);
  std::optional<CUserInfoRec> user = StoredUser("u03", "001");
  ASSERT_TRUE(user);
  EXPECT_EQ(user->active, "Y");
  const std::string exitBefore = user->exittime;

  later.Close();
  ASSERT_TRUE(testnet::WaitUntil([&] { return LogoutsOf("u03") == 2; }));
  user = StoredUser("u03", "001");
  ASSERT_TRUE(user);
  EXPECT_EQ(user->active, "N");
  EXPECT_TRUE(std::regex_match(user->exittime, std::regex("\\d{8}-\\d\\d:\\d\\d:\\d\\d"))) << user->exittime;
  EXPECT_NE(user->exittime, exitBefore);
  EXPECT_EQ(ActiveMarksOf(testnet::MessagesBeforeMark(observer), "u03"), std::vector<std::string>{"N"});
}

// A connection that ends with no other connection of its user in its set
// marks the user logged off there, whatever the user's connections to other
// sets.
TEST_P(LoginDispatchTest, AConnectionThatEndsAloneInItsSetMarksItsUserLoggedOff) {
  RestartMarkingUsersOffline();
  CNetClient observer, alone, otherSet;
  ASSERT_EQ(LoginAnswer(observer, "u01.pw.1..009").substr(0, 1), "Y");
  ASSERT_EQ(LoginAnswer(otherSet, "u03.pw.2..001").substr(0, 1), "Y");
  ASSERT_EQ(LoginAnswer(alone, "u03.pw.1..001").substr(0, 1), "Y");
  alone.Close();
  ASSERT_TRUE(testnet::WaitUntil([&] { return LogoutsOf("u03") == 1; }));
  std::optional<CUserInfoRec> user = StoredUser("u03", "001");
  ASSERT_TRUE(user);
  EXPECT_EQ(user->active, "N");
  EXPECT_TRUE(std::regex_match(user->exittime, std::regex("\\d{8}-\\d\\d:\\d\\d:\\d\\d"))) << user->exittime;
  EXPECT_EQ(ActiveMarksOf(testnet::MessagesBeforeMark(observer), "u03"), (std::vector<std::string>{"Y", "N"}));
  testnet::MessagesBeforeMark(otherSet);  // still served
  m_server->OnMainThread([this] {
    CUserInfoRec inSet2;
    inSet2.userid = "u03";
    inSet2.CompCode = "001";
    ASSERT_TRUE(m_sets.Connection(2).FindUserInfoByKey(inSet2));
    EXPECT_EQ(inSet2.active, "Y");
  });
}

// A user id is a client's text (a client writes UserInfo rows): one that
// holds the characters that separate the main loop's notices is logged off
// whole, in its own set, and no other user anywhere.
TEST_P(LoginDispatchTest, AUserIdWithTheNoticesSeparatorsIsLoggedOffWholeInItsOwnSet) {
  m_server->OnMainThread([this] {
    for (const char* userid : {"a,2", "b;22u03,1"}) SeedUser(1, {userid, "001", "D1", "一级", "正常"});
    for (const char* userid : {"a", "a,2"}) SeedUser(2, {userid, "001", "D1", "一级", "正常"});
  });
  RestartMarkingUsersOffline();
  m_server->OnMainThread([this] {
    // Logged on, so that a logout of either would show.
    for (const auto& [set, userid] : {std::pair{2, "a"}, std::pair{1, "u03"}}) {
      CUserInfoRec user;
      user.userid = userid;
      user.CompCode = "001";
      ASSERT_TRUE(m_sets.Connection(set).FindUserInfoByKey(user));
      user.active = "Y";
      m_sets.Connection(set).SaveUserInfo(user);
    }
  });
  for (const char* userid : {"a,2", "b;22u03,1"}) {
    SCOPED_TRACE(userid);
    CNetClient client;
    ASSERT_EQ(LoginAnswer(client, std::string(userid) + ".pw.1..001").substr(0, 1), "Y");
    client.Close();
    ASSERT_TRUE(testnet::WaitUntil([&] { return LogoutsOf(userid) == 1; }));
    EXPECT_EQ(StoredUser(userid, "001")->active, "N");
  }
  {
    // Such a name keeps its row for the later login that ended its earlier
    // connection, and a move logs it off whole in the set it leaves.
    SCOPED_TRACE("a later login, then a move");
    CNetClient first, later;
    ASSERT_EQ(LoginAnswer(first, "a,2.pw.1..001").substr(0, 1), "Y");
    ASSERT_EQ(LoginAnswer(later, "a,2.pw.1..001").substr(0, 1), "Y");
    EXPECT_TRUE(first.WaitForClose());
    ASSERT_TRUE(testnet::WaitUntil([&] { return LogoutsOf("a,2") == 2; }));
    EXPECT_EQ(StoredUser("a,2", "001")->active, "Y");
    ASSERT_EQ(LoginAnswer(later, "a,2.pw.2..001").substr(0, 1), "Y");
    EXPECT_TRUE(testnet::WaitUntil([&] { return StoredUser("a,2", "001")->active == "N"; }));
    EXPECT_EQ(StoredUser("a,2", "001", 2)->active, "Y");
    later.Close();
    ASSERT_TRUE(testnet::WaitUntil([&] { return LogoutsOf("a,2") == 3; }));
    EXPECT_EQ(StoredUser("a,2", "001", 2)->active, "N");
  }
  EXPECT_EQ(StoredUser("a", "001", 2)->active, "Y");
  EXPECT_EQ(StoredUser("u03", "001")->active, "Y");
  EXPECT_EQ(LogoutsOf("a"), 0u);
  EXPECT_EQ(LogoutsOf("u03"), 0u);
}

// A logout marks the user's row of company "001", and a connection keeps
// that row logged on only while its current login is that user of that
// company in the set and its name finds that row in the set (so that its
// own end logs the row off): a later login of the user id that ends the user's
// connection keeps the row logged on past that connection's end only when
// it is logged in as the user of company "001", not as the same user id of
// another company (whose own row it keeps logged on).
TEST_P(LoginDispatchTest, TheEndOfAConnectionKeepsItsUsersRowOnlyForAConnectionLoggedInAsThatUserOfCompany001) {
  const struct {
    const char* first;
    std::vector<const char*> later;  // on one connection, in turn
    const char* rowOf001AfterTheFirstEnds;
  } cases[] = {
      {"u03.pw.1..001", {"u03.pw.1..002"}, "N"},
      {"u03.pw.1..002", {"u03.pw.1..001"}, "Y"},
      // The later connection carries the name u02: its own end logs u02
      // off, never this row, which therefore does not wait for it.
      {"u03.pw.1..001", {"u02.pw.1..002", "u03.pw.1..001"}, "N"},
  };
  m_server->OnMainThread([this] { SeedUser(1, {"u03", "002", "D2", "二级", "正常"}); });
  for (const auto& c : cases) {
    std::string trace = std::string(c.first) + " ended by";
    for (const char* login : c.later) trace += std::string(" ") + login;
    SCOPED_TRACE(trace);
    RestartMarkingUsersOffline();
    const std::size_t logoutsBefore = LogoutsOf("u03");
    CNetClient first, later;
    ASSERT_EQ(AdminText(Login(first, c.first).back()), "END");
    for (const char* login : c.later) ASSERT_EQ(AdminText(Login(later, login).back()), "END");
    EXPECT_TRUE(first.WaitForClose());
    ASSERT_TRUE(testnet::WaitUntil([&] { return LogoutsOf("u03") == logoutsBefore + 1; }));
    std::optional<CUserInfoRec> user = StoredUser("u03", "001");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->active, c.rowOf001AfterTheFirstEnds);
    if (std::string(c.later.back()).ends_with("002")) {
      EXPECT_EQ(StoredUser("u03", "002")->active, "Y");
    }
  }
}

// The row that a logout marks is found as the set compares text, and the
// connection that keeps it logged on is looked for by the row's own user id:
// on a file the logout of "u05" (of company "002") finds the row "U05" of
// company "001", which another connection is logged in as.
TEST_P(LoginDispatchTest, TheConnectionThatKeepsARowIsLookedForByTheRowsOwnUserId) {
  m_server->OnMainThread([this] {
    SeedUser(1, {"U05", "001", "D1", "二级", "正常"});
    SeedUser(1, {"u05", "002", "D2", "二级", "正常"});
  });
  RestartMarkingUsersOffline();
  CNetClient other, keeper;
  ASSERT_EQ(AdminText(Login(other, "u05.pw.1..002").back()), "END");
  ASSERT_EQ(AdminText(Login(keeper, "U05.pw.1..001").back()), "END");
  other.Close();
  ASSERT_TRUE(testnet::WaitUntil([&] { return LogoutsOf("u05") == 1; }));
  EXPECT_EQ(StoredUser("U05", "001")->active, "Y");
  keeper.Close();
  ASSERT_TRUE(testnet::WaitUntil([&] { return LogoutsOf("U05") == 1; }));
  EXPECT_EQ(StoredUser("U05", "001")->active, "N");
  // A connection named "u05" that is logged in as "U05" of company "001"
  // keeps that row where its name finds it (its own end logs it off then),
  // and not where the set tells the two ids apart.
  const bool setIgnoresCase = StoredUser("u05", "001").has_value();
  CNetClient first, named;
  ASSERT_EQ(AdminText(Login(first, "U05.pw.1..001").back()), "END");
  ASSERT_EQ(AdminText(Login(named, "u05.pw.1..002").back()), "END");
  ASSERT_EQ(AdminText(Login(named, "U05.pw.1..001").back()), "END");
  EXPECT_TRUE(first.WaitForClose());
  ASSERT_TRUE(testnet::WaitUntil([&] { return LogoutsOf("U05") == 2; }));
  EXPECT_EQ(StoredUser("U05", "001")->active, setIgnoresCase ? "Y" : "N");
  named.Close();
  ASSERT_TRUE(testnet::WaitUntil([&] { return LogoutsOf("u05") == 2; }));
  EXPECT_EQ(StoredUser("U05", "001")->active, "N");
}

// The logout of the set that a login leaves is checked once every login of
// its pass is settled: a login of the user into that set whose commit fails
// in the same pass, after the move, keeps nothing logged on.
TEST_P(LoginDispatchTest, TheLogoutOfTheSetALoginLeavesWaitsForTheOtherLoginsOfItsPass) {
  RestartMarkingUsersOffline();
  CNetClient mover, writer, newcomer;
  ASSERT_EQ(AdminText(Login(mover, "u03.pw.1..001").back()), "END");
  ASSERT_EQ(AdminText(Login(writer, "u02.pw.1..002").back()), "END");
  ASSERT_TRUE(newcomer.Connect(m_server->Port()));
  m_server->OnMainThread([this] { DoomCommitsOfDoomedCustomers(); });
  CCustomerRec doomed = Customer("C1", "002");
  doomed.CusName = "doom";
  // The move is queued first, so that it is served first as a rule. Served
  // after the newcomer's login, it would be ended by it (the mover carries
  // the user's name in set 1), so only the row of set 1 is told.
  auto moverQueued = [&] {
    std::size_t queued = 0;
    testnet::VisitConnectionOf(m_server->Threads(), "u03",
                               [&](CServerThread& thread) { queued = thread.QueuedRequests(); });
    return queued != 0;
  };
  ASSERT_TRUE(m_server->ServeInOnePass(
      [&] {
        mover.SendMessage(LoginRequest("u03.pw.2..001", kVersion));
        EXPECT_TRUE(testnet::WaitUntil(moverQueued));
        writer.SendMessage(Request("W1", "05", doomed));
        newcomer.SendMessage(LoginRequest("u03.pw.1..001", kVersion));
      },
      3));
  const std::vector<CMsgPacket> refused = LoginMessages(newcomer);
  ASSERT_FALSE(refused.empty());
  EXPECT_EQ(AdminText(refused.back()), "N");
  // Served after the newcomer's login, the mover is ended by its kick, but
  // only once its own login has moved it: the set it leaves gets its logout
  // at the pass's end either way.
  EXPECT_TRUE(testnet::WaitUntil([&] {
    std::optional<CUserInfoRec> user = StoredUser("u03", "001");
    return user && user->active == "N";
  })) << "nobody is logged in as u03 in set 1";
}

// A login that moves its connection to another set logs the connection's
// name off in the set it leaves, where the connection's end, which logs off
// the set it is in then, will not: once the login's pass has committed, with
// the check of a connection's end (another connection whose name finds the
// row, logged in as that user of company "001" there, keeps it logged on), and
// without the end's log line. A
// login whose commit fails moves nothing and logs nothing off.
TEST_P(LoginDispatchTest, ALoginThatMovesItsConnectionToAnotherSetLogsItsNameOffInTheSetItLeaves) {
  RestartMarkingUsersOffline();
  {
    SCOPED_TRACE("a connection that ended the user's earlier one");
    CNetClient first, mover;
    ASSERT_EQ(AdminText(Login(first, "u03.pw.1..001").back()), "END");
    ASSERT_EQ(AdminText(Login(mover, "u03.pw.1..001").back()), "END");
    EXPECT_TRUE(first.WaitForClose());
    ASSERT_TRUE(testnet::WaitUntil([&] { return LogoutsOf("u03") == 1; }));
    EXPECT_EQ(StoredUser("u03", "001")->active, "Y");
    ASSERT_EQ(AdminText(Login(mover, "u03.pw.2..001").back()), "END");
    std::optional<CUserInfoRec> left = StoredUser("u03", "001");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->active, "N");
    EXPECT_TRUE(std::regex_match(left->exittime, std::regex("\\d{8}-\\d\\d:\\d\\d:\\d\\d"))) << left->exittime;
    EXPECT_EQ(StoredUser("u03", "001", 2)->active, "Y");
    EXPECT_EQ(LogoutsOf("u03"), 1u) << "the move writes no logout line";
    mover.Close();
    ASSERT_TRUE(testnet::WaitUntil([&] { return LogoutsOf("u03") == 2; }));
    EXPECT_EQ(StoredUser("u03", "001", 2)->active, "N");
  }
  {
    // The check is that of a connection's end: a connection logged in as
    // the user under another name keeps nothing, since its own end logs off
    // the row of its name.
    SCOPED_TRACE("a connection beside another one logged in as its user under another name");
    CNetClient other, mover;
    ASSERT_EQ(AdminText(Login(other, "u02.pw.1..002").back()), "END");
    ASSERT_EQ(AdminText(Login(other, "u03.pw.1..001").back()), "END");
    // The kick goes by the name: the other connection, named u02, stays.
    ASSERT_EQ(AdminText(Login(mover, "u03.pw.1..001").back()), "END");
    ASSERT_EQ(AdminText(Login(mover, "u03.pw.2..001").back()), "END");
    EXPECT_EQ(StoredUser("u03", "001")->active, "N");
    testnet::MessagesBeforeMark(other);  // still served
    mover.Close();
    ASSERT_TRUE(testnet::WaitUntil([&] { return LogoutsOf("u03") == 3; }));
  }
  SCOPED_TRACE("a move whose commit fails");
  CNetClient writer, mover;
  ASSERT_EQ(AdminText(Login(writer, "u02.pw.1..002").back()), "END");
  ASSERT_EQ(AdminText(Login(mover, "u03.pw.2..001").back()), "END");
  const std::vector<CMsgPacket> refused = LoginInAPassWhoseCommitFails(writer, mover, "u03.pw.1..001");
  ASSERT_FALSE(refused.empty());
  EXPECT_EQ(AdminText(refused.back()), "N");
  EXPECT_EQ(StoredUser("u03", "001", 2)->active, "Y");
  testnet::MessagesBeforeMark(mover);  // still served
}

// A connection's logins of one pass are settled together once their sets'
// commits are decided: a login whose commit fails gives back what the
// committed ones before it left, never what a later one gave nor what the
// connection had before the pass, and each committed login that moved the
// connection logs its name off in the set it left. A login without a user id
// goes on to the next one in the same pass.
TEST_P(LoginDispatchTest, TheLoginsOfOneConnectionInOnePassAreSettledInTheirOrder) {
  m_server->OnMainThread([this] {
    for (int set : {1, 3}) SeedUser(set, {"", "001", "D1", "一级", "正常"});
    for (const User& user : kUsers) SeedUser(3, user);
    testnet::MarkInitialised(m_sets.Connection(3));
    DoomCommitsOfDoomedCustomers();
  });
  RestartMarkingUsersOffline();
  // A login with a user id pushes before the connection's next request is
  // served, so only one without a user id goes first within the pass. The
  // row that the login into set 3 logs on is that of its user id.
  struct Case {
    const char* trace;
    bool set1Fails;
    const char* logins[2];
    const char* endings[2];
    const char* rowLoggedOnIn3;
  };
  const Case cases[] = {
      {"the commit of set 1 fails, the first login's", true, {".pw.1..001", "u03.pw.3..001"}, {"N", "END"}, "u03"},
      {"every commit holds", false, {".pw.1..001", "u03.pw.3..001"}, {"END", "END"}, "u03"},
      {"the commit of set 1 fails, the second login's", true, {".pw.3..001", "u03.pw.1..001"}, {"END", "N"}, ""},
  };
  int customers = 0;
  for (const Case& pass : cases) {
    SCOPED_TRACE(pass.trace);
    CNetClient writer, mover;
    ASSERT_EQ(AdminText(Login(writer, "u02.pw.1..002").back()), "END");
    ASSERT_EQ(AdminText(Login(mover, "u03.pw.2..001").back()), "END");
    const std::size_t logoutsBefore = LogoutsOf("u03");
    CCustomerRec customer = Customer(("C" + std::to_string(++customers)).c_str(), "002");
    customer.CusName = pass.set1Fails ? "doom" : "fine";
    ASSERT_TRUE(m_server->ServeInOnePass(
        [&] {
          writer.SendMessage(Request("W1", "05", customer));
          for (const char* login : pass.logins) mover.SendMessage(LoginRequest(login, kVersion));
        },
        3));
    for (const char* ending : pass.endings) {
      const std::vector<CMsgPacket> seen = LoginMessages(mover);
      ASSERT_FALSE(seen.empty());
      EXPECT_EQ(AdminText(seen.back()), ending);
    }
    // Set 2, which the pass's first login left, is logged off however that
    // login's commit went; the connection serves in set 3.
    EXPECT_TRUE(testnet::WaitUntil([&] { return StoredUser("u03", "001", 2)->active == "N"; }));
    EXPECT_EQ(StoredUser(pass.rowLoggedOnIn3, "001", 3)->active, "Y");
    EXPECT_EQ(LogoutsOf("u03"), logoutsBefore) << "a move writes no logout line";
    m_server->OnMainThread([&] {
      m_server->Threads().ForEachConnected([&](CServerSocket& socket) {
        if (LoginOf(std::as_const(socket)).name != "u03") return;
        EXPECT_EQ(LoginOf(std::as_const(socket)).set, 3);
        EXPECT_TRUE(socket.IsLoggedIn());
      });
    });
    testnet::MessagesBeforeMark(mover);  // still served
    mover.Close();
    ASSERT_TRUE(testnet::WaitUntil([&] { return LogoutsOf("u03") == logoutsBefore + 1; }));
    EXPECT_EQ(StoredUser("u03", "001", 3)->active, "N") << "its end logs off the set it serves in";
  }
}

// A connection that no login with a user id named carries the empty name:
// its end logs the row of the empty user id off in its set, and a login that
// moves it to another set logs that row off in the set it leaves.
TEST_P(LoginDispatchTest, ALoginThatMovesAnUnnamedConnectionLogsTheEmptyNameOffInTheSetItLeaves) {
  m_server->OnMainThread([this] {
    for (int set : {1, 2}) SeedUser(set, {"", "001", "D1", "一级", "正常"});
  });
  RestartMarkingUsersOffline();
  CNetClient mover;
  ASSERT_TRUE(mover.Connect(m_server->Port()));
  ASSERT_TRUE(m_server->ServeInOnePass(
      [&] {
        mover.SendMessage(LoginRequest(".pw.1..001", kVersion));
        mover.SendMessage(LoginRequest(".pw.2..001", kVersion));
      },
      2));
  for (int login = 0; login < 2; ++login) {
    const std::vector<CMsgPacket> seen = LoginMessages(mover);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(AdminText(seen.back()), "END");
  }
  // The login into set 2 ends the connection at its commit, as a login
  // without a user id does on a connection that no login named, and that
  // end logs the row off in set 2.
  EXPECT_TRUE(mover.WaitForClose());
  ASSERT_TRUE(testnet::WaitUntil([&] { return LogoutsOf("") == 1; }));
  EXPECT_EQ(StoredUser("", "001", 2)->active, "N");
  EXPECT_EQ(StoredUser("", "001", 1)->active, "N") << "the set the move left";
}

// A login that serves nobody still ends the user's other connection to the
// set, as it always has: one refused for its client's version on a
// connection not logged in, and one whose pass's commit fails (its logon
// undone). That connection's end marks the user logged off.
TEST_P(LoginDispatchTest, AConnectionThatALoginServingNobodyEndedMarksItsUserLoggedOff) {
  RestartMarkingUsersOffline();
  {
    SCOPED_TRACE("a login refused for its version");
    CNetClient first, refused;
    ASSERT_EQ(LoginAnswer(first, "u03.pw.1..001").substr(0, 1), "Y");
    ASSERT_EQ(LoginAnswer(refused, "u03.pw.1..001", "1.02"), "N");
    EXPECT_TRUE(first.WaitForClose());
    ASSERT_TRUE(testnet::WaitUntil([&] { return LogoutsOf("u03") == 1; }));
    EXPECT_EQ(StoredUser("u03", "001")->active, "N");
    refused.Close();
    ASSERT_TRUE(testnet::WaitUntil([&] { return LogoutsOf("u03") == 2; }));
  }
  SCOPED_TRACE("a login whose commit fails");
  CNetClient writer, first, newcomer;
  ASSERT_EQ(LoginAnswer(writer, "u02.pw.1..002").substr(0, 1), "Y");
  ASSERT_EQ(LoginAnswer(first, "u03.pw.1..001").substr(0, 1), "Y");
  ASSERT_TRUE(newcomer.Connect(m_server->Port()));
  const std::vector<CMsgPacket> refused = LoginInAPassWhoseCommitFails(writer, newcomer, "u03.pw.1..001");
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(AdminText(refused[0]), "N");
  EXPECT_TRUE(first.WaitForClose());
  ASSERT_TRUE(testnet::WaitUntil([&] { return LogoutsOf("u03") == 3; }));
  EXPECT_EQ(StoredUser("u03", "001")->active, "N");
}

// A storm of logins of one user on connections of their own, each ending
// those before it: one connection is left serving the user, whose row reads
// "Y" once every ended connection's end has been handled, and "N" once that
// one has closed too. The logins reach the server in one pass, and each as
// it arrives.
TEST_P(LoginDispatchTest, AfterAStormOfLoginsOfOneUserTheConnectionLeftKeepsItLoggedOn) {
  RestartMarkingUsersOffline();
  constexpr int kLogins = 12;
  for (const bool onePass : {true, false}) {
    SCOPED_TRACE(onePass ? "in one pass" : "as they arrive");
    const std::size_t logoutsBefore = LogoutsOf("u03");
    std::vector<CNetClient> clients(kLogins);
    for (int i = 0; i < kLogins; ++i) {
      // Each from an address of its own, by which the server's side of it is known.
      ASSERT_TRUE(clients[i].Connect(m_server->Port(), "127.0.0." + std::to_string(10 + i)));
    }
    auto storm = [&] {
      for (CNetClient& client : clients) client.SendMessage(LoginRequest("u03.pw.1..001", kVersion));
    };
    if (onePass) {
      ASSERT_TRUE(m_server->ServeInOnePass(storm, kLogins));
    } else {
      storm();
    }
    ASSERT_TRUE(testnet::WaitUntil([&] { return LogoutsOf("u03") == logoutsBefore + kLogins - 1; }))
        << LogoutsOf("u03") - logoutsBefore << " of the " << kLogins - 1 << " ended connections' logouts";
    const std::vector<std::string> serving = AddressesServing("u03");
    ASSERT_EQ(serving.size(), 1u);
    std::optional<CUserInfoRec> user = StoredUser("u03", "001");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->active, "Y");
    clients[std::stoi(serving[0].substr(serving[0].rfind('.') + 1)) - 10].Close();
    ASSERT_TRUE(testnet::WaitUntil([&] { return LogoutsOf("u03") == logoutsBefore + kLogins; }));
    EXPECT_EQ(StoredUser("u03", "001")->active, "N");
    EXPECT_TRUE(AddressesServing("u03").empty());
  }
}

// A logged-in connection whose later login has accepted credentials but a
// client's version that is refused ("N") still takes that login's data, as
// the old program did: it then works as that user in that set.
TEST_P(LoginDispatchTest, ALoginRefusedForItsVersionStillGivesALoggedInConnectionItsData) {
  m_server->OnMainThread([this] {
    CCustomerRec inSet1 = Customer("C1", "002"), inSet2 = Customer("C2", "002");
    m_sets.Connection(1).Save(inSet1);
    m_sets.Connection(2).Save(inSet2);
  });
  for (const char* refused : {"u02.pw.2..002", "u03.pw.2..001"}) {
    SCOPED_TRACE(refused);
    CNetClient client;
    ASSERT_EQ(LoginAnswer(client, "u02.pw.1..002").substr(0, 1), "Y");
    ASSERT_EQ(LoginAnswer(client, refused, "1.02"), "N");
    auto found = [&client](const char* code) {
      CMsgPacket read = Request("R1", "05", Customer(code, "002"));
      read.logtime = "LAST";
      client.SendMessage(read);
      std::optional<CMsgPacket> reply;
      while ((reply = client.ReadMessage()) && reply->logtime != "LAST") {
      }
      return reply ? reply->dest : std::string("closed");
    };
    EXPECT_EQ(found("C1"), "N");
    EXPECT_EQ(found("C2"), "Y");
  }
}

TEST_P(LoginDispatchTest, ADatabaseErrorAnswersTheFailureAndTheServerGoesOn) {
  m_server->OnMainThread([this] {
    m_sets.Connection(2).Execute("drop table UserInfo");
    m_sets.Connection(1).Execute("drop table GenericConfig");
  });
  CNetClient broken, client;
  EXPECT_EQ(LoginAnswer(broken, "u02.pw.2..002"), "N");
  Login(client, "u03.pw.1..001");
  CGenericConfigRec counter;
  counter.mainid = "SO";
  client.SendMessage(Request("R1", "GC", counter));
  std::optional<CMsgPacket> reply = client.ReadMessage();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->dest, "N");
  client.SendMessage(Request("W1", "05", Customer("C1", "001")));
  EXPECT_EQ(Codes(testnet::MessagesBeforeMark(client), "W2"), std::vector<std::string>{"05"});
}

// A logged-in client's set that is not open any more (it connects anew
// after a lost connection): its request is answered as failed, not left
// without a reply, and its logout is logged, the user's mark kept.
TEST_P(LoginDispatchTest, ARequestOfASetNotOpenAnyMoreIsAnsweredAsFailed) {
  RestartMarkingUsersOffline();
  CNetClient client;
  ASSERT_EQ(LoginAnswer(client, "u03.pw.1..001").substr(0, 1), "Y");
  testnet::MessagesBeforeMark(client);
  std::unique_ptr<CAccountSetStore> away;
  m_server->OnMainThread([&] { away = m_sets.Connection(1).ReleaseStore(); });
  CGenericConfigRec counter;
  counter.mainid = "SO";
  client.SendMessage(Request("R1", "GC", counter));
  std::optional<CMsgPacket> reply = client.ReadMessage();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->dest, "N");
  client.Close();
  ASSERT_TRUE(testnet::WaitUntil([&] { return LogoutsOf("u03") == 1; }));
  m_server->OnMainThread([&] { m_sets.Connection(1).AdoptStore(std::move(away)); });
  std::optional<CUserInfoRec> user = StoredUser("u03", "001");
  ASSERT_TRUE(user);
  EXPECT_EQ(user->active, "Y");
}

// A logged-in client's set that connects anew after its link broke: every
// request code is answered as it is on a failure, a Select among them
// empties its slot as its failed query does, so that once the set serves
// again the slot holds no rows of the earlier query; nothing is written.
// The refusals of the outage are told in two lines: the first, and their
// count once the set serves again.
TEST_P(LoginDispatchTest, ARequestForASetThatConnectsIsAnsweredAsOnAFailure) {
  CNetClient client;
  ASSERT_EQ(LoginAnswer(client, "u03.pw.1..001").substr(0, 1), "Y");
  auto link = std::make_shared<testdb::CLinkSwitch>();
  auto serves = std::make_shared<std::atomic<bool>>(true);
  CAccountSets::Connector connect;
  m_server->OnMainThread([&] {
    for (const char* code : {"C1", "C2", "C3"}) {
      CCustomerRec customer = Customer(code, "001");
      m_sets.Connection(1).Save(customer);
    }
    // Set 1 connects through tries of the test's own: each a new connection
    // to the set's database beneath the link, which the try mends, while
    // serves holds, else "cannot connect".
    std::unique_ptr<CAccountSetStore> first = m_sets.Connection(1).ReleaseStore();
    const std::string file = first->DatabaseFile();
    const std::optional<DataSourceLogin> login =
        first->SourceLogin() ? std::optional(*first->SourceLogin()) : std::nullopt;
    first.reset();
    connect = [=](const std::function<void()>&) -> CAccountSets::Connected {
      if (!*serves) throw CDbError("cannot connect");
      std::unique_ptr<CAccountSetStore> store;
      if (login) store = std::make_unique<COdbcStore>(*login);
      else store = std::make_unique<CFileStore>(file);
      link->Mend();
      return {std::make_unique<testdb::CLosingStore>(std::move(store), link), "opened"};
    };
    m_sets.ConnectAlongside(1, connect);
    ASSERT_TRUE(testdb::AwaitTryEnd(m_sets, 1));
    ASSERT_NE(m_sets.Open(1), nullptr);
  });
  // The code and dest of each reply that reaches the client before the
  // mark, the change messages skipped.
  auto replies = [&] {
    std::vector<std::string> seen;
    for (const CMsgPacket& message : testnet::MessagesBeforeMark(client)) {
      if (message.msgcode != "TS") seen.push_back(message.msgcode + " " + message.dest);
    }
    return seen;
  };
  auto query = [](const char* msgcode, const char* src, const char* key1, const char* key2, const char* content1) {
    return testnet::QueryRequest(msgcode, src, key1, key2, content1);
  };
  const CMsgPacket selectIntoSeven = query("S1", "Select", "Customer", "SELECT * FROM Customer", "7");
  const CMsgPacket countOfSeven = query("S1", "Count", "", "", "7");
  client.SendMessage(selectIntoSeven);
  client.SendMessage(countOfSeven);
  ASSERT_EQ(replies(), std::vector<std::string>{"S2 3"});

  // A read meets the broken link: a database error, answered as failed.
  link->FailNextStatement();
  CMsgPacket read = Request("R1", "05", Customer("C1", "001"));
  client.SendMessage(read);
  EXPECT_EQ(replies(), std::vector<std::string>{"R2 N"});
  // The set connects anew through the test's tries, which fail until serves
  // holds again.
  *serves = false;
  m_server->OnMainThread([&] {
    m_sets.Status(1);
    ASSERT_TRUE(testdb::AwaitTryEnd(m_sets, 1));
    m_sets.ConnectAlongside(1, connect);
    ASSERT_TRUE(testdb::AwaitTryEnd(m_sets, 1));
  });
  // The cut link's session on a database server ends as the server's side
  // of a broken link does: the lost connection holds nothing there.
  if (m_bPostgres) {
    OdbcTestEnv::Get().RunAsAdmin("SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity WHERE datname = '" +
                                  OdbcTestEnv::Get().PgDatabase() + "'");
  }

  CGenericConfigRec counter;
  counter.mainid = "SO";
  CMsgPacket readS = Request("R1", "05", Customer("C1", "001"));
  readS.src = "ReadS";
  CUserInfoRec user;
  user.userid = "u03";
  user.CompCode = "001";
  user.username = "renamed";
  const struct {
    const char* name;
    CMsgPacket request;
    std::vector<std::string> replies;
  } cases[] = {
      {"counter", Request("R1", "GC", counter), {"R2 N"}},
      {"read", Request("R1", "05", Customer("C1", "001")), {"R2 N"}},
      {"read by the second key", readS, {"R2 N"}},
      {"write", Request("W1", "05", Customer("C9", "001")), {"W2 N"}},
      {"delete", Request("D3", "05", Customer("C1", "001")), {"D4 N"}},
      {"client delete", query("D1", "Delete", "", "DELETE FROM Customer", ""), {"D2 N"}},
      {"client statement", query("E1", "ExecuteSQL", "", "UPDATE Customer SET CusName = 'x'", ""), {"E2 N"}},
      {"select", selectIntoSeven, {}},
      {"count", countOfSeven, {"S2 N"}},
      {"first", query("S1", "First", "", "", "7"), {"S2 N"}},
      {"batch", query("S1", "SetMsgNum", "", "", "7,1,1"), {}},
      {"instant message", Request("W1", "IM", Instant("001", "", "")), {"W2 N"}},
      {"user update", Request("RRU", "UR", user), {}},
  };
  testing::internal::CaptureStderr();
  m_server->OnMainThread([&] { ASSERT_EQ(m_sets.Status(1).state, SetState::kConnecting); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CMsgPacket request = c.request;
    client.SendMessage(request);
    EXPECT_EQ(replies(), c.replies);
  }

  // The set serves again once a try after its pause succeeds.
  *serves = true;
  m_server->OnMainThread([&] {
    m_sets.Status(1, CAccountSets::Clock::now() + std::chrono::hours(1));
    ASSERT_TRUE(testdb::AwaitTryEnd(m_sets, 1));
    ASSERT_NE(m_sets.Open(1), nullptr);
  });
  client.SendMessage(countOfSeven);
  EXPECT_EQ(replies(), std::vector<std::string>{"S2 0"}) << "no rows of the earlier query";
  std::istringstream told(testing::internal::GetCapturedStderr());
  std::vector<std::string> refusals;
  for (std::string line; std::getline(told, line);) {
    if (line.find("套账1未打开") != std::string::npos) refusals.push_back(line);
  }
  // The mark after each case is refused too: twice the cases in all.
  const std::string counted = std::to_string(2 * std::size(cases) - 1) + " more requests answered as failed";
  ASSERT_EQ(refusals.size(), 2u) << told.str();
  EXPECT_NE(refusals[0].find("the set's next ones counted: 套账1未打开: cannot connect"), std::string::npos);
  EXPECT_NE(refusals[1].find(counted + " before the set served again"), std::string::npos) << refusals[1];
  m_server->OnMainThread([&] {
    CCustomerRec written = Customer("C9", "001");
    EXPECT_EQ(m_sets.Connection(1).FindByKey(written), 0);
    CCustomerRec kept = Customer("C1", "001");
    ASSERT_EQ(m_sets.Connection(1).FindByKey(kept), 1);
    EXPECT_EQ(kept.CusName, "name");
    std::optional<CUserInfoRec> stored(std::in_place);
    stored->userid = "u03";
    stored->CompCode = "001";
    ASSERT_EQ(m_sets.Connection(1).FindUserInfoByKey(*stored), 1);
    EXPECT_NE(stored->username, "renamed");
  });
}

// A pass whose commit fails on set 1 answers what it read there and the
// logins it took there as failed, since the rollback removed what they saw
// and recorded; the same pass's read of set 2 stands.
TEST_P(LoginDispatchTest, AFailedCommitAnswersTheReadsAndLoginsOfItsPassAsFailed) {
  CNetClient writer, otherSet, newcomer;
  ASSERT_EQ(LoginAnswer(writer, "u03.pw.1..001").substr(0, 1), "Y");
  ASSERT_EQ(LoginAnswer(otherSet, "u03.pw.2..001").substr(0, 1), "Y");
  ASSERT_TRUE(newcomer.Connect(m_server->Port()));
  m_server->OnMainThread([this] {
    for (int set : {1, 2}) {
      CCustomerRec stored = Customer("C0", "001");
      m_sets.Connection(set).Save(stored);
    }
    DoomCommitsOfDoomedCustomers();
  });
  testnet::MessagesBeforeMark(writer);
  testnet::MessagesBeforeMark(otherSet);
  CCustomerRec doomed = Customer("C1", "001");
  doomed.CusName = "doom";
  auto numbered = [](CMsgPacket request, const char* logtime) {
    request.logtime = logtime;
    return request;
  };
  ASSERT_TRUE(m_server->ServeInOnePass(
      [&] {
        writer.SendMessage(numbered(Request("W1", "05", doomed), "1"));
        writer.SendMessage(numbered(Request("R1", "05", doomed), "2"));
        writer.SendMessage(numbered(Request("R1", "05", Customer("C0", "001")), "LAST"));
        otherSet.SendMessage(numbered(Request("R1", "05", Customer("C0", "001")), "LAST"));
        newcomer.SendMessage(LoginRequest("u02.pw.1..002"));
      },
      5));
  auto answers = [](CNetClient& client) {
    std::vector<std::string> seen;
    while (std::optional<CMsgPacket> message = client.ReadMessage()) {
      seen.push_back(message->msgcode + " " + message->dest + " " + message->logtime);
      if (message->logtime == "LAST") break;
    }
    return seen;
  };
  EXPECT_EQ(answers(writer), (std::vector<std::string>{"W2 N 1", "R2 N 2", "R2 N LAST"}));
  EXPECT_EQ(answers(otherSet), std::vector<std::string>{"R2 Y LAST"});
  // The login is refused as one that met a database error: no push, no
  // "END", no log line, and its logon is not recorded.
  std::vector<CMsgPacket> refused = LoginMessages(newcomer);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(AdminText(refused[0]), "N");
  EXPECT_EQ(LoginLog().size(), 2u);
  std::optional<CUserInfoRec> user = StoredUser("u02", "002");
  ASSERT_TRUE(user);
  EXPECT_EQ(user->logontime, "20261201-10:00:00");
  m_server->OnMainThread([this] {
    CCustomerRec stored = Customer("C1", "001");
    EXPECT_FALSE(m_sets.Connection(1).FindByKey(stored));
  });
  // The connection is not logged in (a file is not sent, a read is dropped
  // unanswered) and may log in again.
  std::filesystem::create_directories(OdbcTestEnv::Get().Dir() + "/file");
  std::ofstream(OdbcTestEnv::Get().Dir() + "/file/there.txt") << "x";
  ASSERT_TRUE(newcomer.SendFrame('K', "there.txt"));
  std::optional<testnet::Frame> download = newcomer.ReadFrame();
  ASSERT_TRUE(download);
  EXPECT_EQ(testnet::FrameBytes(download->type, download->body), "++L00001N");
  newcomer.SendMessage(numbered(Request("R1", "05", Customer("C0", "001")), "DROPPED"));
  std::vector<CMsgPacket> again = Login(newcomer, "u02.pw.1..002");
  ASSERT_FALSE(again.empty());
  EXPECT_EQ(AdminText(again.front()), Answer("u02", "002", "D2"));
  EXPECT_EQ(AdminText(again.back()), "END");
  EXPECT_EQ(LoginLog().size(), 3u);
}

// A table whose push meets a database error ends only that table's push:
// the client gets the other tables, its "END", and its logon is recorded.
TEST_P(LoginDispatchTest, APushThatMeetsADatabaseErrorStillEndsWithTheOtherTables) {
  struct Case {
    const char* dropped;  // and stays so for the cases after it
    std::vector<std::string> pushed;
  };
  const Case cases[] = {
      {"OAEvents", {"12J", "UR", "UR", "UR", "UR"}},
      {"Customer", {"12J", "UR", "UR", "UR", "UR"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dropped);
    m_server->OnMainThread([&] {
      CAccountSetDb& set = m_sets.Connection(1);
      set.Execute("update UserInfo set active = 'N'");
      set.Execute(std::string("drop table ") + c.dropped);
    });
    CNetClient client;
    const std::vector<CMsgPacket> seen = Login(client, "u03.pw.1..001");
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(AdminText(seen.front()), Answer("u03", "001", "D1"));
    EXPECT_EQ(AdminText(seen.back()), "END");
    EXPECT_EQ(Codes(seen, "TS"), c.pushed);
    EXPECT_EQ(StoredUser("u03", "001")->active, "Y") << "the logon is recorded";
    // The log names the table that the push left, and tells no failed login.
    std::lock_guard guard(m_logLock);
    const std::string left = std::string("推送跳过表 ") + c.dropped + " (数据库错误)  -- 127.0.0.1";
    EXPECT_TRUE(std::any_of(m_logFile.begin(), m_logFile.end(),
                            [&](const std::string& entry) { return entry.ends_with(left); }));
    EXPECT_EQ(std::count_if(m_logFile.begin(), m_logFile.end(),
                            [](const std::string& entry) { return entry.find("登录请求失败") != std::string::npos; }),
              0);
  }
}

// A login without a user id (a row stored with an empty one) is answered
// and ends with "END" alone: nothing is pushed. Its unnamed connection
// carries the empty user id as its name, so the login's kick ends it then.
TEST_P(LoginDispatchTest, ALoginWithoutAUserIdPushesNothing) {
  m_server->OnMainThread([this] { SeedUser(1, {"", "001", "D1", "一级", "正常"}); });
  CNetClient client;
  const std::vector<CMsgPacket> seen = Login(client, ".pw.1..001");
  ASSERT_EQ(seen.size(), 2u) << AdminText(seen[0]);
  // A data source stores the empty user id as a blank.
  const std::string userId = GetParam() == Backend::SqliteFile ? "" : " ";
  EXPECT_TRUE(AdminText(seen[0]).starts_with("Y:一级:" + userId + ":001:D1:")) << AdminText(seen[0]);
  EXPECT_EQ(AdminText(seen[1]), "END");
  EXPECT_TRUE(client.WaitForClose());
}

// The kick of a login without a user id, run at its pass's commit, ends only
// the connections that no login with a user id has named: its own stays
// open and serves when such a login named it before, or after it in the
// same pass.
TEST_P(LoginDispatchTest, ALoginWithoutAUserIdKeepsAConnectionThatALoginWithOneNamed) {
  m_server->OnMainThread([this] { SeedUser(1, {"", "001", "D1", "一级", "正常"}); });
  auto read = Request("R1", "05", Customer("C0", "001"));
  read.logtime = "LAST";
  const char* const kUnnamed = ".pw.1..001";
  const char* const kNamed = "u03.pw.1..001";
  for (const bool namedBefore : {true, false}) {
    SCOPED_TRACE(namedBefore ? "named in an earlier pass" : "named later in the same pass");
    CNetClient client;
    ASSERT_TRUE(client.Connect(m_server->Port()));
    if (namedBefore) {
      ASSERT_EQ(AdminText(Login(client, kNamed).back()), "END");
      ASSERT_EQ(AdminText(Login(client, kUnnamed).back()), "END");
      ASSERT_TRUE(client.SendMessage(read));
    } else {
      ASSERT_TRUE(m_server->ServeInOnePass(
          [&] {
            client.SendMessage(LoginRequest(kUnnamed, kVersion));
            client.SendMessage(LoginRequest(kNamed, kVersion));
            client.SendMessage(read);
          },
          3));
    }
    std::optional<CMsgPacket> answer;
    while ((answer = client.ReadMessage()) && answer->logtime != "LAST") {
    }
    ASSERT_TRUE(answer) << "the connection was closed";
    EXPECT_EQ(answer->msgcode, "R2");
  }
}

// Two refused logins have used up all but one message of a window of three:
// the answer and "END" of the login without a user id still come before its
// own kick closes the connection, without an "AnswerReturn".
TEST_P(LoginDispatchTest, ALoginWithoutAUserIdEndsWithEndEvenWhenItsWindowIsFull) {
  RestartWithPushHeldByTheWindow();
  m_server->OnMainThread([this] { SeedUser(1, {"", "001", "D1", "一级", "正常"}); });
  CNetClient client;
  ASSERT_EQ(LoginAnswer(client, "u03.wrong.1..001"), "N");
  ASSERT_EQ(LoginAnswer(client, "u03.wrong.1..001"), "N");
  client.SendMessage(LoginRequest(".pw.1..001", kVersion));
  std::vector<std::string> seen;
  while (std::optional<CMsgPacket> message = client.ReadMessage()) {
    if (IsLoginReply(*message)) seen.push_back(AdminText(*message).substr(0, 2));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Y:", "EN"})) << "RequestReturns seen: " << client.m_nRequestReturns;
}

// Two logins without a user id that reach the server in one pass, beside a
// colleague's read: each is answered and ends with "END" before its
// connection closes, whichever kick of the empty user id (its own or the
// other's) ends it and however the threads run; many times over, so that a
// kick that overtakes the answers shows.
TEST_P(LoginDispatchTest, LoginsWithoutAUserIdAreAnsweredAndEndedBeforeTheirConnectionsClose) {
  m_server->OnMainThread([this] { SeedUser(1, {"", "001", "D1", "一级", "正常"}); });
  CNetClient colleague;
  ASSERT_EQ(LoginAnswer(colleague, "u03.pw.1..001").substr(0, 1), "Y");
  auto read = Request("R1", "05", Customer("C0", "001"));
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE(round);
    CNetClient first, second;
    ASSERT_TRUE(first.Connect(m_server->Port()));
    ASSERT_TRUE(second.Connect(m_server->Port()));
    ASSERT_TRUE(m_server->ServeInOnePass(
        [&] {
          first.SendMessage(LoginRequest(".pw.1..001", kVersion));
          second.SendMessage(LoginRequest(".pw.1..001", kVersion));
          colleague.SendMessage(read);
        },
        3));
    for (CNetClient* client : {&first, &second}) {
      // The other's logon may reach it as a change message after its "END".
      std::vector<std::string> seen;
      while (std::optional<CMsgPacket> message = client->ReadMessage()) {
        if (IsLoginReply(*message)) seen.push_back(AdminText(*message).substr(0, 2));
      }
      EXPECT_EQ(seen, (std::vector<std::string>{"Y:", "EN"}));
      EXPECT_TRUE(client->WaitForClose());
    }
    std::optional<CMsgPacket> answer;
    while ((answer = colleague.ReadMessage()) && answer->msgcode == "TS") {
    }
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->msgcode, "R2");
  }
}

// Two logins of two users that reach the server together, on one
// connection, are answered each with its answer, its push and its "END" in
// turn, and a read sent behind them is answered after the second "END".
TEST_P(LoginDispatchTest, TwoLoginsInOneBatchEachSendItsPushAndEndInTurn) {
  CNetClient client;
  ASSERT_TRUE(client.Connect(m_server->Port()));
  auto read = Request("R1", "05", Customer("C0", "001"));
  read.logtime = "LAST";
  ASSERT_TRUE(m_server->ServeInOnePass(
      [&] {
        client.SendMessage(LoginRequest("u03.pw.1..001", kVersion));
        client.SendMessage(LoginRequest("u02.pw.1..002", kVersion));
        client.SendMessage(read);
      },
      3));
  std::vector<std::string> seen;
  while (std::optional<CMsgPacket> message = client.ReadMessage()) {
    if (IsLoginReply(*message)) seen.push_back(AdminText(*message).substr(0, 7));
    else if (message->msgcode == "TS") seen.push_back("TS " + message->sendto);
    else seen.push_back(message->msgcode + " " + message->logtime);
    if (message->logtime == "LAST") break;
  }
  const std::vector<std::string> push = {"TS u03", "TS u03", "TS u03", "TS u03", "TS u03", "TS u03"};
  std::vector<std::string> expected{"Y:二级:"};
  expected.insert(expected.end(), push.begin(), push.end());
  expected.push_back("END");
  expected.push_back("Y:二级:");
  // The settings row and the four users; no office event is addressed to u02.
  expected.insert(expected.end(), push.size() - 1, "TS u02");
  expected.push_back("END");
  expected.push_back("R2 LAST");
  EXPECT_EQ(seen, expected);
}

// A part of a push read in a pass whose commit fails on its set may hold
// what the rollback removed (here a colleague's customer that the commit
// refuses): it is not sent, and the push reads it again after the rollback.
TEST_P(LoginDispatchTest, APushPartReadInAPassWhoseCommitFailsIsReadAgain) {
  RestartWithPushHeldByTheWindow();
  CNetClient writer, pushed;
  ASSERT_EQ(LoginAnswer(writer, "u03.pw.1..001").substr(0, 1), "Y");
  m_server->OnMainThread([this] {
    // Accounts enough for the push's first part to end among them.
    m_sets.Connection(1).Execute(CBoundSql{
        "INSERT INTO Account (AccountCode, CompCode, AccountName, updatetime) WITH RECURSIVE n(i) AS (SELECT 1 "
        "UNION ALL SELECT i + 1 FROM n WHERE i < 3000) SELECT 'A' || i, '001', 'account ' || i, "
        "'20260101-08:00:00' FROM n",
        {}});
    DoomCommitsOfDoomedCustomers();
  });
  ASSERT_TRUE(pushed.Connect(m_server->Port()));
  pushed.SendMessage(LoginRequest("u02.pw.1..002", kVersion));
  std::vector<CMsgPacket> seen;
  auto ended = [&] { return !seen.empty() && IsLoginReply(seen.back()) && AdminText(seen.back()) == "END"; };
  // Reads up to the window's RequestReturn (true), or until nothing comes.
  auto readWindow = [&](int waitMs) {
    while (std::optional<CMsgPacket> message = pushed.ReadMessage(false, waitMs)) {
      if (message->msgtype.empty() && message->msgcode.empty()) return true;
      seen.push_back(*message);
      if (ended()) return false;
    }
    return false;
  };
  ASSERT_TRUE(readWindow(CNetClient::kWaitMs));
  CCustomerRec doomed = Customer("C9", "001");
  doomed.CusName = "doom";
  ASSERT_TRUE(m_server->ServeInOnePass(
      [&] {
        writer.SendMessage(Request("W1", "05", doomed));
        ASSERT_TRUE(testnet::WaitUntil([&] {
          std::size_t queued = 0;
          m_server->Threads().ForEachConnected(
              [&](CServerSocket& socket) { queued += static_cast<CServerThread&>(*socket.Owner()).QueuedRequests(); });
          return queued == 1;
        }));
        // The rest of the first part goes out while the main thread waits,
        // so that the next part is read in the pass of the doomed write.
        while (UnsentTo("u02") > 0) {
          pushed.SendAnswerReturn();
          readWindow(200);
        }
      },
      1));
  std::optional<CMsgPacket> refused = writer.ReadMessage();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->dest, "N");
  for (int windows = 0; !ended() && windows < 100000; ++windows) {
    pushed.SendAnswerReturn();
    readWindow(CNetClient::kWaitMs);
  }
  ASSERT_TRUE(ended());
  long accounts = 0, customers = 0;
  for (const CMsgPacket& message : seen) {
    accounts += message.msgtype == "88" ? 1 : 0;
    customers += message.msgtype == "05" ? 1 : 0;
  }
  EXPECT_EQ(accounts, 3000);
  EXPECT_EQ(customers, 0) << "the doomed customer was never stored";
}

// A client that sends its requests right behind its login, under a window
// of three, answering each RequestReturn as it comes, gets its answer, the
// whole push of several parts and "END", then the answers to its requests
// in their order.
TEST_P(LoginDispatchTest, AClientThatSendsAheadUnderAWindowOfThreeGetsItsPushThenItsAnswers) {
  RestartWithPushHeldByTheWindow();
  m_server->OnMainThread([this] {
    m_sets.Connection(1).Execute(CBoundSql{
        "INSERT INTO Account (AccountCode, CompCode, AccountName, updatetime) WITH RECURSIVE n(i) AS (SELECT 1 "
        "UNION ALL SELECT i + 1 FROM n WHERE i < 3000) SELECT 'A' || i, '001', 'account ' || i, "
        "'20260101-08:00:00' FROM n",
        {}});
  });
  CNetClient client;
  ASSERT_TRUE(client.Connect(m_server->Port()));
  constexpr int kReads = 200;
  client.SendMessage(LoginRequest("u03.pw.1..001", kVersion));
  for (int i = 0; i < kReads; ++i) {
    auto read = Request("R1", "05", Customer("C0", "001"));
    read.logtime = "R" + std::to_string(i);
    client.SendMessage(read);
  }
  std::vector<std::string> seen;
  long accounts = 0;
  while (std::optional<CMsgPacket> message = client.ReadMessage()) {
    if (message->msgtype == "88") {
      ++accounts;
      continue;
    }
    if (IsLoginReply(*message)) seen.push_back(AdminText(*message).substr(0, 1) == "Y" ? "Y" : AdminText(*message));
    else if (message->msgcode != "TS") seen.push_back(message->logtime);
    if (message->logtime == "R" + std::to_string(kReads - 1)) break;
  }
  std::vector<std::string> expected{"Y", "END"};
  for (int i = 0; i < kReads; ++i) expected.push_back("R" + std::to_string(i));
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(accounts, 3000);
}

// A client that turns its window off ("AD"/"EDB") and never answers a
// RequestReturn, under a window of three, gets the whole push of several
// parts and "END", then the answers to the requests that it sent behind its
// login: when it sends the switch in the login's write, when it sends it
// once the push's first RequestReturn has come, and between two logins of
// one write, which each push and end in turn.
TEST_P(LoginDispatchTest, AClientThatTurnsItsWindowOffGetsItsWholePushWithoutAnsweringTheWindow) {
  RestartWithPushHeldByTheWindow();
  constexpr int kAccounts = 8000;  // about a megabyte of push, several parts
  m_server->OnMainThread([this] {
    m_sets.Connection(1).Execute(CBoundSql{
        "INSERT INTO Account (AccountCode, CompCode, AccountName, updatetime) WITH RECURSIVE n(i) AS (SELECT 1 "
        "UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(kAccounts) + ") SELECT 'A' || i, '001', 'account ' || i, '20260101-08:00:00' FROM n",
        {}});
  });
  const CMsgPacket windowOff = testnet::Message("AD", "EDB");
  const CMsgPacket first = LoginRequest("u03.pw.1..001", kVersion), second = LoginRequest("u02.pw.1..002", kVersion);
  struct Case {
    const char* name;
    std::vector<CMsgPacket> write;  // in one write
    bool switchAtTheFirstRequestReturn;
    std::vector<std::string> expected;  // the login answers, "END"s and the read's answer
  } cases[] = {
      {"with the login", {first, windowOff}, false, {"Y", "END", "LAST"}},
      {"at the first RequestReturn", {first}, true, {"Y", "END", "LAST"}},
      {"between two logins", {first, windowOff, second}, false, {"Y", "END", "Y", "END", "LAST"}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    CNetClient client;
    ASSERT_TRUE(client.Connect(m_server->Port()));
    auto read = Request("R1", "05", Customer("C0", "001"));
    read.logtime = "LAST";
    c.write.push_back(read);
    std::string bytes;
    for (const CMsgPacket& packet : c.write)
      bytes += testnet::FrameBytes('X', testnet::EncodeBody('X', packet.ToText()));
    ASSERT_TRUE(client.SendBytes(bytes));
    std::vector<std::string> seen;
    std::vector<long> accountsOfEachLogin;
    while (std::optional<CMsgPacket> message = client.ReadMessage(false)) {
      if (message->msgtype.empty() && message->msgcode.empty()) {  // a RequestReturn, never answered
        if (c.switchAtTheFirstRequestReturn && client.m_nRequestReturns == 1) {
          ASSERT_TRUE(client.SendMessage(windowOff));
        }
        continue;
      }
      if (message->msgtype == "88") {
        ++accountsOfEachLogin.back();
        continue;
      }
      if (IsLoginReply(*message)) {
        const std::string answer = AdminText(*message);
        seen.push_back(answer.substr(0, 1) == "Y" ? "Y" : answer);
        if (seen.back() == "Y") accountsOfEachLogin.push_back(0);
      } else if (message->msgcode != "TS") {
        seen.push_back(message->logtime);
      }
      if (message->logtime == "LAST") break;
    }
    EXPECT_EQ(seen, c.expected);
    ASSERT_FALSE(accountsOfEachLogin.empty());
    EXPECT_EQ(accountsOfEachLogin.front(), kAccounts);
    if (c.switchAtTheFirstRequestReturn) {
      EXPECT_EQ(client.m_nRequestReturns, 1);
    }
  }
}

// A later login of a user ends, within seconds, the connection of that
// user whose client has stopped reading in the middle of its push: with its
// window off (sent before its login or after it) its thread waits inside a
// send, with the window on its replies wait for an "AnswerReturn". The
// later logins get their whole pushes meanwhile.
TEST_P(LoginDispatchTest, ALaterLoginEndsWithinSecondsAConnectionWhoseClientStoppedReadingDuringItsPush) {
  m_server.reset();
  m_options.messageBlock = 3;
  m_server.emplace(m_options);
  constexpr int kAccounts = 60000;  // a push of several megabytes, more than the sockets hold
  m_server->OnMainThread([this] {
    for (const char* userid : {"u04", "u05"}) SeedUser(1, {userid, "001", "D1", "二级", "正常"});
    m_sets.Connection(1).Execute(CBoundSql{
        "INSERT INTO Account (AccountCode, CompCode, AccountName, updatetime) WITH RECURSIVE n(i) AS (SELECT 1 "
        "UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(kAccounts) + ") SELECT 'A' || i, '001', 'account ' || i, '20260101-08:00:00' FROM n",
        {}});
  });
  const CMsgPacket windowOff = testnet::Message("AD", "EDB");
  struct Case {
    std::string userid;
    bool windowOffBeforeLogin, windowOffAfterLogin;
  } cases[] = {{"u03", true, false}, {"u04", false, true}, {"u05", false, false}};
  std::vector<CNetClient> stalled(std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.userid);
    CNetClient& client = stalled[i];
    ASSERT_TRUE(client.Connect(m_server->Port()));
    int small = 4096;
    ::setsockopt(client.Handle(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    if (c.windowOffBeforeLogin) {
      ASSERT_TRUE(client.SendMessage(windowOff));
    }
    ASSERT_TRUE(client.SendMessage(LoginRequest(c.userid + ".pw.1..001", kVersion)));
    std::optional<CMsgPacket> answer = client.ReadMessage(false);
    ASSERT_TRUE(answer && IsLoginReply(*answer));
    ASSERT_EQ(AdminText(*answer).substr(0, 1), "Y");
    if (c.windowOffAfterLogin) {
      ASSERT_TRUE(client.SendMessage(windowOff));
    }
    // The client reads nothing more: its push piles up unsent.
    ASSERT_TRUE(testnet::WaitUntil([&] { return UnsentTo(c.userid) >= (512u << 10); }));
  }
  // Open until the end: their own logoffs would be logged as the others' are.
  std::vector<CNetClient> later(std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.userid);
    const std::vector<CMsgPacket> seen = Login(later[i], c.userid + ".pw.1..001");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(AdminText(seen.back()), "END");
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const CMsgPacket& m) { return m.msgtype == "88"; }),
              kAccounts);
  }
  auto loggedOff = [this](const std::string& userid) {
    std::lock_guard guard(m_logLock);
    return std::any_of(m_logFile.begin(), m_logFile.end(),
                       [&](const std::string& entry) { return entry.find(userid + "    离线") != std::string::npos; });
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(testnet::WaitUntil([&] { return loggedOff(c.userid); }))
        << c.userid << ": the ended connection is still open, its user not marked off";
  }
  // Those whose thread waited in a send are reset, not left half-closed
  // behind the bytes that they did not take.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    if (cases[i].windowOffBeforeLogin || cases[i].windowOffAfterLogin) {
      EXPECT_TRUE(stalled[i].WaitForClose()) << cases[i].userid;
    }
  }
}

// A "Select" served in a pass whose commit fails on its set ends as a failed
// query does, its slots left empty: the rollback may have removed rows it
// read. The cursor operations and the batch of that pass on those slots
// answer as on empty slots; a slot filled before the pass, and a Select of
// the same pass on set 2, stand.
TEST_P(LoginDispatchTest, AFailedCommitLeavesTheSlotsOfTheSelectsOfItsPassEmpty) {
  CNetClient writer, reader, otherSet;
  ASSERT_EQ(LoginAnswer(writer, "u03.pw.1..001").substr(0, 1), "Y");
  ASSERT_EQ(LoginAnswer(reader, "u02.pw.1..002").substr(0, 1), "Y");
  ASSERT_EQ(LoginAnswer(otherSet, "u03.pw.2..001").substr(0, 1), "Y");
  m_server->OnMainThread([this] {
    for (int set : {1, 2}) {
      CCustomerRec stored = Customer("C0", "001");
      m_sets.Connection(set).Save(stored);
    }
    DoomCommitsOfDoomedCustomers();
  });
  for (CNetClient* client : {&writer, &reader, &otherSet}) testnet::MessagesBeforeMark(*client);
  auto select = [](const char* slot) {
    return testnet::QueryRequest("S1", "Select", "Customer", "SELECT * FROM Customer", slot);
  };
  auto cursor = [](const char* op, const char* number) {
    CMsgPacket request = testnet::QueryRequest("S1", op, "", "", number);
    request.logtime = op;
    return request;
  };
  // The answers, as "code dest logtime", and the messages of a batch, as
  // "type sendto recvfrom dest", each without its blank fields.
  auto answers = [](CNetClient& client, std::size_t count) {
    std::vector<std::string> seen;
    while (seen.size() < count) {
      std::optional<CMsgPacket> message = client.ReadMessage();
      if (!message) break;
      const bool answer = message->msgcode == "S2" || message->msgcode == "W2";
      std::string text;
      for (const std::string& field :
           answer ? std::vector{message->msgcode, message->dest, message->logtime}
                  : std::vector{message->msgtype, message->sendto, message->recvfrom, message->dest}) {
        if (field.find_first_not_of(' ') != std::string::npos) text += (text.empty() ? "" : " ") + field;
      }
      seen.push_back(text);
    }
    return seen;
  };
  reader.SendMessage(select("8"));
  reader.SendMessage(cursor("Count", "8"));
  ASSERT_EQ(answers(reader, 1), std::vector<std::string>{"S2 1 Count"});

  CCustomerRec doomed = Customer("C1", "001");
  doomed.CusName = "doom";
  ASSERT_TRUE(m_server->ServeInOnePass(
      [&] {
        CMsgPacket write = Request("W1", "05", doomed);
        write.logtime = "W1";
        writer.SendMessage(write);
        writer.SendMessage(select("1"));
        writer.SendMessage(cursor("Count", "1"));
        writer.SendMessage(cursor("SetMsgNum", "1,1,1"));
        reader.SendMessage(select("7"));
        reader.SendMessage(cursor("First", "7"));
        reader.SendMessage(cursor("IsEOF", "7"));
        reader.SendMessage(cursor("Count", "8"));
        otherSet.SendMessage(select("1"));
        otherSet.SendMessage(cursor("Count", "1"));
      },
      10));
  EXPECT_EQ(answers(writer, 6),
            (std::vector<std::string>{"W2 N W1", "S2 0 Count", "BS", "SB begin 0", "SB end 0 N", "BE 0 N"}));
  EXPECT_EQ(answers(reader, 3), (std::vector<std::string>{"S2 N First", "S2 Y IsEOF", "S2 1 Count"}));
  EXPECT_EQ(answers(otherSet, 1), std::vector<std::string>{"S2 1 Count"});
  // Afterwards the slots of the failed pass are empty, the others stand.
  const std::vector<std::pair<CNetClient*, const char*>> counts = {
      {&writer, "1"}, {&reader, "7"}, {&reader, "8"}, {&otherSet, "1"}};
  std::vector<std::string> after;
  for (const auto& [client, slot] : counts) {
    client->SendMessage(cursor("Count", slot));
    std::vector<std::string> seen = answers(*client, 1);
    after.push_back(seen.empty() ? "none" : seen[0]);
  }
  EXPECT_EQ(after, (std::vector<std::string>{"S2 0 Count", "S2 0 Count", "S2 1 Count", "S2 1 Count"}));
}

TEST_P(LoginDispatchTest, CountersOfSixAndNineDigits) {
  CNetClient client;
  Login(client, "u03.pw.1..001");
  auto next = [&](const char* mainid, const char* rexmit) {
    CGenericConfigRec counter;
    counter.mainid = mainid;
    counter.subid = "001";
    CMsgPacket request = Request("R1", "GC", counter, rexmit);
    request.src = "ReadS";  // a counter whatever its src
    client.SendMessage(request);
    std::optional<CMsgPacket> reply = client.ReadMessage();
    EXPECT_TRUE(reply);
    CGenericConfigRec answer;
    answer.Unpack(*reply);
    EXPECT_EQ(reply->msgtype, "GC");
    EXPECT_EQ(reply->msgcode, "R2");
    EXPECT_EQ(reply->logtime, "LT7");
    return reply->dest + ":" + answer.content;
  };
  EXPECT_EQ(next("SO", "1"), "Y:000001");
  EXPECT_EQ(next("SO", "1"), "Y:000002");
  EXPECT_EQ(next("PO", "0"), "Y:000000001");
  m_server->OnMainThread([this] {
    CGenericConfigRec full;
    full.mainid = "SO";
    full.subid = "001";
    full.content = "999999";
    m_sets.Connection(1).SaveGenericConfig(full);
    full.mainid = "PO";
    full.content = "999999999";
    m_sets.Connection(1).SaveGenericConfig(full);
  });
  EXPECT_EQ(next("SO", "1"), "Y:000000");
  EXPECT_EQ(next("SO", "1"), "Y:000001");
  EXPECT_EQ(next("PO", "0"), "Y:000000000");
  // A counter that cannot be stored hands out no number.
  EXPECT_EQ(next("A-NAME-LONGER-THAN-20-BYTES", "1").substr(0, 2), "N:");
  EXPECT_EQ(next("A-NAME-LONGER-THAN-20-BYTES", "1").substr(0, 2), "N:");
}

TEST_P(LoginDispatchTest, WriteReachesTheClientsThatTheFilterAdmits) {
  CNetClient writer, top, other, otherSet;
  Login(writer, "u03.pw.1..001");  // company 001
  Login(top, "u01.pw.1..009");     // first level: every company
  Login(other, "u02.pw.1..002");   // company 002
  Login(otherSet, "u03.pw.2..001");
  for (CNetClient* c : {&writer, &top, &other, &otherSet})
    testnet::MessagesBeforeMark(*c);  // the logon changes of the others

  writer.SendMessage(Request("W1", "05", Customer("C1", "001")));
  std::vector<CMsgPacket> writerSaw = testnet::MessagesBeforeMark(writer);
  ASSERT_EQ(writerSaw.size(), 2u);
  EXPECT_EQ(writerSaw[0].msgtype, "05");  // its own change comes before the reply
  EXPECT_EQ(writerSaw[0].msgcode, "TS");
  EXPECT_EQ(writerSaw[1].msgcode, "W2");
  EXPECT_EQ(writerSaw[1].dest, "Y");
  EXPECT_EQ(writerSaw[1].logtime, "LT7");
  EXPECT_EQ(Codes(testnet::MessagesBeforeMark(top), "TS"), std::vector<std::string>{"05"});
  EXPECT_TRUE(testnet::MessagesBeforeMark(other).empty());
  EXPECT_TRUE(testnet::MessagesBeforeMark(otherSet).empty());

  // A row of the shared company "000" reaches every user of the set unless
  // the WebFlag setting is "Y".
  writer.SendMessage(Request("W1", "05", Customer("C2", "000")));
  testnet::MessagesBeforeMark(writer);
  EXPECT_EQ(Codes(testnet::MessagesBeforeMark(other), "TS"), std::vector<std::string>{"05"});
  m_server->OnMainThread([this] { m_server->Services().Settings().webFlag.assign(1, 'Y'); });
  writer.SendMessage(Request("W1", "05", Customer("C3", "000")));
  testnet::MessagesBeforeMark(writer);
  EXPECT_TRUE(testnet::MessagesBeforeMark(other).empty());
  EXPECT_EQ(Codes(testnet::MessagesBeforeMark(top), "TS"), (std::vector<std::string>{"05", "05"}));

  // An office notice goes by its addressing alone.
  COAEventsRec notice;
  notice.EveryCode = "N1";
  notice.ReceiverDepCode = "D2";
  writer.SendMessage(Request("W1", "148", notice));
  std::vector<CMsgPacket> writerAnswer = testnet::MessagesBeforeMark(writer);
  ASSERT_EQ(writerAnswer.size(), 1u);
  EXPECT_EQ(writerAnswer[0].msgcode, "W2");
  EXPECT_EQ(Codes(testnet::MessagesBeforeMark(other), "TS"),
            std::vector<std::string>{"148"});  // addressed by department
  EXPECT_TRUE(testnet::MessagesBeforeMark(top).empty());
}

TEST_P(LoginDispatchTest, DeleteAndReadReplies) {
  CNetClient client;
  Login(client, "u03.pw.1..001");
  client.SendMessage(Request("W1", "05", Customer("C1", "001")));
  testnet::MessagesBeforeMark(client);

  CMsgPacket read = Request("R1", "05", Customer("C1", "001"));
  client.SendMessage(read);
  std::optional<CMsgPacket> found = client.ReadMessage();
  ASSERT_TRUE(found);
  EXPECT_EQ(found->msgtype, "WT2");
  EXPECT_EQ(found->dest, "Y");

  client.SendMessage(Request("D3", "05", Customer("C1", "001")));
  std::optional<CMsgPacket> deleted = client.ReadMessage();
  ASSERT_TRUE(deleted);
  EXPECT_EQ(deleted->msgcode, "D4");
  EXPECT_EQ(deleted->msgtype, "05");
  EXPECT_EQ(deleted->dest, "Y");
  EXPECT_EQ(deleted->logtime, "LT7");

  client.SendMessage(read);
  std::optional<CMsgPacket> missing = client.ReadMessage();
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->dest, "N");

  // An unknown table code: read answered by a header with only the logtime,
  // write and delete answered "N".
  client.SendMessage(Request("R1", "05x", Customer("C1", "001")));
  std::optional<CMsgPacket> unknown = client.ReadMessage();
  ASSERT_TRUE(unknown);
  CMsgPacket bare;
  bare.logtime = "LT7";
  bare.size = kScrambledFrame;
  EXPECT_EQ(unknown->ToText(), bare.ToText());
  for (const char* code : {"W1", "D3"}) {
    client.SendMessage(Request(code, "05x", Customer("C1", "001")));
    std::optional<CMsgPacket> refused = client.ReadMessage();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->dest, "N");
  }
}

// A key whose bytes are no valid GBK (a lead byte before a quote, a lead byte
// at the end) reads, deletes and rewrites its own row and no other.
TEST_P(LoginDispatchTest, KeysWithInvalidGbkReachOnlyTheirOwnRow) {
  CNetClient client;
  Login(client, "u03.pw.1..001");
  auto answer = [&](const char* code, const CCustomerRec& customer) {
    client.SendMessage(Request(code, "05", customer));
    std::optional<CMsgPacket> reply = client.ReadMessage();
    while (reply && reply->msgcode == "TS") reply = client.ReadMessage();  // its own change comes first
    return reply ? reply->dest : std::string("none");
  };
  auto nameOf = [&](const CCustomerRec& customer) {
    client.SendMessage(Request("R1", "05", customer));
    std::optional<CMsgPacket> reply = client.ReadMessage();
    if (!reply || reply->dest != "Y") return std::string("(missing)");
    CCustomerRec found;
    found.Unpack(*reply);
    return found.CusCode + "|" + found.CompCode + "|" + found.CusName;
  };
  ASSERT_EQ(answer("W1", Customer("C1", "001")), "Y");
  ASSERT_EQ(answer("W1", Customer("C2", "001")), "Y");

  const CCustomerRec hostile = Customer("\xD5'", "\xD5' OR 1=1 --");
  EXPECT_EQ(nameOf(hostile), "(missing)");
  EXPECT_EQ(answer("D3", hostile), "Y");  // a delete of nothing is done
  EXPECT_EQ(nameOf(Customer("C1", "001")), "C1|001|name");
  EXPECT_EQ(nameOf(Customer("C2", "001")), "C2|001|name");

  for (const char* code : {"\xD5'", "AB\xD5", "\xD5"}) {
    CCustomerRec row = Customer(code, "001");
    ASSERT_EQ(answer("W1", row), "Y") << code;
    EXPECT_EQ(nameOf(row), std::string(code) + "|001|name") << code;  // no column shifted
    row.CusName = "renamed";
    ASSERT_EQ(answer("W1", row), "Y") << code;
    EXPECT_EQ(nameOf(row), std::string(code) + "|001|renamed") << code;
    EXPECT_EQ(answer("D3", row), "Y") << code;
    EXPECT_EQ(nameOf(row), "(missing)") << code;
  }
  EXPECT_EQ(nameOf(Customer("C1", "001")), "C1|001|name");
}

// Two characters that differ only in a trail byte that is a letter stay two
// keys, while a code in small letters still finds its row on a file.
TEST_P(LoginDispatchTest, CharactersThatDifferInATrailLetterAreTwoKeys) {
  CNetClient client;
  Login(client, "u03.pw.1..001");
  CCustomerRec first = Customer("\xD5\x41", "001"), second = Customer("\xD5\x61", "001");
  first.CusName = "first";
  second.CusName = "second";
  for (const CCustomerRec* row : {&first, &second}) {
    client.SendMessage(Request("W1", "05", *row));
    testnet::MessagesBeforeMark(client);
  }
  for (const CCustomerRec* row : {&first, &second}) {
    client.SendMessage(Request("R1", "05", Customer(row->CusCode.c_str(), "001")));
    std::optional<CMsgPacket> reply = client.ReadMessage();
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->dest, "Y");
    CCustomerRec found;
    found.Unpack(*reply);
    EXPECT_EQ(found.CusName, row->CusName);
  }
  if (GetParam() != Backend::SqliteFile) return;
  client.SendMessage(Request("W1", "05", Customer("AbC", "001")));
  testnet::MessagesBeforeMark(client);
  client.SendMessage(Request("R1", "05", Customer("aBc", "001")));
  std::optional<CMsgPacket> reply = client.ReadMessage();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->dest, "Y");
}

TEST_P(LoginDispatchTest, InstantMessagesByCompanyDepartmentAndUser) {
  CNetClient sender, a, b, c;
  Login(sender, "u03.pw.1..001");  // 001 / D1
  Login(a, "u02.pw.1..002");       // 002 / D2
  Login(b, "u02.pw.2..002");       // the same user in set 2
  Login(c, "u01.pw.1..009");       // 009 / D9
  for (CNetClient* client : {&sender, &a, &b, &c}) testnet::MessagesBeforeMark(*client);

  struct Case {
    CInstantMessageRec message;
    const char* dest;
    std::vector<CNetClient*> receivers;
  } cases[] = {
      {Instant("002", "D9", "u01"), "Y", {&a, &b}},  // the company decides alone
      {Instant("", "D9", "u02"), "Y", {&c}},         // then the department
      {Instant("1", " ", "u02"), "Y", {&a, &b}},     // one-byte fields count as empty
      {Instant("", "", ""), "N", {}},
      {Instant("", "", "u99"), "N", {}},  // offline: not kept
  };
  for (Case& k : cases) {
    sender.SendMessage(Request("W1", "IM", k.message));
    std::vector<CMsgPacket> answer = testnet::MessagesBeforeMark(sender);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].msgcode, "W2");
    EXPECT_EQ(answer[0].msgtype, "IM");
    EXPECT_EQ(answer[0].dest, k.dest);
    for (CNetClient* client : {&a, &b, &c}) {
      bool addressed = std::find(k.receivers.begin(), k.receivers.end(), client) != k.receivers.end();
      std::vector<CMsgPacket> got = testnet::MessagesBeforeMark(*client);
      ASSERT_EQ(got.size(), addressed ? 1u : 0u);
      if (!addressed) continue;
      EXPECT_EQ(got[0].msgtype, "IM");
      EXPECT_EQ(got[0].msgcode, "TS");
      CInstantMessageRec received;
      received.Unpack(got[0]);
      EXPECT_EQ(received.Content, "hello");
    }
  }
  // Nothing is stored.
  m_server->OnMainThread([this] {
    CInstantMessageRec stored;
    stored.IDKey = "1";
    EXPECT_FALSE(m_sets.Connection(1).FindByKey(stored));
  });
}

TEST_P(LoginDispatchTest, UserUpdateSavesWithoutReply) {
  CNetClient client;
  Login(client, "u03.pw.1..001");
  CUserInfoRec user;
  user.userid = "u05";
  user.CompCode = "001";
  user.status = "正常";
  client.SendMessage(Request("RRU", "UR", user));
  std::vector<CMsgPacket> seen = testnet::MessagesBeforeMark(client);
  ASSERT_EQ(seen.size(), 1u);  // its own change (a user of its company), no reply
  EXPECT_EQ(seen[0].msgcode, "TS");
  m_server->OnMainThread([this] {
    CUserInfoRec saved;
    saved.userid = "u05";
    saved.CompCode = "001";
    EXPECT_TRUE(m_sets.Connection(1).FindUserInfoByKey(saved));
  });
}

INSTANTIATE_TEST_SUITE_P(Backends, LoginDispatchTest,
                         testing::Values(Backend::SqliteFile, Backend::SqliteOdbc, Backend::Postgres),
                         row_test::BackendName);

TEST(LoginTexts, VersionTest) {
  for (const char* accepted : {"1.03", "1.1", "1.10", "2"}) EXPECT_FALSE(IsOlderClientVersion(accepted)) << accepted;
  for (const char* refused : {"1.029", "1.0", "", " 1.05", "1.02"})
    EXPECT_TRUE(IsOlderClientVersion(refused)) << refused;
}

TEST(LoginTexts, LogLineReplacesControlBytes) {
  EXPECT_EQ(LoginLogLine("u\r\n1", 2, "1.0\x1b", "10.0.0.1"), "   u  1  2   1.0   登录  -- 10.0.0.1");
}

TEST(LoginTexts, PushLimits) {
  EXPECT_EQ(SinceText(""), "0");
  EXPECT_EQ(SinceText("2026121"), "0");
  EXPECT_EQ(SinceText("20261201"), "20261201-00:00:00");
  EXPECT_EQ(SinceText("20261201-13:14:15"), "20261201-00:00:00");
  EXPECT_EQ(TablePushCondition("0").text, "");
  EXPECT_TRUE(TablePushCondition("0").values.empty());
  const CBoundSql limited = TablePushCondition("2026'12-00:00:00");
  EXPECT_EQ(limited.text, "updatetime > ?");
  ASSERT_EQ(limited.values.size(), 1u);
  EXPECT_EQ(limited.values[0].text, "2026'12-00:00:00");
}

TEST(LoginTexts, Counters) {
  EXPECT_EQ(CounterText(1, false), "000001");
  EXPECT_EQ(CounterText(1000000, false), "000000");
  EXPECT_EQ(CounterText(1000000000, true), "000000000");
  EXPECT_EQ(CounterText(int64_t{2147483647} + 1, true), "147483648");
  EXPECT_EQ(CounterText(-5, false), "-00005");
}

}  // namespace
