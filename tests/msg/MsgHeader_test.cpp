// Sanitizer runs: address
#include <gtest/gtest.h>

#include "msg/MsgHeader.h"

namespace {

// Joins the parts into one string, so that an expected text can be listed field by field.
std::string Bytes(std::initializer_list<std::string> parts) {
  std::string out;
  for (const auto& p : parts) out += p;
  return out;
}

// The byte that closes a header field. It stands after the last field as well, directly before the
// newline that ends the header.
const std::string F(1, '\x08');

TEST(MsgPacket, WritesHeaderFieldsThenTheBody) {
  CMsgPacket packet;
  packet.dest = "Y";
  packet.msgtype = "WT2";
  packet.msgcode = "R2";
  packet.socketmsg = "B";
  // Sixteen fields: eight up to "R2", seven empty ones, then size. An unset text field leaves just
  // its closing byte, while an unset number is written as "0".
  std::string expected =
      Bytes({F, "0", F, F, "Y", F, F, "0", F, "WT2", F, "R2", F, std::string(7, '\x08'), "0", F, "\n", "B"});
  EXPECT_EQ(packet.ToText(), expected);

  CMsgPacket fresh;
  EXPECT_EQ(fresh.ToText(), Bytes({F, "0", F, std::string(3, '\x08'), "0", F, std::string(9, '\x08'), "0", F, "\n"}));
}

// Reading replaces the old content instead of adding to it: src, logid and body set beforehand
// must be gone. The text fields then hold one blank, which is written as an empty field, so the
// result equals the text of a new packet.
TEST(MsgPacket, EmptyOrNewlineOnlyTextGivesANewPacket) {
  for (std::string text : {std::string(), std::string("\n")}) {
    CMsgPacket packet;
    packet.src = "x";
    packet.logid = 5;
    packet.socketmsg = "old";
    packet.FromText(text);
    EXPECT_EQ(packet.ToText(), CMsgPacket().ToText()) << "text size " << text.size();
    EXPECT_EQ(packet.src, " ");
    EXPECT_EQ(packet.socketmsg, "");
  }
}

TEST(MsgPacket, RoundTripKeepsFieldsAndTurnsEmptyIntoBlank) {
  CMsgPacket packet;
  packet.entdate = "20240101";
  packet.logid = -7;
  packet.src = "";
  packet.dest = "  ";
  packet.msgtype = "12J";
  packet.size = -100;
  packet.logtime = "服务器";
  // The body holds both the field byte and newlines. Neither may be taken for header structure
  // once the first newline has ended the header.
  packet.socketmsg = std::string("a\x08") + "\n" + "b\x08\n";
  CMsgPacket back;
  back.FromText(packet.ToText());
  EXPECT_EQ(back.entdate, "20240101");
  EXPECT_EQ(back.logid, -7);
  EXPECT_EQ(back.src, " ");    // empty comes back as one blank
  EXPECT_EQ(back.dest, "  ");  // two blanks stay two blanks
  EXPECT_EQ(back.msgtype, "12J");
  EXPECT_EQ(back.size, -100);
  EXPECT_EQ(back.logtime, "服务器");
  EXPECT_EQ(back.socketmsg, packet.socketmsg);  // only the first "\n" separates
  std::string text = packet.ToText();
  EXPECT_NE(text.find(F + "  " + F), std::string::npos) << "two blanks are written as they are";
  EXPECT_NE(text.find("-100" + F + "\n"), std::string::npos);
}

TEST(MsgPacket, ShortAndLongHeaderParts) {
  CMsgPacket shortOne;
  // A last field without its closing byte still counts, and fields that are not there get their
  // defaults: one blank for text, 0 for numbers.
  shortOne.FromText("d" + F + "12" + F + "S" + "\nbody");  // three fields, the third unclosed
  EXPECT_EQ(shortOne.entdate, "d");
  EXPECT_EQ(shortOne.logid, 12);
  EXPECT_EQ(shortOne.src, "S");
  EXPECT_EQ(shortOne.dest, " ");
  EXPECT_EQ(shortOne.msgseqno, 0);
  EXPECT_EQ(shortOne.size, 0);
  EXPECT_EQ(shortOne.socketmsg, "body");

  std::string longHeader;
  // Twenty fields holding their own index: logtime is field 14 and size field 15, counted from 0,
  // and fields 16 to 19 are ignored.
  for (int i = 0; i < 20; ++i) longHeader += std::to_string(i) + F;
  CMsgPacket longOne;
  longOne.FromText(longHeader + "\n");
  EXPECT_EQ(longOne.logtime, "14");
  EXPECT_EQ(longOne.size, 15);

  // Without a newline the whole text is header and the body is empty.
  CMsgPacket noNewline;
  noNewline.FromText("x" + F);
  EXPECT_EQ(noNewline.entdate, "x");
  EXPECT_EQ(noNewline.socketmsg, "");
}

TEST(MsgPacket, NumberTokensReadLeniently) {
  struct Case {
    std::string token;
    int32_t value;
  } cases[] = {
      {"  42", 42}, {"+17", 17}, {"12a34", 12}, {"a12", 0}, {"", 0}, {"-100", -100}, {"99999999999", INT32_MAX},
      {"1 2", 1}};
  for (const auto& c : cases) {
    CMsgPacket packet;
    // The leading field byte closes an empty entdate, so the token lands in the second field,
    // logid. A blank inside ends the number here: "1 2" gives 1.
    packet.FromText(F + c.token + F);
    EXPECT_EQ(packet.logid, c.value) << "token '" << c.token << "'";
  }
}

TEST(MsgHeader, AssignmentCopiesHeaderFieldsOnly) {
  CMsgPacket source;
  source.msgtype = "UR";
  source.size = 3;
  source.socketmsg = "body";
  CMsgPacket target;
  target.socketmsg = "keep";
  // The cast picks the assignment of the base class. Assigning packet to packet would copy
  // socketmsg too, and "keep" would be lost.
  static_cast<CMsgHeader&>(target) = source;
  EXPECT_EQ(target.msgtype, "UR");
  EXPECT_EQ(target.size, 3);
  EXPECT_EQ(target.socketmsg, "keep");
}

}  // namespace
