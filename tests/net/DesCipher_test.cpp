/*
 * Checks the block cipher through its two calls, which take a key of 8 bytes, a source, a
 * destination and a count of blocks of 8 bytes. Fixed blocks pin the exact output, and random
 * texts check that deciphering undoes enciphering.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "net/DesCipher.h"

namespace {

using Block = std::array<unsigned char, 8>;

Block Filled(unsigned char value) {
  Block b;
  b.fill(value);
  return b;
}

// A round trip alone would still pass if both directions changed in the same way. These outputs
// would not, and data enciphered elsewhere depends on them.
TEST(DesCipher, ReproducesTheKnownBlocks) {
  struct Case {
    Block key, plain, cipher;
  } cases[] = {
      {Filled(0x00), Filled(0x00), {0x59, 0xAD, 0x51, 0xEE, 0xA0, 0xEA, 0xD0, 0x4A}},
      {Filled(0xFF), Filled(0xFF), {0x2C, 0x03, 0x9A, 0x5A, 0xEA, 0x4C, 0xB2, 0x9F}},
  };
  for (const auto& c : cases) {
    Block out{}, back{};
    DesEncryptBlocks(c.key.data(), c.plain.data(), out.data(), 1);
    EXPECT_EQ(out, c.cipher);
    DesDecryptBlocks(c.key.data(), out.data(), back.data(), 1);
    EXPECT_EQ(back, c.plain);
  }
}

TEST(DesCipher, DecipheringRandomTextsWithRandomKeysGivesThemBack) {
  // A fixed seed makes a failing round repeat on the next run.
  std::mt19937 random(12345);
  for (int round = 0; round < 50; ++round) {
    Block key;
    for (auto& b : key) b = static_cast<unsigned char>(random());
    // Texts run from one block to seven, 8 to 56 bytes, because the calls take whole blocks.
    std::vector<unsigned char> plain(8 * (1 + round % 7));
    for (auto& b : plain) b = static_cast<unsigned char>(random());
    std::vector<unsigned char> cipher(plain.size()), back(plain.size());
    int32_t blocks = static_cast<int32_t>(plain.size() / 8);
    DesEncryptBlocks(key.data(), plain.data(), cipher.data(), blocks);
    DesDecryptBlocks(key.data(), cipher.data(), back.data(), blocks);
    EXPECT_EQ(back, plain);
  }
}

TEST(DesCipher, EqualBlocksEncipherEquallyAndInPlaceWorks) {
  const unsigned char key[8] = {'4', '7', 'Q', 'W', 'B', '9', '0', '8'};
  std::vector<unsigned char> text(16, 'A');
  std::vector<unsigned char> cipher(16);
  DesEncryptBlocks(key, text.data(), cipher.data(), 2);
  // Blocks are not chained: the same 8 bytes under the same key give the same result at either
  // position.
  EXPECT_TRUE(std::equal(cipher.begin(), cipher.begin() + 8, cipher.begin() + 8));
  std::vector<unsigned char> inPlace = text;
  DesEncryptBlocks(key, inPlace.data(), inPlace.data(), 2);
  EXPECT_EQ(inPlace, cipher);
}

// The output block keeps its 9s, so a count of 0 or less must not write.
TEST(DesCipher, CountBelowOneDoesNothing) {
  const unsigned char key[8] = {};
  Block in = Filled(1), out = Filled(9);
  DesEncryptBlocks(key, in.data(), out.data(), 0);
  DesDecryptBlocks(key, in.data(), out.data(), -1);
  EXPECT_EQ(out, Filled(9));
}

}  // namespace
