// Reading masks of bits, one bit a byte of text, lowest bit first.
#pragma once

#include <stdint.h>

#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

// The position of the lowest set bit of a mask that is not 0.
inline unsigned lowestBit(uint64_t mask) {
#if defined(_MSC_VER) && !defined(__clang__)
  unsigned long index = 0;
  _BitScanForward64(&index, mask);
  return static_cast<unsigned>(index);
#else
  return static_cast<unsigned>(__builtin_ctzll(mask));
#endif
}

// How many bits of a mask are set.
inline unsigned bitCount(uint64_t mask) {
  mask = mask - ((mask >> 1) & 0x5555555555555555u);
  mask = (mask & 0x3333333333333333u) + ((mask >> 2) & 0x3333333333333333u);
  mask = (mask + (mask >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return static_cast<unsigned>((mask * 0x0101010101010101u) >> 56);
}

// The bits of mask from bit from on; from is below 64.
inline uint64_t bitsFrom(uint64_t mask, unsigned from) {
  return mask & (~uint64_t{0} << from);
}
