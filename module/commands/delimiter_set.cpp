/*
 * Builds the membership table and, for at most four distinct bytes, the SSE2 compare vectors; mask
 * turns up to 16 text bytes into one bit each, and blockMask joins four such masks into the 64-bit
 * block that CharSetDelimiters scans. Places past the text's end are set, so a search for a set
 * byte stops there and a search for a byte outside the set finds nothing past the end.
 */
#include "delimiter_set.h"

DelimiterSet::DelimiterSet(const char* delims, size_t length)
    : m_members(), m_distinct(), m_distinctCount(0) {
  for (size_t i = 0; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(delims[i]);
    // A repeated byte is passed over, so the count holds distinct bytes only.
    if (m_members[byte] != 0) continue;
    m_members[byte] = 1;
    // The count stops at 5, which means "more than four": " \t\n\r," gives 5, and mask then takes
    // the table.
    if (m_distinctCount < 4) m_distinct[m_distinctCount] = byte;
    if (m_distinctCount < 5) ++m_distinctCount;
  }
  // Unused places repeat the first byte, so that four compares always serve.
  for (int i = m_distinctCount; i < 4; ++i) m_distinct[i] = m_distinct[0];
#if defined(__SSE2__) || defined(_M_X64)
  for (int i = 0; i < 4; ++i) m_repeated[i] = _mm_set1_epi8(static_cast<char>(m_distinct[i]));
#endif
}

unsigned DelimiterSet::mask(const char* text, size_t count) const {
#if defined(__SSE2__) || defined(_M_X64)
  if (count == 16 && m_distinctCount == 1) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, m_repeated[0])));
  }
  // Places filled with the first byte make the extra compares repeat a hit, never add one.
  if (count == 16 && m_distinctCount <= 4) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    const __m128i hits = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(block, m_repeated[0]), _mm_cmpeq_epi8(block, m_repeated[1])),
        _mm_or_si128(_mm_cmpeq_epi8(block, m_repeated[2]), _mm_cmpeq_epi8(block, m_repeated[3])));
    return static_cast<unsigned>(_mm_movemask_epi8(hits));
  }
#endif
  // Bits at or above count stay 0, and a count of 0 reads no byte.
  unsigned bits = 0;
  for (size_t i = 0; i < count; ++i) {
    bits |= static_cast<unsigned>(m_members[static_cast<unsigned char>(text[i])]) << i;
  }
  return bits;
}

uint64_t DelimiterSet::blockMask(const char* text, size_t at, size_t length) const {
  if (length - at >= 64) {
    return mask(text + at, 16) | uint64_t{mask(text + at + 16, 16)} << 16 |
           uint64_t{mask(text + at + 32, 16)} << 32 | uint64_t{mask(text + at + 48, 16)} << 48;
  }
  uint64_t bits = 0;
  for (unsigned shift = 0; shift < 64; shift += 16, at += 16) {
    // With 20 bytes left: 16, then 4 with bits 4 to 15 filled, then 0 twice, which gives all 16
    // bits set.
    const size_t count = at >= length ? 0 : length - at < 16 ? length - at : 16;
    bits |= uint64_t{mask(text + at, count) | ((0xFFFFu << count) & 0xFFFFu)} << shift;
  }
  return bits;
}
