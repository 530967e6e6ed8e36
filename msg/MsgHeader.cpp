/*
 * Turns message headers and packets into text and back. The text names no fields, so the append
 * and read sides must go through them in the same order. Values are written unescaped: a text
 * field must hold neither 0x08 nor "\n", while the body may hold both.
 */
#include "msg/MsgHeader.h"

#include "msg/TextHelpers.h"

namespace {

void AppendTextField(std::string& out, const std::string& value) {
  if (value != " ") out += value;
  out.push_back(kFieldEnd);
}

void AppendNumberField(std::string& out, int32_t value) {
  out += FormatInt(value);
  out.push_back(kFieldEnd);
}

void ReadTextField(std::string_view& rest, std::string& field) {
  const std::string_view token = CutToken(rest, std::string_view(&kFieldEnd, 1));
  // The counterpart of the blank written as nothing: " " survives the round trip, and an empty
  // string comes back as " ". A field missing at the end of the header reads the same way.
  if (token.empty()) field.assign(1, ' ');
  else field.assign(token);
}

// Only the leading number counts: "12 34" gives 12, and a missing or non-numeric field gives 0.
void ReadNumberField(std::string_view& rest, int32_t& field) {
  // A header number is "%d": blanks inside the digits are not skipped.
  field = ParseLeadingInt(CutToken(rest, std::string_view(&kFieldEnd, 1)));
}

}  // namespace

void CMsgHeader::AppendHeaderText(std::string& out) const {
  AppendTextField(out, entdate);
  AppendNumberField(out, logid);
  AppendTextField(out, src);
  AppendTextField(out, dest);
  AppendTextField(out, sockettype);
  AppendNumberField(out, msgseqno);
  AppendTextField(out, msgtype);
  AppendTextField(out, msgcode);
  AppendTextField(out, sendto);
  AppendTextField(out, sendroute);
  AppendTextField(out, recvfrom);
  AppendTextField(out, recvroute);
  AppendTextField(out, rexmit);
  AppendTextField(out, reject);
  AppendTextField(out, logtime);
  AppendNumberField(out, size);
}

void CMsgHeader::ReadHeaderText(std::string_view headerPart) {
  std::string_view rest = headerPart;
  ReadTextField(rest, entdate);
  ReadNumberField(rest, logid);
  ReadTextField(rest, src);
  ReadTextField(rest, dest);
  ReadTextField(rest, sockettype);
  ReadNumberField(rest, msgseqno);
  ReadTextField(rest, msgtype);
  ReadTextField(rest, msgcode);
  ReadTextField(rest, sendto);
  ReadTextField(rest, sendroute);
  ReadTextField(rest, recvfrom);
  ReadTextField(rest, recvroute);
  ReadTextField(rest, rexmit);
  ReadTextField(rest, reject);
  ReadTextField(rest, logtime);
  ReadNumberField(rest, size);
}

int CMsgPacket::ToText(std::string& out) const {
  out.clear();
  out.reserve(64 + socketmsg.size());
  AppendHeaderText(out);
  out.push_back('\n');
  out += socketmsg;
  return 1;
}

std::string CMsgPacket::ToText() const {
  std::string out;
  ToText(out);
  return out;
}

int CMsgPacket::FromText(std::string_view text) {
  std::string_view rest = text;
  // Cuts at the first "\n" only, so later ones stay in the body; without one, the whole text is
  // header and the body becomes empty.
  ReadHeaderText(CutToken(rest, "\n"));
  socketmsg.assign(rest);
  return 1;
}
