#pragma once
// The byte scrambler of "X" frames: the byte at position i is shifted by
// (i mod P) + K, modulo 256. Both ends of a connection use the same P and K.
#include <cstdint>

inline constexpr int kScrambleCycle = 13;  // P
inline constexpr int kScrambleOffset = 7;  // K

// Both work in place and return length; a length below 1 changes nothing.
int32_t ScrambleBytes(unsigned char* buffer, int32_t length);
int32_t UnscrambleBytes(unsigned char* buffer, int32_t length);
