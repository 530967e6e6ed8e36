#pragma once
// A database host that takes connections and never answers, as a host that
// hangs does: each connect that the server starts is accepted and held open,
// its first message read and never answered, until the driver gives up.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>  // the clocks (<chrono> itself does not compile under the GBK character set)
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/OdbcTestEnv.h"

namespace testshell {

// A host that takes connections and never answers; each connect the server
// starts is accepted and kept open until the test lets it go.
class CHungHost {
 public:
  CHungHost() {
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(m_listener, 16) != 0 || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("no listening socket for the hung host");
    }
    m_nPort = ntohs(address.sin_port);
  }
  ~CHungHost() {
    for (int held : m_held) close(held);
    close(m_listener);
  }

  // A PostgreSQL data source of the test's ODBC settings that leads to the host.
  std::string Dsn() const { return DsnAt(m_nPort); }
  // One that leads to a port of this machine, where nothing may listen.
  static std::string DsnAt(int port) {
    const std::string name = "TallyPgHung" + std::to_string(port);
    std::ofstream(OdbcTestEnv::Get().Dir() + "/odbc.ini", std::ios::app)
        << "[" << name << "]\nDriver=TallyPostgreSQL\nServername=127.0.0.1\nPort=" << port << "\nDatabase=none\n\n";
    return name;
  }
  // Waits up to the ceiling for the server's next connect and holds it.
  bool AcceptNext(int ceilingMs) {
    pollfd ready{m_listener, POLLIN, 0};
    if (poll(&ready, 1, ceilingMs) != 1) return false;
    const int held = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (held < 0) return false;
    m_held.push_back(held);
    return true;
  }
  // Whether the connect held last is still open at the server's side (what
  // the driver sent, its first message, is read and never answered).
  bool LastStillOpen() const {
    char bytes[512];
    for (;;) {
      const ssize_t got = recv(m_held.back(), bytes, sizeof bytes, MSG_DONTWAIT);
      if (got > 0) continue;
      return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
  }
  // Waits up to the ceiling for the server to give up the connect held last.
  bool AwaitLastClosed(int ceilingMs) const {
    const auto ceiling = std::chrono::steady_clock::now() + std::chrono::milliseconds(ceilingMs);
    while (LastStillOpen()) {
      if (std::chrono::steady_clock::now() > ceiling) return false;
      pollfd readable{m_held.back(), POLLIN, 0};
      poll(&readable, 1, 100);
    }
    return true;
  }

 private:
  int m_listener = -1;
  int m_nPort = 0;
  std::vector<int> m_held;
};

}  // namespace testshell
