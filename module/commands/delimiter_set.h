// Character-set mode: a delimiter is any byte of a set, and a whole run of
// them separates two tokens once. The set's bytes are compared byte for
// byte; texts are looked at 64 bytes at a time.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "bit_scan.h"
#include "token_span.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

// The 8-bit characters of a delimiter set. A set of up to four bytes is
// compared with SSE2 on x86-64, a larger one through a table of all 256.
class DelimiterSet {
 public:
  DelimiterSet(const char* delims, size_t length);

  bool contains(unsigned char byte) const { return m_members[byte] != 0; }
  // A bit for each of the 64 bytes from text + at, or of those before
  // length when fewer are left; the places past length count as in the set.
  uint64_t blockMask(const char* text, size_t at, size_t length) const;

 private:
  // A bit for each of the count bytes at text (at most 16) that is in the
  // set, the first byte in the lowest bit.
  unsigned mask(const char* text, size_t count) const;

  unsigned char m_members[256];  // 1 for a byte of the set
  unsigned char m_distinct[4];   // the set's bytes, when it has at most four
  int m_distinctCount;           // how many distinct bytes; more than 4 counts as 5
#if defined(__SSE2__) || defined(_M_X64)
  __m128i m_repeated[4];  // each of m_distinct in all 16 bytes
#endif
};

// The delimiters of one text in character-set mode, for the token engine: a
// delimiter is a whole run of the set's bytes, and a token that would be
// empty is none. It keeps the mask of the last 64-byte block it read.
class CharSetDelimiters {
 public:
  static constexpr bool kKeepsEmptyTokens = false;

  // The set and the text outlive this object.
  CharSetDelimiters(const DelimiterSet& set, const char* text, size_t length)
      : m_set(set), m_text(text), m_length(length) {}

  size_t length() const { return m_length; }
  // The first run of the set's bytes that begins at or after from.
  DelimiterSpan next(size_t from) {
    const size_t start = firstFrom(from, true);
    return DelimiterSpan{start, start < m_length ? firstFrom(start, false) : m_length};
  }

 private:
  // The first place from from on whose byte is in the set (or, when inSet
  // is false, is not); length when there is none.
  size_t firstFrom(size_t from, bool inSet) {
    for (size_t base = from - from % 64; base < m_length; base += 64) {
      const uint64_t block = blockAt(base);
      const uint64_t wanted =
          bitsFrom(inSet ? block : ~block, from > base ? static_cast<unsigned>(from - base) : 0);
      if (wanted != 0) {
        const size_t at = base + lowestBit(wanted);
        return at < m_length ? at : m_length;
      }
    }
    return m_length;
  }
  uint64_t blockAt(size_t base) {
    if (base != m_base) {
      m_block = m_set.blockMask(m_text, base, m_length);
      m_base = base;
    }
    return m_block;
  }

  const DelimiterSet& m_set;
  const char* m_text;
  size_t m_length;
  size_t m_base = static_cast<size_t>(-1);  // where the block in m_block begins
  uint64_t m_block = 0;
};
