#pragma once
// A server with the business rules installed over one account set (a
// database file or an ODBC source, per test parameter) and one client logged
// in to it: the posting tests write vouchers as a client does and read the
// figures back from the set.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "business/TableRules.h"
#include "db/RowTestUtil.h"
#include "db/TableCache.h"
#include "support/LoginRows.h"
#include "support/NetClient.h"
#include "support/TestServer.h"

namespace posting_test {

template <class Rec>
CMsgPacket Request(const char* msgcode, const Rec& record, const char* rexmit = "1") {
  CMsgPacket packet;
  record.Pack(packet);
  packet.msgcode = msgcode;
  packet.msgtype = Rec::Layout().Table().code;
  packet.rexmit = rexmit;
  packet.logtime = "LT";
  return packet;
}

class PostingFixture : public row_test::AccountSetFixture {
 protected:
  void SetUp() override {
    AccountSetFixture::SetUp();
    if (IsSkipped()) return;
    const std::string templatePath = OdbcTestEnv::Get().Dir() + "/posting-template.mdb";
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(templatePath + suffix);
    m_cache.Open(templatePath);
    testnet::SeedLoginRows(m_db);
    testnet::TestServerOptions options;
    options.accountSets = [this](int32_t) { return &m_db; };
    options.changeNotices = &m_db.ChangeNotices();
    options.serviceSettings.dataCount = 1;
    m_server.emplace(std::move(options));
    m_server->OnMainThread([this] { InstallBusinessRules(m_server->Services().Rules(), m_cache); });
    ASSERT_TRUE(m_client.Connect(m_server->Port()));
    ASSERT_TRUE(testnet::LogInAsSeeded(m_client));
  }

  void TearDown() override {
    m_client.Close();
    m_server.reset();
    AccountSetFixture::TearDown();
  }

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
    m_server->OnMainThread([&] { m_db.Save(row); });
  }

  CChangeNotices m_cacheNotices;
  CTableCache m_cache{m_cacheNotices};
  std::optional<testnet::CTestServer> m_server;
  testnet::CNetClient m_client;
};

}  // namespace posting_test
