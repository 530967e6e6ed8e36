#pragma once
// The server under load: the request service in this process on a free port
// of 127.0.0.1, serving account set 1, a fresh database file with one user, the
// initialised mark that login needs and a number of customers to read; and
// clients that log in to it and run reads by key or writes in a closed loop.
#include <memory>
#include <string>

#include "db/AccountSets.h"
#include "db/ChangeNotice.h"
#include "support/TestServer.h"

namespace load {

class CLoadServer {
 public:
  // Creates the account set's file in folder with rows customers, copies it
  // to BaselineFile() before the server opens it, and starts the server.
  CLoadServer(const std::string& folder, int rows);
  ~CLoadServer();

  // A copy of the account set's file as it was before the server opened it.
  const std::string& BaselineFile() const { return m_baselineFile; }
  int Rows() const { return m_nRows; }

  // Per second, with readers clients each reading customers by key.
  double ReadsPerSecond(int readers, double seconds);
  // Whom the idle clients of a write load are: users of the customers'
  // company, who receive every write's change message, or of another
  // company, whom the changes do not reach.
  enum class IdleClients { kSameCompany, kOtherCompany };
  // Per second, with writers clients each saving new customers while idle
  // further clients stay logged in (taking the change messages that reach them).
  double WritesPerSecond(int writers, int idle, double seconds, IdleClients idleKind = IdleClients::kSameCompany);

  // The frame of a read by key, for the echo that the read is measured against.
  static std::string ReadFrame(int row);

 private:
  CChangeNotices m_changeNotices;
  CAccountSets m_sets{&m_changeNotices};
  std::unique_ptr<testnet::CTestServer> m_server;
  std::string m_baselineFile;
  int m_nRows;
  long m_nWriteRun = 0;
};

}  // namespace load
