/*
 * Checks a byte shift that depends on the position within a repeating cycle. ScrambleBytes and
 * UnscrambleBytes work in place and return the length they were given, even one below 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "msg/Scrambler.h"

namespace {

TEST(Scrambler, RoundTripsEveryByteValueAtEveryPhase) {
  std::vector<unsigned char> bytes(256 * 13);
  // Each value fills 13 neighbouring positions: 0 to 12 hold 0, 13 to 25 hold 1, and 3315 to 3327
  // hold 255.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i / 13);
  std::vector<unsigned char> original = bytes;
  EXPECT_EQ(ScrambleBytes(bytes.data(), static_cast<int32_t>(bytes.size())), static_cast<int32_t>(bytes.size()));
  EXPECT_NE(bytes, original);
  UnscrambleBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
  EXPECT_EQ(bytes, original);
}

TEST(Scrambler, ShiftsByPositionModuloTheCycle) {
  unsigned char bytes[40];
  for (auto& b : bytes) b = 0xFE;
  ScrambleBytes(bytes, 40);
  EXPECT_EQ(bytes[0], static_cast<unsigned char>(0xFE + kScrambleOffset));  // wraps around
  for (int i = 0; i + kScrambleCycle < 40; ++i) EXPECT_EQ(bytes[i], bytes[i + kScrambleCycle]);
  // Equal input bytes must come out different at neighbouring positions, which a constant shift
  // would fail.
  EXPECT_NE(bytes[0], bytes[1]);
}

TEST(Scrambler, LengthBelowOneChangesNothing) {
  unsigned char bytes[2] = {1, 2};
  EXPECT_EQ(ScrambleBytes(bytes, 0), 0);
  EXPECT_EQ(UnscrambleBytes(bytes, -5), -5);
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[1], 2);
}

}  // namespace
