#pragma once
// A server with the program's business rules on an account set of each
// backend (row_test::AccountSetFixture), its table cache on a template file of
// its own, and the seeded user "u03" logged in over a client connection: for
// tests that write as a client and look at the rows that the rules leave.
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

namespace testnet {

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
    m_db.m_nSetNumber = 1;
    SeedLoginRows(m_db);
    TestServerOptions options;
    options.accountSets = [this](int32_t) { return &m_db; };
    options.changeNotices = &m_db.ChangeNotices();
    options.serviceSettings.dataCount = 1;
    m_server.emplace(std::move(options));
    m_server->OnMainThread([this] { InstallBusinessRules(m_server->Services().Rules(), m_cache); });
    ASSERT_TRUE(m_client.Connect(m_server->Port()));
    ASSERT_TRUE(LogInAsSeeded(m_client));
  }

  void TearDown() override {
    m_client.Close();
    m_server.reset();
    AccountSetFixture::TearDown();
  }

  // The stored row of the record's key, or nullopt.
  template <class Rec>
  std::optional<Rec> Stored(Rec key) {
    bool found = false;
    m_server->OnMainThread([&] { found = m_db.FindByKey(key) != 0; });
    if (!found) return std::nullopt;
    return key;
  }

  std::string m_templateFile;
  CChangeNotices m_cacheNotices;
  CTableCache m_cache{m_cacheNotices};
  std::optional<CTestServer> m_server;
  CNetClient m_client;
};

}  // namespace testnet
