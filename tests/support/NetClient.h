#pragma once
// A client of the server for tests and benchmarks: connects over TCP on
// 127.0.0.1, sends and receives frames of every type, scrambles and
// enciphers message texts as a real client does, builds and reads message
// texts and record bodies, and answers "RequestReturn".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "msg/MsgHeader.h"
#include "net/ServerSettings.h"

namespace testnet {

struct Frame {
  char type = 0;
  std::string body;
};

// The bytes of one frame: header and body.
std::string FrameBytes(char type, std::string_view body);
// A message text as the body of an "S", "X" or "E" frame, and back (an "E"
// body deciphers with its padding kept, as the server keeps it).
std::string EncodeBody(char type, std::string_view text, std::string_view key = kDefaultFrameKey);
std::string DecodeBody(char type, std::string_view body, std::string_view key = kDefaultFrameKey);
// A record body: every field followed by one byte 0x08; and its fields.
std::string RecordBody(const std::vector<std::string>& fields);
std::vector<std::string> RecordFields(std::string_view body);
// A message packet with the given type, code and body.
CMsgPacket Message(std::string_view msgtype, std::string_view msgcode, std::string_view body = "");

class CNetClient {
 public:
  // Every wait for the server gives up after this long (a failure, never a pass).
  static constexpr int kWaitMs = 10000;

  CNetClient() = default;
  ~CNetClient();
  CNetClient(const CNetClient&) = delete;
  CNetClient& operator=(const CNetClient&) = delete;

  // Connects to the port on 127.0.0.1, from the given local address when
  // one is named (any of 127.0.0.0/8 reaches the server).
  bool Connect(int32_t port, const std::string& fromAddress = "");
  // The receive buffer that the next connects give their sockets before the
  // handshake (0: the system's): a small one keeps the window that the client
  // offers small from the start, which a buffer made smaller later does not.
  void SetReceiveBuffer(int bytes) { m_nReceiveBuffer = bytes; }
  void Close();
  // Closes with a reset instead of an orderly close.
  void Abort();
  int Handle() const { return m_hSocket; }

  bool SendBytes(std::string_view bytes);
  bool SendFrame(char type, std::string_view body) { return SendBytes(FrameBytes(type, body)); }
  // Sends the packet's message text as an "S", "X" or "E" frame.
  bool SendMessage(const CMsgPacket& packet, char type = 'X');
  bool SendAnswerReturn() { return SendFrame('S', "AnswerReturn"); }

  // The next frame; nothing when the connection ended or the wait ran out.
  std::optional<Frame> ReadFrame(int waitMs = kWaitMs);
  // The next message frame decoded into a packet. With autoAnswer a
  // "RequestReturn" is answered with "AnswerReturn" and skipped; otherwise
  // it comes back as a packet whose body is the word and whose msgtype is "".
  std::optional<CMsgPacket> ReadMessage(bool autoAnswer = true, int waitMs = kWaitMs);
  // True when the server closed the connection (after any frames still unread are skipped).
  bool WaitForClose(int waitMs = kWaitMs);
  // True when no byte arrives within waitMs.
  bool Quiet(int waitMs);
  // From now on the reads that may wait kWaitMs wait inside recv, with the
  // socket's receive timeout, instead of in poll before it: one system call
  // per read instead of two, for the load benchmark's clients, which share
  // the processors with the server they measure. Shorter waits still poll.
  void WaitInsideRecv();

  std::string m_strKey{kDefaultFrameKey};
  int32_t m_nRequestReturns = 0;

 private:
  bool Fill(std::size_t count, int waitMs);

  int m_hSocket = -1;
  int m_nReceiveBuffer = 0;
  bool m_bWaitInsideRecv = false;
  std::string m_pending;
};

// The messages that reach the client before the answer to a request sent
// now: everything queued to it before that moment. A test failure when the
// answer does not come.
std::vector<CMsgPacket> MessagesBeforeMark(CNetClient& client);

}  // namespace testnet
