/*
 * Plays the client's side of the framed protocol over one loopback socket. A packet going out
 * becomes text, is encoded for its frame type and sent behind a header. Bytes coming in collect in
 * m_pending, from which ReadFrame cuts one frame at a time for ReadMessage to decode. Connect has
 * to succeed before anything is sent or read, and closing drops the leftover bytes, so that a new
 * connection starts at a frame boundary.
 */
#include "support/NetClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <cstdio>

#include "msg/Scrambler.h"
#include "msg/TextHelpers.h"
#include "net/DesCipher.h"
#include "net/GenSocket.h"

namespace testnet {

namespace {

int64_t NowMs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

const unsigned char* KeyBytes(std::string_view key) { return reinterpret_cast<const unsigned char*>(key.data()); }

}  // namespace

std::string FrameBytes(char type, std::string_view body) {
  return FrameHeader(type, static_cast<int32_t>(body.size())) + std::string(body);
}

std::string EncodeBody(char type, std::string_view text, std::string_view key) {
  std::string body(text);
  // Only 'X' and 'E' change the body; text of another type travels as it is.
  if (type == 'X') ScrambleBytes(reinterpret_cast<unsigned char*>(body.data()), static_cast<int32_t>(body.size()));
  if (type == 'E') body = EncipherText(text, KeyBytes(key));
  return body;
}

std::string DecodeBody(char type, std::string_view body, std::string_view key) {
  std::string text(body);
  auto* bytes = reinterpret_cast<unsigned char*>(text.data());
  if (type == 'X') UnscrambleBytes(bytes, static_cast<int32_t>(text.size()));
  // Whole blocks of 8 bytes are decrypted in place: of a 20-byte body, 16 bytes are deciphered and
  // the last 4 stay as they came.
  if (type == 'E') DesDecryptBlocks(KeyBytes(key), bytes, bytes, static_cast<int32_t>(text.size() / 8));
  return text;
}

std::string RecordBody(const std::vector<std::string>& fields) {
  std::string body;
  for (const std::string& field : fields) body.append(field).push_back(kFieldEnd);
  return body;
}

// A field end closes a field rather than separating two, so a body that ends with one yields no
// extra empty field. Empty fields in between are kept, and so is a last field without its end.
std::vector<std::string> RecordFields(std::string_view body) {
  std::vector<std::string> fields;
  while (!body.empty()) {
    std::size_t end = body.find(kFieldEnd);
    fields.emplace_back(body.substr(0, end));
    body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
  }
  return fields;
}

CMsgPacket Message(std::string_view msgtype, std::string_view msgcode, std::string_view body) {
  CMsgPacket packet;
  packet.msgtype = msgtype;
  packet.msgcode = msgcode;
  packet.socketmsg = body;
  return packet;
}

CNetClient::~CNetClient() { Close(); }

bool CNetClient::Connect(int32_t port, const std::string& fromAddress) {
  Close();
  m_hSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (m_hSocket < 0) return false;
  int on = 1;
  ::setsockopt(m_hSocket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  // Set before the connect, since TCP settles its window scaling in the handshake.
  if (m_nReceiveBuffer > 0) {
    ::setsockopt(m_hSocket, SOL_SOCKET, SO_RCVBUF, &m_nReceiveBuffer, sizeof m_nReceiveBuffer);
  }
  sockaddr_in local{};
  local.sin_family = AF_INET;
  if (!fromAddress.empty() && (::inet_pton(AF_INET, fromAddress.c_str(), &local.sin_addr) != 1 ||
                               ::bind(m_hSocket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0)) {
    Close();
    return false;
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(m_hSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    Close();
    return false;
  }
  return true;
}

void CNetClient::Close() {
  if (m_hSocket >= 0) ::close(m_hSocket);
  m_hSocket = -1;
  // The receive timeout belonged to the closed socket, so WaitInsideRecv has to be called again
  // after each Connect.
  m_bWaitInsideRecv = false;
  m_pending.clear();
}

void CNetClient::Abort() {
  // Lingering for zero seconds makes the close reset the connection and discard unsent data
  // instead of ending it in order.
  linger reset{1, 0};
  if (m_hSocket >= 0) ::setsockopt(m_hSocket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  Close();
}

bool CNetClient::SendBytes(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::send(m_hSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool CNetClient::SendMessage(const CMsgPacket& packet, char type) {
  return SendFrame(type, EncodeBody(type, packet.ToText(), m_strKey));
}

void CNetClient::WaitInsideRecv() {
  const timeval timeout{kWaitMs / 1000, (kWaitMs % 1000) * 1000};
  m_bWaitInsideRecv = ::setsockopt(m_hSocket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) == 0;
}

// Returns at once when enough bytes are already pending. One recv may bring more than count; the
// surplus stays for the next frame.
bool CNetClient::Fill(std::size_t count, int waitMs) {
  int64_t deadline = NowMs() + waitMs;
  char buffer[65536];
  // The socket's own timeout is fixed at kWaitMs, so a shorter wait still has to go through poll
  // to end in time.
  const bool insideRecv = m_bWaitInsideRecv && waitMs >= kWaitMs;
  while (m_pending.size() < count) {
    int64_t left = deadline - NowMs();
    if (left < 0) return false;
    if (!insideRecv) {
      pollfd readable{m_hSocket, POLLIN, 0};
      int ready = ::poll(&readable, 1, static_cast<int>(left));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) return false;
    }
    ssize_t n = ::recv(m_hSocket, buffer, sizeof buffer, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;  // a receive timeout too
    m_pending.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

std::optional<Frame> CNetClient::ReadFrame(int waitMs) {
  if (!Fill(kFrameHeaderLen, waitMs)) return std::nullopt;
  // Without the "++" mark nothing is consumed, so later reads on this connection fail here too.
  if (m_pending.compare(0, 2, "++") != 0) return std::nullopt;
  // The length is the five digits after the mark and the type: "++X00012" announces 12 bytes. A
  // negative number counts as 0, as it would otherwise turn into a huge size.
  std::size_t length = static_cast<std::size_t>(std::max(0, ParseInt(m_pending.substr(3, 5))));
  // The body gets a wait of its own, so a frame may take up to twice waitMs.
  if (!Fill(kFrameHeaderLen + length, waitMs)) return std::nullopt;
  Frame frame{m_pending[2], m_pending.substr(kFrameHeaderLen, length)};
  m_pending.erase(0, kFrameHeaderLen + length);
  return frame;
}

std::optional<CMsgPacket> CNetClient::ReadMessage(bool autoAnswer, int waitMs) {
  for (;;) {
    std::optional<Frame> frame = ReadFrame(waitMs);
    if (!frame) return std::nullopt;
    // Compared before any decoding, because this request comes as plain text. Once answered, the
    // loop waits anew for the next frame.
    if (frame->type == 'S' && frame->body == "RequestReturn") {
      ++m_nRequestReturns;
      if (!autoAnswer) return Message("", "", frame->body);
      SendAnswerReturn();
      continue;
    }
    CMsgPacket packet;
    packet.FromText(DecodeBody(frame->type, frame->body, m_strKey));
    return packet;
  }
}

bool CNetClient::WaitForClose(int waitMs) {
  int64_t deadline = NowMs() + waitMs;
  char buffer[4096];
  for (;;) {
    int64_t left = deadline - NowMs();
    if (left < 0) return false;
    pollfd readable{m_hSocket, POLLIN, 0};
    if (::poll(&readable, 1, static_cast<int>(left)) <= 0) return false;
    ssize_t n = ::recv(m_hSocket, buffer, sizeof buffer, 0);
    // An error such as a reset counts as closed, just like an orderly end; data that still arrives
    // before it is thrown away.
    if (n == 0 || (n < 0 && errno != EINTR)) return true;
  }
}

bool CNetClient::Quiet(int waitMs) {
  // Bytes already taken from the socket are invisible to poll, so they are checked first. A close
  // by the peer makes the socket readable and thus also counts as not quiet.
  if (!m_pending.empty()) return false;
  pollfd readable{m_hSocket, POLLIN, 0};
  return ::poll(&readable, 1, waitMs) == 0;
}

// Relies on the reply carrying the mark's logtime back: what is read before that reply is
// returned, without the reply itself.
std::vector<CMsgPacket> MessagesBeforeMark(CNetClient& client) {
  CMsgPacket mark = Message("Q9", "R1");
  mark.logtime = "MARK";
  client.SendMessage(mark);
  std::vector<CMsgPacket> seen;
  while (std::optional<CMsgPacket> message = client.ReadMessage()) {
    if (message->logtime == "MARK") return seen;
    seen.push_back(*message);
  }
  ADD_FAILURE() << "no answer to the mark";
  return seen;
}

}  // namespace testnet
