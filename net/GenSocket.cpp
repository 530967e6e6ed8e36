#include "net/GenSocket.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "msg/Scrambler.h"
#include "msg/TextHelpers.h"
#include "net/ConnectionLog.h"
#include "net/DesCipher.h"
#include "net/ServerSettings.h"

namespace {

constexpr std::string_view kRequestReturnFrame = "++S00013RequestReturn";
constexpr int32_t kMaxReadBytes = 20000;
constexpr int32_t kCipherBlock = 8;

std::unique_ptr<char[]> NewFrameBuffer() {
  // One byte more than a buffer holds, so that a full buffer still ends in zero.
  return std::make_unique<char[]>(kFrameBufferSize + 1);
}

}  // namespace

std::string FrameHeader(char type, int32_t bodyLength) {
  char header[kFrameHeaderLen + 8];
  std::snprintf(header, sizeof header, "++%c%05d", type, bodyLength);
  return header;
}

std::string EncipherText(std::string_view text, const unsigned char key[kFrameKeyLen]) {
  std::string padded(text);
  padded.append(kCipherBlock - text.size() % kCipherBlock, '\x08');
  auto* bytes = reinterpret_cast<unsigned char*>(padded.data());
  DesEncryptBlocks(key, bytes, bytes, static_cast<int32_t>(padded.size() / kCipherBlock));
  return padded;
}

CGenSocket::CGenSocket() : m_sendBuf(NewFrameBuffer()), m_accBuf(NewFrameBuffer()), m_bodyBuf(NewFrameBuffer()) {
  SetFrameKey(kDefaultFrameKey);
  // Without it a send that waits is not woken by a later limit: it waits
  // as it did before the limit, for room or for the end of the connection.
  m_hSendWake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

CGenSocket::~CGenSocket() {
  Close();
  if (m_hSendWake >= 0) ::close(m_hSendWake);
}

void CGenSocket::Attach(int fd) {
  Close();
  m_hSocket = fd;
}

void CGenSocket::Close() {
  CLockGuard guard(m_handleLock);
  if (m_hSocket >= 0) ::close(m_hSocket);
  m_hSocket = -1;
}

void CGenSocket::ReleaseBuffers() {
  SetState('C');
  {
    CLockGuard guard(m_handleLock);
    if (m_hSendWake >= 0) ::close(m_hSendWake);
    m_hSendWake = -1;
  }
  m_sendBuf.reset();
  m_accBuf.reset();
  m_bodyBuf.reset();
  m_nAccLen = 0;
  m_nBodyLen = 0;
}

void CGenSocket::ShutDown() {
  CLockGuard guard(m_handleLock);
  if (m_hSocket >= 0) ::shutdown(m_hSocket, SHUT_RDWR);
}

void CGenSocket::SetFrameKey(std::string_view key) {
  std::memset(m_frameKey, 0, sizeof m_frameKey);
  std::memcpy(m_frameKey, key.data(), std::min<std::size_t>(key.size(), kFrameKeyLen));
}

int CGenSocket::QueueMessage(CMsgPacket& packet) {
  SendFrame(packet);
  return 1;
}

int CGenSocket::SendFrame(const CMsgPacket& packet) {
  int32_t length = FrameIntoSendBuffer(packet);
  return length > 0 ? SendRaw(length) : 0;
}

std::string_view CGenSocket::SendFrameNoWait(const CMsgPacket& packet) {
  return SendTextFrameNoWait(packet.ToText(), packet.size);
}

std::string_view CGenSocket::SendTextFrameNoWait(std::string_view text, int32_t size) {
  return SendNoWait(IsOpen() ? TextFrameIntoSendBuffer(text, size) : 0);
}

std::size_t CGenSocket::WidestFrameOf(const CEncodedReply& reply) {
  return kFrameHeaderLen + reply.text->size() + kCipherBlock;
}

std::string_view CGenSocket::SendTextFramesNoWait(std::span<const CEncodedReply> replies) {
  int32_t length = 0;
  for (const CEncodedReply& reply : replies) {
    if (!IsOpen()) break;
    length += TextFrameIntoSendBuffer(*reply.text, reply.size, length);
  }
  return SendNoWait(length);
}

std::string_view CGenSocket::SendNoWait(int32_t length) {
  if (length == 0 || m_bSendFailed || m_hSocket < 0) return {};
  int32_t sent = 0;
  while (sent < length) {
    ssize_t n = ::send(m_hSocket, m_sendBuf.get() + sent, length - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      sent += static_cast<int32_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
      break;
    } else {
      ResetSocket();
      return {};
    }
  }
  return std::string_view(m_sendBuf.get() + sent, length - sent);
}

int32_t CGenSocket::FrameIntoSendBuffer(const CMsgPacket& packet) {
  if (!IsOpen()) return 0;
  return TextFrameIntoSendBuffer(packet.ToText(), packet.size);
}

int CGenSocket::SendTextFrame(std::string_view text, int32_t size) {
  int32_t length = IsOpen() ? TextFrameIntoSendBuffer(text, size) : 0;
  return length > 0 ? SendRaw(length) : 0;
}

int CGenSocket::SendTextFrames(std::span<const CEncodedReply> replies) {
  constexpr int32_t kLastFrameStart = kFrameBufferSize - kFrameHeaderLen - kMaxFrameBody;
  int32_t length = 0;
  for (const CEncodedReply& reply : replies) {
    if (!IsOpen()) break;
    if (length > kLastFrameStart) {
      if (!SendRaw(length)) return 0;
      length = 0;
    }
    length += TextFrameIntoSendBuffer(*reply.text, reply.size, length);
  }
  return SendRaw(length);
}

int32_t CGenSocket::TextFrameIntoSendBuffer(std::string_view text, int32_t size, int32_t offset) {
  if (size == kEncipheredFrame) return BodyIntoSendBuffer('E', EncipherText(text, m_frameKey), offset);
  if (size != kScrambledFrame) return BodyIntoSendBuffer('S', text, offset);
  // Scrambled in the send buffer, so that a text shared with other
  // connections stays as it is.
  int32_t length = BodyIntoSendBuffer('X', text, offset);
  if (length > 0) {
    ScrambleBytes(reinterpret_cast<unsigned char*>(m_sendBuf.get() + offset + kFrameHeaderLen),
                  length - kFrameHeaderLen);
  }
  return length;
}

int32_t CGenSocket::BodyIntoSendBuffer(char type, std::string_view body, int32_t offset) {
  if (!m_sendBuf) return 0;  // released: the connection has ended
  // A client drops its whole receive stream on a length field above the
  // limit, so an over-long message is not sent at all.
  if (body.size() > static_cast<std::size_t>(kMaxFrameBody)) {
    std::fprintf(stderr, "message of %zu bytes exceeds the frame limit of %d bytes; not sent\n", body.size(),
                 kMaxFrameBody);
    return 0;
  }
  int32_t length = static_cast<int32_t>(body.size());
  std::string header = FrameHeader(type, length);
  char* frame = m_sendBuf.get() + offset;
  std::memcpy(frame, header.data(), kFrameHeaderLen);
  std::memcpy(frame + kFrameHeaderLen, body.data(), length);
  return kFrameHeaderLen + length;
}

int CGenSocket::SendRaw(int32_t length) {
  if (length < 1) return 1;
  return SendBytes(std::string_view(m_sendBuf.get(), length));
}

int CGenSocket::SendBytes(std::string_view bytes) {
  if (bytes.empty()) return 1;
  if (m_bSendFailed || m_hSocket < 0) return 0;
  // The send never blocks in the call itself: the wait for room is a poll,
  // which a limit set meanwhile wakes and bounds.
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    ssize_t n = ::send(m_hSocket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n >= 0) {
      sent += static_cast<std::size_t>(n);
      continue;
    }
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (WaitForRoom()) continue;
      // Still full at the deadline: the client does not take what it was
      // sent, so the close drops it with a reset instead of keeping the
      // connection half-closed behind the unsent bytes.
      DropUnsentAtClose();
    }
    ResetSocket();
    return 0;
  }
  return 1;
}

bool CGenSocket::WaitForRoom() {
  for (;;) {
    pollfd events[2] = {{m_hSocket, POLLOUT, 0}, {m_hSendWake, POLLIN, 0}};
    const int seen = ::poll(events, m_hSendWake >= 0 ? 2 : 1, SendWaitMs());
    if (seen < 0 && errno == EINTR) continue;
    if (seen <= 0) return false;
    // Room, or an error that the next send reports.
    if (events[0].revents != 0) return true;
    // A limit was set: the wait goes on, bounded by it now.
    eventfd_t count = 0;
    eventfd_read(m_hSendWake, &count);
  }
}

void CGenSocket::LimitSendWaitsTo(int milliseconds) {
  m_nSendDeadlineMs = MonotonicMs() + milliseconds;
  CLockGuard guard(m_handleLock);
  if (m_hSendWake >= 0) eventfd_write(m_hSendWake, 1);
}

int CGenSocket::SendWaitMs() const {
  if (m_nSendDeadlineMs == 0) return -1;
  return static_cast<int>(std::max<int64_t>(0, m_nSendDeadlineMs - MonotonicMs()));
}

int CGenSocket::SendRequestReturn() {
  if (!IsOpen() || !m_sendBuf) return 0;
  std::memcpy(m_sendBuf.get(), kRequestReturnFrame.data(), kRequestReturnFrame.size());
  return SendRaw(static_cast<int32_t>(kRequestReturnFrame.size()));
}

void CGenSocket::DropUnsentAtClose() {
  const linger reset{1, 0};
  ::setsockopt(m_hSocket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
}

void CGenSocket::ResetSocket() {
  SetState('C');
  m_bSendFailed = true;
  if (m_hSocket >= 0) ::shutdown(m_hSocket, SHUT_RDWR);
}

int32_t CGenSocket::ReceiveRoom() const { return std::min(kMaxReadBytes, kFrameBufferSize - m_nAccLen); }

int32_t CGenSocket::AcceptBytes(const char* data, int32_t count) {
  int32_t taken = std::max(0, std::min(count, ReceiveRoom()));
  std::memcpy(m_accBuf.get() + m_nAccLen, data, taken);
  m_nAccLen += taken;
  return taken;
}

int32_t CGenSocket::ReadSocket() {
  int32_t room = ReceiveRoom();
  if (m_hSocket < 0 || room <= 0) return -1;
  ssize_t n = ::recv(m_hSocket, m_accBuf.get() + m_nAccLen, room, 0);
  if (n < 0) return (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) ? -2 : -1;
  m_nAccLen += static_cast<int32_t>(n);
  return static_cast<int32_t>(n);
}

int CGenSocket::ExtractFrame() {
  if (m_nAccLen < kFrameHeaderLen) return 0;
  const char* acc = m_accBuf.get();
  if (acc[0] != '+' || acc[1] != '+') {
    DropReceived();
    return 0;
  }
  std::string_view lengthField(acc + 3, 5);
  lengthField = lengthField.substr(0, lengthField.find('\0'));
  int32_t length = ParseInt(lengthField);
  if (length < 0 || length > kMaxFrameBody) {
    DropReceived();
    return 0;
  }
  if (kFrameHeaderLen + length > m_nAccLen) return 0;
  m_chFrameType = acc[2];
  m_nBodyLen = length;
  std::memcpy(m_bodyBuf.get(), acc + kFrameHeaderLen, length);
  m_bodyBuf[length] = '\0';
  m_nAccLen -= kFrameHeaderLen + length;
  std::memmove(m_accBuf.get(), acc + kFrameHeaderLen + length, m_nAccLen);
  return 1;
}

void CGenSocket::DropReceived() {
  m_nAccLen = 0;
  m_nBodyLen = 0;
  m_bodyBuf[0] = '\0';
}

int CGenSocket::DecryptFrame() {
  if (m_chFrameType != 'E') return 0;
  int32_t blocks = m_nBodyLen / kCipherBlock;
  auto* body = reinterpret_cast<unsigned char*>(m_bodyBuf.get());
  DesDecryptBlocks(m_frameKey, body, body, blocks);
  std::memset(body + blocks * kCipherBlock, 0, m_nBodyLen - blocks * kCipherBlock);
  return 1;
}

std::string CGenSocket::MessageText() const {
  std::string_view body(m_bodyBuf.get(), m_nBodyLen);
  return std::string(body.substr(0, body.find('\0')));
}
