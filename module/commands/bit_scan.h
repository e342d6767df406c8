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

// The bits of mask from bit from on; from is below 64.
inline uint64_t bitsFrom(uint64_t mask, unsigned from) {
  return mask & (~uint64_t{0} << from);
}
