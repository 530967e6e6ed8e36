#pragma once
// The message header that every message and every table record extends, and
// the message packet (header plus body) with its text form:
// every header field followed by one byte 0x08, then "\n", then the body.
#include <cstdint>
#include <string>
#include <string_view>

// Field separator of message headers and record bodies.
inline constexpr char kFieldEnd = '\x08';

class CMsgHeader {
 public:
  CMsgHeader() = default;
  CMsgHeader(const CMsgHeader&) = default;
  CMsgHeader& operator=(const CMsgHeader&) = default;  // the sixteen header fields only
  // A moved-from header is only to be destroyed or assigned to.
  CMsgHeader(CMsgHeader&&) noexcept = default;
  CMsgHeader& operator=(CMsgHeader&&) noexcept = default;
  virtual ~CMsgHeader() = default;

  // Appends the header part of the message text: the sixteen fields, each
  // followed by 0x08 (a text of exactly " " written as nothing).
  void AppendHeaderText(std::string& out) const;
  // Overwrites the sixteen fields from a header part; never fails.
  void ReadHeaderText(std::string_view headerPart);

  std::string entdate = " ";
  int32_t logid = 0;
  std::string src = " ";
  std::string dest = " ";
  std::string sockettype = " ";
  int32_t msgseqno = 0;
  std::string msgtype = " ";
  std::string msgcode = " ";
  std::string sendto = " ";
  std::string sendroute = " ";
  std::string recvfrom = " ";
  std::string recvroute = " ";
  std::string rexmit = " ";
  std::string reject = " ";
  std::string logtime = " ";
  int32_t size = 0;
};

class CMsgPacket : public CMsgHeader {
 public:
  CMsgPacket() = default;

  // Replaces out with the message text of the packet; returns 1.
  int ToText(std::string& out) const;
  std::string ToText() const;
  // Overwrites the header fields and the body from a message text; never
  // fails and returns 1.
  int FromText(std::string_view text);

  std::string socketmsg;
};
