/*
 * Puts a listener on the loopback address and hands it to a detached accept thread, which gives
 * each accepted connection a detached thread of its own.
 */
#include "support/EchoServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace testnet {

namespace {

void EchoConnection(int client) {
  // As the server does: a reply goes out at once, not held back for the
  // acknowledgement of the previous one.
  int on = 1;
  ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  char buffer[65536];
  ssize_t n;
  while ((n = ::recv(client, buffer, sizeof buffer, 0)) > 0) {
    // A send that takes fewer bytes than were read ends the connection; MSG_NOSIGNAL turns a
    // vanished peer into an error instead of a SIGPIPE that would kill the test program.
    if (::send(client, buffer, static_cast<std::size_t>(n), MSG_NOSIGNAL) != n) break;
  }
  ::close(client);
}

}  // namespace

int32_t StartEchoServer() {
  int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The address asks for port 0, so the kernel picks a free one and getsockname writes it back.
  if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener, 128) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (listener >= 0) ::close(listener);
    return 0;
  }
  std::thread([listener] {
    for (;;) {
      int client = ::accept(listener, nullptr, nullptr);
      if (client >= 0) std::thread(EchoConnection, client).detach();
    }
  }).detach();
  return static_cast<int32_t>(ntohs(address.sin_port));
}

}  // namespace testnet
