#pragma once
// A server with the program's business rules on an account set of each
// backend (row_test::AccountSetFixture), its table cache on a template file of
// its own, and the seeded user "u03" logged in to set 1 over a client
// connection: for tests that write as a client and look at the rows that the
// rules leave.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "business/TableRules.h"
#include "db/RowTestUtil.h"
#include "db/TableCache.h"
#include "records/system/CReport2Rec.h"
#include "support/LoginRows.h"
#include "support/NetClient.h"
#include "support/TestPackets.h"
#include "support/TestServer.h"

namespace testnet {

// The set number that the seeded logins name.
inline constexpr int32_t kLoginSet = 1;

using test_packets::Request;

// A command that a client runs by writing a Report2 row: text1 the command
// word, text2 to text5 its arguments.
struct CCommandTexts {
  std::string text1{}, text2{}, text3{}, text4{}, text5{};
};

class RulesServerFixture : public row_test::AccountSetFixture {
 protected:
  // templateFile: the table cache's file in the test directory.
  explicit RulesServerFixture(std::string templateFile) : m_templateFile(std::move(templateFile)) {}

  void SetUp() override {
    AccountSetFixture::SetUp();
    if (IsSkipped()) return;
    const std::string templatePath = OdbcTestEnv::Get().Dir() + "/" + m_templateFile;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(templatePath + suffix);
    m_cache.Open(templatePath);
    // The clients log in to set 1: their change messages must name the same set.
    m_db.m_nSetNumber = kLoginSet;
    SeedLoginRows(m_db);
    TestServerOptions options;
    options.accountSets = [this](int32_t) { return &m_db; };
    options.changeNotices = &m_db.ChangeNotices();
    options.serviceSettings.dataCount = 1;
    options.maxUnsentBytesForOthers = m_maxUnsentBytesForOthers;
    m_server.emplace(std::move(options));
    m_server->OnMainThread([this] {
      InstallBusinessRules(m_server->Services().Rules(), m_cache, [this](int32_t set) -> CAccountSetDb* {
        if (set == kLoginSet) return &m_db;
        if (m_findOther) return m_findOther(set);
        return m_pOtherSet != nullptr && m_pOtherSet->m_nSetNumber == set ? m_pOtherSet : nullptr;
      });
    });
    ASSERT_TRUE(m_client.Connect(m_server->Port()));
    ASSERT_TRUE(LogInAsSeeded(m_client));
  }

  void TearDown() override {
    m_colleague.Close();
    m_client.Close();
    m_server.reset();
    AccountSetFixture::TearDown();
  }

 public:
  // The answer to one request, the change messages before it skipped.
  CMsgPacket Answer(const CMsgPacket& request) {
    m_client.SendMessage(request);
    while (std::optional<CMsgPacket> message = m_client.ReadMessage()) {
      if (message->msgcode != "TS") return *message;
    }
    ADD_FAILURE() << "no answer to " << request.msgcode << "/" << request.msgtype;
    return {};
  }

  // The reply's dest to a write of the record.
  template <class Rec>
  std::string Write(const Rec& record, const char* rexmit = "1") {
    return Answer(Request("W1", record, rexmit)).dest;
  }

  // The reply to a Report2 write carrying the command, under a new idkey or
  // the one given.
  CMsgPacket Command(const CCommandTexts& texts, const char* rexmit = "1", const std::string& idkey = "") {
    CReport2Rec row;
    row.idkey = idkey.empty() ? "cmd" + std::to_string(++m_nCommands) : idkey;
    row.text1 = texts.text1;
    row.text2 = texts.text2;
    row.text3 = texts.text3;
    row.text4 = texts.text4;
    row.text5 = texts.text5;
    m_lastCommandKey = row.idkey;
    return Answer(Request("W1", row, rexmit));
  }

  // Whether the Report2 row of the last command was stored.
  bool LastCommandRowStored() {
    CReport2Rec row;
    row.idkey = m_lastCommandKey;
    return Stored(row).has_value();
  }

  // The stored row of the record's key, or nullopt.
  template <class Rec>
  std::optional<Rec> Stored(Rec key) {
    bool found = false;
    m_server->OnMainThread([&] { found = m_db.FindByKey(key) != 0; });
    if (!found) return std::nullopt;
    return key;
  }

  // The stored row of the record's key, or the key itself with zero figures.
  template <class Rec>
  Rec StoredOrNew(const Rec& key) {
    return Stored(key).value_or(key);
  }

  // Saves a row straight into the set, as earlier work would have left it.
  template <class Rec>
  void Seed(Rec row) {
    m_server->OnMainThread([&] { ASSERT_EQ(m_db.Save(row), 1) << Rec::Layout().Table().name; });
  }

  long Rows(const char* table) {
    long count = 0;
    m_server->OnMainThread([&] { count = CountRows(table); });
    return count;
  }

  // Seeds the user (password "pw") of company "001" and the department given
  // and logs m_colleague in as that user to set 1.
  void LogInColleague(const std::string& userid, const std::string& depCode = "") {
    Seed(LoginUser(userid, depCode));
    ASSERT_TRUE(m_colleague.Connect(m_server->Port()));
    ASSERT_TRUE(LogInAsSeeded(m_colleague, userid + ".pw.1..001"));
  }

 protected:
  std::string m_templateFile;
  // The server's bound on what a connection holds unsent when others'
  // messages come; a test may set a smaller one before SetUp.
  std::size_t m_maxUnsentBytesForOthers = kMaxUnsentBytesForOthers;
  CChangeNotices m_cacheNotices;
  CTableCache m_cache{m_cacheNotices};
  std::optional<CTestServer> m_server;
  CNetClient m_client;
  // A second user's client of the same company, once LogInColleague ran.
  CNetClient m_colleague;
  int m_nCommands = 0;
  std::string m_lastCommandKey;
  // A second open set that a test adds under its own number (main thread).
  CAccountSetDb* m_pOtherSet = nullptr;
  // Where set, the finder of the sets besides set 1 (main thread): a
  // registry's (NamedSetFinder), say.
  AccountSetFinder m_findOther;
};

}  // namespace testnet
