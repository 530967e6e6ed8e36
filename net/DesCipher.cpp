#include "net/DesCipher.h"

#include <array>

namespace {

// Bit strings are held left-aligned in a uint64_t: bit 1 of a string is the
// most significant bit, as the tables number them.

constexpr int kIp[64] = {58, 50, 42, 34, 26, 18, 10, 2,  60, 52, 44, 36, 28, 20, 12, 4,  62, 54, 46, 38, 30, 22,
                         14, 6,  64, 56, 48, 40, 32, 24, 16, 8,  57, 49, 41, 33, 25, 17, 9,  1,  59, 51, 43, 35,
                         27, 19, 11, 3,  61, 53, 45, 37, 29, 21, 13, 5,  63, 55, 47, 39, 31, 23, 15, 7};

constexpr int kExpansion[48] = {32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11,
                                12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
                                22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};

constexpr int kP[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                        2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};

constexpr int kPc1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
                          35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
                          46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};

constexpr int kPc2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                          26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                          51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

constexpr int kShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

constexpr unsigned char kSBoxes[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8, 3, 10, 6, 12, 5,  9,  0,  7,  0,  15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5, 3, 8,  4, 1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2, 4, 9,  1, 7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8, 14, 6,  11, 3,  4, 9, 7, 2,  13, 12, 0, 5, 10, 3,  13, 4,  7, 15, 2,  8, 14, 12, 0, 1, 10, 6, 9, 11, 5,
     0,  14, 7, 11, 10, 4,  13, 1, 5, 8, 12, 6,  9,  3, 2, 15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6, 7, 12, 0, 5, 14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8,  13, 7, 0,  9, 3, 4,
     6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1, 2, 12,
     5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7, 4,  15, 14, 3,  11, 5, 2,  12},
    {7, 13, 14, 3, 0, 6,  9, 10, 1,  2, 8,  5, 11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
     0, 3,  4,  7, 2, 12, 1, 10, 14, 9, 10, 6, 9,  0,  12, 11, 7,  13, 15, 1, 3, 14,
     5, 2,  8,  4, 3, 15, 0, 6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4, 1,  7,  10, 11, 6, 8, 5,  3, 15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
     13, 1,  5, 0,  15, 10, 3,  9, 8, 6,  4, 2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
     6,  3,  0, 14, 11, 8,  12, 7, 1, 14, 2, 13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6, 8,  0, 13, 3,  4,  14, 7,  5, 11, 10, 15, 4, 2, 7, 12,
     9,  5,  6,  1,  13, 14, 0, 11, 3, 8,  9,  14, 15, 5,  2, 8,  12, 3,  7, 0, 4, 10,
     1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1, 7,  6,  0,  8, 13},
    {4, 11, 2,  14, 15, 0, 8, 13, 3,  12, 9, 7, 5, 10, 6, 1, 13, 0,  11, 7, 4, 9, 1,  10, 14, 3, 5, 12, 2,  15, 8, 6,
     1, 4,  11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5,  9, 2, 6,  11, 13, 8, 1, 4, 10, 7,  9,  5, 0, 15, 14, 2,  3, 12},
    {13, 2,  8, 4, 6, 15, 11, 1, 10, 9, 3,  14, 5,  0, 12, 7, 1, 15, 13, 8, 10, 3,  7, 4,  12, 5,  6, 11, 0, 14, 9, 2,
     7,  11, 4, 1, 9, 12, 14, 2, 0,  6, 10, 13, 15, 3, 5,  8, 2, 1,  14, 7, 4,  10, 8, 13, 15, 12, 9, 0,  3, 5,  6, 11},
};

inline uint64_t Bit(uint64_t bits, int position) { return (bits >> (64 - position)) & 1; }

// A permutation read through byte-wise lookup tables: the output is the OR of
// the contributions of each input byte, so a permutation costs eight lookups.
class Permutation {
 public:
  template <std::size_t N>
  explicit Permutation(const int (&table)[N]) : Permutation(table, N) {}
  Permutation(const int* table, std::size_t n) {
    for (int byte = 0; byte < 8; ++byte) {
      for (int value = 0; value < 256; ++value) {
        uint64_t in = uint64_t(value) << (56 - 8 * byte);
        uint64_t out = 0;
        for (std::size_t i = 0; i < n; ++i) out |= Bit(in, table[i]) << (63 - i);
        m_contribution[byte][value] = out;
      }
    }
  }
  uint64_t operator()(uint64_t in, int inputBytes = 8) const {
    uint64_t out = 0;
    for (int byte = 0; byte < inputBytes; ++byte) out |= m_contribution[byte][(in >> (56 - 8 * byte)) & 0xFF];
    return out;
  }

 private:
  uint64_t m_contribution[8][256];
};

constexpr std::array<int, 64> InverseOf(const int (&table)[64]) {
  std::array<int, 64> inverse{};
  for (int i = 0; i < 64; ++i) inverse[table[i] - 1] = i + 1;
  return inverse;
}

const Permutation& Ip() {
  static const Permutation p(kIp);
  return p;
}
const Permutation& IpInverse() {
  static constexpr std::array<int, 64> kIpInverse = InverseOf(kIp);
  static const Permutation p(kIpInverse.data(), kIpInverse.size());
  return p;
}
const Permutation& Expansion() {
  static const Permutation p(kExpansion);
  return p;
}
const Permutation& PBox() {
  static const Permutation p(kP);
  return p;
}
const Permutation& Pc1() {
  static const Permutation p(kPc1);
  return p;
}
const Permutation& Pc2() {
  static const Permutation p(kPc2);
  return p;
}

uint64_t LoadBlock(const unsigned char* bytes) {
  uint64_t block = 0;
  for (int i = 0; i < 8; ++i) block = (block << 8) | bytes[i];
  return block;
}

void StoreBlock(uint64_t block, unsigned char* bytes) {
  for (int i = 7; i >= 0; --i, block >>= 8) bytes[i] = static_cast<unsigned char>(block);
}

uint32_t RotateLeft32(uint32_t value, int count) { return (value << count) | (value >> (32 - count)); }

using Subkeys = std::array<uint64_t, 16>;

// The 56 selected key bits are laid out seven to a byte, each byte's least
// significant bit 0; C and D are the two 32-bit halves of that layout and
// rotate with their zero bits, and PC2 reads positions of the 64-bit C|D.
Subkeys DeriveSubkeys(const unsigned char key[8]) {
  uint64_t selected = Pc1()(LoadBlock(key));
  uint64_t laidOut = 0;
  for (int byte = 0; byte < 8; ++byte) {
    uint64_t seven = (selected >> (64 - 7 * (byte + 1))) & 0x7F;
    laidOut |= (seven << 1) << (8 * (7 - byte));
  }
  uint32_t c = static_cast<uint32_t>(laidOut >> 32);
  uint32_t d = static_cast<uint32_t>(laidOut);
  Subkeys subkeys{};
  for (int i = 0; i < 16; ++i) {
    c = RotateLeft32(c, kShifts[i]);
    d = RotateLeft32(d, kShifts[i]);
    subkeys[i] = Pc2()((uint64_t(c) << 32) | d);
  }
  return subkeys;
}

// r: 32 bits left-aligned; subkey: 48 bits left-aligned; result 32 bits left-aligned.
uint64_t CipherFunction(uint64_t r, uint64_t subkey) {
  uint64_t x = Expansion()(r, 4) ^ subkey;
  uint32_t s = 0;
  for (int j = 0; j < 8; ++j) {
    unsigned six = static_cast<unsigned>((x >> (58 - 6 * j)) & 0x3F);
    unsigned row = ((six >> 4) & 2) | (six & 1);
    unsigned column = (six >> 1) & 0xF;
    s = (s << 4) | kSBoxes[j][row * 16 + column];
  }
  uint32_t t = __builtin_bswap32(s);  // the four bytes of the S-box output reversed
  return PBox()(uint64_t(t) << 32, 4);
}

uint64_t Left(uint64_t block) { return block & 0xFFFFFFFF00000000ULL; }
uint64_t Right(uint64_t block) { return block << 32; }
uint64_t Join(uint64_t left, uint64_t right) { return left | (right >> 32); }

uint64_t EncryptBlock(uint64_t block, const Subkeys& k) {
  uint64_t ip = Ip()(block);
  uint64_t l = Left(ip), r = Right(ip);
  for (int i = 0; i < 16; ++i) {
    uint64_t next = l ^ CipherFunction(r, k[i]);
    l = r;
    r = next;
  }
  return IpInverse()(Join(l, r));
}

uint64_t DecryptBlock(uint64_t block, const Subkeys& k) {
  uint64_t ip = Ip()(block);
  uint64_t l = Left(ip), r = Right(ip);
  for (int i = 15; i >= 0; --i) {
    uint64_t previousL = r ^ CipherFunction(l, k[i]);
    r = l;
    l = previousL;
  }
  return IpInverse()(Join(l, r));
}

template <typename BlockOp>
void ForEachBlock(const unsigned char key[8], const unsigned char* input, unsigned char* output, int32_t blockCount,
                  BlockOp op) {
  if (blockCount < 1) return;
  const Subkeys subkeys = DeriveSubkeys(key);
  for (int32_t i = 0; i < blockCount; ++i) {
    StoreBlock(op(LoadBlock(input + 8 * i), subkeys), output + 8 * i);
  }
}

}  // namespace

void DesEncryptBlocks(const unsigned char key[8], const unsigned char* input, unsigned char* output,
                      int32_t blockCount) {
  ForEachBlock(key, input, output, blockCount, EncryptBlock);
}

void DesDecryptBlocks(const unsigned char key[8], const unsigned char* input, unsigned char* output,
                      int32_t blockCount) {
  ForEachBlock(key, input, output, blockCount, DecryptBlock);
}
