// Sanitizer runs: address thread
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "msg/MsgHeader.h"
#include "net/DesCipher.h"
#include "net/GenSocket.h"
#include "net/ServerSettings.h"
#include "support/NetClient.h"

namespace {

using testnet::FrameBytes;

// Feeds bytes to a socket's receive side, read by read as the room allows,
// and cuts every whole frame after each read.
std::vector<testnet::Frame> Cut(CGenSocket& socket, std::string_view bytes) {
  // Frames are cut after each read because that frees room for the next one. AcceptBytes may take
  // fewer bytes than offered, and its return value says how far to move on. The body is copied
  // with its length, since it may contain zero bytes.
  std::vector<testnet::Frame> frames;
  do {
    bytes.remove_prefix(socket.AcceptBytes(bytes.data(), static_cast<int32_t>(bytes.size())));
    while (socket.ExtractFrame() == 1)
      frames.push_back({socket.FrameType(), std::string(socket.Body(), socket.BodyLength())});
  } while (!bytes.empty());
  return frames;
}

TEST(FrameCutter, LengthFieldIsReadLeniently) {
  struct Case {
    std::string field;
    int32_t length;
  };
  // The field is five bytes wide, and its number ends at the first byte that does not fit, so
  // "12ab3" is 12. The literal with the zero byte is split in two, as "\034" would be read as one
  // octal escape.
  for (const Case& c : std::vector<Case>{{"00012", 12},
                                         {"   12", 12},
                                         {"00,12", 12},
                                         {"+0012", 12},
                                         {"12ab3", 12},
                                         {std::string("12\0"
                                                      "34",
                                                      5),
                                          12},
                                         {"abcde", 0}}) {
    CGenSocket socket;
    std::string body(c.length, 'b');
    // The second frame shows that the cutter moved on by exactly the length it read; a wrong
    // length would spoil "next" too.
    std::string bytes = "++S" + c.field + body + FrameBytes('S', "next");
    auto frames = Cut(socket, bytes);
    ASSERT_EQ(frames.size(), 2u) << c.field;
    EXPECT_EQ(frames[0].body, body) << c.field;
    EXPECT_EQ(frames[1].body, "next") << c.field;
  }
}

// The bad headers are a length of 20001, a negative length, a wrong second mark and plain text.
// The good frame behind each is lost with it, because the cutter does not search for the next
// mark, but the socket serves again with the next bytes.
TEST(FrameCutter, BadHeaderDropsEverythingHeld) {
  for (std::string bad :
       {std::string("++S20001"), std::string("++S-0001"), std::string("+-S00001x"), std::string("hello world")}) {
    CGenSocket socket;
    auto frames = Cut(socket, bad + FrameBytes('S', "lost"));
    EXPECT_TRUE(frames.empty()) << bad;
    EXPECT_EQ(socket.HeldBytes(), 0) << bad;
    frames = Cut(socket, FrameBytes('S', "served"));
    ASSERT_EQ(frames.size(), 1u) << bad;
    EXPECT_EQ(frames[0].body, "served");
  }
  CGenSocket socket;
  // A body of exactly the largest length is still accepted, which sets the limit between 20000 and
  // 20001.
  std::string largest(kMaxFrameBody, 'z');
  auto frames = Cut(socket, FrameBytes('S', largest));
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].body.size(), 20000u);
}

TEST(FrameCutter, WaitsForWholeFramesAndCutsSeveralInOneRead) {
  CGenSocket socket;
  std::string two = FrameBytes('S', "first") + FrameBytes('Z', "odd") + FrameBytes('X', "");
  // Seven bytes are one short of a header, so not even the length can be read yet.
  EXPECT_TRUE(Cut(socket, two.substr(0, 7)).empty());
  auto frames = Cut(socket, two.substr(7, 1));
  EXPECT_TRUE(frames.empty());  // header whole, body not yet
  // The rest completes the first frame and brings two more. The type is handed on as it is, "Z"
  // included, and an empty body makes a frame too.
  frames = Cut(socket, two.substr(8));
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0].body, "first");
  EXPECT_EQ(frames[1].type, 'Z');
  EXPECT_EQ(frames[2].type, 'X');
  EXPECT_EQ(frames[2].body, "");
  EXPECT_EQ(socket.HeldBytes(), 0);
}

TEST(FrameCutter, ReadsAreCutToTheFreeRoom) {
  CGenSocket socket;
  std::string bytes(30000, '+');
  // One read takes at most 20000 bytes, although the buffer holds two such reads. With 40000 bytes
  // held there is no room left and a further offer takes 0, so frames must be cut before reading
  // on.
  EXPECT_EQ(socket.ReceiveRoom(), 20000);
  EXPECT_EQ(socket.AcceptBytes(bytes.data(), 30000), 20000);
  EXPECT_EQ(socket.AcceptBytes(bytes.data(), 30000), 20000);
  EXPECT_EQ(socket.ReceiveRoom(), 0);
  EXPECT_EQ(socket.AcceptBytes(bytes.data(), 30000), 0);
}

TEST(FrameCutter, MessageTextEndsAtTheFirstZeroByte) {
  CGenSocket socket;
  // The explicit length 5 keeps the zero byte and the "cd" in the body; without it the string
  // would end at "ab" before it was even sent.
  Cut(socket, FrameBytes('S', std::string("ab\0cd", 5)));
  EXPECT_EQ(socket.MessageText(), "ab");
}

TEST(EncipheredFrame, DeciphersWholeBlocksAndKeepsThePadding) {
  const auto* key = reinterpret_cast<const unsigned char*>(kDefaultFrameKey.data());
  CGenSocket socket;
  std::string cipher = EncipherText("0123456789abcdef", key);
  // Padding is always added, so 16 bytes grow by a full block to 24. The pad is the byte 0x08
  // whatever its length, and it stays in the message text after deciphering.
  ASSERT_EQ(cipher.size(), 24u);  // a whole block of padding after 16 bytes
  Cut(socket, FrameBytes('E', cipher));
  EXPECT_EQ(socket.DecryptFrame(), 1);
  EXPECT_EQ(socket.MessageText(), "0123456789abcdef" + std::string(8, '\x08'));

  // Body length 12: one block deciphered, the last four bytes dropped.
  std::string block = EncipherText("1234567", key);
  // Seven letters and one pad byte make the block, and "wxyz" brings the body to 12 bytes.
  // BodyLength still reports 12 afterwards, so it is not the length of the deciphered text.
  Cut(socket, FrameBytes('E', block + "wxyz"));
  socket.DecryptFrame();
  EXPECT_EQ(socket.MessageText(), std::string("1234567\x08"));
  EXPECT_EQ(socket.BodyLength(), 12);

  Cut(socket, FrameBytes('S', "plain"));
  // A frame of another type is left as it is, and the 0 tells the caller so.
  EXPECT_EQ(socket.DecryptFrame(), 0);
  EXPECT_EQ(socket.MessageText(), "plain");
}

// A socket whose sends land in a socket pair, read back by the test.
class SendFixture : public ::testing::Test {
 protected:
  // The socket under test gets one end of the pair and the test keeps the other as m_peer, which
  // TearDown closes unless a test has set it to -1.
  void SetUp() override {
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    m_socket.Attach(pair[0]);
    m_peer = pair[1];
  }
  void TearDown() override {
    if (m_peer >= 0) ::close(m_peer);
  }
  // Collects what has been sent so far. MSG_DONTWAIT ends the loop when nothing is queued; a
  // blocking read would hang there, as the other end is still open.
  std::string Received() {
    std::string bytes;
    char buffer[65536];
    ssize_t n;
    while ((n = ::recv(m_peer, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) bytes.append(buffer, n);
    return bytes;
  }
  CGenSocket m_socket;
  int m_peer = -1;
};

TEST_F(SendFixture, FrameTypeFollowsTheSizeField) {
  // Sending needs state "O"; in the state a socket starts with, SendFrame returns 0.
  m_socket.SetState('O');
  struct Case {
    std::size_t textLen;
    std::string header;
  };
  // Text is padded up to the next multiple of 8: 24 and 31 bytes both become 32, and 32 becomes
  // 40.
  for (const Case& c : std::vector<Case>{{24, "++E00032"}, {31, "++E00032"}, {32, "++E00040"}}) {
    CMsgPacket sized;
    sized.size = kEncipheredFrame;
    // The header text is measured first, and the body then fills up to the wanted total, so the
    // case does not depend on how long the header is.
    sized.socketmsg.assign(c.textLen - sized.ToText().size(), 'm');
    ASSERT_EQ(sized.ToText().size(), c.textLen);
    ASSERT_EQ(m_socket.SendFrame(sized), 1);
    std::string bytes = Received();
    EXPECT_EQ(bytes.substr(0, 8), c.header);
    // The pad has 8 - length % 8 bytes: 8 for a text of 24, 1 for 31 and 8 for 32.
    EXPECT_EQ(testnet::DecodeBody('E', bytes.substr(8)), sized.ToText() + std::string(8 - c.textLen % 8, '\x08'));
  }
  CMsgPacket packet;
  packet.size = kScrambledFrame;
  packet.socketmsg = "body";
  ASSERT_EQ(m_socket.SendFrame(packet), 1);
  std::string bytes = Received();
  EXPECT_EQ(bytes.substr(0, 8), FrameHeader('X', static_cast<int32_t>(packet.ToText().size())));
  EXPECT_EQ(testnet::DecodeBody('X', bytes.substr(8)), packet.ToText());
  packet.size = 0;
  ASSERT_EQ(m_socket.SendFrame(packet), 1);
  EXPECT_EQ(Received(), FrameBytes('S', packet.ToText()));
  ASSERT_EQ(m_socket.SendRequestReturn(), 1);
  EXPECT_EQ(Received(), "++S00013RequestReturn");
}

// The state is checked before the length, and both refusals return 0 without writing. The byte
// count at the end proves it, since one accepted frame is all that arrives.
TEST_F(SendFixture, NothingGoesOutClosedOrOverLong) {
  CMsgPacket packet;
  EXPECT_EQ(m_socket.SendFrame(packet), 0);  // state "C"
  EXPECT_EQ(m_socket.SendRequestReturn(), 0);
  m_socket.SetState('O');
  for (int32_t size : {0, kScrambledFrame, kEncipheredFrame}) {
    packet.size = size;
    packet.socketmsg.assign(20001, 'x');
    EXPECT_EQ(m_socket.SendFrame(packet), 0) << size;
  }
  // The padding makes 19999 bytes of text the longest "E" frame.
  packet.size = kEncipheredFrame;
  // The body is emptied so that ToText().size() measures the header alone in the next line.
  packet.socketmsg.clear();
  // 19999 bytes and one pad byte make 20000, the largest body. One byte more would need a full
  // block of padding and reach 20008.
  packet.socketmsg.assign(19999 - packet.ToText().size(), 'x');
  EXPECT_EQ(packet.ToText().size(), 19999u);
  EXPECT_EQ(m_socket.SendFrame(packet), 1);
  packet.socketmsg.push_back('x');
  EXPECT_EQ(m_socket.SendFrame(packet), 0);
  EXPECT_EQ(Received().size(), 8u + 20000u);
}

// Replies sent together come out as the same frames, in the same order, as
// replies sent one by one: of each kind, past what one write of the send
// buffer holds, and without the one that is too long.
TEST_F(SendFixture, FramesSentTogetherAreTheFramesSentOneByOne) {
  std::vector<CEncodedReply> replies;
  const int32_t kinds[] = {0, kScrambledFrame, kEncipheredFrame};
  const std::size_t lengths[] = {40, 15000, 19999, 20001, 7, 12000, 300};
  // The kinds repeat every three replies: 40 goes plain, 15000 scrambled, 19999 enciphered, and so
  // on. The text of 20001 bytes is the one that gets dropped. Each text has its own letter, so a
  // swapped order would show.
  for (std::size_t i = 0; i < std::size(lengths); ++i) {
    const std::string text(lengths[i], static_cast<char>('a' + i));
    replies.push_back({std::make_shared<const std::string>(text), kinds[i % std::size(kinds)]});
  }
  int pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  CGenSocket oneByOne;
  oneByOne.Attach(pair[0]);
  oneByOne.SetState('O');
  // Sending the replies singly gives the byte stream that the joint send must match.
  for (const CEncodedReply& reply : replies) oneByOne.SendTextFrame(*reply.text, reply.size);
  std::string expected;
  char buffer[65536];
  for (ssize_t n; (n = ::recv(pair[1], buffer, sizeof buffer, MSG_DONTWAIT)) > 0;) expected.append(buffer, n);
  ::close(pair[1]);

  m_socket.SetState('O');
  // The result is 1 although one reply was left out; being too long is not a send error.
  EXPECT_EQ(m_socket.SendTextFrames(replies), 1);
  EXPECT_EQ(Received(), expected);
  // The stream is also cut back into frames, six from seven replies, which confirms that the
  // lengths in the headers are right.
  EXPECT_EQ(Cut(m_socket, expected).size(), std::size(lengths) - 1);
}

TEST_F(SendFixture, SendErrorResetsTheSocket) {
  m_socket.SetState('O');
  ::close(m_peer);
  // Keeps TearDown from closing the same descriptor number a second time.
  m_peer = -1;
  CMsgPacket packet;
  // Writing to the closed end fails. The socket then remembers the failure and falls back to state
  // "C", so the later SendRaw returns 0 as well.
  EXPECT_EQ(m_socket.SendFrame(packet), 0);
  EXPECT_TRUE(m_socket.SendFailed());
  EXPECT_EQ(m_socket.GetState(), "C");
  EXPECT_EQ(m_socket.SendRaw(9), 0);
}

// A socket that does not take a whole frame at once: the main thread's send
// gives back the rest, and the rest sent later completes the very frame.
TEST_F(SendFixture, NoWaitSendGivesBackWhatTheSocketDidNotTake) {
  m_socket.SetState('O');
  CMsgPacket packet;
  packet.size = 0;
  packet.socketmsg.assign(15000, 'n');
  const std::string frame = FrameBytes('S', packet.ToText());
  std::string expected;
  std::string rest;
  // Nothing is read from the other end, so the frames pile up until one does not fit. A frame
  // counts in full in expected even when part of it was not taken, because that part is sent
  // below.
  while (rest.empty()) {
    rest = std::string(m_socket.SendFrameNoWait(packet));
    expected += frame;
    // Stops the loop at 64 MiB in case the send never reports a rest.
    ASSERT_LT(expected.size(), 64u << 20) << "the socket never filled";
  }
  // What is given back can be at most one frame, since the earlier frames went out whole.
  ASSERT_LT(rest.size(), frame.size() + 1);
  std::string received;
  // SendBytes waits for room, and the socket is full. Without a second thread reading at the same
  // time, the send and the test would wait forever.
  std::thread drain([&] {
    while (received.size() < expected.size()) {
      char buffer[65536];
      ssize_t n = ::recv(m_peer, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      received.append(buffer, n);
    }
  });
  EXPECT_EQ(m_socket.SendBytes(rest), 1);
  // The thread writes to received, so the string may be read here only after the join.
  drain.join();
  // Compared as a plain truth value, so a failure prints two sizes and not megabytes of text.
  EXPECT_TRUE(received == expected) << received.size() << " of " << expected.size() << " bytes";
  EXPECT_EQ(std::string(m_socket.SendFrameNoWait(packet)), "");  // room again: all of it goes out
  EXPECT_EQ(Received(), frame);
}

// An empty result also means that the whole frame went out. A caller must therefore look at
// SendFailed to tell an error from a complete send.
TEST_F(SendFixture, NoWaitSendGivesBackNothingClosedOrAfterAnError) {
  CMsgPacket packet;
  EXPECT_EQ(m_socket.SendFrameNoWait(packet), "");  // state "C"
  EXPECT_EQ(Received(), "");
  m_socket.SetState('O');
  ::close(m_peer);
  m_peer = -1;
  EXPECT_EQ(m_socket.SendFrameNoWait(packet), "");
  EXPECT_TRUE(m_socket.SendFailed());
}

// Arbitrary bytes, and valid frames split at random points, never upset the
// cutter or the message reader; the valid stream comes out frame by frame.
TEST(FrameFuzz, RandomBytesAndRandomSplits) {
  std::mt19937 random(20240601);
  // The array includes its terminating zero, which sizeof counts; the - 1 below keeps it from
  // being picked as a type.
  const char types[] = "SXEBMNKQTCZ";
  for (int round = 0; round < 300; ++round) {
    CGenSocket socket;
    std::vector<std::string> bodies;
    std::string stream;
    int frames = 1 + static_cast<int>(random() % 20);
    for (int i = 0; i < frames; ++i) {
      std::string body(random() % 300, '\0');
      for (char& c : body) c = static_cast<char>(random());
      bodies.push_back(body);
      stream += FrameBytes(types[random() % (sizeof types - 1)], body);
    }
    std::vector<std::string> cut;
    std::size_t pos = 0;
    while (pos < stream.size()) {
      // Pieces of 1 to 700 bytes can end inside a header or a body, or span several frames, as
      // each frame has at most 8 + 299 bytes.
      std::size_t piece = std::min<std::size_t>(1 + random() % 700, stream.size() - pos);
      // The returned count can be ignored: frames are cut after each piece, so less than one frame
      // is held and the next piece has room.
      socket.AcceptBytes(stream.data() + pos, static_cast<int32_t>(piece));
      pos += piece;
      while (socket.ExtractFrame() == 1) {
        // The body is taken before DecryptFrame runs, so that it is compared as it was sent. The
        // deciphering and parsing after it are there to run on random content, without a check of
        // their result.
        cut.emplace_back(socket.Body(), socket.BodyLength());
        socket.DecryptFrame();
        CMsgPacket packet;
        packet.FromText(socket.MessageText());
      }
    }
    EXPECT_EQ(cut, bodies);

    std::string noise(random() % 5000, '\0');
    // About one byte in four is "+", so that the two marks of a header come up more often than in
    // evenly random bytes.
    for (char& c : noise) c = static_cast<char>(random() % 4 == 0 ? '+' : random());
    for (std::size_t at = 0; at < noise.size();) {
      std::size_t piece = std::min<std::size_t>(1 + random() % 900, noise.size() - at);
      socket.AcceptBytes(noise.data() + at, static_cast<int32_t>(piece));
      at += piece;
      while (socket.ExtractFrame() == 1) {
        socket.DecryptFrame();
        CMsgPacket packet;
        packet.FromText(socket.MessageText());
        testnet::RecordFields(packet.socketmsg);
        // Random headers may pass the check, but a length above the limit must never come out as a
        // frame.
        ASSERT_LE(socket.BodyLength(), kMaxFrameBody);
      }
      // Once cutting stops, no more than one unfinished frame may be held, or the buffer would
      // fill and block further reads.
      ASSERT_LE(socket.HeldBytes(), kFrameHeaderLen + kMaxFrameBody);
    }
    CMsgPacket packet;
    // The noise also goes straight to the message reader, with zero bytes and lengths that the
    // frame path would have cut off.
    packet.FromText(noise);
    packet.ToText();
  }
}

}  // namespace
