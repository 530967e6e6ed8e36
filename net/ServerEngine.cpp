#include "net/ServerEngine.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "msg/TextHelpers.h"
#include "net/GenSocket.h"
#include "net/MainLoop.h"
#include "net/ServerThread.h"

namespace {

// Room for a burst of clients that connect at once (a whole office at the
// start of the day). Linux drops the handshake of a client that finds the
// queue full and lets it retry for seconds, so a short queue of 5 only adds
// delay; the acceptor takes each client off the queue at once.
constexpr int kListenBacklog = SOMAXCONN;

std::string SystemError(std::string_view what, int32_t port) {
  return std::string(what) + " on port " + FormatInt(port) + ": " + std::strerror(errno);
}

std::string AddressText(const sockaddr_in& address) {
  char text[INET_ADDRSTRLEN] = "";
  ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
  return text;
}

int OpenSpareDescriptor() { return ::open("/dev/null", O_RDONLY | O_CLOEXEC); }

}  // namespace

int64_t RaiseOpenFileLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return -1;
  if (limit.rlim_cur < limit.rlim_max) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
    if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
  }
  return limit.rlim_cur == RLIM_INFINITY ? INT64_MAX : static_cast<int64_t>(limit.rlim_cur);
}

CServerEngine::CServerEngine(CMainLoop& mainLoop, CServerSettings settings)
    : m_mainLoop(mainLoop), m_settings(std::move(settings)), m_threads(mainLoop, m_settings), m_context{m_settings,
                                                                                                        m_strFrameKey,
                                                                                                        m_handlers,
                                                                                                        m_threads,
                                                                                                        m_connectionLog,
                                                                                                        mainLoop} {
  m_mainLoop.SetRequestPass([this] {
    // Between the main thread's events: nothing of it names a connection now.
    m_threads.DeleteEnded();
    CPassScheduler& scheduler = m_threads.Scheduler();
    const bool more = scheduler.ProcessAllRequests(m_handlers);
    // The clients just answered after a commit send their next requests soon.
    if (scheduler.LastPassTookMore()) m_mainLoop.ExpectRequestsSoon();
    return more;
  });
}

CServerEngine::~CServerEngine() {
  Stop();
  m_mainLoop.SetRequestPass(nullptr);
}

std::string CServerEngine::Listen(int32_t port, std::string_view frameKey) {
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
  return "";
}

void CServerEngine::StartAccepting() {
  if (m_hListen < 0 || m_acceptor.joinable()) return;
  m_hSpare = OpenSpareDescriptor();
  m_bStopping = false;
  m_acceptor = std::thread([this] { AcceptClients(); });
}

std::string CServerEngine::Start(int32_t port, std::string_view frameKey) {
  std::string problem = Listen(port, frameKey);
  if (problem.empty()) StartAccepting();
  return problem;
}

void CServerEngine::AcceptClients() {
  while (!m_bStopping) {
    AwaitDeletionOfEnded();
    if (m_bStopping) break;
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    int client = ::accept4(m_hListen, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
    if (client >= 0) {
      TakeClient(client, AddressText(peer));
    } else if (m_bStopping) {
      break;
    } else if (errno == EMFILE || errno == ENFILE) {
      RefuseForLackOfDescriptors();
    } else if (errno == ENOBUFS || errno == ENOMEM) {
      ::usleep(10000);  // out of memory: wait a little instead of spinning
    }
  }
}

void CServerEngine::AwaitDeletionOfEnded() {
  // The main loop deletes them at its next event: each end wakes it.
  while (!m_bStopping && m_threads.AwaitingDeletion() >= kMaxEndedAwaitingDeletion) ::usleep(10000);
}

void CServerEngine::TakeClient(int client, const std::string& address) {
  int on = 1;
  ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  std::string problem = m_threads.Add(new CServerThread(m_context, client, address));
  if (!problem.empty()) m_connectionLog.Report("connection from " + address + " refused: " + problem);
}

void CServerEngine::RefuseForLackOfDescriptors() {
  const int error = errno;
  if (m_hSpare < 0) {
    // The reserve is in use elsewhere: wait for descriptors to come free.
    ::usleep(10000);
    m_hSpare = OpenSpareDescriptor();
    return;
  }
  // accept fails at once without a free descriptor, whether a client waits
  // or not; without the reserve it waits for the next client.
  ::close(m_hSpare);
  sockaddr_in peer{};
  socklen_t length = sizeof peer;
  int client = ::accept4(m_hListen, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
  m_hSpare = OpenSpareDescriptor();
  if (client < 0) return;
  if (m_hSpare >= 0) {
    // Descriptors came free while the acceptor waited.
    TakeClient(client, AddressText(peer));
    return;
  }
  ::close(client);
  m_connectionLog.Report("connection from " + AddressText(peer) + " refused: " + std::strerror(error));
  m_hSpare = OpenSpareDescriptor();
}

void CServerEngine::Stop() {
  if (m_hListen < 0) return;
  m_bStopping = true;
  ::shutdown(m_hListen, SHUT_RDWR);
  if (m_acceptor.joinable()) m_acceptor.join();
  ::close(m_hListen);
  m_hListen = -1;
  if (m_hSpare >= 0) ::close(m_hSpare);
  m_hSpare = -1;
  m_threads.EndAll();
}
