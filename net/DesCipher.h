#pragma once
// The 64-bit block cipher of "E" frames, in ECB mode. It uses the tables of
// the Data Encryption Standard but differs from it in the key schedule, in the
// byte order of the S-box output and in keeping the halves unexchanged before
// the final permutation, so a DES library cannot stand in for it.
#include <cstdint>

// Enciphers (deciphers) blockCount consecutive 8-byte blocks of input into
// output with the 8-byte key; a count below 1 does nothing. Keeps no state,
// so calls on different threads do not disturb each other. input and output
// may be the same buffer.
void DesEncryptBlocks(const unsigned char key[8], const unsigned char* input, unsigned char* output,
                      int32_t blockCount);
void DesDecryptBlocks(const unsigned char key[8], const unsigned char* input, unsigned char* output,
                      int32_t blockCount);
