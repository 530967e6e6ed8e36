#include "net/ServerEngine.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "msg/TextHelpers.h"
#include "net/GenSocket.h"
#include "net/ServerThread.h"

CServerEngine* g_pServerEngine = nullptr;

namespace {

// Room for a burst of clients that connect at once (a whole office at the
// start of the day). Linux drops the handshake of a client that finds the
// queue full and lets it retry for seconds, so a short queue of 5 only adds
// delay; the acceptor takes each client off the queue at once.
constexpr int kListenBacklog = SOMAXCONN;

std::string SystemError(std::string_view what, int32_t port) {
  return std::string(what) + " on port " + FormatInt(port) + ": " + std::strerror(errno);
}

}  // namespace

CServerEngine::~CServerEngine() { Stop(); }

std::string CServerEngine::Start(int32_t port, std::string_view frameKey) {
  if (frameKey.size() != static_cast<std::size_t>(kFrameKeyLen)) return "the frame key must be 8 characters";
  m_strFrameKey = frameKey;
  m_hListen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (m_hListen < 0) return SystemError("cannot make the listening socket", port);
  int on = 1;
  ::setsockopt(m_hListen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  address.sin_port = htons(static_cast<uint16_t>(port));
  if (port < 0 || port > 65535 || ::bind(m_hListen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(m_hListen, kListenBacklog) != 0) {
    std::string error = SystemError("cannot listen", port);
    ::close(m_hListen);
    m_hListen = -1;
    return error;
  }
  socklen_t length = sizeof address;
  ::getsockname(m_hListen, reinterpret_cast<sockaddr*>(&address), &length);
  m_nPort = ntohs(address.sin_port);
  m_bStopping = false;
  m_acceptor = std::thread([this] { AcceptClients(); });
  return "";
}

void CServerEngine::AcceptClients() {
  while (!m_bStopping) {
    int client = ::accept4(m_hListen, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
      // Out of descriptors or memory: wait a little instead of spinning.
      if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) ::usleep(10000);
      continue;
    }
    int on = 1;
    ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    g_threadList.Add(new CServerThread(client, m_strFrameKey));
  }
}

void CServerEngine::Stop() {
  if (m_hListen < 0) return;
  m_bStopping = true;
  ::shutdown(m_hListen, SHUT_RDWR);
  if (m_acceptor.joinable()) m_acceptor.join();
  ::close(m_hListen);
  m_hListen = -1;
  g_threadList.EndAll();
}
