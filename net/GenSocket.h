#pragma once
// The framed socket: cuts the byte stream of a TCP connection into frames
// ("++", a type letter, the body length in five digits, the body) and writes
// message packets out as frames, plain ("S"), scrambled ("X") or enciphered
// ("E"). It moves bytes only and never looks inside a message text.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "msg/MsgHeader.h"
#include "platform/Locking.h"

inline constexpr int32_t kFrameHeaderLen = 8;
inline constexpr int32_t kMaxFrameBody = 20000;
inline constexpr int32_t kFrameBufferSize = 40000;
// `size` of a packet that goes out as an "E" frame, and as an "X" frame.
inline constexpr int32_t kEncipheredFrame = -100;
inline constexpr int32_t kScrambledFrame = -200;
inline constexpr int32_t kFrameKeyLen = 8;

// The eight header bytes of a frame: "++", the type and the length as "%05d".
std::string FrameHeader(char type, int32_t bodyLength);

// Pads a message text with 1 to 8 bytes 0x08 to a multiple of 8 and
// enciphers it with the frame key; the receiver keeps the padding.
std::string EncipherText(std::string_view text, const unsigned char key[kFrameKeyLen]);

// A reply encoded once, as its message text and frame kind (the size of
// CMsgPacket), and queued to any number of connections: every queue that
// holds it shares the same immutable bytes. A change message goes to all its
// recipients this way.
struct CEncodedReply {
  std::shared_ptr<const std::string> text;
  int32_t size = 0;
};

class CGenSocket {
 public:
  CGenSocket();
  virtual ~CGenSocket();
  CGenSocket(const CGenSocket&) = delete;
  CGenSocket& operator=(const CGenSocket&) = delete;

  // The connected socket that this object sends on and is read from; it
  // takes ownership and closes it on destruction.
  void Attach(int fd);
  // The socket's thread's own: another thread reads it only under the close's locks.
  int Handle() const { return m_hSocket; }
  // Closes the socket; sends and reads after it do nothing.
  void Close();
  // Once closed, for good: frees the frame buffers and the send wake and
  // marks the socket closed ("C"), so that a connection that has ended holds
  // neither while its object waits to be deleted. The caller holds whatever
  // lock the writers of the send buffer hold; a send after it writes nothing.
  void ReleaseBuffers();
  // Any thread: shuts the socket down, so that a send that waits for room
  // fails and the peer is told of the end; nothing once it is closed, so
  // that the descriptor shut is never one reused meanwhile.
  void ShutDown();
  // The key of "E" frames: the first 8 bytes of the setting.
  void SetFrameKey(std::string_view key);

  // "C" (closed) or "O" (open): message frames and "RequestReturn" go out
  // only while it is "O". Written by the main thread (and by the connection
  // thread once more at its end, ReleaseBuffers), read by both, hence atomic.
  std::string GetState() const { return std::string(1, m_chState.load()); }
  void SetState(char state) { m_chState.store(state); }
  bool IsOpen() const { return m_chState.load() == 'O'; }
  // True once a send failed; the connection thread then ends the connection.
  // A send of the main thread may set it, hence atomic.
  bool SendFailed() const { return m_bSendFailed.load(); }

  virtual int OnLogin(CMsgPacket&) { return 1; }
  // Sends the packet at once; the server's socket queues it instead.
  virtual int QueueMessage(CMsgPacket& packet);
  virtual int OnMessage(CMsgPacket&) { return 1; }

  // Sends the packet as an "E" frame when its size is -100, as "X" when it is
  // -200 and as "S" otherwise. 1 when the frame went out whole; 0 when the
  // socket is not open, the body would exceed the frame limit or a send failed.
  int SendFrame(const CMsgPacket& packet);
  // Sends the frame as SendFrame does, but only as much of it as the socket
  // takes without waiting. Returns the bytes that it did not take (they stay
  // valid until the next send); empty when the whole frame went out, when
  // nothing was to go out and after a send error.
  std::string_view SendFrameNoWait(const CMsgPacket& packet);
  // As SendFrameNoWait, for a packet already encoded as its message text.
  std::string_view SendTextFrameNoWait(std::string_view text, int32_t size);
  // As SendTextFrameNoWait, for the frames of several replies in one write;
  // only for replies whose frames fit the send buffer together.
  std::string_view SendTextFramesNoWait(std::span<const CEncodedReply> replies);
  // Whether the replies' frames fit the send buffer together. Looks at no
  // more replies than a buffer could hold, however many are given: a queue
  // of any length is told at the cost of a buffer's frames.
  template <class Replies>
  static bool FitOneWrite(const Replies& replies) {
    std::size_t length = 0;
    for (const CEncodedReply& reply : replies) {
      length += WidestFrameOf(reply);
      if (length > static_cast<std::size_t>(kFrameBufferSize)) return false;
    }
    return true;
  }
  // The widest frame of a reply's text: the header and the cipher's padding.
  static std::size_t WidestFrameOf(const CEncodedReply& reply);
  // As SendFrame, for a packet already encoded as its message text; size
  // tells the frame kind as the packet's size does.
  int SendTextFrame(std::string_view text, int32_t size);
  // Sends the replies' frames as SendTextFrame does each, in order, and as
  // many of them in one write as the send buffer holds: a client that is
  // sent several messages at once wakes once for them. 1 when all went out.
  int SendTextFrames(std::span<const CEncodedReply> replies);
  // Sends the first length bytes of the send buffer; 1 when all went out,
  // 0 after a send error (which resets the socket).
  int SendRaw(int32_t length);
  // Sends the bytes, waiting while the socket is full; as SendRaw.
  int SendBytes(std::string_view bytes);
  // From now on a send waits for a full socket until the time given has
  // passed, then fails as a send error does, and the close that follows
  // resets the connection: the sends of a connection that is ending, which
  // its client may never take. Any thread may set it (the kick does, while
  // the connection's thread may be waiting in a send); a send already
  // waiting is woken and waits no longer than that either.
  void LimitSendWaitsTo(int milliseconds);
  // Whether a limit set while a send waits wakes it (false when the socket
  // got no descriptor for that).
  bool SendWaitsCanBeLimited() const { return m_hSendWake >= 0; }
  int SendRequestReturn();
  // Marks the socket closed after a send error and stops its traffic.
  void ResetSocket();

  // Receive side. The room that the next read may fill: at most 20000
  // bytes and never more than the accumulation buffer has free.
  int32_t ReceiveRoom() const;
  // Appends received bytes, at most ReceiveRoom() of them; returns the count taken.
  int32_t AcceptBytes(const char* data, int32_t count);
  // Cuts the frame at the front of the received bytes: 1 when one was cut,
  // 0 when no whole frame is held or the header was bad (then every byte
  // held is dropped).
  int ExtractFrame();
  // Deciphers the body of the last frame in place when it is an "E" frame:
  // the whole blocks only, a partial block at the end becomes zero bytes.
  virtual int DecryptFrame();
  // The body of the last frame up to its first zero byte.
  std::string MessageText() const;

  char FrameType() const { return m_chFrameType; }
  int32_t BodyLength() const { return m_nBodyLen; }
  const char* Body() const { return m_bodyBuf.get(); }
  int32_t HeldBytes() const { return m_nAccLen; }

  int32_t m_nEncryptMethod = 0;

 protected:
  // nullptr once the buffers are released.
  char* SendBuffer() { return m_sendBuf.get(); }
  char* BodyBuffer() { return m_bodyBuf.get(); }
  // Reads from the socket into the accumulation buffer: the count read,
  // 0 at the end of the stream, -1 on an error (EINTR and EAGAIN give -2:
  // nothing read, try again).
  int32_t ReadSocket();

 private:
  // How long a send may wait for a full socket now: -1 without a limit.
  int SendWaitMs() const;
  // Waits until the socket takes bytes again; false when the limit on send
  // waits has passed first, or the poll failed.
  bool WaitForRoom();
  // The close will reset the connection and drop the bytes still unsent.
  void DropUnsentAtClose();
  void DropReceived();
  // Sends the first length bytes of the send buffer as far as the socket
  // takes them without waiting; the bytes not taken.
  std::string_view SendNoWait(int32_t length);
  // Writes the packet's frame into the send buffer; its length, or 0 when
  // the socket is not open or the body would exceed the frame limit.
  int32_t FrameIntoSendBuffer(const CMsgPacket& packet);
  // Writes a frame into the send buffer at offset: its length, or 0 when
  // the body would exceed the frame limit. A frame of any size fits from an
  // offset of up to kFrameBufferSize - kFrameHeaderLen - kMaxFrameBody.
  int32_t TextFrameIntoSendBuffer(std::string_view text, int32_t size, int32_t offset = 0);
  int32_t BodyIntoSendBuffer(char type, std::string_view body, int32_t offset);

  std::unique_ptr<char[]> m_sendBuf;
  std::unique_ptr<char[]> m_accBuf;
  std::unique_ptr<char[]> m_bodyBuf;
  int32_t m_nAccLen = 0;
  int32_t m_nBodyLen = 0;
  char m_chFrameType = 0;
  std::atomic<char> m_chState{'C'};
  std::atomic<bool> m_bSendFailed{false};
  // When the sends stop waiting (MonotonicMs); 0: they wait as long as
  // the socket is full.
  std::atomic<int64_t> m_nSendDeadlineMs{0};
  // eventfd: wakes a send that waits for room when a limit is set. The sends
  // that wait run on one thread at a time (under the server socket's send
  // lock), so one waiter reads it.
  int m_hSendWake = -1;
  // Held while the socket is closed and while another thread shuts it down,
  // and while the send wake is written or closed.
  CMutex m_handleLock;
  int m_hSocket = -1;
  unsigned char m_frameKey[kFrameKeyLen] = {};
};
