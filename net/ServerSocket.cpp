#include "net/ServerSocket.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "msg/Scrambler.h"
#include "net/ServerSettings.h"
#include "platform/Gbk.h"

namespace {

constexpr int32_t kMaxFilePiece = 999;
constexpr std::string_view kDownloadEnd = "++P00001A";

void CloseFile(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // "/" is the path separator here whatever precedes it, so it is refused as
  // a byte; backslash and colon are refused as characters of the GBK name.
  return name.find('/') == std::string_view::npos && gbk::FindAnyOf(name, "\\:") == std::string_view::npos;
}

CServerSocket::CServerSocket(CSocketOwner* owner) : m_pOwner(owner) { m_nEncryptMethod = 1; }

CServerSocket::~CServerSocket() {
  CloseFile(m_hUploadFile);
  CloseFile(m_hDownloadFile);
}

int CServerSocket::ReceiveFrames() {
  int32_t count = ReadSocket();
  if (count <= 0) {
    if (count != -2) m_bPeerClosed = true;
    return 0;
  }
  while (ExtractFrame() == 1) {
    m_bFrameArrived = true;
    RouteFrame();
    if (SendFailed()) break;
  }
  return 1;
}

void CServerSocket::RouteFrame() {
  switch (FrameType()) {
    case 'E':
      DecryptFrame();
      m_pOwner->QueueRequest(MessageText());
      break;
    case 'X':
      UnscrambleBytes(reinterpret_cast<unsigned char*>(BodyBuffer()), BodyLength());
      m_pOwner->QueueRequest(MessageText());
      break;
    case 'S': m_pOwner->QueueRequest(MessageText()); break;
    case 'B': OnFileBegin(); break;
    case 'M': OnFileData(); break;
    case 'N': OnFileEnd(); break;
    case 'K': OnFileOpen(); break;
    case 'T': OnFileClose(); break;
    case 'Q': OnFileSend(); break;
    default: break;  // unknown types are cut off and dropped
  }
}

const CRequestHandlers* CServerSocket::Handlers() const { return m_pOwner ? &m_pOwner->Context().handlers : nullptr; }

int CServerSocket::OnLogin(CMsgPacket& packet) {
  const CRequestHandlers* handlers = Handlers();
  if (handlers && handlers->login) return handlers->login(*this, packet);
  SetState('O');  // every login request opens the connection for replies
  return 0;
}

CEncodedReply EncodeReply(CMsgPacket& packet) {
  if (packet.size != kEncipheredFrame) packet.size = kScrambledFrame;
  return {std::make_shared<const std::string>(packet.ToText()), packet.size};
}

int CServerSocket::QueueMessage(CMsgPacket& packet) {
  SendEncoded(EncodeReply(packet));
  return 1;
}

void CServerSocket::QueueEncoded(const CEncodedReply& reply) { m_pOwner->QueueEncodedReply(reply); }

bool CServerSocket::TakesOthersMessages() { return m_pOwner == nullptr || m_pOwner->TakesOthersMessages(); }

void CServerSocket::SendEncoded(const CEncodedReply& reply) { m_pOwner->SendEncodedReplies({&reply, 1}); }

void CServerSocket::SendEncoded(std::span<const CEncodedReply> replies) { m_pOwner->SendEncodedReplies(replies); }

void CServerSocket::CloseConnection() {
  CLockGuard sending(m_sendLock);
  Close();
}

void CServerSocket::ReleaseAfterClose() {
  CloseFile(m_hUploadFile);
  CloseFile(m_hDownloadFile);
  CLockGuard sending(m_sendLock);
  ReleaseBuffers();
}

void CServerSocket::Kick() {
  if (m_pOwner) m_pOwner->PostCommand("KK");
}

int CServerSocket::OnMessage(CMsgPacket& packet) {
  // Of the "AD" messages only the login comes here: the connection thread
  // takes "AD"/"EDB" as it reads it, and the other codes do nothing.
  if (packet.msgtype != "AD") {
    if (IsLoggedIn()) DispatchRequest(packet);
  } else if (packet.msgcode == "LN") {
    OnLogin(packet);
  }
  return 1;
}

int CServerSocket::DispatchRequest(CMsgPacket& packet) {
  const CRequestHandlers* handlers = Handlers();
  if (handlers && handlers->dispatch) return handlers->dispatch(*this, packet);
  return 1;
}

void CServerSocket::BeginStream(std::shared_ptr<CReplyStream> stream) {
  m_bStreamAwaited = false;
  m_pStream = std::move(stream);
  if (m_pOwner) m_pOwner->StreamBegun();
}

void CServerSocket::DropAwaitedStream() {
  if (!m_bStreamAwaited) return;
  m_bStreamAwaited = false;
  // As at a stream's end, the requests that waited may run.
  if (m_pOwner && !m_pStream) m_pOwner->StreamEnded();
}

void CServerSocket::SendNextStreamPart() {
  // Kept alive here: the part may end the stream at once.
  std::shared_ptr<CReplyStream> stream = m_pStream;
  if (stream) stream->SendNextPart(*this);
}

void CServerSocket::SendStreamed(std::span<const CEncodedReply> replies) {
  if (m_pOwner) m_pOwner->SendStreamedReplies(replies);
}

void CServerSocket::EndStream() {
  if (!m_pStream) return;
  m_pStream.reset();
  if (m_pOwner) m_pOwner->StreamEnded();
}

int CServerSocket::SendAnswer(std::string_view frame) {
  CLockGuard sending(m_sendLock);
  return SendAnswerLocked(frame);
}

int CServerSocket::SendAnswerLocked(std::string_view frame) {
  if (!SendBuffer()) return 0;
  std::memcpy(SendBuffer(), frame.data(), frame.size());
  return SendRaw(static_cast<int32_t>(frame.size()));
}

int CServerSocket::OpenTransferFile(int flags) {
  std::string name = MessageText();
  if (!IsLoggedIn() || !IsPlainFileName(name)) return -1;
  std::string path = m_pOwner->Context().settings.fileFolder + "/" + name;
  return ::open(path.c_str(), flags | O_CLOEXEC, 0644);
}

int CServerSocket::OnFileBegin() {
  // A new upload replaces the current one at once.
  CloseFile(m_hUploadFile);
  m_hUploadFile = OpenTransferFile(O_CREAT | O_TRUNC | O_RDWR);
  SendAnswer(m_hUploadFile >= 0 ? "++C00001Y" : "++C00001N");
  return 1;
}

int CServerSocket::OnFileData() {
  if (!IsLoggedIn() || m_hUploadFile < 0) return 1;
  const char* data = Body();
  int32_t left = BodyLength();
  while (left > 0) {
    ssize_t n = ::write(m_hUploadFile, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A failed write (a full disk) ends the upload; later pieces are ignored.
      std::fprintf(stderr, "upload write failed: %s\n", std::strerror(errno));
      CloseFile(m_hUploadFile);
      return 1;
    }
    data += n;
    left -= static_cast<int32_t>(n);
  }
  return 1;
}

int CServerSocket::OnFileEnd() {
  if (IsLoggedIn()) CloseFile(m_hUploadFile);
  return 1;
}

int CServerSocket::OnFileOpen() {
  CloseFile(m_hDownloadFile);
  m_hDownloadFile = OpenTransferFile(O_RDONLY);
  struct stat info {};
  if (m_hDownloadFile >= 0 && (::fstat(m_hDownloadFile, &info) != 0 || !S_ISREG(info.st_mode))) {
    CloseFile(m_hDownloadFile);
  }
  SendAnswer(m_hDownloadFile >= 0 ? "++L00001Y" : "++L00001N");
  return 1;
}

int CServerSocket::OnFileClose() {
  if (IsLoggedIn()) CloseFile(m_hDownloadFile);
  return 1;
}

int CServerSocket::OnFileSend() {
  if (!IsLoggedIn()) return 1;
  // The whole download goes out under the send lock, so that no reply of
  // the main thread lands between its pieces.
  CLockGuard sending(m_sendLock);
  // Without an open download only the end frame goes out, so that a client
  // waiting for it is not left hanging.
  if (m_hDownloadFile >= 0) SendDownload();
  SendAnswerLocked(kDownloadEnd);
  return 1;
}

void CServerSocket::SendDownload() {
  struct stat info {};
  off_t total = ::fstat(m_hDownloadFile, &info) == 0 ? info.st_size : 0;
  off_t sent = 0;
  char* frame = SendBuffer();
  while (sent < total && !SendFailed()) {
    ssize_t n = ::read(m_hDownloadFile, frame + kFrameHeaderLen, kMaxFilePiece);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    std::memcpy(frame, FrameHeader('M', static_cast<int32_t>(n)).data(), kFrameHeaderLen);
    SendRaw(kFrameHeaderLen + static_cast<int32_t>(n));
    sent += n;
  }
}
