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
  uint64_t blockMask(const char* text, size_t at, size_t length) const {
    if (length - at >= 64) {
      return mask(text + at, 16) | uint64_t{mask(text + at + 16, 16)} << 16 |
             uint64_t{mask(text + at + 32, 16)} << 32 | uint64_t{mask(text + at + 48, 16)} << 48;
    }
    uint64_t bits = 0;
    for (unsigned shift = 0; shift < 64; shift += 16, at += 16) {
      const size_t count = at >= length ? 0 : length - at < 16 ? length - at : 16;
      bits |= uint64_t{mask(text + at, count) | ((0xFFFFu << count) & 0xFFFFu)} << shift;
    }
    return bits;
  }

 private:
  // A bit for each of the count bytes at text (at most 16) that is in the
  // set, the first byte in the lowest bit.
  unsigned mask(const char* text, size_t count) const {
#if defined(__SSE2__) || defined(_M_X64)
    if (count == 16 && m_distinctCount == 1) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
      return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, m_repeated[0])));
    }
    if (count == 16 && m_distinctCount <= 4) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
      const __m128i hits = _mm_or_si128(
          _mm_or_si128(_mm_cmpeq_epi8(block, m_repeated[0]), _mm_cmpeq_epi8(block, m_repeated[1])),
          _mm_or_si128(_mm_cmpeq_epi8(block, m_repeated[2]), _mm_cmpeq_epi8(block, m_repeated[3])));
      return static_cast<unsigned>(_mm_movemask_epi8(hits));
    }
#endif
    unsigned bits = 0;
    for (size_t i = 0; i < count; ++i) {
      bits |= static_cast<unsigned>(m_members[static_cast<unsigned char>(text[i])]) << i;
    }
    return bits;
  }

  unsigned char m_members[256];  // 1 for a byte of the set
  unsigned char m_distinct[4];   // the set's bytes, when it has at most four
  int m_distinctCount;           // how many distinct bytes; more than 4 counts as 5
#if defined(__SSE2__) || defined(_M_X64)
  __m128i m_repeated[4];  // each of m_distinct in all 16 bytes
#endif
};

// The delimiters of one text in character-set mode, for the token engine: a
// delimiter is a whole run of the set's bytes, and a token that would be
// empty is none. It reads the text a 64-byte block at a time, as a mask of
// the set's bytes, and takes the places where the mask changes (where a run
// begins or ends) one after another.
class CharSetDelimiters {
 public:
  static constexpr bool kKeepsEmptyTokens = false;

  // The set and the text outlive this object.
  CharSetDelimiters(const DelimiterSet& set, const char* text, size_t length)
      : m_set(set), m_text(text), m_length(length) {}

  size_t length() const { return m_length; }
  // Calls visit(start, end) for each run of the set's bytes in the whole
  // text, in order: each place where the block's mask changes begins or
  // ends one.
  template <class Visit>
  void eachDelimiter(Visit visit) const {
    bool inRun = false;
    size_t runStart = 0;
    uint64_t carry = 0;  // the place before the text counts as outside the set
    for (size_t base = 0; base < m_length; base += 64) {
      uint64_t block = m_set.blockMask(m_text, base, m_length);
      // Past the end nothing is in the set: a run that reaches it ends there.
      if (m_length - base < 64) block &= (uint64_t{1} << (m_length - base)) - 1;
      for (uint64_t changes = block ^ ((block << 1) | carry); changes != 0;
           changes &= changes - 1) {
        const size_t at = base + lowestBit(changes);
        if (inRun) visit(runStart, at);
        runStart = at;
        inRun = !inRun;
      }
      carry = block >> 63;
    }
    if (inRun) visit(runStart, m_length);  // a run to the end of a last whole block
  }
  // How many tokens the whole text holds: the places where a byte outside
  // the set follows one in it, or the text's start; counted a block at a
  // time, faster than the tokens are found.
  size_t countTokens() const {
    size_t count = 0;
    uint64_t before = 1;  // the place before the text counts as in the set
    for (size_t base = 0; base < m_length; base += 64) {
      const uint64_t block = m_set.blockMask(m_text, base, m_length);
      count += bitCount(~block & ((block << 1) | before));
      before = block >> 63;
    }
    return count;
  }
  // The first run of the set's bytes that begins at or after from (the part
  // from from on, when from stands inside a run).
  DelimiterSpan next(size_t from) {
    seek(from);
    const size_t start = nextChange();
    return DelimiterSpan{start, start < m_length ? nextChange() : m_length};
  }

 private:
  // Makes the changes from from on the next ones, as if the byte before from
  // were no member of the set.
  void seek(size_t from) {
    m_base = from - from % 64;
    const auto offset = static_cast<unsigned>(from - m_base);
    const uint64_t block = m_base < m_length ? m_set.blockMask(m_text, m_base, m_length) : 0;
    const uint64_t changes = block ^ (block << 1);
    m_changes =
        (offset == 63 ? 0 : bitsFrom(changes, offset + 1)) | (block & (uint64_t{1} << offset));
    m_carry = block >> 63;
  }
  // The place of the next change not taken yet; length when none is left
  // before the end.
  size_t nextChange() {
    while (m_changes == 0) {
      m_base += 64;
      if (m_base >= m_length) return m_length;
      const uint64_t block = m_set.blockMask(m_text, m_base, m_length);
      m_changes = block ^ ((block << 1) | m_carry);
      m_carry = block >> 63;
    }
    const size_t at = m_base + lowestBit(m_changes);
    m_changes &= m_changes - 1;
    return at < m_length ? at : m_length;
  }

  const DelimiterSet& m_set;
  const char* m_text;
  size_t m_length;
  size_t m_base = 0;       // where the block of m_changes begins
  uint64_t m_changes = 0;  // the changes of that block not taken yet
  uint64_t m_carry = 0;    // whether the block's last byte is in the set
};
