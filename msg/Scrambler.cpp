/*
 * Adds a shift that depends on the position to each byte, or takes it off again; both directions
 * share ShiftOf.
 */
#include "msg/Scrambler.h"

static_assert(kScrambleCycle - 1 + kScrambleOffset < 256, "a shift must stay below 256");

namespace {

// Shifts run from 7 to 19: position 12 gives 19, position 13 gives 7 again.
unsigned char ShiftOf(int32_t position) {
  return static_cast<unsigned char>(position % kScrambleCycle + kScrambleOffset);
}

}  // namespace

int32_t ScrambleBytes(unsigned char* buffer, int32_t length) {
  for (int32_t i = 0; i < length; ++i) buffer[i] = static_cast<unsigned char>(buffer[i] + ShiftOf(i));
  return length;
}

int32_t UnscrambleBytes(unsigned char* buffer, int32_t length) {
  for (int32_t i = 0; i < length; ++i) buffer[i] = static_cast<unsigned char>(buffer[i] - ShiftOf(i));
  return length;
}
